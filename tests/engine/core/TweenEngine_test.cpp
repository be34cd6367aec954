// Tweens on plain floats: timing, callbacks, kill/complete, time scale, the later-tween rule,
// turns, loops, handles and the pool. Steps of 1/8 s keep the times exact in binary.

#include "engine/core/TweenEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numeric>
#include <random>

#include "TweenTestObjects.h"
#include "engine/core/Log.h"

namespace tolvar {
namespace {

using test::Angles;
using test::Box;
using test::kAnglesAccessor;
using test::kBoxAccessor;
using test::kBoxMiddle;
using test::Frames;
using test::Trace;

constexpr float kStep = 0.125f;

Tween Linear(TweenEngine& e, Box& b, float end, float seconds) {
    return e.To(&b, kBoxAccessor, end, seconds).SetEase(Ease::Linear);
}

TEST(TweenEngine, ReadsStartValuesWhenTheDelayEnds) {
    TweenEngine e;
    Box b;
    Linear(e, b, 10.0f, 1.0f).SetDelay(0.5f);
    e.Advance(0.25f);
    EXPECT_EQ(b.v[0], 0.0f);
    b.v[0] = 4.0f;  // moved by someone else during the delay
    e.Advance(0.25f);
    EXPECT_EQ(b.v[0], 4.0f);
    e.Advance(0.5f);
    EXPECT_FLOAT_EQ(b.v[0], 7.0f);

    // The update that ends a delay carries the time left over into the tween.
    Box c;
    Linear(e, c, 8.0f, 1.0f).SetDelay(0.5f);
    e.Advance(0.75f);
    EXPECT_FLOAT_EQ(c.v[0], 2.0f);
}

TEST(TweenEngine, FiresStartStepsAndCompletionInOrder) {
    TweenEngine e;
    Box b;
    Trace trace;
    std::vector<float> seenBySteps;
    Linear(e, b, 8.0f, 0.5f)
        .SetDelay(0.25f)
        .OnStart(trace.Note("start"))
        .OnStep([&] {
            trace.events.push_back("step");
            seenBySteps.push_back(b.v[0]);
        })
        .OnComplete(trace.Note("complete"));
    e.Advance(kStep);  // inside the delay: nothing
    EXPECT_TRUE(trace.events.empty());
    Frames(e, 10, kStep);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"start", "step", "step", "step", "step", "step", "complete"}));
    // Each step sees the values of its own update.
    EXPECT_EQ(seenBySteps, (std::vector<float>{0.0f, 2.0f, 4.0f, 6.0f, 8.0f}));
}

TEST(TweenEngine, DefaultEaseIsOutQuad) {
    TweenEngine e;
    Box b;
    e.To(&b, kBoxAccessor, 1.0f, 1.0f);
    e.Advance(0.5f);
    EXPECT_FLOAT_EQ(b.v[0], 0.75f);
}

TEST(TweenEngine, KillRemovesWithoutCompletion) {
    TweenEngine e;
    Box a, b, c, d, f;
    Trace trace;
    Tween ta = Linear(e, a, 10.0f, 1.0f).OnComplete(trace.Note("a"));
    Linear(e, b, 10.0f, 1.0f).OnComplete(trace.Note("b"));
    Linear(e, c, 10.0f, 1.0f).SetId(7).OnComplete(trace.Note("c"));
    Linear(e, d, 10.0f, 1.0f).SetId("msg2").OnComplete(trace.Note("d"));
    Linear(e, f, 10.0f, 1.0f).SetId("7").OnComplete(trace.Note("f"));
    e.Advance(0.5f);

    ta.Kill();
    EXPECT_FALSE(ta.IsActive());
    EXPECT_EQ(e.KillTarget(&b), 1);
    EXPECT_EQ(e.KillId(7), 1);  // the number, not the text "7"
    EXPECT_EQ(e.KillId("msg2"), 1);
    EXPECT_EQ(e.KillId(8), 0);
    Frames(e, 8, kStep);
    EXPECT_EQ(trace.events, std::vector<std::string>{"f"});
    for (const Box* killed : {&a, &b, &c, &d}) EXPECT_EQ(killed->v[0], 5.0f);  // left where they were
    EXPECT_EQ(f.v[0], 10.0f);
    EXPECT_EQ(e.TweensInUse(), 0u);
}

