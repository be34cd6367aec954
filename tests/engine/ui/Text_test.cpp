/*
 * Tests how text is broken into lines, and how a label places those lines and picks its font size.
 * The layout tests call the line breaker directly with headless metrics, whose fixed widths make
 * each break computable by hand. The label tests change text, alignment or rectangle and read the
 * result straight away without stepping a frame, so a label must bring its layout up to date when
 * asked.
 */
#include "engine/ui/Text.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/HeadlessFontMetrics.h"
#include "engine/ui/TextLayout.h"

namespace tolvar {
namespace {

// Line ends are byte offsets into the text, so each line is cut out with substr and copied into a
// string. A wrap width of 0 turns wrapping off.
std::vector<std::string> Lines(std::string_view text, float wrap, int size = 20) {
    HeadlessFontMetrics metrics;
    std::vector<TextLine> lines;
    TextLayout::BreakLines(metrics, "default", text, size, FontStyle::Normal, wrap, lines);
    std::vector<std::string> out;
    for (const TextLine& l : lines) out.emplace_back(text.substr(l.begin, l.end - l.begin));
    return out;
}

using V = std::vector<std::string>;

// At size 20: letters 10, spaces 5, CJK 20.
TEST(TextLayoutBreak, LineFeedsAndWrapping) {
    // Empty text gives one empty line, not zero lines.
    EXPECT_EQ(Lines("", 0), V{""});
    EXPECT_EQ(Lines("You Lose\nNext", 0), (V{"You Lose", "Next"}));
    EXPECT_EQ(Lines("a\r\nb\n", 0), (V{"a", "b", ""}));
    // "aaa bbb" is 30 + 5 + 30 = 65, which fits 70 but not the 60 of the next case.
    EXPECT_EQ(Lines("aaa bbb ccc", 70), (V{"aaa bbb", "ccc"}));
    EXPECT_EQ(Lines("aaa bbb ccc", 60), (V{"aaa", "bbb", "ccc"}));
    EXPECT_EQ(Lines("aaa   bbb", 40), (V{"aaa", "bbb"})) << "the spaces at a break belong to neither line";
    EXPECT_EQ(Lines("abcdefghjk", 35), (V{"abc", "def", "ghj", "k"})) << "a word wider than the line";
    EXPECT_EQ(Lines("aa abcdefghjk", 35), (V{"aa", "abc", "def", "ghj", "k"}));
    EXPECT_EQ(Lines("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xA7\xE3\x81\x99", 45),
              (V{"\xE6\x97\xA5\xE6\x9C\xAC", "\xE8\xAA\x9E\xE3\x81\xA7", "\xE3\x81\x99"}));
    // A break is allowed between CJK and Latin without a space: 40 is used, and one more letter
    // would make 50.
    EXPECT_EQ(Lines("\xE6\x97\xA5\xE6\x9C\xAC" "abc", 45), (V{"\xE6\x97\xA5\xE6\x9C\xAC", "abc"}));
}

TEST(TextLayoutBreak, WidthsAreTheSumOfTheLinesAdvances) {
    HeadlessFontMetrics metrics;
    std::vector<TextLine> lines;
    TextLayout::BreakLines(metrics, "default", "aaa bbb ccc", 20, FontStyle::Normal, 70, lines);
    ASSERT_EQ(lines.size(), 2u);
    // The space at the break is not counted, otherwise this would be 70.
    EXPECT_EQ(lines[0].width, 65);
    EXPECT_EQ(lines[1].width, 30);
}

TEST(TextLabel, AlignsItsLinesAndRewrapsWhenItsRectangleChanges) {
    ui_test::UiTestScene scene;
    RectNode& box = RectNode::Create(scene.canvas, "Content", RectLayout::Fixed({0.5f, 0.5f}, {70, 100}));
    Text& text = box.AddComponent<Text>("aaa bbb ccc");
    text.SetFontSize(20);  // line height 24
    text.SetWrap(true);
    ASSERT_EQ(text.Lines().size(), 2u);
    EXPECT_EQ(text.PreferredSize(), Vec2(65, 48));

    // Positions are relative to the rectangle's centre with y pointing up. Two lines are 48 high,
    // so the block's top is at 24, and a 30 wide line starts at -15.
    text.SetAlignment(TextAlignX::Center, TextAlignY::Middle);
    EXPECT_EQ(text.LineTopLeft(0), Vec2(-32.5f, 24));
    EXPECT_EQ(text.LineTopLeft(1), Vec2(-15, 0));
    text.SetAlignment(TextAlignX::Right, TextAlignY::Bottom);
    // Right: 35 - 30 = 5. Bottom: the block's top is at -50 + 48 = -2, and the second line starts
    // 24 lower.
    EXPECT_EQ(text.LineTopLeft(1), Vec2(5, -26));
    text.SetAlignment(TextAlignX::Left, TextAlignY::Top);
    EXPECT_EQ(text.LineTopLeft(0), Vec2(-35, 50));
    EXPECT_EQ(text.LineText(1), "ccc");

    // All three words are 100 wide and now fit on one line, yet a line feed still breaks whatever
    // the width.
    box.SetSize({200, 100});
    EXPECT_EQ(text.Lines().size(), 1u);
    text.SetText("aaa\nbbb");
    EXPECT_EQ(text.Lines().size(), 2u);
}

TEST(TextLabel, ShrinksToFitItsRectangleDownToItsMinimum) {
    ui_test::UiTestScene scene;
    RectNode& box = RectNode::Create(scene.canvas, "Button", RectLayout::Fixed({0.5f, 0.5f}, {100, 30}));
    Text& text = box.AddComponent<Text>();
    text.SetFontSize(20);  // letters 10 wide at 20, line height 24
    text.SetMinFontSize(12);
    // Glyph widths are rounded at each size, which decides the result. Twelve letters at 17 are 9
    // each, 108 in all, and at 16 they are 8 each, 96, so 16 is the largest that fits 100. The
    // three wrapped words are still 104 wide at 15.
    const struct {
        const char* text;
        bool wrap;
        int shown;
    } cases[] = {
        {"Take", false, 20},         // 40 wide: fits as it is
        {"abcdefghjk", false, 20},   // exactly 100
        {"abcdefghjkab", false, 16}, // 120 at 20, 96 at 16
        {"abcdefghjkabcdefghjk", false, 12},  // still too wide at the minimum: drawn at it
        {"aaaa bbbb", true, 20},     // one line of 90
        {"aaaa bbbb cccc", true, 14},  // two lines at 20 are 48 high; at 14 one line of 92
    };
    for (const auto& c : cases) {
        text.SetText(c.text);
        text.SetWrap(c.wrap);
        EXPECT_EQ(text.ShownFontSize(), c.shown) << c.text;
        // The size that was set stays as it is; shrinking changes just the shown size.
        EXPECT_EQ(text.FontSize(), 20);
    }
    // A wider rectangle gives the size back.
    text.SetText("abcdefghjkab");
    text.SetWrap(false);
    ASSERT_EQ(text.ShownFontSize(), 16);
    box.SetSize({200, 30});
    EXPECT_EQ(text.ShownFontSize(), 20);
    text.SetMinFontSize(0);
    box.SetSize({50, 30});
    EXPECT_EQ(text.ShownFontSize(), 20);  // never shrinks without a minimum
}

TEST(TextLabel, InvalidUtf8IsRepairedNotPassedOn) {
    Text text;
    // \xC3 opens a two-byte sequence but "a" cannot continue it, so the lead byte alone is
    // replaced and the "a" is kept.
    text.SetText("Ann\xC3" "a\xFF");
    EXPECT_EQ(text.GetText(), "Ann\xEF\xBF\xBD" "a\xEF\xBF\xBD");
}

}  // namespace
}  // namespace tolvar
