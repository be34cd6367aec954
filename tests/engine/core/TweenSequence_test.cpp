// Sequences: placing items (append, join, insert, interval, callbacks), their own delay, loops
// and callbacks, kill and complete, nesting. Steps of 1/8 s keep the times exact.

#include "engine/core/TweenEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TweenTestObjects.h"
#include "engine/core/Log.h"

namespace tolvar {
namespace {

using test::Box;
using test::Frames;
using test::kBoxAccessor;
using test::Trace;

constexpr float kStep = 0.125f;

// Linear easing lets expected values be worked out by hand from the elapsed share of the duration.
// The returned handle can take callbacks and then be placed in a sequence.
Tween Linear(TweenEngine& e, Box& b, float end, float seconds) {
    return e.To(&b, kBoxAccessor, end, seconds).SetEase(Ease::Linear);
}

// Advances frame by frame and notes at which frame time each event happened.
struct Clock {
    // Sums of 1/8 are exact, so the tests can compare event times with plain equality.
    double now = 0.0;
    std::vector<std::pair<std::string, double>> events;
    // The time is read when the callback fires, not when it is made. The callback holds a pointer
    // to this Clock, so the Clock must stay in place while tweens can still fire.
    TweenCallback At(std::string name) {
        return [this, n = std::move(name)] { events.emplace_back(n, now); };
    }
    void Step(TweenEngine& e, int frames) {
        for (int i = 0; i < frames; ++i) {
            // Moved on before Advance, so an event carries the time at the end of the frame that
            // fired it: something due at 0 is noted at 0.125.
            now += kStep;
            e.Advance(kStep);
        }
    }
};

TEST(TweenSequence, PlacesItemsByAppendJoinInsertIntervalAndCallbacks) {
    TweenEngine e;
    Box a, b, d;
    Clock clock;
    TweenSequence s = e.Sequence();
    // Append places an item at the current end and Join beside the item appended last. The Insert
    // at 0.25 and the callback at 0.625 lie inside the timeline, so they leave the length at 0.5 +
    // 0.25 + 0.5 = 1.25.
    s.Append(Linear(e, a, 1.0f, 0.5f).OnStart(clock.At("a+")).OnComplete(clock.At("a-")))  // 0 .. 0.5
        .Join(Linear(e, b, 1.0f, 0.25f).OnComplete(clock.At("b-")))                            // 0 .. 0.25
        .AppendInterval(0.25f)                                                                  // to 0.75
        .Append(Linear(e, a, 3.0f, 0.5f).OnStart(clock.At("c+")).OnComplete(clock.At("c-")))   // 0.75 .. 1.25
        .Insert(0.25f, Linear(e, d, 1.0f, 0.25f).OnStart(clock.At("d+")).OnComplete(clock.At("d-")))
        .AppendCallback(clock.At("end"))
        .InsertCallback(0.625f, clock.At("mid"))
        .OnComplete(clock.At("sequence"));
    EXPECT_FLOAT_EQ(s.Length(), 1.25f);

    clock.Step(e, 8);
    // At 1.0 s the second move is halfway through its 0.5 s, from 1 to 3. Had it read its start
    // value when it was created, it would run from 0 and give 1.5.
    EXPECT_FLOAT_EQ(a.v[0], 2.0f);  // the second move of `a` started from where the first ended
    clock.Step(e, 4);
    // Order within one frame matters too: at 0.25 `b` ends before `d` starts, and at 1.25 the last
    // item completes before the callback placed at the end, with the sequence's own completion
    // last.
    const std::vector<std::pair<std::string, double>> expected = {
        {"a+", 0.125}, {"b-", 0.25}, {"d+", 0.25}, {"a-", 0.5},   {"d-", 0.5},
        {"mid", 0.625}, {"c+", 0.75}, {"c-", 1.25}, {"end", 1.25}, {"sequence", 1.25}};
    EXPECT_EQ(clock.events, expected);
    EXPECT_EQ(a.v[0], 3.0f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(e.TweensInUse(), 0u);
    EXPECT_EQ(e.SequencesInUse(), 0u);
}

TEST(TweenSequence, HasItsOwnDelayAndCallbacks) {
    TweenEngine e;
    Box a;
    Trace trace;
    TweenSequence s = e.Sequence();
    s.Append(Linear(e, a, 1.0f, 0.25f).OnStart(trace.Note("item")))
        .SetDelay(0.25f)
        .OnStart(trace.Note("start"))
        .OnStep(trace.Note("step"))
        .OnComplete(trace.Note("complete"));
    e.Advance(kStep);
    EXPECT_TRUE(trace.events.empty());
    Frames(e, 3, kStep);
    // The delay ends in the second frame, which starts the sequence, then its item, and already
    // counts as a step. The frames at 0.375 and 0.5 give the other two steps, the last one
    // followed by completion.
    EXPECT_EQ(trace.events, (std::vector<std::string>{"start", "item", "step", "step", "step", "complete"}));
}

// The value at 0.625 s is 0.125 s into the second cycle. The move from 2 to 10 covers 2 units per
// frame, so Restart gives 2 + 2 = 4 and Yoyo, on its way back, 10 - 2 = 8.
struct SequenceLoopCase {
    const char* name;
    TweenLoop type;
    float at0_625;
};

class SequenceLoops : public ::testing::TestWithParam<SequenceLoopCase> {};

TEST_P(SequenceLoops, RepeatTheTimelineAndFireCallbacksEachForwardPass) {
    TweenEngine e;
    Box a;
    a.v[0] = 2.0f;
    int passes = 0, completions = 0;
    TweenSequence s = e.Sequence();
    s.Append(Linear(e, a, 10.0f, 0.5f))
        .InsertCallback(0.25f, [&] { ++passes; })
        .SetLoops(3, GetParam().type)
        .OnComplete([&] { ++completions; });
    Frames(e, 5, kStep);
    EXPECT_FLOAT_EQ(a.v[0], GetParam().at0_625);
    Frames(e, 7, kStep);
    EXPECT_EQ(a.v[0], 10.0f);  // an odd number of cycles ends at the end either way
    EXPECT_EQ(completions, 1);
    // A yoyo's second cycle runs backward and does not fire the callback, so only cycles one and
    // three count.
    EXPECT_EQ(passes, GetParam().type == TweenLoop::Restart ? 3 : 2);
}

INSTANTIATE_TEST_SUITE_P(Types, SequenceLoops,
                         ::testing::Values(SequenceLoopCase{"Restart", TweenLoop::Restart, 4.0f},
                                           SequenceLoopCase{"Yoyo", TweenLoop::Yoyo, 8.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TweenSequence, LoopsForeverUntilCompleted) {
    TweenEngine e;
    Box eyes, brows;
    int completions = 0;
    TweenSequence face = e.Sequence();
    face.Append(Linear(e, eyes, 4.5f, 0.125f))
        .Append(Linear(e, eyes, -4.5f, 0.125f))
        .Insert(0.0f, Linear(e, brows, 35.0f, 0.25f))
        .SetLoops(-1)
        .SetId("face")
        .OnComplete([&] { ++completions; });
    Frames(e, 81, kStep);  // 40 cycles and half of the next
    EXPECT_TRUE(face.IsPlaying());
    EXPECT_EQ(eyes.v[0], 4.5f);
    EXPECT_FLOAT_EQ(brows.v[0], 17.5f);
    // A forever loop has no last cycle, so completing it finishes the current one: the eyes still
    // play their second move to -4.5, the brows reach 35, and OnComplete fires once.
    EXPECT_EQ(e.CompleteId("face"), 1);
    EXPECT_EQ(eyes.v[0], -4.5f);
    EXPECT_EQ(brows.v[0], 35.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(face.IsActive());
}

// An item cannot be killed through its own handle or its target, only along with its sequence.
// KillId counts the sequence as one although the item's slot is freed with it, and `a` stays at
// the 0.25 it had reached.
TEST(TweenSequence, KillingItKillsItsItemsWithoutCompletion) {
    LogCapture log(LogLevel::Warning);
    TweenEngine e;
    Box a;
    Trace trace;
    Tween item = Linear(e, a, 1.0f, 1.0f).OnComplete(trace.Note("item"));
    TweenSequence s = e.Sequence();
    s.Append(item).AppendCallback(trace.Note("callback")).SetId("msg2").OnComplete(trace.Note("sequence"));
    e.Advance(0.25f);

    // Items are reached through their sequence only.
    EXPECT_EQ(e.KillTarget(&a), 0);
    EXPECT_FALSE(e.IsTweening(&a));
    item.Kill();
    EXPECT_TRUE(item.IsActive());
    EXPECT_TRUE(item.IsInSequence());
    EXPECT_TRUE(log.Contains("Kill on an item of a sequence is ignored"));

    EXPECT_TRUE(e.IsTweeningId("msg2"));
    EXPECT_EQ(e.KillId("msg2"), 1);
    EXPECT_FALSE(item.IsActive());
    Frames(e, 10, kStep);
    EXPECT_TRUE(trace.events.empty());
    EXPECT_FLOAT_EQ(a.v[0], 0.25f);
    EXPECT_EQ(e.TweensInUse(), 0u);
    EXPECT_EQ(e.SequencesInUse(), 0u);
}

TEST(TweenSequence, CompleteRunsWhatIsLeftInOrder) {
    TweenEngine e;
    Box bar;
    Trace trace;
    // A notice bar: in, out, wait, back, then a follow-up.
    TweenSequence s = e.Sequence();
    s.Append(Linear(e, bar, 0.0f, 0.02f).OnComplete(trace.Note("text set")))
        .Append(Linear(e, bar, -300.0f, 0.3f).OnComplete(trace.Note("out")))
        .AppendInterval(2.0f)
        .Append(Linear(e, bar, 0.0f, 0.3f).OnStart(trace.Note("back")).OnComplete(trace.Note("home")))
        .AppendCallback(trace.Note("flash"))
        .OnComplete(trace.Note("sequence"));
    // The decimal durations are not exact in binary, hence the tolerance.
    EXPECT_NEAR(s.Length(), 2.62f, 1e-6f);
    // This passes the first item, which ends at 0.02, and stops inside the second. Complete must
    // then run the rest in timeline order, including the start callback of an item that it jumps
    // over whole.
    e.Advance(0.0625f);
    s.Complete();
    EXPECT_EQ(trace.events,
              (std::vector<std::string>{"text set", "out", "back", "home", "flash", "sequence"}));
    EXPECT_EQ(bar.v[0], 0.0f);
    EXPECT_FALSE(s.IsActive());
}

// The inner sequence is placed at 0.25 like any item, so its own times shift by that much: `b`
// starts at 0.25 + 0.25 = 0.5. At 0.75 the inner one completes before the outer one.
TEST(TweenSequence, NestsAndPlaysCallbackOnlyTimelines) {
    TweenEngine e;
    Box a, b;
    Clock clock;
    TweenSequence inner = e.Sequence();
    inner.Append(Linear(e, a, 1.0f, 0.25f).OnStart(clock.At("a+")))
        .Append(Linear(e, b, 1.0f, 0.25f).OnStart(clock.At("b+")))
        .OnComplete(clock.At("inner"));
    TweenSequence outer = e.Sequence();
    outer.AppendInterval(0.25f).Append(inner).OnComplete(clock.At("outer"));
    EXPECT_FLOAT_EQ(outer.Length(), 0.75f);
    // Nothing but a callback at 0: it fires at the next update and the sequence ends.
    e.Sequence().AppendCallback(clock.At("only"));
    clock.Step(e, 6);
    const std::vector<std::pair<std::string, double>> expected = {
        {"only", 0.125}, {"a+", 0.25}, {"b+", 0.5}, {"inner", 0.75}, {"outer", 0.75}};
    EXPECT_EQ(clock.events, expected);
    EXPECT_EQ(e.SequencesInUse(), 0u);
}

// A refused call leaves the timeline as it was. `first` keeps only the item, and `second` holds
// only `first`, so both are 0.5 long; taking the item as well would make `second` 1.0. The final
// Append would close a loop through `second`, not just name itself directly.
TEST(TweenSequence, RefusesToContainItselfOrAnItemTwice) {
    LogCapture log(LogLevel::Warning);
    TweenEngine e;
    Box a;
    Tween item = Linear(e, a, 1.0f, 0.5f);
    TweenSequence first = e.Sequence();
    TweenSequence second = e.Sequence();
    first.Append(item);
    second.Append(item);
    first.Append(first);
    second.Append(first);
    first.Append(second);  // first is inside second now
    EXPECT_FLOAT_EQ(first.Length(), 0.5f);
    EXPECT_FLOAT_EQ(second.Length(), 0.5f);
    EXPECT_TRUE(log.Contains("already belongs to a sequence"));
    EXPECT_TRUE(log.Contains("cannot contain itself"));
    Frames(e, 4, kStep);
    // The nested item still plays to its end, so the refusals did not disturb the valid nesting.
    EXPECT_EQ(a.v[0], 1.0f);
}

}  // namespace
}  // namespace tolvar
