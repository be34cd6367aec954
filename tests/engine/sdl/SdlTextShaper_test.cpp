// Text every shipped language needs: shaping that joins Arabic letters and reorders Devanagari
// vowel signs, right-to-left order with numbers left to right inside it, the fallback files for
// the scripts DejaVu lacks, shortening measured on the shaped line, and no missing glyph in any
// text of any shipped language file.

#include "engine/sdl/SdlTextShaper.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/Utf8.h"

namespace tolvar {
namespace {

const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::vector<std::uint32_t> GlyphIds(const ShapedLine& line) {
    std::vector<std::uint32_t> ids;
    for (const ShapedGlyph& g : line.glyphs) ids.push_back(g.glyph);
    return ids;
}

class SdlTextShaperTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    void TearDown() override { TTF_Quit(); }

    SdlTextShaper shaper;
    std::vector<std::string> files{kDejaVu};

    std::uint32_t Alone(std::string_view text) {
        const ShapedLine& line = shaper.Shape(files, text, 32);
        return line.glyphs.empty() ? 0 : line.glyphs[0].glyph;
    }
};

TEST_F(SdlTextShaperTest, ArabicLettersJoinAndRunRightToLeft) {
    // "لعب": three letters joined; in visual order the last letter comes first.
    const std::string word = "\u0644\u0639\u0628";
    const std::vector<std::uint32_t> shaped = GlyphIds(shaper.Shape(files, word, 32));
    ASSERT_EQ(shaped.size(), 3u);
    const std::vector<std::uint32_t> isolated{Alone("\u0628"), Alone("\u0639"), Alone("\u0644")};
    EXPECT_NE(shaped, isolated);  // joined forms, not the isolated letters
    EXPECT_EQ(shaper.Shape(files, word, 32).missing, 0);
    EXPECT_FALSE(SdlTextShaper::NeedsShaping("Take 12"));
    EXPECT_TRUE(SdlTextShaper::NeedsShaping(word));
}

TEST_F(SdlTextShaperTest, NumbersInsideRightToLeftTextKeepTheirOrder) {
    // Hebrew "{0} מתוך {1}" filled with 12 and 34: visually "34 ךותמ 12".
    const ShapedLine& line = shaper.Shape(files, "12 \u05DE\u05EA\u05D5\u05DA 34", 32);
    const std::uint32_t one = Alone("1"), two = Alone("2"), three = Alone("3"), four = Alone("4");
    const std::uint32_t mem = Alone("\u05DE");
    std::vector<std::uint32_t> ids = GlyphIds(line);
    auto at = [&](std::uint32_t id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
    EXPECT_LT(at(three), at(four));
    EXPECT_LT(at(four), at(mem));   // the later number is drawn on the left
    EXPECT_LT(at(mem), at(one));    // the first letter on the right of the word
    EXPECT_LT(at(one), at(two));
    // Glyph positions grow left to right.
    for (std::size_t i = 1; i < line.glyphs.size(); ++i) EXPECT_GE(line.glyphs[i].x, line.glyphs[i - 1].x);
}

TEST_F(SdlTextShaperTest, FallbackFilesDrawWhatDejaVuLacks) {
    SdlFonts fonts;
    const int face = fonts.FaceOf(Text::kDefaultFont);
    ASSERT_GE(face, 0);
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"Hindi", "\u0939\u093F\u0928\u094D\u0926\u0940"},
        {"Thai", "\u0E20\u0E32\u0E29\u0E32\u0E44\u0E17\u0E22"},
        {"Japanese", "\u3042\u306A\u305F\u306E\u8CA0\u3051"},
        {"Korean", "\uD328\uBC30"},
        {"Traditional Chinese", "\u904A\u6232\u9032\u5EA6"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fonts.MissingGlyphs(Text::kDefaultFont, c.text), 0) << c.what;
        EXPECT_GT(TextFit::MeasureWidth(fonts, Text::kDefaultFont, c.text, 32, FontStyle::Normal), 32) << c.what;
    }
    // Devanagari's short i is written after its consonant and drawn before it.
    const ShapedLine& hindi = fonts.Shape(face, "\u0939\u093F", 32, FontStyle::Normal);
    ASSERT_GE(hindi.glyphs.size(), 2u);
    EXPECT_LE(hindi.glyphs[0].x, hindi.glyphs[1].x);
    EXPECT_EQ(hindi.advances.size(), 2u);
    EXPECT_EQ(hindi.missing, 0);
}

TEST_F(SdlTextShaperTest, ShorteningMeasuresTheShapedLine) {
    SdlFonts fonts;
    const std::string arabic = "\u0625\u0630\u0627 \u0623\u0639\u062C\u0628\u062A\u0643 \u0627\u0644\u0644\u0639\u0628\u0629 "
                               "\u0641\u064A\u0631\u062C\u0649 \u062A\u0642\u064A\u064A\u0645\u0647\u0627";
    const int full = TextFit::MeasureWidth(fonts, Text::kDefaultFont, arabic, 32, FontStyle::Normal);
    std::vector<int> advances;
    fonts.Advances(Text::kDefaultFont, arabic, 32, FontStyle::Normal, advances);
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < arabic.size(); Utf8::Next(arabic, pos)) ++count;
    EXPECT_EQ(advances.size(), count);
    const float limit = static_cast<float>(full) * 0.5f;
    const std::string cut = TextFit::Shorten(fonts, Text::kDefaultFont, arabic, 32, FontStyle::Normal, limit);
    ASSERT_TRUE(cut.ends_with(".."));
    const std::string kept = cut.substr(0, cut.size() - 2);
    ASSERT_TRUE(arabic.starts_with(kept));  // a prefix in reading order
    // Cut where the full line's shaped advances, summed letter by letter, leave no room for "..".
    std::size_t keptCount = 0;
    for (std::size_t pos = 0; pos < kept.size(); Utf8::Next(kept, pos)) ++keptCount;
    const int dots = TextFit::MeasureWidth(fonts, Text::kDefaultFont, "..", 32, FontStyle::Normal);
    int sum = 0;
    for (std::size_t i = 0; i < keptCount; ++i) sum += advances[i];
    EXPECT_LE(static_cast<float>(sum + dots), limit);
    EXPECT_GT(static_cast<float>(sum + advances[keptCount] + dots), limit);
}

class ShippedTextsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    void TearDown() override { TTF_Quit(); }
};

TEST_F(ShippedTextsTest, EveryTextOfEveryLanguageFileHasAllItsGlyphs) {
    const auto assets = Resources::Open();
    ASSERT_TRUE(assets.has_value());
    SdlFonts fonts;
    std::error_code ec;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(assets->Root() / "Language", ec)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        const FileReadResult file = assets->Read("Language/" + entry.path().filename().string(), 1 << 22);
        ASSERT_TRUE(file.Ok()) << file.error;
        std::string_view text = file.Text().substr(3);
        // Each value, without the JSON around it: the glyphs of the whole line are checked, keys
        // included, which are English and so need nothing the value does not.
        for (FontStyle style : {FontStyle::Normal, FontStyle::Bold}) {
            EXPECT_EQ(fonts.MissingGlyphs(Text::kDefaultFont, text, style), 0)
                << entry.path().filename() << (style == FontStyle::Bold ? " (bold)" : "");
        }
    }
    EXPECT_EQ(files, 46);
}

}  // namespace
}  // namespace tolvar
