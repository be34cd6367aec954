#include "engine/sdl/SdlRenderer.h"

// Sections: submission (SDL's paths, SoftwareRaster's); the frame's start and its background;
// sprites and what covers them; UI; text; notice.

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/DrawList.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlGlyphAtlas.h"
#include "engine/sdl/SdlTextShaper.h"
#include "engine/sdl/SdlScreenMapping.h"
#include "engine/sdl/SdlTextureCache.h"
#include "engine/sdl/SoftwareTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf8.h"

namespace tolvar {

namespace {

constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Edge-on (relative: cos(90 deg) in float is 4e-8, not 0) or degenerate.
bool HasArea(const Vec2 c[4]) {
    const Vec2 e1 = c[1] - c[0];
    const Vec2 e2 = c[3] - c[0];
    const float scale = std::max(e1.SqrLength(), e2.SqrLength());
    return std::fabs(Cross(e1, e2)) > 1e-6f * scale && scale > 0.0f;
}

}  // namespace

int SdlRenderer::RasterSize(float pixels) {
    // Small sizes exactly; larger ones in steps of at most about 4%, so a label whose scale is
    // being tweened reuses a few rasterised sizes instead of adding glyphs at every frame's size.
    const int exact = static_cast<int>(std::lround(pixels));
    if (exact <= 32) return std::max(exact, 0);
    const int step = exact <= 96 ? 2 : (exact <= 192 ? 4 : 8);
    return std::min((exact + step / 2) / step * step, SdlFonts::kMaxSize);
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SdlTextureCache& textures, const SdlFonts& fonts,
                         SdlGlyphAtlas& glyphs)
    : renderer_(renderer), textures_(textures), fonts_(fonts), glyphs_(glyphs) {
    vertices_.reserve(4096);
    indices_.reserve(6144);
    spriteBounds_.reserve(1024);
    uiBounds_.reserve(1024);
    regions_.reserve(SoftwareRaster::kMaxRegions);
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::PushVertex(Vec2 screen, Color color, Vec2 uv) {
    const Vec2 p = mapping_->ToDrawable(screen);
    SDL_Vertex v;
    v.position = {p.x, p.y};
    v.color = ToSdl(color);
    v.tex_coord = {uv.x, uv.y};
    vertices_.push_back(v);
}

namespace {

bool Near(float a, float b) { return std::fabs(a - b) < 0.01f; }
bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

// ---- submission ------------------------------------------------------------------------------

// An unrotated quad (the felt, panels, most UI) is drawn as a plain copy: the software renderer
// rasterises triangles several times slower than it copies rectangles, and the picture is the
// same. Anything turned, sheared or with per-corner colours keeps the geometry path.
bool SdlRenderer::SubmitAxisAlignedQuad(SDL_Texture* texture, bool keepScaled) {
    const SDL_Vertex* v = vertices_.data();
    for (int i = 1; i < 4; ++i) {
        if (!SameColor(v[i].color, v[0].color)) return false;
    }
    // Edges 0-1 and 2-3 horizontal with 1-2 and 3-0 vertical, or the other way round.
    const bool h01 = Near(v[0].position.y, v[1].position.y) && Near(v[2].position.y, v[3].position.y) &&
                     Near(v[1].position.x, v[2].position.x) && Near(v[3].position.x, v[0].position.x);
    const bool v01 = Near(v[0].position.x, v[1].position.x) && Near(v[2].position.x, v[3].position.x) &&
                     Near(v[1].position.y, v[2].position.y) && Near(v[3].position.y, v[0].position.y);
    if (!h01 && !v01) return false;
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, v[i].position.x);
        x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        y1 = std::max(y1, v[i].position.y);
    }
    const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    if (dst.w <= 0.0f || dst.h <= 0.0f) return true;
    // Nothing of it inside the clip: SDL would draw nothing either, but the software renderer
    // scales a picture that reaches past the drawable's edge whole, before clipping it.
    if (x1 < static_cast<float>(sdlClip_.x - 1) || x0 > static_cast<float>(sdlClip_.x + sdlClip_.w + 1) ||
        y1 < static_cast<float>(sdlClip_.y - 1) || y0 > static_cast<float>(sdlClip_.y + sdlClip_.h + 1)) {
        return true;
    }
    const SDL_Color c = v[0].color;
    if (texture == nullptr) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return true;
    }
    // The texture must run along the same axes: u changes along the horizontal edges only.
    int tl = 0;
    for (int i = 1; i < 4; ++i) {
        if (v[i].position.x + v[i].position.y < v[tl].position.x + v[tl].position.y) tl = i;
    }
    const SDL_Vertex& a = v[tl];
    // The corner beside the top-left one on the same row.
    const SDL_Vertex& next = v[(tl + 1) % 4];
    const SDL_Vertex& b = Near(next.position.y, a.position.y) ? next : v[(tl + 3) % 4];
    if (!Near(a.tex_coord.y, b.tex_coord.y)) return false;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return false;
    float u0 = v[0].tex_coord.x, u1 = u0, t0 = v[0].tex_coord.y, t1 = t0;
    for (int i = 1; i < 4; ++i) {
        u0 = std::min(u0, v[i].tex_coord.x);
        u1 = std::max(u1, v[i].tex_coord.x);
        t0 = std::min(t0, v[i].tex_coord.y);
        t1 = std::max(t1, v[i].tex_coord.y);
    }
    SDL_Rect src{static_cast<int>(std::lround(u0 * static_cast<float>(tw))),
                 static_cast<int>(std::lround(t0 * static_cast<float>(th))),
                 static_cast<int>(std::lround((u1 - u0) * static_cast<float>(tw))),
                 static_cast<int>(std::lround((t1 - t0) * static_cast<float>(th)))};
    if (src.w <= 0 || src.h <= 0) return false;
    int flip = SDL_FLIP_NONE;
    if (Near(a.tex_coord.x, u1) && !Near(u0, u1)) flip |= SDL_FLIP_HORIZONTAL;
    if (Near(a.tex_coord.y, t1) && !Near(t0, t1)) flip |= SDL_FLIP_VERTICAL;
    if (keepScaled && flip == SDL_FLIP_NONE) texture = ScaledCopy(texture, src, dst);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // Unflipped, the plain copy: the software renderer's turned-or-flipped path scales the whole
    // picture into a temporary surface first, however little of it the clip lets through.
    if (flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
    } else {
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

// SDL's software renderer copies to whole pixels, truncating the destination's corner and size;
// a copy to another size than the source's is scaled through a temporary of that size, then
// blended. Where no UI clip cuts it, or it reaches past the drawable's edge (SDL then scales it
// whole before clipping), the kept copy is that temporary; cut by a UI clip inside the
// drawable, SDL scales only the part left, which the kept copy would not match. A partial
// redraw's region only crops the kept copy, so the part redrawn is what a full redraw shows.
SDL_Texture* SdlRenderer::ScaledCopy(SDL_Texture* texture, SDL_Rect& src, const SDL_FRect& dst) {
    const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    if (w <= 0 || h <= 0 || (w == src.w && h == src.h)) return texture;
    const bool pastEdge = x < 0 || y < 0 || x + w > outputWidth_ || y + h > outputHeight_;
    const bool unclipped = x >= uiClip_.x && y >= uiClip_.y && x + w <= uiClip_.x + uiClip_.w &&
                           y + h <= uiClip_.y + uiClip_.h;
    if (!pastEdge && !unclipped) return texture;
    SDL_Texture* kept = textures_.ScaledCopy(texture, src, w, h);
    if (kept == nullptr) return texture;
    src = {0, 0, w, h};
    return kept;
}

void SdlRenderer::Submit(SDL_Texture* texture, int vertexCount, const int* indices, int indexCount, bool keepScaled) {
    if (vertexCount <= 0) return;
    sdlQueued_ = true;
    if (vertexCount == 4 && indices == kQuadIndices && SubmitAxisAlignedQuad(texture, keepScaled)) {
        ++shapes_;
        return;
    }
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), vertexCount, indices, indexCount);
    ++shapes_;
}

