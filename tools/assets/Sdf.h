#pragma once
// Signed distance functions for the card art: negative inside, positive outside, in the
// shape's own units. Shapes are defined with y up; Placement maps image pixels (y down) into
// shape units and back, so one AA rule (coverage = 0.5 - distance in pixels) serves every
// shape. Chosen over supersampled polygon scan conversion because curves (heart lobes, club
// leaves) stay exact and unions are a min().

#include <algorithm>
#include <cmath>
#include <span>

namespace tolvar::assets {

struct V2 {
    float x = 0, y = 0;
};
inline V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
inline V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
inline V2 operator*(V2 a, float s) { return {a.x * s, a.y * s}; }
inline float Dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
inline float Length(V2 a) { return std::sqrt(Dot(a, a)); }
inline V2 Abs(V2 a) { return {std::fabs(a.x), std::fabs(a.y)}; }

namespace sdf {

float Circle(V2 p, V2 centre, float radius);
// Axis-aligned box of half-size `half`, corners rounded by `radius`.
float RoundBox(V2 p, V2 centre, V2 half, float radius);
// Rhombus with half-diagonals b.x (across) and b.y (up).
float Rhombus(V2 p, V2 centre, V2 b);
// Capsule around the segment a-b.
float Segment(V2 p, V2 a, V2 b, float radius);
// Closed simple polygon, vertices in order.
float Polygon(V2 p, std::span<const V2> v);
// Heart with its point at (0,0) and lobes up to y = 1.1, x within +-0.6.
float HeartRaw(V2 p);

// Union that rounds the seam over `k` units, so joined parts read as one shape.
float SmoothUnion(float a, float b, float k);
inline float Union(float a, float b) { return std::min(a, b); }
inline float Subtract(float a, float cut) { return std::max(a, -cut); }
inline float Ring(float d, float halfWidth) { return std::fabs(d) - halfWidth; }

// The four suit shapes, each centred on the origin and about 2 units tall.
float Diamond(V2 p);
float Heart(V2 p);
float Spade(V2 p);
float Club(V2 p);

}  // namespace sdf

// Where a shape sits in the image: centre in pixels, pixels per shape unit, and whether it is
// turned half round (the lower pips of a classic card).
struct Placement {
    float cx = 0, cy = 0;
    float scale = 1;
    bool turned = false;

    V2 ToShape(float px, float py) const {
        V2 q{(px - cx) / scale, (cy - py) / scale};
        return turned ? V2{-q.x, -q.y} : q;
    }
};

}  // namespace tolvar::assets
