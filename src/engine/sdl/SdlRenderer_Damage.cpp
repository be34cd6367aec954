// SdlRenderer's footprints for FrameDamage: what decides each drawn item's pixels, and where.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <functional>
#include <string_view>

#include "engine/core/Camera.h"
#include "engine/core/DrawList.h"
#include "engine/core/Engine.h"
#include "engine/sdl/FrameDamage.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlScreenMapping.h"
#include "engine/sdl/SdlTextureCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace tolvar {

namespace {

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0x100000001B3ull;
}
std::uint64_t Mix(std::uint64_t h, float v) { return Mix(h, static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
std::uint64_t Mix(std::uint64_t h, const void* p) { return Mix(h, static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
std::uint64_t Mix(std::uint64_t h, Vec2 v) { return Mix(Mix(h, v.x), v.y); }
std::uint64_t Mix(std::uint64_t h, Color c) { return Mix(Mix(Mix(Mix(h, c.r), c.g), c.b), c.a); }
std::uint64_t Mix(std::uint64_t h, std::string_view s) { return Mix(h, static_cast<std::uint64_t>(std::hash<std::string_view>{}(s))); }

// Grows [x0, y0, x1, y1] by a point.
void Extend(float b[4], Vec2 p) {
    b[0] = std::min(b[0], p.x);
    b[1] = std::min(b[1], p.y);
    b[2] = std::max(b[2], p.x);
    b[3] = std::max(b[3], p.y);
}

// As FrameDamage grows a footprint; NaN bounds never count as outside anything.
std::array<float, 4> Grown(const float b[4]) {
    constexpr float m = FrameDamage::kMargin;
    if (!std::isfinite(b[0]) || !std::isfinite(b[1]) || !std::isfinite(b[2]) || !std::isfinite(b[3])) {
        return {-1e30f, -1e30f, 1e30f, 1e30f};
    }
    return {b[0] - m, b[1] - m, b[2] + m, b[3] + m};
}

// The first pixel whose centre lies at or past `v` (as the raster starts its spans); far
// values are clamped, NaN gives a fixed index.
int PixelCentreIndex(float v) {
    if (!(v > -1e8f && v < 1e8f)) return v > 0.0f ? 100000000 : (v < 0.0f ? -100000000 : 0);
    return static_cast<int>(std::ceil(v - 0.5f));
}

void Reset(float b[4]) {
    b[0] = b[1] = 1e30f;
    b[2] = b[3] = -1e30f;
}

}  // namespace

bool SdlRenderer::UprightClip(const DrawMask& mask, const Camera& camera, int clip[4]) const {
    Vec2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = mapping_->ToDrawable(camera.WorldToScreen(Vec3{mask.corners[i], 0.0f}).XY());
    const bool upright = (p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y) ||
                         (p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x);
    if (!upright) return false;
    // The raster cuts rows and columns at pixel centres: the centres inside decide the picture.
    clip[0] = PixelCentreIndex(std::min(p[0].x, p[2].x));
    clip[1] = PixelCentreIndex(std::min(p[0].y, p[2].y));
    clip[2] = PixelCentreIndex(std::max(p[0].x, p[2].x));
    clip[3] = PixelCentreIndex(std::max(p[0].y, p[2].y));
    return true;
}

std::uint64_t SdlRenderer::SpriteFootprint(const DrawItem& item, const DrawList& list, const Engine& engine,
                                           float bounds[4], std::uint64_t& content, bool& clipped, int clip[4]) {
    std::uint64_t h = Mix(0xCBF29CE484222325ull, item.sprite);
    h = Mix(h, item.image);
    if (item.image != nullptr) h = Mix(h, textures_.ForImage(*item.image).texture);
    for (int i = 0; i < 4; ++i) h = Mix(Mix(h, item.corners[i]), item.uv[i]);
    h = Mix(h, item.color);
    h = Mix(h, static_cast<std::uint64_t>(item.maskCount));
    content = h;
    const Camera& camera = engine.GetCamera();
    // One upright mask (a timer's bar): its pixel rectangle is all that counts of it, and a
    // slide of part of a pixel changes nothing. Several masks each show a part of the sprite.
    clipped = item.maskCount == 1 && UprightClip(list.MaskOf(item, 0), camera, clip);
    if (clipped) {
        for (int i = 0; i < 4; ++i) h = Mix(h, static_cast<std::uint64_t>(static_cast<std::int64_t>(clip[i])));
    } else {
        for (int m = 0; m < item.maskCount; ++m) {
            for (const Vec2& c : list.MaskOf(item, m).corners) h = Mix(h, c);
        }
    }
    // A masked sprite shows inside its own rectangle: that bounds it whatever the masks do.
    Reset(bounds);
    for (const Vec2& c : item.corners) Extend(bounds, mapping_->ToDrawable(camera.WorldToScreen(Vec3{c, 0.0f}).XY()));
    return h;
}

std::uint64_t SdlRenderer::UiFootprint(const UiDrawItem& item, const UiDrawList& list, float bounds[4]) {
    std::uint64_t h = Mix(0x84222325CBF29CE4ull, static_cast<std::uint64_t>(item.kind));
    h = Mix(h, item.graphic);
    for (const Vec2& c : item.corners) h = Mix(h, c);
    h = Mix(Mix(Mix(h, item.transform.origin), item.transform.axisX), item.transform.axisY);
    h = Mix(h, item.color);
    h = Mix(h, static_cast<std::uint64_t>(item.clip + 1));
    if (item.clip >= 0) {
        const Bounds& b = list.Clips()[static_cast<std::size_t>(item.clip)];
        h = Mix(Mix(h, b.min), b.max);
    }
    Reset(bounds);
    for (const Vec2& c : item.corners) Extend(bounds, mapping_->ToDrawable(c));
    if (item.kind == UiDrawKind::Image) {
        const SpriteImage& sprite = static_cast<const Image*>(item.graphic)->GetSprite();
        h = Mix(h, std::string_view(sprite.texture));
        h = Mix(Mix(Mix(Mix(h, static_cast<std::uint64_t>(sprite.x)), static_cast<std::uint64_t>(sprite.y)),
                    static_cast<std::uint64_t>(sprite.width)),
                static_cast<std::uint64_t>(sprite.height));
        if (!sprite.texture.empty()) h = Mix(h, textures_.ForImage(sprite).texture);
    } else if (item.kind == UiDrawKind::RawImage) {
        const auto* raw = static_cast<const RawImage*>(item.graphic);
        const Bounds uv = raw->UvRect();
        h = Mix(Mix(Mix(h, std::string_view(raw->Texture())), uv.min), uv.max);
        h = Mix(h, textures_.ForPath(raw->Texture()).texture);
    } else {
        // Text overflows its rectangle uncut: its lines bound it, with room for glyphs reaching
        // past their advances.
        const auto& text = *static_cast<const Text*>(item.graphic);
        h = Mix(h, std::string_view(text.GetText()));
        h = Mix(h, std::string_view(text.Font()));
        h = Mix(Mix(h, static_cast<std::uint64_t>(text.FontSize())), static_cast<std::uint64_t>(text.Style()));
        h = Mix(Mix(h, static_cast<std::uint64_t>(text.AlignX())), static_cast<std::uint64_t>(text.AlignY()));
        h = Mix(Mix(h, static_cast<std::uint64_t>(text.Wrap())), text.LineSpacing());
        const auto& lines = text.Lines();
        const float lineHeight = text.LineHeight();
        const float pad = static_cast<float>(text.FontSize()) * 0.5f;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Vec2 tl = text.LineTopLeft(i);
            const float x0 = tl.x - pad, x1 = tl.x + static_cast<float>(lines[i].width) + pad;
            const float y0 = tl.y - lineHeight - pad, y1 = tl.y + pad;
            for (const Vec2 p : {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}}) {
                Extend(bounds, mapping_->ToDrawable(item.transform.Apply(p)));
            }
        }
    }
    return h;
}

void SdlRenderer::RecordFootprints(const Engine& engine, const DrawList& list, const UiDrawList* ui,
                                   const SdlScreenMapping& mapping, FrameDamage& damage) {
    mapping_ = &mapping;
    // The bounds are kept: a redraw of a region passes over what lies outside it.
    spriteBounds_.clear();
    uiBounds_.clear();
    float b[4];
    std::uint64_t content = 0;
    bool clipped = false;
    int clip[4];
    for (const DrawItem& item : list.Items()) {
        const std::uint64_t h = SpriteFootprint(item, list, engine, b, content, clipped, clip);
        if (clipped) {
            damage.AddClipped(h, content, b[0], b[1], b[2], b[3], clip[0], clip[1], clip[2], clip[3]);
        } else {
            damage.Add(h, b[0], b[1], b[2], b[3]);
        }
        spriteBounds_.push_back(Grown(b));
    }
    if (ui == nullptr) return;
    for (const UiDrawItem& item : ui->Items()) {
        const std::uint64_t h = UiFootprint(item, *ui, b);
        damage.Add(h, b[0], b[1], b[2], b[3]);
        uiBounds_.push_back(Grown(b));
    }
}

}  // namespace tolvar
