/*
 * Turns a stretched draw into a plain one by handing out a texture already at the destination
 * size. Get looks for a matching copy and stamps it with the clock; on a miss Make scales one, and
 * Drop evicts old entries until it fits. The byte total and the list change together, so entries
 * must go through Drop. A hit never looks at the source's pixels again, so a source rewritten in
 * place keeps its old copies until Forget.
 */
#include "engine/sdl/SdlScaledCopies.h"

#include <SDL.h>

#include <algorithm>

namespace tolvar {

namespace {

// Widened before multiplying, so large sizes don't overflow int. 1024 x 1024 gives 4194304 bytes,
// exactly kMaxBytes, which Get still accepts.
std::size_t BytesOf(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

}  // namespace

SDL_Texture* SdlScaledCopies::Get(SDL_Texture* source, const SDL_Rect& src, int width, int height) {
    if (source == nullptr || width <= 0 || height <= 0 || BytesOf(width, height) > kMaxBytes) return nullptr;
    ++clock_;
    for (Copy& c : copies_) {
        if (c.source == source && c.width == width && c.height == height && SDL_RectEquals(&c.src, &src)) {
            c.used = clock_;
            return c.texture;
        }
    }
    // Made before anything is evicted, so a failure costs no kept copy.
    SDL_Texture* made = Make(source, src, width, height);
    if (made == nullptr) return nullptr;
    const std::size_t bytes = BytesOf(width, height);
    // Ends with room for the new copy at the latest when the list is empty, because Get has
    // already refused sizes above kMaxBytes.
    while (!copies_.empty() && (copies_.size() >= kMaxCopies || bytes_ + bytes > kMaxBytes)) {
        const auto oldest = std::min_element(copies_.begin(), copies_.end(),
                                             [](const Copy& a, const Copy& b) { return a.used < b.used; });
        Drop(static_cast<std::size_t>(oldest - copies_.begin()));
    }
    copies_.push_back({source, src, width, height, made, clock_});
    bytes_ += bytes;
    return made;
}

SDL_Texture* SdlScaledCopies::Make(SDL_Texture* source, const SDL_Rect& src, int width, int height) {
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    if (SDL_QueryTexture(source, &format, &access, &w, &h) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        access != SDL_TEXTUREACCESS_STREAMING || SDL_GetTextureScaleMode(source, &scale) != 0 ||
        scale != SDL_ScaleModeLinear || SDL_GetTextureBlendMode(source, &blend) != 0) {
        return nullptr;
    }
    const SDL_Rect bounds{0, 0, w, h};
    SDL_Rect inside;
    // The intersection equals src only when src lies wholly inside the texture.
    if (src.w <= 0 || src.h <= 0 || !SDL_IntersectRect(&bounds, &src, &inside) || !SDL_RectEquals(&inside, &src)) {
        return nullptr;
    }
    SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (made == nullptr) return nullptr;
    void* from = nullptr;
    void* to = nullptr;
    int fromPitch = 0, toPitch = 0;
    bool done = false;
    if (SDL_LockTexture(source, nullptr, &from, &fromPitch) == 0) {
        if (SDL_LockTexture(made, nullptr, &to, &toPitch) == 0) {
            // These surfaces only wrap the locked pixels, so they are freed before the textures
            // are unlocked.
            SDL_Surface* a = SDL_CreateRGBSurfaceWithFormatFrom(from, w, h, 32, fromPitch, SDL_PIXELFORMAT_ARGB8888);
            SDL_Surface* b = SDL_CreateRGBSurfaceWithFormatFrom(to, width, height, 32, toPitch, SDL_PIXELFORMAT_ARGB8888);
            // The scaler SDL's blended copy fills its temporary with, over the same rectangles.
            done = a != nullptr && b != nullptr && SDL_SoftStretchLinear(a, &src, b, nullptr) == 0;
            SDL_FreeSurface(a);
            SDL_FreeSurface(b);
            SDL_UnlockTexture(made);
        }
        SDL_UnlockTexture(source);
    }
    if (!done || SDL_SetTextureBlendMode(made, blend) != 0) {
        SDL_DestroyTexture(made);
        return nullptr;
    }
    return made;
}

// The last entry fills the gap, so order is not kept and indices past the removal shift.
void SdlScaledCopies::Drop(std::size_t at) {
    bytes_ -= BytesOf(copies_[at].width, copies_[at].height);
    SDL_DestroyTexture(copies_[at].texture);
    copies_[at] = copies_.back();
    copies_.pop_back();
}

void SdlScaledCopies::Forget(const SDL_Texture* source) {
    // Runs backwards because Drop moves the last entry into the gap: dropping 1 of 4 brings entry
    // 3 to place 1, and 3 was already checked.
    for (std::size_t i = copies_.size(); i-- > 0;) {
        if (copies_[i].source == source) Drop(i);
    }
}

void SdlScaledCopies::Clear() {
    while (!copies_.empty()) Drop(copies_.size() - 1);
}

}  // namespace tolvar
