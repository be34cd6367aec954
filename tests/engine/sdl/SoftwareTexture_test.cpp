// A picture that can be made again is held at the size it is drawn: the full-size pixels go
// once only halved copies are sampled, the copies kept are bit for bit the ones an untrimmed
// picture makes, and a finer draw makes the whole picture again. A picture decoded and worked
// out ahead (Prepare, Adopt) is drawn and held exactly as one worked out as it is drawn.

#include "engine/sdl/SoftwareTexture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace tolvar {
namespace {

constexpr int kW = 64;
constexpr int kH = 48;

// Semi-transparent texels too, so premultiplying shows in the halved copies.
std::uint32_t Pattern(int x, int y) {
    const auto a = static_cast<std::uint32_t>((x * 7 + y * 3) % 2 == 0 ? 255 : 40 + (x * y) % 200);
    return a << 24 | static_cast<std::uint32_t>(x * 4) << 16 | static_cast<std::uint32_t>(y * 5) << 8 |
           static_cast<std::uint32_t>((x + y) % 256);
}

class SoftwareTextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        target_ = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(target_, nullptr);
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        ASSERT_NE(renderer_, nullptr);
    }
    void TearDown() override {
        for (SDL_Texture* t : live_) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(target_);
    }
    SDL_Texture* Make(int w, int h) {
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        void* pixels = nullptr;
        int pitch = 0;
        EXPECT_EQ(SDL_LockTexture(t, nullptr, &pixels, &pitch), 0);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
            for (int x = 0; x < w; ++x) row[x] = w == kW ? Pattern(x, y) : 0u;
        }
        SDL_UnlockTexture(t);
        live_.push_back(t);
        return t;
    }
    // What the texture cache does: the whole picture decoded again, or a 1 x 1 stand-in.
    SoftwareTexture::Remake Remaker(int& wholeMade) {
        return [this, &wholeMade](bool whole) {
            if (whole) ++wholeMade;
            return whole ? Make(kW, kH) : Make(1, 1);
        };
    }
    static std::vector<std::uint32_t> Pixels(const SoftwareTexture::Level& l) {
        std::vector<std::uint32_t> out;
        for (int y = 0; y < l.height; ++y) out.insert(out.end(), l.pixels + y * l.pitch, l.pixels + y * l.pitch + l.width);
        return out;
    }

    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Texture*> live_;
};

TEST_F(SoftwareTextureTest, HeldAtTheSizeDrawnWithTheSameTexelsAndMadeWholeWhenDrawnLarger) {
    SoftwareTexture plain(Make(kW, kH), kW, kH);
    SoftwareTexture held(Make(kW, kH), kW, kH);
    int wholeMade = 0;
    held.SetRemake(Remaker(wholeMade));
    const bool opaque = plain.Opaque();
    const SoftwareTexture::OpaqueCross cross = plain.OpaqueArea();

    // Drawn at an eighth: level 3 sampled, levels from 2 kept.
    ASSERT_EQ(plain.LevelFor(8.5f), 3);
    ASSERT_EQ(held.LevelFor(8.5f), 3);
    EXPECT_EQ(held.Base(), 2);
    EXPECT_EQ(Pixels(held.GetLevel(3)), Pixels(plain.GetLevel(3)));
    EXPECT_EQ(held.GetLevel(1).pixels, nullptr);
    EXPECT_FALSE(held.Lock());
    EXPECT_LT(held.ExtraBytes(), plain.ExtraBytes());
    // What was read from the full-size picture stays known.
    EXPECT_EQ(held.Opaque(), opaque);
    EXPECT_EQ(held.OpaqueArea().wide.x0, cross.wide.x0);
    EXPECT_EQ(held.OpaqueArea().tall.y1, cross.tall.y1);

    // Twice as large: the kept level serves without decoding again.
    EXPECT_EQ(held.LevelFor(4.5f), 2);
    EXPECT_EQ(wholeMade, 0);
    ASSERT_EQ(plain.LevelFor(4.5f), 2);
    EXPECT_EQ(Pixels(held.GetLevel(2)), Pixels(plain.GetLevel(2)));

    // Full size: made whole again, the same texels as before.
    EXPECT_EQ(held.LevelFor(1.0f), 0);
    EXPECT_EQ(wholeMade, 1);
    EXPECT_EQ(held.Base(), 0);
    ASSERT_TRUE(held.Lock());
    ASSERT_TRUE(plain.Lock());
    EXPECT_EQ(Pixels(held.GetLevel(0)), Pixels(plain.GetLevel(0)));
    held.Unlock();
    plain.Unlock();
}

// A card goes back and forth between the hand (full size) and the piles (an eighth): its file
// is decoded again once, not on every trip.
TEST_F(SoftwareTextureTest, APictureDrawnLargeAndSmallInTurnIsMadeWholeOnce) {
    SoftwareTexture held(Make(kW, kH), kW, kH);
    int wholeMade = 0;
    held.SetRemake(Remaker(wholeMade));
    for (int trip = 0; trip < 4; ++trip) {
        EXPECT_EQ(held.LevelFor(8.5f), 3);
        EXPECT_EQ(held.LevelFor(1.0f), 0);
    }
    EXPECT_EQ(wholeMade, 1);
    EXPECT_EQ(held.Base(), 0);
}

