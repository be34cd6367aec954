// Undo on the whole screen set: what an undo puts back after the human's attack, take and the
// transfer-or-defend question, and that the opening of a game is never popped.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "SavedGameTable.h"
#include "engine/core/Node.h"
#include "round/RoundController.h"
#include "round/SaveAndRead.h"
#include "round/SaveDataFormat.h"
#include "table/Card.h"
#include "table/CardInteraction.h"

namespace tolvar {
namespace {

// The first seed from `from` whose game opens with `attacker` to move.
std::unique_ptr<GameFixture> OpenedWith(Seat attacker, int seats, std::uint64_t from, const TempFolder* folder = nullptr) {
    for (std::uint64_t seed = from; seed < from + 60; ++seed) {
        auto g = Launch(seed, folder, seats);
        if (StepToOpening(*g) && g->round().Attacker == attacker && g->round().RoundState == RoundStatus::AtkRound) {
            return g;
        }
    }
    ADD_FAILURE() << "no seed opens with " << attacker;
    return nullptr;
}

TEST(Undo, AfterAnAttackTheComputersMovesGoBackToo) {
    TempFolder folder;
    auto g = OpenedWith(Seat::player, 3, 100, &folder);
    ASSERT_TRUE(g);
    RoundController& r = g->round();
    const GameData opening = r.retractStack.front();
    EXPECT_TRUE(g->screen.saveAndRead->beginning_flag);

    const Card_I led = g->cards().Player.front();
    ASSERT_TRUE(g->DragCardToTable(led));
    ASSERT_EQ(g->cards().Desk_Atk.size(), 1u);
    EXPECT_EQ(r.GetRetractCount(), 2);
    EXPECT_FALSE(g->screen.saveAndRead->beginning_flag);
    g->Step();
    EXPECT_TRUE(g->screen.UndoBtn->ActiveSelf());
    // The defender answers (beats or takes) before the undo.
    ASSERT_TRUE(g->StepUntil([&] { return r.RoundState != RoundStatus::DefRound && !g->table().tweening; }, 900));

    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press == 0 ? "first undo" : "undo at the opening");
        r.Retract();
        EXPECT_EQ(r.GetRetractCount(), 1);
        EXPECT_EQ(Sorted(g->cards().Player), Sorted(opening.player));
        EXPECT_EQ(g->cards().Npc_1, opening.npc_1);
        EXPECT_EQ(g->cards().Npc_2, opening.npc_2);
        EXPECT_EQ(g->cards().DrawPile, opening.drawPile);
        EXPECT_TRUE(g->cards().Desk_Atk.empty());
        EXPECT_TRUE(g->cards().Desk_Def.empty());
        EXPECT_EQ(r.Attacker, Seat::player);
        EXPECT_EQ(r.Defender, opening.defender);
        EXPECT_EQ(r.RoundState, RoundStatus::AtkRound);
        EXPECT_FALSE(r.take_flag);
        EXPECT_TRUE(g->screen.saveAndRead->beginning_flag);
        g->Step();
        EXPECT_FALSE(g->screen.UndoBtn->ActiveSelf());
    }

    // The table is re-laid: the led card is back below the play line.
    ASSERT_TRUE(StepUntilSettled(*g));
    const float line = g->table().playCardLine->WorldPosition().y;
    EXPECT_LT(g->table().GetCard(led)->GetNode().WorldPosition().y, line);
    // The saved game followed the undo (written on the keeper's worker).
    g->screen.saveAndRead->WaitForWrites();
    const FileReadResult file = folder.Folder().Read(SaveAndRead::kFileName, SaveAndRead::kMaxFileBytes);
    ASSERT_TRUE(file.Ok());
    EXPECT_EQ(SaveDataFormat::Read(file.bytes).retractStack, r.retractStack);
}

