// The flung page: it follows a held pointer, forbids button presses once fast, runs on after the
// release losing 5 % a frame at 60 frames a second until it is slower than 150 px/s, never leaves
// its two ends, and holds still while locked or when the press began off the page.

#include "shell/PageDrag.h"

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/ScrollPage.h"
#include "engine/ui/UiSystem.h"
#include "support/HeadlessFixture.h"

namespace tolvar {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class PageDragTest : public HeadlessFixture {
protected:
    PageDragTest() {
        UiSystem& ui = engine().Root().AddComponent<UiSystem>();
        CanvasSettings settings;
        settings.referenceSize = {1000.0f, 1000.0f};
        RectNode& canvas = ui.CreateScreenCanvas(engine().Root(), "Canvas", settings);
        RectNode& pageNode = RectNode::Create(canvas, "Page", RectLayout::Fill());
        page = &pageNode.AddComponent<ScrollPage>();
        page->SetDraggable(false);
        RectNode& content =
            RectNode::Create(pageNode, "Content", RectLayout::Fixed({0.5f, 1.0f}, {100.0f, 5000.0f}, {}, {0.5f, 1.0f}));
        page->SetContent(&content);
        drag = &pageNode.AddComponent<PageDrag>();
        drag->page = page;
        drag->SetEnabled(false);  // the tests step it by hand
        backend.StepFrame();
        ui.RefreshScreenSize();
        at = {500.0f, 500.0f};
    }

    // One frame of the pointer: queued events applied, then the drag's step.
    void Frame() {
        input.BeginFrame();
        drag->Step(input, kFrame);
    }
    void Press() {
        input.QueuePress(at);
        Frame();
    }
    void MoveBy(float dy) {
        at.y += dy;
        input.QueueMove(at);
        Frame();
    }
    void Release() {
        input.QueueRelease(at);
        Frame();
    }

    Input input;
    Vec2 at;
    ScrollPage* page = nullptr;
    PageDrag* drag = nullptr;
};

TEST_F(PageDragTest, TenPixelsUpInAFrameIsSixHundredPerSecondAndForbidsPressesWhileHeld) {
    ASSERT_GT(drag->MaxOffset(), 1000.0f);
    Press();
    EXPECT_FLOAT_EQ(drag->velocity, 0.0f);  // a press stops the page
    MoveBy(10.0f);
    EXPECT_NEAR(drag->Offset(), 10.0f, 1e-3f);  // followed the pointer
    EXPECT_NEAR(drag->velocity, 600.0f * (1.0f - 3.0f * kFrame), 1e-2f);  // 600, then the frame's damping
    EXPECT_FALSE(drag->BtnBan);
    Frame();  // still held
    EXPECT_TRUE(drag->BtnBan);
    Release();
    EXPECT_FALSE(drag->BtnBan);
}

TEST_F(PageDragTest, AFlungPageSlowsByFivePercentAFrameAndStopsBelowTheLimit) {
    Press();
    MoveBy(20.0f);  // 1200 px/s
    Release();      // the release frame still moves by the last speed
    float previous = drag->velocity;
    ASSERT_GT(previous, PageDrag::kBanSpeed);
    int frames = 0;
    while (drag->velocity != 0.0f && frames < 200) {
        const float before = drag->Offset();
        Frame();
        ++frames;
        if (drag->velocity != 0.0f) {
            EXPECT_NEAR(drag->velocity, previous * 0.95f, 1e-2f);
            EXPECT_NEAR(drag->Offset() - before, previous * kFrame, 1e-2f);
        } else {
            EXPECT_LE(previous * 0.95f, PageDrag::kBanSpeed);
        }
        previous = drag->velocity;
    }
    EXPECT_LT(frames, 200);
    const float rest = drag->Offset();
    Frame();
    EXPECT_FLOAT_EQ(drag->Offset(), rest);
}

TEST_F(PageDragTest, NeverPastTheTopNorTheBottom) {
    Press();
    MoveBy(-300.0f);  // pulled down at the top
    EXPECT_FLOAT_EQ(drag->Offset(), 0.0f);
    EXPECT_FLOAT_EQ(drag->velocity, 0.0f);
    Release();
    drag->Scroll(1.0e6f);
    EXPECT_FLOAT_EQ(drag->Offset(), drag->MaxOffset());
    Press();
    MoveBy(300.0f);
    EXPECT_FLOAT_EQ(drag->Offset(), drag->MaxOffset());
    EXPECT_NEAR(page->Offset().y, page->MaxOffset().y, 1e-2f);
    Release();
    drag->Scroll(-1.0e6f);
    EXPECT_FLOAT_EQ(drag->Offset(), 0.0f);
}

TEST_F(PageDragTest, LockedOrPressedOffThePageItHoldsStill) {
    drag->SceenLock();
    Press();
    MoveBy(50.0f);
    Release();
    drag->Scroll(100.0f);
    EXPECT_FLOAT_EQ(drag->Offset(), 0.0f);
    drag->ScreenUnLock();

    at = {500.0f, 5000.0f};  // above the window, off the page
    Press();
    MoveBy(50.0f);
    Release();
    EXPECT_FLOAT_EQ(drag->Offset(), 0.0f);
}

}  // namespace
}  // namespace tolvar
