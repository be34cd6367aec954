/*
 * Paints six small pictures, each on its own canvas, from signed distances written directly in
 * image pixels with y down. All() calls the painters one by one and pairs each result with its
 * resource name; nothing is kept between calls. Within a picture the layers go on in order, so
 * outlines and highlights come after the body they sit on.
 */
#include "RatePainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Sdf.h"

namespace tolvar::assets {
namespace {

constexpr float kPi = 3.14159265f;
constexpr Rgba kSkin = Rgb8(255, 206, 84);
constexpr Rgba kSkinDeep = Rgb8(236, 160, 40);
constexpr Rgba kInk = Rgb8(74, 46, 20);
constexpr Rgba kTear = Rgb8(110, 186, 250, 0.95f);

Box Whole(const Canvas& c) { return {0, 0, c.Width(), c.Height()}; }

// Ten corners, 36 degrees apart, alternate between the two radii. Starting at -90 degrees puts the
// first one straight up, since y grows downwards: centre (64, 68) with radius 58 gives (64, 10).
float StarShape(V2 p, V2 centre, float outer, float inner) {
    std::vector<V2> v;
    for (int i = 0; i < 10; ++i) {
        const float a = kPi * i / 5 - kPi / 2;
        const float r = i % 2 == 0 ? outer : inner;
        v.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return sdf::Polygon(p, v);
}

}  // namespace

std::vector<std::pair<std::string, Canvas>> RatePainter::All() {
    std::vector<std::pair<std::string, Canvas>> out;
    out.emplace_back("TolvarNewUI/rate/Star", Star(false));
    out.emplace_back("TolvarNewUI/rate/StarFull", Star(true));
    out.emplace_back("TolvarNewUI/rate/Face", Face());
    out.emplace_back("TolvarNewUI/rate/Eye", Eye());
    out.emplace_back("TolvarNewUI/rate/Brow", Brow());
    out.emplace_back("TolvarNewUI/rate/Hand", Hand());
    return out;
}

Canvas RatePainter::Star(bool filled) {
    Canvas c(128, 128);
    // Subtracting 3 grows the star by 3 pixels and rounds its tips. The centre sits below the
    // middle of the canvas because the star reaches 58 up but only about 47 down.
    const auto shape = [](float x, float y) { return StarShape({x, y}, {64, 68}, 58, 25) - 3.0f; };
    if (filled) {
        c.FillPainted(Whole(c), shape, [&](float, float y) {
            return Mix(Rgb8(255, 236, 130), Rgb8(240, 164, 28), std::clamp(y / 128.0f, 0.0f, 1.0f));
        });
        c.Fill(Whole(c), Rgb8(255, 255, 255, 0.55f), [&](float x, float y) { return sdf::Ring(shape(x, y) + 4.0f, 1.2f); });
    } else {
        c.Fill(Whole(c), Rgb8(255, 255, 255, 0.10f), shape);
        // Shifted by its own half-width, the ring fills the band from 5 pixels inside the star up
        // to its edge.
        c.Fill(Whole(c), Rgb8(255, 226, 150, 0.9f), [&](float x, float y) { return sdf::Ring(shape(x, y) + 2.5f, 2.5f); });
    }
    return c;
}

Canvas RatePainter::Face() {
    Canvas c(256, 256);
    const V2 centre{128, 128};
    c.FillPainted(Whole(c), [&](float x, float y) { return sdf::Circle({x, y}, centre, 118); },
                  [&](float, float y) { return Mix(kSkin, kSkinDeep, std::clamp(y / 256.0f, 0.0f, 1.0f)); });
    // An open, downturned mouth: a wide ellipse-like blob low on the face.
    c.Fill(Whole(c), kInk, [&](float x, float y) {
        const float dx = (x - 128) / 46.0f, dy = (y - 186) / 24.0f;
        // Scaled by the shorter half-axis, this is exact straight up and down but too small
        // sideways, so the left and right ends get a softer edge.
        const float blob = (std::sqrt(dx * dx + dy * dy) - 1.0f) * 24.0f;
        // The cut removes everything below y = 192 on the centre line, leaving 162 to 192 there
        // and an arch with its corners down.
        return sdf::Subtract(blob, sdf::Circle({x, y}, {128, 222}, 30));
    });
    // Two streams of tears from under the eyes.
    for (const float side : {-1.0f, 1.0f}) {
        c.Fill(Whole(c), kTear, [&](float x, float y) {
            // The streams drift outwards as they fall, from 48 to 56 pixels off centre, and their
            // round ends stay just inside the face's radius of 118.
            return sdf::Segment({x, y}, {128 + side * 48, 122}, {128 + side * 56, 220}, 9.0f);
        });
    }
    c.Fill(Whole(c), Rgb8(255, 255, 255, 0.35f), [&](float x, float y) { return sdf::Ring(sdf::Circle({x, y}, centre, 114), 1.5f); });
    return c;
}

Canvas RatePainter::Eye() {
    Canvas c(48, 56);
    c.Fill(Whole(c), kInk, [](float x, float y) {
        const float dx = (x - 24) / 18.0f, dy = (y - 28) / 24.0f;
        // The same scaled ellipse as the mouth, here exact sideways.
        return (std::sqrt(dx * dx + dy * dy) - 1.0f) * 18.0f;
    });
    c.Fill(Whole(c), Rgb8(255, 255, 255, 0.95f), [](float x, float y) { return sdf::Circle({x, y}, {30, 18}, 6); });
    return c;
}

Canvas RatePainter::Brow() {
    Canvas c(72, 24);
    c.Fill(Whole(c), kInk, [](float x, float y) { return sdf::Segment({x, y}, {10, 16}, {62, 8}, 5.5f); });
    return c;
}

Canvas RatePainter::Hand() {
    Canvas c(96, 96);
    const auto palm = [](float x, float y) {
        float d = sdf::RoundBox({x, y}, {48, 58}, {28, 26}, 18.0f);
        // Finger bases are 15 pixels apart and tips 16, a slight fan. The bases at y = 40 lie
        // inside the palm, so the union has no gap.
        for (int i = 0; i < 4; ++i) d = sdf::Union(d, sdf::Segment({x, y}, {26.0f + i * 15.0f, 40}, {24.0f + i * 16.0f, 14}, 7.0f));
        return d;
    };
    c.FillPainted(Whole(c), palm, [](float, float y) { return Mix(kSkin, kSkinDeep, std::clamp(y / 96.0f, 0.0f, 1.0f)); });
    // The ring follows the edge of the union, so no line crosses the palm where a finger enters
    // it.
    c.Fill(Whole(c), Rgb8(150, 96, 20, 0.6f), [&](float x, float y) { return sdf::Ring(palm(x, y), 1.2f); });
    return c;
}

}  // namespace tolvar::assets
