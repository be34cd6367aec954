/*
 * Paints the table and interface pictures from code and pairs each with its resource path. A
 * painter starts a fresh Canvas and layers fills back to front, so the order of its calls decides
 * what covers what. Shapes are functions giving a signed distance in pixels, negative inside, or
 * unit-sized shapes scaled by a Placement. Lettering comes from text_ as a coverage mask. The
 * noise is seeded, so the felt repeats from run to run.
 */
#include "UiPainter.h"

#include <cmath>
#include <utility>

#include "Synth.h"

namespace tolvar::assets {

namespace {

constexpr float kPi = 3.14159265f;
constexpr Rgba kGold = Rgb8(226, 184, 78);
constexpr Rgba kGoldDeep = Rgb8(150, 108, 30);

Box Whole(const Canvas& c) { return {0, 0, c.Width(), c.Height()}; }

// Gives 0 at the top of the canvas and 1 at the bottom. Gradients therefore span the canvas, not
// the shape: one with a 4 pixel margin starts slightly past its first colour.
float Vertical(float y, const Canvas& c) { return std::clamp(y / static_cast<float>(c.Height()), 0.0f, 1.0f); }

// Value noise on a lattice, smoothly interpolated and wrapping at `period`, so the felt tiles.
float LatticeNoise(float x, float y, int period, std::uint32_t seed) {
    const auto hash = [&](int i, int j) {
        // The double remainder wraps negative indices too: with period 16, -1 becomes 15 and 16
        // becomes 0. Column 16 thus hashes like column 0, which is what closes the seam.
        std::uint32_t h = static_cast<std::uint32_t>((i % period + period) % period) * 73856093u ^
                          static_cast<std::uint32_t>((j % period + period) % period) * 19349663u ^ seed;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return static_cast<float>(h & 0xffff) / 65535.0f;
    };
    // Floor rather than a bare cast, which would round negative coordinates towards zero and make
    // the fractions negative.
    const int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
    float fx = x - i, fy = y - j;
    // Smoothstep flattens the slope at lattice points, hiding the grid: 0.25 becomes about 0.156,
    // while 0 and 1 stay put.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    // Blends along x on the two neighbouring rows, then along y, so the result stays within the 0
    // to 1 range of the hashes.
    const float a = hash(i, j) + (hash(i + 1, j) - hash(i, j)) * fx;
    const float b = hash(i, j + 1) + (hash(i + 1, j + 1) - hash(i, j + 1)) * fx;
    return a + (b - a) * fy;
}

float Star(V2 p, int points, float outer, float inner) {
    std::vector<V2> v;
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between outer and inner radius, starting on the +y axis. With five
        // points the step is 36 degrees, so the tips fall at 90, 162, 234 degrees and so on.
        const float a = kPi * i / points + kPi / 2;
        const float r = i % 2 == 0 ? outer : inner;
        v.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return sdf::Polygon(p, v);
}

}  // namespace

std::vector<std::pair<std::string, Canvas>> UiPainter::All() {
    std::vector<std::pair<std::string, Canvas>> out;
    out.emplace_back("TolvarNewUI/table/Felt", Felt());
    out.emplace_back("TolvarNewUI/ui/Panel", Panel());
    out.emplace_back("TolvarNewUI/ui/Button", Button());
    out.emplace_back("TolvarNewUI/ui/NameBar_Attack", NameBar(Rgb8(232, 96, 52), Rgb8(176, 44, 30)));
    out.emplace_back("TolvarNewUI/ui/NameBar_Defend", NameBar(Rgb8(70, 140, 226), Rgb8(34, 80, 168)));
    out.emplace_back("TolvarNewUI/ui/NameBar_Neutral", NameBar(Rgb8(96, 104, 116), Rgb8(52, 58, 68)));
    // The win mark and the suit icons are also written where the table looks for them by default;
    // the ui/ copies stay for the screens that name them there.
    Canvas mark = WinMark();
    // The first entry copies the canvas and the second moves it. Swapping the two would store a
    // moved-from picture.
    out.emplace_back("TolvarNewUI/ui/WinMark", mark);
    out.emplace_back("TolvarNewUI/figure/GamingPage/WinMark", std::move(mark));
    out.emplace_back("TolvarNewUI/ui/LoserHat", LoserHat());
    out.emplace_back("TolvarNewUI/ui/Win", Title("Win", Rgb8(255, 226, 120), Rgb8(222, 150, 30)));
    out.emplace_back("TolvarNewUI/ui/Lose", Title("Lose", Rgb8(200, 214, 232), Rgb8(108, 124, 150)));
    out.emplace_back("TolvarNewUI/ui/Draw", Title("Draw", Rgb8(214, 240, 220), Rgb8(110, 170, 130)));
    const std::pair<Suit, const char*> suits[] = {
        {Suit::Diamond, "d"}, {Suit::Club, "c"}, {Suit::Heart, "h"}, {Suit::Spade, "s"}};
    for (const auto& [suit, letter] : suits) {
        // Painted once per suit and stored under two paths, with the copy again ahead of the move.
        Canvas icon = SuitIcon(suit);
        out.emplace_back(std::string("TolvarNewUI/ui/Suit_") + letter, icon);
        out.emplace_back(std::string("TolvarNewUI/figure/GamingPage/Suit_") + letter, std::move(icon));
    }
    out.emplace_back("TolvarNewUI/ui/AppIcon", AppIcon());
    out.emplace_back("TolvarNewUI/figure/GamingPage/TransferFrame", TransferFrame());
    out.emplace_back("TolvarNewUI/figure/GamingPage/TransferAccept", TransferGlow(kAcceptGlow));
    out.emplace_back("TolvarNewUI/figure/GamingPage/TransferRefuse", TransferGlow(kRefuseGlow));
    out.emplace_back("TolvarNewUI/figure/GamingPage/BtnGlow", ButtonGlow());
    out.emplace_back("TolvarNewUI/figure/GamingPage/KeySelect", TransferGlow(kKeySelectGlow));
    out.emplace_back("TolvarNewUI/figure/GamingPage/KeyTarget", TransferGlow(kKeyTargetGlow));
    return out;
}

Canvas UiPainter::Felt() {
    // Tileable 512 x 512: two octaves of soft noise plus fine fibre grain, in a deep table green.
    Canvas c(512, 512);
    Noise grain(4242);
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            // The periods must equal the canvas size over the cell size: 512 / 32 = 16 and 512 / 8
            // = 64. Change one without the other and the tile shows a seam. The weights add up to
            // 1, so n stays within 0 to 1.
            const float n =
                0.6f * LatticeNoise(x / 32.0f, y / 32.0f, 16, 11) + 0.4f * LatticeNoise(x / 8.0f, y / 8.0f, 64, 23);
            // One draw per pixel, row by row, so changing the loop order changes the grain. It has
            // no wrap of its own and needs none, as neighbouring pixels are unrelated.
            const float fine = grain.Next() * 0.5f + 0.5f;
            // Ranges from 0.9 to about 1.07, a gentle variation round the base colour.
            const float shade = 0.9f + 0.12f * n + 0.05f * fine;
            const Rgba base = Rgb8(24, 104, 66);
            float* p = c.At(x, y);
            p[0] = std::min(1.0f, base.r * shade);
            p[1] = std::min(1.0f, base.g * shade);
            p[2] = std::min(1.0f, base.b * shade);
            p[3] = 1.0f;
        }
    return c;
}

