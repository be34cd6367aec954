// The opponent's scoring functions and its attack phases A1, A2, A3, on positions built by hand.
// Expected scores are worked out by hand from the heuristic, card by card.

#include "opponents/AI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AITestHelpers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace tolvar {
namespace {

// Checks the opponent's scores, phase and pick on positions laid out by hand. The AIFixture base
// is built afresh for each TEST_F, so options, seats, pile, hands and table start from the same
// defaults. Rows looped over inside one test share that fixture, so each row has to set again
// whatever an earlier one changed. Scorers that look at a hand are called directly after
// Initialized(seat), while whole decisions run through Decide, AI_Judge or Explain and are read
// back from the AIDecision, by ScoreOf or field by field.
class AITest : public ::testing::Test, public AIFixture {};

// ---- Scoring functions -----------------------------------------------------------------------

TEST_F(AITest, CardNumberScoreTables) {
    // Row is the mode, column is rank - 2, so the last column is the ace (14). The comparison
    // below is exact, which is why fractional entries carry the f suffix: 1.4 as a double would
    // not equal the float score.
    const float longRows[3][13] = {
        {4, 3.5f, 3, 2.5f, 2, 1, 0, -1, -2, -2.5f, -3, -3.5f, -4},
        {0, 0, 0.5f, 0.5f, 1, 1, 1.5f, 1.5f, 2, 2.5f, 3, 3.5f, 4},
        {1.4f, 1.3f, 1.2f, 1.1f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, -1.1f, -1.2f, -1.3f, -1.4f},
    };
    // The short scale starts at the six, hence rank - 6. The zero of mode 0 moves with it: the ten
    // scores 0 here, the eight on the long scale.
    const float shortRows[3][9] = {
        {4, 3, 2, 1, 0, -1, -2, -3, -4},
        {0, 0.5f, 1, 1.5f, 2, 2.5f, 3, 3.5f, 4},
        {1.3f, 1.2f, 1.1f, 0.3f, 0.2f, 0.1f, -1.1f, -1.2f, -1.3f},
    };
    for (int mode = 0; mode < 3; ++mode) {
        for (int rank = 2; rank <= 14; ++rank) {
            SCOPED_TRACE("long mode " + std::to_string(mode) + " rank " + std::to_string(rank));
            EXPECT_EQ(AI::cardNumberScore(rank, mode, true), longRows[mode][rank - 2]);
        }
        for (int rank = 6; rank <= 14; ++rank) {
            SCOPED_TRACE("short mode " + std::to_string(mode) + " rank " + std::to_string(rank));
            EXPECT_EQ(AI::cardNumberScore(rank, mode, false), shortRows[mode][rank - 6]);
        }
    }
    // Off the scale, and modes that do not exist.
    EXPECT_EQ(AI::cardNumberScore(5, 0, false), -100.0f);
    // The long scale runs from 2 to 14, so 1 and 15 are the first ranks outside it on either side.
    EXPECT_EQ(AI::cardNumberScore(1, 1, true), -100.0f);
    EXPECT_EQ(AI::cardNumberScore(15, 2, true), -100.0f);
    // Both ranks here are valid, so the -100 comes from the mode alone; 0 to 3 are the modes with
    // scores.
    EXPECT_EQ(AI::cardNumberScore(9, 4, false), -100.0f);
    EXPECT_EQ(AI::cardNumberScore(9, -1, true), -100.0f);
    // Transferring with a trump: cheap up to 10 (long) or 11 (short).
    EXPECT_EQ(AI::cardNumberScore(10, 3, true), 1.0f);
    EXPECT_EQ(AI::cardNumberScore(11, 3, true), -1.0f);
    EXPECT_EQ(AI::cardNumberScore(11, 3, false), 1.0f);
    EXPECT_EQ(AI::cardNumberScore(12, 3, false), -1.0f);

    // The scale follows the deck: 52-card packs (2 and 5) are long, the rest short.
    for (int deck = 0; deck <= 5; ++deck) {
        Options({{&setting.Deck, deck}});
        Hand(1, {C(9)});
        ai.Initialized(1);
        // The two-argument form takes the scale from the deck option. Rank 5 tells the scales
        // apart because only the long one has it: mode 0 gives 2.5 there and -100 on the short
        // one.
        EXPECT_EQ(ai.cardNumberScore(5, 0), (deck == 2 || deck == 5) ? 2.5f : -100.0f) << "deck " << deck;
    }
}

TEST_F(AITest, SameNumberScoreCountsHandTableAndAtLevelTwoTheDiscards) {
    Hand(1, {C(9), D(9), H(12), D(10)});
    Table({S(9)}, {S(10)});
    info.DiscardPile = {H(9)};
    ai.Initialized(1);
    struct Case {
        Card_I card;
        int level;
        float expected;
    };
    // The score is not the plain count. In these rows one card of the rank gives 0, two give 1,
    // three give 3 and four give 5, the asked card included.
    const std::vector<Case> cases = {
        {C(9), 0, 0},   // level 0 never counts
        {C(9), 1, 3},   // C9 D9 in hand, S9 on the table
        {C(9), 2, 5},   // and H9 among the discards
        {D(10), 1, 1},  // D10 and the defence card S10
        {H(12), 2, 0},  // alone
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ai.SameNumberScore(c.card, c.level), c.expected) << c.card << " level " << c.level;
    }
    // More than four of a rank (two packs) scores nothing.
    info.DiscardPile = {H(9), C(9, 1)};
    // Five nines are now in sight: two in hand, one on the table, two discarded. The discards are
    // read at the call, since the result drops from 5 to 0 without another Initialized.
    EXPECT_EQ(ai.SameNumberScore(C(9), 2), 0.0f);
}

