// The asset generator end to end, in a temporary folder: every resource the table and the sound
// player load is there with the right shape, and a second run rewrites nothing.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AssetGenerator.h"
#include "CardPainter.h"
#include "SoundClipList.h"
#include "WavFile.h"

namespace tolvar::assets {
namespace {

namespace fs = std::filesystem;

// Runs the generator once into a temporary folder, then reads the pictures and clips back from
// disk and checks their sizes, alpha at chosen pixels, length and loudness. The suite set-up fills
// the folder path and the first run's counts, which the fixture's cases share. Pictures are
// decoded to RGBA bytes, while raw bytes, empty if a file cannot be opened, serve file comparison
// and the WAV parser. The rerun case damages a shared file and relies on the generator to restore
// it. Two further cases use no shared output: one passes a missing font folder, the other parses
// altered WAV bytes.
std::vector<std::uint8_t> ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The output is generated once per suite and held in statics, because static set-up has no fixture
// object to store it in.
class AssetsTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run side by side out of each other's folders.
    // Clearing the folder first matters when an id is reused: leftovers would count as unchanged
    // and upset the rerun case.
    static void SetUpTestSuite() {
        root_ = new fs::path(fs::temp_directory_path() / ("tolvar-assets-test-" + std::to_string(::getpid())));
        fs::remove_all(*root_);
        first_ = GenerateAssets({*root_ / "assets", "/usr/share/fonts/truetype/dejavu", {}});
    }
    // The folder goes before the path object, since the removal still reads the path.
    static void TearDownTestSuite() {
        fs::remove_all(*root_);
        delete root_;
    }
    // Valid only between suite set-up and tear-down, as it dereferences root_.
    static fs::path Out() { return *root_ / "assets"; }

    static fs::path* root_;
    // Counts from the run into the empty folder; the rerun case compares its own counts with them.
    static GenerateResult first_;
};
fs::path* AssetsTest::root_ = nullptr;
GenerateResult AssetsTest::first_;

// A failed load leaves the size at 0 by 0 and the pixels empty, so a size check has to come before
// a pixel is read.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    // Pixels are packed row by row, four bytes each, with alpha last: in a picture 100 wide,
    // Alpha(2, 1) reads byte (100 + 2) * 4 + 3 = 411. There is no bounds check, so x and y must
    // lie inside the picture.
    std::uint8_t Alpha(int x, int y) const { return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3]; }
};

// A missing or undecodable file gives an empty Picture rather than a failure here; the caller sees
// it as a wrong size.
Picture Load(const fs::path& file) {
    Picture p;
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    if (raw == nullptr) return p;
    // The decoded layout depends on the PNG. RGBA32 fixes the byte order in memory as red, green,
    // blue, alpha, which the channel offsets in the tests rely on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    p.width = s->w;
    p.height = s->h;
    p.rgba.resize(static_cast<std::size_t>(s->w) * s->h * 4);
    // Copied row by row because a surface's pitch may include padding after the pixels, while
    // Alpha expects rows of exactly width * 4 bytes.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(p.rgba.data() + static_cast<std::size_t>(y) * s->w * 4,
                    static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch, static_cast<std::size_t>(s->w) * 4);
    SDL_FreeSurface(s);
    return p;
}

TEST_F(AssetsTest, EveryCardPictureHasTheCardSizeRoundedTransparentCornersAndAnOpaqueBody) {
    std::vector<std::string> cards = {"newCard/0_back"};
    for (const char* suit : {"d", "h", "s", "c"})
        for (int rank = 1; rank <= 13; ++rank) cards.push_back(std::string("newCard/1_") + suit + std::to_string(rank));
    // Four suits of 13 ranks make 52, and the back is one more.
    ASSERT_EQ(cards.size(), 53u);
    for (const std::string& card : cards) {
        SCOPED_TRACE(card);
        const Picture p = Load(Out() / (card + ".png"));
        // The size checks are fatal so that the pixel reads below cannot index an empty or smaller
        // buffer.
        ASSERT_EQ(p.width, CardPainter::kCardWidth);
        ASSERT_EQ(p.height, CardPainter::kCardHeight);
        EXPECT_EQ(p.Alpha(0, 0), 0);
        EXPECT_EQ(p.Alpha(p.width - 1, p.height - 1), 0);
        EXPECT_EQ(p.Alpha(p.width / 2, p.height / 2), 255);
        EXPECT_EQ(p.Alpha(p.width / 2, 3), 255);  // edge midpoints are inside the body
    }
    // No stray ace-as-14 or rank-1-as-text files: the ace is "1".
    EXPECT_FALSE(fs::exists(Out() / "newCard/1_s14.png"));
}

