// The round controller's flow on hand-made positions: the opening attacker, combos and "Done",
// the neighbour rule, the table limits, takes, drawing in both refill modes, seats going out,
// "Push On" and the seat markers' places.

#include "round/RoundController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RoundHarness.h"
#include "engine/core/Log.h"
#include "round/PlayerStatus.h"
#include "round/SeatLayout.h"

namespace tolvar {
namespace {

constexpr Seat P0 = Seat::player;
constexpr Seat P1 = Seat::npc_1;
constexpr Seat P2 = Seat::npc_2;
constexpr Seat P3 = Seat::npc_3;

// Ranks run upwards from `from` and start again after nine cards, when the third field goes up by
// one. Cards(3) gives the spades 6, 7 and 8; a tenth card would be a 6 again with third field 1.
// With a higher `from` the ranks can pass 14, so callers keep from + count - 1 at 14 or below, as
// in Cards(8, CardSuit::Club, 7), which ends at 14.
std::vector<Card_I> Cards(int count, CardSuit suit = CardSuit::Spade, int from = 6) {
    std::vector<Card_I> out;
    for (int i = 0; i < count; ++i) out.push_back({from + i % 9, suit, i / 9});
    return out;
}

// Matches a whole trace entry such as "atk0:S7", not a part of one, and says nothing about when
// the move happened or how often.
bool Traced(const RoundHarness& h, const std::string& move) {
    return std::find(h.scene.trace.begin(), h.scene.trace.end(), move) != h.scene.trace.end();
}

// ---- Opening ------------------------------------------------------------------------------------

class OpeningTest : public ::testing::Test {
protected:
    RoundHarness h{3};
    // The seat count is set before StartGame so that the game starts with four seats. OpenWith
    // then replaces the seat list and the previous result before it asks for an opener.
    void SetUp() override {
        h.Options({{&h.setting.NumberofPlayers, 4}});
        h.StartGame();
        h.scriptedHuman = false;
    }
    // Hands with the given lowest trump holder (hearts are trumps), then the opening.
    Seat OpenWith(int lastLosser, int firstRoundPlayer, std::vector<Seat> seats = {P0, P1, P2, P3}) {
        // A lastLosser of -1 stands for no loser. Otherwise option value 0 asks for the seat after
        // the loser and 1 for the seat before it.
        h.Options({{&h.setting.FirstRoundPlayer, firstRoundPlayer}});
        h.round->Player_Gaming = seats;
        h.round->lastLosser = lastLosser;
        // Cleared so that the returned seat can only come from this OnStart, not from StartGame or
        // an earlier call in the same test.
        h.round->Attacker = Seat::none;
        h.round->OnStart();
        return h.round->Attacker;
    }
};

// Seats 0, 1 and 2 hold the hearts 12, 9 and 7, so seat 2 opens and the next seat defends. The
// sixes in seats 0, 2 and 3 are lower cards but not trumps, which shows that rank alone does not
// decide.
TEST_F(OpeningTest, TheLowestTrumpOpensTheFirstGame) {
    h.info.trumpSuit = CardSuit::Heart;
    CardInfo::CardListCopy(h.Hand(0), {H(12), S(6)});
    CardInfo::CardListCopy(h.Hand(1), {H(9)});
    CardInfo::CardListCopy(h.Hand(2), {H(7), D(6)});
    CardInfo::CardListCopy(h.Hand(3), {C(6)});
    // Drops whatever SetUp left on the stack, so that the size check below counts just the
    // snapshot pushed by this opening.
    h.round->retractStack.clear();
    EXPECT_EQ(OpenWith(-1, 0), P2);
    EXPECT_EQ(h.round->Defender, P3);
    EXPECT_EQ(h.round->RoundState, RoundStatus::AtkRound);
    // The opening is the oldest snapshot.
    ASSERT_EQ(h.round->retractStack.size(), 1u);
    // The snapshot must be taken after the opener has been chosen. Taken earlier, it would hold
    // Seat::none, which OpenWith sets first.
    EXPECT_EQ(h.round->retractStack[0].attacker, P2);
}

// With the trump suit empty no card counts as a trump, whatever SetUp dealt. An even choice gives
// each of the four seats about 50 of the 200 openings; asking for more than 20 leaves wide room
// for chance while still catching a seat that is left out or strongly disfavoured.
TEST_F(OpeningTest, WithoutTrumpTheOpenerIsRandomOverEverySeat) {
    h.info.trumpSuit = CardSuit::empty;
    std::array<int, 4> opened{};
    for (int i = 0; i < 200; ++i) ++opened[static_cast<std::size_t>(OpenWith(-1, 0))];
    for (int count : opened) EXPECT_GT(count, 20);
}

// Both directions are tried in the middle of the list and across its ends: the seat before loser 0
// is 3, and the seat after loser 3 is 0. The last opening also shows the defender following the
// opener, 0 then 1.
TEST_F(OpeningTest, AfterALossTheOptionPicksTheSeatAfterOrBeforeTheLoser) {
    EXPECT_EQ(OpenWith(2, 0), P3);
    EXPECT_EQ(OpenWith(2, 1), P1);
    EXPECT_EQ(OpenWith(0, 1), P3);
    EXPECT_EQ(OpenWith(3, 0), P0);
    EXPECT_EQ(h.round->Defender, P1);
}

TEST_F(OpeningTest, ALoserNoLongerSeated) {
    // Fewer seats now: the seat after an absent loser is the first of the list; the seat before
    // it cannot be found, which is logged, and the human opens.
    EXPECT_EQ(OpenWith(4, 0, {P0, P1, P2}), P0);
    // Capturing starts after the first opening, so the message has to come from the second one.
    LogCapture log;
    // Seat 0 is not in the list passed here, so the human opens as a fixed fallback and not
    // because of a place in Player_Gaming.
    EXPECT_EQ(OpenWith(4, 1, {P1, P2, P3}), P0);
    EXPECT_TRUE(log.Contains("错误当前玩家"));
}

// Transfer is worked out again during a step, so every change of firstRound or of the options
// needs a Step before the flag is read. With Transfer on, it stays off just in the combination of
// first bout and FirstTurnTransfer 0.
TEST_F(OpeningTest, NoTransferInTheFirstBoutUnlessAllowed) {
    h.Options({{&h.setting.Transfer, 1}, {&h.setting.FirstTurnTransfer, 0}});
    h.round->firstRound = true;
    h.Step();
    EXPECT_FALSE(h.round->transfer);
    h.round->firstRound = false;
    h.Step();
    EXPECT_TRUE(h.round->transfer);
    h.Options({{&h.setting.FirstTurnTransfer, 1}});
    h.round->firstRound = true;
    h.Step();
    EXPECT_TRUE(h.round->transfer);
}

// ---- Attack turns -------------------------------------------------------------------------------

TEST(RoundControllerAttack, AnOpeningPassIsRefused) {
    RoundHarness h;
    h.SetPosition(RoundHarness::Position().Seats({P0, P1}).Hands({Cards(3), Cards(3, CardSuit::Club)}));
    h.round->TakeAndPass();
    h.Step();
    EXPECT_EQ(h.scene.notices, std::vector<std::string>{"It's against rule"});
    EXPECT_EQ(h.round->RoundState, RoundStatus::AtkRound);
    EXPECT_EQ(h.round->Attacker, P0);
    EXPECT_FALSE(h.round->pass_flag);
}

// The table shows ranks 6 and 8, so the seven of diamonds matches nothing. A refused card must
// leave no snapshot behind, since undoing to it would step back to an unchanged position.
TEST(RoundControllerAttack, ACardThatMayNotBePlayedGoesBack) {
    RoundHarness h;
    h.SetPosition(RoundHarness::Position().Seats({P0, P1}).Hands({{S(9), D(7)}, {C(10)}}).Table({S(6)}, {S(8)}));
    const std::size_t snapshots = h.round->retractStack.size();
    h.Offer(D(7));  // no 7 on the table
    h.Step();
    EXPECT_EQ(h.scene.cancels, 1);
    EXPECT_EQ(h.round->RoundState, RoundStatus::AtkRound);
    EXPECT_EQ(h.round->retractStack.size(), snapshots);
    // A defender with one card facing one unbeaten card takes no more.
    h.info.Desk_Def[0] = kEmptySlot;
    // This second six of spades does match a rank on the table, so the rank rule cannot be what
    // refuses it. It would leave two unbeaten cards against a defender who holds just the ten of
    // clubs.
    h.Hand(0).push_back(S(6, 1));
    h.Offer(S(6, 1));
    h.Step();
    EXPECT_EQ(h.scene.cancels, 2);
    EXPECT_EQ(h.info.Desk_Atk.size(), 1u);
}

// Playing the first seven raises Combo while the other seven is still in hand. After the second
// one the hand has nothing left that matches, yet the turn stays with the attacker until the
// button is pressed. During a combo that press means "Done" and not a pass, so passflag_count
// stays 0 and the attacker keeps the role.
TEST(RoundControllerAttack, ComboKeepsTheTurnAndDoneHandsItOver) {
    RoundHarness h;
    h.Options({{&h.setting.Transfer, 1}});
    h.SetPosition(RoundHarness::Position()
                      .Seats({P0, P1, P2})
                      .Hands({{S(7), C(7), D(9)}, Cards(6, CardSuit::Club, 8), Cards(6)}));
    h.Offer(S(7));
    h.Step();
    EXPECT_TRUE(h.round->Combo);
    EXPECT_EQ(h.round->RoundState, RoundStatus::AtkRound);
    h.Offer(C(7));
    h.Step();
    EXPECT_EQ(h.round->RoundState, RoundStatus::AtkRound);
    EXPECT_EQ(h.info.Desk_Atk.size(), 2u);
    h.round->TakeAndPass();
    h.Step();
    // The bubble numbers used in these tests are 0 for "Pass", 1 for "Take", 2 for "Done" and -1
    // for a seat that has shown nothing.
    EXPECT_EQ(h.scene.bubble[0], 2);  // "Done"
    EXPECT_EQ(h.round->RoundState, RoundStatus::DefRound);
    EXPECT_FALSE(h.round->Combo);
    EXPECT_EQ(h.round->passflag_count, 0);
    EXPECT_EQ(h.round->Attacker, P0);
}

// The attacker holds the same pair of sevens as in the combo test, but a single card is enough to
// hand over the turn here. The second seven stays in hand until the defender has answered.
TEST(RoundControllerAttack, WithoutTransfersAnAttackCardHandsTheTurnToTheDefender) {
    RoundHarness h;
    h.SetPosition(RoundHarness::Position().Seats({P0, P1}).Hands({{S(7), C(7)}, Cards(6, CardSuit::Club, 8)}));
    h.Offer(S(7));
    h.Step();
    EXPECT_FALSE(h.round->Combo);
    EXPECT_EQ(h.round->RoundState, RoundStatus::DefRound);
    EXPECT_TRUE(Traced(h, "atk0:S7"));
}

// Seats 0 and 2 sit on either side of defender 1, so their two passes end the bout. The ranks on
// the table are 6 and 10 and no attacker holds either, so passing is the one move open to them.
TEST(RoundControllerAttack, OnlyTheNeighboursAttackWithFourSeats) {
    RoundHarness h;
    h.Options({{&h.setting.OnlyNeighborsAtk, 1}});
    // Seat 0 attacked seat 1, which beat it; nobody holds another 6 or 10.
    h.SetPosition(RoundHarness::Position()
                      .Seats({P0, P1, P2, P3})
                      .Hands({{C(14)}, Cards(5, CardSuit::Club, 7), {D(7), D(8)}, {D(11), D(12)}})
                      .Table({S(6)}, {S(10)})
                      .Pile(Cards(3, CardSuit::Diamond, 2)));
    h.round->TakeAndPass();
    h.Step();
    EXPECT_EQ(h.round->Attacker, P2);  // seat 1 defends, so the role skips it
    EXPECT_EQ(h.round->passflag_count, 1);
    // Seat 2 is a computer seat and may wait some frames before it acts, so the test steps until
    // the state changes. The frame limit turns a stuck turn into a failure instead of an endless
    // loop.
    ASSERT_TRUE(h.StepUntil([&] { return h.round->RoundState != RoundStatus::AtkRound; }, 100));
    EXPECT_EQ(h.round->RoundState, RoundStatus::EndingRound);
    EXPECT_EQ(h.scene.bubble[2], 0);   // seat 2's "Pass"
    EXPECT_EQ(h.scene.bubble[3], -1);  // seat 3 never had the turn
}

// The defender's one opponent has passed, so there is nobody left to ask. The count is back at 0
// by the time the bout is ending, ready for the next one.
TEST(RoundControllerAttack, WithTwoSeatsOnePassEndsTheBout) {
    RoundHarness h;
    h.SetPosition(
        RoundHarness::Position().Seats({P0, P1}).Hands({{C(14)}, Cards(5, CardSuit::Club, 7)}).Table({S(6)}, {S(10)}));
    h.round->TakeAndPass();
    h.Step();
    EXPECT_EQ(h.round->RoundState, RoundStatus::EndingRound);
    EXPECT_EQ(h.round->passflag_count, 0);
}

// The defender has already taken, so the attack cards need no answer and the state after the throw
// depends on the table count. Eight cards in the defender's hand cover the largest table of six,
// which keeps the rule about the defender's hand size from refusing the card.
TEST(RoundControllerAttack, TableLimits) {
    struct Case {
        const char* name;
        // maxAtk switches on the limit of six that holds in any bout. firstLimit switches on the
        // limit of five, which counts just while firstRound is true: four cards plus the offered
        // one end the first bout but not a later one.
        int maxAtk, firstLimit;
        bool firstRound;
        int onTable;  // attack cards already there, all taken
        RoundStatus expected;
    };
    const Case cases[] = {
        {"the first bout ends at five", 0, 1, true, 4, RoundStatus::EndingRound},
        {"no first-bout limit after the first bout", 0, 1, false, 4, RoundStatus::AtkRound},
        {"any bout ends at six", 1, 0, false, 5, RoundStatus::EndingRound},
        {"no limit at six without the option", 0, 0, false, 5, RoundStatus::AtkRound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoundHarness h;
        h.Options({{&h.setting.MaximumOfAtk, c.maxAtk}, {&h.setting.FirstTurnAtkLimit, c.firstLimit}});
        std::vector<Card_I> atk;
        // Sixes throughout, so the offered six matches. After four suits the third field goes up,
        // which makes the fifth card the first suit again as another copy.
        for (int i = 0; i < c.onTable; ++i) atk.push_back({6, static_cast<CardSuit>(i % 4), i / 4});
        h.SetPosition(RoundHarness::Position()
                          .Seats({P0, P1})
                          .Hands({{S(6, 1), D(9)}, Cards(8, CardSuit::Club, 7)})
                          .Table(atk)
                          .Pile(Cards(4, CardSuit::Diamond, 10))
                          .FirstRound(c.firstRound));
        h.round->take_flag = true;
        h.Offer(S(6, 1));
        h.Step();
        EXPECT_EQ(h.info.Desk_Atk.size(), static_cast<std::size_t>(c.onTable + 1));
        EXPECT_EQ(h.round->RoundState, c.expected);
    }
}

// No card is offered and no button pressed: the step itself finds six cards on the table and says
// "Done" for the attacker. Unlike a "Done" by button, which leaves passflag_count at 0, this one
// counts as a pass and leaves it at 1.
TEST(RoundControllerAttack, AFullTableDuringAComboEndsTheCombo) {
    RoundHarness h;
    h.Options({{&h.setting.Transfer, 1}, {&h.setting.MaximumOfAtk, 1}});
    std::vector<Card_I> atk;
    for (int i = 0; i < 6; ++i) atk.push_back({6, static_cast<CardSuit>(i % 4), i / 4});
    h.SetPosition(RoundHarness::Position().Seats({P0, P1}).Hands({{D(9)}, Cards(8, CardSuit::Club, 7)}).Table(atk));
    // Raised by hand because the cards were placed on the table directly and no play has started
    // the combo.
    h.round->Combo = true;
    h.Step();
    EXPECT_EQ(h.round->RoundState, RoundStatus::DefRound);
    EXPECT_EQ(h.scene.bubble[0], 2);
    EXPECT_EQ(h.round->passflag_count, 1);
}

// ---- Defence turns ------------------------------------------------------------------------------

TEST(RoundControllerDefence, ATakeEndsTheBoutOnlyWithNoAttackAfterTake) {
    for (int noAttack : {1, 0}) {
        SCOPED_TRACE(noAttack);
        RoundHarness h;
        h.Options({{&h.setting.NoAttackAfterTake, noAttack}});
        h.SetPosition(RoundHarness::Position()
                          .Seats({P0, P1, P2})
                          .Turn(P1, P0, RoundStatus::DefRound)
                          .Hands({{D(7), D(8), D(9)}, Cards(4, CardSuit::Club), Cards(4)})
                          .Table({S(14)})
                          .Pile(Cards(4, CardSuit::Diamond, 10)));
        h.round->TakeAndPass();
        h.Step();
        EXPECT_TRUE(h.round->take_flag);
        EXPECT_FALSE(h.round->Nothanks_flag);
        EXPECT_EQ(h.scene.bubble[0], 1);  // "Take"
        EXPECT_EQ(h.round->RoundState, noAttack ? RoundStatus::EndingRound : RoundStatus::AtkRound);
        if (noAttack == 0) {
            // The attackers throw in while the taker can face the cards, then the taker takes all.
            ASSERT_TRUE(h.StepUntil([&] { return h.round->RoundState == RoundStatus::EndingRound; }, 200));
            ASSERT_TRUE(h.StepUntil([&] { return h.round->RoundState == RoundStatus::AtkRound; }, 200));
            EXPECT_TRUE(Traced(h, "take0"));
            EXPECT_EQ(h.round->Attacker, P1);  // the seat after the taker
        }
    }
}

// Seat 2 still holds a 7, 8 and 9 that match ranks on the table. The bout therefore ends because
// the table is full and not because the attackers have nothing to add, and the unchanged card
// count shows that none was thrown in.
TEST(RoundControllerDefence, ATakeAfterAComboFilledTheTableEndsTheBout) {
    struct Case {
        const char* name;
        int maxAtk, firstLimit;
        bool firstRound;
        int onTable;
    };
    const Case cases[] = {
        {"six cards", 1, 0, false, 6},
        {"five cards in the first bout", 0, 1, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoundHarness h;
        // FirstTurnTransfer is needed for the second case, which plays in the first bout, where
        // transfers would otherwise be off.
        h.Options({{&h.setting.Transfer, 1},
                   {&h.setting.FirstTurnTransfer, 1},
                   {&h.setting.MaximumOfAtk, c.maxAtk},
                   {&h.setting.FirstTurnAtkLimit, c.firstLimit}});
        // The attacker said "Done" at the full table; the combo flag is still up when the human takes.
        h.SetPosition(RoundHarness::Position()
                          .Seats({P0, P1, P2})
                          .Turn(P2, P0, RoundStatus::DefRound)
                          .Hands({Cards(8), {H(14), H(13)}, {D(7), D(8), D(9)}})
                          .Table(Cards(c.onTable, CardSuit::Club, 7))
                          .FirstRound(c.firstRound));
        h.round->Combo = true;
        h.round->TakeAndPass();
        h.Step();
        EXPECT_EQ(h.round->RoundState, RoundStatus::EndingRound);
        EXPECT_EQ(h.info.Desk_Atk.size(), static_cast<std::size_t>(c.onTable));
    }
}

// When a card allows two moves, the controller keeps it in transferDefCard and goes idle until the
// player answers. Choosing the transfer adds the six to the attack cards and moves both roles on:
// seat 0 turns from defender into attacker and seat 1, the next seat, has to face two cards.
TEST(RoundControllerDefence, TheHumansCardThatCanTransferOrBeatAsks) {
    RoundHarness h;
    h.Options({{&h.setting.Transfer, 1}});
    h.SetPosition(RoundHarness::Position()
                      .Seats({P0, P1, P2})
                      .Turn(P2, P0, RoundStatus::DefRound)
                      .Hands({{H(6), D(9)}, Cards(5, CardSuit::Club), Cards(4)})
                      .Table({S(6)})
                      .Pile(Cards(4, CardSuit::Diamond, 10)));
    h.Offer(H(6));  // a trump six: transfers and beats
    h.Step();
    EXPECT_EQ(h.round->RoundState, RoundStatus::idle);
    EXPECT_TRUE(h.round->selectBtn_Activation);
    EXPECT_EQ(h.round->transferDefCard, H(6));
    h.round->Select_Transfer();
    h.Step();
    EXPECT_EQ(h.info.Desk_Atk.size(), 2u);
    EXPECT_EQ(h.round->Attacker, P0);
    EXPECT_EQ(h.round->Defender, P1);
    EXPECT_FALSE(h.round->DontSave_flag);
}

// The ace of spades beats both the six and the ten, so the controller cannot tell which one is
// meant and waits in idle.
TEST(RoundControllerDefence, ACardThatBeatsTwoAttackCardsOpensTheChoice) {
    RoundHarness h;
    h.SetPosition(RoundHarness::Position()
                      .Seats({P0, P1})
                      .Turn(P1, P0, RoundStatus::DefRound)
                      .Hands({{S(14), D(9)}, Cards(4, CardSuit::Club)})
                      .Table({S(6), S(10)})
                      .Pile(Cards(4, CardSuit::Diamond, 10)));
    h.Offer(S(14));
    h.Step();
    EXPECT_EQ(h.round->RoundState, RoundStatus::idle);
    EXPECT_TRUE(h.round->whichCardDef_Activation);
    // The choice answers through the table: the ten.
    h.scene.whichCardUpdate = [&] {
        // The answer names the attack card to beat, not the card to play, which is still the ace
        // offered before. Going back to DefRound with playCard_flag up lets the next step carry
        // out the play, which is why two steps follow.
        h.round->beDfendedCard = S(10);
        h.round->playCard_flag = true;
        h.round->RoundState = RoundStatus::DefRound;
        h.round->whichCardDef_Activation = false;
    };
    h.Step();  // the choice is made
    h.Step();  // the card is played
    // Desk_Def runs parallel to Desk_Atk: the ten is attack card 1, so the ace goes into slot 1
    // and slot 0 keeps its empty marker. The six is still unbeaten, so the defence goes on.
    EXPECT_EQ(h.info.Desk_Def[1], S(14));
    EXPECT_EQ(h.info.Desk_Def[0], kEmptySlot);
    EXPECT_EQ(h.round->RoundState, RoundStatus::DefRound);
}

// ---- Drawing after a bout -----------------------------------------------------------------------

TEST(RoundControllerDrawing, BothRefillOrders) {
    struct Case {
        int mode;
        std::array<std::size_t, 4> hands;  // after the draw
        std::string order;                 // seats in the order they drew
    };
    // Four seats [0, 1, 2, 3], defender 2, every hand at 4 and 5 cards in the pile.
    const Case cases[] = {
        {0, {5, 6, 4, 6}, "11330"},  // the seat before the defender, forward, the defender last
        {1, {6, 5, 5, 5}, "01320"},  // one each in the rotation 0, 1, 3, 2 until the pile is out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        RoundHarness h;
        h.Options({{&h.setting.DealCardsMode, c.mode}});
        // Removes the pause at the bout's end, so that drawing falls well within the 20 frames
        // allowed below.
        h.round->intervalTime = 0.0f;
        h.SetPosition(RoundHarness::Position()
                          .Seats({P0, P1, P2, P3})
                          .Turn(P1, P2, RoundStatus::EndingRound)
                          .Hands({Cards(4, CardSuit::Club), Cards(4, CardSuit::Club, 10), Cards(4),
                                  Cards(4, CardSuit::Spade, 10)})
                          .Table({D(6)}, {D(7)})
                          .Pile(Cards(5, CardSuit::Heart)));
        std::string order;
        // Copied before stepping, because drawing empties the real pile.
        const std::vector<Card_I> pile = h.info.DrawPile;
        ASSERT_TRUE(h.StepUntil([&] { return h.round->RoundState == RoundStatus::AtkRound; }, 20));
        // The drawing order is rebuilt from where the cards ended up: for each pile card from the
        // front, the seat now holding it is added to the string. This works because the pile is
        // all hearts while the hands are clubs and spades, so no pile card can be mistaken for one
        // dealt before. It also relies on drawing from the front; drawing from the back would
        // reverse the strings.
        for (std::size_t k = 0; k < pile.size(); ++k) {
            for (int seat = 0; seat < 4; ++seat) {
                const auto& hand = h.Hand(seat);
                if (std::find(hand.begin(), hand.end(), pile[k]) != hand.end()) order += std::to_string(seat);
            }
        }
        EXPECT_EQ(order, c.order);
        for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(h.Hand(seat).size(), c.hands[static_cast<std::size_t>(seat)]);
        // Beaten off: the defender attacks next.
        EXPECT_EQ(h.round->Attacker, P2);
        EXPECT_EQ(h.round->Defender, P3);
        EXPECT_FALSE(h.round->firstRound);
    }
}

// ---- Seats going out and the end of a game ------------------------------------------------------

TEST(RoundControllerEnding, TwoSeatsGoingOutInOneBoutIsADraw) {
    RoundHarness h;
    h.SetPosition(RoundHarness::Position().Seats({P0, P1}).Hands({{S(7)}, {H(14)}}));
    h.Offer(S(7));
    h.Step();
    EXPECT_EQ(h.round->Player_Gaming, std::vector<Seat>{P1});
    EXPECT_EQ(h.round->RoundState, RoundStatus::DefRound);  // the defender still answers
    ASSERT_TRUE(h.StepUntil([&] { return h.GameOver(); }, 100));
    EXPECT_TRUE(h.round->Player_Gaming.empty());
    EXPECT_EQ(h.scene.loserText, "It's a draw");
    EXPECT_EQ(h.scene.gameOverImage, "Draw");
    EXPECT_TRUE(h.scene.gameOverVisible);
    EXPECT_EQ(h.round->lastLosser, -1);
    EXPECT_EQ(h.round->ifPlayerWin, 1);
    EXPECT_EQ(h.records.gameComplete, 1);
    EXPECT_EQ(h.records.gameWin, 1);
    // Further frames after the end must not add marks again. The list holds both seats once, in
    // the order in which they went out.
    h.Steps(3);
    EXPECT_EQ(h.scene.winMarks, (std::vector<Seat>{P0, P1}));
}

// When the human wins, seat 1 beats the seven with the eight of spades and is left with the six of
// clubs. When the human loses, the nine of clubs cannot be beaten by the spades in hand, so taking
// is the way on.
TEST(RoundControllerEnding, TheLastSeatWithCardsLoses) {
    for (bool humanLoses : {false, true}) {
        SCOPED_TRACE(humanLoses);
        RoundHarness h;
        if (humanLoses) {
            h.SetPosition(RoundHarness::Position().Seats({P0, P1}).Turn(P1, P0).Hands({{S(6), S(8)}, {C(9)}}));
        } else {
            h.SetPosition(RoundHarness::Position().Seats({P0, P1}).Hands({{S(7)}, {S(8), C(6)}}));
            h.Offer(S(7));
        }
        if (humanLoses) {
            // Seat 1 leads its last card and is out; the human, left alone, takes.
            ASSERT_TRUE(h.StepUntil([&] { return h.round->RoundState == RoundStatus::DefRound; }, 100));
            EXPECT_EQ(h.round->Player_Gaming, std::vector<Seat>{P0});
            h.round->TakeAndPass();
        }
        // Waits for the panel as well as for the end of the game, because the image and text
        // checked below belong to that panel.
        ASSERT_TRUE(h.StepUntil([&] { return h.GameOver() && h.scene.gameOverVisible; }, 300));
        EXPECT_EQ(h.round->lastLosser, humanLoses ? 0 : 1);
        EXPECT_EQ(h.round->ifPlayerWin, humanLoses ? 0 : 1);
        EXPECT_EQ(h.scene.gameOverImage, humanLoses ? "Lose" : "Win");
        EXPECT_EQ(h.scene.loserText, humanLoses ? "You Lose" : h.setting.PlayerNames[1] + " Lose");
        EXPECT_EQ(h.records.gameComplete, 1);
        EXPECT_EQ(h.records.gameWin, humanLoses ? 0 : 1);
    }
}

// The seat after the one that left is seat 1, but it defends, so the attack passes over it to seat
// 2. Seat 0's card stays on the table, and the turn goes to the defender before seat 2 may add
// anything.
TEST(RoundControllerEnding, AnAttackerGoingOutHandsTheAttackOnAndTheDefenderStillAnswers) {
    RoundHarness h;
    h.SetPosition(RoundHarness::Position()
                      .Seats({P0, P1, P2, P3})
                      .Hands({{S(7)}, Cards(4, CardSuit::Club), Cards(3), Cards(3, CardSuit::Diamond)}));
    h.Offer(S(7));
    h.Step();
    EXPECT_EQ(h.round->Player_Gaming, (std::vector<Seat>{P1, P2, P3}));
    EXPECT_EQ(h.round->Attacker, P2);  // the next seat that does not defend
    EXPECT_EQ(h.round->Defender, P1);
    EXPECT_EQ(h.round->RoundState, RoundStatus::DefRound);
}

// The seven of diamonds matches the seven of clubs that every table here contains, and it is seat
// 0's last card. The role moves past defender 1 to seat 2 in all cases; just the state depends on
// the limit. Five cards plus this one reach six and end the bout, while four plus one is short of
// six and lets seat 2 go on.
TEST(RoundControllerEnding, AnAttackerGoingOutAfterATakeHandsOnOnlyBelowTheTableLimit) {
    struct Case {
        const char* name;
        int maxAtk, firstLimit;
        bool firstRound;
        int onTable;  // attack cards already there; the attacker's last card joins them
        RoundStatus expected;
    };
    const Case cases[] = {
        {"the sixth card ends the bout", 1, 0, false, 5, RoundStatus::EndingRound},
        {"the fifth card ends the first bout", 0, 1, true, 4, RoundStatus::EndingRound},
        {"below the limit the next seat throws in", 1, 0, false, 4, RoundStatus::AtkRound},
        {"without the limit the next seat throws in", 0, 0, false, 5, RoundStatus::AtkRound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoundHarness h;
        h.Options({{&h.setting.MaximumOfAtk, c.maxAtk}, {&h.setting.FirstTurnAtkLimit, c.firstLimit}});
        h.SetPosition(RoundHarness::Position()
                          .Seats({P0, P1, P2})
                          .Hands({{D(7)}, Cards(8), Cards(3, CardSuit::Diamond, 10)})
                          .Table(Cards(c.onTable, CardSuit::Club, 7))
                          .FirstRound(c.firstRound));
        h.round->take_flag = true;
        h.Offer(D(7));
        h.Step();
        EXPECT_EQ(h.info.Desk_Atk.size(), static_cast<std::size_t>(c.onTable + 1));
        EXPECT_EQ(h.round->Player_Gaming, (std::vector<Seat>{P1, P2}));
        EXPECT_EQ(h.round->Attacker, P2);
        EXPECT_EQ(h.round->RoundState, c.expected);
    }
}

// Seat 1 beats the seven with its last card and leaves the list in the middle of the bout. The
// next attacker therefore has to be found from the place seat 1 had: seat 2 follows it, and seat 0
// comes after seat 2 by wrapping round.
TEST(RoundControllerEnding, ADefenderGoingOutEndsTheBoutAndTheSeatAfterItAttacks) {
    RoundHarness h;
    h.round->intervalTime = 0.0f;
    h.SetPosition(RoundHarness::Position()
                      .Seats({P0, P1, P2})
                      .Hands({{S(7), S(9)}, {S(8)}, Cards(3, CardSuit::Club)}));
    h.Offer(S(7));
    h.Step();
    ASSERT_TRUE(h.StepUntil([&] { return h.round->RoundState != RoundStatus::DefRound; }, 50));
    EXPECT_EQ(h.info.Desk_Def[0], S(8));
    EXPECT_EQ(h.round->RoundState, RoundStatus::EndingRound);
    EXPECT_EQ(h.round->Player_Gaming, (std::vector<Seat>{P0, P2}));
    ASSERT_TRUE(h.StepUntil([&] { return h.round->RoundState == RoundStatus::AtkRound; }, 50));
    EXPECT_EQ(h.round->Attacker, P2);
    EXPECT_EQ(h.round->Defender, P0);
}

// The two empty seats stand side by side in the list on purpose. Removing seat 2 moves seat 3 into
// its place, so a loop that then stepped on would skip seat 3 and leave it in the game. Seat 1
// beat the attack and leads next; with 2 and 3 gone the seat after it is 0.
TEST(RoundControllerEnding, NeighboursWithNoCardsLeaveInTheSameExamination) {
    RoundHarness h;
    h.round->intervalTime = 0.0f;
    // The bout is over; seats 2 and 3 have played out and the pile is empty.
    h.SetPosition(RoundHarness::Position()
                      .Seats({P0, P1, P2, P3})
                      .Turn(P0, P1, RoundStatus::EndingRound)
                      .Hands({{S(9), S(10)}, {C(9), C(10)}})
                      .Table({D(6)}, {D(8)}));
    ASSERT_TRUE(h.StepUntil([&] { return h.round->RoundState != RoundStatus::EndingRound; }, 50));
    EXPECT_EQ(h.round->Player_Gaming, (std::vector<Seat>{P0, P1}));
    EXPECT_EQ(h.round->Attacker, P1);
    EXPECT_EQ(h.round->Defender, P0);
}

// With one seat left in the list, the ending bout leads straight to the end of the game, so three
// frames are enough for the hat's target to be set.
TEST(RoundControllerEnding, TheHatRisesHigherAndGrowsOnlyOverTheHuman) {
    for (bool humanLoses : {false, true}) {
        RoundHarness h;
        h.SetPosition(RoundHarness::Position()
                          .Seats({humanLoses ? P0 : P1})
                          .Turn(P0, P1, RoundStatus::EndingRound)
                          .Hands({{S(9)}, {C(9)}}));
        h.Steps(3);
        EXPECT_TRUE(h.scene.gameOverVisible);
        EXPECT_FLOAT_EQ(h.scene.hatTarget.y, humanLoses ? 0.5f : 0.4f);
        EXPECT_EQ(h.scene.hatGrows, humanLoses);
    }
}

TEST(RoundControllerEnding, PushOnSkipsTheWaits) {
    RoundHarness h;
    // Long enough to prove the skip: at 1/30 s a frame, five seconds are about 150 frames, far
    // more than the steps allowed below.
    h.round->intervalTime = 5.0f;
    h.SetPosition(RoundHarness::Position()
                      .Seats({P1, P2})
                      .Turn(P1, P2)
                      .Hands({{}, Cards(6, CardSuit::Club), Cards(6)})
                      .Pile(Cards(6, CardSuit::Diamond)));
    // The same button means something else for a seat that has gone out: seat 0 is not among the
    // seated players, so the press sets pushOn_flag at once, without a step in between.
    h.round->TakeAndPass();  // the human is out: the button asks to push on
    EXPECT_TRUE(h.round->pushOn_flag);
    // Computer seats act at once, even while cards still move.
    h.scene.tweening = true;
    h.clock.Step();
    EXPECT_EQ(h.info.Desk_Atk.size(), 1u);
    // And the pause at the bout's end is skipped.
    ASSERT_TRUE(h.StepUntil([&] { return h.round->RoundState == RoundStatus::EndingRound; }, 20));
    h.Step();
    EXPECT_EQ(h.round->RoundState, RoundStatus::AtkRound);
    EXPECT_TRUE(h.info.Desk_Atk.empty());
}

TEST(RoundControllerEnding, ABoutEndWaitsTheIntervalWithoutPushOn) {
    RoundHarness h;
    h.round->intervalTime = 0.5f;
    h.SetPosition(RoundHarness::Position()
                      .Seats({P0, P1})
                      .Turn(P0, P1, RoundStatus::EndingRound)
                      .Hands({Cards(6), Cards(6, CardSuit::Club)})
                      .Table({D(6)}, {D(8)})
                      .Pile(Cards(6, CardSuit::Heart)));
    const int frames = [&] {
        int n = 0;
        // The cap keeps a bout that does not end from hanging the test; the count of 100 then
        // fails the upper bound.
        while (h.round->RoundState == RoundStatus::EndingRound && n < 100) {
            h.Step();
            ++n;
        }
        return n;
    }();
    // 1/30 s frames: more than 0.5 s must have been added.
    EXPECT_GE(frames, 16);
    // Fifteen frames add up to about 0.5 s, so the sixteenth is the first that is clearly past it.
    // The two frames above that leave room for rounding and for the change of state.
    EXPECT_LE(frames, 18);
}

// A position from a simulated game that never ended: three seats, neighbours only, diamonds
// always trump. Every defender takes, the taker throws the same sevens and sixes back a bout
// later, and with every hand holding six or more nobody draws. With the pile empty it is the
// same: the cards go round for ever.
TEST(RoundControllerEnding, BoutsTakenWithNothingDrawnEndTheGameAgainstTheFullestHand) {
    const std::vector<std::vector<Card_I>> hands = {
        {S(14, 1), D(14, 1), D(11), D(11, 1), D(8), D(4)},
        {D(14), D(12), D(6, 1), D(4, 1), C(13), S(7), S(7, 1), H(7, 1), S(10, 1)},
        {D(13), D(7), H(14, 1), H(12), H(9), S(6), H(6, 1), S(6, 1), C(5)}};
    // Both variants must end the same way, which shows that the rule does not depend on the pile
    // being empty. The hands start with 6, 9 and 9 cards, so nobody is short enough to draw even
    // when cards are left.
    for (const bool pileEmpty : {false, true}) {
        SCOPED_TRACE(pileEmpty ? "empty pile" : "cards left in the pile");
        RoundHarness h;
        h.Options({{&h.setting.NumberofPlayers, 3},
                   {&h.setting.Deck, 5},
                   {&h.setting.AILevel, 1},
                   {&h.setting.OnlyNeighborsAtk, 1},
                   {&h.setting.SpadesBySpades, 1},
                   {&h.setting.TrumpAlwaysDiamond, 1},
                   {&h.setting.AutoPass, 1}});
        std::vector<Card_I> pile;
        if (!pileEmpty) pile = {C(8), C(9, 1), H(7), C(12, 1)};
        h.SetPosition(RoundHarness::Position()
                          .Seats({P0, P1, P2})
                          .Turn(P2, P0)
                          .Hands(hands)
                          .Pile(pile)
                          .Trump(CardSuit::Diamond));
        h.scriptedHuman = true;
        std::vector<std::string> lines;
        // The sink writes into the local `lines` by reference, so it has to be removed before that
        // vector is destroyed. Each text is copied into a string because a string_view does not
        // own its characters.
        const int sink = Log::AddSink([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
        // The result is kept in a variable and asserted after RemoveSink. A failing ASSERT returns
        // from the test at once and would otherwise leave the sink registered with a reference to
        // a dead vector.
        const bool over = h.StepUntil([&] { return h.GameOver() && h.scene.gameOverVisible; }, 100000);
        Log::RemoveSink(sink);
        ASSERT_TRUE(over) << h.round->boutsWithoutProgress << " bouts without progress";
        EXPECT_TRUE(h.round->endedWithoutProgress);
        // An unchanged pile and three seats still in the list confirm that the game was stopped by
        // the rule and not by players running out of cards.
        EXPECT_EQ(h.info.DrawPile.size(), pile.size());
        ASSERT_EQ(h.round->Player_Gaming.size(), 3u);
        // The loser holds the most cards; on a tie the earlier seat of the list loses.
        Seat fullest = h.round->Player_Gaming[0];
        for (const Seat seat : h.round->Player_Gaming) {
            if (h.Hand(static_cast<int>(seat)).size() > h.Hand(static_cast<int>(fullest)).size()) fullest = seat;
        }
        EXPECT_EQ(h.round->lastLosser, static_cast<int>(fullest));
        EXPECT_EQ(h.round->ifPlayerWin, fullest == P0 ? 0 : 1);
        EXPECT_EQ(h.records.gameComplete, 1);
        EXPECT_EQ(h.records.gameWin, fullest == P0 ? 0 : 1);
        EXPECT_EQ(h.scene.gameOverImage, fullest == P0 ? "Lose" : "Win");
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("[RoundController] EndingRound: 60 bouts taken") != std::string::npos;
        }));
        // The next game is an ordinary one.
        h.round->NextGame();
        h.StartGame();
        EXPECT_FALSE(h.round->endedWithoutProgress);
        EXPECT_EQ(h.round->boutsWithoutProgress, 0);
    }
}

// ---- Seat markers -------------------------------------------------------------------------------

TEST(SeatLayoutTest, MarkerPositionsForEverySeatCount) {
    struct Case {
        int seats;
        std::vector<Vec2> expected;
    };
    const Case cases[] = {
        {2, {{0, 0}}},
        {3, {{-167, 40}, {166, 40}}},
        {4, {{-400, 20}, {0, 40}, {400, 20}}},
        {5, {{-300, 20}, {-100, 40}, {100, 40}, {300, 20}}},
        {6, {{-400, 0}, {-200, 20}, {0, 40}, {200, 20}, {400, 0}}},
    };
    for (const Case& c : cases) {
        for (int i = 1; i < c.seats; ++i) {
            const Vec2 p = SeatLayout::MarkerPosition(c.seats, i);
            EXPECT_EQ(p.x, c.expected[static_cast<std::size_t>(i - 1)].x) << c.seats << " seats, seat " << i;
            EXPECT_EQ(p.y, c.expected[static_cast<std::size_t>(i - 1)].y) << c.seats << " seats, seat " << i;
        }
    }
}

TEST(SeatLayoutTest, ANewGameShowsTheSeatsInPlayAndPlacesThem) {
    RoundHarness h;
    h.Options({{&h.setting.NumberofPlayers, 3}});
    Node& table = h.backend.Root().CreateChild("Markers");
    std::array<PlayerStatus*, 6> markers{};
    // Six markers are made for a game of three seats, so that the surplus ones can be seen to be
    // switched off. They are registered in Npcs_status before StartGame, because that call shows,
    // hides and places them.
    for (std::size_t j = 0; j < 6; ++j) {
        Node& node = table.CreateChild("status" + std::to_string(j));
        markers[j] = &node.AddComponent<PlayerStatus>();
        markers[j]->displayPosition = &table.CreateChild("display" + std::to_string(j));
        markers[j]->WinMark = &node.CreateChild("WinMark");
        h.round->Npcs_status[j] = markers[j];
    }
    // The human's marker takes its place from this node and not from the seat table, so a distinct
    // height is set here and looked for in the world position below.
    markers[0]->displayPosition->SetLocalPosition({0, -300, 0});
    h.StartGame();
    EXPECT_TRUE(markers[2]->GetNode().ActiveSelf());
    EXPECT_FALSE(markers[3]->GetNode().ActiveSelf());
    EXPECT_EQ(markers[3]->GetNode().LocalPosition().x, -9.0f);
    EXPECT_EQ(markers[0]->GetNode().WorldPosition().y, -300.0f);
    // These are the three-seat positions from SeatLayout for seats 1 and 2, taken as world
    // coordinates with a depth of 5.
    EXPECT_EQ(markers[1]->GetNode().WorldPosition(), (Vec3{-167, 40, 5}));
    EXPECT_EQ(markers[2]->GetNode().WorldPosition(), (Vec3{166, 40, 5}));
    EXPECT_FALSE(markers[1]->WinMark->ActiveSelf());
    EXPECT_EQ(markers[1]->DisplayedName(), h.setting.PlayerNames[1]);
}

}  // namespace
}  // namespace tolvar
