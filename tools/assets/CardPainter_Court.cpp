// Jacks, queens and kings: a framed field with the rank's emblem (crossed swords, a tiara, a
// crown) over a medallion that carries the letter, drawn in the upper half and mirrored, so the
// card reads the same either way up.

#include <cmath>

#include "CardPainter.h"

namespace tolvar::assets {

namespace {

constexpr float kW = CardPainter::kCardWidth;
constexpr Rgba kGold = Rgb8(200, 158, 60);
constexpr Rgba kGoldDeep = Rgb8(150, 112, 36);
constexpr Rgba kField = Rgb8(246, 238, 216);
constexpr Rgba kCream = Rgb8(255, 251, 240);

constexpr V2 kFrameCentre{180.0f, 250.0f};
constexpr V2 kFrameHalf{106.0f, 186.0f};
constexpr float kEmblemY = 113.0f, kEmblemScale = 40.0f;
constexpr float kMedallionY = 190.0f, kMedallionRadius = 42.0f;

V2 Rotate(V2 p, float degrees) {
    const float r = degrees * 3.14159265f / 180.0f, c = std::cos(r), s = std::sin(r);
    return {c * p.x + s * p.y, -s * p.x + c * p.y};
}

float Crown(V2 p) {
    static constexpr V2 spikes[] = {{-1.0f, -0.32f}, {-1.06f, 0.52f}, {-0.5f, 0.02f}, {0.0f, 0.72f},
                                    {0.5f, 0.02f},   {1.06f, 0.52f},  {1.0f, -0.32f}};
    float d = sdf::RoundBox(p, {0.0f, -0.46f}, {1.0f, 0.17f}, 0.05f);
    d = sdf::Union(d, sdf::Polygon(p, spikes));
    d = sdf::Union(d, sdf::Circle(p, {-1.06f, 0.62f}, 0.13f));
    d = sdf::Union(d, sdf::Circle(p, {1.06f, 0.62f}, 0.13f));
    return sdf::Union(d, sdf::Circle(p, {0.0f, 0.85f}, 0.15f));
}

float Tiara(V2 p) {
    // A band carrying three open rings (loops rather than the crown's spikes), each with a pearl.
    float d = sdf::RoundBox(p, {0.0f, -0.52f}, {1.0f, 0.13f}, 0.06f);
    d = sdf::Union(d, sdf::Ring(sdf::Circle(p, {0.0f, -0.02f}, 0.36f), 0.075f));
    d = sdf::Union(d, sdf::Ring(sdf::Circle(p, {-0.66f, -0.14f}, 0.26f), 0.07f));
    d = sdf::Union(d, sdf::Ring(sdf::Circle(p, {0.66f, -0.14f}, 0.26f), 0.07f));
    d = sdf::Union(d, sdf::Circle(p, {0.0f, 0.5f}, 0.13f));
    d = sdf::Union(d, sdf::Circle(p, {-0.66f, 0.24f}, 0.1f));
    return sdf::Union(d, sdf::Circle(p, {0.66f, 0.24f}, 0.1f));
}

float Sword(V2 p) {
    static constexpr V2 blade[] = {{-0.09f, -0.48f}, {0.09f, -0.48f}, {0.09f, 0.78f}, {0.0f, 1.0f}, {-0.09f, 0.78f}};
    float d = sdf::Polygon(p, blade);
    d = sdf::Union(d, sdf::RoundBox(p, {0.0f, -0.54f}, {0.34f, 0.055f}, 0.05f));
    d = sdf::Union(d, sdf::Segment(p, {0.0f, -0.58f}, {0.0f, -0.86f}, 0.055f));
    return sdf::Union(d, sdf::Circle(p, {0.0f, -0.94f}, 0.09f));
}

float CrossedSwords(V2 p) {
    const V2 q{p.x, p.y + 0.05f};
    return sdf::Union(Sword(Rotate(q, 38.0f)), Sword(Rotate(q, -38.0f)));
}

// Jewels and details drawn in the suit's ink over the gold emblem.
float CrownJewels(V2 p) {
    float d = sdf::Circle(p, {0.0f, -0.46f}, 0.09f);
    d = sdf::Union(d, sdf::Circle(p, {-0.55f, -0.46f}, 0.07f));
    return sdf::Union(d, sdf::Circle(p, {0.55f, -0.46f}, 0.07f));
}
float TiaraJewels(V2 p) {
    float d = sdf::Rhombus(p, {0.0f, -0.02f}, {0.16f, 0.2f});
    d = sdf::Union(d, sdf::Circle(p, {-0.66f, -0.14f}, 0.09f));
    d = sdf::Union(d, sdf::Circle(p, {0.66f, -0.14f}, 0.09f));
    return sdf::Union(d, sdf::Rhombus(p, {0.0f, -0.52f}, {0.13f, 0.08f}));
}
float SwordFullers(V2 p) {
    const V2 q{p.x, p.y + 0.05f};
    return sdf::Union(sdf::Segment(Rotate(q, 38.0f), {0.0f, -0.4f}, {0.0f, 0.7f}, 0.022f),
                      sdf::Segment(Rotate(q, -38.0f), {0.0f, -0.4f}, {0.0f, 0.7f}, 0.022f));
}

}  // namespace

void CardPainter::Court(Canvas& c, Suit suit, int rank) {
    const Rgba ink = SuitInk(suit);
    const Box upper{0, 0, kCardWidth, kCardHeight / 2};
    const auto frame = [](float x, float y) { return sdf::RoundBox({x, y}, kFrameCentre, kFrameHalf, 12.0f); };

    // Field with a faint gold lattice, then the frame lines.
    c.FillPainted(upper, frame, [](float x, float y) {
        const auto line = [](float t) {
            const float m = std::fmod(t + 1000.0f * 22.0f, 22.0f);
            return std::min(m, 22.0f - m) / 1.41421356f;
        };
        const float d = std::min(line(x + y), line(x - y));
        const float t = std::clamp(1.2f - d, 0.0f, 1.0f) * 0.28f;
        return Mix(kField, kGold, t);
    });
    c.Fill(upper, ink, [&](float x, float y) { return sdf::Ring(frame(x, y) + 2.0f, 2.0f); });
    c.Fill(upper, kGold, [&](float x, float y) { return sdf::Ring(frame(x, y) + 9.0f, 0.9f); });

    // Middle divider with a small lozenge.
    c.Fill(upper, kGold, [](float x, float y) { return sdf::RoundBox({x, y}, {kW / 2, 250.0f}, {92.0f, 1.2f}, 1.0f); });
    c.Fill(upper, ink, [](float x, float y) { return sdf::Rhombus({x, y}, {kW / 2, 250.0f}, {14.0f, 9.0f}); });

    // Emblem: a dark outline, the gold body, the ink jewels.
    float (*shape)(V2) = rank == 13 ? Crown : rank == 12 ? Tiara : CrossedSwords;
    float (*detail)(V2) = rank == 13 ? CrownJewels : rank == 12 ? TiaraJewels : SwordFullers;
    const Placement at{kW / 2, kEmblemY, kEmblemScale, false};
    c.FillShape(at, 1.3f, kGoldDeep, [shape](V2 p) { return shape(p) - 0.06f; });
    c.FillShape(at, 1.3f, kGold, shape);
    c.FillShape(at, 1.3f, ink, detail);

    // Medallion with the letter, flanked by two pips.
    const V2 m{kW / 2, kMedallionY};
    c.Fill(upper, ink, [&](float x, float y) { return sdf::Circle({x, y}, m, kMedallionRadius); });
    c.Fill(upper, kGold, [&](float x, float y) {
        return sdf::Ring(sdf::Circle({x, y}, m, kMedallionRadius - 5.0f), 1.6f);
    });
    static constexpr const char* letters[] = {"J", "Q", "K"};
    text_.DrawCentred(c, "DejaVuSerif-Bold.ttf", 60, letters[rank - 11], m.x, m.y, kCream);
    for (float x : {m.x - 70.0f, m.x + 70.0f}) {
        const Placement pip{x, m.y, 18.0f, false};
        c.FillShape(pip, 1.1f, ink, [suit](V2 p) { return SuitShape(suit, p); });
    }
}

}  // namespace tolvar::assets