TEST_F(AssetsTest, ShadowLooksAreLargerThanTheCardAndFadeOutwards) {
    for (const char* path : {"newCard/0_shadow", "TolvarNewUI/figure/GamingPage/Green",
                             "TolvarNewUI/figure/GamingPage/Red", "TolvarNewUI/figure/GamingPage/Gold"}) {
        SCOPED_TRACE(path);
        const Picture p = Load(Out() / (std::string(path) + ".png"));
        ASSERT_EQ(p.width, CardPainter::kShadowWidth);
        ASSERT_EQ(p.height, CardPainter::kShadowHeight);
        // The card lies centred in the shadow picture, so half the difference in width is the rim
        // on one side, and x = margin is the column of the card's left edge.
        const int margin = (CardPainter::kShadowWidth - CardPainter::kCardWidth) / 2;
        const int y = p.height / 2;
        EXPECT_EQ(p.Alpha(0, y), 0);             // outer edge: gone
        EXPECT_GT(p.Alpha(margin + 1, y), 100);  // at the card's edge: strong
        EXPECT_GT(p.Alpha(margin + 1, y), p.Alpha(margin / 2, y));
        EXPECT_GT(p.Alpha(margin / 2, y), 0);  // a soft ramp, not a hard line
    }
}

TEST_F(AssetsTest, TablePiecesArePresentWithTheirSizes) {
    struct Piece {
        const char* path;
        int width, height;
    };
    const Piece pieces[] = {
        {"TolvarNewUI/table/Felt", 512, 512},       {"TolvarNewUI/ui/Panel", 256, 256},
        {"TolvarNewUI/ui/Button", 320, 112},        {"TolvarNewUI/ui/NameBar_Attack", 360, 80},
        {"TolvarNewUI/ui/NameBar_Defend", 360, 80}, {"TolvarNewUI/ui/NameBar_Neutral", 360, 80},
        {"TolvarNewUI/ui/WinMark", 256, 256},       {"TolvarNewUI/ui/LoserHat", 256, 256},
        {"TolvarNewUI/ui/Win", 512, 192},           {"TolvarNewUI/ui/Lose", 512, 192},
        {"TolvarNewUI/ui/Draw", 512, 192},          {"TolvarNewUI/ui/Suit_d", 128, 128},
        {"TolvarNewUI/ui/Suit_c", 128, 128},        {"TolvarNewUI/ui/Suit_h", 128, 128},
        {"TolvarNewUI/ui/Suit_s", 128, 128},        {"TolvarNewUI/ui/AppIcon", 256, 256},
        {"TolvarNewUI/figure/GamingPage/Suit_d", 128, 128},
        {"TolvarNewUI/figure/GamingPage/Suit_c", 128, 128},
        {"TolvarNewUI/figure/GamingPage/Suit_h", 128, 128},
        {"TolvarNewUI/figure/GamingPage/Suit_s", 128, 128},
        {"TolvarNewUI/figure/GamingPage/WinMark", 256, 256},
        {"TolvarNewUI/figure/GamingPage/TransferFrame", CardPainter::kCardWidth, CardPainter::kCardHeight},
        {"TolvarNewUI/figure/GamingPage/TransferAccept", CardPainter::kShadowWidth, CardPainter::kShadowHeight},
        {"TolvarNewUI/figure/GamingPage/TransferRefuse", CardPainter::kShadowWidth, CardPainter::kShadowHeight},
        {"TolvarNewUI/figure/GamingPage/BtnGlow", 640, 288},
    };
    // The size checks here are not fatal, so one wrong piece does not hide the results for the
    // rest.
    for (const Piece& piece : pieces) {
        SCOPED_TRACE(piece.path);
        const Picture p = Load(Out() / (std::string(piece.path) + ".png"));
        EXPECT_EQ(p.width, piece.width);
        EXPECT_EQ(p.height, piece.height);
    }
    // The felt tiles: fully opaque everywhere, the rest have transparent surroundings.
    const Picture felt = Load(Out() / "TolvarNewUI/table/Felt.png");
    ASSERT_EQ(felt.width, 512);
    EXPECT_EQ(felt.Alpha(0, 0), 255);
    EXPECT_EQ(Load(Out() / "TolvarNewUI/ui/Panel.png").Alpha(0, 0), 0);
}

