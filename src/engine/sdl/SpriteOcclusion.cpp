/*
 * Works out, for a frame's sprites, the screen areas that later sprites will cover with opaque
 * pixels, so that they can be left out when the sprite below is drawn. A sprite's index is its
 * place in the drawing order: a higher one lies on top. Begin clears the last frame, Add or
 * AddShapeOnly record the sprites, Resolve gives each at most two occluders, and only then does
 * HoleFor have answers. Bounding boxes merely choose the occluders; the holes handed out are the
 * quads mapped from the opaque texels.
 */
#include "engine/sdl/SpriteOcclusion.h"

#include <algorithm>
#include <cmath>

namespace tolvar {

void SpriteOcclusion::Begin(std::size_t sprites) {
    if (shapes_.size() < sprites) shapes_.resize(sprites);
    // Only the shapes the last frame used are reset (a partial redraw uses the few it meets), and
    // only what a frame reads of a shape before it sets it: the holes' corners are written before
    // their counts grow, the bounds when it is used.
    for (const std::size_t i : used_) {
        Shape& s = shapes_[i];
        s.used = s.occluder = false;
        s.holeOf = s.holeOf2 = -1;
        s.hole.count = s.taken.count = 0;
    }
    used_.clear();
    occluders_.clear();
}

void SpriteOcclusion::AddShapeOnly(std::size_t index, float minX, float minY, float maxX, float maxY) {
    if (index >= shapes_.size()) return;
    Shape& s = shapes_[index];
    if (!s.used) used_.push_back(index);
    s.used = true;
    s.x0 = minX;
    s.y0 = minY;
    s.x1 = maxX;
    s.y1 = maxY;
}

void SpriteOcclusion::Add(std::size_t index, const RasterPoint quad[4], int textureWidth, int textureHeight,
                          const SoftwareTexture::OpaqueCross& opaque, int level) {
    if (index >= shapes_.size()) return;
    float minX = quad[0].x, maxX = quad[0].x, minY = quad[0].y, maxY = quad[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, quad[i].x);
        maxX = std::max(maxX, quad[i].x);
        minY = std::min(minY, quad[i].y);
        maxY = std::max(maxY, quad[i].y);
    }
    AddShapeOnly(index, minX, minY, maxX, maxY);
    Shape& s = shapes_[index];
    s.hole.count = 0;
    for (const SoftwareTexture::TexelRect* rect : {&opaque.wide, &opaque.tall}) {
        const bool sameAsWide = rect == &opaque.tall && rect->x0 == opaque.wide.x0 && rect->y0 == opaque.wide.y0;
        if (rect->Empty() || sameAsWide) continue;
        if (Hole(quad, textureWidth, textureHeight, *rect, level, s.hole.quad[s.hole.count])) ++s.hole.count;
    }
    if (s.hole.count == 0) return;
    s.occluder = true;
    s.hx0 = s.hx1 = s.hole.quad[0][0].x;
    s.hy0 = s.hy1 = s.hole.quad[0][0].y;
    for (int q = 0; q < s.hole.count; ++q) {
        for (const RasterPoint& p : s.hole.quad[q]) {
            s.hx0 = std::min(s.hx0, p.x);
            s.hx1 = std::max(s.hx1, p.x);
            s.hy0 = std::min(s.hy0, p.y);
            s.hy1 = std::max(s.hy1, p.y);
        }
    }
    // Resolve does a binary search in this list, so sprites must be added in rising index order.
    occluders_.push_back(static_cast<int>(index));
}

