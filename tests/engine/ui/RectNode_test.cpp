#include "engine/ui/RectNode.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"

namespace tolvar {
namespace {

using ui_test::UiTestScene;

void ExpectRect(const Bounds& actual, const Bounds& expected, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f);
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f);
    EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3f);
    EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3f);
}

// On a 1080 x 1920 canvas shown 1:1, a 200 x 100 rectangle placed by anchor, pivot and position.
TEST(RectNodeLayout, AnchorPivotAndPositionPlaceTheRectangle) {
    struct Case {
        const char* name;
        Vec2 anchor, pivot, position;
        Bounds expected;
    };
    const Case cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {{440, 910}, {640, 1010}}},
        {"top right corner, inset", {1, 1}, {1, 1}, {-10, -20}, {{870, 1800}, {1070, 1900}}},
        {"bottom left, pivot at its own corner", {0, 0}, {0, 0}, {5, 6}, {{5, 6}, {205, 106}}},
        {"bottom centre, pivot top", {0.5f, 0}, {0.5f, 1}, {0, 300}, {{440, 200}, {640, 300}}},
        {"left middle, pivot right: hangs outside", {0, 0.5f}, {1, 0.5f}, {0, 0}, {{-200, 910}, {0, 1010}}},
    };
    UiTestScene scene;
    for (const Case& c : cases) {
        RectNode& r = RectNode::Create(scene.canvas, c.name, RectLayout::Fixed(c.anchor, {200, 100}, c.position, c.pivot));
        ExpectRect(r.ScreenRect(), c.expected, c.name);
        EXPECT_EQ(r.Size(), Vec2(200, 100));
    }
}

TEST(RectNodeLayout, StretchedRectanglesFollowTheWindowAndFixedOnesKeepTheirSize) {
    UiTestScene scene;
    // A panel filling the canvas with margins, a close button pinned to its top right, and a bar
    // of fixed size pinned to the canvas bottom.
    RectNode& panel = RectNode::Create(scene.canvas, "Panel", RectLayout::Fill({10, 20}, {30, 40}));
    RectNode& close = RectNode::Create(panel, "Close", RectLayout::Fixed({1, 1}, {80, 80}, {-5, -5}, {1, 1}));
    RectNode& bar = RectNode::Create(scene.canvas, "Bar", RectLayout::Fixed({0.5f, 0}, {1080, 274}, {}, {0.5f, 0}));

    ExpectRect(panel.ScreenRect(), {{10, 20}, {1050, 1880}}, "panel");
    ExpectRect(close.ScreenRect(), {{965, 1795}, {1045, 1875}}, "close");

    // A taller phone: same width, more height. The canvas keeps 1080 units across.
    scene.engine.GetCamera().SetScreenSize(1080, 2400);
    scene.Step();
    ExpectRect(panel.ScreenRect(), {{10, 20}, {1050, 2360}}, "panel after resize");
    ExpectRect(close.ScreenRect(), {{965, 2275}, {1045, 2355}}, "close after resize");
    ExpectRect(bar.ScreenRect(), {{0, 0}, {1080, 274}}, "bar after resize");
    EXPECT_EQ(close.Size(), Vec2(80, 80));
    EXPECT_EQ(close.AnchoredPosition(), Vec2(-5, -5));

    // Half the pixels: everything scales by one factor.
    scene.engine.GetCamera().SetScreenSize(540, 1200);
    scene.Step();
    ExpectRect(close.ScreenRect(), {{482.5f, 1137.5f}, {522.5f, 1177.5f}}, "close at half scale");
}

