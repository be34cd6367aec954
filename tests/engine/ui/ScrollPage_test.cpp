/*
 * Checks that a scroll page keeps its offset within the content's overhang, tells drags from taps,
 * and hides clipped content from taps. Build sets up the same viewport and rows for each test,
 * with click counters in Pages. Offsets grow as the content moves up, so dragging upwards reveals
 * lower rows.
 */
#include "engine/ui/ScrollPage.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"

namespace tolvar {
namespace {

using ui_test::UiTestScene;

// A 600-unit viewport in the middle of the screen showing a 1200-unit page of rows, top aligned.
struct Pages {
    ScrollPage* page = nullptr;
    RectNode* content = nullptr;
    Button* firstRow = nullptr;
    Button* lastRow = nullptr;
    // The buttons count through the addresses of these fields, so Build fills a Pages in place; a
    // copy's counters would stay still.
    int firstClicks = 0;
    int lastClicks = 0;
};

void Build(UiTestScene& scene, Pages& p) {
    RectNode& view = RectNode::Create(scene.canvas, "StatisticsMenu", RectLayout::Fixed({0.5f, 0.5f}, {1080, 600}));
    p.page = &view.AddComponent<ScrollPage>();
    // Anchor and pivot both at the top line up the top edges, leaving the whole overhang of 1200 -
    // 600 = 600 units below.
    p.content = &RectNode::Create(view, "Rows", RectLayout::Fixed({0.5f, 1}, {1080, 1200}, {}, {0.5f, 1}));
    p.page->SetContent(p.content);
    p.firstRow = &scene.MakeButton(*p.content, "Row0", RectLayout::Fixed({0.5f, 1}, {1000, 200}, {0, -100}), &p.firstClicks);
    p.lastRow = &scene.MakeButton(*p.content, "Row9", RectLayout::Fixed({0.5f, 0}, {1000, 200}, {0, 100}), &p.lastClicks);
    scene.Step();
}

TEST(ScrollPageOffset, StaysWithinTheContentsOverhang) {
    UiTestScene scene;
    Pages p;
    Build(scene, p);
    EXPECT_EQ(p.page->MaxOffset(), Vec2(0, 600));
    const float restY = p.content->AnchoredPosition().y;
    p.page->SetOffset({50, 400});
    EXPECT_EQ(p.page->Offset(), Vec2(0, 400)) << "no horizontal scrolling";
    EXPECT_EQ(p.content->AnchoredPosition().y, restY + 400);
    p.page->ScrollBy({0, 5000});
    EXPECT_EQ(p.page->Offset(), Vec2(0, 600));
    p.page->ScrollBy({0, -9000});
    EXPECT_EQ(p.page->Offset(), Vec2(0, 0));

    p.content->SetSize({1080, 900});  // fewer rows
    p.page->SetOffset({0, 1000});
    // The limit follows the new height: 900 - 600 = 300.
    EXPECT_EQ(p.page->Offset(), Vec2(0, 300));
}

TEST(ScrollPageDrag, ADragScrollsAndDoesNotClickWhereItBegan) {
    UiTestScene scene;
    Pages p;
    Build(scene, p);
    const Vec2 start = UiDriver::CentreOf(*p.firstRow);
    scene.driver.Drag(start, start + Vec2{0, 300}, 10);
    // The canvas is shown 1:1, so 300 pixels of drag are 300 units of offset.
    EXPECT_NEAR(p.page->Offset().y, 300, 1e-3f);
    EXPECT_EQ(p.firstClicks, 0);
    EXPECT_EQ(scene.ui.DraggedPage(), nullptr);

    // A wobble below the threshold is still a tap.
    p.page->SetOffset({0, 0});
    scene.driver.Drag(start, start + Vec2{4, 5}, 3);
    EXPECT_EQ(p.firstClicks, 1);

    p.page->SetDraggable(false);
    scene.driver.Drag(start, start + Vec2{0, 300}, 10);
    EXPECT_EQ(p.page->Offset().y, 0);
}

TEST(ScrollPageClip, ContentOutsideTheViewportCannotBeTapped) {
    UiTestScene scene;
    int behind = 0;
    scene.MakeButton(scene.canvas, "Behind", RectLayout::Fill(), &behind);
    Pages p;
    Build(scene, p);
    // The last row lies below the viewport: a tap there reaches what is behind the page.
    const Vec2 lastRow = UiDriver::CentreOf(*p.lastRow);
    // The viewport spans y 660 to 1260 and the row's centre is at 160; scrolling by the full 600
    // lifts it to 760, inside the viewport.
    ASSERT_LT(lastRow.y, p.page->Rect()->ScreenRect().min.y);
    EXPECT_FALSE(scene.driver.Tap(*p.lastRow));
    EXPECT_EQ(behind, 1);
    p.page->SetOffset(p.page->MaxOffset());
    EXPECT_TRUE(scene.driver.Tap(*p.lastRow));
    EXPECT_EQ(p.lastClicks, 1);
}

}  // namespace
}  // namespace tolvar
