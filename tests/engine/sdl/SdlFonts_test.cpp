/*
 * Checks that font measurements taken through SDL_ttf behave like those of a real proportional
 * font, and that text fitting and the headless fallback agree with them. Each test builds its own
 * SdlFonts, checks widths, line heights, glyph coverage or face lookup on it, and passes it to
 * TextFit where a label has to be shortened. The real-font tests need the default font installed
 * on the machine, while the fallback test points at a folder that does not exist.
 */
#include "engine/sdl/SdlFonts.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/HeadlessFontMetrics.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"

namespace tolvar {
namespace {

class SdlFontsTest : public ::testing::Test {
protected:
    // The library must be up before a test body opens a font; a failure here is fatal, so the body
    // is skipped.
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    // Runs after the test body has returned, so its local SdlFonts is already destroyed when the
    // library shuts down.
    void TearDown() override { TTF_Quit(); }
};

TEST_F(SdlFontsTest, RealFontGivesPositiveProportionalMetrics) {
    SdlFonts fonts;
    std::string error;
    ASSERT_TRUE(fonts.CheckDefault(&error)) << error;
    const auto font = Text::kDefaultFont;
    const int w = fonts.Advance(font, U'W', 32, FontStyle::Normal);
    const int i = fonts.Advance(font, U'i', 32, FontStyle::Normal);
    EXPECT_GT(i, 0);
    EXPECT_GT(w, i);  // a real, proportional font
    EXPECT_EQ(fonts.Advance(font, U'W', 64, FontStyle::Normal), fonts.Advance(font, U'W', 64, FontStyle::Normal));
    // Widths are whole pixels, so doubling is not exact: half a pixel lost at 32 becomes one at
    // 64, plus that size's own rounding.
    EXPECT_NEAR(fonts.Advance(font, U'W', 64, FontStyle::Normal), 2 * w, 2);
    EXPECT_GE(fonts.Advance(font, U'm', 32, FontStyle::Bold), fonts.Advance(font, U'm', 32, FontStyle::Normal));
    EXPECT_GT(fonts.Advance(font, U'm', 32, FontStyle::Italic), 0);
    EXPECT_EQ(fonts.Advance(font, U'\n', 32, FontStyle::Normal), 0);
    const int line = fonts.LineHeight(font, 32, FontStyle::Normal);
    // Together the bounds allow 1 to 1.5 times the size of 32.
    EXPECT_GE(line, 32);
    EXPECT_LE(line, 48);
    // The same file by its resource name measures the same.
    EXPECT_EQ(fonts.Advance("fonts/DejaVuSans", U'W', 32, FontStyle::Normal), w);
}

TEST_F(SdlFontsTest, ShortenedLabelFitsItsWidth) {
    SdlFonts fonts;
    const std::string name = "Maximilian Wolfgang Amadeus the Third";
    const int full = TextFit::MeasureWidth(fonts, Text::kDefaultFont, name, 32, FontStyle::Normal);
    // Guards the checks below: a name already within 250 would come back uncut.
    ASSERT_GT(full, 250);
    const std::string shortened = TextFit::Shorten(fonts, Text::kDefaultFont, name, 32, FontStyle::Normal, 250.0f);
    EXPECT_LT(shortened.size(), name.size());
    // With fewer than two characters the subtraction wraps and substr throws.
    EXPECT_EQ(shortened.substr(shortened.size() - 2), "..");
    EXPECT_LE(TextFit::MeasureWidth(fonts, Text::kDefaultFont, shortened, 32, FontStyle::Normal), 250);
    // A name that fits is left alone.
    EXPECT_EQ(TextFit::Shorten(fonts, Text::kDefaultFont, "Ann", 32, FontStyle::Normal, 250.0f), "Ann");
}

// DejaVu covers Latin, Greek and Cyrillic but not the Japanese kana: those would draw as boxes.
TEST_F(SdlFontsTest, TheFontSaysWhichCharactersItDraws) {
    SdlFonts fonts;
    for (const char32_t cp : {U'A', U'\u00c9', U'\u0416', U'\u03a9'}) {
        EXPECT_TRUE(fonts.HasGlyph(Text::kDefaultFont, cp, FontStyle::Normal)) << static_cast<int>(cp);
    }
    // One hiragana and one kanji.
    for (const char32_t cp : {U'\u3055', U'\u5065'}) {
        EXPECT_FALSE(fonts.HasGlyph(Text::kDefaultFont, cp, FontStyle::Normal)) << static_cast<int>(cp);
    }
}

TEST_F(SdlFontsTest, MissingOrRefusedFontsMeasureWithTheHeadlessMetrics) {
    // Declared before the fonts so that messages from their construction are captured too.
    LogCapture log;
    SdlFonts fonts("/nonexistent/font/folder");
    std::string error;
    EXPECT_FALSE(fonts.CheckDefault(&error));
    EXPECT_NE(error.find("fonts-dejavu-core"), std::string::npos) << error;
    EXPECT_TRUE(log.Contains("not found"));

    HeadlessFontMetrics headless;
    EXPECT_EQ(fonts.Advance(Text::kDefaultFont, U'W', 32, FontStyle::Normal),
              headless.Advance(Text::kDefaultFont, U'W', 32, FontStyle::Normal));
    EXPECT_EQ(fonts.LineHeight(Text::kDefaultFont, 32, FontStyle::Normal),
              headless.LineHeight(Text::kDefaultFont, 32, FontStyle::Normal));

    SdlFonts system;
    // A path climbing out of the folder gets no face, and neither does an absolute one.
    EXPECT_EQ(system.FaceOf("../../etc/passwd"), -1);
    EXPECT_EQ(system.FaceOf("/usr/share/fonts/truetype/dejavu/DejaVuSans"), -1);
    EXPECT_EQ(system.Advance("../x", U'a', 20, FontStyle::Normal), headless.Advance("", U'a', 20, FontStyle::Normal));
}

}  // namespace
}  // namespace tolvar
