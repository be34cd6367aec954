// The message bar's state and timings.

#include "TableTestHelpers.h"

namespace tolvar {
namespace {

// Runs the message bar's hint, notice and flash timers against a small fixed position and reads
// the bar and the cards around the moments they are due. The human attacks npc_1 with two cards
// and an empty desk, so both cards may be played. Tests change seats, desk or round state from
// there, and OnPlayerTurn starts the waits for hint and flash.
class MessageBarTest : public TableFixture {
protected:
    void SetUp() override {
        NewDeck();
        // Fixed, so the shuffle cannot make one of the spades, hearts or clubs dealt below a
        // trump.
        info.trumpSuit = CardSuit::Diamond;
        Seats(2, Seat::player, Seat::npc_1);
        round.RoundState = RoundStatus::AtkRound;
        Give(info.Player, {S(9), H(10)});
        Give(info.Npc_1, {C(9), C(10)});
        table->AddPlayerSortCardsAnimation(false, 0.0f);
        Settle(0.5f);
    }
    // Goes by the shadow's colour, not its alpha, so a card counts even while its glow is faded
    // out: 2 means the whole hand is flashing.
    int Gold() {
        int n = 0;
        for (const Card_I& c : info.Player) n += table->GetCard(c)->ShadowColor() == Card::kShadowGold ? 1 : 0;
        return n;
    }
};

TEST_F(MessageBarTest, HintComesAfterFiveSecondsOfHesitation) {
    bar->OnPlayerTurn();
    backend.StepSeconds(4.9f);
    EXPECT_FALSE(bar->HintShown());
    backend.StepSeconds(0.2f);
    EXPECT_TRUE(bar->HintShown());
    EXPECT_EQ(bar->HintText(), "Attack with any card");
    bar->StopSentAtkDefMsg();
    EXPECT_FALSE(bar->HintShown());
    // With cards on the desk, and for the defender.
    info.Desk_Atk.push_back(D(14));
    // The two desk lists run in step: the empty slot beside the ace marks it as not yet beaten.
    info.Desk_Def.push_back(kEmptySlot);
    bar->AtkDefNotice();
    EXPECT_EQ(bar->HintText(), "Attack with the same ranks of table cards");
    Seats(2, Seat::npc_1, Seat::player);
    bar->AtkDefNotice();
    EXPECT_EQ(bar->HintText(), "Defend with higher or trump card");
    info.Desk_Atk.clear();
    info.Desk_Def.clear();
}

TEST_F(MessageBarTest, NoHintWhileDraggingNorLater) {
    bar->OnPlayerTurn();
    table->draggingCard = S(9);
    // The drag covers the five-second mark, and the hint is then dropped for the turn, not put
    // off: another 5 s after the drag brings none.
    backend.StepSeconds(5.5f);
    table->draggingCard = kNoCard;
    backend.StepSeconds(5.0f);
    EXPECT_FALSE(bar->HintShown());
    EXPECT_FALSE(bar->HintTimerPending());
}

TEST_F(MessageBarTest, NoticeStaysTwoSecondsAndRisesOverTheHint) {
    bar->Appear_msg2("It's against rule");
    EXPECT_TRUE(bar->NoticeShown());
    EXPECT_FALSE(bar->NoticeRaised());
    // The notice still counts as shown at 2.5 s, after its two seconds; by 2.7 s it is gone.
    backend.StepSeconds(2.5f);
    EXPECT_TRUE(bar->NoticeShown());
    backend.StepSeconds(0.2f);
    EXPECT_FALSE(bar->NoticeShown());
    // Its end restarts the highlight timer.
    EXPECT_TRUE(bar->FlashTimerPending());

    bar->Appear_msg1("Attack with any card");
    bar->Appear_msg2("It's NOT your turn");
    EXPECT_TRUE(bar->NoticeRaised());
    // A second notice restarts the first.
    backend.StepSeconds(2.0f);
    bar->Appear_msg2("It's against rule");
    // This is 4 s after the first notice but only 2 s after the second, so the notice must still
    // be up.
    backend.StepSeconds(2.0f);
    EXPECT_TRUE(bar->NoticeShown());
    EXPECT_EQ(bar->NoticeText(), "It's against rule");
    bar->Initialize();
    EXPECT_FALSE(bar->NoticeShown());
    EXPECT_FALSE(bar->HintShown());
    EXPECT_FALSE(bar->FlashTimerPending());
}

TEST_F(MessageBarTest, PlayableCardsFlashAfterSixSecondsThenEveryFifteen) {
    bar->OnPlayerTurn();
    backend.StepSeconds(5.9f, 0.05f);
    EXPECT_EQ(Gold(), 0);
    backend.StepSeconds(0.2f, 0.05f);
    EXPECT_EQ(Gold(), 2);
    backend.StepSeconds(4.0f, 0.05f);
    EXPECT_EQ(Gold(), 0);
    backend.StepSeconds(11.0f, 0.05f);  // 21.1 s: the second flash started at 21
    EXPECT_EQ(Gold(), 2);
    bar->StopSentAtkDefMsg();
    EXPECT_EQ(Gold(), 0);
}

TEST_F(MessageBarTest, WithNothingPlayableTheTakeButtonGlows) {
    Node& button = backend.Root().CreateChild("TakePassBtn");
    table->TakePassBtn = &button;
    Seats(2, Seat::npc_1, Seat::player);
    round.RoundState = RoundStatus::DefRound;
    info.Desk_Atk.push_back(D(14));  // the trump ace: nothing beats it
    info.Desk_Def.push_back(kEmptySlot);
    // The button is shown or hidden in the table's frame step, so one frame has to pass before its
    // glow can be expected.
    backend.StepFrame();
    ASSERT_TRUE(button.ActiveSelf());
    bar->OnPlayerTurn();
    backend.StepSeconds(6.5f, 0.05f);
    EXPECT_EQ(Gold(), 0);
    EXPECT_GT(table->takeBtnFlash->Alpha(), 0.5f);
    info.Desk_Atk.clear();
    info.Desk_Def.clear();
}

TEST_F(MessageBarTest, APauseHoldsTheTimers) {
    bar->OnPlayerTurn();
    tweens.SetTimeScale(0.0f);
    // Ten seconds of frames at time scale 0 count for nothing; the 5.1 s afterwards have to bring
    // the hint by themselves.
    backend.StepSeconds(10.0f);
    EXPECT_FALSE(bar->HintShown());
    tweens.SetTimeScale(1.0f);
    backend.StepSeconds(5.1f);
    EXPECT_TRUE(bar->HintShown());
}

// After the last bout its seats linger in the bout: a lost game leaves the human alone with a
// hand, a draw leaves nobody, an early finish leaves the human out. Nothing may glow then, and the
// flash timer must not keep coming back.
TEST_F(MessageBarTest, NothingGlowsOnceTheHumanNoLongerPlays) {
    struct Case {
        const char* name;
        std::vector<Seat> seats;
    };
    const Case cases[] = {
        {"human lost", {Seat::player}},
        {"draw", {}},
        {"human went out", {Seat::npc_1, Seat::npc_2}},
    };
    Node& button = backend.Root().CreateChild("TakePassBtn");
    table->TakePassBtn = &button;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        round.bout.Player_Gaming = c.seats;
        // The human stays named as attacker in each case, so the list of seats has to keep things
        // dark.
        round.bout.Attacker = Seat::player;
        bar->StopSentAtkDefMsg();
        // Forty seconds pass the marks at 6, 21 and 36 s where a timer still running would flash.
        for (int second = 0; second < 40; ++second) {
            backend.StepSeconds(1.0f, 0.05f);
            EXPECT_EQ(Gold(), 0);
            EXPECT_EQ(table->takeBtnFlash->Alpha(), 0.0f);
        }
        EXPECT_FALSE(bar->FlashTimerPending());
    }
    // A new game's turn flashes again.
    Seats(2, Seat::player, Seat::npc_1);
    bar->OnPlayerTurn();
    backend.StepSeconds(6.2f, 0.05f);
    EXPECT_EQ(Gold(), 2);
}

}  // namespace
}  // namespace tolvar