Canvas UiPainter::Panel() {
    Canvas c(256, 256);
    const auto shape = [](float x, float y) { return sdf::RoundBox({x, y}, {128, 128}, {124, 124}, 40.0f); };
    c.FillPainted(Whole(c), shape, [&](float, float y) {
        return Mix(Rgb8(36, 44, 56, 0.94f), Rgb8(22, 26, 34, 0.94f), Vertical(y, c));
    });
    c.Fill(Whole(c), Rgb8(255, 255, 255, 0.35f), [&](float x, float y) { return sdf::Ring(shape(x, y) + 2.5f, 1.5f); });
    return c;
}

Canvas UiPainter::Button() {
    Canvas c(320, 112);
    // A darker lip under the face gives the press something to sink into.
    c.Fill(Whole(c), Rgb8(120, 82, 16), [&](float x, float y) {
        return sdf::RoundBox({x, y}, {160, 58}, {156, 52}, 52.0f);
    });
    c.FillPainted(
        Whole(c),
        [](float x, float y) {
            // A corner radius equal to the half height makes the ends full half circles.
            return sdf::RoundBox({x, y}, {160, 54}, {156, 50}, 50.0f);
        },
        [&](float, float y) { return Mix(Rgb8(255, 214, 110), Rgb8(226, 156, 36), Vertical(y, c)); });
    c.Fill(Whole(c), Rgb8(255, 255, 255, 0.45f), [](float x, float y) {
        // The highlight follows a box 6 pixels smaller on each side than the face, with the radius
        // reduced by the same 6 so the curves stay parallel.
        return sdf::Ring(sdf::RoundBox({x, y}, {160, 54}, {150, 44}, 44.0f), 1.2f);
    });
    return c;
}