TEST(TweenEngine, KillWithCompleteFinishesFirst) {
    TweenEngine e;
    Box a, b;
    Trace trace;
    Linear(e, a, 10.0f, 1.0f).OnComplete(trace.Note("a"));
    Linear(e, b, 10.0f, 1.0f).SetLoops(-1).OnComplete(trace.Note("b"));
    e.Advance(0.5f);
    EXPECT_EQ(e.KillAll(true), 2);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(a.v[0], 10.0f);
    EXPECT_EQ(b.v[0], 10.0f);
    EXPECT_EQ(e.TweensInUse(), 0u);
}

TEST(TweenEngine, CompleteJumpsToTheEndFromAnyPoint) {
    TweenEngine e;
    Box b;
    Trace trace;
    Tween t = Linear(e, b, 10.0f, 1.0f)
                  .SetDelay(1.0f)
                  .OnStart(trace.Note("start"))
                  .OnStep(trace.Note("step"))
                  .OnComplete(trace.Note("complete"));
    e.Advance(0.5f);  // still in its delay
    t.Complete();
    EXPECT_EQ(b.v[0], 10.0f);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"start", "step", "complete"}));
    EXPECT_FALSE(t.IsActive());

    // By target and id; a forever loop ends its current cycle.
    Box c, d;
    Linear(e, c, 4.0f, 1.0f).SetLoops(-1, TweenLoop::Yoyo).SetId("face");
    Linear(e, d, 4.0f, 4.0f);
    e.Advance(1.5f);  // c is half-way back
    EXPECT_EQ(e.CompleteId("face"), 1);
    EXPECT_EQ(c.v[0], 0.0f);  // the end of a backward cycle
    EXPECT_EQ(e.CompleteTarget(&d), 1);
    EXPECT_EQ(d.v[0], 4.0f);
    EXPECT_EQ(e.CompleteTarget(&d), 0);
}

TEST(TweenEngine, TimeScaleZeroFreezesTweensAndDelayedCalls) {
    TweenEngine e;
    Box b;
    Trace trace;
    Linear(e, b, 10.0f, 1.0f);
    e.Advance(0.25f);
    e.SetTimeScale(0.0f);
    e.DelayedCall(0.0f, trace.Note("now"));
    e.DelayedCall(0.5f, trace.Note("later"));
    e.DelayedCall(0.5f, trace.Note("unscaled")).SetIgnoreTimeScale();
    Frames(e, 8, kStep);
    EXPECT_EQ(b.v[0], 2.5f);
    EXPECT_EQ(trace.events, std::vector<std::string>{"unscaled"});

    e.SetTimeScale(1.0f);
    e.Advance(kStep);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"unscaled", "now"}));
    EXPECT_FLOAT_EQ(b.v[0], 3.75f);
    Frames(e, 3, kStep);
    EXPECT_EQ(trace.Count("later"), 1);

    e.SetTimeScale(0.5f);
    e.Advance(0.25f);
    EXPECT_FLOAT_EQ(b.v[0], 8.75f);
}

TEST(TweenEngine, DelayedCallFiresAtTheNextUpdateAtTheEarliest) {
    TweenEngine e;
    int calls = 0;
    e.DelayedCall(0.0f, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    e.Advance(0.0f);
    EXPECT_EQ(calls, 1);

    Tween cancelled = e.DelayedCall(0.25f, [&] { calls += 10; });
    e.Advance(kStep);
    cancelled.Kill();
    Frames(e, 4, kStep);
    EXPECT_EQ(calls, 1);
}

TEST(TweenEngine, LaterTweenWinsWhileBothRun) {
    TweenEngine e;
    Box b;
    Trace trace;
    Linear(e, b, 10.0f, 1.0f).OnComplete(trace.Note("older"));
    e.Advance(0.5f);
    Linear(e, b, -10.0f, 1.0f).OnComplete(trace.Note("newer"));
    e.Advance(0.25f);  // the older one writes 7.5, then the newer one starts there
    EXPECT_FLOAT_EQ(b.v[0], 3.125f);
    e.Advance(0.25f);
    EXPECT_FLOAT_EQ(b.v[0], -1.25f);
    EXPECT_EQ(trace.events, std::vector<std::string>{"older"});  // completes on its own schedule
    e.Advance(0.25f);
    EXPECT_FLOAT_EQ(b.v[0], -5.625f);  // and never takes the value back
    e.Advance(0.25f);
    EXPECT_EQ(b.v[0], -10.0f);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"older", "newer"}));
}