bool SdlRenderer::Rasterise(const SdlTexture& texture, const RasterHole* hole) {
    if (!raster_.Active() || texture.software == nullptr || vertices_.size() < 3 ||
        vertices_.size() > static_cast<std::size_t>(SoftwareRaster::kMaxPoints)) {
        return false;
    }
    RasterPoint points[SoftwareRaster::kMaxPoints];
    const int count = static_cast<int>(vertices_.size());
    for (int i = 0; i < count; ++i) {
        const SDL_Vertex& v = vertices_[static_cast<std::size_t>(i)];
        points[i] = {v.position.x, v.position.y, v.tex_coord.x, v.tex_coord.y};
    }
    const SDL_Color c = vertices_[0].color;  // a sprite has one colour
    if (sdlQueued_) {
        SDL_RenderFlush(renderer_);
        sdlQueued_ = false;
    }
    if (!raster_.Draw(*texture.software, points, count, {c.r, c.g, c.b, c.a}, hole)) return false;
    ++shapes_;
    return true;
}

// ---- the frame's start and its background ----------------------------------------------------

void SdlRenderer::BeginFrame(const SdlScreenMapping& mapping, Color background, SDL_Surface* softwareTarget,
                             const PixelRect* regions, int regionCount) {
    mapping_ = &mapping;
    shapes_ = 0;
    sdlQueued_ = true;
    partial_ = regions != nullptr;
    const PixelRect& vp = mapping.Viewport();
    regions_.clear();
    const auto add = [&](const PixelRect& r) {
        const SDL_Rect a{vp.x, vp.y, vp.w, vp.h}, b{r.x, r.y, r.w, r.h};
        SDL_Rect both;
        regions_.push_back(SDL_IntersectRect(&a, &b, &both) ? PixelRect{both.x, both.y, both.w, both.h}
                                                            : PixelRect{vp.x, vp.y, 0, 0});
    };
    if (regions == nullptr) {
        regions_.push_back(vp);
    } else if (regionCount > SoftwareRaster::kMaxRegions) {
        // More than the raster takes at once: their bounds, drawn again whole, are as right.
        PixelRect b = regions[0];
        for (int i = 1; i < regionCount; ++i) {
            const PixelRect& r = regions[i];
            const int x0 = std::min(b.x, r.x), y0 = std::min(b.y, r.y);
            b = {x0, y0, std::max(b.x + b.w, r.x + r.w) - x0, std::max(b.y + b.h, r.y + r.h) - y0};
        }
        add(b);
    } else {
        for (int i = 0; i < regionCount; ++i) add(regions[i]);
    }
    if (regions_.empty()) regions_.push_back({vp.x, vp.y, 0, 0});
    const bool raster = textures_.Software() && raster_.Begin(softwareTarget);
    if (!raster) raster_.End();
    SDL_RenderSetClipRect(renderer_, nullptr);
    uiClip_ = vp;
    // Without letterbox bars the background fill covers every pixel the clear would; a region
    // lies inside the viewport.
    int dw = 0, dh = 0;
    const bool sized = SDL_GetRendererOutputSize(renderer_, &dw, &dh) == 0;
    outputWidth_ = sized ? dw : 0;
    outputHeight_ = sized ? dh : 0;
    const bool bars = regions == nullptr && (!sized || vp.x != 0 || vp.y != 0 || vp.w != dw || vp.h != dh);
    if (bars) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    SelectRegion(0);
    if (regions_.size() > 1) {
        // The scene is drawn over all the regions at once: the raster writes each of them, and
        // what goes through SDL is drawn once a region. Culling takes their bounds first.
        allRegions_ = true;
        std::array<RasterRect, SoftwareRaster::kMaxRegions> cut;
        int n = 0;
        int x0 = vp.x, y0 = vp.y, x1 = vp.x, y1 = vp.y;
        for (const PixelRect& r : regions_) {
            if (r.w <= 0 || r.h <= 0) continue;
            x0 = n == 0 ? r.x : std::min(x0, r.x);
            y0 = n == 0 ? r.y : std::min(y0, r.y);
            x1 = n == 0 ? r.x + r.w : std::max(x1, r.x + r.w);
            y1 = n == 0 ? r.y + r.h : std::max(y1, r.y + r.h);
            cut[static_cast<std::size_t>(n++)] = {r.x, r.y, r.x + r.w, r.y + r.h};
        }
        region_ = {x0, y0, x1 - x0, y1 - y0};
        if (raster_.Active()) raster_.SetRegions(cut.data(), n);
    }
    background_ = background;
    backgroundPending_ = true;
    // Drawn by SoftwareRaster, the scene may cover the viewport with an opaque sprite, so the
    // fill waits for DrawScene to see; otherwise it is made now.
    if (!raster) FillBackground();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::SelectRegion(int i) {
    allRegions_ = false;
    currentClip_ = -2;
    clipEmpty_ = false;
    region_ = regions_[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(regions_.size()) - 1))];
    uiClip_ = mapping_->Viewport();
    if (raster_.Active()) {
        const PixelRect& vp = mapping_->Viewport();
        raster_.SetClip(vp.x, vp.y, vp.w, vp.h);
        raster_.SetRegion(region_.x, region_.y, region_.w, region_.h);
    }
    SetSdlClip(region_);
}

