// The expert in the screen set: every hint is a move the player can make, a tap on the card it
// lifts plays that card, and the expert opponents' switch hands the computer seats to the expert
// (its searches run on the worker thread).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "round/RoundController.h"
#include "support/GameFixture.h"
#include "table/CardInteraction.h"

namespace tolvar {
namespace {

// Waits for the player's turn; false when the game ended first.
bool UntilPlayersTurn(GameFixture& g) {
    EXPECT_TRUE(g.StepUntil([&] { return g.HumanMayAct() || g.screen.GameOver->ActiveInHierarchy(); }, 6000));
    return g.HumanMayAct();
}

// The search runs on the worker thread, in real time whatever the frames do: poll, bounded.
ExpertHint::Answer WaitForHint(GameFixture& g) {
    ExpertHint::Answer answer = g.screen.hint->Ask();
    for (int i = 0; i < 20000 && answer.kind == ExpertHint::Kind::Thinking; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        answer = g.screen.hint->Ask();
    }
    EXPECT_NE(answer.kind, ExpertHint::Kind::Thinking);
    return answer;
}

TEST(ExpertGame, EveryHintIsAMoveThePlayerCanMakeAndATapPlaysTheLiftedCard) {
    GameFixture g(11, 1.0f / 30.0f);
    CardInteraction& cards = g.table();
    int played = 0;
    for (int turn = 0; turn < 24 && UntilPlayersTurn(g); ++turn) {
        SCOPED_TRACE(turn);
        const ExpertHint::Answer answer = WaitForHint(g);
        if (answer.kind == ExpertHint::Kind::TakeOrPass) {
            g.PressTakePass();
            g.Step();
            continue;
        }
        ASSERT_EQ(answer.kind, ExpertHint::Kind::Card);
        std::vector<Card_I> playable;
        g.cards().GetPlayableCard(g.round().bout, g.HumanAttacks(), playable);
        ASSERT_NE(std::find(playable.begin(), playable.end(), answer.card), playable.end());

        // As the table screen hands it over: the card is lifted, and a tap on it plays it.
        g.StepUntil([&] { return !cards.tweening; }, 100);
        cards.HintCard(answer.card);
        EXPECT_EQ(cards.reconfirmCard, answer.card);
        g.StepUntil([&] { return !cards.tweening; }, 100);
        ASSERT_TRUE(g.TapCard(answer.card));
        if (g.StepUntil([&] { return g.round().selectBtn_Activation; }, 3)) {
            answer.transfer ? g.round().Select_Transfer() : g.round().Select_Defend();
        }
        if (g.StepUntil([&] { return g.round().whichCardDef_Activation; }, 3)) {
            for (std::size_t i = 0; i < g.cards().Desk_Atk.size(); ++i) {
                if (g.cards().Desk_Def[i].card_number == 0 && g.cards().DefJudge(answer.card, g.cards().Desk_Atk[i])) {
                    g.TapCard(g.cards().Desk_Atk[i]);
                    break;
                }
            }
        }
        const auto& hand = g.cards().Player;
        ASSERT_TRUE(g.StepUntil([&] { return std::find(hand.begin(), hand.end(), answer.card) == hand.end(); }, 200));
        ++played;
    }
    EXPECT_GT(played, 3);
}

TEST(ExpertGame, TheSwitchHandsTheComputerSeatsToTheExpert) {
    GameFixture g(5, 1.0f / 30.0f);
    g.Option(g.screen.setting.ExpertOpponents, 1);
    for (int turn = 0; turn < 30 && g.screen.expertWorker->Times().Count(1) == 0 && UntilPlayersTurn(g); ++turn) {
        if (g.HumanAttacks() && g.cards().Desk_Atk.empty()) {
            ASSERT_TRUE(g.DragCardToTable(g.cards().Player.front()));
        } else {
            g.PressTakePass();
        }
        g.Step();
    }
    EXPECT_GT(g.screen.expertWorker->Times().Count(1), 0);
    // The standard opponent's own record stays untouched while the expert plays.
    EXPECT_EQ(g.screen.ai->LastDecision().seat, Seat::none);
}

}  // namespace
}  // namespace tolvar