TEST(RectNodeLayout, MovingTheNodeDirectlyMovesItsAnchoredPosition) {
    UiTestScene scene;
    RectNode& panel = RectNode::Create(scene.canvas, "Panel", RectLayout::Fill());
    RectNode& bar = RectNode::Create(panel, "Bar", RectLayout::Fixed({1, 0.5f}, {300, 100}));
    ASSERT_EQ(bar.LocalPosition().XY(), Vec2(540, 0));  // the panel's pivot is its centre

    // A message bar slid by its local position (as a local move tween would).
    bar.SetLocalPosition({240, 0, 0});
    EXPECT_EQ(bar.AnchoredPosition(), Vec2(-300, 0));

    // The anchored position survives a change of the parent's size.
    panel.SetSizeOffset({-200, 0});
    EXPECT_EQ(bar.AnchoredPosition(), Vec2(-300, 0));
    EXPECT_EQ(bar.LocalPosition().XY(), Vec2(140, 0));

    // And the other way round: setting the anchored position moves the node, z untouched.
    bar.SetLocalPosition({140, 0, 7});
    bar.SetAnchoredPosition({0, 50});
    EXPECT_EQ(bar.LocalPosition(), Vec3(440, 50, 7));
}

TEST(RectNodeLayout, SetSizeGivesThatSizeWhateverTheAnchors) {
    UiTestScene scene;
    RectNode& strip = RectNode::Create(scene.canvas, "Strip");
    strip.SetAnchors({0, 0.25f}, {1, 0.75f});  // stretches across, half the height
    strip.SetSizeOffset({0, 0});
    EXPECT_EQ(strip.Size(), Vec2(1080, 960));
    strip.SetSize({1000, 100});
    EXPECT_EQ(strip.Size(), Vec2(1000, 100));
    EXPECT_EQ(strip.SizeOffset(), Vec2(-80, -860));
}

TEST(RectNodeHitTest, ScaleAndTurnsCountAndAZeroScaleHitsNothing) {
    UiTestScene scene;
    RectNode& r = RectNode::Create(scene.canvas, "R", RectLayout::Fixed({0.5f, 0.5f}, {400, 100}));
    EXPECT_TRUE(r.ContainsScreenPoint({700, 960}));
    EXPECT_FALSE(r.ContainsScreenPoint({540, 1100}));

    r.SetLocalEulerAngles({0, 0, 90});  // now 100 wide, 400 tall
    EXPECT_FALSE(r.ContainsScreenPoint({700, 960}));
    EXPECT_TRUE(r.ContainsScreenPoint({540, 1100}));

    r.SetLocalEulerAngles({0, 0, 0});
    r.SetLocalScale({0, 0, 1});  // a panel hidden by scaling it to nothing
    EXPECT_FALSE(r.ContainsScreenPoint({540, 960}));
}

TEST(RectNodeScreen, ScreenPositionRoundTripsAtAnyScale) {
    UiTestScene scene(540, 960);  // factor 0.5
    RectNode& page = RectNode::Create(scene.canvas, "Page", RectLayout::Fixed({0.5f, 1}, {1080, 3000}, {}, {0.5f, 0.5f}));
    // A page placed with its top edge at the top of the window, in pixels.
    const float heightPixels = page.Size().y * 0.5f;
    page.SetScreenPosition({270, 960 - heightPixels * 0.5f});
    EXPECT_NEAR(page.ScreenRect().max.y, 960, 1e-3f);
    EXPECT_NEAR(page.ScreenPosition().x, 270, 1e-3f);
    EXPECT_NEAR(page.ScreenPosition().y, 960 - heightPixels * 0.5f, 1e-3f);
    EXPECT_NEAR(page.AnchoredPosition().y, -1500, 1e-3f);
}

TEST(RectNodeLayout, RelayoutAfterMovingToAnotherParent) {
    UiTestScene scene;
    RectNode& left = RectNode::Create(scene.canvas, "Left", RectLayout::Fixed({0.25f, 0.5f}, {400, 400}));
    RectNode& right = RectNode::Create(scene.canvas, "Right", RectLayout::Fixed({0.75f, 0.5f}, {200, 200}));
    RectNode& child = RectNode::Create(left, "Child", RectLayout::Fill());
    ASSERT_EQ(child.Size(), Vec2(400, 400));
    ASSERT_TRUE(child.SetParent(right, false));
    child.Relayout();
    EXPECT_EQ(child.Size(), Vec2(200, 200));
    ExpectRect(child.ScreenRect(), right.ScreenRect(), "child fills its new parent");
    EXPECT_EQ(child.GetCanvas(), right.GetCanvas());
}

}  // namespace
}  // namespace tolvar
