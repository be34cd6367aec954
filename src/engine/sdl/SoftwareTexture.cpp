#include "engine/sdl/SoftwareTexture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace tolvar {

namespace {

std::uint32_t Premultiply(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    const auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul((p >> 16) & 0xFF) << 16) | (mul((p >> 8) & 0xFF) << 8) | mul(p & 0xFF);
}

// The smallest level keeps at least this many texels on its shorter side.
constexpr int kSmallestSide = 4;

}  // namespace

SoftwareTexture::SoftwareTexture(SDL_Texture* texture, int width, int height)
    : texture_(texture), width_(width), height_(height) {}

SoftwareTexture::~SoftwareTexture() { FreeFull(); }

void SoftwareTexture::FreeFull() {
    if (full_ != nullptr && release_) {
        release_(full_);
    } else if (full_ != nullptr) {
        SDL_FreeSurface(full_);
    }
    full_ = nullptr;
}

SoftwareTexture::Prepared SoftwareTexture::Prepare(const std::uint32_t* pixels, int pitch, int width, int height) {
    Prepared p;
    Level from{pixels, pitch, width, height, false};
    // As deep as LevelFor goes.
    while (static_cast<int>(p.levels.size()) + 1 < kMaxLevels && std::min(from.width, from.height) / 2 >= kSmallestSide) {
        p.levels.push_back(Halve(from));
        const Owned& o = p.levels.back();
        from = {o.pixels.data(), o.width, o.width, o.height, true};
    }
    p.opaque = ScanOpaque(pixels, pitch, width, height);
    p.area = FindOpaqueArea(pixels, pitch, width, height);
    return p;
}

void SoftwareTexture::Adopt(SDL_Surface* full, Prepared prepared, Release release) {
    FreeFull();
    full_ = full;
    release_ = std::move(release);
    levels_ = std::move(prepared.levels);
    opaque_ = prepared.opaque ? 1 : 0;
    opaqueArea_ = prepared.area;
    opaqueAreaFound_ = true;
    adopted_ = true;
}

bool SoftwareTexture::Lock() {
    if (locked_ != nullptr) return true;
    if (base_ > 0) return false;  // the full-size picture is not held
    if (full_ != nullptr) {
        locked_ = static_cast<const std::uint32_t*>(full_->pixels);
        lockedPitch_ = full_->pitch / 4;
        return true;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (texture_ == nullptr || SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0 || pixels == nullptr) {
        return false;
    }
    locked_ = static_cast<const std::uint32_t*>(pixels);
    lockedPitch_ = pitch / 4;
    return true;
}

void SoftwareTexture::Unlock() {
    if (locked_ == nullptr) return;
    if (full_ == nullptr) SDL_UnlockTexture(texture_);
    locked_ = nullptr;
}

int SoftwareTexture::LevelFor(float texelsPerPixel) {
    // The smallest copy still at least as fine as the screen: sharper than the nearest one in
    // size (rounding), which turned the card edges' thin lines to a grey blur, and between one
    // and two texels a pixel, where a bilinear sample still sees every texel.
    int level = 0;
    if (texelsPerPixel >= 2.0f) {  // also rejects NaN
        level = static_cast<int>(std::floor(std::log2(std::min(texelsPerPixel, 65536.0f))));
        int w = width_, h = height_, deepest = 0;
        while (deepest < level && deepest + 1 < kMaxLevels && std::min(w, h) / 2 >= kSmallestSide) {
            w = (w + 1) / 2;
            h = (h + 1) / 2;
            ++deepest;
        }
        level = std::min(level, deepest);
    }
    if (adopted_) {
        // Held from here as if made for this draw: the coarser copies made ahead go.
        adopted_ = false;
        if (levels_.size() > static_cast<std::size_t>(level)) levels_.resize(static_cast<std::size_t>(level));
    }
    if (level < base_ && !Restore()) return base_;  // coarser than asked, but drawn
    if (level > 0 && !MakeLevels(level)) return 0;
    // One level of room above the one drawn: a card growing to twice its size (picked up,
    // a larger window) does not decode its file again. Nor is a level let go that was drawn
    // before: a card going back and forth between the hand and a pile would decode its file
    // again on every trip.
    finest_ = std::min(finest_, level);
    const int keep = std::min(std::max(1, level - 1), finest_);
    if (level > 0 && keep > base_ && remake_ && !whole_ && locked_ == nullptr) Trim(keep);
    return level;
}

void SoftwareTexture::Trim(int level) {
    // What is read from the full-size picture is read now, while it is there.
    Opaque();
    OpaqueArea();
    if (base_ == 0 && full_ != nullptr) {
        FreeFull();  // the SDL texture is a stand-in already
    } else if (base_ == 0) {
        SDL_Texture* standIn = remake_(false);
        if (standIn == nullptr) return;
        texture_ = standIn;
    }
    for (int l = std::max(base_, 1); l < level; ++l) {
        std::vector<std::uint32_t>().swap(levels_[static_cast<std::size_t>(l) - 1].pixels);
    }
    base_ = level;
}

bool SoftwareTexture::Restore() {
    if (base_ == 0) return true;
    if (!remake_) return false;
    SDL_Texture* whole = remake_(true);
    if (whole == nullptr) return false;
    texture_ = whole;
    base_ = 0;
    levels_.clear();  // made again from the full-size picture: the same texels
    kept_.valid = false;
    return true;
}

bool SoftwareTexture::KeepWhole() {
    whole_ = true;
    if (full_ != nullptr) {
        // SDL draws it: the SDL texture must be the picture, not the stand-in.
        SDL_Texture* whole = remake_ ? remake_(true) : nullptr;
        if (whole == nullptr) return false;
        texture_ = whole;
        FreeFull();
        return true;
    }
    return Restore();
}

SoftwareTexture::Level SoftwareTexture::GetLevel(int level) const {
    if (level < base_) return {};
    if (level <= 0) return {locked_, lockedPitch_, width_, height_, false};
    if (static_cast<std::size_t>(level) > levels_.size()) return {};
    const Owned& o = levels_[static_cast<std::size_t>(level) - 1];
    return {o.pixels.data(), o.width, o.width, o.height, true};
}

SoftwareTexture::Owned SoftwareTexture::Halve(const Level& from) {
    Owned next;
    next.width = (from.width + 1) / 2;
    next.height = (from.height + 1) / 2;
    next.pixels.resize(static_cast<std::size_t>(next.width) * static_cast<std::size_t>(next.height));
    // A 2 x 2 box of premultiplied texels (an odd last row or column repeats itself).
    for (int y = 0; y < next.height; ++y) {
        const std::uint32_t* r0 = from.pixels + static_cast<std::ptrdiff_t>(2 * y) * from.pitch;
        const int below = std::min(2 * y + 1, from.height - 1);
        const std::uint32_t* r1 = from.pixels + static_cast<std::ptrdiff_t>(below) * from.pitch;
        std::uint32_t* out = next.pixels.data() + static_cast<std::ptrdiff_t>(y) * next.width;
        for (int x = 0; x < next.width; ++x) {
            const int x0 = 2 * x;
            const int x1 = std::min(x0 + 1, from.width - 1);
            std::uint32_t p[4] = {r0[x0], r0[x1], r1[x0], r1[x1]};
            if (!from.premultiplied) {
                for (std::uint32_t& q : p) q = Premultiply(q);
            }
            std::uint32_t sum[4] = {0, 0, 0, 0};
            for (const std::uint32_t q : p) {
                for (int c = 0; c < 4; ++c) sum[c] += (q >> (8 * c)) & 0xFF;
            }
            out[x] = ((sum[3] + 2) / 4) << 24 | ((sum[2] + 2) / 4) << 16 | ((sum[1] + 2) / 4) << 8 |
                     ((sum[0] + 2) / 4);
        }
    }
    return next;
}

bool SoftwareTexture::MakeLevels(int upTo) {
    if (static_cast<int>(levels_.size()) >= upTo) return true;
    const bool wasLocked = locked_ != nullptr;
    if (levels_.empty() && !Lock()) return false;
    while (static_cast<int>(levels_.size()) < upTo) levels_.push_back(Halve(GetLevel(static_cast<int>(levels_.size()))));
    if (!wasLocked) Unlock();
    return true;
}

bool SoftwareTexture::ScanOpaque(const std::uint32_t* pixels, int pitch, int width, int height) {
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            if ((row[x] >> 24) != 255) return false;
        }
    }
    return true;
}

