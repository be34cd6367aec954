/*
 * Lays the rules out as one long page, built anew from the current setting at each showing. A
 * cursor y starts at 0 and falls as items are placed: AddLabel moves it below each text, and
 * Refill moves it below each row of pictures. Its last value gives the height of the scrolling
 * content.
 */
#include "app/screens/RulesScreen.h"

#include <algorithm>

#include "app/ScreenLayout.h"
#include "app/screens/ScreenContext.h"
#include "app/screens/ScreenKit.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/Text.h"
#include "rules/Setting.h"
#include "shell/HowToPlay.h"
#include "shell/PageDrag.h"
#include "table/Card.h"

namespace tolvar {

namespace {

// Canvas units (a thousandth of the window's height).
constexpr Vec2 kPanel{1280.0f, 940.0f};
constexpr Vec2 kPage{1160.0f, 700.0f};
constexpr float kPageY = -45.0f;
constexpr Vec2 kCard{120.0f, 167.0f};  // the card art's 180 x 250 at two thirds
constexpr Color kHeading{1.0f, 0.85f, 0.45f, 1.0f};

RectNode& Box(RectNode& parent, const char* name, Vec2 size, Vec2 at) {
    // Hung from the parent's top centre: `at` counts down from there.
    return RectNode::Create(parent, name, RectLayout::Fixed({0.5f, 1.0f}, size, at, {0.5f, 1.0f}));
}

}  // namespace

RulesScreen::RulesScreen(ScreenContext& context) : MenuScreen(context, "How to play", kPanel) {}

// The content starts as high as the page; Refill sets the real height once everything is placed.
void RulesScreen::BuildContent(RectNode& panel) { content = &AddPage(panel, kPage, {0.0f, kPageY}, kPage.y); }

Text& RulesScreen::AddLabel(RectNode& parent, std::string_view text, int size, float width, float& y) {
    // One label at the cursor y, as tall as its wrapped lines; the cursor moves below it.
    RectNode& node = Box(parent, "Text", {width, static_cast<float>(size)}, {0.0f, y});
    Text& label = node.AddComponent<Text>(text);
    label.SetFontSize(size);
    label.SetWrap(true);
    label.SetAlignment(TextAlignX::Left, TextAlignY::Top);
    label.SetColor(ScreenKit::kLabel);
    // The wrapped height is known only after the text, size and width are set, so the node is laid
    // out a second time here. An empty text still takes one line.
    const float height = std::max(label.PreferredSize().y, label.LineHeight());
    node.SetLayout(RectLayout::Fixed({0.5f, 1.0f}, {width, height}, {0.0f, y}, {0.5f, 1.0f}));
    y -= height;
    return label;
}

void RulesScreen::Refill() {
    while (content->ChildCount() > 0) content->Child(0).Destroy();
    ScreenKit& kit = Kit();
    float y = 0.0f;
    for (const HowToPlay::Section& section : HowToPlay::Build(context_.layout.setting)) {
        y -= 18.0f;
        AddLabel(*content, kit.Tr(section.title), 42, kPage.x, y).SetColor(kHeading);
        y -= 6.0f;
        for (const HowToPlay::Line& line : section.lines) {
            AddLabel(*content, "\u2022 " + HowToPlay::Fill(kit.Tr(line.key), line.values), 32, kPage.x, y);
            y -= 6.0f;
        }
        // The pictures in a row: the card on the table, and the answer overlapping it.
        const float slot = kPage.x / 3.0f;
        // The middle of the first of three slots: 1160 / 3 is about 387, so x runs -387, 0, 387.
        float x = -kPage.x / 2.0f + slot / 2.0f;
        float bottom = y;
        for (const HowToPlay::Picture& picture : section.pictures) {
            RectNode& cell = Box(*content, "Picture", {slot, kCard.y + 80.0f}, {x, y - 12.0f});
            for (int k = 0; k < 2; ++k) {
                const Card_I& card = k == 0 ? picture.table : picture.answer;
                RectNode& face =
                    Box(cell, k == 0 ? "Table" : "Answer", kCard, {(k == 0 ? -0.3f : 0.3f) * kCard.x, k == 0 ? 0.0f : -16.0f});
                kit.SetArt(face.AddComponent<Image>(), Card::FacePath(card.card_suit, card.card_number), kCard.x);
            }
            // The caption starts at -191. The answer card, 16 lower than the other, ends at -183,
            // which leaves 8 units between them.
            float cy = -kCard.y - 24.0f;
            AddLabel(cell, kit.Tr(picture.caption), 26, slot - 20.0f, cy).SetAlignment(TextAlignX::Center, TextAlignY::Top);
            // y counts downwards, so min keeps the lowest caption; a section without pictures
            // leaves the cursor where it was.
            bottom = std::min(bottom, y - 12.0f + cy);
            x += slot;
        }
        y = bottom;
    }
    // At least the page's height: y = -900 gives 920, y = -500 gives 700.
    content->SetLayout(RectLayout::Fixed({0.5f, 1.0f}, {kPage.x, std::max(kPage.y, -y + 20.0f)}, {}, {0.5f, 1.0f}));
    // The old offset belonged to the previous content, so the page goes back to its top after the
    // new layout.
    if (Drag() != nullptr) Drag()->ResetToTop();
}

bool RulesScreen::PressKey(std::string_view keyName) {
    // Up and Down scroll here instead of moving the focus, which Tab, Left and Right still do.
    if (Drag() != nullptr && (keyName == "Down" || keyName == "Up")) {
        Drag()->Scroll(keyName == "Down" ? kLine : -kLine);
        return true;
    }
    return MenuScreen::PressKey(keyName);
}

}  // namespace tolvar