// One shape serves all the name bars; only the two gradient colours differ. The outline reuses the
// same distance function, so it follows the bar if the shape is changed.
Canvas UiPainter::NameBar(Rgba top, Rgba bottom) {
    Canvas c(360, 80);
    const auto shape = [](float x, float y) { return sdf::RoundBox({x, y}, {180, 40}, {176, 36}, 36.0f); };
    c.FillPainted(Whole(c), shape, [&](float, float y) { return Mix(top, bottom, Vertical(y, c)); });
    c.Fill(Whole(c), Rgb8(255, 255, 255, 0.5f), [&](float x, float y) { return sdf::Ring(shape(x, y) + 2.0f, 1.2f); });
    // A soft sheen on the upper half.
    c.Fill({0, 0, 360, 40}, Rgb8(255, 255, 255, 0.12f), [](float x, float y) {
        // The sheen is a smaller capsule inset from the bar, starting at y 10 where the bar starts
        // at 4, so a strip of plain colour remains above it.
        return sdf::RoundBox({x, y}, {180, 26}, {164, 16}, 16.0f);
    });
    return c;
}

Canvas UiPainter::WinMark() {
    // A gold rosette: a scalloped disc, a ring and a five-point star.
    Canvas c(256, 256);
    const V2 m{128, 128};
    c.Fill(Whole(c), kGoldDeep, [&](float x, float y) {
        const V2 p{x - m.x, y - m.y};
        // The edge radius swings between 104 and 120, giving 16 scallops inside the 128 pixel half
        // width. The factor on the angle must be a whole number, or the edge would jump where
        // atan2 wraps from pi to -pi.
        const float a = std::atan2(p.y, p.x);
        return Length(p) - (112.0f + 8.0f * std::cos(16.0f * a));
    });
    c.FillPainted(
        Whole(c),
        [&](float x, float y) {
            return sdf::Circle({x, y}, m, 100.0f);
        },
        [&](float, float y) { return Mix(Rgb8(255, 224, 120), kGold, Vertical(y, c)); });
    c.Fill(Whole(c), kGoldDeep, [&](float x, float y) { return sdf::Ring(sdf::Circle({x, y}, m, 86.0f), 2.5f); });
    // The star is defined with an outer radius of 1 and scaled by 70 here, which keeps it inside
    // the ring at 86.
    const Placement at{m.x, m.y + 4, 70.0f, false};
    c.FillShape(at, 1.1f, Rgb8(255, 250, 230), [](V2 p) { return Star(p, 5, 1.0f, 0.42f); });
    // Widths are in the star's own units as well: 0.02 at scale 70 is 1.4 pixels.
    c.FillShape(at, 1.1f, kGoldDeep, [](V2 p) { return sdf::Ring(Star(p, 5, 1.0f, 0.42f), 0.02f); });
    return c;
}

