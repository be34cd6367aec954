// The opponent's decision time on a large position (six seats, a 20-card hand) and on a heads-up
// endgame, in attack and in defence, with the strongest level (the most scoring work).
//
// Every benchmark counts the calls of operator new made while it runs. The attack path must not
// allocate at all (its working lists are reserved members): an attack benchmark that sees one
// allocation fails with an error instead of reporting a time.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/PreferenceStore.h"
#include "opponents/AI.h"
#include "support/PlainRoundView.h"
#include "rules/CardInfo.h"
#include "rules/Setting.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// Counting replacements of the global allocation functions (the array and nothrow forms forward
// to these in the standard library). Kept out of line so the compiler sees matching new/delete
// calls rather than a malloc it would pair with the inlined free.
[[gnu::noinline]] void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace tolvar {
namespace {

Card_I Card(int rank, CardSuit suit, int pack = 0) { return {rank, suit, pack}; }

// A zero count means something only if the replacement above is the one in use.
bool CounterInstalled() {
    const long before = g_allocations.load();
    int* probe = new int(1);
    benchmark::DoNotOptimize(probe);
    delete probe;
    return g_allocations.load() != before;
}

// Runs the decision in the timed loop and reports the allocations made there. In the attack path
// any allocation is an error.
void RunDecisions(benchmark::State& state, AI& ai, int seat, bool attackPath) {
    if (!CounterInstalled()) {
        state.SkipWithError("the allocation counter is not installed");
        return;
    }
    const long before = g_allocations.load();
    for (auto _ : state) benchmark::DoNotOptimize(ai.AI_Judge(seat));
    const long allocations = g_allocations.load() - before;
    state.counters["allocs"] = static_cast<double>(allocations);
    const AIDecision& d = ai.LastDecision();
    state.counters["simulated"] = d.simulated ? 1 : 0;
    state.SetLabel(std::string(AIDecision::PhaseName(d.phase)) + " card " + std::to_string(d.chosen.card_number) +
                   "/" + std::to_string(static_cast<int>(d.chosen.card_suit)));
    if (attackPath && allocations != 0) state.SkipWithError("the attack path allocated");
}
constexpr CardSuit kD = CardSuit::Diamond, kH = CardSuit::Heart, kS = CardSuit::Spade, kC = CardSuit::Club;

struct Position {
    MemoryPreferenceStore store;
    Setting setting{store};
    CardInfo info{setting};
    PlainRoundView round;
    AI ai{info, round, setting};

    explicit Position(int seats) {
        setting.Start();
        setting.AILevel.Apply(2);
        setting.Deck.Apply(4);  // two packs of 36
        info.GetSetting();
        info.trumpSuit = kH;
        for (int i = 0; i < seats; ++i) round.bout.Player_Gaming.push_back(static_cast<Seat>(i));
    }

    void Hand(int seat, std::vector<Card_I> cards) { CardInfo::CardListCopy(*info.GetPlayer(seat), cards); }
};

// Six seats, cards left in the draw pile; seat 1 holds 20 cards.
std::vector<Card_I> TwentyCards() {
    return {Card(14, kH), Card(12, kH), Card(9, kH), Card(7, kH), Card(14, kC), Card(13, kC), Card(11, kC),
            Card(10, kC), Card(8, kC), Card(14, kD), Card(12, kD), Card(10, kD), Card(9, kD), Card(7, kD),
            Card(13, kS), Card(12, kS), Card(11, kS), Card(9, kS), Card(8, kS), Card(6, kS)};
}

void SixSeats(Position& p) {
    p.info.DrawPile.assign(20, Card(6, kC, 1));
    p.info.DrawPile.push_back(Card(10, kH, 1));
    p.info.DiscardPile = {Card(6, kD), Card(7, kD, 1), Card(6, kH), Card(10, kS, 1)};
    for (int seat = 2; seat <= 5; ++seat) p.Hand(seat, {Card(6, kD, 1), Card(7, kS, 1), Card(8, kD, 1), Card(9, kC, 1)});
}

// Seat 1 defends six fresh attack cards: the full-defence simulation runs over all six.
void BM_DefenceSixSeats20Cards(benchmark::State& state) {
    Position p(6);
    SixSeats(p);
    p.Hand(1, TwentyCards());
    p.Hand(2, {Card(6, kD, 1), Card(7, kS, 1), Card(8, kD, 1), Card(9, kC, 1), Card(11, kD, 1), Card(12, kC, 1)});
    p.info.Desk_Atk = {Card(6, kC), Card(7, kC), Card(8, kD), Card(7, kS), Card(9, kC), Card(6, kS, 1)};
    p.info.Desk_Def.assign(6, kEmptySlot);
    p.round.state = RoundStatus::DefRound;
    p.round.bout.Attacker = Seat::player;
    p.round.bout.Defender = Seat::npc_1;
    Random::Seed(1);
    RunDecisions(state, p.ai, 1, false);
}
BENCHMARK(BM_DefenceSixSeats20Cards);

// Seat 1 adds to a bout of six cards (two beaten) with the same 20-card hand.
void BM_AttackSixSeats20Cards(benchmark::State& state) {
    Position p(6);
    SixSeats(p);
    p.setting.MaximumOfAtk.Apply(0);
    p.setting.Transfer.Apply(1);  // with a combo: the transfer caution is scored too
    p.Hand(1, TwentyCards());
    p.Hand(2, std::vector<Card_I>(12, Card(6, kD, 1)));
    p.info.Desk_Atk = {Card(6, kC), Card(7, kC), Card(8, kD), Card(7, kS), Card(9, kC), Card(13, kD)};
    p.info.Desk_Def = {Card(10, kC, 1), Card(11, kH, 1), kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot};
    p.round.state = RoundStatus::AtkRound;
    p.round.bout.Attacker = Seat::npc_1;
    p.round.bout.Defender = Seat::npc_2;
    p.round.bout.Combo = true;
    Random::Seed(2);
    RunDecisions(state, p.ai, 1, true);
}
BENCHMARK(BM_AttackSixSeats20Cards);

// Heads-up, draw pile empty: seat 1 (five cards) against seat 0 (four cards).
void HeadsUp(Position& p) {
    p.info.DrawPile.clear();
    p.info.DiscardPile = TwentyCards();
    p.Hand(0, {Card(13, kH, 1), Card(10, kS, 1), Card(8, kC, 1), Card(6, kD, 1)});
    p.Hand(1, {Card(11, kH, 1), Card(8, kH, 1), Card(12, kC, 1), Card(9, kD, 1), Card(9, kS, 1)});
}

void BM_AttackHeadsUpEndgame(benchmark::State& state) {
    Position p(2);
    HeadsUp(p);
    p.info.Desk_Atk = {Card(9, kC, 1)};
    p.info.Desk_Def = {Card(12, kC, 1)};
    p.round.state = RoundStatus::AtkRound;
    p.round.bout.Attacker = Seat::npc_1;
    p.round.bout.Defender = Seat::player;
    Random::Seed(3);
    RunDecisions(state, p.ai, 1, true);
}
BENCHMARK(BM_AttackHeadsUpEndgame);

void BM_DefenceHeadsUpEndgame(benchmark::State& state) {
    Position p(2);
    HeadsUp(p);
    p.info.Desk_Atk = {Card(7, kC, 1), Card(7, kD, 1), Card(6, kS, 1)};
    p.info.Desk_Def.assign(3, kEmptySlot);
    p.round.state = RoundStatus::DefRound;
    p.round.bout.Attacker = Seat::player;
    p.round.bout.Defender = Seat::npc_1;
    Random::Seed(4);
    RunDecisions(state, p.ai, 1, false);
}
BENCHMARK(BM_DefenceHeadsUpEndgame);

}  // namespace
}  // namespace tolvar

BENCHMARK_MAIN();
