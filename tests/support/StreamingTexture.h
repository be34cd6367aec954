#pragma once
// A streaming ARGB8888 texture filled by fn(x, y), as the texture cache makes them on the
// software renderer (null when SDL cannot make it). Header-only; the test needs SDL.

#include <SDL.h>

#include <cstdint>
#include <functional>

namespace tolvar {

inline SDL_Texture* MakeStreamingTexture(SDL_Renderer* renderer, int w, int h,
                                         const std::function<std::uint32_t(int, int)>& fn) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (t == nullptr) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
        for (int x = 0; x < w; ++x) row[x] = fn(x, y);
    }
    SDL_UnlockTexture(t);
    return t;
}

}  // namespace tolvar
