/*
 * Runs coroutine routines on a real engine that is stepped by hand, and checks which notes they
 * leave and in which frame. StartRoutine runs a routine up to its first wait; after that, only
 * engine.Step moves it on. The fixture steps once before each test body, so the frame numbers
 * expected here start at 1. Further tests cover stopping, destroyed components, nested routines,
 * exceptions and a frozen tween clock.
 */
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TweenDriver.h"

namespace tolvar {
namespace {

using Journal = std::vector<std::string>;

class Host : public Component {
public:
    Journal journal;
    // Frame in which each note was made (the engine's frame count).
    std::vector<std::uint64_t> frames;
    // Both vectors grow together, so journal[i] was noted in frames[i]. A test that clears only
    // the journal must not compare frames afterwards.
    void Note(std::string what) {
        journal.push_back(std::move(what));
        frames.push_back(GetEngine()->GetTime().FrameCount());
    }
};

struct Routines : ::testing::Test {
    Engine engine;
    // Initialised from engine, so it has to be declared after it. The engine's tree owns the
    // component; this is only a reference.
    Host& host = engine.Root().CreateChild("host").AddComponent<Host>();
    void SetUp() override { engine.Step(0.01f); }  // frame 1: the host is created and started
};

Routine Frames(Host& h) {
    h.Note("a");
    co_await WaitFrame{};
    h.Note("b");
    co_await WaitFrame{};
    h.Note("c");
}

TEST_F(Routines, RunsAtOnceThenOncePerFrame) {
    RoutineId id = host.StartRoutine(Frames(host));
    // 0 is the id given when a routine is refused, as for a destroyed component further down.
    EXPECT_NE(0u, id);
    EXPECT_EQ((Journal{"a"}), host.journal);  // up to the first await, inside StartRoutine
    engine.Step(0.01f);
    engine.Step(0.01f);
    EXPECT_EQ((Journal{"a", "b", "c"}), host.journal);
    EXPECT_EQ((std::vector<std::uint64_t>{1, 2, 3}), host.frames);
    EXPECT_FALSE(engine.Routines().IsRunning(id));
    EXPECT_EQ(0u, engine.Routines().RunningCount());
}

Routine Seconds(Host& h, float s) {
    co_await WaitSeconds(s);
    h.Note("done");
}

TEST_F(Routines, WaitSecondsCountsFrameTimeAfterTheAwait) {
    struct Case {
        float seconds;
        std::vector<float> frames;
        std::size_t resumedAfter;  // frames stepped when it resumed (0: never)
    } cases[] = {
        {0.5f, {0.2f, 0.2f, 0.2f}, 3},
        {0.5f, {0.25f, 0.25f}, 2},
        {0.5f, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, 5},  // float sums do not miss the edge
        {0.5f, {0.4f, 0.09f}, 0},
        {0.5f, {0.1f, 0.3f, 0.05f, 0.2f}, 4},      // varying frames: 0.65 s after the fourth
        {1.0f, {5.0f, 5.0f, 5.0f}, 3},              // each long frame counts as 1/3 s
        {0.0f, {0.001f}, 1},                        // at least one frame
        {-1.0f, {0.001f}, 1},
    };
    for (const auto& c : cases) {
        host.journal.clear();
        host.StartRoutine(Seconds(host, c.seconds));
        std::size_t resumed = 0;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            engine.Step(c.frames[i]);
            // Keeps the first frame that left a note; the remaining frames are still stepped.
            if (resumed == 0 && !host.journal.empty()) resumed = i + 1;
        }
        EXPECT_EQ(c.resumedAfter, resumed) << "wait " << c.seconds << " first frame " << c.frames[0];
        // The 0.4 + 0.09 case is still waiting at this point. Left running, it would reach 0.5 s
        // in the first frame of the next case, and its note would be taken for that case's own.
        host.StopAllRoutines();
    }
}

TEST_F(Routines, WaitUntilTestsOncePerFrameFromTheNextOn) {
    bool tweening = false;  // already false: the wait still gives up the rest of this frame
    int checks = 0;
    // A lambda coroutine reads its captures through the closure object, not from its own frame.
    // The closure therefore has a name and lives to the end of the test; a temporary would be gone
    // by the first resume.
    auto routine = [&]() -> Routine {
        tweening = true;
        co_await WaitUntil([&] {
            ++checks;
            return !tweening;
        });
        host.Note("go");
    };
    host.StartRoutine(routine());
    // The condition is not tested inside StartRoutine, not even once.
    EXPECT_EQ(0, checks);
    engine.Step(0.01f);
    engine.Step(0.01f);
    EXPECT_EQ(2, checks);
    EXPECT_TRUE(host.journal.empty());
    tweening = false;
    engine.Step(0.01f);
    EXPECT_EQ(3, checks);
    EXPECT_EQ((Journal{"go"}), host.journal);
}

TEST_F(Routines, StopsWithItsComponentAndOnRequest) {
    Host& other = engine.Root().AddComponent<Host>();
    engine.Step(0.01f);
    // Takes the host as a parameter and captures nothing, so the coroutine frame holds all it
    // needs.
    auto forever = [](Host& h) -> Routine {
        for (;;) {
            h.Note("tick");
            co_await WaitFrame{};
        }
    };
    RoutineId a = host.StartRoutine(forever(host));
    RoutineId b = other.StartRoutine(forever(other));
    RoutineId c = other.StartRoutine(forever(other));
    engine.Step(0.01f);
    other.StopRoutine(c);
    // Stops the routine at once, before any further step. The component itself is not freed yet,
    // which is why host can still be used below.
    host.GetNode().Destroy();
    EXPECT_FALSE(engine.Routines().IsRunning(a));
    {
        LogCapture quiet;
        EXPECT_EQ(0u, host.StartRoutine(forever(host)));  // a destroyed component runs nothing
    }
    engine.Step(0.01f);
    EXPECT_TRUE(engine.Routines().IsRunning(b));
    EXPECT_FALSE(engine.Routines().IsRunning(c));
    // b notes once at its start and once in each of the two later steps; c is stopped after the
    // first of them, so 3 + 2.
    EXPECT_EQ(5u, other.journal.size());  // b ticked 3 times, c twice
    other.StopAllRoutines();
    EXPECT_EQ(0u, engine.Routines().RunningCount());
}

TEST_F(Routines, ARoutineMayDestroyItsOwnComponent) {
    auto suicide = [](Host& h) -> Routine {
        co_await WaitFrame{};
        h.GetNode().Destroy();  // frees nothing yet: the routine is still running
        // The routine gives up control here with its component already destroyed. The second step
        // below would reach the failure if it were still scheduled.
        co_await WaitFrame{};
        ADD_FAILURE() << "resumed after its component was destroyed";
    };
    host.StartRoutine(suicide(host));
    engine.Step(0.01f);
    engine.Step(0.01f);
    EXPECT_EQ(0u, engine.Routines().RunningCount());
}

Routine Inner(Host& h) {
    h.Note("inner-1");
    co_await WaitFrame{};
    h.Note("inner-2");
    co_await WaitSeconds(0.05f);
    h.Note("inner-3");
}

Routine Outer(Host& h) {
    h.Note("outer-1");
    // Inner starts within this await without losing a frame, and Outer goes on in the same frame
    // in which Inner ends: inner-3 and outer-2 are both noted in frame 5.
    co_await Inner(h);
    h.Note("outer-2");
    co_await WaitFrame{};
    h.Note("outer-3");
}

TEST_F(Routines, AnAwaitedRoutineRunsInPlace) {
    host.StartRoutine(Outer(host));
    EXPECT_EQ((Journal{"outer-1", "inner-1"}), host.journal);
    engine.Step(0.02f);  // frame 2
    engine.Step(0.02f);
    engine.Step(0.02f);
    // The 0.05 s wait starts in frame 2, whose own time doesn't count. Frames 3 and 4 bring it to
    // 0.04 s, still short.
    engine.Step(0.02f);  // frame 5: 0.06 s after the inner's wait
    EXPECT_EQ((Journal{"outer-1", "inner-1", "inner-2", "inner-3", "outer-2"}), host.journal);
    EXPECT_EQ((std::vector<std::uint64_t>{1, 1, 2, 5, 5}), host.frames);
    engine.Step(0.02f);
    EXPECT_EQ("outer-3", host.journal.back());
    EXPECT_EQ(0u, engine.Routines().RunningCount());
}

TEST_F(Routines, AnExceptionEndsTheWholeChainAndIsLogged) {
    auto throwing = [](Host& h) -> Routine {
        co_await WaitFrame{};
        h.Note("before");
        throw std::runtime_error("boom");
    };
    auto outer = [&](Host& h) -> Routine {
        // The exception leaves the inner routine through this await. Nothing catches it here, so
        // the outer routine ends too and its note is never made.
        co_await throwing(h);
        h.Note("outer went on");
    };
    LogCapture log;
    host.StartRoutine(outer(host));
    engine.Step(0.01f);
    // The throw happens in the first step; this one shows that neither routine is resumed
    // afterwards.
    engine.Step(0.01f);
    EXPECT_EQ((Journal{"before"}), host.journal);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_EQ(0u, engine.Routines().RunningCount());
}

TEST_F(Routines, TweenTimeScaleDoesNotHoldRoutinesBack) {
    // A frozen tween clock (time scale 0) is the tween engine's business; routines run on
    // frame time.
    struct FrozenTweens : TweenDriver {
        float timeScale = 0.0f;
        float tweenTime = 0.0f;
        void Advance(float dt) override { tweenTime += dt * timeScale; }
    } tweens;
    engine.SetTweenDriver(&tweens);
    host.StartRoutine(Seconds(host, 0.3f));
    // Three frames of 0.1 s make up the wait and the fourth is slack. Had the routine followed the
    // tween clock, it would have gained no time at all.
    for (int i = 0; i < 4; ++i) engine.Step(0.1f);
    EXPECT_EQ((Journal{"done"}), host.journal);
    EXPECT_EQ(0.0f, tweens.tweenTime);
    // tweens is a local and dies before the fixture's engine, so the engine must let go of the
    // pointer first.
    engine.SetTweenDriver(nullptr);
}

}  // namespace
}  // namespace tolvar