TEST_F(SoftwareTextureTest, APictureSdlDrawsOrOneThatCannotBeMadeAgainStaysWhole) {
    SoftwareTexture noRemake(Make(kW, kH), kW, kH);
    EXPECT_EQ(noRemake.LevelFor(8.5f), 3);
    EXPECT_EQ(noRemake.Base(), 0);

    SoftwareTexture ui(Make(kW, kH), kW, kH);
    int wholeMade = 0;
    ui.SetRemake(Remaker(wholeMade));
    EXPECT_EQ(ui.LevelFor(8.5f), 3);
    ASSERT_EQ(ui.Base(), 2);
    EXPECT_TRUE(ui.KeepWhole());  // SDL draws it now: whole again, and kept so
    EXPECT_EQ(wholeMade, 1);
    EXPECT_EQ(ui.LevelFor(8.5f), 3);
    EXPECT_EQ(ui.Base(), 0);
    EXPECT_TRUE(ui.Lock());
    ui.Unlock();
}

TEST_F(SoftwareTextureTest, APictureWorkedOutAheadIsDrawnAndHeldAsOneWorkedOutWhenDrawn) {
    SDL_Surface* full = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(full, nullptr);
    for (int y = 0; y < kH; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(full->pixels) + y * full->pitch);
        for (int x = 0; x < kW; ++x) row[x] = Pattern(x, y);
    }
    SoftwareTexture::Prepared prepared =
        SoftwareTexture::Prepare(static_cast<const std::uint32_t*>(full->pixels), full->pitch / 4, kW, kH);
    SoftwareTexture ahead(Make(1, 1), kW, kH);
    int aheadWhole = 0;
    ahead.SetRemake(Remaker(aheadWhole));
    ahead.Adopt(full, std::move(prepared));
    SoftwareTexture held(Make(kW, kH), kW, kH);
    int heldWhole = 0;
    held.SetRemake(Remaker(heldWhole));

    // The full-size picture is the adopted surface until a draw lets it go.
    ASSERT_TRUE(ahead.Lock());
    ASSERT_TRUE(held.Lock());
    EXPECT_EQ(Pixels(ahead.GetLevel(0)), Pixels(held.GetLevel(0)));
    ahead.Unlock();
    held.Unlock();
    EXPECT_EQ(ahead.Opaque(), held.Opaque());
    EXPECT_EQ(ahead.OpaqueArea().wide.x0, held.OpaqueArea().wide.x0);
    EXPECT_EQ(ahead.OpaqueArea().wide.y0, held.OpaqueArea().wide.y0);
    EXPECT_EQ(ahead.OpaqueArea().tall.x1, held.OpaqueArea().tall.x1);
    EXPECT_EQ(ahead.OpaqueArea().tall.y1, held.OpaqueArea().tall.y1);

    // The same levels sampled and the same held, as the draws grow finer and coarser.
    for (const float texelsPerPixel : {4.5f, 8.5f, 2.2f, 1.0f, 16.0f}) {
        const int level = held.LevelFor(texelsPerPixel);
        ASSERT_EQ(ahead.LevelFor(texelsPerPixel), level) << texelsPerPixel;
        EXPECT_EQ(ahead.Base(), held.Base()) << texelsPerPixel;
        EXPECT_EQ(ahead.ExtraBytes(), held.ExtraBytes()) << texelsPerPixel;
        if (level == 0) {
            ASSERT_TRUE(ahead.Lock());
            ASSERT_TRUE(held.Lock());
        }
        EXPECT_EQ(Pixels(ahead.GetLevel(level)), Pixels(held.GetLevel(level))) << texelsPerPixel;
        ahead.Unlock();
        held.Unlock();
    }
    EXPECT_EQ(aheadWhole, heldWhole);
}

TEST_F(SoftwareTextureTest, APictureWorkedOutAheadThatSdlDrawsGetsItsWholeTexture) {
    SDL_Surface* full = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(full, nullptr);
    SoftwareTexture ui(Make(1, 1), kW, kH);
    int wholeMade = 0;
    ui.SetRemake(Remaker(wholeMade));
    ui.Adopt(full, SoftwareTexture::Prepare(static_cast<const std::uint32_t*>(full->pixels), full->pitch / 4, kW, kH));
    EXPECT_TRUE(ui.KeepWhole());  // the stand-in would draw one texel
    EXPECT_EQ(wholeMade, 1);
    EXPECT_EQ(ui.LevelFor(8.5f), 3);
    EXPECT_EQ(ui.Base(), 0);
    ASSERT_TRUE(ui.Lock());
    EXPECT_EQ(ui.GetLevel(0).pixels[1], Pattern(1, 0));  // the remade texture's own pixels
    ui.Unlock();
}

}  // namespace
}  // namespace tolvar
