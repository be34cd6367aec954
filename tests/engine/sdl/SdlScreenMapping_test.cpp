#include "engine/sdl/SdlScreenMapping.h"

#include <gtest/gtest.h>

namespace tolvar {
namespace {

constexpr float kMin = 4.0f / 3.0f;
constexpr float kMax = 21.0f / 9.0f;

TEST(SdlScreenMappingTest, ViewportFillsAllowedAspectsAndBoxesTheRest) {
    struct Case {
        int w, h;
        float minAspect, maxAspect;
        PixelRect expected;
    };
    const Case cases[] = {
        {1600, 900, kMin, kMax, {0, 0, 1600, 900}},      // 16:9 fills
        {1200, 900, kMin, kMax, {0, 0, 1200, 900}},      // exactly 4:3 fills
        {2560, 900, kMin, kMax, {230, 0, 2100, 900}},    // ultra-wide: bars at the sides
        {900, 1600, kMin, kMax, {0, 462, 900, 675}},     // portrait: bars above and below
        {900, 1600, 0.0f, 0.0f, {0, 0, 900, 1600}},      // no limits: always fills
        {0, 0, kMin, kMax, {0, 0, 1, 1}},                // a zero-sized window stays drawable
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SdlScreenMapping::FitViewport(c.w, c.h, c.minAspect, c.maxAspect), c.expected)
            << c.w << "x" << c.h;
    }
}

TEST(SdlScreenMappingTest, WindowPointsFlipToBottomLeftOriginAndFollowHighDpi) {
    SdlScreenMapping m;
    m.Update(800, 600, 800, 600, kMin, kMax);
    EXPECT_EQ(m.FromWindow(0, 0), Vec2(0, 600));
    EXPECT_EQ(m.FromWindow(800, 600), Vec2(800, 0));
    EXPECT_EQ(m.FromWindow(100, 50), Vec2(100, 550));

    // A high-DPI window: twice as many drawable pixels as points.
    m.Update(800, 600, 1600, 1200, kMin, kMax);
    EXPECT_EQ(m.FromWindow(400, 300), Vec2(800, 600));
    EXPECT_EQ(m.FromWindow(0, 600), Vec2(0, 0));
}

TEST(SdlScreenMappingTest, LetterboxedPointsAreRelativeToTheViewport) {
    SdlScreenMapping m;
    m.Update(2560, 900, 2560, 900, kMin, kMax);  // viewport x 230, width 2100
    EXPECT_EQ(m.FromWindow(230, 900), Vec2(0, 0));
    EXPECT_EQ(m.FromWindow(2330, 0), Vec2(2100, 900));
    EXPECT_EQ(m.FromWindow(100, 450).x, -130.0f);  // in the bar: outside the scene, not clamped

    m.Update(900, 1600, 900, 1600, kMin, kMax);  // viewport y 462, height 675
    EXPECT_EQ(m.FromWindow(0, 462 + 675), Vec2(0, 0));
    EXPECT_EQ(m.FromWindow(0, 462), Vec2(0, 675));
}

TEST(SdlScreenMappingTest, TouchCoordinatesAreNormalisedToTheWindow) {
    SdlScreenMapping m;
    m.Update(800, 450, 1600, 900, kMin, kMax);
    EXPECT_EQ(m.FromTouch(0.5f, 0.25f), Vec2(800, 675));
    EXPECT_EQ(m.FromTouch(0.0f, 1.0f), Vec2(0, 0));
    EXPECT_EQ(m.FromTouch(1.0f, 0.0f), Vec2(1600, 900));
    // A touch and a mouse press on the same spot land on the same screen pixel.
    EXPECT_EQ(m.FromTouch(0.25f, 0.5f), m.FromWindow(200, 225));
}

TEST(SdlScreenMappingTest, ToDrawableInvertsTheMapping) {
    SdlScreenMapping m;
    m.Update(2560, 900, 2560, 900, kMin, kMax);
    const Vec2 screen = m.FromWindow(1000, 300);
    EXPECT_EQ(m.ToDrawable(screen), Vec2(1000, 300));
}

}  // namespace
}  // namespace tolvar
