// The table's drag feedback: the transfer drop frame, the accept / refuse glows under it and the
// take/pass button's attention glow. All three are seen about a quarter of their pixel size (the
// desk scale on a 1600 x 900 window) through linear filtering without mipmaps, so no stroke here is
// thinner than about 8 source pixels: a thinner one would shimmer or drop out as the frame moves.

#include <cmath>

#include "UiPainter.h"

namespace tolvar::assets {

namespace {

constexpr float kPi = 3.14159265f;
constexpr Rgba kCream = Rgb8(246, 236, 206);

Box Whole(const Canvas& c) { return {0, 0, c.Width(), c.Height()}; }

float Smoothstep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Writes a straight colour at alpha `a` into one pixel, premultiplied; the glows are computed
// pixel by pixel rather than painted through coverage, as their alpha is a falloff, not an edge.
void Put(Canvas& c, int x, int y, Rgba col, float a) {
    float* p = c.At(x, y);
    p[0] = col.r * a;
    p[1] = col.g * a;
    p[2] = col.b * a;
    p[3] = a;
}

// Where a point lies against a rounded rectangle's centre line: `along` runs from the middle of
// the top edge towards the middle of a side (the same in all four quadrants, so a pattern on it is
// mirrored both ways), `across` is the signed distance to the line.
struct RimPoint {
    float along = 0, across = 0;
};

RimPoint OnRim(V2 p, V2 centre, V2 half, float radius) {
    const V2 q = Abs(p - centre);
    const V2 core{half.x - radius, half.y - radius};  // centre of the quadrant's corner arc
    const float arc = kPi * radius / 2;
    RimPoint r;
    r.across = sdf::RoundBox(p, centre, half, radius);
    if (q.x > core.x && q.y > core.y) {
        const float angle = std::atan2(q.y - core.y, q.x - core.x);  // pi/2 at the top end of the arc
        r.along = core.x + radius * (kPi / 2 - angle);
    } else if (q.x <= core.x && (q.y > core.y || half.y - q.y <= half.x - q.x)) {
        r.along = q.x;
    } else {
        r.along = core.x + arc + (core.y - q.y);
    }
    return r;
}

// A dashed outline: a dash centred on each corner and one on the middle of each edge, the rest
// spread evenly between, so the pattern closes without a short dash anywhere. Distance in pixels.
struct DashedRim {
    V2 centre, half;
    float radius, width, period;

