/*
 * Computes signed distances for basic shapes and blends them into the four suits. The functions
 * keep no state. Heart and Spade both remap the point into HeartRaw's space and scale the result
 * back, which keeps distances in the caller's units.
 */
#include "Sdf.h"

namespace tolvar::assets::sdf {

float Circle(V2 p, V2 centre, float radius) { return Length(p - centre) - radius; }

float RoundBox(V2 p, V2 centre, V2 half, float radius) {
    // The box is shrunk by the radius and the result grown back. With half (28, 26) and radius 18,
    // the centre gives q = (-10, -8), then -8 - 18 = -26, the distance to the nearest side.
    const V2 q = Abs(p - centre) - half + V2{radius, radius};
    const V2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Rhombus(V2 p, V2 centre, V2 b) {
    const V2 q = Abs(p - centre);
    const auto ndot = [](V2 a, V2 c) { return a.x * c.x - a.y * c.y; };
    // After folding into one quadrant, h picks the nearest point on the edge: 1 is the top corner,
    // -1 the side corner.
    const float h = std::clamp(ndot(b - q * 2.0f, b) / Dot(b, b), -1.0f, 1.0f);
    const float d = Length(q - V2{b.x * (1.0f - h), b.y * (1.0f + h)} * 0.5f);
    const float side = q.x * b.y + q.y * b.x - b.x * b.y;
    return side < 0 ? -d : d;
}

float Segment(V2 p, V2 a, V2 b, float radius) {
    const V2 pa = p - a, ba = b - a;
    // Clamping gives the round ends; a and b must differ, as their squared distance is the
    // divisor.
    const float h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0f, 1.0f);
    return Length(pa - ba * h) - radius;
}

// Needs at least one vertex and no two equal neighbours, since each edge's squared length is a
// divisor. Winding may run either way.
float Polygon(V2 p, std::span<const V2> v) {
    const std::size_t n = v.size();
    float d = Dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        const V2 e = v[j] - v[i];
        const V2 w = p - v[i];
        const V2 b = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
        d = std::min(d, Dot(b, b));
        // One end test includes equality and the other does not, so a vertex level with the point
        // is not counted twice. Each crossing flips the sign.
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

float HeartRaw(V2 p) {
    p.x = std::fabs(p.x);
    // The lobe is a circle topping out at 0.75 + 0.354 = 1.104, the height Heart scales by.
    if (p.y + p.x > 1.0f) return Length(p - V2{0.25f, 0.75f}) - std::sqrt(2.0f) / 4.0f;
    const float a = Dot(p - V2{0.0f, 1.0f}, p - V2{0.0f, 1.0f});
    const float m = 0.5f * std::max(p.x + p.y, 0.0f);
    const float b = Dot(p - V2{m, m}, p - V2{m, m});
    const float d = std::sqrt(std::min(a, b));
    return p.x - p.y < 0 ? -d : d;
}

float SmoothUnion(float a, float b, float k) {
    // Where the distances differ by k or more this is a plain minimum; where they are equal it
    // dips by k / 4.
    const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return b + (a - b) * h - k * h * (1.0f - h);
}

float Diamond(V2 p) { return Rhombus(p, {0, 0}, {0.74f, 1.0f}); }

float Heart(V2 p) {
    // The raw heart spans y 0..1.1 with its point at the origin: stretch it to y -1..1 and
    // narrow it slightly so it reads about as wide as tall.
    constexpr float k = 2.0f / 1.104f, squeeze = 0.92f;
    const V2 q{p.x / (k * squeeze), (p.y + 1.0f) / k};
    // Scaling back by the smaller, horizontal factor avoids overstating distances.
    return HeartRaw(q) * k * squeeze;
}

float Spade(V2 p) {
    // Body: a heart standing on its point (point at y = 1, lobes down to -0.45); stem below.
    constexpr float k = 1.313f;
    const V2 q{p.x / k, (1.0f - p.y) / k};
    const float body = HeartRaw(q) * k;
    // The stem starts above the notch between the lobes, at about y = -0.31, and so fills it.
    static constexpr V2 stem[] = {{0.0f, -0.10f}, {0.10f, -0.62f}, {0.38f, -1.0f}, {-0.38f, -1.0f}, {-0.10f, -0.62f}};
    return SmoothUnion(body, Polygon(p, stem), 0.06f);
}

float Club(V2 p) {
    float d = Circle(p, {0.0f, 0.50f}, 0.44f);
    d = SmoothUnion(d, Circle(p, {-0.50f, -0.16f}, 0.44f), 0.05f);
    d = SmoothUnion(d, Circle(p, {0.50f, -0.16f}, 0.44f), 0.05f);
    // The lower leaves leave a gap of 0.12 between them; this circle closes the middle.
    d = SmoothUnion(d, Circle(p, {0.0f, 0.02f}, 0.26f), 0.05f);
    static constexpr V2 stem[] = {{0.0f, 0.0f}, {0.09f, -0.55f}, {0.34f, -1.0f}, {-0.34f, -1.0f}, {-0.09f, -0.55f}};
    return SmoothUnion(d, Polygon(p, stem), 0.05f);
}

}  // namespace tolvar::assets::sdf