TEST(Undo, AfterATakeTheAchievementTrackerComesBack) {
    auto g = OpenedWith(Seat::npc_1, 2, 200);
    ASSERT_TRUE(g);
    RoundController& r = g->round();
    ASSERT_TRUE(g->StepUntil([&] { return g->HumanMayAct() && g->HumanDefends(); }, 900));
    const std::vector<Card_I> attacked = g->cards().Desk_Atk;
    const std::vector<Card_I> hand = g->cards().Player;
    ASSERT_TRUE(r.Nothanks_flag);

    g->PressTakePass();
    EXPECT_EQ(r.GetRetractCount(), 2);
    ASSERT_TRUE(g->StepUntil([&] { return !r.Nothanks_flag; }, 60));

    r.Retract();
    EXPECT_TRUE(r.Nothanks_flag);
    EXPECT_FALSE(r.take_flag);
    EXPECT_EQ(r.RoundState, RoundStatus::DefRound);
    EXPECT_EQ(r.Defender, Seat::player);
    EXPECT_EQ(g->cards().Desk_Atk, attacked);
    EXPECT_EQ(Sorted(g->cards().Player), Sorted(hand));
    EXPECT_EQ(r.GetRetractCount(), 1);
}

// The human defends against H7 with S7, a trump of the attacked rank: it could beat or transfer.
Position QuestionPosition() {
    Position p;
    p.hands = {{S(7), H(9), D(10), D(11), D(12), D(13)},
               {H(10), H(11), H(12), H(13), H(14), C(14)},
               {C(8), C(9), C(10), C(11), C(12), C(13)}};
    p.desk_atk = {H(7)};
    p.desk_def = {Card_I{}};
    p.trump = CardSuit::Spade;
    p.attacker = Seat::npc_2;
    p.defender = Seat::player;
    return p;
}

TEST(Undo, TheTransferOrDefendQuestionTakesTwoUndos) {
    auto g = Launch(300, nullptr, 3, [](GameFixture& f) { f.Option(f.screen.setting.Transfer, 1); });
    ASSERT_TRUE(StepToOpening(*g));
    LayOut(*g, QuestionPosition());
    RoundController& r = g->round();

    ASSERT_TRUE(g->DragCardToTable(S(7)));
    ASSERT_TRUE(r.selectBtn_Activation);
    EXPECT_EQ(r.GetRetractCount(), 2);
    r.Select_Defend();
    EXPECT_EQ(r.GetRetractCount(), 3);
    ASSERT_TRUE(g->StepUntil([&] { return g->cards().Desk_Def[0] == S(7); }, 60));
    // The defence itself pushed nothing more.
    EXPECT_EQ(r.GetRetractCount(), 3);

    r.Retract();
    EXPECT_TRUE(r.selectBtn_Activation);
    EXPECT_EQ(r.RoundState, RoundStatus::idle);
    EXPECT_EQ(r.transferDefCard, S(7));
    EXPECT_EQ(g->cards().Desk_Def[0].card_number, 0);
    g->Step();
    EXPECT_TRUE(g->screen.SelectBtn->ActiveSelf());

    r.Retract();
    EXPECT_FALSE(r.selectBtn_Activation);
    EXPECT_EQ(r.RoundState, RoundStatus::DefRound);
    EXPECT_EQ(r.GetRetractCount(), 1);
    g->Step();
    EXPECT_FALSE(g->screen.SelectBtn->ActiveSelf());

    // Play goes on from there: the same card asks again.
    ASSERT_TRUE(StepUntilSettled(*g));
    ASSERT_TRUE(g->DragCardToTable(S(7)));
    EXPECT_TRUE(r.selectBtn_Activation);
}

