#pragma once
// An RGBA picture in premultiplied floats, painted through signed-distance coverage. Premultiplied
// so that painting over the card's anti-aliased rim (partly transparent) composes correctly;
// straight alpha would darken those edges.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Sdf.h"

namespace tolvar::assets {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};
// 0..255 components, the way colours are written down.
constexpr Rgba Rgb8(int r, int g, int b, float a = 1.0f) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, a};
}
Rgba Mix(Rgba a, Rgba b, float t);

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open pixel rectangle
};

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Paints `color` where `distance` (pixels, negative inside) says, within `bounds`.
    // `paint`, when given, chooses the colour per pixel (a gradient or a pattern).
    template <class Distance>
    void Fill(Box bounds, Rgba color, Distance&& distance) {
        Clip(bounds);
        for (int y = bounds.y0; y < bounds.y1; ++y)
            for (int x = bounds.x0; x < bounds.x1; ++x) {
                const float cover = Coverage(distance(x + 0.5f, y + 0.5f));
                if (cover > 0.0f) Blend(x, y, color, cover);
            }
    }
    template <class Distance, class Paint>
    void FillPainted(Box bounds, Distance&& distance, Paint&& paint) {
        Clip(bounds);
        for (int y = bounds.y0; y < bounds.y1; ++y)
            for (int x = bounds.x0; x < bounds.x1; ++x) {
                const float px = x + 0.5f, py = y + 0.5f;
                const float cover = Coverage(distance(px, py));
                if (cover > 0.0f) Blend(x, y, paint(px, py), cover);
            }
    }
    // A shape in its own units (see Placement), painted in `color`.
    template <class Shape>
    void FillShape(const Placement& at, float halfExtent, Rgba color, Shape&& shape) {
        const float r = halfExtent * at.scale + 2.0f;
        const Box b{static_cast<int>(at.cx - r), static_cast<int>(at.cy - r), static_cast<int>(at.cx + r) + 1,
                    static_cast<int>(at.cy + r) + 1};
        Fill(b, color, [&](float px, float py) { return shape(at.ToShape(px, py)) * at.scale; });
    }

    // Composes `src` (same conventions) with its top-left at (x, y); `turned` rotates it half round.
    void Draw(const Canvas& src, int x, int y, bool turned = false);
    // Paints `color` through an 8-bit coverage mask (a rendered glyph run).
    void DrawMask(const std::vector<std::uint8_t>& mask, int maskWidth, int maskHeight, int x, int y, Rgba color,
                  bool turned);
    // Copies the upper half onto the lower half turned half round: the two-way layout.
    void MirrorTopToBottom();
    // Area-averaged reduction by an integer factor (contact sheets, small previews).
    Canvas Reduced(int factor) const;
    // Area-averaged resampling to any smaller size: a piece as the table shows it (review sheets).
    Canvas Scaled(int width, int height) const;

    // Straight-alpha RGBA bytes, row by row.
    std::vector<std::uint8_t> ToRgba8() const;

    float* At(int x, int y) { return &px_[(static_cast<std::size_t>(y) * width_ + x) * 4]; }
    const float* At(int x, int y) const { return &px_[(static_cast<std::size_t>(y) * width_ + x) * 4]; }

private:
    static float Coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }
    void Clip(Box& b) const;
    void Blend(int x, int y, Rgba c, float cover);

    int width_, height_;
    std::vector<float> px_;
};

}  // namespace tolvar::assets