// Shrinks the opaque rectangle and carries it to the screen. Corners 0, 1 and 3 fix the mapping,
// so the quad must be a parallelogram with evenly spread texture coordinates.
bool SpriteOcclusion::Hole(const RasterPoint quad[4], int textureWidth, int textureHeight,
                           const SoftwareTexture::TexelRect& opaqueRect, int level, RasterPoint out[4]) {
    if (opaqueRect.Empty() || textureWidth <= 0 || textureHeight <= 0) return false;
    const double tw = textureWidth, th = textureHeight;
    // Texture pixels (texel i spans [i, i + 1)) at the corners 0, 1 and 3.
    const double u0 = quad[0].u * tw, v0 = quad[0].v * th;
    const double au = quad[1].u * tw - u0, av = quad[1].v * th - v0;  // along edge 0-1
    const double bu = quad[3].u * tw - u0, bv = quad[3].v * th - v0;  // along edge 0-3
    const double det = au * bv - av * bu;
    // The texture coordinates span no area, as when all four corners share one u, and the mapping
    // cannot be inverted.
    if (std::fabs(det) < 1e-9) return false;
    double uMin = quad[0].u * tw, uMax = uMin, vMin = quad[0].v * th, vMax = vMin;
    for (int i = 1; i < 4; ++i) {
        uMin = std::min(uMin, quad[i].u * tw);
        uMax = std::max(uMax, quad[i].u * tw);
        vMin = std::min(vMin, quad[i].v * th);
        vMax = std::max(vMax, quad[i].v * th);
    }
    // Two texels of the level drawn, counted in full-size texels, plus one: 3 at level 0, 9 at
    // level 2. A coarser texel averages more of its surroundings, so the hole must keep further
    // from pixels that are not opaque.
    const double margin = static_cast<double>((2 << std::clamp(level, 0, 16)) + 1);
    const double x0 = std::max<double>(opaqueRect.x0, uMin) + margin;
    // The + 1 turns an inclusive index into the texel's far edge: with a whole 100-wide picture
    // and texels 10 to 89 opaque, level 0 leaves 13 to 87.
    const double x1 = std::min<double>(opaqueRect.x1 + 1, uMax) - margin;
    const double y0 = std::max<double>(opaqueRect.y0, vMin) + margin;
    const double y1 = std::min<double>(opaqueRect.y1 + 1, vMax) - margin;
    if (!(x0 < x1 && y0 < y1)) return false;
    // Texture pixels to the quad's (a, b) parameters, then to the screen.
    const double ex = quad[1].x - quad[0].x, ey = quad[1].y - quad[0].y;
    const double fx = quad[3].x - quad[0].x, fy = quad[3].y - quad[0].y;
    const double corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int i = 0; i < 4; ++i) {
        const double du = corners[i][0] - u0, dv = corners[i][1] - v0;
        // Solves du = a * au + b * bu and dv = a * av + b * bv. For an upright 100 x 100 picture
        // shown whole, a corner at texel column 25 gives a = 25 * 100 / 10000 = 0.25, a quarter of
        // the way along edge 0-1.
        const double a = (du * bv - dv * bu) / det;
        const double b = (au * dv - av * du) / det;
        out[i].x = static_cast<float>(quad[0].x + a * ex + b * fx);
        out[i].y = static_cast<float>(quad[0].y + a * ey + b * fy);
        out[i].u = out[i].v = 0.0f;
    }
    return true;
}

void SpriteOcclusion::Resolve() {
    for (const std::size_t i : used_) {
        Shape& s = shapes_[i];
        float best = 0.0f;
        // Occluders are in drawing order: only the later ones cover this sprite.
        auto first = std::upper_bound(occluders_.begin(), occluders_.end(), static_cast<int>(i));
        for (auto it = first; it != occluders_.end(); ++it) {
            const Shape& o = shapes_[static_cast<std::size_t>(*it)];
            const float w = std::min(s.x1, o.hx1) - std::max(s.x0, o.hx0);
            const float h = std::min(s.y1, o.hy1) - std::max(s.y0, o.hy0);
            if (w <= 0.0f || h <= 0.0f) continue;
            if (w * h > best) {
                best = w * h;
                s.holeOf = *it;
            }
        }
        if (s.holeOf < 0) continue;
        // A second occluder for what the first leaves (a fanned hand's card lies under the next
        // two): the one covering most of the sprite outside the first's hole, by their bounds.
        const Shape& b = shapes_[static_cast<std::size_t>(s.holeOf)];
        float bestGain = kSecondHoleGain;
        for (auto it = first; it != occluders_.end(); ++it) {
            if (*it == s.holeOf) continue;
            const Shape& o = shapes_[static_cast<std::size_t>(*it)];
            const float x0 = std::max(s.x0, o.hx0), x1 = std::min(s.x1, o.hx1);
            const float y0 = std::max(s.y0, o.hy0), y1 = std::min(s.y1, o.hy1);
            if (x1 <= x0 || y1 <= y0) continue;
            const float bw = std::min(x1, b.hx1) - std::max(x0, b.hx0);
            const float bh = std::min(y1, b.hy1) - std::max(y0, b.hy0);
            // What the candidate adds: its overlap with the sprite less the part the first hole's
            // bounds already take. An overlap of 60 x 150 with 40 x 150 of it shared gains 9000 -
            // 6000 = 3000.
            const float gain = (x1 - x0) * (y1 - y0) - (bw > 0.0f && bh > 0.0f ? bw * bh : 0.0f);
            if (gain > bestGain) {
                bestGain = gain;
                s.holeOf2 = *it;
            }
        }
        if (s.holeOf2 < 0) continue;
        const RasterHole& second = shapes_[static_cast<std::size_t>(s.holeOf2)].hole;
        // Joined in a copy, because the first occluder's own hole may also serve other sprites.
        // Quads past kMaxQuads are dropped, which only leaves more to draw.
        s.taken = b.hole;
        for (int q = 0; q < second.count && s.taken.count < RasterHole::kMaxQuads; ++q) {
            for (int i = 0; i < 4; ++i) s.taken.quad[s.taken.count][i] = second.quad[q][i];
            ++s.taken.count;
        }
    }
}

// Null means that nothing was found to cover the sprite. The pointer leads into shapes_, possibly
// to a hole shared with other sprites, so it must be used before the next Begin.
const RasterHole* SpriteOcclusion::HoleFor(std::size_t index) const {
    if (index >= shapes_.size() || !shapes_[index].used || shapes_[index].holeOf < 0) return nullptr;
    if (shapes_[index].holeOf2 >= 0) return &shapes_[index].taken;
    return &shapes_[static_cast<std::size_t>(shapes_[index].holeOf)].hole;
}

}  // namespace tolvar
