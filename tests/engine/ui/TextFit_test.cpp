/*
 * Pins how a one-line string is cut to a width and given a suffix. The headless metrics give every
 * glyph a fixed share of the font size, so expected strings follow from arithmetic. The first two
 * tests call the shortening directly with their own metrics, and the last goes through a label
 * that measures with its scene's metrics.
 */
#include "engine/ui/TextFit.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/HeadlessFontMetrics.h"
#include "engine/ui/Text.h"

namespace tolvar {
namespace {

// Headless widths at size 40: most letters 20, "." 10, CJK 40.
TEST(TextFitShorten, KeepsRoomForTheSuffixFromTheStart) {
    struct Case {
        const char* name;
        const char* text;
        float maxWidth;
        const char* expected;
    };
    // The suffix's width comes off the limit before the text is measured: two dots are 20, so 200
    // leaves 180, which is nine letters of 20. With 15 that room is negative, so only the suffix
    // is left, although it is itself wider than the limit.
    const Case cases[] = {
        {"fits exactly but leaves no room: cut", "abcdefghjk", 200, "abcdefghj.."},
        {"leaves exactly room for the suffix: whole", "abcdefghj", 200, "abcdefghj"},
        {"short", "Anna", 200, "Anna"},
        {"long name: the space stays", "Alexander the Great", 200, "Alexander .."},
        {"empty", "", 200, ""},
        {"nothing fits", "abc", 15, ".."},
        {"CJK, 40 each", "\xE5\xBC\xA0\xE4\xB8\x89\xE4\xB8\xB0\xE6\x98\x8E\xE4\xBA\xAE", 130, "\xE5\xBC\xA0\xE4\xB8\x89.."},
    };
    HeadlessFontMetrics metrics;
    for (const Case& c : cases) {
        EXPECT_EQ(TextFit::Shorten(metrics, "default", c.text, 40, FontStyle::Normal, c.maxWidth), c.expected) << c.name;
    }
}

TEST(TextFitShorten, SuffixSizeAndMetricsAreTheCallers) {
    HeadlessFontMetrics metrics;
    metrics.SetRatio(U'\u2026', 0.5f);  // an ellipsis as wide as a letter
    EXPECT_EQ(TextFit::Shorten(metrics, "default", "abcdefghjk", 40, FontStyle::Normal, 200, "\u2026"), "abcdefghj\u2026");
    // Size 45 (seat names): letters 23 (22.5 rounded), "." 11.
    EXPECT_EQ(TextFit::MeasureWidth(metrics, "default", "ab.", 45, FontStyle::Normal), 23 + 23 + 11);
    // The dots take 22, leaving 178: seven letters are 161, an eighth would make 184.
    EXPECT_EQ(TextFit::Shorten(metrics, "default", "abcdefghjk", 45, FontStyle::Normal, 200), "abcdefg..");
    // The line feed adds no width, and both lines count towards one sum.
    EXPECT_EQ(TextFit::MeasureWidth(metrics, "default", "ab\ncd", 40, FontStyle::Normal), 80);
}

TEST(TextFitShorten, ALabelShortensWithItsCanvasMetrics) {
    ui_test::UiTestScene scene;
    RectNode& nameBox = RectNode::Create(scene.canvas, "PlayerName", RectLayout::Fixed({0.5f, 0.5f}, {200, 60}));
    Text& label = nameBox.AddComponent<Text>();
    label.SetFontSize(40);
    EXPECT_EQ(label.Shorten("abcdefghjk", nameBox.Size().x), "abcdefghj..");
    scene.ui.HeadlessMetrics().SetRatio(U'a', 2.0f);  // one very wide letter, only in this system
    // The "a" is now 80 wide, so five more letters reach the 180 left beside the dots.
    EXPECT_EQ(label.Shorten("abcdefghjk", nameBox.Size().x), "abcdef..");
    EXPECT_EQ(label.GetText(), "") << "shortening does not change the label";
}

}  // namespace
}  // namespace tolvar
