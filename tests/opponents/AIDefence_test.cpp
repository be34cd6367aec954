// The opponent's defence phases D1, D2, D3: beating, taking, transferring and the full-defence
// simulation, on positions built by hand.

#include "opponents/AI.h"

#include <gtest/gtest.h>

#include <vector>

#include "AITestHelpers.h"

namespace tolvar {
namespace {

class AIDefenceTest : public ::testing::Test, public AIFixture {
protected:
    AIDefenceTest() {
        // Seat 2 defends against seat 1; seat 3, after it, could take a transfer.
        Defending(1, 2);
        Hand(3, {S(6), S(7), S(8), C(6), C(7), C(8)});
    }

    // Draw pile empty with four seats (phase D2), or heads-up (D3: seat 1 defends against 0).
    void PhaseD2() { Pile(0); }
    void PhaseD3() {
        Pile(0);
        Seats(2);
        Defending(0, 1);
        Hand(0, {S(6), S(7), S(8), C(6)});
    }
};

TEST_F(AIDefenceTest, SingleAttackCard) {
    struct Case {
        const char* name;
        int deck, level;
        bool pileEmpty;
        Card_I attack;
        std::vector<Card_I> hand;
        Card_I expected;
    };
    const std::vector<Case> cases = {
        // D1, level 0, fewer than nine cards: the base is 0.
        {"a trump of another rank is never used", 1, 0, false, C(9), {H(10), D(14)}, kNoCard},
        {"a higher card of the suit", 1, 0, false, C(9), {H(10), C(10)}, C(10)},
        {"the lowest higher card of the suit", 1, 0, false, C(6), {C(7)}, C(7)},
        {"a low trump of the attacked rank", 1, 0, false, C(6), {H(6)}, H(6)},
        {"a higher trump of the attacked rank", 1, 0, false, C(9), {H(9)}, kNoCard},
        {"long scale: a 3 is worth 0", 2, 0, false, C(2), {C(3)}, kNoCard},
        {"long scale: a 4 is worth 0.5", 2, 0, false, C(2), {C(4)}, C(4)},
        {"nine cards raise the base to 1", 1, 0, false, C(9),
         {H(7), D(14), D(13), D(12), D(11), S(14), S(12), S(11), S(10)}, H(7)},
        // Level 1 counts the rank on the hand and the table: H9 D9 and C9 give +3.
        {"level 1: three of the rank", 1, 1, false, C(9), {H(9), D(9)}, H(9)},
        // D2: no -2 on trumps, +5 when only trumps remain.
        {"D2: a high trump when only trumps remain", 1, 0, true, C(9), {H(14), H(13)}, H(13)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options({{&setting.Deck, c.deck}, {&setting.AILevel, c.level}});
        Pile(c.pileEmpty ? 0 : 4);
        Table({c.attack});
        Hand(2, c.hand);
        const AIDecision& d = Decide(2);
        EXPECT_EQ(d.phase, c.pileEmpty ? AIPhase::D2 : AIPhase::D1);
        EXPECT_FALSE(d.simulated);
        EXPECT_EQ(d.chosen, c.expected);
    }
}

TEST_F(AIDefenceTest, DefenceScores) {
    // D1, four attack cards (base 3), level 1: same-rank counts, the -2 on trumps, +1 for the
    // attacked rank.
    Options({{&setting.AILevel, 1}});
    Table({C(9), D(10), S(12), C(13)}, {C(10), D(12), S(14)});  // only C13 unbeaten
    Hand(2, {H(13), C(14), H(6), D(13)});
    const AIDecision& d = Decide(2);
    EXPECT_EQ(d.base, 3.0f);
    EXPECT_FALSE(d.simulated);
    // H13: 3 + (H13 D13 C13: 3) + (-1.2 - 2) + 1
    EXPECT_FLOAT_EQ(ScoreOf(H(13), AIScoreKind::Defence), 3.0f + 3.0f + (-1.2f - 2.0f) + 1.0f);
    // C14: 3 + (C14 and the defence card S14: 1) + 4
    EXPECT_EQ(ScoreOf(C(14), AIScoreKind::Defence), 8.0f);
    EXPECT_FLOAT_EQ(ScoreOf(H(6), AIScoreKind::Defence), 3.0f + (1.3f - 2.0f));
    EXPECT_EQ(ScoreOf(D(13), AIScoreKind::Defence), 3.0f + 3.0f - 200.0f + 1.0f);  // cannot beat
    EXPECT_EQ(d.chosen, C(14));
}

TEST_F(AIDefenceTest, FailedSimulationTakesInD1AndD2) {
    struct Case {
        const char* name;
        bool d2;
        std::vector<Card_I> hand;
        bool covered;
        Card_I expected;
        float tenValue;  // what C10 adds when it beats C9
    };
    const std::vector<Case> cases = {
        {"D1: the 9 of diamonds cannot be covered", false, {C(10), S(6)}, false, kNoCard, 2},
        {"D1: only by a high trump, worth less than 0", false, {C(10), H(14)}, false, kNoCard, 2},
        {"D1: both covered", false, {C(10), D(10)}, true, C(10), 2},
        {"D2: the 9 of diamonds cannot be covered", true, {C(10), S(6)}, false, kNoCard, 2},
        // D2 adds 5 to C10 too: the only other card is a trump.
        {"D2: the high trump is worth 0.7 here", true, {C(10), H(14)}, true, C(10), 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pile(c.d2 ? 0 : 4);
        Table({C(9), D(9)});
        Hand(2, c.hand);
        const AIDecision& d = Decide(2);
        EXPECT_TRUE(d.simulated);
        EXPECT_EQ(d.simulationCovered, c.covered);
        EXPECT_EQ(d.chosen, c.expected);
        // Base 1 (D1) or 2 (D2), lowered by 100 when the simulation fails.
        const float base = (c.d2 ? 2.0f : 1.0f) - (c.covered ? 0.0f : 100.0f);
        EXPECT_EQ(ScoreOf(C(10), AIScoreKind::Defence), base + c.tenValue);
    }
}

TEST_F(AIDefenceTest, FailedSimulationTransfersInD3) {
    PhaseD3();
    Table({C(9), D(9)});
    Hand(1, {C(10), S(9)});

    // No transfers: the defence is not even scored, the seat takes.
    const AIDecision& take = Decide(1);
    EXPECT_EQ(take.phase, AIPhase::D3);
    EXPECT_TRUE(take.simulated);
    EXPECT_FALSE(take.simulationCovered);
    EXPECT_EQ(take.chosen, kNoCard);
    EXPECT_TRUE(take.scores.empty());

    Transfers();
    const AIDecision& d = Decide(1);
    EXPECT_EQ(d.chosen, S(9));
    EXPECT_EQ(ScoreOf(S(9), AIScoreKind::Transfer), 4.0f);  // base 3 + 1
    EXPECT_EQ(d.Find(C(10), AIScoreKind::Defence), nullptr);
    EXPECT_TRUE(info.TransferAccepted(round.bout, d.chosen));
}

TEST_F(AIDefenceTest, D3DefendsBeforeItTransfers) {
    PhaseD3();
    Transfers();
    Table({C(9)});
    Hand(1, {C(10), S(9)});
    const AIDecision& d = Decide(1);
    EXPECT_FALSE(d.simulated);
    EXPECT_EQ(ScoreOf(C(10), AIScoreKind::Defence), 4.0f);  // base 2 + 2
    EXPECT_EQ(d.Find(S(9), AIScoreKind::Transfer), nullptr);
    EXPECT_EQ(d.chosen, C(10));
}

TEST_F(AIDefenceTest, D1AndD2PreferATransfer) {
    Transfers();
    Table({C(9)});
    for (bool d2 : {false, true}) {
        SCOPED_TRACE(d2 ? "D2" : "D1");
        Pile(d2 ? 0 : 4);
        Hand(2, {C(10), D(9)});
        const AIDecision& d = Decide(2);
        EXPECT_EQ(d.chosen, D(9));
        EXPECT_EQ(ScoreOf(D(9), AIScoreKind::Transfer), d2 ? 2.0f : 1.0f);
        EXPECT_EQ(d.Find(C(10), AIScoreKind::Defence), nullptr);  // defence never scored
    }

    // The next seat could not face two cards: no transfer, the seat beats.
    Pile(4);
    Hand(3, {S(6)});
    Hand(2, {C(10), D(9)});
    EXPECT_EQ(ai.AI_Judge(2), C(10));
}

TEST_F(AIDefenceTest, TrumpTransferScores) {
    struct Case {
        const char* name;
        int deck, rank, attackCards;
        float score;
        bool transfers;
    };
    // Only a trump of the attacked rank in hand; D1 base 0 for one attack card, 2 for three.
    const std::vector<Case> cases = {
        {"short scale queen", 1, 12, 1, -1, false},
        {"short scale queen, base 2", 1, 12, 3, 1, true},
        {"short scale jack", 1, 11, 1, 1, true},
        {"long scale jack", 2, 11, 1, -1, false},
        {"long scale ten", 2, 10, 1, 1, true},
    };
    Transfers();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options({{&setting.Deck, c.deck}});
        const std::vector<Card_I> attacks = {C(c.rank), D(c.rank), S(c.rank)};
        Table(std::vector<Card_I>(attacks.begin(), attacks.begin() + c.attackCards));
        Hand(2, {H(c.rank)});
        const AIDecision& d = Decide(2);
        EXPECT_EQ(ScoreOf(H(c.rank), AIScoreKind::Transfer), c.score);
        // Without the transfer the high trump is not worth beating with either.
        EXPECT_EQ(d.chosen, c.transfers ? H(c.rank) : kNoCard);
    }
}

TEST_F(AIDefenceTest, OnceACardIsBeatenEachAnswerIsScoredAlone) {
    Hand(2, {D(10), S(6)});
    Table({C(9), D(9)}, {C(10)});
    const AIDecision& d = Decide(2);
    EXPECT_FALSE(d.simulated);
    EXPECT_EQ(ScoreOf(D(10), AIScoreKind::Defence), 3.0f);  // base 1 + 2, against D9
    EXPECT_EQ(d.chosen, D(10));

    // The same hand before anything is beaten: C9 cannot be covered, so the seat takes.
    Table({C(9), D(9)});
    EXPECT_EQ(ai.AI_Judge(2), kNoCard);
}

TEST_F(AIDefenceTest, SimulationWorksOnCopies) {
    Table({C(9), D(9), S(9)});
    Hand(2, {C(10), D(10), S(10), H(6)});
    const std::vector<Card_I> atk = info.Desk_Atk, def = info.Desk_Def;
    ai.Initialized(2);
    const std::vector<Card_I> hand = HandOf(2);
    EXPECT_TRUE(ai.DefendALL(2.0f, 0));
    EXPECT_EQ(info.Desk_Atk, atk);
    EXPECT_EQ(info.Desk_Def, def);
    EXPECT_EQ(HandOf(2), hand);
    // A base of -100 leaves no card worth playing.
    EXPECT_FALSE(ai.DefendALL(-100.0f, 1));
}

TEST_F(AIDefenceTest, DefJudgeAiCoversTheFirstOpenSlotWithTheStoredOption) {
    const std::vector<Card_I> atk = {C(9), S(6)};
    ai.Initialized(2);
    EXPECT_TRUE(ai.DefJudge_AI(H(14), atk, {C(10), kEmptySlot}));  // a trump on S6
    EXPECT_FALSE(ai.DefJudge_AI(C(10), atk, {C(10), kEmptySlot}));
    EXPECT_FALSE(ai.DefJudge_AI(H(14), atk, {C(10), H(7)}));  // nothing open
    // The option store decides, even before the rules engine has copied the option.
    setting.SpadesBySpades.Apply(1);
    EXPECT_FALSE(ai.DefJudge_AI(H(14), atk, {C(10), kEmptySlot}));
    EXPECT_TRUE(ai.DefJudge_AI(S(7), atk, {C(10), kEmptySlot}));
}

}  // namespace
}  // namespace tolvar