void SdlRenderer::SetSdlClip(const PixelRect& r) {
    // SDL takes an empty rectangle as "no clip": an empty region keeps one pixel of itself.
    const SDL_Rect rect{r.x, r.y, std::max(r.w, 1), std::max(r.h, 1)};
    SDL_RenderSetClipRect(renderer_, &rect);
    sdlClip_ = {rect.x, rect.y, rect.w, rect.h};
}

void SdlRenderer::SubmitEach(SDL_Texture* texture, int vertexCount, const int* indices, int indexCount) {
    if (!allRegions_) {
        Submit(texture, vertexCount, indices, indexCount);
        return;
    }
    // The regions one by one, as a pass over each would draw it.
    for (const PixelRect& r : regions_) {
        if (r.w <= 0 || r.h <= 0) continue;
        SetSdlClip(r);
        Submit(texture, vertexCount, indices, indexCount);
    }
}

void SdlRenderer::FillBackground() {
    if (!backgroundPending_) return;
    backgroundPending_ = false;
    const PixelRect& vp = mapping_->Viewport();
    const SDL_Rect rect{vp.x, vp.y, vp.w, vp.h};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_Color bg = ToSdl(background_);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    if (regions_.size() == 1) {
        SDL_RenderFillRect(renderer_, &rect);
    } else {
        // Under everything in every region, whichever one is being drawn.
        for (const PixelRect& r : regions_) {
            if (r.w <= 0 || r.h <= 0) continue;
            SetSdlClip(r);
            SDL_RenderFillRect(renderer_, &rect);
        }
        if (!allRegions_) SetSdlClip(region_);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    sdlQueued_ = true;
}

bool SdlRenderer::CoversViewport(const DrawItem& item, const Engine& engine) {
    if (item.image == nullptr || item.maskCount > 0 || Channel(item.color.a) != 255) return false;
    const SdlTexture& tex = textures_.ForImage(*item.image);
    if (tex.texture == nullptr || tex.width <= 0 || tex.height <= 0 || tex.software == nullptr) return false;
    RasterPoint quad[4];
    if (!SpriteQuad(item, tex, engine, quad)) return false;
    float x0 = quad[0].x, x1 = x0, y0 = quad[0].y, y1 = y0;
    for (const RasterPoint& q : quad) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    for (const RasterPoint& q : quad) {  // a rectangle along the screen's axes
        if (!(Near(q.x, x0) || Near(q.x, x1)) || !(Near(q.y, y0) || Near(q.y, y1))) return false;
    }
    // A pixel beyond every edge, whichever way the edge pixels are rounded.
    const PixelRect& vp = mapping_->Viewport();
    if (x0 > static_cast<float>(vp.x - 1) || y0 > static_cast<float>(vp.y - 1) ||
        x1 < static_cast<float>(vp.x + vp.w + 1) || y1 < static_cast<float>(vp.y + vp.h + 1)) {
        return false;
    }
    return tex.software->Opaque();
}

// ---- sprites and what covers them ------------------------------------------------------------

void SdlRenderer::DrawScene(const Engine& engine, DrawList& list) {
    engine.BuildDrawList(list);
    occlusionFound_ = false;
    DrawBuiltScene(engine, list);
}

void SdlRenderer::SetPassBounds(const PixelRect* bounds) {
    passBounds_ = bounds != nullptr ? *bounds : PixelRect{};
    passBoundsSet_ = bounds != nullptr;
    occlusionFound_ = false;
}

void SdlRenderer::DrawBuiltScene(const Engine& engine, const DrawList& list) {
    const std::vector<DrawItem>& items = list.Items();
    // The background is only seen where the first sprite does not paint.
    if (backgroundPending_ && (items.empty() || !raster_.Active() || !CoversViewport(items.front(), engine))) {
        FillBackground();
    }
    backgroundPending_ = false;
    const bool skip = raster_.Active() && skipCovered_;
    cullSprites_ = partial_ && spriteBounds_.size() == items.size();
    // What covers what is the same in every pass over the frame's lists: found once.
    if (skip && !occlusionFound_) {
        FindOcclusion(list, engine);
        occlusionFound_ = passBoundsSet_;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (cullSprites_ && OutsideRegion(spriteBounds_[i])) continue;
        // Copies of one sprite one over another (the draw pile) are drawn as one stack.
        std::size_t layers = 1;
        while (skip && i + layers < items.size() && layers < kMostLayers &&
               SameSprite(items[i], items[i + layers])) {
            ++layers;
        }
        if (layers == 1) {
            DrawSprite(list, items[i], engine, skip ? occlusion_.HoleFor(i) : nullptr);
            continue;
        }
        const RasterHole* holes[kMostLayers];
        for (std::size_t k = 0; k < layers; ++k) holes[k] = skip ? occlusion_.HoleFor(i + k) : nullptr;
        DrawStack(items[i], engine, holes, static_cast<int>(layers));
        i += layers - 1;
    }
}

bool SdlRenderer::SameSprite(const DrawItem& a, const DrawItem& b) {
    if (a.image == nullptr || b.image == nullptr || a.maskCount != 0 || b.maskCount != 0) return false;
    if (a.color.r != b.color.r || a.color.g != b.color.g || a.color.b != b.color.b || a.color.a != b.color.a) return false;
    for (int i = 0; i < 4; ++i) {
        if (a.corners[i].x != b.corners[i].x || a.corners[i].y != b.corners[i].y || a.uv[i].x != b.uv[i].x ||
            a.uv[i].y != b.uv[i].y) {
            return false;
        }
    }
    return a.image == b.image || textures_.ForImage(*a.image).texture == textures_.ForImage(*b.image).texture;
}

void SdlRenderer::DrawStack(const DrawItem& item, const Engine& engine, const RasterHole* const* holes, int layers) {
    if (item.image == nullptr || item.color.a <= 0.0f || !HasArea(item.corners)) return;
    const SdlTexture& tex = textures_.ForImage(*item.image);
    if (tex.texture == nullptr || tex.width <= 0 || tex.height <= 0) return;
    const Camera& camera = engine.GetCamera();
    const float iu = 1.0f / static_cast<float>(tex.width);
    const float iv = 1.0f / static_cast<float>(tex.height);
    vertices_.clear();
    for (int i = 0; i < 4; ++i) {
        PushVertex(camera.WorldToScreen(Vec3{item.corners[i], 0.0f}).XY(), item.color,
                   {item.uv[i].x * iu, item.uv[i].y * iv});
    }
    if (raster_.Active() && tex.software != nullptr) {
        RasterPoint points[4];
        for (int i = 0; i < 4; ++i) {
            const SDL_Vertex& v = vertices_[static_cast<std::size_t>(i)];
            points[i] = {v.position.x, v.position.y, v.tex_coord.x, v.tex_coord.y};
        }
        if (sdlQueued_) {
            SDL_RenderFlush(renderer_);
            sdlQueued_ = false;
        }
        const SDL_Color c = vertices_[0].color;
        if (raster_.DrawStack(*tex.software, points, 4, {c.r, c.g, c.b, c.a}, holes, layers)) {
            shapes_ += layers;
            return;
        }
    }
    for (int k = 0; k < layers; ++k) SubmitEach(tex.texture, 4, kQuadIndices, 6);
}

bool SdlRenderer::OutsideRegion(const std::array<float, 4>& b) const {
    if (Outside(b, region_)) return true;
    if (!allRegions_) return false;
    for (const PixelRect& r : regions_) {
        if (!Outside(b, r)) return false;
    }
    return true;
}

bool SdlRenderer::Outside(const std::array<float, 4>& b, const PixelRect& r) {
    // The footprints' bounds are already grown by their margin; one more pixel for rounding.
    return b[2] < static_cast<float>(r.x - 1) || b[0] > static_cast<float>(r.x + r.w + 1) ||
           b[3] < static_cast<float>(r.y - 1) || b[1] > static_cast<float>(r.y + r.h + 1);
}

// The drawable quad of an unmasked sprite, u and v in 0..1 (false: nothing to draw).
bool SdlRenderer::SpriteQuad(const DrawItem& item, const SdlTexture& tex, const Engine& engine,
                             RasterPoint out[4]) const {
    if (!HasArea(item.corners)) return false;
    const Camera& camera = engine.GetCamera();
    const float iu = 1.0f / static_cast<float>(tex.width);
    const float iv = 1.0f / static_cast<float>(tex.height);
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = mapping_->ToDrawable(camera.WorldToScreen(Vec3{item.corners[i], 0.0f}).XY());
        out[i] = {p.x, p.y, item.uv[i].x * iu, item.uv[i].y * iv};
    }
    return true;
}