// The answer is true when exactly one card of the rank is still unseen. With one pack that means
// three seen: two seen leave two out, and four seen leave none.
TEST_F(AITest, IfSingleCardCountsTheSeenCards) {
    struct Case {
        const char* name;
        CardSuit trump;
        int deck;
        std::vector<Card_I> pile, hand, atk, discard;
        bool single;
    };
    const CardSuit h = CardSuit::Heart, none = CardSuit::empty;
    // The last element of pile is its bottom card, the one turned up for trump. In the first row
    // H9 there makes the third seen nine after C9 and D9; the trumpless row counts only two, and
    // with two packs three seen leave five out.
    const std::vector<Case> cases = {
        {"turned-up 9 and two in hand", h, 1, {S(13), H(9)}, {C(9), D(9)}, {}, {}, true},
        {"trumpless: the bottom card is not seen", none, 1, {S(13), H(9)}, {C(9), D(9)}, {}, {}, false},
        {"two packs hold eight", h, 3, {S(13), H(9)}, {C(9), D(9)}, {}, {}, false},
        {"hand, table and discards", h, 1, {S(13)}, {C(9)}, {D(9)}, {S(9)}, true},
        {"all four seen", h, 1, {H(9)}, {C(9)}, {D(9)}, {S(9)}, false},
        {"empty pile", h, 1, {}, {C(9), D(9)}, {}, {S(9)}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options({{&setting.Deck, c.deck}});
        info.trumpSuit = c.trump;
        info.DrawPile = c.pile;
        Hand(1, c.hand);
        Table(c.atk);
        info.DiscardPile = c.discard;
        ai.Initialized(1);
        EXPECT_EQ(ai.IfSingleCard(C(9)), c.single);
    }
}

TEST_F(AITest, Get2ndNumber) {
    // The second-lowest rank, except the lowest when the first card holds it.
    EXPECT_EQ(AI::Get2ndNumber({D(14), C(10), H(7), S(7), D(6)}), 7);
    // Ranks are 7 and 12. The first card holds the higher one, so the second-lowest, 12, is
    // returned.
    EXPECT_EQ(AI::Get2ndNumber({C(12), D(7)}), 12);
    // The six stands first and is the lowest, so the exception applies and the 7 is passed over.
    EXPECT_EQ(AI::Get2ndNumber({C(6), D(9), H(7)}), 6);
    EXPECT_EQ(AI::Get2ndNumber({C(9), D(9)}), 9);
    EXPECT_EQ(AI::Get2ndNumber({S(11)}), 11);
    // An empty hand gives 0, which is no card's rank.
    EXPECT_EQ(AI::Get2ndNumber({}), 0);
}

TEST_F(AITest, TransferAdvancedJugdeInFloatArithmetic) {
    struct Case {
        bool maximumOfAtk;
        int seats, sameRank, table, hand;
        bool expected;
    };
    // With n seats, a cards of the rank, t on the table and h in hand, the notes work out (t + a *
    // (n + 1) - h) / (n - 1), and the true rows are those where it is above 0. Fourth row: (1 + 4
    // - 4) / 2 = 0.5, which integer division would turn into 0 and so into false. With
    // MaximumOfAtk on, the notes also try (n - 1) + a + t > 5.
    const std::vector<Case> cases = {
        {true, 4, 1, 2, 6, true},    // (4-1) + 1 + 2 > 5
        {true, 2, 1, 1, 3, true},    // (1 + 3 - 3) / 1 + 1 > 1
        {true, 2, 1, 1, 4, false},   // 0 / 1 + 1 is not > 1
        {false, 3, 1, 1, 4, true},   // 1 / 2 = 0.5 in float (0 in integers)
        {false, 3, 1, 1, 5, false},  // 0
        {false, 3, 1, 1, 6, false},  // -0.5
        {true, 3, 2, 1, 9, false},   // 2 + 2 + 1 is not > 5; (1 + 8 - 9) / 2 = 0
        {false, 6, 2, 3, 8, true},   // (3 + 14 - 8) / 5 = 1.8
    };
    const Card_I others[] = {C(14), D(13), S(12), C(11), D(10), S(8), C(7), D(6), S(14), C(13)};
    const Card_I nines[] = {C(9), D(9), S(9), H(9)};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "seats " << c.seats << " a " << c.sameRank << " t " << c.table
                                          << " h " << c.hand << " max " << c.maximumOfAtk);
        Options({{&setting.MaximumOfAtk, c.maximumOfAtk ? 1 : 0}});
        Seats(c.seats);
        std::vector<Card_I> hand(nines, nines + c.sameRank);
        // The fillers contain no nine, so they lengthen the hand without changing sameRank. The
        // array holds ten and the loop has no bound of its own; the longest fill here, nine cards
        // with two nines, takes seven.
        for (int i = 0; static_cast<int>(hand.size()) < c.hand; ++i) hand.push_back(others[i]);
        Hand(1, hand);
        // Queens only, so the table adds to t but never to the count of nines.
        Table(std::vector<Card_I>(static_cast<std::size_t>(c.table), D(12)));
        ai.Initialized(1);
        EXPECT_EQ(ai.TransferAdvancedJugde(C(9)), c.expected);
    }
}

