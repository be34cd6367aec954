#include "engine/sdl/FrameDamage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tolvar {
namespace {

constexpr PixelRect kViewport{0, 0, 1000, 500};

struct Item {
    std::uint64_t hash;
    float x0, y0, x1, y1;
};

FrameDamage::Result Frame(FrameDamage& d, const std::vector<Item>& items, std::uint64_t global = 1) {
    d.Begin(global);
    for (const Item& i : items) d.Add(i.hash, i.x0, i.y0, i.x1, i.y1);
    return d.Finish(kViewport);
}

const std::vector<Item> kScene = {
    {1, 0, 0, 1000, 500},     // felt
    {2, 100, 100, 150, 170},  // a card
    {3, 700, 20, 900, 40},    // the timer's bar
    {4, 400, 300, 460, 380},  // another card
};

TEST(FrameDamageTest, TheFirstFrameAndFrameWideChangesRedrawEverything) {
    FrameDamage d;
    EXPECT_EQ(Frame(d, kScene), FrameDamage::Result::Full);
    ASSERT_EQ(d.Rects().size(), 1u);
    EXPECT_EQ(d.Rects()[0], kViewport);
    EXPECT_EQ(Frame(d, kScene), FrameDamage::Result::None);
    EXPECT_TRUE(d.Rects().empty());
    EXPECT_EQ(Frame(d, kScene, 2), FrameDamage::Result::Full);  // e.g. the viewport or the caret
    d.Invalidate();
    EXPECT_EQ(Frame(d, kScene, 2), FrameDamage::Result::Full);
    std::vector<Item> broken = kScene;
    broken[1].x1 = NAN;
    EXPECT_EQ(Frame(d, broken, 2), FrameDamage::Result::Full);
}

// Items that came or went damage where they show; the rest are matched by the runs that stayed
// at the start and at the end of the order, so they damage nothing.
TEST(FrameDamageTest, ItemsThatComeOrGoDamageOnlyWhereTheyShow) {
    const int m = FrameDamage::kMargin;
    const Item extra{9, 500, 200, 540, 260};
    const PixelRect extraRect{500 - m, 200 - m, 40 + 2 * m, 60 + 2 * m};
    struct Case {
        const char* what;
        std::vector<Item> before, after;
        std::vector<PixelRect> rects;
    };
    const auto with = [](std::vector<Item> items, std::size_t at, const Item& item) {
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), item);
        return items;
    };
    std::vector<Item> moved = with(kScene, 2, extra);
    moved.back().x0 += 10;  // the last card moved as well
    moved.back().x1 += 10;
    const Case cases[] = {
        {"one came in the middle", kScene, with(kScene, 2, extra), {extraRect}},
        {"one came at the end", kScene, with(kScene, kScene.size(), extra), {extraRect}},
        {"one went from the middle", with(kScene, 1, extra), kScene, {extraRect}},
        {"one came and another moved: all between them",
         kScene,
         moved,
         {extraRect, {700 - m, 20 - m, 200 + 2 * m, 20 + 2 * m}, {400 - m, 300 - m, 70 + 2 * m, 80 + 2 * m}}},
    };
    for (const Case& c : cases) {
        FrameDamage d;
        Frame(d, c.before);
        EXPECT_EQ(Frame(d, c.after), FrameDamage::Result::Partial) << c.what;
        std::vector<PixelRect> rects = d.Rects();
        EXPECT_EQ(rects.size(), c.rects.size()) << c.what;
        for (const PixelRect& r : c.rects) {
            EXPECT_NE(std::find(rects.begin(), rects.end(), r), rects.end()) << c.what << " " << r.x << "," << r.y;
        }
    }
}

