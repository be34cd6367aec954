// The judgements that read the bout state: transfers (T, T2), the attack gate, table limits,
// the end of a bout and the human's playable cards; and the bout state's turn order.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "RulesTestHelpers.h"
#include "rules/BoutState.h"
#include "rules/CardInfo.h"

namespace tolvar {
namespace {

// Checks the verdicts CardInfo gives on a bout by arranging seats, hand sizes, options and table
// rows, then asking one question at a time. Reset builds a position where a transfer is possible,
// the attack gate is open and the bout goes on; a case changes a little of it, so the verdict can
// be tied to that change. The members bout, info and setting live through a whole test, so a case
// list whose cases change different things calls Reset before each arrange step. Many verdicts
// compare a hand size with the number of unbeaten attack cards.
class CardInfoBoutTest : public ::testing::Test, public RulesFixture {
public:
    BoutState bout;

    CardInfoBoutTest() { Reset(); }

    // Four seats, seat 0 attacks seat 1, transfers on, limits at their defaults; every hand
    // well stocked; one unbeaten club nine on the table.
    void Reset() {
        // A fresh state also clears passflag_count, take_flag and Combo, which an earlier case of
        // the same test may have set.
        bout = BoutState{};
        bout.Player_Gaming = {Seat::player, Seat::npc_1, Seat::npc_2, Seat::npc_3};
        bout.Attacker = Seat::player;
        bout.Defender = Seat::npc_1;
        bout.firstRound = false;
        bout.transfer = true;
        // Eight cards exceed the six attack cards that the cases lay at most after a Reset, so
        // hand size decides a verdict only where a case shrinks a hand.
        for (Seat s : bout.Player_Gaming) Hand(s, 8);
        // Puts back the options that the cases switch. Without this, a limit turned on in one case
        // would still hold in the next.
        Options({{&setting.MaximumOfAtk, 1}, {&setting.FirstTurnAtkLimit, 0}, {&setting.OnlyNeighborsAtk, 0},
                 {&setting.NoAttackAfterTake, 0}});
        info.trumpSuit = CardSuit::Heart;
        Table({C(9)}, {});
    }