TEST_F(AITest, IfCanWin) {
    struct Case {
        const char* name;
        std::vector<Card_I> hand, atk, def;
        int defenderCards;
        bool take, firstRound, maximumOfAtk, firstTurnLimit;
        bool expected;
    };
    // True needs the whole hand to be playable. Each rank must lie on the table, in attack or
    // defence; the attack cards must stay within the limit (5 + 2 = 7 is over six); and the
    // defender must have enough cards. When it is taking, the card on the table counts too: 1 + 2
    // needs three cards, so two fail. Four on the table plus two make six, which the six-card
    // limit admits and the first-bout limit does not.
    const std::vector<Case> cases = {
        {"every card fits", {S(9), D(10)}, {C(9)}, {C(10)}, 3, false, false, true, false, true},
        {"a card of another rank", {S(9), D(11)}, {C(9)}, {C(10)}, 3, false, false, true, false, false},
        {"six-card limit", {S(10), H(10)}, {C(9), D(9), S(9), C(10), D(10)}, {}, 6, false, false, true, false, false},
        {"no six-card limit", {S(10), H(10)}, {C(9), D(9), S(9), C(10), D(10)}, {}, 6, false, false, false, false, true},
        {"defender holds fewer", {S(9), D(9)}, {C(9)}, {}, 1, false, false, true, false, false},
        {"taker cannot hold it all", {S(9), D(9)}, {C(9)}, {}, 2, true, false, true, false, false},
        {"taker can hold it all", {S(9), D(9)}, {C(9)}, {}, 3, true, false, true, false, true},
        {"first-bout limit", {S(9), D(9)}, {C(9), C(10), D(10), S(10)}, {}, 6, false, true, true, true, false},
        {"first-bout limit after the first bout", {S(9), D(9)}, {C(9), C(10), D(10), S(10)}, {}, 6, false, false, true, true, true},
    };
    Seats(2);
    Pile(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options({{&setting.MaximumOfAtk, c.maximumOfAtk ? 1 : 0}, {&setting.FirstTurnAtkLimit, c.firstTurnLimit ? 1 : 0}});
        Attacking(1, 0);
        // Both flags are written in every row because the loop shares one round; a take left over
        // from one row would change what the next one demands of the defender.
        round.bout.take_flag = c.take;
        round.bout.firstRound = c.firstRound;
        Hand(1, c.hand);
        // Identical sixes, so the rows vary only the size of the defender's hand.
        Hand(0, std::vector<Card_I>(static_cast<std::size_t>(c.defenderCards), S(6)));
        Table(c.atk, c.def);
        ai.Initialized(1);
        EXPECT_EQ(ai.ifCanWin(), c.expected);
    }
}

