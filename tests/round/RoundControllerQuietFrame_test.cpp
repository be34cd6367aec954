// A quiet frame of the round controller allocates nothing: waiting for the human's card, a
// computer seat waiting for the cards to settle, and the pause at a bout's end.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "RoundHarness.h"
#include "support/CountingAllocator.h"

namespace tolvar {
namespace {

constexpr Seat P0 = Seat::player;
constexpr Seat P1 = Seat::npc_1;

long AllocationsOver(RoundHarness& h, int frames, bool keepCardsMoving = false) {
    gCounting = true;
    const long before = gAllocations.load();
    for (int i = 0; i < frames; ++i) {
        if (keepCardsMoving) h.scene.tweening = true;
        h.clock.Step();
    }
    return gAllocations.load() - before;
}

TEST(RoundControllerQuietFrame, WaitingFramesAllocateNothing) {
    RoundHarness h;
    h.SetPosition(
        RoundHarness::Position().Seats({P0, P1}).Hands({{S(7), C(9)}, {D(6), D(7), D(8)}}).Pile({H(6), H(7)}));
    // The human's turn, no card offered: CardDrag and the playable cards are polled every frame.
    h.scene.cardDrag = [] { return kNoCard; };
    h.Step();
    EXPECT_EQ(AllocationsOver(h, 120), 0);
    EXPECT_EQ(h.round->RoundState, RoundStatus::AtkRound);

    // A computer attacker while cards keep moving: its wait does not advance.
    h.round->Attacker = P1;
    h.round->Defender = P0;
    h.Step();
    EXPECT_EQ(AllocationsOver(h, 120, true), 0);
    EXPECT_TRUE(h.info.Desk_Atk.empty());

    // The pause at a bout's end (a fresh wait: a running one would keep its own duration).
    h.round->intervalTime = 10.0f;
    h.round->idleTime = h.round->timer = 0.0f;
    h.info.Desk_Atk.push_back(D(6));
    h.info.Desk_Def.push_back(D(9));
    h.Hand(1).erase(h.Hand(1).begin());
    h.Hand(0).push_back(D(9));
    h.Hand(0).erase(std::find(h.Hand(0).begin(), h.Hand(0).end(), D(9)));
    h.round->RoundState = RoundStatus::EndingRound;
    h.Step();
    EXPECT_EQ(AllocationsOver(h, 120), 0);
    EXPECT_EQ(h.round->RoundState, RoundStatus::EndingRound);
}

}  // namespace
}  // namespace tolvar
