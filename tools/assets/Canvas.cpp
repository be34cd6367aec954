/*
 * Holds a picture as rows of four floats per pixel, with colour already multiplied by alpha, and
 * does the blending, turning and shrinking on it. Blend takes a plain colour and multiplies it on
 * the way in, while Draw, Reduced and Scaled take and give multiplied values. ToRgba8 divides the
 * alpha out again and rounds to bytes, so precision is given up only at export. New pixels start
 * at zero, meaning fully transparent, and the summing in Scaled relies on that.
 */
#include "Canvas.h"

#include <cmath>

namespace tolvar::assets {

// Linear in all four channels, alpha included: t = 0 gives a and t = 1 gives b. t is not clamped,
// so values outside 0..1 extrapolate.
Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The cast comes first so the whole product is computed in size_t rather than int.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), px_(static_cast<std::size_t>(width) * height * 4, 0.0f) {}

// x1 and y1 are exclusive. A box wholly outside comes out with its start at or past its end, for
// example 120..100 on a canvas 100 wide, so a loop over it does nothing.
void Canvas::Clip(Box& b) const {
    b.x0 = std::max(b.x0, 0);
    b.y0 = std::max(b.y0, 0);
    b.x1 = std::min(b.x1, width_);
    b.y1 = std::min(b.y1, height_);
}

// Source-over for one pixel, with cover scaling the colour's own alpha. It makes no bounds check;
// DrawMask tests the position before calling.
void Canvas::Blend(int x, int y, Rgba c, float cover) {
    float* p = At(x, y);
    const float a = c.a * cover;
    const float keep = 1.0f - a;
    p[0] = c.r * a + p[0] * keep;
    p[1] = c.g * a + p[1] * keep;
    p[2] = c.b * a + p[2] * keep;
    p[3] = a + p[3] * keep;
}

void Canvas::Draw(const Canvas& src, int x, int y, bool turned) {
    for (int sy = 0; sy < src.height_; ++sy)
        for (int sx = 0; sx < src.width_; ++sx) {
            // Turned means rotated by 180 degrees within the same rectangle: in a source 10 wide,
            // column 0 lands on x + 9.
            const int dx = x + (turned ? src.width_ - 1 - sx : sx);
            const int dy = y + (turned ? src.height_ - 1 - sy : sy);
            if (dx < 0 || dy < 0 || dx >= width_ || dy >= height_) continue;
            const float* s = src.At(sx, sy);
            float* d = At(dx, dy);
            // The source is already multiplied by its alpha, so it is added as it is and only the
            // destination is weakened.
            const float keep = 1.0f - s[3];
            for (int i = 0; i < 4; ++i) d[i] = s[i] + d[i] * keep;
        }
}

void Canvas::DrawMask(const std::vector<std::uint8_t>& mask, int maskWidth, int maskHeight, int x, int y, Rgba color,
                      bool turned) {
    for (int my = 0; my < maskHeight; ++my)
        for (int mx = 0; mx < maskWidth; ++mx) {
            // The mask is one coverage byte per pixel, row after row without padding.
            const std::uint8_t m = mask[static_cast<std::size_t>(my) * maskWidth + mx];
            if (m == 0) continue;
            const int dx = x + (turned ? maskWidth - 1 - mx : mx);
            const int dy = y + (turned ? maskHeight - 1 - my : my);
            if (dx < 0 || dy < 0 || dx >= width_ || dy >= height_) continue;
            Blend(dx, dy, color, m / 255.0f);
        }
}

// Copies the upper half, rotated by 180 degrees, over the lower half, replacing what was there.
// With 5 rows it starts at row 3 and leaves the middle row 2 alone; the rows it reads are always
// above those it writes, so no copied pixel is read back.
void Canvas::MirrorTopToBottom() {
    for (int y = (height_ + 1) / 2; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const float* s = At(width_ - 1 - x, height_ - 1 - y);
            float* d = At(x, y);
            for (int i = 0; i < 4; ++i) d[i] = s[i];
        }
}