void SdlRenderer::FindOcclusion(const DrawList& list, const Engine& engine) {
    const std::vector<DrawItem>& items = list.Items();
    occlusion_.Begin(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (item.image == nullptr || item.color.a <= 0.0f) continue;
        // Outside the passes' regions it neither shows nor covers anything that shows.
        if (cullSprites_ && (passBoundsSet_ ? Outside(spriteBounds_[i], passBounds_) : OutsideRegion(spriteBounds_[i]))) {
            continue;
        }
        const SdlTexture& tex = textures_.ForImage(*item.image);
        if (tex.texture == nullptr || tex.width <= 0 || tex.height <= 0) continue;
        if (item.maskCount > 0) {
            // Drawn in parts: it may take a hole, never gives one. Its bounds are the sprite's.
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            for (const Vec2& c : item.corners) {
                const Vec2 p = mapping_->ToDrawable(engine.GetCamera().WorldToScreen(Vec3{c, 0.0f}).XY());
                x0 = std::min(x0, p.x);
                y0 = std::min(y0, p.y);
                x1 = std::max(x1, p.x);
                y1 = std::max(y1, p.y);
            }
            occlusion_.AddShapeOnly(i, x0, y0, x1, y1);
            continue;
        }
        RasterPoint quad[4];
        if (!SpriteQuad(item, tex, engine, quad)) continue;
        SoftwareTexture::OpaqueCross opaque;  // empty: gives no hole
        int level = 0;
        if (tex.software != nullptr && Channel(item.color.a) == 255) {
            opaque = tex.software->OpaqueArea();
            level = tex.software->LevelFor(
                static_cast<float>(SoftwareRaster::TexelsPerPixel(quad, 4, tex.width, tex.height)));
        }
        occlusion_.Add(i, quad, tex.width, tex.height, opaque, level);
    }
    occlusion_.Resolve();
}