    // Replaces the whole hand with copies of one card. That is enough where a verdict reads the
    // number of cards; tests that look at the cards themselves fill the hand with CardListCopy.
    // The count must not be negative, as the cast would turn it into a huge size.
    void Hand(Seat seat, int cards) { info.GetPlayer(seat)->assign(static_cast<std::size_t>(cards), S(14)); }
    // Replaces the table with n attack cards, none of them beaten, so n is both the attack count
    // and the unbeaten count.
    void AttackCards(int n) {
        std::vector<Card_I> atk;
        for (int i = 0; i < n; ++i) atk.push_back(C(9));
        Table(atk, {});
    }
};

TEST(BoutStateTest, NextPlayerWrapsAndFallsBackToTheFirstSeat) {
    BoutState bout;
    // With no seats there is no first seat to fall back to, so the answer is none.
    EXPECT_EQ(bout.NextPlayer(Seat::player), Seat::none);
    bout.Player_Gaming = {Seat::player, Seat::npc_2, Seat::npc_5};
    EXPECT_EQ(bout.NextPlayer(Seat::player), Seat::npc_2);
    EXPECT_EQ(bout.NextPlayer(Seat::npc_5), Seat::player);
    EXPECT_EQ(bout.NextPlayer(Seat::npc_1), Seat::player) << "a seat not in the game";
    EXPECT_TRUE(bout.IsGaming(Seat::npc_5));
    EXPECT_FALSE(bout.IsGaming(Seat::npc_1));
    // Room for six seats remains after a list of three was assigned, so the list can grow to six
    // without reallocating.
    EXPECT_GE(bout.Player_Gaming.capacity(), 6u);
}

// The verdict comes from the two options and firstRound. bout.transfer stays true from Reset even
// in the cases that expect false, so it does not decide the answer here; it is
// ifDefenderCanTransfer that reads it.
TEST_F(CardInfoBoutTest, TransfersAllowed) {
    struct Case {
        int transfer, firstTurn;
        bool firstRound, allowed;
    };
    // FirstTurnTransfer matters only while firstRound is set: 1,0 allows a transfer in a later
    // bout but not in the first. Both 1 and 2 open the first bout, and no value helps when
    // Transfer is 0.
    for (const Case c : {Case{0, 0, false, false}, Case{0, 1, true, false}, Case{1, 0, false, true},
                         Case{1, 0, true, false}, Case{1, 1, true, true}, Case{1, 2, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.transfer << c.firstTurn << c.firstRound);
        Options({{&setting.Transfer, c.transfer}, {&setting.FirstTurnTransfer, c.firstTurn}});
        bout.firstRound = c.firstRound;
        EXPECT_EQ(info.TransferAllowed(bout), c.allowed);
    }
}

// The first case meets every condition and the refusing cases break one each. The permitted cases
// next to them show that the nearby value still passes.
TEST_F(CardInfoBoutTest, DefenderMayTransfer) {
    struct Case {
        const char* name;
        // The lambdas capture nothing and get the fixture as an argument, so the change is made
        // when the loop calls them, after Reset, and not when the list is built.
        std::function<void(CardInfoBoutTest&)> arrange;
        bool canTransfer;
    };
    const std::vector<Case> cases = {
        {"all clauses hold", [](CardInfoBoutTest&) {}, true},
        {"transfers not allowed", [](CardInfoBoutTest& t) { t.bout.transfer = false; }, false},
        {"one seat left", [](CardInfoBoutTest& t) { t.bout.Player_Gaming = {Seat::npc_1}; }, false},
        {"six attack cards with the maximum",
         [](CardInfoBoutTest& t) {
             // The next seat holds 8 cards against 6 unbeaten, so the hand condition is met and
             // the limit alone refuses. The following case turns the limit off and the same table
             // passes.
             t.Options({{&t.setting.MaximumOfAtk, 1}});
             t.AttackCards(6);
         },
         false},
        {"six attack cards without the maximum",
         [](CardInfoBoutTest& t) {
             t.Options({{&t.setting.MaximumOfAtk, 0}});
             t.AttackCards(6);
         },
         true},
        {"five attack cards in the first bout with its limit",
         [](CardInfoBoutTest& t) {
             // The limit of five needs both the option and firstRound. The next case keeps the
             // option but leaves firstRound false, and five cards no longer block the transfer.
             t.Options({{&t.setting.FirstTurnAtkLimit, 1}});
             t.bout.firstRound = true;
             t.AttackCards(5);
         },
         false},
        {"five attack cards after the first bout",
         [](CardInfoBoutTest& t) {
             t.Options({{&t.setting.FirstTurnAtkLimit, 1}});
             t.AttackCards(5);
         },
         true},
        {"next seat holds no more than the unbeaten cards",
         [](CardInfoBoutTest& t) {
             // A transfer adds a card, so the next seat must hold more than the present unbeaten
             // count: 2 > 2 fails here, while the next case has one unbeaten card and 2 > 1
             // passes.
             t.AttackCards(2);
             t.Hand(Seat::npc_2, 2);
         },
         false},
        {"next seat can face one more", [](CardInfoBoutTest& t) { t.Hand(Seat::npc_2, 2); }, true},
        {"two seats: back to the attacker, who holds more",
         [](CardInfoBoutTest& t) {
             // With two seats the turn after npc_1 wraps round to the attacker, whose 2 cards
             // exceed the one unbeaten card. The empty hand of npc_2 must not count, since that
             // seat is not in the game.
             t.bout.Player_Gaming = {Seat::player, Seat::npc_1};
             t.Hand(Seat::player, 2);
             t.Hand(Seat::npc_2, 0);
         },
         true},
        {"two seats: the attacker holds no more than the unbeaten cards",
         [](CardInfoBoutTest& t) {
             t.bout.Player_Gaming = {Seat::player, Seat::npc_1};
             t.Hand(Seat::player, 1);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before arrange, because a case states only its differences and leaves them
        // behind.
        Reset();
        c.arrange(*this);
        EXPECT_EQ(info.ifDefenderCanTransfer(bout), c.canTransfer);
        // D9 shares the rank of the club nine and nothing is beaten, so acceptance depends on the
        // same conditions as the line above. The defender's hand holds no D9: acceptance does not
        // check ownership.
        EXPECT_EQ(info.TransferAccepted(bout, D(9)), c.canTransfer);
    }
}

TEST_F(CardInfoBoutTest, TransferAcceptanceNeedsNothingBeatenAndTheFirstRank) {
    EXPECT_TRUE(info.TransferAccepted(bout, D(9)));
    EXPECT_FALSE(info.TransferAccepted(bout, D(10)));
    // One of two nines is beaten, leaving one unbeaten against a hand of 8. The general permission
    // therefore stands, and it is the acceptance of a particular card that looks for beaten cards.
    Table({C(9), D(9)}, {C(12)});
    EXPECT_TRUE(info.ifDefenderCanTransfer(bout));
    EXPECT_FALSE(info.TransferAccepted(bout, H(9))) << "an attack card is already beaten";
}

TEST_F(CardInfoBoutTest, AttackGateAndTableLimits) {
    // The gate is open while the defender holds more cards than are unbeaten. With a hand of two,
    // one unbeaten card leaves room for another.
    Hand(Seat::npc_1, 2);
    AttackCards(1);
    EXPECT_TRUE(info.AttackGate(bout));
    AttackCards(2);
    EXPECT_FALSE(info.AttackGate(bout)) << "two unbeaten against a hand of two";
    // Three attack cards with one beaten leave two to answer, so the gate stays shut at 2 against
    // 2. Beating a second one leaves 2 against 1 and opens it again.
    Table({C(9), D(9), S(9)}, {C(10)});
    EXPECT_FALSE(info.AttackGate(bout));
    Table({C(9), D(9), S(9)}, {C(10), D(10)});
    EXPECT_TRUE(info.AttackGate(bout));

    struct Case {
        int maximum, firstLimit;
        bool firstRound;
        int attacks;
        bool reached;
    };
    // The limits are six with the maximum on and five in the first bout with its own option on;
    // reaching the number is enough. The defender still holds two cards from above, yet five
    // attacks can count as below the limit, so hand size plays no part.
    for (const Case c : {Case{1, 0, false, 5, false}, Case{1, 0, false, 6, true}, Case{0, 0, false, 9, false},
                         Case{0, 1, true, 5, true}, Case{0, 1, true, 4, false}, Case{0, 1, false, 5, false}}) {
        SCOPED_TRACE(testing::Message() << c.maximum << c.firstLimit << c.firstRound << c.attacks);
        Options({{&setting.MaximumOfAtk, c.maximum}, {&setting.FirstTurnAtkLimit, c.firstLimit}});
        bout.firstRound = c.firstRound;
        AttackCards(c.attacks);
        EXPECT_EQ(info.ifAtkLimitReached(bout), c.reached);
    }
}

// Covers the separate reasons for a bout to end, each beside a near miss. With four seats, three
// passes are needed, one for each seat other than the defender.
TEST_F(CardInfoBoutTest, EndOfBout) {
    struct Case {
        const char* name;
        std::function<void(CardInfoBoutTest&)> arrange;
        bool ends;
    };
    const std::vector<Case> cases = {
        {"bout goes on", [](CardInfoBoutTest&) {}, false},
        {"two of three other seats passed", [](CardInfoBoutTest& t) { t.bout.passflag_count = 2; }, false},
        {"every other seat passed", [](CardInfoBoutTest& t) { t.bout.passflag_count = 3; }, true},
        {"two seats: one pass",
         [](CardInfoBoutTest& t) {
             t.bout.Player_Gaming = {Seat::player, Seat::npc_1};
             t.bout.passflag_count = 1;
         },
         true},
        {"neighbours only: two passes",
         [](CardInfoBoutTest& t) {
             // When only neighbours may attack, two passes suffice, although the same count leaves
             // an ordinary four-seat bout running.
             t.Options({{&t.setting.OnlyNeighborsAtk, 1}});
             t.bout.passflag_count = 2;
         },
         true},
        {"neighbours only: one pass",
         [](CardInfoBoutTest& t) {
             t.Options({{&t.setting.OnlyNeighborsAtk, 1}});
             t.bout.passflag_count = 1;
         },
         false},
        {"six attack cards", [](CardInfoBoutTest& t) { t.AttackCards(6); }, true},
        {"six attack cards in a combo",
         [](CardInfoBoutTest& t) {
             // A combo lifts the table limits: six cards would end the bout, but Combo keeps it
             // open. The first-bout limit of five is lifted in the same way below.
             t.AttackCards(6);
             t.bout.Combo = true;
         },
         false},
        {"six attack cards without the maximum",
         [](CardInfoBoutTest& t) {
             t.Options({{&t.setting.MaximumOfAtk, 0}});
             t.AttackCards(6);
         },
         false},
        {"first bout limit",
         [](CardInfoBoutTest& t) {
             t.Options({{&t.setting.FirstTurnAtkLimit, 1}});
             t.bout.firstRound = true;
             t.AttackCards(5);
         },
         true},
        {"first bout limit in a combo",
         [](CardInfoBoutTest& t) {
             t.Options({{&t.setting.FirstTurnAtkLimit, 1}});
             t.bout.firstRound = true;
             t.bout.Combo = true;
             t.AttackCards(5);
         },
         false},
        {"first bout limit after the first bout",
         [](CardInfoBoutTest& t) {
             t.Options({{&t.setting.FirstTurnAtkLimit, 1}});
             t.AttackCards(5);
         },
         false},
        {"take with no attack after take",
         [](CardInfoBoutTest& t) {
             // After a take no further attack is permitted under this option, so the bout ends at
             // once, even though the taker's 8 cards leave room.
             t.Options({{&t.setting.NoAttackAfterTake, 1}});
             t.bout.take_flag = true;
         },
         true},
        {"take, room for more", [](CardInfoBoutTest& t) { t.bout.take_flag = true; }, false},
        {"take, taker's hand covered",
         [](CardInfoBoutTest& t) {
             // Two unbeaten cards match the taker's two, so nothing more can be added and the bout
             // ends. The same counts without take_flag leave it open, as the next case shows.
             t.bout.take_flag = true;
             t.Hand(Seat::npc_1, 2);
             t.AttackCards(2);
         },
         true},
        {"taker's hand covered but no take",
         [](CardInfoBoutTest& t) {
             t.Hand(Seat::npc_1, 2);
             t.AttackCards(2);
         },
         false},
        {"defender's hand empty", [](CardInfoBoutTest& t) { t.Hand(Seat::npc_1, 0); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        c.arrange(*this);
        EXPECT_EQ(info.ifEndingRound(bout), c.ends);
    }
}

TEST_F(CardInfoBoutTest, PlayableCardsWhenAttacking) {
    bout.Defender = Seat::npc_1;
    CardInfo::CardListCopy(info.Player, {H(9), C(10), D(9), S(12)});
    // Ranks 9 and 12 are on the table and D12 is unbeaten, so H9, D9 and S12 qualify and C10 drops
    // out.
    Table({C(9), D(12)}, {C(12)});
    EXPECT_EQ(info.GetPlayableCard(bout, true), (std::vector<Card_I>{H(9), D(9), S(12)}));
    Hand(Seat::npc_1, 1);
    EXPECT_TRUE(info.GetPlayableCard(bout, true).empty()) << "gate closed: one unbeaten, one card";
    // An empty table opens the gate again, since one card exceeds zero unbeaten, and there is no
    // rank to match.
    Table({}, {});
    EXPECT_EQ(info.GetPlayableCard(bout, true).size(), 4u) << "anything leads";
}

TEST_F(CardInfoBoutTest, PlayableCardsWhenDefending) {
    bout.Attacker = Seat::npc_3;
    bout.Defender = Seat::player;
    // Against C9, C10 is higher in suit, H6 is a trump and D9 matches the rank for a transfer; S6
    // does none of these.
    CardInfo::CardListCopy(info.Player, {C(10), D(9), S(6), H(6)});
    Table({C(9)}, {});
    EXPECT_EQ(info.GetPlayableCard(bout, false), (std::vector<Card_I>{C(10), D(9), H(6)}))
        << "beating cards and the transfer card, in hand order";

    bout.transfer = false;
    EXPECT_EQ(info.GetPlayableCard(bout, false), (std::vector<Card_I>{C(10), H(6)}));

    bout.transfer = true;
    CardInfo::CardListCopy(info.Player, {D(9), S(6), H(6), C(10)});
    // C8 is the card left to beat, which H6 and C10 can do. D9 still matches the first rank but is
    // left out, as C9 is beaten.
    Table({C(9), C(8)}, {C(12)});
    EXPECT_EQ(info.GetPlayableCard(bout, false), (std::vector<Card_I>{H(6), C(10)}))
        << "no transfer once a card is beaten";

    // The polling form reuses the caller's list.
    std::vector<Card_I> out{S(14), S(13), S(12)};
    out.reserve(16);
    // Taken after reserve, which may move the storage. An equal pointer afterwards shows that the
    // list was refilled in place, and the three old cards must be gone from it.
    const Card_I* storage = out.data();
    info.GetPlayableCard(bout, false, out);
    EXPECT_EQ(out, (std::vector<Card_I>{H(6), C(10)}));
    EXPECT_EQ(out.data(), storage);
}

}  // namespace
}  // namespace tolvar
