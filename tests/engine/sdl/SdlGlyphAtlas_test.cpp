// Glyph pages start small and grow: every glyph lands whole on a page tall enough for it, its
// texture coordinates name exactly its pixels there, and a glyph taller than the first page
// still finds a place.

#include "engine/sdl/SdlGlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/sdl/SdlFonts.h"
#include "engine/ui/Text.h"

namespace tolvar {
namespace {

class SdlGlyphAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        target_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888);
        ASSERT_NE(target_, nullptr);
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        ASSERT_NE(renderer_, nullptr);
    }
    void TearDown() override {
        if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
        if (target_ != nullptr) SDL_FreeSurface(target_);
        TTF_Quit();
    }

    // The page's height from the glyph's place on it: the coordinates are exact fractions.
    static void ExpectWholePixels(const SdlGlyph& g, int pageHeight) {
        const float w = static_cast<float>(SdlGlyphAtlas::kPageSize), h = static_cast<float>(pageHeight);
        EXPECT_EQ(g.u1 * w - g.u0 * w, static_cast<float>(g.width));
        EXPECT_EQ(g.v1 * h - g.v0 * h, static_cast<float>(g.height));
        EXPECT_EQ(g.v0 * h, std::floor(g.v0 * h));
        EXPECT_LE(g.v1, 1.0f);
        EXPECT_LE(g.u1, 1.0f);
    }

    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

TEST_F(SdlGlyphAtlasTest, PagesGrowFromASmallFirstOneAndHoldEveryGlyph) {
    SdlFonts fonts;
    SdlGlyphAtlas atlas(renderer_, fonts);
    const int face = fonts.FaceOf(Text::kDefaultFont);
    EXPECT_EQ(atlas.PageHeight(), 0);
    const SdlGlyph& first = atlas.Get(face, U'A', 24, FontStyle::Normal);
    ASSERT_NE(first.page, nullptr);
    ASSERT_NE(first.softwarePage, nullptr);
    EXPECT_EQ(atlas.PageCount(), 1u);
    EXPECT_EQ(atlas.PageHeight(), SdlGlyphAtlas::kFirstPageHeight);
    ExpectWholePixels(first, SdlGlyphAtlas::kFirstPageHeight);

    // Large glyphs until the first page is full: the next is twice as tall.
    std::set<int> heights{atlas.PageHeight()};
    for (char32_t c = U'A'; c <= U'Z' && atlas.PageCount() < 3; ++c) {
        for (int size = 60; size <= 120 && atlas.PageCount() < 3; size += 4) {
            const SdlGlyph& g = atlas.Get(face, c, size, FontStyle::Normal);
            ASSERT_NE(g.page, nullptr) << static_cast<int>(c) << " at " << size;
            ExpectWholePixels(g, atlas.PageHeight());
            heights.insert(atlas.PageHeight());
        }
    }
    EXPECT_EQ(atlas.PageCount(), 3u);
    EXPECT_EQ(heights, (std::set<int>{SdlGlyphAtlas::kFirstPageHeight, 2 * SdlGlyphAtlas::kFirstPageHeight,
                                      4 * SdlGlyphAtlas::kFirstPageHeight}));
}

TEST_F(SdlGlyphAtlasTest, AGlyphTallerThanTheFirstPageGetsAPageItFits) {
    SdlFonts fonts;
    SdlGlyphAtlas atlas(renderer_, fonts);
    const int face = fonts.FaceOf(Text::kDefaultFont);
    const SdlGlyph& tall = atlas.Get(face, U'W', 400, FontStyle::Normal);
    ASSERT_NE(tall.page, nullptr);
    EXPECT_GT(tall.height, SdlGlyphAtlas::kFirstPageHeight);
    EXPECT_GE(atlas.PageHeight(), tall.height);
    ExpectWholePixels(tall, atlas.PageHeight());
}

}  // namespace
}  // namespace tolvar