TEST(TweenEngine, LaterMeansStartedLaterAndOnlySharedChannelsAreTaken) {
    TweenEngine e;
    Box b;
    // Created first, but starts after its delay: it takes over then.
    Linear(e, b, 8.0f, 1.0f).SetDelay(0.5f);
    Linear(e, b, 100.0f, 2.0f);
    e.Advance(0.25f);
    EXPECT_FLOAT_EQ(b.v[0], 12.5f);
    e.Advance(0.25f);
    EXPECT_FLOAT_EQ(b.v[0], 12.5f);  // the delayed one starts from 12.5 and holds it
    e.Advance(0.5f);
    EXPECT_FLOAT_EQ(b.v[0], 10.25f);

    // A tween of the middle float leaves the other two with the older tween.
    Box c;
    Linear(e, c, 10.0f, 1.0f);
    e.To(&c, kBoxMiddle, -4.0f, 0.5f).SetEase(Ease::Linear);
    e.Advance(0.5f);
    EXPECT_FLOAT_EQ(c.v[0], 5.0f);
    EXPECT_FLOAT_EQ(c.v[1], -4.0f);
    EXPECT_FLOAT_EQ(c.v[2], 5.0f);
    e.Advance(0.5f);
    EXPECT_EQ(c.v[0], 10.0f);
    EXPECT_EQ(c.v[1], -4.0f);
}

// The rule holds per object among many at once, while other objects' claims end around them:
// every newer tween finds its object's older one, and no other object's tween gives way.
TEST(TweenEngine, LaterTweenWinsPerObjectAmongManyWhoseClaimsComeAndGo) {
    // A table of claims about a quarter full, the objects strewn over memory as a game's are:
    // objects share probe runs, and claims end in the middle of them.
    TweenEngine e(2000, 1);
    constexpr int kObjects = 1000;
    std::vector<Box> memory(64 * kObjects);
    std::vector<std::size_t> spots(memory.size());
    std::iota(spots.begin(), spots.end(), std::size_t{0});
    std::shuffle(spots.begin(), spots.end(), std::mt19937(7));
    const auto box = [&](int k) -> Box& { return memory[spots[static_cast<std::size_t>(k)]]; };
    std::vector<Tween> older(kObjects);
    for (int k = 0; k < kObjects; ++k) older[static_cast<std::size_t>(k)] = Linear(e, box(k), 10.0f, 1.0f);
    e.Advance(0.25f);
    // A third of the objects lose their claim (killed or done) before the rest are taken over.
    for (int k = 0; k < kObjects; k += 3) {
        if (k % 2 == 0) older[static_cast<std::size_t>(k)].Kill();
        else older[static_cast<std::size_t>(k)].Complete();
    }
    for (int k = 1; k < kObjects; k += 3) Linear(e, box(k), -10.0f, 0.5f);
    e.Advance(0.25f);
    for (int k = 0; k < kObjects; k += 3) Linear(e, box(k), 4.0f, 0.25f);  // new claims, alone
    e.Advance(1.0f);
    for (int k = 0; k < kObjects; ++k) {
        const float expected = k % 3 == 0 ? 4.0f : k % 3 == 1 ? -10.0f : 10.0f;
        ASSERT_EQ(box(k).v[0], expected) << "object " << k;
    }
    EXPECT_EQ(e.TweensInUse(), 0u);
}