// A shadow fading under its card: the part the card paints over in both frames is not redrawn,
// but the rim around it is, in bands that stay apart (their union would be the whole shadow).
TEST(FrameDamageTest, AChangeUnderAnOpaqueItemDamagesOnlyWhatShowsOfIt) {
    const int m = FrameDamage::kMargin;
    const auto frame = [](FrameDamage& d, std::uint64_t shadowHash, bool covered) {
        d.Begin(1);
        d.Add(1, 0, 0, 1000, 500);                 // felt
        d.Add(shadowHash, 100, 100, 200, 240);     // the shadow
        if (covered) d.AddCovered(1, 110, 120, 190, 220);
        d.Add(5, 105, 105, 195, 235);              // its card, opaque over the covered part
        return d.Finish(kViewport);
    };
    FrameDamage d;
    frame(d, 2, false);
    // The last frame set no covered part: all of the shadow where it was.
    ASSERT_EQ(frame(d, 3, true), FrameDamage::Result::Partial);
    ASSERT_EQ(d.Rects().size(), 1u);
    EXPECT_EQ(d.Rects()[0], (PixelRect{100 - m, 100 - m, 100 + 2 * m, 140 + 2 * m}));
    EXPECT_EQ(frame(d, 3, false), FrameDamage::Result::None);  // nothing changed: what was set stays
    ASSERT_EQ(frame(d, 4, true), FrameDamage::Result::Partial);
    std::vector<PixelRect> rects = d.Rects();
    const std::vector<PixelRect> bands = {{100 - m, 100 - m, 100 + 2 * m, 20 + m},
                                          {100 - m, 220, 100 + 2 * m, 20 + m},
                                          {100 - m, 120, 10 + m, 100},
                                          {190, 120, 10 + m, 100}};
    EXPECT_EQ(rects.size(), bands.size());
    for (const PixelRect& r : bands) {
        EXPECT_NE(std::find(rects.begin(), rects.end(), r), rects.end()) << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
}

TEST(FrameDamageTest, AChangedItemDamagesWhereItWasAndWhereItIs) {
    struct Case {
        const char* what;
        Item changed;  // replaces kScene[2]
        std::vector<PixelRect> rects;
    };
    const int m = FrameDamage::kMargin;
    const Case cases[] = {
        {"drawn differently in place", {33, 700, 20, 900, 40}, {{700 - m, 20 - m, 200 + 2 * m, 20 + 2 * m}}},
        {"moved a little: one rectangle", {3, 710, 25, 910, 45}, {{700 - m, 20 - m, 210 + 2 * m, 25 + 2 * m}}},
        {"moved far: two", {3, 100, 400, 300, 420},
         {{700 - m, 20 - m, 200 + 2 * m, 20 + 2 * m}, {100 - m, 400 - m, 200 + 2 * m, 20 + 2 * m}}},
        {"half off screen: cut to the viewport", {3, 950, 20, 1150, 40},
         {{700 - m, 20 - m, 200 + 2 * m, 20 + 2 * m}, {950 - m, 20 - m, 50 + m, 20 + 2 * m}}},
    };
    for (const Case& c : cases) {
        FrameDamage d;
        Frame(d, kScene);
        std::vector<Item> next = kScene;
        next[2] = c.changed;
        EXPECT_EQ(Frame(d, next), FrameDamage::Result::Partial) << c.what;
        std::vector<PixelRect> rects = d.Rects();
        ASSERT_EQ(rects.size(), c.rects.size()) << c.what;
        for (const PixelRect& r : c.rects) {
            EXPECT_NE(std::find(rects.begin(), rects.end(), r), rects.end()) << c.what << " " << r.x << "," << r.y;
        }
    }
}

TEST(FrameDamageTest, ScatteredDamageMergesIntoAFewRectanglesAndWideDamageIntoAFullFrame) {
    FrameDamage d;
    std::vector<Item> scene{{1, 0, 0, 1000, 500}};
    for (int i = 0; i < 12; ++i) {
        const float x = 20.0f + 80.0f * static_cast<float>(i);
        scene.push_back({static_cast<std::uint64_t>(10 + i), x, 10.0f + 35.0f * static_cast<float>(i), x + 10, 20.0f + 35.0f * static_cast<float>(i)});
    }
    Frame(d, scene);
    std::vector<Item> next = scene;
    for (std::size_t i = 1; i < next.size(); ++i) next[i].hash += 100;
    ASSERT_EQ(Frame(d, next), FrameDamage::Result::Partial);
    ASSERT_LE(d.Rects().size(), static_cast<std::size_t>(FrameDamage::kMaxRects));
    // Every damaged item lies in a rectangle, and no two rectangles overlap.
    for (std::size_t i = 1; i < next.size(); ++i) {
        bool inside = false;
        for (const PixelRect& r : d.Rects()) {
            inside = inside || (next[i].x0 >= r.x && next[i].x1 <= r.x + r.w && next[i].y0 >= r.y && next[i].y1 <= r.y + r.h);
        }
        EXPECT_TRUE(inside) << i;
    }
    for (std::size_t a = 0; a < d.Rects().size(); ++a) {
        for (std::size_t b = a + 1; b < d.Rects().size(); ++b) {
            const PixelRect& p = d.Rects()[a];
            const PixelRect& q = d.Rects()[b];
            EXPECT_FALSE(p.x < q.x + q.w && q.x < p.x + p.w && p.y < q.y + q.h && q.y < p.y + p.h) << a << " " << b;
        }
    }
    next[0].hash = 2;  // the felt itself: everything
    EXPECT_EQ(Frame(d, next), FrameDamage::Result::Full);
}

// A bar under its own upright mask (the timer's): when only the mask moved, what changes is
// where the old and the new visible parts differ; any other change damages the whole bar.
TEST(FrameDamageTest, ASlidingMaskDamagesOnlyWhatItUncoversOrCovers) {
    struct Clip {
        std::uint64_t content;
        int cx0, cy0, cx1, cy1;
    };
    struct Case {
        const char* what;
        Clip after;
        std::vector<PixelRect> rects;  // empty: nothing to redraw
    };
    const int m = FrameDamage::kMargin;
    const Clip before{7, 600, 0, 800, 60};  // shows x 700..800 of the bar (700..900, y 20..40)
    const Case cases[] = {
        {"slid left: a sliver less", {7, 595, 0, 795, 60}, {{795 - m, 20 - m, 5 + 2 * m, 20 + 2 * m}}},
        {"slid right: a sliver more", {7, 603, 0, 803, 60}, {{800 - m, 20 - m, 3 + 2 * m, 20 + 2 * m}}},
        {"the same pixels", {7, 600, 0, 800, 60}, {}},
        {"slid out of the bar: what showed", {7, 300, 0, 500, 60}, {{700 - m, 20 - m, 100 + 2 * m, 20 + 2 * m}}},
        {"the bar itself changed: all of it", {8, 595, 0, 795, 60}, {{700 - m, 20 - m, 200 + 2 * m, 20 + 2 * m}}},
    };
    const auto frame = [](FrameDamage& d, const Clip& clip) {
        d.Begin(1);
        for (const Item& i : kScene) {
            if (i.hash != 3) {
                d.Add(i.hash, i.x0, i.y0, i.x1, i.y1);
                continue;
            }
            const std::uint64_t hash = clip.content * 1000003u + static_cast<std::uint64_t>(clip.cx0 * 31 + clip.cx1);
            d.AddClipped(hash, clip.content, i.x0, i.y0, i.x1, i.y1, clip.cx0, clip.cy0, clip.cx1, clip.cy1);
        }
        return d.Finish(kViewport);
    };
    for (const Case& c : cases) {
        FrameDamage d;
        frame(d, before);
        const FrameDamage::Result result = frame(d, c.after);
        EXPECT_EQ(result, c.rects.empty() ? FrameDamage::Result::None : FrameDamage::Result::Partial) << c.what;
        EXPECT_EQ(d.Rects(), c.rects) << c.what;
    }
}

}  // namespace
}  // namespace tolvar
