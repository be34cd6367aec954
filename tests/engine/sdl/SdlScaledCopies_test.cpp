// A panel copied from its kept scaled copy looks, to the bit, as SDL's own scaled copy of the
// picture: inside the target, past its edges, from a part of the picture, tinted and faded, onto
// the formats a window's surface comes in. Copies are made once per size and let go with their
// picture, the least recently drawn first when there are too many.

#include "engine/sdl/SdlScaledCopies.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "support/StreamingTexture.h"

namespace tolvar {
namespace {

constexpr int kTargetW = 120;
constexpr int kTargetH = 90;

// Detail everywhere and alpha of every kind, so a texel read one place off or a different
// blend shows.
std::uint32_t Pattern(int x, int y) {
    const auto a = static_cast<std::uint32_t>((x + 2 * y) % 5 == 0 ? 0 : ((x * y) % 3 == 0 ? 255 : 30 + (x * 11 + y * 7) % 220));
    return a << 24 | static_cast<std::uint32_t>(x * 6 % 256) << 16 | static_cast<std::uint32_t>(y * 9 % 256) << 8 |
           static_cast<std::uint32_t>((x * y) % 256);
}

class SdlScaledCopiesTest : public ::testing::TestWithParam<Uint32> {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // as the app draws
        target_ = SDL_CreateRGBSurfaceWithFormat(0, kTargetW, kTargetH, 32, GetParam());
        ASSERT_NE(target_, nullptr);
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        ASSERT_NE(renderer_, nullptr);
        copies_ = std::make_unique<SdlScaledCopies>(renderer_);
    }
    void TearDown() override {
        copies_.reset();
        for (SDL_Texture* t : live_) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(target_);
    }
    SDL_Texture* Picture(int w, int h) {
        SDL_Texture* t = MakeStreamingTexture(renderer_, w, h, Pattern);
        EXPECT_NE(t, nullptr);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        live_.push_back(t);
        return t;
    }
    // The target after one copy onto a patterned background.
    std::vector<std::uint32_t> Drawn(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color mod,
                                     const SDL_Rect* clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        for (int y = 0; y < kTargetH; y += 10) {
            SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(y * 2), 90, static_cast<Uint8>(200 - y), 255);
            const SDL_Rect band{0, y, kTargetW, 10};
            SDL_RenderFillRect(renderer_, &band);
        }
        SDL_RenderSetClipRect(renderer_, clip);
        SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
        SDL_SetTextureAlphaMod(texture, mod.a);
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_RenderFlush(renderer_);
        std::vector<std::uint32_t> out;
        for (int y = 0; y < kTargetH; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(target_->pixels) +
                                                                      y * target_->pitch);
            out.insert(out.end(), row, row + kTargetW);
        }
        return out;
    }

    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlScaledCopies> copies_;
    std::vector<SDL_Texture*> live_;
};

TEST_P(SdlScaledCopiesTest, TheKeptCopyDrawsWhatSdlsScaledCopyDraws) {
    SDL_Texture* picture = Picture(64, 40);
    const SDL_Rect whole{0, 0, 64, 40};
    const SDL_Rect clip{10, 5, 100, 80};
    struct Case {
        const char* what;
        SDL_Rect src;
        SDL_FRect dst;
        SDL_Color mod;
        const SDL_Rect* clip;
    };
    const Case cases[] = {
        {"shrunk, at parts of a pixel", whole, {12.7f, 9.3f, 37.6f, 23.9f}, {255, 255, 255, 255}, nullptr},
        {"grown", whole, {3.2f, 2.5f, 101.4f, 77.8f}, {255, 255, 255, 255}, nullptr},
        {"stretched one way only", whole, {20.0f, 30.0f, 64.0f, 17.5f}, {255, 255, 255, 255}, nullptr},
        {"tinted and faded", whole, {12.7f, 9.3f, 51.2f, 30.1f}, {200, 120, 255, 170}, nullptr},
        {"a part of the picture", {9, 4, 30, 21}, {40.4f, 20.6f, 55.3f, 41.2f}, {255, 255, 255, 255}, nullptr},
        {"past the right and bottom edges", whole, {90.6f, 70.2f, 70.9f, 44.4f}, {255, 255, 255, 230}, nullptr},
        {"past the left and top edges", whole, {-30.5f, -12.8f, 80.1f, 50.6f}, {255, 255, 255, 255}, nullptr},
        {"past an edge and clipped", whole, {90.6f, 2.2f, 70.9f, 44.4f}, {255, 255, 255, 255}, &clip},
        {"inside a clip", whole, {20.0f, 10.0f, 50.5f, 33.3f}, {255, 255, 255, 255}, &clip},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint32_t> expected = Drawn(picture, c.src, c.dst, c.mod, c.clip);
        const int w = static_cast<int>(c.dst.w), h = static_cast<int>(c.dst.h);
        SDL_Texture* kept = copies_->Get(picture, c.src, w, h);
        ASSERT_NE(kept, nullptr) << c.what;
        const std::vector<std::uint32_t> drawn = Drawn(kept, {0, 0, w, h}, c.dst, c.mod, c.clip);
        int differing = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i) differing += drawn[i] != expected[i] ? 1 : 0;
        EXPECT_EQ(differing, 0) << c.what;
    }
}

TEST_P(SdlScaledCopiesTest, CopiesAreMadeOncePerSizeAndGoWithTheirPicture) {
    SDL_Texture* a = Picture(32, 32);
    SDL_Texture* b = Picture(32, 32);
    const SDL_Rect whole{0, 0, 32, 32};
    SDL_Texture* small = copies_->Get(a, whole, 20, 20);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(copies_->Get(a, whole, 20, 20), small);
    EXPECT_NE(copies_->Get(a, whole, 21, 20), small);
    EXPECT_NE(copies_->Get(a, {0, 0, 16, 32}, 20, 20), small);
    ASSERT_NE(copies_->Get(b, whole, 20, 20), nullptr);
    EXPECT_EQ(copies_->Count(), 4u);
    EXPECT_EQ(copies_->Bytes(), (20u * 20 * 3 + 21 * 20) * 4);
    copies_->Forget(a);
    EXPECT_EQ(copies_->Count(), 1u);
    EXPECT_EQ(copies_->Bytes(), 20u * 20 * 4);

    // Never more than the cap: the one drawn longest ago goes, one drawn lately stays.
    SDL_Texture* kept = copies_->Get(b, whole, 20, 20);
    for (int i = 0; i < static_cast<int>(SdlScaledCopies::kMaxCopies) + 5; ++i) {
        ASSERT_NE(copies_->Get(a, whole, 10 + i, 10), nullptr);
        EXPECT_EQ(copies_->Get(b, whole, 20, 20), kept) << i;
    }
    EXPECT_EQ(copies_->Count(), SdlScaledCopies::kMaxCopies);

    // What SDL must scale itself: no copy.
    SDL_Texture* still = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 8);
    live_.push_back(still);
    EXPECT_EQ(copies_->Get(still, {0, 0, 8, 8}, 4, 4), nullptr);
    EXPECT_EQ(copies_->Get(b, {20, 20, 16, 16}, 4, 4), nullptr);  // reaches outside the picture
    EXPECT_EQ(copies_->Get(b, whole, 2048, 1024), nullptr);       // more than the copies may hold
}

INSTANTIATE_TEST_SUITE_P(WindowFormats, SdlScaledCopiesTest,
                         ::testing::Values(SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888));

}  // namespace
}  // namespace tolvar
