// The search's rules model against the rules engine: the same legal moves in hand-built
// positions, and the controller's own steps between decisions (the end of a bout, the refill
// order, seats going out, the neighbour rule, a take). Whole games are compared move for move by
// tolvar-sim --check-model.

#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>

#include "AITestHelpers.h"
#include "opponents/FastModel.h"

namespace tolvar {
namespace {

static_assert(std::is_trivially_copyable_v<FastModel>, "a playout copies the position as plain bytes");

using Kind = FastModel::MoveKind;

struct ModelFixture : AIFixture {
    FastRules rules;
    FastModel model;

    void Read() {
        rules.Load(info);
        ASSERT_TRUE(model.Import(info, round.bout, round.state, rules));
    }
    static std::uint8_t Id(const Card_I& c) { return FastCardSet::Id(c); }
    // The kind the model gives card now, or -1 when it is not legal.
    int KindOf(const Card_I& card) {
        FastModel::Move m;
        return model.MoveForCard(Id(card), m) ? static_cast<int>(m.kind) : -1;
    }
    // The kind the rules engine gives card now (as the controller takes a computer's card).
    int EngineKind(const Card_I& card) {
        if (round.state == RoundStatus::AtkRound) return info.AtkJudge(card) ? static_cast<int>(Kind::Attack) : -1;
        if (info.TransferAccepted(round.bout, card)) return static_cast<int>(Kind::Transfer);
        return info.DefJudge(card) ? static_cast<int>(Kind::Defend) : -1;
    }
    void PileOf(std::vector<Card_I> cards) { CardInfo::CardListCopy(info.DrawPile, cards); }
};

// ---- Legal moves -------------------------------------------------------------------------------

struct LegalCase {
    const char* name;
    CardSuit trump;
    bool spadesBySpades;
    bool transfers;
    bool defending;
    std::vector<Card_I> atk;
    std::vector<Card_I> def;
    std::vector<Card_I> hand;
    int nextHand;  // cards of the seat after the defender
};

TEST(FastModelLegal, AgreesWithTheRulesEngineCardByCard) {
    const std::vector<LegalCase> cases = {
        {"lead on an empty table", CardSuit::Heart, false, false, false, {}, {}, {C(6), H(14), S(9)}, 6},
        {"adds ranks of both rows", CardSuit::Heart, false, false, false, {C(7)}, {C(9)}, {D(7), S(9), D(10)}, 6},
        {"beats by suit and by trump", CardSuit::Heart, false, false, true, {C(8)}, {}, {C(7), C(10), H(6), D(14)}, 6},
        {"a trump needs a higher trump", CardSuit::Heart, false, false, true, {H(9)}, {}, {H(8), H(12), C(14)}, 6},
        {"spades only by spades", CardSuit::Diamond, true, false, true, {S(9)}, {}, {D(6), S(10), S(8)}, 6},
        {"no trump: suit only", CardSuit::empty, false, false, true, {D(9)}, {}, {H(14), D(10), D(6)}, 6},
        {"the first unbeaten card only", CardSuit::Heart, false, false, true, {C(8), D(8)}, {}, {D(10), C(9)}, 6},
        {"transfer with the led rank", CardSuit::Heart, false, true, true, {C(8)}, {}, {D(8), C(10), H(8)}, 6},
        {"no transfer once a card is beaten", CardSuit::Heart, false, true, true, {C(8), D(8)}, {C(10)},
         {S(8), D(9)}, 6},
        {"no transfer to a short hand", CardSuit::Heart, false, true, true, {C(8), D(8)}, {}, {S(8), D(9)}, 2},
        {"double deck: an equal copy never beats", CardSuit::Heart, false, false, true, {C(10, 0)}, {},
         {C(10, 1), C(11, 1)}, 6},
    };
    for (const LegalCase& c : cases) {
        SCOPED_TRACE(c.name);
        ModelFixture f;
        f.Options({{&f.setting.Deck, 5}, {&f.setting.SpadesBySpades, c.spadesBySpades ? 1 : 0}});
        if (c.transfers) f.Transfers();
        f.info.trumpSuit = c.trump;
        f.Seats(3);
        f.Table(c.atk, c.def);
        if (c.defending) {
            f.Defending(0, 1);
            f.Hand(1, c.hand);
            f.Hand(0, {S(14), S(13), S(12)});
        } else {
            f.Attacking(0, 1);
            f.Hand(0, c.hand);
            f.Hand(1, {S(14), S(13), S(12), S(11), S(10), S(9)});
        }
        std::vector<Card_I> next(static_cast<std::size_t>(c.nextHand), S(2));
        for (int i = 0; i < c.nextHand; ++i) next[static_cast<std::size_t>(i)] = C(2 + i);
        f.Hand(2, next);
        f.Read();
        ASSERT_EQ(f.model.Actor(), c.defending ? 1 : 0);
        for (const Card_I& card : c.hand) {
            EXPECT_EQ(f.KindOf(card), f.EngineKind(card)) << card;
        }
        FastModel::Move moves[FastModel::kMaxMoves];
        const int n = f.model.LegalMoves(moves);
        const int legal = static_cast<int>(
            std::count_if(c.hand.begin(), c.hand.end(), [&](const Card_I& x) { return f.EngineKind(x) >= 0; }));
        // The pass or take is offered except on an empty table.
        EXPECT_EQ(n, legal + (c.atk.empty() ? 0 : 1));
    }
}

// ---- Between decisions -------------------------------------------------------------------------

TEST(FastModelFlow, DefenderBeatingWithItsLastCardGoesOutAndTheNextSeatAttacks) {
    ModelFixture f;
    f.Seats(3);
    f.Pile(0);
    f.Table({C(8)});
    f.Defending(0, 1);
    f.Hand(0, {D(6), D(7)});
    f.Hand(1, {C(10)});
    f.Hand(2, {S(6), S(7)});
    f.Read();
    f.model.Apply({Kind::Defend, f.Id(C(10)), 0});
    EXPECT_FALSE(f.model.IsGaming(1));
    ASSERT_FALSE(f.model.Over());
    EXPECT_EQ(f.model.attacker, 2);
    EXPECT_EQ(f.model.defender, 0);
    EXPECT_TRUE(f.model.discard.Has(f.Id(C(8))));
}

TEST(FastModelFlow, RefillOrderFollowsTheDealMode) {
    // Four seats, defender 2: standard mode fills 1, 3, 0, then 2; equal mode deals one at a time
    // to 0, 1, 3, 2 in turn. Every hand is short by two after a beaten-off bout.
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        ModelFixture f;
        f.Options({{&f.setting.DealCardsMode, mode}});
        f.Seats(4);
        f.PileOf({D(6), D(7), D(8), D(9), D(10), D(11), D(12), D(13)});
        f.Table({C(6)}, {C(7)});
        f.Attacking(1, 2);
        f.round.bout.passflag_count = 2;
        f.Hand(0, {S(6), S(7), S(8), S(9)});
        f.Hand(1, {S(10), S(11), S(12), S(13)});
        f.Hand(2, {H(6), H(7), H(8), H(9)});
        f.Hand(3, {H(10), H(11), H(12), H(13)});
        f.Read();
        // The last attacker passes: every seat has passed, the bout ends.
        f.model.Apply({Kind::Pass, FastCardSet::kNone, 0});
        const auto has = [&](int seat, const Card_I& c) { return f.model.hand[seat].Has(f.Id(c)); };
        if (mode == 0) {
            EXPECT_TRUE(has(1, D(6)) && has(1, D(7)));
            EXPECT_TRUE(has(3, D(8)) && has(3, D(9)));
            EXPECT_TRUE(has(0, D(10)) && has(0, D(11)));
            EXPECT_TRUE(has(2, D(12)) && has(2, D(13)));
        } else {
            EXPECT_TRUE(has(0, D(6)) && has(0, D(10)));
            EXPECT_TRUE(has(1, D(7)) && has(1, D(11)));
            EXPECT_TRUE(has(3, D(8)) && has(3, D(12)));
            EXPECT_TRUE(has(2, D(9)) && has(2, D(13)));
        }
        // Beaten off: the defender attacks next.
        EXPECT_EQ(f.model.attacker, 2);
        EXPECT_EQ(f.model.defender, 3);
    }
}

TEST(FastModelFlow, TakeEndsTheBoutAtOnceOnlyWithNoAttackAfterTake) {
    for (const int noAttack : {0, 1}) {
        SCOPED_TRACE(noAttack);
        ModelFixture f;
        f.Options({{&f.setting.NoAttackAfterTake, noAttack}});
        f.Seats(3);
        f.Pile(0);
        f.Table({C(8)});
        f.Defending(0, 1);
        f.Hand(0, {D(8), D(7)});
        f.Hand(1, {S(6), S(7), S(9)});
        f.Hand(2, {H(6), H(7)});
        f.Read();
        f.model.Apply({Kind::Take, FastCardSet::kNone, 0});
        if (noAttack == 1) {
            // The taker holds the card; the seat after it attacks.
            EXPECT_TRUE(f.model.hand[1].Has(f.Id(C(8))));
            EXPECT_EQ(f.model.attacker, 2);
            EXPECT_EQ(f.model.defender, 0);
        } else {
            // The attacker may still throw in its other eight.
            ASSERT_TRUE(f.model.Attacking());
            EXPECT_EQ(f.model.attacker, 0);
            EXPECT_TRUE(f.model.take);
            EXPECT_EQ(f.KindOf(D(8)), static_cast<int>(Kind::Attack));
        }
    }
}

TEST(FastModelFlow, OnlyNeighboursAttackAndTwoPassesEndTheBout) {
    ModelFixture f;
    f.Options({{&f.setting.OnlyNeighborsAtk, 1}});
    f.Seats(4);
    f.Table({C(8)}, {C(10)});
    f.Attacking(0, 1);
    for (int s = 0; s < 4; ++s) f.Hand(s, {D(6 + s), S(6 + s), H(6 + s)});
    f.Read();
    f.model.Apply({Kind::Pass, FastCardSet::kNone, 0});
    ASSERT_TRUE(f.model.Attacking());
    EXPECT_EQ(f.model.attacker, 2);
    f.model.Apply({Kind::Pass, FastCardSet::kNone, 0});
    // The bout is over: beaten off, the defender leads the next one.
    EXPECT_EQ(f.model.atkCount, 0);
    EXPECT_EQ(f.model.attacker, 1);
}

TEST(FastModelFlow, AFullDefenderEndsTheComboWithoutADecision) {
    // Transfers on, the attacker still adding: the defender holds two cards facing two unbeaten
    // ones, nothing more fits, so the attacker is done for it and the defender decides next.
    ModelFixture f;
    f.Transfers();
    f.Seats(3);
    f.Table({C(8), D(8)});
    f.Attacking(0, 1);
    f.round.bout.Combo = true;
    f.round.bout.firstRound = false;
    f.Hand(2, {H(6), H(7), H(8)});
    f.Hand(0, {S(8)});
    f.Hand(1, {C(10), D(10)});
    f.Read();
    EXPECT_EQ(f.model.Actor(), 1);
    EXPECT_FALSE(f.model.Attacking());
    EXPECT_FALSE(f.model.combo);
}

TEST(FastModelFlow, TwoSeatsGoingOutTogetherIsADraw) {
    // The attacker's last card leaves it out at once; the defender's last card beats it.
    ModelFixture f;
    f.Seats(2);
    f.Pile(0);
    f.Attacking(0, 1);
    f.Hand(0, {C(8)});
    f.Hand(1, {C(10)});
    f.Read();
    f.model.Apply({Kind::Attack, f.Id(C(8)), 0});
    EXPECT_FALSE(f.model.IsGaming(0));
    ASSERT_EQ(f.model.Actor(), 1);
    f.model.Apply({Kind::Defend, f.Id(C(10)), 0});
    ASSERT_TRUE(f.model.Over());
    EXPECT_EQ(f.model.loser, -1);
}

TEST(FastModelImport, RefusesWhatIsNotADeckCardOrADecision) {
    ModelFixture f;
    f.Attacking(0, 1);
    f.Hand(0, {Card_I{15, CardSuit::Club, 0}});
    f.rules.Load(f.info);
    EXPECT_FALSE(f.model.Import(f.info, f.round.bout, f.round.state, f.rules));
    f.Hand(0, {C(6)});
    f.round.state = RoundStatus::idle;
    EXPECT_FALSE(f.model.Import(f.info, f.round.bout, f.round.state, f.rules));
}

}  // namespace
}  // namespace tolvar