// Averages factor x factor blocks. The integer division drops leftover columns and rows at the
// right and bottom: width 100 by 3 gives 33, and the last column is not read. factor must be at
// least 1.
Canvas Canvas::Reduced(int factor) const {
    Canvas out(width_ / factor, height_ / factor);
    const float n = static_cast<float>(factor * factor);
    for (int y = 0; y < out.height_; ++y)
        for (int x = 0; x < out.width_; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (int j = 0; j < factor; ++j)
                for (int i = 0; i < factor; ++i) {
                    const float* s = At(x * factor + i, y * factor + j);
                    for (int c = 0; c < 4; ++c) sum[c] += s[c];
                }
            float* d = out.At(x, y);
            for (int c = 0; c < 4; ++c) d[c] = sum[c] / n;
        }
    return out;
}

namespace {

// Weights of the source pixels under each destination pixel along one axis, for a box filter:
// destination pixel i covers source [i * ratio, (i + 1) * ratio).
struct Tap {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Tap> BoxTaps(int from, int to) {
    std::vector<Tap> taps(static_cast<std::size_t>(to));
    const double ratio = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        // The upper limit keeps rounding in the product from reaching past the last source pixel.
        const double a = i * ratio, b = std::min<double>(from, (i + 1) * ratio);
        Tap& t = taps[static_cast<std::size_t>(i)];
        t.first = static_cast<int>(std::floor(a));
        // Each weight is the overlap divided by ratio, so a tap's weights sum to 1. Going from 5
        // to 2 the ratio is 2.5: pixel 0 gets 0.4, 0.4, 0.2 from source 0, and pixel 1 gets 0.2,
        // 0.4, 0.4 from source 2.
        for (int s = t.first; s < b; ++s)
            t.weights.push_back(static_cast<float>((std::min<double>(s + 1, b) - std::max<double>(s, a)) / ratio));
    }
    return taps;
}

}  // namespace

Canvas Canvas::Scaled(int width, int height) const {
    // Two passes (across, then down) over premultiplied values, so edges average correctly.
    const std::vector<Tap> across = BoxTaps(width_, width), down = BoxTaps(height_, height);
    // Intermediate picture with the new width but still the old height, which is why the second
    // pass reads its rows through down.
    Canvas wide(width, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width; ++x) {
            const Tap& t = across[static_cast<std::size_t>(x)];
            float* d = wide.At(x, y);
            for (std::size_t k = 0; k < t.weights.size(); ++k) {
                const float* s = At(t.first + static_cast<int>(k), y);
                for (int c = 0; c < 4; ++c) d[c] += s[c] * t.weights[k];
            }
        }
    Canvas out(width, height);
    for (int y = 0; y < height; ++y) {
        const Tap& t = down[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            float* d = out.At(x, y);
            for (std::size_t k = 0; k < t.weights.size(); ++k) {
                const float* s = wide.At(x, t.first + static_cast<int>(k));
                for (int c = 0; c < 4; ++c) d[c] += s[c] * t.weights[k];
            }
        }
    }
    return out;
}

std::vector<std::uint8_t> Canvas::ToRgba8() const {
    std::vector<std::uint8_t> out(px_.size());
    const auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (std::size_t i = 0; i < px_.size(); i += 4) {
        const float a = px_[i + 3];
        // Near-zero alpha has no colour worth recovering, so such pixels become black instead of
        // dividing by almost nothing. Otherwise a stored red of 0.25 at alpha 0.5 becomes 0.5,
        // written as 128.
        const float inv = a > 1e-6f ? 1.0f / a : 0.0f;
        out[i] = byte(px_[i] * inv);
        out[i + 1] = byte(px_[i + 1] * inv);
        out[i + 2] = byte(px_[i + 2] * inv);
        out[i + 3] = byte(a);
    }
    return out;
}

}  // namespace tolvar::assets