TEST_F(AITest, IfCanRemainTrumpDefending) {
    Hand(1, {H(6), H(9), C(10)});
    ai.Initialized(1);
    // Playing C10 leaves H6 and H9, trumps only. Playing H6 would leave C10 behind, hence false on
    // the next line.
    EXPECT_TRUE(ai.ifCanRemainTrump(C(10), false));
    EXPECT_FALSE(ai.ifCanRemainTrump(H(6), false));
    // The other copy of a double deck is another card.
    Hand(1, {C(10), C(10, 1)});
    ai.Initialized(1);
    // Matching the played card by rank and suit alone would drop both tens, and the empty rest
    // would count as true.
    EXPECT_FALSE(ai.ifCanRemainTrump(C(10), false));
    // Trumpless: true only for the last card.
    info.trumpSuit = CardSuit::empty;
    Hand(1, {C(10)});
    ai.Initialized(1);
    // Nothing is left after the last card, so there is no non-trump to spoil the result.
    EXPECT_TRUE(ai.ifCanRemainTrump(C(10), false));
}

TEST_F(AITest, IfCanRemainTrumpAttacking) {
    struct Case {
        const char* name;
        std::vector<Card_I> hand, atk;
        int defenderCards;
        bool maximumOfAtk;
        bool expected;
    };
    // When attacking, the trumps left must also be playable after the card. The defender needs
    // room for the card and those trumps: C9 with H6 and H7 makes three, so three cards pass and
    // two fail. D9 in the fourth row is left out of the sum, so C9 and H6 fit a defender with two.
    // With the six-card limit the table counts as well: 5 + 1 + 2 = 8 is too many.
    const std::vector<Case> cases = {
        {"two trumps follow", {C(9), H(6), H(7)}, {C(8)}, 3, true, true},
        {"the defender cannot take them", {C(9), H(6), H(7)}, {C(8)}, 2, true, false},
        {"a dead non-trump", {C(9), D(12), H(6)}, {C(8)}, 6, true, false},
        {"cards of its own rank are not counted", {C(9), D(9), H(6)}, {C(8)}, 2, true, true},
        {"six-card limit", {C(9), H(6), H(7)}, {C(8), D(8), S(8), C(10), D(10)}, 8, true, false},
        {"no limit", {C(9), H(6), H(7)}, {C(8), D(8), S(8), C(10), D(10)}, 8, false, true},
    };
    Seats(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options({{&setting.MaximumOfAtk, c.maximumOfAtk ? 1 : 0}});
        Attacking(1, 0);
        Hand(1, c.hand);
        Hand(0, std::vector<Card_I>(static_cast<std::size_t>(c.defenderCards), S(6)));
        Table(c.atk);
        ai.Initialized(1);
        EXPECT_EQ(ai.ifCanRemainTrump(C(9), true), c.expected);
    }
}

