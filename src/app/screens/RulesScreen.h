#pragma once
// The "How to play" page: the rules as the current options make them (HowToPlay), short
// sections with the game's own card faces as pictures, on a page that scrolls by dragging or
// with the arrow and page keys. Opened from the main menu and with F1 at the table; whoever
// opens it says what its Back button does.
//
//     RulesScreen& rules = node.AddComponent<RulesScreen>(context);
//     rules.Build();
//     rules.onClose = [&] { ... };  // the Back button (default: Hide)
//     rules.Show();                 // rebuilt from the options of this moment

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "shell/Screen.h"

namespace tolvar {

class Node;
class RectNode;
class ScrollPage;
class Text;
struct ScreenContext;

class RulesScreen final : public Component, public Screen {
public:
    explicit RulesScreen(ScreenContext& context);

    void Build() override;
    void Show() override;
    void Hide() override;
    bool Showing() const override;
    // Nothing of its own is open: the opener leaves the page.
    bool Back() override { return false; }

    // Scrolls by a number of lines (negative: up); false when the page is not showing.
    bool Scroll(float lines);
    // The page's keys: Up, Down, Page Up, Page Down, Home, End.
    bool PressKey(std::string_view keyName);

    std::function<void()> onClose;

    // ---- nodes (tests read them) ----
    Node* root = nullptr;  // shown and hidden
    ScrollPage* page = nullptr;
    RectNode* content = nullptr;

    static constexpr float kLine = 60.0f;  // one arrow key's scroll, in canvas units

private:
    void Fill();
    Text& AddLabel(RectNode& parent, std::string_view text, int size, float width, float& y);

    ScreenContext& context_;
};

}  // namespace tolvar
