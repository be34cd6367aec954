// SdlRenderer's footprints for FrameDamage: what decides each drawn item's pixels, and where.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string_view>

#include "engine/core/Camera.h"
#include "engine/core/DrawList.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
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
// A colour as it is drawn: 8 bits a channel, so a fade step too small to show changes nothing.
std::uint64_t Mix(std::uint64_t h, Color c) {
    std::uint64_t bytes = 0;
    for (const float v : {c.r, c.g, c.b, c.a}) bytes = (bytes << 8) | static_cast<std::uint64_t>(std::lround(Clamp01(v) * 255.0f));
    return Mix(h, bytes);
}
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

// The x range [lo, hi] of the convex quad on the line at height y; false when the line misses it.
bool SpanAt(const RasterPoint q[4], float y, float& lo, float& hi) {
    lo = 1e30f;
    hi = -1e30f;
    for (int i = 0; i < 4; ++i) {
        const RasterPoint& a = q[i];
        const RasterPoint& b = q[(i + 1) % 4];
        if ((y < a.y && y < b.y) || (y > a.y && y > b.y) || a.y == b.y) continue;
        const float x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    return lo < hi;
}

// Upright pixel rectangles, [x0, x1) x [y0, y1) each, whose pixel centres all lie inside one
// of the convex quads (an opaque cross's two holes): the rows cut into slabs, each as wide as
// the widest quad that spans it is at both of the slab's ends (a turned card loses only a small
// wedge at each side of each slab). Their count, at most `most`.
int SlabsInside(const RasterPoint (*quads)[4], int quadCount, PixelRect out[], int most) {
    float y0 = 1e30f, y1 = -1e30f;
    for (int k = 0; k < quadCount; ++k) {
        for (const RasterPoint& p : quads[k]) {
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    }
    if (!(y0 > -1e8f && y1 < 1e8f)) return 0;
    // Row r's centre is r + 0.5: inside (a, b) for floor(a - 0.5) + 1 <= r < ceil(b - 0.5).
    const int first = static_cast<int>(std::floor(y0 - 0.5f)) + 1;
    const int end = static_cast<int>(std::ceil(y1 - 0.5f));
    const int rows = end - first;
    if (rows <= 0) return 0;
    constexpr int kSlabRows = 12;
    const int slabs = std::clamp(rows / kSlabRows, 1, most);
    int n = 0;
    for (int s = 0; s < slabs; ++s) {
        const int r0 = first + rows * s / slabs, r1 = first + rows * (s + 1) / slabs;
        int bx0 = 0, bx1 = 0;
        for (int k = 0; k < quadCount && r1 > r0; ++k) {
            float loA, hiA, loB, hiB;
            if (!SpanAt(quads[k], static_cast<float>(r0) + 0.5f, loA, hiA) ||
                !SpanAt(quads[k], static_cast<float>(r1) - 0.5f, loB, hiB)) {
                continue;
            }
            const int x0 = static_cast<int>(std::floor(std::max(loA, loB) - 0.5f)) + 1;
            const int x1 = static_cast<int>(std::ceil(std::min(hiA, hiB) - 0.5f));
            if (x1 - x0 > bx1 - bx0) {
                bx0 = x0;
                bx1 = x1;
            }
        }
        if (bx1 > bx0) out[n++] = {bx0, r0, bx1 - bx0, r1 - r0};
    }
    return n;
}

long Overlap(const PixelRect& a, const PixelRect& b) {
    const int w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const int h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? static_cast<long>(w) * static_cast<long>(h) : 0;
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
    // By the handle the item carries, where it has one: the sprite itself is not read again.
    const SDL_Texture* texture =
        item.image != nullptr ? textures_.ForImage(item.textureHandle, *item.image).texture : nullptr;
    KeptFootprint* kept = nullptr;
    if (item.maskCount == 0 && item.revision != 0) {
        // An item the draw list kept as it was comes to the same footprint.
        const auto slot = static_cast<std::size_t>(item.sequence - 1);
        if (keptFootprints_.size() <= slot) keptFootprints_.resize(slot + 1);
        kept = &keptFootprints_[slot];
        if (kept->sprite == item.sprite && kept->revision == item.revision && kept->texture == texture) {
            clipped = false;
            content = kept->hash;
            std::copy(kept->bounds, kept->bounds + 4, bounds);
            return kept->hash;
        }
    }
    std::uint64_t h = Mix(0xCBF29CE484222325ull, item.sprite);
    h = Mix(h, item.image);
    if (item.image != nullptr) h = Mix(h, texture);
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
    if (kept != nullptr) {
        *kept = {item.sprite, item.revision, texture, h, {}};
        std::copy(bounds, bounds + 4, kept->bounds);
    }
    return h;
}

const SDL_Texture* SdlRenderer::UiTexture(const UiDrawItem& item) {
    if (item.kind == UiDrawKind::Image) {
        const SpriteImage& sprite = static_cast<const Image*>(item.graphic)->GetSprite();
        return sprite.texture.empty() ? nullptr : textures_.ForImage(sprite).texture;
    }
    if (item.kind == UiDrawKind::RawImage) return textures_.ForPath(static_cast<const RawImage*>(item.graphic)->Texture()).texture;
    return nullptr;
}

std::uint64_t SdlRenderer::UiFootprint(const UiDrawItem& item, const UiDrawList& list, const SDL_Texture* texture,
                                       float bounds[4]) {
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
        if (!sprite.texture.empty()) h = Mix(h, texture);
    } else if (item.kind == UiDrawKind::RawImage) {
        const auto* raw = static_cast<const RawImage*>(item.graphic);
        const Bounds uv = raw->UvRect();
        h = Mix(Mix(Mix(h, std::string_view(raw->Texture())), uv.min), uv.max);
        h = Mix(h, texture);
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

int SdlRenderer::CoveredParts(const DrawList& list, std::size_t index, const Engine& engine, PixelRect covered[],
                              int most) {
    const std::vector<DrawItem>& items = list.Items();
    const std::array<float, 4>& b = spriteBounds_[index];
    if (!(b[0] > -1e8f && b[2] < 1e8f && b[1] > -1e8f && b[3] < 1e8f)) return 0;
    const PixelRect self{static_cast<int>(std::floor(b[0])), static_cast<int>(std::floor(b[1])),
                         static_cast<int>(std::ceil(b[2] - b[0])), static_cast<int>(std::ceil(b[3] - b[1]))};
    constexpr int kCandidates = 96;
    constexpr int kSlabs = 24;  // at most, of each occluder
    PixelRect found[kCandidates];
    int count = 0;
    for (std::size_t j = index + 1; j < items.size() && count + kSlabs <= kCandidates; ++j) {
        const std::array<float, 4>& o = spriteBounds_[j];
        if (o[2] <= b[0] || b[2] <= o[0] || o[3] <= b[1] || b[3] <= o[1]) continue;
        RasterPoint quad[4];
        SoftwareTexture::OpaqueCross opaque;
        int level = 0, width = 0, height = 0;
        if (!OccluderShape(items[j], engine, quad, opaque, level, width, height)) continue;
        RasterPoint holes[2][4];
        int holeCount = 0;
        for (const SoftwareTexture::TexelRect* rect : {&opaque.wide, &opaque.tall}) {
            if (SpriteOcclusion::Hole(quad, width, height, *rect, level, holes[holeCount])) ++holeCount;
        }
        count += SlabsInside(holes, holeCount, found + count, kSlabs);
    }
    // The parts that take most of the sprite.
    int taken = 0;
    while (taken < most && count > 0) {
        long best = 0;
        int pick = -1;
        for (int c = 0; c < count; ++c) {
            const long area = Overlap(found[c], self);
            if (area > best) {
                best = area;
                pick = c;
            }
        }
        if (pick < 0) break;
        covered[taken++] = found[pick];
        found[pick] = found[--count];
    }
    return taken;
}

void SdlRenderer::RecordFootprints(const Engine& engine, const DrawList& list, const UiDrawList* ui,
                                   const SdlScreenMapping& mapping, FrameDamage& damage) {
    mapping_ = &mapping;
    occlusionFound_ = false;
    // What the kept footprints were drawn through.
    const Camera& camera = engine.GetCamera();
    const PixelRect& vp = mapping.Viewport();
    std::uint64_t view = Mix(Mix(Mix(0x6A09E667F3BCC908ull, camera.Position().x), camera.Position().y),
                             camera.PixelsPerUnit());
    for (const int v : {camera.ScreenWidth(), camera.ScreenHeight(), vp.x, vp.y, vp.w, vp.h}) {
        view = Mix(view, static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)));
    }
    if (view != keptView_) {
        keptFootprints_.clear();
        keptView_ = view;
    }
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
    if (ui != nullptr) {
        // A list kept as it was comes to the same footprints, but for textures that came or went.
        const std::vector<UiDrawItem>& items = ui->Items();
        const bool kept = ui->Made() == keptUiMade_ && view == keptUiView_ && keptUi_.size() == items.size();
        if (!kept) {
            keptUi_.resize(items.size());
            keptUiMade_ = ui->Made();
            keptUiView_ = view;
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            const UiDrawItem& item = items[i];
            KeptUiFootprint& k = keptUi_[i];
            const SDL_Texture* texture = UiTexture(item);
            if (!kept || texture != k.texture) {
                k.texture = texture;
                k.hash = UiFootprint(item, *ui, texture, k.bounds);
            }
#ifndef NDEBUG
            float fresh[4];
            if (UiFootprint(item, *ui, texture, fresh) != k.hash || std::memcmp(fresh, k.bounds, sizeof fresh) != 0) {
                Log::Error("SdlRenderer: a kept UI footprint differs from a fresh one");
                std::abort();
            }
#endif
            std::copy(k.bounds, k.bounds + 4, b);
            damage.Add(k.hash, b[0], b[1], b[2], b[3]);
            // Pictures go through SDL's scaled copy, which steps its texture from the clip.
            if (item.kind == UiDrawKind::RawImage ||
                (item.kind == UiDrawKind::Image && !static_cast<const Image*>(item.graphic)->GetSprite().texture.empty())) {
                damage.MarkWhole();
            }
            uiBounds_.push_back(Grown(b));
        }
    }
    // A sprite that changed under an opaque one (a shadow fading under its card) damages only
    // the rim that shows; only on the software renderer, the one that redraws parts.
    // Worth it for a few such sprites; when many change (a relayout) their rectangles are large
    // and overlap anyway.
    if (!textures_.Software()) return;
    const std::vector<DrawItem>& items = list.Items();
    constexpr int kMostChanged = 4;
    std::size_t changed[kMostChanged];  // their places, found in one pass
    int changedCount = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!damage.Changed(i)) continue;
        if (changedCount == kMostChanged) return;
        changed[changedCount++] = i;
    }
    PixelRect covered[FrameDamage::kMaxCovered];
    for (int k = 0; k < changedCount; ++k) {
        const std::size_t i = changed[k];
        if (items[i].maskCount > 0) continue;
        const int n = CoveredParts(list, i, engine, covered, FrameDamage::kMaxCovered);
        for (int c = 0; c < n; ++c) {
            damage.AddCovered(i, covered[c].x, covered[c].y, covered[c].x + covered[c].w, covered[c].y + covered[c].h);
        }
    }
}

}  // namespace tolvar
