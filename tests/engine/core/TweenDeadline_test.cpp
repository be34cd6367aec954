// How far ahead the next thing is due: the tween engine's, the routines' and the frame loop's
// answers, which a caller jumps ahead by (the simulator) when nothing is due sooner.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TweenTestObjects.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/TweenEngine.h"

namespace tolvar {
namespace {

using test::Box;
using test::kBoxAccessor;

constexpr float kNever = std::numeric_limits<float>::infinity();

TEST(TweenDeadline, DelaysPlayingTweensAndTheTimeScaleDecideWhatIsAhead) {
    struct Case {
        const char* what;
        void (*make)(TweenEngine&, Box&);
        float change;  // SecondsToNextChange
        float event;   // SecondsToNextEvent
    };
    const Case cases[] = {
        {"nothing", [](TweenEngine&, Box&) {}, kNever, kNever},
        {"a delayed call", [](TweenEngine& e, Box&) { e.DelayedCall(2.0f, [] {}); }, 2.0f, 2.0f},
        {"a tween in its delay", [](TweenEngine& e, Box& b) { e.To(&b, kBoxAccessor, 1.0f, 1.0f).SetDelay(0.5f); },
         0.5f, 0.5f},
        {"a playing tween: changes now, ends later",
         [](TweenEngine& e, Box& b) {
             e.To(&b, kBoxAccessor, 1.0f, 1.0f);
             e.Advance(0.25f);
         },
         0.0f, 0.75f},
        {"the soonest of several",
         [](TweenEngine& e, Box& b) {
             e.DelayedCall(3.0f, [] {});
             e.To(&b, kBoxAccessor, 1.0f, 2.0f).SetDelay(1.5f);
         },
         1.5f, 1.5f},
        {"half speed doubles the frame time ahead",
         [](TweenEngine& e, Box&) {
             e.SetTimeScale(0.5f);
             e.DelayedCall(1.0f, [] {});
         },
         2.0f, 2.0f},
        {"frozen: nothing ever",
         [](TweenEngine& e, Box&) {
             e.SetTimeScale(0.0f);
             e.DelayedCall(1.0f, [] {});
         },
         kNever, kNever},
        {"a playing sequence may start a child at any time",
         [](TweenEngine& e, Box&) {
             e.Sequence().AppendInterval(1.0f).AppendCallback([] {});
             e.Advance(0.25f);
         },
         0.0f, 0.0f},
        {"a finished tween is nothing", [](TweenEngine& e, Box& b) {
             e.To(&b, kBoxAccessor, 1.0f, 0.5f);
             e.Advance(1.0f);
         },
         kNever, kNever},
    };
    for (const Case& c : cases) {
        TweenEngine e;
        Box b;
        c.make(e, b);
        EXPECT_FLOAT_EQ(e.SecondsToNextChange(), c.change) << c.what;
        EXPECT_FLOAT_EQ(e.SecondsToNextEvent(), c.event) << c.what;
    }
}

class Waiter : public Component {};

Routine WaitThenFrames(float seconds) {
    co_await WaitSeconds(seconds);
    co_await WaitFrame{};
}

TEST(TweenDeadline, TheFrameLoopAddsRoutinesInputAndComponentsNotYetStarted) {
    Engine engine;
    TweenEngine tweens;
    tweens.AttachTo(engine);
    Waiter& waiter = engine.Root().CreateChild("w").AddComponent<Waiter>();
    EXPECT_EQ(engine.SecondsToNextDeadline(), 0.0f);  // its creation and start are due
    engine.Step(0.01f);
    engine.Step(0.01f);  // the pass that started it may have left more to check: one more frame
    EXPECT_EQ(engine.SecondsToNextDeadline(), kNever);

    waiter.StartRoutine(WaitThenFrames(0.5f));
    tweens.DelayedCall(0.75f, [] {});
    EXPECT_FLOAT_EQ(engine.SecondsToNextDeadline(), 0.5f);
    engine.Step(0.2f);
    EXPECT_NEAR(engine.SecondsToNextDeadline(), 0.3f, 1e-6f);
    engine.Step(0.3f);  // the wait ends; the routine now waits a frame
    EXPECT_EQ(engine.SecondsToNextDeadline(), 0.0f);
    engine.Step(0.01f);  // the routine is over: the delayed call is what is left
    EXPECT_NEAR(engine.SecondsToNextDeadline(), 0.24f, 1e-6f);

    engine.GetInput().QueuePress({10, 10});
    EXPECT_EQ(engine.SecondsToNextDeadline(), 0.0f);
    engine.Step(0.01f);
    EXPECT_EQ(engine.SecondsToNextDeadline(), 0.0f);  // held down
    engine.GetInput().QueueRelease({10, 10});
    engine.Step(0.01f);
    engine.Step(0.01f);
    EXPECT_NEAR(engine.SecondsToNextDeadline(true), 0.21f, 1e-5f);
    tweens.Detach();
}

Routine WaitForFlag(const bool& flag) { co_await WaitUntil([&flag] { return flag; }); }

// A condition is tested every frame, so it is due at once; a caller whose conditions change
// only when something else is due (the simulator) may ask for the condition to be tested now.
TEST(TweenDeadline, AConditionThatDoesNotHoldIsDueOnlyForTheFrameLoop) {
    Engine engine;
    TweenEngine tweens;
    tweens.AttachTo(engine);
    Waiter& waiter = engine.Root().CreateChild("w").AddComponent<Waiter>();
    engine.Step(0.01f);
    engine.Step(0.01f);
    bool flag = false;
    waiter.StartRoutine(WaitForFlag(flag));
    EXPECT_EQ(engine.SecondsToNextDeadline(), 0.0f);
    EXPECT_EQ(engine.SecondsToNextDeadline(true), 0.0f);
    EXPECT_EQ(engine.SecondsToNextDeadline(true, true), kNever);
    tweens.DelayedCall(0.5f, [&flag] { flag = true; });
    EXPECT_FLOAT_EQ(engine.SecondsToNextDeadline(true, true), 0.5f);  // what may change it
    engine.Step(0.25f);
    EXPECT_NEAR(engine.SecondsToNextDeadline(true, true), 0.25f, 1e-6f);
    engine.Step(0.25f);
    EXPECT_TRUE(flag);
    EXPECT_EQ(engine.SecondsToNextDeadline(true, true), 0.0f);  // holds: the routine goes on next frame
    engine.Step(0.01f);
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
    tweens.Detach();
}

}  // namespace
}  // namespace tolvar

