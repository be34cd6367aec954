// The card back (a navy field with a fine lattice and a star medallion, symmetric both ways so a
// mirrored back looks the same) and the shadow looks, which sit behind a card and show as a rim.

#include <cmath>

#include "CardPainter.h"

namespace tolvar::assets {

namespace {

constexpr float kW = CardPainter::kCardWidth;
constexpr float kH = CardPainter::kCardHeight;
constexpr Rgba kPaper = Rgb8(252, 250, 245);
constexpr Rgba kEdge = Rgb8(150, 152, 162);
constexpr Rgba kNavy = Rgb8(28, 52, 104);
constexpr Rgba kNavyDeep = Rgb8(18, 34, 74);
constexpr Rgba kLattice = Rgb8(78, 112, 176);
constexpr Rgba kGold = Rgb8(214, 178, 92);

float Outline(float x, float y, float inset, float radius) {
    return sdf::RoundBox({x, y}, {kW / 2, kH / 2}, {kW / 2 - 1.0f - inset, kH / 2 - 1.0f - inset}, radius);
}

float Smoothstep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float Star(V2 p, int points, float outer, float inner) {
    std::vector<V2> v;
    for (int i = 0; i < points * 2; ++i) {
        const float a = 3.14159265f * i / points + 3.14159265f / 2;
        const float r = i % 2 == 0 ? outer : inner;
        v.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return sdf::Polygon(p, v);
}

}  // namespace

Canvas CardPainter::Back() {
    Canvas c(kCardWidth, kCardHeight);
    const Box all{0, 0, kCardWidth, kCardHeight};
    c.Fill(all, kPaper, [](float x, float y) { return Outline(x, y, 0.0f, kCornerRadius); });
    c.Fill(all, kEdge, [](float x, float y) { return sdf::Ring(Outline(x, y, 0.9f, kCornerRadius), 0.9f); });

    // Field: darker towards the rim, crossed by a fine lattice with a dot at each crossing.
    const auto field = [](float x, float y) { return Outline(x, y, 16.0f, 14.0f); };
    c.FillPainted(all, field, [](float x, float y) {
        const float dx = (x - kW / 2) / (kW / 2), dy = (y - kH / 2) / (kH / 2);
        Rgba base = Mix(kNavy, kNavyDeep, std::clamp((dx * dx + dy * dy) * 0.5f, 0.0f, 1.0f));
        const float u = (x - kW / 2) + (y - kH / 2), v = (x - kW / 2) - (y - kH / 2);
        constexpr float cell = 26.0f;
        const auto line = [](float t) {
            const float m = std::fmod(t + 1000.0f * cell, cell);
            return std::min(m, cell - m) / 1.41421356f;
        };
        const float d = std::min(line(u), line(v));
        base = Mix(base, kLattice, std::clamp(1.4f - d, 0.0f, 1.0f) * 0.8f);
        // Crossings: distance to the nearest lattice node.
        const float nu = std::round(u / cell) * cell, nv = std::round(v / cell) * cell;
        const float du = (u - nu) / 1.41421356f, dv = (v - nv) / 1.41421356f;
        const float dot = std::sqrt(du * du + dv * dv) - 3.2f;
        return Mix(base, kGold, std::clamp(0.5f - dot, 0.0f, 1.0f) * 0.7f);
    });
    c.Fill(all, kGold, [&](float x, float y) { return sdf::Ring(field(x, y) + 7.0f, 1.4f); });
    c.Fill(all, kGold, [&](float x, float y) { return sdf::Ring(field(x, y) + 12.0f, 0.7f); });

    // Medallion: a navy lozenge ringed in gold holding an eight-point star.
    const V2 centre{kW / 2, kH / 2};
    const auto lozenge = [&](float x, float y) { return sdf::Rhombus({x, y}, centre, {92.0f, 128.0f}); };
    c.Fill(all, kNavyDeep, [&](float x, float y) { return lozenge(x, y) - 6.0f; });
    c.Fill(all, kGold, [&](float x, float y) { return sdf::Ring(lozenge(x, y), 2.2f); });
    c.Fill(all, kGold, [&](float x, float y) { return sdf::Ring(lozenge(x, y) + 10.0f, 0.9f); });
    const Placement at{centre.x, centre.y, 50.0f, false};
    c.FillShape(at, 1.2f, kGold, [](V2 p) { return Star(p, 8, 1.0f, 0.45f); });
    c.FillShape(at, 1.2f, kNavy, [](V2 p) { return sdf::Circle(p, {0, 0}, 0.26f); });
    c.FillShape(at, 1.2f, kGold, [](V2 p) { return sdf::Circle(p, {0, 0}, 0.14f); });
    return c;
}

Canvas CardPainter::Shadow(Glow look) {
    Canvas c(kShadowWidth, kShadowHeight);
    const V2 centre{kShadowWidth / 2.0f, kShadowHeight / 2.0f};
    const V2 half{kW / 2, kH / 2};
    // 16 px each side; the looks die out a pixel short of the edge so the border is fully clear.
    const float margin = (kShadowWidth - kCardWidth) / 2.0f - 1.0f;
    for (int y = 0; y < kShadowHeight; ++y)
        for (int x = 0; x < kShadowWidth; ++x) {
            const float d = sdf::RoundBox({x + 0.5f, y + 0.5f}, centre, half, kCornerRadius);
            Rgba col;
            float a;
            if (look == Glow::Black) {
                // A soft drop shadow, densest right at the card's edge.
                col = Rgb8(0, 0, 0);
                a = 0.55f * (1.0f - Smoothstep(-3.0f, margin, d));
            } else {
                // A glow: solid up to the edge, then a quick fall so the rim reads as a colour.
                col = look == Glow::Green ? Rgb8(64, 214, 96)
                      : look == Glow::Red ? Rgb8(232, 52, 52)
                                          : Rgb8(255, 196, 36);
                const float t = std::clamp(d / margin, 0.0f, 1.0f);
                a = std::pow(1.0f - t, 1.6f);
            }
            float* p = c.At(x, y);
            p[0] = col.r * a;
            p[1] = col.g * a;
            p[2] = col.b * a;
            p[3] = a;
        }
    return c;
}

}  // namespace tolvar::assets
