// A picture replaced under its path lets go of the scaled copies of the one before it: none is
// drawn for the new picture, even should its texture take the old one's place in memory.

#include "engine/sdl/SdlTextureCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace tolvar {
namespace {

// The colour of a kept copy's first texel.
std::uint32_t FirstTexel(SDL_Texture* texture) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return 0;
    const std::uint32_t texel = *static_cast<const std::uint32_t*>(pixels);
    SDL_UnlockTexture(texture);
    return texel;
}

TEST(SdlTextureCacheTest, AReplacedPictureIsNotDrawnFromTheOldOnesScaledCopy) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    {
        SdlTextureCache cache(renderer, std::nullopt);
        ASSERT_TRUE(cache.Software());
        const SDL_Rect whole{0, 0, 16, 16};
        std::size_t held = 0;  // beside the copies
        for (const std::uint32_t colour : {0xFFFF0000u, 0xFF0000FFu, 0xFF00FF00u}) {
            SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
            ASSERT_NE(picture, nullptr);
            SDL_FillRect(picture, nullptr, colour);
            const std::uint32_t handle = cache.AddSurface("made/panel", picture);
            SDL_FreeSurface(picture);
            if (colour == 0xFFFF0000u) held = cache.SoftwareBytes();
            EXPECT_EQ(cache.SoftwareBytes(), held);
            SDL_Texture* texture = cache.Get(handle).texture;
            ASSERT_NE(texture, nullptr);
            SDL_Texture* copy = cache.ScaledCopy(texture, whole, 10, 10);
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(FirstTexel(copy), colour);
            EXPECT_EQ(cache.SoftwareBytes(), held + 10 * 10 * 4);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace tolvar