bool SdlRenderer::OccluderShape(const DrawItem& item, const Engine& engine, RasterPoint quad[4],
                                SoftwareTexture::OpaqueCross& opaque, int& level, int& width, int& height) {
    if (item.image == nullptr || item.maskCount > 0 || Channel(item.color.a) != 255) return false;
    const SdlTexture& tex = textures_.ForImage(*item.image);
    if (tex.texture == nullptr || tex.software == nullptr || tex.width <= 0 || tex.height <= 0) return false;
    if (!SpriteQuad(item, tex, engine, quad)) return false;
    opaque = tex.software->OpaqueArea();
    if (opaque.Empty()) return false;
    level = tex.software->LevelFor(static_cast<float>(SoftwareRaster::TexelsPerPixel(quad, 4, tex.width, tex.height)));
    width = tex.width;
    height = tex.height;
    return true;
}

void SdlRenderer::DrawSprite(const DrawList& list, const DrawItem& item, const Engine& engine, const RasterHole* hole) {
    if (item.image == nullptr || item.color.a <= 0.0f) return;
    const SdlTexture& tex = textures_.ForImage(*item.image);
    if (tex.texture == nullptr || tex.width <= 0 || tex.height <= 0) return;
    const Camera& camera = engine.GetCamera();
    const float iu = 1.0f / static_cast<float>(tex.width);
    const float iv = 1.0f / static_cast<float>(tex.height);
    auto screen = [&](Vec2 world) { return camera.WorldToScreen(Vec3{world, 0.0f}).XY(); };

    if (item.maskCount == 0) {
        if (!HasArea(item.corners)) return;
        vertices_.clear();
        for (int i = 0; i < 4; ++i) {
            PushVertex(screen(item.corners[i]), item.color, {item.uv[i].x * iu, item.uv[i].y * iv});
        }
        if (!Rasterise(tex, hole)) SubmitEach(tex.texture, 4, kQuadIndices, 6);
        return;
    }
    for (int m = 0; m < item.maskCount; ++m) {
        const ClippedPolygon poly = DrawList::ClipToMask(item, list.MaskOf(item, m));
        if (poly.count < 3) continue;
        vertices_.clear();
        indices_.clear();
        for (int i = 0; i < poly.count; ++i) {
            PushVertex(screen(poly.points[i]), item.color, {poly.uv[i].x * iu, poly.uv[i].y * iv});
        }
        if (Rasterise(tex, hole)) continue;
        for (int i = 1; i + 1 < poly.count; ++i) {  // convex: a fan from the first point
            indices_.push_back(0);
            indices_.push_back(i);
            indices_.push_back(i + 1);
        }
        SubmitEach(tex.texture, poly.count, indices_.data(), static_cast<int>(indices_.size()));
    }
}

