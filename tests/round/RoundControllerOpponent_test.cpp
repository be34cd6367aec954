// A seat given its own opponent is asked that one instead of the standard opponent; an opponent
// that is still thinking leaves the seat waiting, and its answer is played once it comes.

#include <gtest/gtest.h>

#include "RoundHarness.h"
#include "opponents/IOpponent.h"

namespace tolvar {
namespace {

constexpr Seat P0 = Seat::player;
constexpr Seat P1 = Seat::npc_1;

// Answers `answer` after saying "not yet" `thinking` times.
struct SlowOpponent final : IOpponent {
    int thinking = 0;
    Card_I answer = kNoCard;
    int asked = 0;
    Seat lastSeat = Seat::none;
    bool TryJudge(Seat seat, Card_I& card) override {
        ++asked;
        lastSeat = seat;
        if (thinking-- > 0) return false;
        card = answer;
        return true;
    }
};

TEST(RoundControllerOpponent, TheSeatWaitsForItsOpponentAndPlaysItsCard) {
    RoundHarness h;
    h.SetPosition(RoundHarness::Position()
                      .Seats({P0, P1})
                      .Turn(P1, P0)
                      .Hands({{C(14), D(14)}, {S(7), C(9), H(8)}}));
    SlowOpponent slow;
    slow.thinking = 3;
    slow.answer = C(9);
    h.round->seatOpponents[1] = &slow;
    ASSERT_TRUE(h.StepUntil([&] { return h.round->RoundState == RoundStatus::DefRound; }, 600));
    EXPECT_EQ(slow.asked, 4);
    EXPECT_EQ(slow.lastSeat, P1);
    ASSERT_EQ(h.info.Desk_Atk.size(), 1u);
    EXPECT_EQ(h.info.Desk_Atk[0], C(9));
}

TEST(RoundControllerOpponent, ADefenderThatAnswersNoCardTakes) {
    RoundHarness h;
    h.SetPosition(RoundHarness::Position()
                      .Seats({P0, P1})
                      .Turn(P0, P1, RoundStatus::DefRound)
                      .Hands({{C(14), D(14)}, {S(7), C(9), H(8)}})
                      .Table({C(6)}));
    SlowOpponent slow;
    slow.thinking = 1;
    h.round->seatOpponents[1] = &slow;
    ASSERT_TRUE(h.StepUntil([&] { return h.round->take_flag; }, 600));
    EXPECT_EQ(slow.asked, 2);
}

}  // namespace
}  // namespace tolvar
