#pragma once
// Pictures SDL draws scaled on the software renderer (UI panels), kept at the size they are
// shown at. SDL scales a blended copy through a temporary surface the size of its destination
// on every draw (zeroed each time, and mapped afresh when large); from a copy already that
// size the frame only blends it. The copy is made by SDL's own bilinear scaler, the one that
// fills that temporary, so what reaches the screen is the same to the bit.
//
// Copies are found by their source texture, the part of it and the size; the least recently
// drawn go first once there are too many or they hold too much. A source must be forgotten
// (Forget) before it is destroyed or replaced, so a new texture at its address never finds
// its copies.

#include <cstddef>
#include <cstdint>
#include <vector>

#include <SDL_rect.h>

struct SDL_Renderer;
struct SDL_Texture;

namespace tolvar {

class SdlScaledCopies {
public:
    static constexpr std::size_t kMaxCopies = 32;
    static constexpr std::size_t kMaxBytes = 4u << 20;

    explicit SdlScaledCopies(SDL_Renderer* renderer) : renderer_(renderer) { copies_.reserve(kMaxCopies); }
    ~SdlScaledCopies() { Clear(); }
    SdlScaledCopies(const SdlScaledCopies&) = delete;
    SdlScaledCopies& operator=(const SdlScaledCopies&) = delete;

    // The part `src` of `source` scaled to width x height, with the source's blend mode; null
    // where SDL has to scale it itself (not a streaming ARGB8888 texture scaled bilinearly, a
    // part outside it, larger than the copies may hold, or SDL failed).
    SDL_Texture* Get(SDL_Texture* source, const SDL_Rect& src, int width, int height);
    // Drops the copies made from `source`.
    void Forget(const SDL_Texture* source);
    void Clear();

    std::size_t Count() const { return copies_.size(); }
    std::size_t Bytes() const { return bytes_; }

private:
    struct Copy {
        const SDL_Texture* source = nullptr;
        SDL_Rect src{};
        int width = 0;
        int height = 0;
        SDL_Texture* texture = nullptr;
        std::uint64_t used = 0;
    };

    SDL_Texture* Make(SDL_Texture* source, const SDL_Rect& src, int width, int height);
    void Drop(std::size_t at);

    SDL_Renderer* renderer_;
    std::vector<Copy> copies_;
    std::size_t bytes_ = 0;
    std::uint64_t clock_ = 0;
};

}  // namespace tolvar
