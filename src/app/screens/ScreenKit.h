#pragma once
// The common look of the window's screens and panels: the panel and button art, label colours,
// labels that shrink to fit their box (a translation may be longer than the English text), and
// the screen canvases the menus are drawn on. The table and every menu screen build through it,
// so they look alike.
//
// Screen canvases are 1000 units high whatever the window's shape (MatchHeight), so a layout
// states sizes once; the width shown is 1000 x the window's aspect (1333 at 4:3, 1778 at 16:9,
// 2333 at 21:9). Screens keep their content inside the narrowest of these, kMinWidth.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace tolvar {

class Button;
class Image;
class Node;
class RectNode;
class Text;
class TextSource;
class UiSystem;
class WindowSpriteLoader;

class ScreenKit {
public:
    static constexpr float kHeight = 1000.0f;
    static constexpr float kMinWidth = 1300.0f;  // 4:3 and 800 x 600 are 1333 wide
    static constexpr Color kLabel{1.0f, 0.97f, 0.88f, 1.0f};
    static constexpr Color kDark{0.12f, 0.10f, 0.08f, 1.0f};
    static constexpr Color kMuted{0.80f, 0.76f, 0.66f, 1.0f};
    static constexpr Color kShade{0.0f, 0.0f, 0.0f, 0.45f};
    static constexpr Color kBackdrop{0.02f, 0.08f, 0.05f, 0.78f};

    ScreenKit(UiSystem& ui, WindowSpriteLoader& loader, TextSource& texts);

    UiSystem& Ui() const { return ui_; }
    TextSource& Texts() const { return texts_; }
    WindowSpriteLoader& Loader() const { return loader_; }
    std::string Tr(std::string_view key) const;

    // A screen canvas under `parent`, over the table (and over lower sort orders).
    RectNode& ScreenCanvas(Node& parent, const char* name, int sortOrder);
    // The art at `path` drawn `size` big; missing art draws nothing.
    RectNode& AddImage(RectNode& parent, const char* name, std::string_view path, Vec2 size, Vec2 position = {});
    void SetArt(Image& image, std::string_view path, float width) const;
    // Two layers of the translucent panel art, so what is under it does not show through text.
    void AddPanelBackground(RectNode& parent, Vec2 size);
    // A centred label with the text of `key`.
    Text& AddText(RectNode& parent, const char* name, std::string_view key, int fontSize, Vec2 size,
                  Vec2 position = {});
    // A golden button with a dark label; the handler runs on every click (pointer, key or code).
    Button& AddButton(RectNode& parent, const char* name, std::string_view key, Vec2 size, Vec2 position,
                      std::function<void()> handler);

    // Shrinks the label's font until its text fits its box (down to a legible floor); labels
    // made by AddText are remembered and refitted by RefitUnder (fonts are measured for real
    // only once the window is up, so a screen refits when it shows).
    static void Fit(Text& text, int maxSize);
    void RefitUnder(const Node& root) const;

private:
    struct Fitted {
        Text* text;
        int maxSize;
    };

    UiSystem& ui_;
    WindowSpriteLoader& loader_;
    TextSource& texts_;
    std::vector<Fitted> fitted_;
};

}  // namespace tolvar