TEST(TweenEngine, TurnsTheShortWayOrBeyond360) {
    TweenEngine e;
    Angles a;
    a.v[0] = 350.0f;
    a.v[1] = 0.0f;
    a.v[2] = 90.0f;
    e.Turn(&a, kAnglesAccessor, {10.0f, 270.0f, 270.0f}, 1.0f).SetEase(Ease::Linear);
    e.Advance(0.25f);
    EXPECT_FLOAT_EQ(a.v[0], 355.0f);  // +20 in all, not -340
    EXPECT_FLOAT_EQ(a.v[1], -22.5f);  // -90 in all
    EXPECT_FLOAT_EQ(a.v[2], 135.0f);  // exactly 180 apart: goes forward
    e.Advance(0.75f);
    EXPECT_FLOAT_EQ(test::Normalised(a.v[0]), 10.0f);
    EXPECT_FLOAT_EQ(test::Normalised(a.v[1]), 270.0f);

    Angles hat;
    e.Turn(&hat, kAnglesAccessor, {0.0f, 0.0f, 720.0f}, 1.0f, TurnMode::Beyond360).SetEase(Ease::Linear);
    e.Advance(0.25f);
    EXPECT_FLOAT_EQ(hat.v[2], 180.0f);
    e.Advance(0.25f);
    EXPECT_FLOAT_EQ(hat.v[2], 360.0f);
    e.Advance(0.5f);
    EXPECT_EQ(hat.v[2], 720.0f);  // two whole turns
}

struct LoopCase {
    const char* name;
    int loops;
    TweenLoop type;
    float at1_25;  // value 1.25 s in
    float atEnd;
};

class TweenLoops : public ::testing::TestWithParam<LoopCase> {};