TEST_F(AssetsTest, TheTablesDefaultPathsHoldTheSameIconsAsTheUiOnes) {
    for (const char* piece : {"Suit_d", "Suit_c", "Suit_h", "Suit_s", "WinMark"}) {
        SCOPED_TRACE(piece);
        const auto ui = ReadAll(Out() / "TolvarNewUI/ui" / (std::string(piece) + ".png"));
        // Two missing files would both read as empty and compare equal, so the first must have
        // content.
        ASSERT_FALSE(ui.empty());
        EXPECT_EQ(ReadAll(Out() / "TolvarNewUI/figure/GamingPage" / (std::string(piece) + ".png")), ui);
    }
}

// The transfer frame lets the felt and the glow under it show through; the glows and the button
// halo are gone at their borders (else the quad's edge shows as a line), brightest at the outline
// they hug, and in their own hue.
TEST_F(AssetsTest, TransferFrameAndGlowsReadOnTheFeltWithoutHardEdges) {
    const Picture frame = Load(Out() / "TolvarNewUI/figure/GamingPage/TransferFrame.png");
    ASSERT_EQ(frame.width, CardPainter::kCardWidth);
    EXPECT_EQ(frame.Alpha(0, 0), 0);                                    // rounded corner
    EXPECT_EQ(frame.Alpha(frame.width - 1, frame.height - 1), 0);
    // 0.18 of 255 is 45.9, hence 46, with 4 levels of room either way.
    EXPECT_NEAR(frame.Alpha(frame.width / 4, frame.height / 4), 46, 4);  // the veil: about 0.18
    EXPECT_GT(frame.Alpha(frame.width / 2 + 60, frame.height / 2), 150);  // the emblem

    struct Glow {
        const char* path;
        // Doubles as the byte offset within an RGBA pixel, so 1 - hue is the offset of the other
        // of red and green.
        int hue;  // the channel that must lead at the rim: 0 red, 1 green
    };
    for (const Glow& g : {Glow{"TolvarNewUI/figure/GamingPage/TransferAccept", 1},
                          Glow{"TolvarNewUI/figure/GamingPage/TransferRefuse", 0}}) {
        SCOPED_TRACE(g.path);
        const Picture p = Load(Out() / (std::string(g.path) + ".png"));
        ASSERT_EQ(p.width, CardPainter::kShadowWidth);
        const int margin = (CardPainter::kShadowWidth - CardPainter::kCardWidth) / 2;
        const int y = p.height / 2;
        // Alpha is unsigned, so a sum of 0 proves that both opposite border pixels are clear.
        for (int x = 0; x < p.width; ++x) EXPECT_EQ(p.Alpha(x, 0) + p.Alpha(x, p.height - 1), 0) << x;
        for (int row = 0; row < p.height; ++row) EXPECT_EQ(p.Alpha(0, row) + p.Alpha(p.width - 1, row), 0) << row;
        EXPECT_EQ(p.Alpha(margin + 1, y), 255);  // solid at the outline
        EXPECT_GT(p.Alpha(margin - 8, y), 60);   // a soft ramp outwards
        EXPECT_GT(p.Alpha(margin + 14, y), 30);  // and a little inwards
        EXPECT_EQ(p.Alpha(p.width / 2, y), 0);   // the middle stays clear
        // Points at the red byte of the pixel whose alpha was found solid above, so the hue is
        // judged where the glow is strongest.
        const std::uint8_t* rim = &p.rgba[(static_cast<std::size_t>(y) * p.width + margin + 1) * 4];
        // For the accept glow, hue 1, this asks that green exceed red by more than 60; the next
        // check asks the same against blue. The bytes are promoted to int, so adding 60 cannot
        // wrap.
        EXPECT_GT(rim[g.hue], rim[1 - g.hue] + 60);
        EXPECT_GT(rim[g.hue], rim[2] + 60);
    }

    const Picture halo = Load(Out() / "TolvarNewUI/figure/GamingPage/BtnGlow.png");
    ASSERT_EQ(halo.width, 640);
    ASSERT_EQ(halo.height, 288);
    for (int x = 0; x < halo.width; ++x) EXPECT_EQ(halo.Alpha(x, 0) + halo.Alpha(x, halo.height - 1), 0) << x;
    for (int y = 0; y < halo.height; ++y) EXPECT_EQ(halo.Alpha(0, y) + halo.Alpha(halo.width - 1, y), 0) << y;
    // The button's left end is at x = 320 - 1.5 * 156 = 86: brightest just outside it.
    EXPECT_GT(halo.Alpha(84, halo.height / 2), 200);
    // x = 84 is 2 pixels outside the button's end and x = 40 is 46 outside, so the halo must
    // weaken with distance yet still be visible there.
    EXPECT_GT(halo.Alpha(84, halo.height / 2), halo.Alpha(40, halo.height / 2));
    EXPECT_GT(halo.Alpha(40, halo.height / 2), 0);
    EXPECT_EQ(halo.Alpha(halo.width / 2, halo.height / 2), 0);  // under the button: nothing to waste
}

