/*
 * Builds the shared pieces of the screens as nodes under a given parent: canvases, art, panels,
 * labels and buttons. Buttons and panels go through AddImage, which has the loader supply the
 * sprite, and a button's caption is an ordinary AddText label. Each such label is also recorded
 * with its design size, and RefitUnder later runs Fit on those below a given node.
 */
#include "app/screens/ScreenKit.h"

#include <utility>

#include "app/WindowSpriteLoader.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "table/TextSource.h"

namespace tolvar {

namespace {
constexpr int kSmallestFont = 14;
}

ScreenKit::ScreenKit(UiSystem& ui, WindowSpriteLoader& loader, TextSource& texts)
    : ui_(ui), loader_(loader), texts_(texts) {}

std::string ScreenKit::Tr(std::string_view key) const { return texts_.GetString(key); }

RectNode& ScreenKit::ScreenCanvas(Node& parent, const char* name, int sortOrder) {
    CanvasSettings settings;
    // The scale follows the height alone, so the 16:9 width here (about 1778) does not limit the
    // layout.
    settings.referenceSize = {kHeight * 16.0f / 9.0f, kHeight};
    settings.scale = CanvasScale::MatchHeight;
    settings.sortOrder = sortOrder;
    return ui_.CreateScreenCanvas(parent, name, settings);
}

void ScreenKit::SetArt(Image& image, std::string_view path, float width) const {
    SpriteImage sprite = loader_.Image(path, width);
    // Missing art keeps its path, so the image draws nothing rather than a blank box.
    if (sprite.texture.empty()) sprite.texture = std::string(path);
    image.SetSprite(std::move(sprite));
}

RectNode& ScreenKit::AddImage(RectNode& parent, const char* name, std::string_view path, Vec2 size, Vec2 position) {
    RectNode& node = RectNode::Create(parent, name, RectLayout::Fixed({0.5f, 0.5f}, size, position));
    SetArt(node.AddComponent<Image>(), path, size.x);
    return node;
}

void ScreenKit::AddPanelBackground(RectNode& parent, Vec2 size) {
    AddImage(parent, "Background", "TolvarNewUI/ui/Panel", size);
    AddImage(parent, "Background2", "TolvarNewUI/ui/Panel", size);
}

Text& ScreenKit::AddText(RectNode& parent, const char* name, std::string_view key, int fontSize, Vec2 size,
                         Vec2 position) {
    RectNode& node = RectNode::Create(parent, name, RectLayout::Fixed({0.5f, 0.5f}, size, position));
    // The key is looked up once, here; refitting changes only the font size, never the words.
    Text& text = node.AddComponent<Text>(texts_.GetString(key));
    text.SetFontSize(fontSize);
    text.SetAlignment(TextAlignX::Center, TextAlignY::Middle);
    text.SetColor(kLabel);
    // The raw pointer stays in the list, so the label must outlive every later RefitUnder.
    fitted_.push_back({&text, fontSize});
    return text;
}

Button& ScreenKit::AddButton(RectNode& parent, const char* name, std::string_view key, Vec2 size, Vec2 position,
                             std::function<void()> handler) {
    RectNode& node = AddImage(parent, name, "TolvarNewUI/ui/Button", size, position);
    Button& button = node.AddComponent<Button>();
    button.Clicked().Add(std::move(handler));
    // Dark on the golden button reads better than the light text of the panels.
    Text& label = AddText(node, "Label", key, static_cast<int>(size.y * 0.42f), {size.x * 0.9f, size.y});
    label.SetColor(kDark);
    return button;
}

void ScreenKit::Fit(Text& text, int maxSize) {
    const RectNode* rect = dynamic_cast<const RectNode*>(&text.GetNode());
    if (rect == nullptr) return;
    const Vec2 box = rect->Size();
    int size = maxSize;
    // Starting from the full size each time lets a label that shrank earlier grow back. From 34, a
    // text that first fits at 31 takes three steps down; one still too big at the floor stays at
    // 14 and overflows.
    text.SetFontSize(size);
    while (size > kSmallestFont) {
        const Vec2 wanted = text.PreferredSize();
        if (wanted.x <= box.x && wanted.y <= box.y) break;
        text.SetFontSize(--size);
    }
}

void ScreenKit::RefitUnder(const Node& root) const {
    for (const Fitted& f : fitted_) {
        // The walk starts at the label's own node, so passing that node as the root refits it too.
        for (const Node* n = &f.text->GetNode(); n != nullptr; n = n->Parent()) {
            if (n == &root) {
                Fit(*f.text, f.maxSize);
                break;
            }
        }
    }
}

}  // namespace tolvar