TEST_P(TweenLoops, RepeatAndEndWhereTheirLastCycleEnds) {
    const LoopCase& c = GetParam();
    TweenEngine e;
    Box b;
    int completions = 0;
    Linear(e, b, 10.0f, 1.0f).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
    e.Advance(1.25f);
    EXPECT_FLOAT_EQ(b.v[0], c.at1_25);
    Frames(e, 20, 0.25f);
    EXPECT_EQ(b.v[0], c.atEnd);
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TweenLoops,
    ::testing::Values(LoopCase{"Restart2", 2, TweenLoop::Restart, 2.5f, 10.0f},
                      LoopCase{"Yoyo2", 2, TweenLoop::Yoyo, 7.5f, 0.0f},
                      LoopCase{"Yoyo3", 3, TweenLoop::Yoyo, 7.5f, 10.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TweenEngine, LoopsForeverUntilStopped) {
    TweenEngine e;
    Box b;
    int completions = 0;
    Tween t = Linear(e, b, 10.0f, 1.0f).SetLoops(-1).OnComplete([&] { ++completions; });
    Frames(e, 400, 0.25f);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(b.v[0], 0.0f);  // 100 whole cycles: back at the start of one
    e.Advance(0.5f);
    EXPECT_FLOAT_EQ(b.v[0], 5.0f);
    EXPECT_EQ(completions, 0);
}

TEST(TweenEngine, HandlesStaySafeAfterTheirSlotIsReused) {
    TweenEngine e(1, 1);
    Box a, b;
    Tween first = Linear(e, a, 1.0f, 0.25f);
    e.Advance(0.25f);  // completes and is recycled
    EXPECT_FALSE(first.IsActive());
    Tween second = Linear(e, b, 1.0f, 1.0f);  // the same slot
    EXPECT_EQ(e.TweenCapacity(), 1u);
    first.Kill();
    first.Complete();
    first.SetDelay(5.0f).SetLoops(-1).OnComplete([] { FAIL(); });
    EXPECT_TRUE(second.IsActive());
    e.Advance(0.5f);
    EXPECT_FLOAT_EQ(b.v[0], 0.5f);

    Tween empty;
    empty.Kill();
    empty.Restart();
    EXPECT_FALSE(empty.IsActive());
    EXPECT_EQ(empty.Elapsed(), 0.0f);
}

TEST(TweenEngine, ExhaustedPoolsGrowWithAWarning) {
    LogCapture log(LogLevel::Warning);
    {
        TweenEngine reserved(2, 1);
        reserved.Reserve(6, 1);
        EXPECT_EQ(reserved.TweenCapacity(), 6u);
        Box boxes[6];
        for (Box& b : boxes) Linear(reserved, b, 1.0f, 0.5f);
        EXPECT_TRUE(log.Lines().empty());  // reserved room is not growth
    }
    TweenEngine e(2, 1);
    Box boxes[5];
    for (Box& b : boxes) Linear(e, b, 1.0f, 0.5f);
    e.Sequence();
    e.Sequence();
    EXPECT_GE(e.TweenCapacity(), 5u);
    EXPECT_GE(e.SequenceCapacity(), 2u);
    EXPECT_TRUE(log.Contains("tween pool exhausted, grown to"));
    e.Advance(0.5f);
    for (const Box& b : boxes) EXPECT_EQ(b.v[0], 1.0f);
}

TEST(TweenEngine, CallbacksMayKillCompleteAndCreate) {
    TweenEngine e;
    Box a, b, c, d;
    Trace trace;
    // Kills everything from its completion, its own slot included, and starts a new tween.
    Linear(e, a, 1.0f, 0.25f).OnComplete([&] {
        trace.events.push_back("a");
        e.KillAll();
        Linear(e, c, 8.0f, 1.0f).OnStart(trace.Note("c"));
    });
    Linear(e, b, 1.0f, 1.0f).OnComplete(trace.Note("b"));
    // Completes itself from its first step: one completion, not two.
    Linear(e, d, 4.0f, 1.0f).OnStep([&] { e.CompleteTarget(&d); }).OnComplete(trace.Note("d"));
    e.Advance(0.25f);
    EXPECT_EQ(trace.events, std::vector<std::string>{"a"});  // b and d were killed first
    EXPECT_EQ(c.v[0], 0.0f);  // created in a callback: first advances in the next update
    e.Advance(0.5f);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"a", "c"}));
    EXPECT_GT(c.v[0], 0.0f);

    Linear(e, d, 4.0f, 1.0f).OnStep([&] { e.CompleteTarget(&d); }).OnComplete(trace.Note("d"));
    e.Advance(kStep);
    EXPECT_EQ(trace.Count("d"), 1);
    EXPECT_EQ(d.v[0], 4.0f);

    // Restarting itself from its completion keeps it going.
    int rounds = 0;
    Tween again;
    again = Linear(e, a, 2.0f, 0.25f).OnComplete([&] {
        if (++rounds < 3) again.Restart();
    });
    Frames(e, 6, kStep);
    EXPECT_EQ(rounds, 3);
}

TEST(TweenEngine, ValueTweensReadAtStartAndWriteThroughTheSetter) {
    TweenEngine e;
    float x = 1.0f;
    e.Value([&] { return x; }, [&](float v) { x = v; }, 5.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.25f);
    e.Advance(kStep);
    x = 3.0f;
    e.Advance(0.625f);
    EXPECT_FLOAT_EQ(x, 4.0f);

    bool cleared = false;
    float y = -1.0f;
    e.Value(0.0f, 1.0f, 0.1f, [&](float v) { y = v; }).OnComplete([&] { cleared = true; });
    e.Advance(kStep);
    EXPECT_EQ(y, 1.0f);
    EXPECT_TRUE(cleared);

    float z = 2.0f;
    e.Value([&] { return z; }, [&](float v) { z = v; }, 3.0f, 1.0f).SetRelative();
    e.Advance(1.0f);
    EXPECT_EQ(z, 5.0f);
}

TEST(TweenEngine, RelativeEndsAreOffsetsFromTheStart) {
    TweenEngine e;
    Box b;
    b.v[1] = 2.0f;
    e.To(&b, kBoxMiddle, 0.49f, 0.1f).SetRelative().SetDelay(0.25f);
    b.v[1] = 3.0f;
    e.Advance(0.5f);
    EXPECT_FLOAT_EQ(b.v[1], 3.49f);
}

