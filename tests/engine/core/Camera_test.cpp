/*
 * Checks that the camera maps screen pixels to world units and back without loss, and that screen
 * and view sizes of zero or below still give finite results.
 */
#include "engine/core/Camera.h"

#include <gtest/gtest.h>

namespace tolvar {
namespace {

TEST(Camera, ConvertsBetweenScreenPixelsAndWorldBothWays) {
    Camera cam;
    cam.SetScreenSize(1920, 1080);
    cam.SetOrthographicSize(5);  // 10 units tall: 108 px per unit
    // The view reaches 5 units above and below this centre, so the bottom edge lies at y = 2 - 5 =
    // -3 and the top edge at 7.
    cam.SetPosition({1, 2, -10});
    EXPECT_FLOAT_EQ(108.0f, cam.PixelsPerUnit());
    EXPECT_NEAR(17.7778f, cam.VisibleWidth(), 1e-3f);

    // The screen's bottom-left corner, centre and top-right corner.
    Vec3 bl = cam.ScreenToWorld(Vec2{0, 0});
    EXPECT_NEAR(1 - 17.7778f / 2, bl.x, 1e-3f);
    EXPECT_NEAR(-3, bl.y, 1e-4f);
    EXPECT_NEAR(-10, bl.z, 1e-6f);
    Vec3 centre = cam.ScreenToWorld(Vec2{960, 540});
    EXPECT_NEAR(1, centre.x, 1e-5f);
    EXPECT_NEAR(2, centre.y, 1e-5f);
    EXPECT_NEAR(7, cam.ScreenToWorld(Vec2{1920, 1080}).y, 1e-4f);

    for (Vec3 w : {Vec3{0, 0, 9}, Vec3{-6.5f, 4.25f, 11}, Vec3{8, -3, 0}}) {
        Vec3 s = cam.WorldToScreen(w);
        // Screen z is the depth in front of the camera's z of -10, so 9 becomes 19; the way back
        // needs it to restore the world z.
        EXPECT_NEAR(w.z + 10, s.z, 1e-5f);
        Vec3 back = cam.ScreenToWorld(s);
        EXPECT_NEAR(w.x, back.x, 1e-4f);
        EXPECT_NEAR(w.y, back.y, 1e-4f);
        EXPECT_NEAR(w.z, back.z, 1e-4f);
    }
    // y grows upwards on screen as in the world.
    EXPECT_GT(cam.WorldToScreen({0, 1, 0}).y, cam.WorldToScreen({0, 0, 0}).y);
}

TEST(Camera, KeepsSizesUsable) {
    Camera cam;
    cam.SetScreenSize(0, -5);
    cam.SetOrthographicSize(0);
    EXPECT_EQ(1, cam.ScreenWidth());
    EXPECT_EQ(1, cam.ScreenHeight());
    EXPECT_TRUE(std::isfinite(cam.ScreenToWorld(Vec2{3, 3}).x));
}

}  // namespace
}  // namespace tolvar