// ---- UI --------------------------------------------------------------------------------------

void SdlRenderer::SetClip(int clip, const UiDrawList* list) {
    if (clip == currentClip_) return;
    currentClip_ = clip;
    const PixelRect& vp = mapping_->Viewport();
    SDL_Rect rect{vp.x, vp.y, vp.w, vp.h};
    if (clip >= 0 && list != nullptr) {
        const Bounds& b = list->Clips()[static_cast<std::size_t>(clip)];
        const Vec2 topLeft = mapping_->ToDrawable({b.min.x, b.max.y});
        SDL_Rect c{static_cast<int>(std::floor(topLeft.x)), static_cast<int>(std::floor(topLeft.y)),
                   static_cast<int>(std::ceil(b.max.x - b.min.x)), static_cast<int>(std::ceil(b.max.y - b.min.y))};
        SDL_Rect both;
        if (!SDL_IntersectRect(&rect, &c, &both)) both = {vp.x, vp.y, 0, 0};
        rect = both;
    }
    uiClip_ = {rect.x, rect.y, rect.w, rect.h};
    // The raster steps its textures from the clip; the region only cuts what it writes.
    if (raster_.Active()) raster_.SetClip(rect.x, rect.y, rect.w, rect.h);
    const SDL_Rect region{region_.x, region_.y, region_.w, region_.h};
    SDL_Rect cut;
    if (!SDL_IntersectRect(&rect, &region, &cut)) cut = {rect.x, rect.y, 0, 0};
    // Nothing is left: the items under this clip are not drawn (SDL would take an empty
    // rectangle as "no clip").
    clipEmpty_ = cut.w <= 0 || cut.h <= 0;
    if (!clipEmpty_) {
        SDL_RenderSetClipRect(renderer_, &cut);
        sdlClip_ = {cut.x, cut.y, cut.w, cut.h};
    }
}

namespace {

bool IsWithin(const Node& node, const Node& ancestor) {
    for (const Node* n = &node; n != nullptr; n = n->Parent()) {
        if (n == &ancestor) return true;
    }
    return false;
}

}  // namespace

void SdlRenderer::DrawUi(const UiSystem& ui, UiDrawList& list, bool showCaret) {
    list.Build(ui);
    DrawBuiltUi(ui, list, showCaret);
}

void SdlRenderer::DrawBuiltUi(const UiSystem& ui, const UiDrawList& list, bool showCaret) {
    FillBackground();  // when no scene was drawn
    const TextInput* focused = showCaret ? ui.FocusedInput() : nullptr;
    const bool cull = partial_ && uiBounds_.size() == list.Items().size();
    for (std::size_t i = 0; i < list.Items().size(); ++i) {
        const UiDrawItem& item = list.Items()[i];
        if (cull && OutsideRegion(uiBounds_[i])) continue;
        SetClip(item.clip, &list);
        if (clipEmpty_) continue;
        if (item.clip >= 0) {
            const Bounds& b = list.Clips()[static_cast<std::size_t>(item.clip)];
            if (b.max.x <= b.min.x || b.max.y <= b.min.y) continue;  // clipped away entirely
        }
        DrawUiItem(item);
        if (focused != nullptr && item.kind == UiDrawKind::Text) {
            const auto& label = *static_cast<const Text*>(item.graphic);
            if (label.GetText() == focused->GetText() && IsWithin(label.GetNode(), focused->GetNode())) {
                DrawCaret(label, item.transform, item.color);
                focused = nullptr;  // one caret
            }
        }
    }
    SetClip(-1, nullptr);
}

void SdlRenderer::DrawCaret(const Text& label, const UiScreenTransform& transform, Color color) {
    const auto& lines = label.Lines();
    if (lines.empty()) return;
    const std::size_t last = lines.size() - 1;
    const Vec2 topLeft = label.LineTopLeft(last);
    const float lineHeight = label.LineHeight();
    const float x = topLeft.x + static_cast<float>(lines[last].width) + static_cast<float>(label.ShownFontSize()) * 0.05f;
    const float width = std::max(static_cast<float>(label.ShownFontSize()) * 0.07f, 1.0f);
    const float inset = lineHeight * 0.12f;
    vertices_.clear();
    PushVertex(transform.Apply({x, topLeft.y - lineHeight + inset}), color, {});
    PushVertex(transform.Apply({x + width, topLeft.y - lineHeight + inset}), color, {});
    PushVertex(transform.Apply({x + width, topLeft.y - inset}), color, {});
    PushVertex(transform.Apply({x, topLeft.y - inset}), color, {});
    Submit(nullptr, 4, kQuadIndices, 6);
}

