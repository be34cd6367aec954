/*
 * Checks how a canvas converts between window pixels and its own units, and which canvas receives
 * a tap where several overlap. Each scenario builds its own UiTestScene, whose screen canvas
 * starts at 1080 x 1920. A camera resize, a new button or a destroyed canvas is followed by
 * Step(), which runs a frame, before results are read or taps are sent.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"

namespace tolvar {
namespace {

using ui_test::UiTestScene;

// The width factor is screen.x / 1080 and the height factor screen.y / 1920; FitInside takes the
// smaller of the two and Cover the larger. At 1080 x 2400 they are 1.0 and 1.25, so Cover yields a
// canvas of 864 x 1920 units.
TEST(CanvasScale, EachModeGivesItsFactorAndSize) {
    struct Case {
        CanvasScale mode;
        Vec2 screen;
        float factor;
    };
    // Reference 1080 x 1920.
    const Case cases[] = {
        {CanvasScale::MatchWidth, {540, 960}, 0.5f},    {CanvasScale::MatchHeight, {540, 960}, 0.5f},
        {CanvasScale::MatchWidth, {1080, 2400}, 1.0f},  {CanvasScale::MatchHeight, {1080, 2400}, 1.25f},
        {CanvasScale::FitInside, {1080, 2400}, 1.0f},   {CanvasScale::Cover, {1080, 2400}, 1.25f},
        {CanvasScale::MatchWidth, {1920, 1080}, 1920.0f / 1080.0f},
        {CanvasScale::MatchHeight, {1920, 1080}, 1080.0f / 1920.0f},
        {CanvasScale::FitInside, {1920, 1080}, 1080.0f / 1920.0f},
        {CanvasScale::Cover, {1920, 1080}, 1920.0f / 1080.0f},
    };
    UiTestScene scene;
    Canvas& canvas = *scene.canvas.GetComponent<Canvas>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " at " << c.screen.x << "x" << c.screen.y);
        canvas.SetScaleMode(c.mode);
        canvas.SetScreenSize(c.screen);
        EXPECT_NEAR(canvas.ScaleFactor(), c.factor, 1e-5f);
        EXPECT_NEAR(canvas.Size().x, c.screen.x / c.factor, 1e-2f);
        EXPECT_NEAR(canvas.Size().y, c.screen.y / c.factor, 1e-2f);
        // The canvas covers the window exactly, origin at the bottom left.
        const Bounds r = scene.canvas.ScreenRect();
        EXPECT_NEAR(r.min.x, 0, 1e-3f);
        EXPECT_NEAR(r.max.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(r.max.y, c.screen.y, 1e-2f);
        const Vec2 p{123, 456};
        EXPECT_NEAR(canvas.ScreenToCanvas(canvas.CanvasToScreen(p)).x, p.x, 1e-3f);
        EXPECT_NEAR(canvas.CanvasToScreen(p).y, p.y * c.factor, 1e-3f);
    }
}

TEST(CanvasScale, AWindowResizeIsPickedUpOnTheNextFrame) {
    UiTestScene scene;
    Canvas& canvas = *scene.canvas.GetComponent<Canvas>();
    scene.engine.GetCamera().SetScreenSize(720, 1600);
    // The camera already has the new size, but the canvas keeps the old one until a frame runs.
    EXPECT_EQ(canvas.ScreenSize(), Vec2(1080, 1920));
    scene.Step();
    EXPECT_EQ(canvas.ScreenSize(), Vec2(720, 1600));
    // The factor is 720 / 1080, so the width stays 1080 units and the height becomes 2400.
    EXPECT_NEAR(canvas.Size().y, 1600.0f * 1080.0f / 720.0f, 1e-2f);
}

TEST(WorldCanvas, MapsThroughItsNodeAndTheCamera) {
    UiTestScene scene;
    Camera& camera = scene.engine.GetCamera();
    camera.SetPosition({0, 0, -10});
    Node& seat = scene.engine.Root().CreateChild("Seat");
    seat.SetLocalPosition({2, 3, 0});
    RectNode& label = scene.ui.CreateWorldCanvas(seat, "SeatLabel", {300, 60});
    label.SetLocalScale({0.01f, 0.01f, 1});  // 300 canvas units = 3 world units
    Canvas& canvas = *label.GetComponent<Canvas>();
    EXPECT_EQ(canvas.Space(), CanvasSpace::World);

    const Vec2 centre = camera.WorldToScreen({2, 3, 0}).XY();
    // The label is centred on the seat at x = 2 and reaches 1.5 world units to each side, so its
    // right edge is at 3.5.
    const Vec2 right = camera.WorldToScreen({3.5f, 3, 0}).XY();
    const Bounds r = label.ScreenRect();
    EXPECT_NEAR(r.Center().x, centre.x, 1e-2f);
    EXPECT_NEAR(r.Center().y, centre.y, 1e-2f);
    EXPECT_NEAR(r.max.x, right.x, 1e-2f);
    EXPECT_NEAR(canvas.ScaleFactor(), 0.01f * camera.PixelsPerUnit(), 1e-4f);

    // A button on the world canvas takes taps; a screen canvas lies over it.
    int worldClicks = 0;
    scene.MakeButton(label, "Tap", RectLayout::Fill(), &worldClicks);
    scene.Step();
    scene.TapAt(centre);
    EXPECT_EQ(worldClicks, 1);
    int overlayClicks = 0;
    // Added after the world button has taken one tap; the next tap at the same point must stop
    // here and leave worldClicks at 1.
    scene.MakeButton(scene.canvas, "Cover", RectLayout::Fill(), &overlayClicks);
    scene.Step();
    scene.TapAt(centre);
    EXPECT_EQ(worldClicks, 1);
    EXPECT_EQ(overlayClicks, 1);
}

TEST(CanvasOrder, HigherSortOrderIsOnTopAndEqualOrdersPutTheLaterOnTop) {
    UiTestScene scene;
    // Created before Late, so its sort order is what puts it on top, not its age.
    RectNode& popup = scene.ui.CreateScreenCanvas(scene.engine.Root(), "Popup", {.sortOrder = 5});
    RectNode& late = scene.ui.CreateScreenCanvas(scene.engine.Root(), "Late");
    int base = 0, top = 0, later = 0;
    scene.MakeButton(scene.canvas, "A", RectLayout::Fill(), &base);
    scene.MakeButton(late, "B", RectLayout::Fill(), &later);
    scene.Step();
    scene.TapAt({500, 500});
    EXPECT_EQ(later, 1);
    scene.MakeButton(popup, "C", RectLayout::Fill(), &top);
    scene.Step();
    scene.TapAt({500, 500});
    EXPECT_EQ(top, 1);
    // The second tap reached neither lower canvas: the sum is still the 1 from the first.
    EXPECT_EQ(base + later, 1);
}

TEST(CanvasLifetime, DestroyingTheCanvasAloneLeavesItsTreeStandingAlone) {
    UiTestScene scene;
    RectNode& extra = scene.ui.CreateScreenCanvas(scene.engine.Root(), "Extra");
    RectNode& child = RectNode::Create(extra, "Child", RectLayout::Fixed({0, 0}, {10, 10}));
    ASSERT_NE(child.GetCanvas(), nullptr);
    // Destroys the component, not its node, so child is still there to be asked for its canvas.
    extra.GetComponent<Canvas>()->Destroy();
    scene.Step();
    EXPECT_EQ(child.GetCanvas(), nullptr);
    EXPECT_EQ(scene.ui.Canvases().size(), 1u);
    EXPECT_EQ(scene.ui.ElementAt({5, 5}), nullptr);
}

}  // namespace
}  // namespace tolvar