TEST_F(AITest, IfNoHigherLvlCard) {
    struct Case {
        const char* name;
        Card_I card;
        std::vector<Card_I> defender;
        CardSuit trump;
        bool spadesBySpades;
        bool expected;
    };
    const CardSuit h = CardSuit::Heart;
    // For a plain card, only what could beat it matters: D14 is higher than C10 but of another
    // suit, while C11 or the trump H6 ends it. Under spades by spades a trump cannot beat a spade,
    // so H6 no longer counts against S10.
    const std::vector<Case> cases = {
        {"trump against lower trumps", H(10), {H(9), H(8)}, h, false, true},
        {"trump against a higher trump", H(10), {H(9), H(11)}, h, false, false},
        {"trump against any non-trump", H(10), {C(6)}, h, false, false},
        {"plain card, nothing higher", C(10), {C(9), D(14)}, h, false, true},
        {"plain card, higher of its suit", C(10), {C(11)}, h, false, false},
        {"plain card against a trump", C(10), {H(6)}, h, false, false},
        {"spade against a trump, spades by spades", S(10), {H(6)}, h, true, true},
        {"trumpless: no card is a trump", C(10), {H(6)}, CardSuit::empty, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options({{&setting.SpadesBySpades, c.spadesBySpades ? 1 : 0}});
        info.trumpSuit = c.trump;
        Hand(1, {c.card});
        ai.Initialized(1);
        EXPECT_EQ(ai.ifNoHigherLvlCard(c.card, c.defender), c.expected);
    }
}

TEST_F(AITest, NextPlayerWrapsAndLogsAMissingSeat) {
    // Seat npc_1 is missing from the list, so steps count entries and not seat numbers: two steps
    // from player lead to npc_3, past npc_2. Three steps in a list of three come back to the
    // start.
    round.bout.Player_Gaming = {Seat::player, Seat::npc_2, Seat::npc_3};
    EXPECT_EQ(ai.NextPlayer(Seat::npc_2, 1), Seat::npc_3);
    EXPECT_EQ(ai.NextPlayer(Seat::npc_3, 1), Seat::player);
    EXPECT_EQ(ai.NextPlayer(Seat::player, 2), Seat::npc_3);
    EXPECT_EQ(ai.NextPlayer(Seat::npc_2, 3), Seat::npc_2);
    LogCapture log;
    // A seat that is not in the list has no successor; the call logs an error and answers
    // Seat::player.
    EXPECT_EQ(ai.NextPlayer(Seat::npc_1, 1), Seat::player);
    EXPECT_TRUE(log.Contains("错误当前玩家"));
}

// ---- Attack phases -----------------------------------------------------------------------------

TEST_F(AITest, LeaderPrefersLowNonTrumps) {
    // Seat 1 leads against seat 2 of four (position 3: +2); ten cards: +1, pairs count.
    Attacking(1, 2);
    Hand(1, {C(14), S(7), D(14), H(8), S(12), C(11), D(10), S(10), C(9), D(7)});
    const AIDecision& d = Decide(1);
    EXPECT_EQ(d.phase, AIPhase::A1);
    // Leading to an empty table is worth 100, then position +2 and hand size +1.
    EXPECT_EQ(d.base, 103.0f);
    // Sorted in place: the trump first, then by rank.
    EXPECT_EQ(HandOf(1).front(), H(8));
    // Which seven ends up last decides the lead: the last place is worth +2, so with S7 there the
    // scores 110 and 108 would change places.
    EXPECT_EQ(HandOf(1).back(), D(7));  // the swaps leave D7 behind S7
    EXPECT_EQ(ScoreOf(H(8)), 95.0f);   // trump -10, rank 8 +2
    EXPECT_EQ(ScoreOf(C(14)), 101.0f);  // pair +2, ace -4
    EXPECT_EQ(ScoreOf(S(12)), 101.0f);  // single 0, queen -2
    EXPECT_EQ(ScoreOf(C(11)), 102.0f);
    EXPECT_EQ(ScoreOf(D(10)), 105.0f);  // pair +2, ten 0
    EXPECT_EQ(ScoreOf(C(9)), 104.0f);
    EXPECT_EQ(ScoreOf(S(7)), 108.0f);  // pair +2, seven +3
    EXPECT_EQ(ScoreOf(D(7)), 110.0f);  // and the last card of the sorted hand +2
    EXPECT_EQ(d.chosen, D(7));
    // Only a score above 0 makes a candidate. The 100 for leading keeps even the trump at 95, so
    // the leader has a card to play and does not pass.
    for (const AIDecision::CardScore& s : d.scores) EXPECT_GT(s.score, 0.0f) << s.card;
}

TEST_F(AITest, TrumplessLeaderCountsNoCardAsTrump) {
    info.trumpSuit = CardSuit::empty;
    Attacking(1, 2);
    Hand(1, {H(7), C(14), D(10), S(6)});
    Decide(1);
    // H7 is sorted by rank among the plain cards instead of moving to the front as a trump.
    EXPECT_EQ(HandOf(1), (std::vector<Card_I>{C(14), D(10), H(7), S(6)}));
    EXPECT_EQ(ScoreOf(H(7)), 105.0f);  // no -10
    // 100 for the lead, +2 for position, +4 for the six and +2 for the last card of the sorted
    // hand. Four cards earn no bonus for hand size.
    EXPECT_EQ(ScoreOf(S(6)), 108.0f);
}

TEST_F(AITest, AddingAtPositionTwoOnTheShortScale) {
    // Seat 3 is two steps after defender 1: no position score.
    Attacking(3, 1);
    Table({S(10), S(9)}, {S(12), S(13)});
    Hand(3, {C(14), C(10), D(9), C(7)});
    const AIDecision& d = Decide(3);
    EXPECT_EQ(d.base, 0.0f);
    EXPECT_EQ(ScoreOf(C(10)), 0.0f);
    EXPECT_EQ(ScoreOf(D(9)), 1.0f);
    // A rank that is not on the table costs 200, and neither the ace's -4 nor a last-card bonus is
    // added to it.
    EXPECT_EQ(ScoreOf(C(14)), -200.0f);
    EXPECT_EQ(ScoreOf(C(7)), -200.0f);  // the last card, but not on the table
    EXPECT_EQ(d.candidates, std::vector<Card_I>{D(9)});

    // Without the 9 the ten scores 0 and the seat passes.
    Hand(3, {C(14), C(10), C(7)});
    // A score of exactly 0 is not enough to play, so the ten stays in hand and kNoCard means pass.
    EXPECT_EQ(ai.AI_Judge(3), kNoCard);
}

TEST_F(AITest, SeatAfterTheDefenderAddsReadily) {
    // Seat 2 is right after defender 1: +10 and one low non-trump (S9) on the table.
    Attacking(2, 1);
    Table({S(10), S(9)}, {S(12), S(13)});
    Hand(2, {C(14), C(10), C(7)});
    const AIDecision& d = Decide(2);
    EXPECT_EQ(d.base, 11.0f);
    EXPECT_EQ(ScoreOf(C(10)), 11.0f);
    // The ten earned 0 against the same table from seat 3. Here the base alone lifts it above 0.
    EXPECT_EQ(d.chosen, C(10));
}

TEST_F(AITest, PositionScoresByPhase) {
    struct Case {
        const char* name;
        bool pileEmpty, take, neighboursOnly;
        int seat;
        float base;
    };
    // p1 gets 10 plus one for each low non-trump lying, S8 and S9, which gives 12. In A1 the later
    // odd positions get 2 and the even ones 0; a take brings p1 down to 1.
    const std::vector<Case> cases = {
        {"A1 p1: 10 + two low cards", false, false, false, 1, 12},
        {"A1 p2", false, false, false, 2, 0},
        {"A1 p3 odd", false, false, false, 3, 2},
        {"A1 p4 even", false, false, false, 4, 0},
        {"A1 p5 odd", false, false, false, 5, 2},
        {"A1 after a take", false, true, false, 1, 1},
        {"A1 neighbours only: p2 counts as p5", false, false, true, 2, 2},
        {"A2 p1", true, false, false, 1, 12},
        {"A2 p2", true, false, false, 2, 1},
        {"A2 p3", true, false, false, 3, 3},
        {"A2 p4", true, false, false, 4, 3},
        {"A2 after a take", true, true, false, 4, 2},
        {"A2 neighbours only: p1", true, false, true, 1, 12},
        {"A2 neighbours only: p2 counts as p5", true, false, true, 2, 3},
    };
    Seats(6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options({{&setting.OnlyNeighborsAtk, c.neighboursOnly ? 1 : 0}});
        // With more than two seats left, the pile picks the phase: cards in it mean A1, an empty
        // one A2.
        Pile(c.pileEmpty ? 0 : 4);
        // The defender is seat 0 of six, so the attacker's seat number is also its position after
        // the defender.
        Attacking(c.seat, 0);
        round.bout.take_flag = c.take;
        // Low non-trumps: S8 and the defence card S9; the trump H7 is not counted.
        Table({C(12), S(8), H(7)}, {C(13), S(9)});
        Hand(0, {D(6), D(7), D(8)});
        Hand(c.seat, {D(14), C(6)});  // nothing fits, so no ifCanWin bonus
        EXPECT_EQ(Decide(c.seat).base, c.base);
    }
}

TEST_F(AITest, TransferCautionFromLevelOne) {
    struct Case {
        const char* name;
        int level;
        bool combo, transferOption, pileEmpty;
        float score;
    };
    // Without caution D9 gets its base, 2 in A1 or 3 in A2, +1 for the nine and +2 as last card: 5
    // or 6. The caution takes off 20 in A1 (5 to -15) and 10 in A2 (6 to -4). It needs level 1 or
    // more, a combo and the transfer option together; dropping any one of them restores the plain
    // score.
    const std::vector<Case> cases = {
        {"A1 level 0", 0, true, true, false, 5},
        {"A1 level 1 in a combo", 1, true, true, false, -15},
        {"A1 level 2 in a combo", 2, true, true, false, -15},
        {"A1 level 1 outside a combo", 1, false, true, false, 5},
        {"A1 level 1 without transfers", 1, true, false, false, 5},
        {"A2 level 0", 0, true, true, true, 6},
        {"A2 level 1 in a combo", 1, true, true, true, -4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options({{&setting.AILevel, c.level}, {&setting.Transfer, c.transferOption ? 1 : 0}});
        Pile(c.pileEmpty ? 0 : 4);
        Attacking(1, 2);  // position 3
        round.bout.Combo = c.combo;
        Table({C(9)});
        // Six cards, one 9: (1 + 5 - 6) / 3 + 1 is not > 1, so the 9 fails the transfer check.
        Hand(1, {C(14), S(13), D(12), C(11), S(10), D(9)});
        Hand(2, {S(6), S(7), S(8), C(6), C(7), C(8)});
        Decide(1);
        EXPECT_EQ(ScoreOf(D(9)), c.score);
    }
}

TEST_F(AITest, A2RewardsACardThatLeavesOnlyTrumpsThatFit) {
    Pile(0);
    Attacking(1, 2);  // position 3: base 3
    Table({C(9)});
    Hand(1, {H(14), H(13), D(9)});
    // Three cards are room for D9 and both trumps; two are not, and the +5 is lost.
    for (int defenderCards : {3, 2}) {
        SCOPED_TRACE(defenderCards);
        Hand(2, std::vector<Card_I>(static_cast<std::size_t>(defenderCards), S(6)));
        const AIDecision& d = Decide(1);
        EXPECT_EQ(d.phase, AIPhase::A2);
        // Last card +2, nine +1, and +5 while the defender could still take both trumps.
        EXPECT_EQ(ScoreOf(D(9)), defenderCards == 3 ? 11.0f : 6.0f);
        // No ace lies on the table, so the trump gets base 3 - 200 and nothing else.
        EXPECT_EQ(ScoreOf(H(14)), -197.0f);
    }
}

TEST_F(AITest, HeadsUpEndgameAddsEveryCardWhileItCanWin) {
    Seats(2);
    Pile(0);
    Attacking(1, 0);
    Table({C(12), D(13)}, {C(14), D(14)});
    Hand(0, {S(6), S(7), S(8)});
    Hand(1, {H(12), H(13)});
    // The result refers to the opponent's own last decision, so it is read in full before the next
    // Decide.
    const AIDecision& d = Decide(1);
    EXPECT_EQ(d.phase, AIPhase::A3);
    EXPECT_EQ(d.base, 52.0f);           // two attack cards + 50
    EXPECT_EQ(ScoreOf(H(13)), 59.0f);  // high trump -4, second number +1, trumps remain +10
    // The queen has the same -4 and +10 as the king but not the +1: the ranks are 12 and 13, and
    // the second number is 13.
    EXPECT_EQ(ScoreOf(H(12)), 58.0f);
    EXPECT_EQ(d.chosen, H(13));

    // One card that cannot follow: no +50, the high trumps score below 0 and the seat passes.
    Hand(1, {H(12), H(13), C(7)});
    const AIDecision& e = Decide(1);
    EXPECT_EQ(e.base, 2.0f);
    EXPECT_EQ(ScoreOf(H(13)), -2.0f);
    // With the seven in hand the second number is 12, so the +1 passes from king to queen: 2 - 4 +
    // 1 = -1. The +10 is gone as well, because C7 would stay behind.
    EXPECT_EQ(ScoreOf(H(12)), -1.0f);
    EXPECT_EQ(ScoreOf(C(7)), -198.0f);
    EXPECT_EQ(e.chosen, kNoCard);
}

TEST_F(AITest, LevelTwoChoosesDifferentlyOnTheSameCards) {
    // Heads-up lead. Level 0 plays the queen (second number); level 2 sees that the 7 is the
    // last unseen one of its rank and that the defender cannot answer it.
    Seats(2);
    Pile(0);
    Attacking(1, 0);
    // The defender's only diamond is the six and it has no heart, so nothing here beats D7, while
    // C13 beats C12.
    Hand(0, {C(13), S(9), S(10), C(6), D(6), S(6)});
    // With D7 in hand these make three sevens seen, leaving C7 as the only one unseen.
    info.DiscardPile = {H(7), S(7)};
    const std::vector<Card_I> hand = {C(12), D(7)};

    Hand(1, hand);
    const AIDecision& zero = Decide(1);
    EXPECT_EQ(zero.base, 150.0f);
    EXPECT_EQ(ScoreOf(C(12)), 162.0f);
    EXPECT_EQ(ScoreOf(D(7)), 161.0f);
    EXPECT_EQ(zero.chosen, C(12));

    Options({{&setting.AILevel, 2}});
    // Dealt again because a decision sorts the hand in place; each level starts from the same
    // order.
    Hand(1, hand);
    const AIDecision& two = Decide(1);
    EXPECT_EQ(ScoreOf(C(12)), 162.0f);
    // Level 2 adds 4 to the seven, 161 to 165, which carries it past the queen's unchanged 162.
    EXPECT_EQ(ScoreOf(D(7)), 165.0f);
    EXPECT_EQ(two.chosen, D(7));

    // A stored level above 2 plays as 2.
    Options({{&setting.AILevel, 7}});
    Hand(1, hand);
    EXPECT_EQ(ai.AI_Judge(1), D(7));
    EXPECT_EQ(ai.AI_lvl(), 2);
}

TEST_F(AITest, TiesArePickedUniformly) {
    Options({{&setting.Deck, 4}});  // two packs, so three 9s can tie
    Attacking(3, 1);
    Table({C(9)}, {C(10)});
    // C7 sorts to the end and takes the last-card place, so that bonus cannot fall on one of the
    // nines and break the tie.
    Hand(3, {D(9), D(9, 1), S(9), C(7)});
    // A fixed seed makes the counts below repeat from run to run.
    Random::Seed(20240611);
    int counts[3] = {0, 0, 0};
    const int trials = 3000;
    for (int i = 0; i < trials; ++i) {
        const Card_I card = ai.AI_Judge(3);
        ASSERT_EQ(ai.LastDecision().candidates.size(), 3u);
        if (card == D(9)) ++counts[0];
        else if (card == D(9, 1)) ++counts[1];
        else if (card == S(9)) ++counts[2];
        else FAIL() << "chose " << card;
    }
    // 1000 expected each; the standard deviation is about 26.
    for (int n : counts) {
        // The bounds lie 150 either side of 1000, almost six standard deviations, so a uniform
        // pick stays well inside.
        EXPECT_GT(n, 850);
        EXPECT_LT(n, 1150);
    }
}

TEST_F(AITest, OneCandidateDrawsNoRandomNumber) {
    Attacking(3, 1);
    Table({C(9)}, {C(10)});
    Hand(3, {S(9), C(7)});
    Random::Seed(99);
    // The first number after this seed is noted, the generator is seeded again, and the decision
    // runs before the next draw. That draw matches only if the decision took no number itself; the
    // wide range makes a chance match very unlikely.
    const int expected = Random::Range(0, 1 << 30);
    Random::Seed(99);
    EXPECT_EQ(ai.AI_Judge(3), S(9));
    EXPECT_EQ(Random::Range(0, 1 << 30), expected);
}

TEST_F(AITest, ExplainIsTheDecisionItself) {
    Attacking(1, 2);
    Hand(1, {H(7), C(14), D(10), S(6)});
    // Kept as a copy, unlike the references that Decide returns.
    const AIDecision d = ai.Explain(1);
    EXPECT_EQ(d.seat, Seat::npc_1);
    EXPECT_EQ(d.chosen, S(6));
    // All four cards are scored, the trump H7 included, not only the one chosen.
    EXPECT_EQ(d.scores.size(), 4u);
    EXPECT_STREQ(AIDecision::PhaseName(d.phase), "A1");
}

TEST_F(AITest, NotASeat) {
    LogCapture log;
    // Index 7 is no seat at the table, so the answer is kNoCard and the decision holds no scores.
    EXPECT_EQ(ai.AI_Judge(7), kNoCard);
    EXPECT_TRUE(ai.LastDecision().scores.empty());
}

}  // namespace
}  // namespace tolvar
