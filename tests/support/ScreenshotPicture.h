#pragma once
// A screenshot read back for checks: pixel colours and counts of pixels in a region that pass a
// test. Window tests check what must be drawn where rather than compare with a golden image.
// Header-only; the test needs SDL_image.

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

namespace tolvar {

struct Rgb {
    int r, g, b;
};

class Picture {
public:
    explicit Picture(const std::filesystem::path& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (loaded == nullptr) return;
        image_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    ~Picture() {
        if (image_ != nullptr) SDL_FreeSurface(image_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool Ok() const { return image_ != nullptr; }
    int Width() const { return image_->w; }
    int Height() const { return image_->h; }
    // y from the top.
    Rgb At(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(image_->pixels) + y * image_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    // Pixels of the rectangle (fractions of the picture) that pass `test`.
    template <typename Test>
    int Count(float x0, float y0, float x1, float y1, Test test) const {
        int n = 0;
        for (int y = static_cast<int>(y0 * Height()); y < static_cast<int>(y1 * Height()); ++y) {
            for (int x = static_cast<int>(x0 * Width()); x < static_cast<int>(x1 * Width()); ++x) {
                if (test(At(x, y))) ++n;
            }
        }
        return n;
    }

private:
    SDL_Surface* image_ = nullptr;
};

inline bool Felt(Rgb p) { return p.g > p.r + 30 && p.g > p.b + 10; }
inline bool Gold(Rgb p) { return p.r > 200 && p.g > 140 && p.b < 130; }
inline bool Light(Rgb p) { return p.r > 200 && p.g > 200 && p.b > 180; }
inline bool Dark(Rgb p) { return p.r < 60 && p.g < 70 && p.b < 70; }

}  // namespace tolvar