// The question concerns the card that was dropped, so an undo that brings the question back
// shows that card out of the hand, above the play line, as it lay when the question opened; the
// rest of the hand closes up. Answering then plays the card from there, either way.
TEST(Undo, TheQuestionBroughtBackShowsItsCardOnTheFelt) {
    for (const bool answerTransfer : {true, false}) {
        SCOPED_TRACE(answerTransfer ? "transfer, undo, then defend" : "defend, undo, then transfer");
        auto g = Launch(300, nullptr, 3, [](GameFixture& f) { f.Option(f.screen.setting.Transfer, 1); });
        ASSERT_TRUE(StepToOpening(*g));
        LayOut(*g, QuestionPosition());
        RoundController& r = g->round();
        CardInteraction& table = g->table();
        const float line = table.playCardLine->WorldPosition().y;

        ASSERT_TRUE(g->DragCardToTable(S(7)));
        ASSERT_TRUE(r.selectBtn_Activation);
        if (answerTransfer) {
            r.Select_Transfer();
        } else {
            r.Select_Defend();
        }
        ASSERT_TRUE(StepUntilSettled(*g));
        ASSERT_TRUE(std::find(g->cards().Player.begin(), g->cards().Player.end(), S(7)) == g->cards().Player.end());

        r.Retract();
        ASSERT_TRUE(StepUntilSettled(*g));
        ASSERT_TRUE(r.selectBtn_Activation);
        EXPECT_TRUE(g->screen.SelectBtn->ActiveSelf());
        const std::vector<Card_I>& hand = g->cards().Player;
        ASSERT_NE(std::find(hand.begin(), hand.end(), S(7)), hand.end());
        // The card lies above the play line, the other five close up as a fan of five.
        EXPECT_GT(table.GetCard(S(7))->GetNode().WorldPosition().y, line);
        int i = 0;
        for (const Card_I& c : hand) {
            if (c == S(7)) continue;
            const Vec3 at = table.GetCard(c)->GetNode().WorldPosition();
            const CardPlace place = table.HumanFanPlace(i++, 5);
            EXPECT_NEAR(at.x, place.position.x, 1e-3f) << c;
            EXPECT_NEAR(at.y, place.position.y, 1e-3f) << c;
        }

        // The other answer now: the card goes from the felt to the desk and leaves the hand.
        if (answerTransfer) {
            r.Select_Defend();
            ASSERT_TRUE(g->StepUntil([&] { return g->cards().Desk_Def[0] == S(7); }, 60));
        } else {
            r.Select_Transfer();
            ASSERT_TRUE(g->StepUntil([&] { return g->cards().Desk_Atk.size() == 2; }, 60));
            EXPECT_EQ(g->cards().Desk_Atk[1], S(7));
        }
        EXPECT_EQ(std::find(hand.begin(), hand.end(), S(7)), hand.end());
        ASSERT_TRUE(StepUntilSettled(*g));
        // On the desk, not back in the fan.
        EXPECT_GT(table.GetCard(S(7))->GetNode().WorldPosition().y, line);
    }
}

TEST(Undo, AWinMarkStillWaitingIsCancelledWithTheMoveThatPutTheSeatOut) {
    auto g = OpenedWith(Seat::player, 3, 300);
    ASSERT_TRUE(g);
    RoundController& r = g->round();
    ASSERT_TRUE(g->DragCardToTable(g->cards().Player.front()));
    ASSERT_GE(r.GetRetractCount(), 2);

    // Seat 2 goes out while cards are still moving: its win mark waits for them.
    std::vector<Card_I>& pile = g->cards().DrawPile;
    std::vector<Card_I>& hand = g->cards().Npc_2;
    g->cards().DiscardPile.insert(g->cards().DiscardPile.end(), pile.begin(), pile.end());
    g->cards().DiscardPile.insert(g->cards().DiscardPile.end(), hand.begin(), hand.end());
    pile.clear();
    hand.clear();
    r.RemoveWinner(Seat::npc_2, false);
    g->sounds.Clear();

    r.Retract();
    ASSERT_FALSE(g->cards().Npc_2.empty());
    ASSERT_TRUE(StepUntilSettled(*g));
    g->clock.Steps(10);
    EXPECT_EQ(g->sounds.Count(Sound::win), 0u);
    EXPECT_FALSE(g->table().PlayerStatusDictionary[2].WinMark->ActiveSelf());
}

}  // namespace
}  // namespace tolvar