    float operator()(float x, float y) const {
        const RimPoint r = OnRim({x, y}, centre, half, radius);
        const float corner = (half.x - radius) + kPi * radius / 4;  // along-value of the corner's middle
        const float quarter = (half.x - radius) + kPi * radius / 2 + (half.y - radius);
        const float span = r.along < corner ? corner : quarter - corner;
        const float from = r.along < corner ? corner - r.along : r.along - corner;
        const float step = span / std::max(1.0f, std::round(span / period));
        const float t = from / step;
        const float u = std::fabs(t - std::round(t)) * step;  // along-distance to the nearest dash centre
        const float body = 0.31f * step - width / 2;          // dash is 62 % of its step, caps included
        const float du = std::max(u - body, 0.0f);
        return std::sqrt(du * du + r.across * r.across) - width / 2;
    }
};

// A right-pointing chevron: two round-capped strokes meeting at `tip`.
float Chevron(V2 p, V2 tip, float reach, float rise, float halfWidth) {
    const V2 top{tip.x - reach, tip.y - rise}, bottom{tip.x - reach, tip.y + rise};
    return std::min(sdf::Segment(p, top, tip, halfWidth), sdf::Segment(p, bottom, tip, halfWidth));
}

// A glow falling off from a rounded outline: a solid band `core` wide on each side, then a fade
// out to `outward` pixels beyond and `inward` pixels within, the inner side weaker. 0..1.
float RimGlow(float d, float core, float outward, float inward, float inner) {
    const float solid = std::clamp(1.0f - (std::fabs(d) - core) / 1.5f, 0.0f, 1.0f);
    float falloff;
    if (d >= 0) {
        const float t = std::clamp((d - core) / (outward - core), 0.0f, 1.0f);
        falloff = std::pow(1.0f - t, 1.3f);
    } else {
        const float t = std::clamp((-d - core) / (inward - core), 0.0f, 1.0f);
        falloff = inner * (1.0f - t) * (1.0f - t);
    }
    return std::max(solid, falloff);
}

}  // namespace

Canvas UiPainter::TransferFrame() {
    constexpr float w = CardPainter::kCardWidth, h = CardPainter::kCardHeight;
    Canvas c(CardPainter::kCardWidth, CardPainter::kCardHeight);
    const V2 centre{w / 2, h / 2};
    // The card's own outline (a pixel in for the rim's anti-aliasing), so the frame lines up with
    // the attack cards beside it.
    const V2 edge{w / 2 - 1.0f, h / 2 - 1.0f};
    const float radius = CardPainter::kCornerRadius;
    // A dark veil rather than a lighter one: on the green felt a dark slot reads as a place to put
    // something, a light one as a card.
    c.Fill(Whole(c), Rgb8(8, 24, 16, 0.18f),
           [&](float x, float y) { return sdf::RoundBox({x, y}, centre, edge, radius); });
    // Dashed rather than solid or double: a broken line says "drop here", a solid one "a card".
    constexpr float line = 8.0f;
    const DashedRim dashes{centre, {edge.x - line / 2, edge.y - line / 2}, radius - line / 2, line, 56.0f};
    c.Fill(Whole(c), Rgba{kCream.r, kCream.g, kCream.b, 0.92f}, dashes);

    // Emblem: two chevrons pointing on, the leading one brighter, as if the attack moves along.
    constexpr float reach = 54.0f, rise = 62.0f, stroke = 12.0f;
    const V2 lead{centre.x + 64.0f, centre.y}, trail{centre.x + 4.0f, centre.y};
    c.Fill(Whole(c), Rgba{kCream.r, kCream.g, kCream.b, 0.42f},
           [&](float x, float y) { return Chevron({x, y}, trail, reach, rise, stroke); });
    c.Fill(Whole(c), Rgba{kCream.r, kCream.g, kCream.b, 0.72f},
           [&](float x, float y) { return Chevron({x, y}, lead, reach, rise, stroke); });
    return c;
}

Canvas UiPainter::TransferGlow(Rgba color) {
    Canvas c(CardPainter::kShadowWidth, CardPainter::kShadowHeight);
    const V2 centre{c.Width() / 2.0f, c.Height() / 2.0f};
    // The frame's outline, which sits 16 px in from each side of this picture. The inner side
    // reaches past the frame's dashes (8 px wide), so it shows through the frame's veil as a lit rim.
    const V2 edge{CardPainter::kCardWidth / 2.0f - 1.0f, CardPainter::kCardHeight / 2.0f - 1.0f};
    const Rgba hot = Mix(color, Rgb8(255, 255, 255), 0.3f);
    // Out to 15 px, so the last pixel of the border is clear and the quad's edge never shows.
    const float outward = (CardPainter::kShadowWidth - CardPainter::kCardWidth) / 2.0f - 1.0f;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            const float d = sdf::RoundBox({x + 0.5f, y + 0.5f}, centre, edge, CardPainter::kCornerRadius);
            const float a = RimGlow(d, 3.5f, outward, 26.0f, 0.75f);
            if (a <= 0.0f) continue;
            // White-hot at the rim, the pure colour in the falloff.
            const float heat = 1.0f - Smoothstep(1.0f, 7.0f, std::fabs(d));
            Put(c, x, y, Mix(color, hot, heat), a);
        }
    return c;
}

Canvas UiPainter::ButtonGlow() {
    Canvas c(640, 288);
    const float cx = c.Width() / 2.0f, cy = c.Height() / 2.0f;
    // Button()'s lip and face, scaled by 1.5 about the picture's centre: the glow's brightest line
    // follows the button's real edge, not the nominal 2.4 x 0.84 box around it.
    constexpr float k = 1.5f;
    const auto pill = [&](float x, float y) {
        const float lip = sdf::RoundBox({x, y}, {cx, cy + 2 * k}, {156 * k, 52 * k}, 52 * k);
        const float face = sdf::RoundBox({x, y}, {cx, cy - 2 * k}, {156 * k, 50 * k}, 50 * k);
        return std::min(lip, face);
    };
    // The halo's reach is measured against a pill two pixels inside the border, so it spreads as
    // far as the picture allows on every side and is gone at the edge.
    const auto border = [&](float x, float y) {
        return sdf::RoundBox({x, y}, {cx, cy}, {cx - 2.0f, cy - 2.0f}, cy - 2.0f);
    };
    const Rgba warm = Rgb8(255, 196, 64), bright = Rgb8(255, 236, 160);
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float d = pill(px, py), out = border(px, py);
            float a;
            if (d < 0) {
                // A few pixels under the button, so its anti-aliased rim has glow behind it.
                a = Smoothstep(-6.0f, 0.0f, d);
            } else {
                const float t = out >= 0 ? 1.0f : d / (d - out);  // 0 at the pill, 1 at the border
                // A tight bright band at the edge over a wide soft halo; both reach zero at t = 1.
                a = std::min(1.0f, 0.4f * std::exp(-d / 9.0f) + 0.7f) * std::pow(1.0f - t, 1.7f);
            }
            if (a <= 0.0f) continue;
            const float heat = d < 0 ? 1.0f : std::exp(-d / 14.0f);
            Put(c, x, y, Mix(warm, bright, heat), a);
        }
    return c;
}

}  // namespace tolvar::assets
