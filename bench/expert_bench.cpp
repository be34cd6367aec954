// The expert's cost: one playout of a whole game on the rules model (which must not allocate),
// and whole decisions over many seeded positions of every table size and deck, reported as the
// 50th and 99th percentile and the worst time of one decision on one core.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/PreferenceStore.h"
#include "engine/core/Random.h"
#include "opponents/ExpertOpponent.h"
#include "opponents/ExpertSearch.h"
#include "opponents/FastRandom.h"
#include "support/PlainRoundView.h"
#include "opponents/PlayoutPolicy.h"
#include "rules/CardInfo.h"
#include "rules/Setting.h"
#include "support/CountingAllocator.h"

namespace tolvar {
namespace {

// A position at a decision: a fresh deal of the given seats and deck, with transfers, then
// `moves` decisions of the playout policy.
ExpertSearch::Job Position(int seats, int deck, int moves, std::uint64_t seed) {
    Random::Seed(seed);
    MemoryPreferenceStore store;
    Setting setting(store);
    setting.Start();
    setting.Deck.Apply(deck);
    setting.Transfer.Apply(static_cast<int>(seed % 2));
    setting.OnlyNeighborsAtk.Apply(static_cast<int>((seed / 2) % 2));
    CardInfo cards(setting);
    cards.GetSetting();
    cards.SetUp();
    PlainRoundView round;
    for (int s = 0; s < seats; ++s) round.bout.Player_Gaming.push_back(static_cast<Seat>(s));
    cards.BeginingDrawCard(round.bout.Player_Gaming);
    round.bout.Attacker = Seat::player;
    round.bout.Defender = Seat::npc_1;
    round.state = RoundStatus::AtkRound;
    ExpertSearch::Job job;
    job.rules.Load(cards);
    job.root.Import(cards, round.bout, round.state, job.rules);
    FastRandom rng(seed);
    FastModel::Move buffer[FastModel::kMaxMoves];
    for (int i = 0; i < moves && !job.root.Over(); ++i) job.root.Apply(PlayoutPolicy::Choose(job.root, rng, buffer));
    job.seat = job.root.Actor();
    job.owners.fill(-1);
    job.seed = seed;
    return job;
}

void BM_PlayoutOfAWholeGame(benchmark::State& state) {
    const int seats = static_cast<int>(state.range(0));
    const int deck = static_cast<int>(state.range(1));
    const ExpertSearch::Job job = Position(seats, deck, 0, 7);
    FastRandom rng(3);
    long decisions = 0;
    gAllocations = 0;
    gCounting = true;
    for (auto _ : state) {
        FastModel game = job.root;
        game.rules = &job.rules;
        decisions += PlayoutPolicy::PlayOut(game, rng, 5000);
        benchmark::DoNotOptimize(game.loser);
    }
    gCounting = false;
    if (gAllocations.load() != 0) state.SkipWithError("a playout allocated");
    state.counters["decisions"] = benchmark::Counter(static_cast<double>(decisions), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayoutOfAWholeGame)->Args({2, 1})->Args({4, 1})->Args({6, 5})->Unit(benchmark::kMicrosecond);

// What the window's frame pays for an expert decision: reading the game into a search job (the
// search itself runs on the worker thread).
void BM_PrepareOnTheGameThread(benchmark::State& state) {
    Random::Seed(5);
    MemoryPreferenceStore store;
    Setting setting(store);
    setting.Start();
    setting.Deck.Apply(5);
    CardInfo cards(setting);
    cards.GetSetting();
    cards.SetUp();
    PlainRoundView round;
    for (int s = 0; s < 6; ++s) round.bout.Player_Gaming.push_back(static_cast<Seat>(s));
    cards.BeginingDrawCard(round.bout.Player_Gaming);
    round.bout.Attacker = Seat::player;
    round.bout.Defender = Seat::npc_1;
    round.state = RoundStatus::AtkRound;
    ExpertOpponent expert(cards, round, 1);
    ExpertSearch::Job job;
    Card_I answer;
    for (auto _ : state) benchmark::DoNotOptimize(expert.Prepare(0, job, answer));
}
BENCHMARK(BM_PrepareOnTheGameThread)->Unit(benchmark::kMicrosecond);

// One decision per position, 300 positions from the deal to the ending.
void BM_DecisionPercentiles(benchmark::State& state) {
    const int seats = static_cast<int>(state.range(0));
    const int deck = static_cast<int>(state.range(1));
    std::vector<ExpertSearch::Job> jobs;
    for (int i = 0; i < 300; ++i) {
        jobs.push_back(Position(seats, deck, (i * 7) % 120, 1000 + static_cast<std::uint64_t>(i)));
        if (jobs.back().root.Over()) jobs.pop_back();
    }
    const ExpertSearch::Budget budget;
    std::vector<double> times;
    long allocations = 0;
    for (auto _ : state) {
        times.clear();
        for (ExpertSearch::Job& job : jobs) {
            gAllocations = 0;
            gCounting = true;
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(ExpertSearch::Search(job, budget));
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            gCounting = false;
            allocations += gAllocations.load();
            times.push_back(took.count());
        }
    }
    if (allocations != 0) state.SkipWithError("a search allocated");
    std::sort(times.begin(), times.end());
    const auto at = [&](double p) { return times[std::min(times.size() - 1, static_cast<std::size_t>(p * times.size()))]; };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = times.back();
    state.counters["positions"] = static_cast<double>(jobs.size());
}
BENCHMARK(BM_DecisionPercentiles)->Args({2, 1})->Args({3, 2})->Args({6, 5})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvar

BENCHMARK_MAIN();
