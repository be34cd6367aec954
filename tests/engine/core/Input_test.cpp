#include "engine/core/Input.h"

#include <gtest/gtest.h>

namespace tolvar {
namespace {

struct Edges {
    bool down, held, up;
    bool operator==(const Edges&) const = default;
};
Edges Of(const Input& in) { return {in.PointerDown(), in.PointerHeld(), in.PointerUp()}; }

TEST(Input, TakesOneEdgePerFrameAndKeepsTheRestInOrder) {
    Input in;
    // A tap quicker than a frame, then a second press, all queued before one frame.
    in.QueuePress({10, 20});
    in.QueueMove({15, 25});
    in.QueueRelease({16, 26});
    in.QueuePress({50, 60});
    in.BeginFrame();
    EXPECT_EQ((Edges{true, true, false}), Of(in));
    EXPECT_EQ((Vec2{15, 25}), in.PointerPosition());  // moved up to the waiting release
    in.BeginFrame();
    EXPECT_EQ((Edges{false, false, true}), Of(in));
    EXPECT_EQ((Vec2{16, 26}), in.PointerPosition());
    in.BeginFrame();
    EXPECT_EQ((Edges{true, true, false}), Of(in));
    in.BeginFrame();
    EXPECT_EQ((Edges{false, true, false}), Of(in));
    EXPECT_EQ(0u, in.QueuedEvents());
}

TEST(Input, DropsEdgesThatDoNotChangeTheState) {
    Input in;
    in.QueueRelease({1, 1});  // not held
    in.QueuePress({2, 2});
    in.QueuePress({3, 3});    // already held
    in.QueueMove({4, 4});
    in.BeginFrame();
    EXPECT_EQ((Edges{true, true, false}), Of(in));
    EXPECT_EQ((Vec2{4, 4}), in.PointerPosition());
    in.Reset();  // focus lost: released without an up edge
    in.BeginFrame();
    EXPECT_EQ((Edges{false, false, false}), Of(in));
}

}  // namespace
}  // namespace tolvar

namespace tolvar {
namespace {

TEST(Input, WheelTurnsOfAFrameAddUpAndLastOneFrame) {
    Input input;
    input.QueueWheel(1.0f);
    input.QueueWheel(0.5f);
    input.QueueWheel(-2.0f);
    EXPECT_EQ(input.WheelDelta(), 0.0f) << "applied at the next frame";
    input.BeginFrame();
    EXPECT_FLOAT_EQ(input.WheelDelta(), -0.5f);
    input.BeginFrame();
    EXPECT_EQ(input.WheelDelta(), 0.0f);
    input.QueueWheel(3.0f);
    input.Reset();
    input.BeginFrame();
    EXPECT_EQ(input.WheelDelta(), 0.0f) << "a lost focus forgets the turns";
}

}  // namespace
}  // namespace tolvar