TEST_F(AssetsTest, EveryClipIsMono16BitWithinItsLengthAndBelowFullScale) {
    struct Range {
        // Index into both kSoundClips and expectedCounts.
        std::size_t sound;
        double minSeconds, maxSeconds;
    };
    // playCard, deal, discard, take, pop, click are card-speed sounds; the dialog stings longer.
    const std::vector<Range> ranges = {{0, 0.06, 0.2}, {1, 0.06, 0.2}, {2, 0.06, 0.2}, {3, 0.6, 1.5},
                                       {4, 0.6, 1.5},  {5, 0.06, 0.2}, {6, 0.06, 0.2}, {7, 0.15, 0.8},
                                       {8, 0.15, 0.8}, {9, 0.15, 0.8}, {10, 0.1, 0.5}, {11, 0.06, 0.2}};
    // Clips per sound, in the order of kSoundClips. They add up to the 24 checked at the end, so a
    // sound left out of the ranges would show there.
    const std::size_t expectedCounts[] = {3, 3, 3, 3, 2, 3, 2, 1, 1, 1, 1, 1};
    int clips = 0;
    for (const Range& r : ranges) {
        ASSERT_EQ(kSoundClips[r.sound].size(), expectedCounts[r.sound]);
        for (std::string_view path : kSoundClips[r.sound]) {
            SCOPED_TRACE(std::string(path));
            ++clips;
            const auto bytes = ReadAll(Out() / (std::string(path) + ".wav"));
            const auto wav = ParseWav(bytes);
            // Fatal, because the optional is dereferenced from here on.
            ASSERT_TRUE(wav.has_value());
            EXPECT_EQ(wav->sampleRate, 44100);
            EXPECT_EQ(wav->channels, 1);
            // With one channel the number of samples is the number of frames: 0.2 s allows at most
            // 8820 samples.
            const double seconds = static_cast<double>(wav->samples.size()) / 44100.0;
            EXPECT_GE(seconds, r.minSeconds);
            EXPECT_LE(seconds, r.maxSeconds);
            int peak = 0;
            // Widened to int first, where the lowest sample, -32768, has a positive counterpart.
            for (std::int16_t s : wav->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
            // After truncation the peak has to lie strictly between 3276 and 29491.
            EXPECT_LT(peak, static_cast<int>(0.9 * 32768));
            EXPECT_GT(peak, static_cast<int>(0.1 * 32768));  // not silent
            // Faded edges: no click at either end.
            EXPECT_LT(std::abs(static_cast<int>(wav->samples.front())), 200);
            EXPECT_LT(std::abs(static_cast<int>(wav->samples.back())), 200);
        }
    }
    EXPECT_EQ(clips, 24);
}

TEST_F(AssetsTest, ASecondRunRewritesNothingAndRestoresADamagedFile) {
    // The suite started from an emptied folder, so no file could already match.
    EXPECT_EQ(first_.unchanged, 0);
    const fs::path ace = Out() / "newCard/1_h1.png";
    const auto before = ReadAll(ace);
    const auto again = GenerateAssets({Out(), "/usr/share/fonts/truetype/dejavu", {}});
    EXPECT_EQ(again.written, 0);
    EXPECT_EQ(again.unchanged, first_.written);

    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the generator looks at it.
    std::ofstream(ace, std::ios::binary | std::ios::trunc) << "broken";
    const auto repaired = GenerateAssets({Out(), "/usr/share/fonts/truetype/dejavu", {}});
    EXPECT_EQ(repaired.written, 1);
    // Equality with the bytes read earlier also requires that painting and encoding the same card
    // twice gives identical output.
    EXPECT_EQ(ReadAll(ace), before);
    // After three runs, one of them replacing a damaged file, no temporary file may be left
    // anywhere in the tree.
    for (const auto& entry : fs::recursive_directory_iterator(Out()))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

TEST(AssetGeneratorErrors, AMissingFontFolderIsAnErrorNotACrash) {
    // The font folder is named below this fresh output path, so it does not exist on the machine
    // by chance.
    const fs::path out = fs::temp_directory_path() / ("tolvar-assets-nofont-" + std::to_string(::getpid()));
    EXPECT_THROW(GenerateAssets({out, out / "no-such-fonts", {}}), std::runtime_error);
    // Clears what the failed run may have created; removing a path that does not exist is not an
    // error.
    fs::remove_all(out);
}

TEST(WavFile, ReaderRejectsMalformedFiles) {
    const std::vector<float> tone = {0.0f, 0.5f, -0.5f, 1.5f};  // 1.5 is clamped
    const auto good = EncodeWav(tone, 44100);
    const auto parsed = ParseWav(good);
    ASSERT_TRUE(parsed.has_value());
    // The 1.5 comes back as 32767, the largest 16-bit sample, rather than wrapping to a negative
    // one.
    EXPECT_EQ(parsed->samples, (std::vector<std::int16_t>{0, 16384, -16384, 32767}));

    struct Case {
        const char* what;
        std::size_t at;  // byte to change, or size to cut to when `cut`
        std::uint8_t value;
        bool cut;
    };
    // The offsets address the 44-byte header of a plain PCM file. Byte 43 is the top byte of the
    // little-endian data size, so 0x7f there claims about two thousand million bytes where four
    // samples take 8. Cutting to 30 bytes ends inside the header.
    const Case cases[] = {
        {"not RIFF", 0, 'X', false},       {"not PCM", 20, 3, false},
        {"8-bit", 34, 8, false},           {"data chunk longer than the file", 43, 0x7f, false},
        {"truncated header", 30, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so a rejection comes from that one defect alone.
        auto bad = good;
        if (c.cut)
            bad.resize(c.at);
        else
            bad[c.at] = c.value;
        EXPECT_FALSE(ParseWav(bad).has_value());
    }
}

}  // namespace
}  // namespace tolvar::assets