Canvas UiPainter::LoserHat() {
    // A tall striped cone with a pompom and a turned-up brim, leaning a little.
    Canvas c(256, 256);
    // Maps a canvas point back into the frame of an upright hat, turning about (128, 150). The
    // parts are described upright and sampled through this, so they lean as one piece: the tip at
    // (128, 22) shows up near (155, 25), to the right.
    const auto lean = [](float x, float y) {
        const float r = 12.0f * kPi / 180.0f, cx = 128, cy = 150;
        const float dx = x - cx, dy = y - cy;
        return V2{cx + std::cos(r) * dx + std::sin(r) * dy, cy - std::sin(r) * dx + std::cos(r) * dy};
    };
    static constexpr V2 cone[] = {{128, 22}, {190, 206}, {66, 206}};
    const auto coneD = [&](float x, float y) {
        const V2 p = lean(x, y);
        return sdf::Polygon(p, cone);
    };
    c.FillPainted(Whole(c), coneD, [&](float x, float y) {
        const V2 p = lean(x, y);
        // Slanted bands 26 units wide, alternating by parity. At the tip, (22 + 0.35 * 128) / 26
        // is about 2.6, so band 2 takes the first colour; at (128, 100) it is band 5, which takes
        // the second. Using the leaned point keeps the stripes fixed to the hat.
        const bool stripe = static_cast<int>(std::floor((p.y + 0.35f * p.x) / 26.0f)) % 2 == 0;
        return stripe ? Rgb8(124, 70, 170) : Rgb8(242, 196, 58);
    });
    c.Fill(Whole(c), Rgb8(60, 30, 90, 0.9f), [&](float x, float y) { return sdf::Ring(coneD(x, y), 1.5f); });
    // Drawn after the cone so that it hides the base: the brim spans 196 to 224 in upright
    // coordinates and the cone ends at 206.
    c.Fill(Whole(c), Rgb8(246, 242, 234), [&](float x, float y) {
        return sdf::RoundBox(lean(x, y), {128, 210}, {78, 14}, 12.0f);
    });
    // Centred on the cone's tip, so it has to come after the cone to cover the point.
    c.Fill(Whole(c), Rgb8(246, 242, 234), [&](float x, float y) { return sdf::Circle(lean(x, y), {128, 22}, 16.0f); });
    return c;
}

Canvas UiPainter::Title(const std::string& word, Rgba top, Rgba bottom) {
    Canvas c(512, 192);
    const TextMask m = text_.Render("DejaVuSerif-Bold.ttf", 150, word);
    // Centres the cropped ink, not the font's line box, so words with different letter heights
    // still sit in the middle.
    const int x = (c.Width() - m.width) / 2, y = (c.Height() - m.height) / 2;
    // Outline: the mask stamped round a circle in a dark ink, then a soft drop, then the face.
    for (int i = 0; i < 16; ++i) {
        // Sixteen stamps, 22.5 degrees apart and 6 pixels out, are close enough together to read
        // as one continuous outline.
        const float a = 2 * kPi * i / 16;
        c.DrawMask(m.coverage, m.width, m.height, x + static_cast<int>(std::lround(6 * std::cos(a))),
                   y + static_cast<int>(std::lround(6 * std::sin(a))), Rgb8(30, 24, 20, 0.55f), false);
    }
    Canvas face(m.width, m.height);
    for (int yy = 0; yy < m.height; ++yy)
        for (int xx = 0; xx < m.width; ++xx) {
            const float a = m.coverage[static_cast<std::size_t>(yy) * m.width + xx] / 255.0f;
            // The gradient runs over the height of the ink, so the first row gets `top` in full
            // and the last gets `bottom`. The lower limit of 1 prevents a division by zero for a
            // mask one row high.
            const Rgba col = Mix(top, bottom, static_cast<float>(yy) / std::max(1, m.height - 1));
            float* p = face.At(xx, yy);
            // Colour is stored multiplied by coverage, so partly covered edge pixels carry only
            // their share of it.
            p[0] = col.r * a;
            p[1] = col.g * a;
            p[2] = col.b * a;
            p[3] = a;
        }
    // Placed at the same offset as the undisplaced mask and drawn last, so only the part of the
    // outline outside the letters stays visible.
    c.Draw(face, x, y);
    return c;
}