void SdlRenderer::DrawUiItem(const UiDrawItem& item) {
    if (item.kind == UiDrawKind::Text) {
        DrawText(*static_cast<const Text*>(item.graphic), item.transform, item.color);
        return;
    }
    if (!HasArea(item.corners)) return;
    Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    SDL_Texture* texture = nullptr;
    if (item.kind == UiDrawKind::Image) {
        const SpriteImage& sprite = static_cast<const Image*>(item.graphic)->GetSprite();
        if (!sprite.texture.empty()) {
            const SdlTexture& tex = textures_.ForSdlImage(sprite);
            if (tex.texture == nullptr) return;
            texture = tex.texture;
            if (!sprite.Empty()) {
                const float u0 = static_cast<float>(sprite.x) / static_cast<float>(tex.width);
                const float u1 = static_cast<float>(sprite.x + sprite.width) / static_cast<float>(tex.width);
                const float v0 = static_cast<float>(sprite.y) / static_cast<float>(tex.height);
                const float v1 = static_cast<float>(sprite.y + sprite.height) / static_cast<float>(tex.height);
                uv[0] = {u0, v1};
                uv[1] = {u1, v1};
                uv[2] = {u1, v0};
                uv[3] = {u0, v0};
            }
        }
    } else {  // RawImage: a texture path and a rectangle of it in 0..1 from the bottom left
        const auto* raw = static_cast<const RawImage*>(item.graphic);
        const SdlTexture& tex = textures_.ForSdlPath(raw->Texture());
        if (tex.texture == nullptr) return;
        texture = tex.texture;
        const Bounds r = raw->UvRect();
        uv[0] = {r.min.x, 1.0f - r.min.y};
        uv[1] = {r.max.x, 1.0f - r.min.y};
        uv[2] = {r.max.x, 1.0f - r.max.y};
        uv[3] = {r.min.x, 1.0f - r.max.y};
    }
    vertices_.clear();
    for (int i = 0; i < 4; ++i) PushVertex(item.corners[i], item.color, uv[i]);
    Submit(texture, 4, kQuadIndices, 6, texture != nullptr);
}

// ---- text ------------------------------------------------------------------------------------

void SdlRenderer::DrawText(const Text& text, const UiScreenTransform& transform, Color color) {
    const int face = fonts_.FaceOf(text.Font());
    if (face < 0) return;
    const auto& lines = text.Lines();
    const float lineHeight = text.LineHeight();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        DrawGlyphRun(text.Metrics(), text.Font(), face, text.ShownFontSize(), text.Style(), text.LineText(i), transform,
                     text.LineTopLeft(i), lineHeight, color);
    }
    FlushGlyphs();
}