namespace tolvar {
namespace {

// One tween of `duration` on a fresh engine, and whether it has ended.
struct OneTween {
    explicit OneTween(float duration) {
        tweens.AttachTo(engine);
        tweens.To(&box, kBoxAccessor, 1.0f, duration).OnComplete([this] { done = true; });
    }
    ~OneTween() { tweens.Detach(); }
    Engine engine;
    TweenEngine tweens;
    Box box;
    bool done = false;
};

// A frame standing for several (a jump) ends a tween in the very frame that stepping them one by
// one would: a float sum of the frames' times, not their product, decides the tie at the end.
TEST(TweenDeadline, AFrameStandingForSeveralEndsATweenWhereSteppingWould) {
    for (const float frame : {1.0f / 60.0f, 1.0f / 30.0f}) {
        for (const float duration : {0.05f, 0.1f, 0.15f, 0.2f, 0.3f}) {
            SCOPED_TRACE(testing::Message() << "frame " << frame << ", duration " << duration);
            int stepped = 0;  // the frame it ends in, stepping
            {
                OneTween one(duration);
                while (!one.done && stepped < 1000) {
                    one.engine.Step(frame);
                    ++stepped;
                }
            }
            ASSERT_GT(stepped, 1);
            for (const int merged : {stepped - 1, stepped}) {
                OneTween one(duration);
                one.engine.Step(frame, merged);
                EXPECT_EQ(one.done, merged == stepped) << merged << " frames in one";
            }
        }
    }
}

}  // namespace
}  // namespace tolvar