TEST(TweenEngine, ShakeStaysWithinItsStrengthFadesAndReturns) {
    auto path = [](std::vector<float>& xs, std::vector<float>& ys) {
        TweenEngine e;
        Box b;
        b.v[0] = 5.0f;
        b.v[1] = 5.0f;
        e.Shake(&b, kBoxAccessor, 1.0f, {1.5f, -1.5f, 0.0f}, 10, 90.0f, true);
        for (int i = 0; i < 64; ++i) {
            e.Advance(1.0f / 64.0f);
            xs.push_back(b.v[0] - 5.0f);
            ys.push_back(b.v[1] - 5.0f);
        }
        EXPECT_EQ(b.v[0], 5.0f);
        EXPECT_EQ(b.v[1], 5.0f);
        EXPECT_EQ(b.v[2], 0.0f);
    };
    std::vector<float> xs, ys, xs2, ys2;
    path(xs, ys);
    path(xs2, ys2);
    EXPECT_EQ(xs, xs2);  // a fresh engine replays the same shake
    float early = 0.0f, late = 0.0f;  // largest offset in the first and the last third
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const float r = std::hypot(xs[i], ys[i]);
        EXPECT_LE(r, 1.5f * 1.0001f);
        if (i < 21) early = std::max(early, r);
        if (i >= 43) late = std::max(late, r);
    }
    EXPECT_GT(early, 0.75f);
    EXPECT_LT(late, early);
}

TEST(TweenEngine, AutoKillOffKeepsAFinishedTweenForRestart) {
    TweenEngine e;
    Box b;
    int completions = 0;
    Tween t = Linear(e, b, 10.0f, 0.5f).SetAutoKill(false).OnComplete([&] { ++completions; });
    e.Advance(0.5f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(e.IsTweening(&b));
    b.v[0] = 3.0f;
    t.Restart();  // replays from the start value it read first
    EXPECT_EQ(b.v[0], 0.0f);
    e.Advance(0.25f);
    EXPECT_FLOAT_EQ(b.v[0], 5.0f);
    t.Pause();
    e.Advance(1.0f);
    EXPECT_FLOAT_EQ(b.v[0], 5.0f);
    EXPECT_TRUE(e.IsTweening(&b));
    t.Play();
    e.Advance(0.25f);
    EXPECT_EQ(completions, 2);
    t.Kill();
    EXPECT_EQ(e.TweensInUse(), 0u);
}

TEST(TweenEngine, IsTweeningCountsDelayedButNotFinished) {
    TweenEngine e;
    Box b;
    EXPECT_FALSE(e.IsTweening(&b));
    Linear(e, b, 1.0f, 0.25f).SetDelay(1.0f);
    EXPECT_TRUE(e.IsTweening(&b));
    e.Advance(1.25f);
    EXPECT_FALSE(e.IsTweening(&b));
    EXPECT_FALSE(e.IsTweening(nullptr));
    float f = 0.0f;
    e.Value(0.0f, 1.0f, 1.0f, [&](float v) { f = v; }).SetId(3);
    EXPECT_TRUE(e.IsTweeningId(3));
    EXPECT_EQ(e.KillTarget(nullptr), 0);  // "no target" is not a target
    EXPECT_TRUE(e.IsTweeningId(3));
}

TEST(TweenFunctionTest, HoldsCapturesInlineAndDestroysThemOnce) {
    auto counter = std::make_shared<int>(0);
    {
        // 16 + 24 bytes: near the inline capacity.
        TweenCallback a = [counter, pad = std::array<char, 24>{}] { *counter += 1 + pad[0]; };
        TweenCallback b = std::move(a);
        EXPECT_FALSE(a);
        b();
        EXPECT_EQ(*counter, 1);
        EXPECT_EQ(counter.use_count(), 2);
    }
    EXPECT_EQ(counter.use_count(), 1);
    TweenFunction<float(float)> twice = [p = std::make_unique<float>(2.0f)](float v) { return v * *p; };
    EXPECT_EQ(twice(3.0f), 6.0f);
    TweenCallback none;
    none();  // empty: does nothing
}

}  // namespace
}  // namespace tolvar