Canvas UiPainter::SuitIcon(Suit suit) {
    Canvas c(128, 128);
    c.Fill(Whole(c), Rgb8(252, 250, 245), [](float x, float y) { return sdf::Circle({x, y}, {64, 64}, 60.0f); });
    c.Fill(Whole(c), Rgb8(150, 152, 162), [](float x, float y) {
        return sdf::Ring(sdf::Circle({x, y}, {64, 64}, 59.0f), 1.2f);
    });
    const Rgba ink = SuitInk(suit);
    // The suit is a unit-sized shape scaled by 34, which leaves a pale margin inside the disc of
    // radius 60.
    const Placement at{64, 64, 34.0f, false};
    c.FillShape(at, 1.1f, ink, [suit](V2 p) { return SuitShape(suit, p); });
    return c;
}

Canvas UiPainter::AppIcon() {
    Canvas c(256, 256);
    c.FillPainted(
        Whole(c), [](float x, float y) { return sdf::RoundBox({x, y}, {128, 128}, {120, 120}, 44.0f); },
        [&](float, float y) { return Mix(Rgb8(34, 128, 78), Rgb8(14, 78, 46), Vertical(y, c)); });
    c.Fill(Whole(c), Rgb8(10, 56, 32), [](float x, float y) {
        return sdf::Ring(sdf::RoundBox({x, y}, {128, 128}, {120, 120}, 44.0f), 2.0f);
    });
    // A card turned by `degrees` about its centre, with its suit at `pip` from the centre.
    const auto card = [&](V2 centre, float degrees, Suit suit, V2 pip) {
        const float a = degrees * kPi / 180.0f, ca = std::cos(a), sa = std::sin(a);
        const auto local = [=](float x, float y) {
            const V2 d{x - centre.x, y - centre.y};
            // Turns the offset from the card's centre back by `degrees`, so body and suit can be
            // described as if the card stood straight. A positive angle tips the top to the right:
            // 8 degrees moves it about 11 pixels.
            return V2{ca * d.x + sa * d.y, -sa * d.x + ca * d.y};
        };
        const auto body = [=](float x, float y) { return sdf::RoundBox(local(x, y), {0, 0}, {56, 78}, 12.0f); };
        // Subtracting 3 grows the card by 3 pixels all round. The body painted next covers all but
        // that rim, which separates the two pale cards where they overlap.
        c.Fill(Whole(c), Rgb8(20, 40, 30), [=](float x, float y) { return body(x, y) - 3.0f; });  // rim shade
        c.Fill(Whole(c), Rgb8(252, 250, 244), body);
        c.Fill(Whole(c), SuitInk(suit), [=](float x, float y) {
            const V2 p = local(x, y) - pip;
            // The point is divided by 34 to reach the suit's unit size and the distance multiplied
            // back, so the fill still receives pixels. The sign of y flips because canvas y grows
            // downwards.
            return SuitShape(suit, {p.x / 34.0f, -p.y / 34.0f}) * 34.0f;
        });
    };
    // The heart sits high on the card behind, where the front card leaves it in view.
    card({102, 124}, -14.0f, Suit::Heart, {-22, -30});
    // Painted second so that it lies on top, tilted the other way from the heart to make a small
    // fan.
    card({150, 134}, 8.0f, Suit::Spade, {0, 0});
    return c;
}

}  // namespace tolvar::assets
