#include "app/screens/RulesScreen.h"

#include <algorithm>

#include "app/ScreenLayout.h"
#include "app/WindowSpriteLoader.h"
#include "app/screens/ScreenContext.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/ScrollPage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "rules/Setting.h"
#include "shell/HowToPlay.h"
#include "table/Card.h"
#include "table/TextSource.h"

namespace tolvar {

namespace {

// Canvas units: a thousandth of the window's height, as the table's windows.
constexpr Vec2 kReference{1000.0f * 16.0f / 9.0f, 1000.0f};
constexpr Vec2 kPanel{1400.0f, 920.0f};
constexpr float kPageWidth = 1240.0f;
constexpr float kPageHeight = 700.0f;
constexpr Vec2 kCard{120.0f, 167.0f};  // the card art's 180 x 250 at two thirds
constexpr Color kText{1.0f, 0.97f, 0.88f, 1.0f};
constexpr Color kTitle{1.0f, 0.85f, 0.45f, 1.0f};
constexpr Color kButtonText{0.12f, 0.10f, 0.08f, 1.0f};
constexpr Color kShade{0.0f, 0.0f, 0.0f, 0.55f};

RectNode& Box(RectNode& parent, const char* name, Vec2 size, Vec2 at, Vec2 anchor = {0.5f, 0.5f},
              Vec2 pivot = {0.5f, 0.5f}) {
    return RectNode::Create(parent, name, RectLayout::Fixed(anchor, size, at, pivot));
}

// Missing art keeps its path, so the image draws nothing rather than a blank box.
SpriteImage Art(const WindowSpriteLoader& loader, std::string_view path, float width) {
    SpriteImage sprite = loader.Image(path, width);
    if (sprite.texture.empty()) sprite.texture = std::string(path);
    return sprite;
}

}  // namespace

RulesScreen::RulesScreen(ScreenContext& context) : Component(FrameSteps::None), context_(context) {}

void RulesScreen::Build() {
    UiSystem& ui = context_.ui;
    WindowSpriteLoader& loader = context_.loader;
    root = &GetNode().CreateChild("RulesScreen");
    CanvasSettings settings;
    settings.referenceSize = kReference;
    settings.scale = CanvasScale::MatchHeight;
    settings.sortOrder = 30;  // over the table's confirmations
    RectNode& canvas = ui.CreateScreenCanvas(*root, "Canvas", settings);
    // The shade catches every press, so nothing of the table under the page can be touched.
    RectNode::Create(canvas, "Shade", RectLayout::Fill()).AddComponent<Image>().SetColor(kShade);
    RectNode& panel = Box(canvas, "Panel", kPanel, {});
    for (const char* layer : {"Background", "Background2"}) {  // the panel art is translucent
        Box(panel, layer, kPanel, {}).AddComponent<Image>().SetSprite(Art(loader, "TolvarNewUI/ui/Panel", kPanel.x));
    }
    float y = -28.0f;
    Text& title = AddLabel(panel, context_.texts.GetString("How to play"), 56, kPanel.x, y);
    title.SetAlignment(TextAlignX::Center, TextAlignY::Top);
    title.SetColor(kTitle);

    RectNode& pageNode = Box(panel, "Page", {kPageWidth, kPageHeight}, {0.0f, 10.0f});
    page = &pageNode.AddComponent<ScrollPage>();
    page->SetAxes(false, true);
    content = &Box(pageNode, "Content", {kPageWidth, kPageHeight}, {}, {0.5f, 1.0f}, {0.5f, 1.0f});
    page->SetContent(content);

    RectNode& back = Box(panel, "Back", {240.0f, 84.0f}, {0.0f, -kPanel.y / 2.0f + 70.0f});
    back.AddComponent<Image>().SetSprite(Art(loader, "TolvarNewUI/ui/Button", 240.0f));
    back.AddComponent<Button>().Clicked().Add([this] {
        if (onClose) {
            onClose();
        } else {
            Hide();
        }
    });
    float by = 0.0f;
    Text& label = AddLabel(back, context_.texts.GetString("Back"), 36, 240.0f, by);
    static_cast<RectNode&>(label.GetNode()).SetLayout(RectLayout::Fill());
    label.SetAlignment(TextAlignX::Center, TextAlignY::Middle);
    label.SetColor(kButtonText);
    root->SetActive(false);
}

Text& RulesScreen::AddLabel(RectNode& parent, std::string_view text, int size, float width, float& y) {
    // One label at the cursor y (from the parent's top), as tall as its wrapped lines; the
    // cursor moves below it.
    RectNode& node = Box(parent, "Text", {width, static_cast<float>(size)}, {0.0f, y}, {0.5f, 1.0f}, {0.5f, 1.0f});
    Text& label = node.AddComponent<Text>(text);
    label.SetFontSize(size);
    label.SetWrap(true);
    label.SetAlignment(TextAlignX::Left, TextAlignY::Top);
    label.SetColor(kText);
    const float height = std::max(label.PreferredSize().y, label.LineHeight());
    node.SetLayout(RectLayout::Fixed({0.5f, 1.0f}, {width, height}, {0.0f, y}, {0.5f, 1.0f}));
    y -= height;
    return label;
}

void RulesScreen::Fill() {
    // Rebuilt on every Show: the options may have changed since.
    while (content->ChildCount() > 0) content->Child(0).Destroy();
    const TextSource& texts = context_.texts;
    float y = 0.0f;
    for (const HowToPlay::Section& section : HowToPlay::Build(context_.layout.setting)) {
        y -= 18.0f;
        AddLabel(*content, texts.GetString(section.title), 42, kPageWidth, y).SetColor(kTitle);
        y -= 6.0f;
        for (const HowToPlay::Line& line : section.lines) {
            AddLabel(*content, "\u2022 " + HowToPlay::Fill(texts.GetString(line.key), line.values), 32, kPageWidth, y);
            y -= 6.0f;
        }
        // The pictures in a row: two cards each, the answer overlapping the card it answers.
        const float slot = kPageWidth / 3.0f;
        float x = -kPageWidth / 2.0f + slot / 2.0f;
        float bottom = y;
        for (const HowToPlay::Picture& picture : section.pictures) {
            RectNode& cell = Box(*content, "Picture", {slot, kCard.y + 80.0f}, {x, y - 12.0f}, {0.5f, 1.0f}, {0.5f, 1.0f});
            int k = 0;
            for (const Card_I& card : {picture.table, picture.answer}) {
                const Vec2 at{(k == 0 ? -0.3f : 0.3f) * kCard.x, k == 0 ? 8.0f : -8.0f};
                RectNode& face = Box(cell, k == 0 ? "Table" : "Answer", kCard, at, {0.5f, 1.0f}, {0.5f, 1.0f});
                face.AddComponent<Image>().SetSprite(
                    Art(context_.loader, Card::FacePath(card.card_suit, card.card_number), kCard.x));
                ++k;
            }
            float cy = -kCard.y - 16.0f;
            Text& caption = AddLabel(cell, texts.GetString(picture.caption), 26, slot - 20.0f, cy);
            caption.SetAlignment(TextAlignX::Center, TextAlignY::Top);
            bottom = std::min(bottom, y - 12.0f + cy);
            x += slot;
        }
        y = bottom;
    }
    content->SetLayout(RectLayout::Fixed({0.5f, 1.0f}, {kPageWidth, std::max(kPageHeight, -y + 20.0f)}, {}, {0.5f, 1.0f}));
    page->SetContent(content);
    page->SetOffset({});
}

void RulesScreen::Show() {
    if (root == nullptr) return;
    root->SetActive(true);
    Fill();
}

void RulesScreen::Hide() {
    if (root != nullptr) root->SetActive(false);
}

bool RulesScreen::Showing() const { return root != nullptr && root->ActiveInHierarchy(); }

bool RulesScreen::Scroll(float lines) {
    if (!Showing()) return false;
    page->ScrollBy({0.0f, lines * kLine});
    return true;
}

bool RulesScreen::PressKey(std::string_view key) {
    if (!Showing()) return false;
    const float pageLines = kPageHeight / kLine - 1.0f;
    if (key == "Down") return Scroll(1.0f);
    if (key == "Up") return Scroll(-1.0f);
    if (key == "PageDown" || key == "Space") return Scroll(pageLines);
    if (key == "PageUp") return Scroll(-pageLines);
    if (key == "Home") return Scroll(-1.0e6f);
    if (key == "End") return Scroll(1.0e6f);
    return false;
}

}  // namespace tolvar