void SdlRenderer::FlushGlyphs() {
    if (!vertices_.empty() && glyphPage_ != nullptr && !RasteriseGlyphs()) {
        Submit(glyphPage_, static_cast<int>(vertices_.size()), indices_.data(), static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
    glyphPage_ = nullptr;
    glyphSoftwarePage_ = nullptr;
}

// SDL's triangles cost a text label about as much as a card; one glyph is one quad here.
bool SdlRenderer::RasteriseGlyphs() {
    if (!raster_.Active() || glyphSoftwarePage_ == nullptr) return false;
    if (sdlQueued_) {
        SDL_RenderFlush(renderer_);
        sdlQueued_ = false;
    }
    for (std::size_t q = 0; q + 4 <= vertices_.size(); q += 4) {
        RasterPoint points[4];
        for (std::size_t i = 0; i < 4; ++i) {
            const SDL_Vertex& v = vertices_[q + i];
            points[i] = {v.position.x, v.position.y, v.tex_coord.x, v.tex_coord.y};
        }
        const SDL_Color c = vertices_[q].color;
        if (!raster_.Draw(*glyphSoftwarePage_, points, 4, {c.r, c.g, c.b, c.a}, nullptr, RasterFilter::Nearest)) {
            // Not readable: SDL draws the rest of the run.
            vertices_.erase(vertices_.begin(), vertices_.begin() + static_cast<std::ptrdiff_t>(q));
            indices_.clear();
            for (std::size_t base = 0; base + 4 <= vertices_.size(); base += 4) {
                for (int k : kQuadIndices) indices_.push_back(static_cast<int>(base) + k);
            }
            return false;
        }
        ++shapes_;
    }
    return true;
}

void SdlRenderer::DrawGlyphRun(const FontMetrics& metrics, std::string_view font, int face, int size,
                               FontStyle style, std::string_view text, const UiScreenTransform& transform,
                               Vec2 topLeft, float lineHeight, Color color) {
    // Glyphs are rasterised at about the size they cover on screen (crisp at any window size)
    // and placed at the advances the layout measured at the label's own size.
    const float scale = transform.axisY.Length();
    if (!(scale > 0.0f)) return;
    const float exact = static_cast<float>(size) * scale;
    const int pixelSize = RasterSize(exact);
    if (pixelSize < 1) return;
    TTF_Font* ttf = fonts_.Open(face, pixelSize, style);
    if (ttf == nullptr) return;
    const float inv = exact / static_cast<float>(pixelSize) / scale;  // bitmap pixels to local units
    const float fontHeight = static_cast<float>(TTF_FontHeight(ttf)) * inv;  // local units
    const float top = topLeft.y - std::max(0.0f, lineHeight - fontHeight) * 0.5f;
    const int ascent = TTF_FontAscent(ttf);
    if (SdlTextShaper::NeedsShaping(text)) {
        // Positions from the line shaped at the label's size, bitmaps at the size on screen.
        const float baseline = top - static_cast<float>(ascent) * inv;
        const ShapedLine& line = fonts_.Shape(face, text, size, style);
        for (const ShapedGlyph& glyph : line.glyphs) {
            const SdlGlyph& g = glyphs_.GetIndexed(fonts_.ChainFile(face, style, glyph.file), glyph.glyph, pixelSize);
            PushGlyph(g, topLeft.x + glyph.x, baseline + glyph.y + static_cast<float>(g.top) * inv, inv, transform, color);
        }
        return;
    }
    float pen = topLeft.x;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = Utf8::Next(text, pos);
        const int drawn = fonts_.FaceFor(face, cp, pixelSize, style);
        float glyphTop = top;
        FontStyle drawnStyle = style;
        if (drawn != face) {
            // Another file's glyphs hang from its own ascent line: line the baselines up.
            drawnStyle = FontStyle::Normal;
            if (TTF_Font* other = fonts_.Open(drawn, pixelSize, drawnStyle)) {
                glyphTop -= static_cast<float>(ascent - TTF_FontAscent(other)) * inv;
            }
        }
        PushGlyph(glyphs_.Get(drawn, cp, pixelSize, drawnStyle), pen, glyphTop, inv, transform, color);
        pen += static_cast<float>(metrics.Advance(font, cp, size, style));
    }
}

void SdlRenderer::PushGlyph(const SdlGlyph& g, float penX, float glyphTop, float inv,
                            const UiScreenTransform& transform, Color color) {
    if (g.page == nullptr) return;
    if (g.page != glyphPage_) {
        FlushGlyphs();
        glyphPage_ = g.page;
        glyphSoftwarePage_ = g.softwarePage;
    }
    const float x0 = penX + static_cast<float>(g.offsetX) * inv;
    const float x1 = x0 + static_cast<float>(g.width) * inv;
    const float y1 = glyphTop;
    const float y0 = glyphTop - static_cast<float>(g.height) * inv;
    const int base = static_cast<int>(vertices_.size());
    PushVertex(transform.Apply({x0, y0}), color, {g.u0, g.v1});
    PushVertex(transform.Apply({x1, y0}), color, {g.u1, g.v1});
    PushVertex(transform.Apply({x1, y1}), color, {g.u1, g.v0});
    PushVertex(transform.Apply({x0, y1}), color, {g.u0, g.v0});
    for (int k : kQuadIndices) indices_.push_back(base + k);
}

// ---- notice ----------------------------------------------------------------------------------

void SdlRenderer::DrawNotice(std::string_view text, float alpha) {
    FillBackground();
    if (alpha <= 0.0f || text.empty()) return;
    const int face = fonts_.FaceOf(Text::kDefaultFont);
    if (face < 0) return;
    const PixelRect& vp = mapping_->Viewport();
    const float vw = static_cast<float>(vp.w);
    const float vh = static_cast<float>(vp.h);
    const int size = std::clamp(static_cast<int>(std::lround(std::min(vw, vh) * 0.04f)), 14, 64);
    TextLayout::BreakLines(fonts_, Text::kDefaultFont, text, size, FontStyle::Normal, vw * 0.8f, noticeLines_);
    int widest = 0;
    for (const TextLine& line : noticeLines_) widest = std::max(widest, line.width);
    const float lineHeight = static_cast<float>(fonts_.LineHeight(Text::kDefaultFont, size, FontStyle::Normal));
    const float pad = static_cast<float>(size) * 0.7f;
    const float w = static_cast<float>(widest) + 2.0f * pad;
    const float h = lineHeight * static_cast<float>(noticeLines_.size()) + 2.0f * pad;
    const float left = (vw - w) * 0.5f;
    const float bottom = vh * 0.1f;

    // The box: a fan around its centre through the rounded corners.
    const float radius = std::min(pad, h * 0.5f);
    const Color boxColor{0.1f, 0.1f, 0.1f, 0.85f * alpha};
    constexpr int kArc = 6;
    const Vec2 centres[4] = {{left + w - radius, bottom + radius}, {left + w - radius, bottom + h - radius},
                             {left + radius, bottom + h - radius}, {left + radius, bottom + radius}};
    vertices_.clear();
    indices_.clear();
    PushVertex({left + w * 0.5f, bottom + h * 0.5f}, boxColor, {});
    for (int c = 0; c < 4; ++c) {
        for (int s = 0; s <= kArc; ++s) {
            const float a = (static_cast<float>(c) * 90.0f - 90.0f + 90.0f * static_cast<float>(s) / kArc) * kDegToRad;
            PushVertex(centres[c] + Vec2{std::cos(a), std::sin(a)} * radius, boxColor, {});
        }
    }
    const int ring = static_cast<int>(vertices_.size()) - 1;
    for (int i = 0; i < ring; ++i) {
        indices_.push_back(0);
        indices_.push_back(1 + i);
        indices_.push_back(1 + (i + 1) % ring);
    }
    Submit(nullptr, static_cast<int>(vertices_.size()), indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();

    const UiScreenTransform identity;
    const Color textColor{1.0f, 1.0f, 1.0f, alpha};
    for (std::size_t i = 0; i < noticeLines_.size(); ++i) {
        const TextLine& line = noticeLines_[i];
        const Vec2 topLeft{(vw - static_cast<float>(line.width)) * 0.5f,
                           bottom + h - pad - lineHeight * static_cast<float>(i)};
        DrawGlyphRun(fonts_, Text::kDefaultFont, face, size, FontStyle::Normal,
                     text.substr(line.begin, line.end - line.begin), identity, topLeft, lineHeight, textColor);
    }
    FlushGlyphs();
}

}  // namespace tolvar
