// Tween engine benchmarks.
//
// - Advance with 1,250 running tweens (the reserved pool, full), on nodes like the table's cards
//   (move with a step callback, turn, size) and on plain floats (the engine's own cost);
//   `time_per_tween` is the update cost of one running tween.
// - A steady-state table: cards re-fanned, delayed calls, a notice sequence, all created and
//   finished continuously. Every benchmark counts the global operator new calls made during its
//   frames (`allocations`) and fails if there is any: a quiet or busy frame allocates nothing.
//
// Run from a release build: build/<dir>/bench/tween_bench

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/TweenEngine.h"

// Allocations are counted for the whole executable; only calls made while `gCounting` is set
// count, so the benchmark library's own bookkeeping between runs does not show.
#include "support/CountingAllocator.h"

namespace tolvar {
namespace {

constexpr int kRunning = 1250;
constexpr float kFrame = 1.0f / 60.0f;

struct CountedFrames {
    explicit CountedFrames(benchmark::State& s) : state(s) {
        gAllocations = 0;
        gCounting = true;
    }
    ~CountedFrames() {
        gCounting = false;
        state.counters["allocations"] = static_cast<double>(gAllocations);
        if (gAllocations != 0) state.SkipWithError("a steady-state frame allocated memory");
    }
    benchmark::State& state;
};

void ReportPerTween(benchmark::State& state) {
    state.counters["time_per_tween"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kRunning, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// 1,250 forever-looping tweens on about 417 card nodes: move (with the step callback the table
// uses to keep its `tweening` flag up), turn and size.
void BM_Advance1250NodeTweens(benchmark::State& state) {
    Node root("root");
    std::vector<Node*> cards;
    for (int i = 0; i < (kRunning + 2) / 3; ++i) cards.push_back(&root.CreateChild("card"));
    TweenEngine tweens;
    bool tweening = false;
    for (int i = 0; i < kRunning; ++i) {
        Node& card = *cards[static_cast<std::size_t>(i / 3)];
        const float d = 0.3f + 0.01f * static_cast<float>(i % 17);
        const float f = static_cast<float>(i);
        Tween t;
        switch (i % 3) {
            case 0: t = tweens.Move(card, {f * 0.01f, 2.0f, 9.5f}, d).OnStep([&tweening] { tweening = true; }); break;
            case 1: t = tweens.Turn(card, {0.0f, 180.0f, 180.0f}, d); break;
            default: t = tweens.Size(card, 0.55f, d); break;
        }
        t.SetLoops(-1, TweenLoop::Yoyo);
    }
    tweens.Advance(kFrame);  // every tween started
    {
        CountedFrames counted(state);
        for (auto _ : state) {
            tweens.Advance(kFrame);
            benchmark::DoNotOptimize(tweening);
        }
    }
    ReportPerTween(state);
}
BENCHMARK(BM_Advance1250NodeTweens);

struct Floats {
    float v[3] = {};
};

const TweenAccessor kFloats{
    3,
    {TweenChannel::FirstFree, TweenChannel::FirstFree + 1, TweenChannel::FirstFree + 2, TweenChannel::kNoClaim},
    [](const void* o, float* out) {
        for (int c = 0; c < 3; ++c) out[c] = static_cast<const Floats*>(o)->v[c];
    },
    [](void* o, const float* in) {
        for (int c = 0; c < 3; ++c) static_cast<Floats*>(o)->v[c] = in[c];
    }};

// The engine's own cost: the same count of tweens writing three plain floats each.
void BM_Advance1250FloatTweens(benchmark::State& state) {
    std::vector<Floats> objects(kRunning);
    TweenEngine tweens;
    for (int i = 0; i < kRunning; ++i) {
        tweens.To(&objects[static_cast<std::size_t>(i)], kFloats, {1.0f, 2.0f, 3.0f}, 0.3f + 0.01f * (i % 17))
            .SetLoops(-1, TweenLoop::Yoyo);
    }
    tweens.Advance(kFrame);
    {
        CountedFrames counted(state);
        for (auto _ : state) tweens.Advance(kFrame);
    }
    ReportPerTween(state);
}
BENCHMARK(BM_Advance1250FloatTweens);

// What the table does frame after frame: 104 cards re-fanned in waves (kill the card's tweens,
// then move, turn and size with callbacks capturing the table and a card record), a delayed
// sound per wave, and a four-step notice sequence now and then.
void BM_SteadyStateTable(benchmark::State& state) {
    struct CardRecord {
        int number, suit, deck;
    };
    struct Table {
        bool tweening = false;
        int completions = 0;
        int sounds = 0;
    } table;
    Node root("root");
    std::vector<Node*> cards;
    for (int i = 0; i < 104; ++i) cards.push_back(&root.CreateChild("card"));
    Node& bar = root.CreateChild("bar");
    TweenEngine tweens;
    long frame = 0;

    auto oneFrame = [&] {
        const int wave = static_cast<int>(frame % 30);
        for (int i = wave; i < 104; i += 30) {
            Node& card = *cards[static_cast<std::size_t>(i)];
            tweens.KillTarget(&card);
            const CardRecord record{2 + i % 13, i % 4, i / 52};
            const float x = static_cast<float>(i % 13) * 0.3f;
            tweens.Move(card, {x, -3.0f, 9.0f - static_cast<float>(i) / 20.0f}, 0.3f)
                .OnStep([&table] { table.tweening = true; })
                .OnComplete([&table, record] {
                    table.tweening = false;
                    table.completions += record.number > 0;
                });
            tweens.Turn(card, {0.0f, 0.0f, 5.0f - x}, 0.2f);
            tweens.Size(card, 0.8f, 0.3f).SetDelay(0.05f);
        }
        tweens.DelayedCall(0.15f, [&table] { ++table.sounds; });
        if (frame % 90 == 0) {
            tweens.KillId("msg2");
            TweenSequence notice = tweens.Sequence();
            notice.Append(tweens.LocalMove(bar, {0.0f, 0.0f, 0.0f}, 0.02f))
                .Append(tweens.LocalMove(bar, {-3.0f, 0.0f, 0.0f}, 0.3f))
                .AppendInterval(0.5f)
                .Append(tweens.LocalMove(bar, {0.0f, 0.0f, 0.0f}, 0.3f))
                .AppendCallback([&table] { ++table.sounds; })
                .SetId("msg2");
        }
        tweens.Advance(kFrame);
        ++frame;
    };

    for (int i = 0; i < 300; ++i) oneFrame();  // reach the steady state
    {
        CountedFrames counted(state);
        for (auto _ : state) oneFrame();
    }
    benchmark::DoNotOptimize(table);
    state.counters["tweens_in_use"] = static_cast<double>(tweens.TweensInUse());
}
BENCHMARK(BM_SteadyStateTable);

}  // namespace
}  // namespace tolvar

BENCHMARK_MAIN();