bool SoftwareTexture::Opaque() {
    if (opaque_ >= 0) return opaque_ == 1;
    const bool wasLocked = locked_ != nullptr;
    if (!Lock()) return false;
    opaque_ = ScanOpaque(locked_, lockedPitch_, width_, height_) ? 1 : 0;
    if (!wasLocked) Unlock();
    return opaque_ == 1;
}

SoftwareTexture::OpaqueCross SoftwareTexture::FindOpaqueArea(const std::uint32_t* pixels, int pitch, int width,
                                                             int height) {
    OpaqueCross area;
    const int mid = width / 2;
    // Per row, how far the opaque run through the middle column stops short of either side.
    std::vector<int> need(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        int left = mid, right = mid;
        if ((row[mid] >> 24) != 255) {
            need[static_cast<std::size_t>(y)] = width;  // no run here
            continue;
        }
        while (left > 0 && (row[left - 1] >> 24) == 255) --left;
        while (right + 1 < width && (row[right + 1] >> 24) == 255) ++right;
        need[static_cast<std::size_t>(y)] = std::max(left, width - 1 - right);
    }
    // Widen the band of rows from the middle outwards: the side inset it needs only grows.
    int inset = 0;
    for (int top = (height - 1) / 2; top >= 0; --top) {
        const int bottom = height - 1 - top;
        inset = std::max({inset, need[static_cast<std::size_t>(top)], need[static_cast<std::size_t>(bottom)]});
        const int w = width - 2 * inset, h = bottom - top + 1;
        if (w <= 0) break;
        const TexelRect rect{inset, top, width - 1 - inset, bottom};
        TexelRect& wide = area.wide;
        const int wideW = wide.x1 - wide.x0 + 1, wideH = wide.y1 - wide.y0 + 1;
        if (2 * h >= height && (wide.Empty() || w > wideW || (w == wideW && h > wideH))) wide = rect;
        TexelRect& tall = area.tall;
        const int tallW = tall.x1 - tall.x0 + 1, tallH = tall.y1 - tall.y0 + 1;
        if (2 * w >= width && (tall.Empty() || h > tallH || (h == tallH && w > tallW))) tall = rect;
    }
    return area;
}

const SoftwareTexture::OpaqueCross& SoftwareTexture::OpaqueArea() {
    if (opaqueAreaFound_) return opaqueArea_;
    const bool wasLocked = locked_ != nullptr;
    if (!Lock()) return opaqueArea_;  // empty; looked for again next time
    opaqueAreaFound_ = true;
    opaqueArea_ = FindOpaqueArea(locked_, lockedPitch_, width_, height_);
    if (!wasLocked) Unlock();
    return opaqueArea_;
}

std::size_t SoftwareTexture::ExtraBytes() const {
    std::size_t n = kept_.pixels.size();
    for (const Owned& o : levels_) n += o.pixels.size();
    return n * sizeof(std::uint32_t);
}

}  // namespace tolvar
