// The expert: it reads the game without changing it, finds the winning line in a small ending,
// repeats itself for a seed, and deals hidden cards only where the seat cannot see them.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "AITestHelpers.h"
#include "opponents/CardTracker.h"
#include "opponents/ExpertHint.h"
#include "opponents/ExpertOpponent.h"
#include "opponents/ExpertWorker.h"
#include "opponents/OpponentSwitch.h"
#include "opponents/FastModel.h"

namespace tolvar {
namespace {

struct ExpertFixture : AIFixture {
    ExpertOpponent expert{info, round, 5};

    // Every card of the 24-card deck not in a hand or on the table goes to the discard pile, so
    // the expert knows exactly what the other seat holds.
    void DiscardTheRest() {
        Options({{&setting.Deck, 0}});
        info.DiscardPile.clear();
        for (const CardSuit suit : {CardSuit::Diamond, CardSuit::Heart, CardSuit::Spade, CardSuit::Club}) {
            for (int rank = 9; rank <= 14; ++rank) {
                const Card_I card{rank, suit, 0};
                bool placed = std::find(info.Desk_Atk.begin(), info.Desk_Atk.end(), card) != info.Desk_Atk.end();
                for (int seat = 0; seat < 6; ++seat) {
                    const auto& hand = HandOf(seat);
                    placed = placed || std::find(hand.begin(), hand.end(), card) != hand.end();
                }
                if (!placed) info.DiscardPile.push_back(card);
            }
        }
    }

    // Heads-up with an empty pile: the turn, the table, both hands, the rest discarded.
    void HeadsUpEnding(RoundStatus state, int attacker, int defender, const std::vector<Card_I>& atk,
                       const std::vector<Card_I>& seat0, const std::vector<Card_I>& seat1) {
        Seats(2);
        Pile(0);
        Table(atk);
        round.state = state;
        round.bout.Attacker = static_cast<Seat>(attacker);
        round.bout.Defender = static_cast<Seat>(defender);
        Hand(0, seat0);
        Hand(1, seat1);
        DiscardTheRest();
    }
};

struct EndingCase {
    const char* name;
    std::vector<Card_I> atk;
    bool defending;
    std::vector<Card_I> seat0;
    std::vector<Card_I> seat1;
    Card_I expected;
};

TEST(ExpertOpponent, FindsTheWinningMoveOfSmallEndings) {
    // Heads-up, 24 cards, empty pile, hearts trump; seat 1 is the expert, and every other card
    // is in the discard pile.
    const std::vector<EndingCase> cases = {
        // The club nine would be beaten by the ten, and the defender would go out first; the
        // diamond nine is taken, and the club nine follows as the expert's last card.
        {"lead the card the defender cannot beat", {}, false, {C(10)}, {C(9), D(9)}, D(9)},
        // Beating with the ace leaves only the club nine, which it then leads and goes out with;
        // taking would leave it three cards against two.
        {"beat with the trump ace to lead out", {D(12)}, true, {C(10), S(11)}, {H(14), C(9)}, H(14)},
        // Nothing of the hand beats a trump: the only move is the take.
        {"take what cannot be beaten", {H(12)}, true, {C(10), S(11)}, {D(14), C(9)}, kNoCard},
    };
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpertFixture f;
        if (c.defending) {
            f.HeadsUpEnding(RoundStatus::DefRound, 0, 1, c.atk, c.seat0, c.seat1);
        } else {
            f.HeadsUpEnding(RoundStatus::AtkRound, 1, 0, c.atk, c.seat0, c.seat1);
        }
        EXPECT_EQ(f.expert.Judge(1), c.expected);
        // The game itself is untouched.
        EXPECT_EQ(f.HandOf(1), c.seat1);
        EXPECT_EQ(f.HandOf(0), c.seat0);
        EXPECT_EQ(f.info.Desk_Atk, c.atk);
    }
}

TEST(ExpertOpponent, TheSameSeedGivesTheSameDecisions) {
    const auto decide = [](std::uint64_t seed) {
        AIFixture f;
        ExpertOpponent expert(f.info, f.round, seed);
        f.Seats(3);
        f.Attacking(1, 2);
        f.Hand(1, {C(6), D(9), S(11), H(7), C(12), D(6)});
        f.Hand(0, {C(7), C(8), C(9), C(10), C(11), C(13)});
        f.Hand(2, {S(6), S(7), S(8), S(9), S(10), S(12)});
        f.Pile(6, D(14));
        std::vector<Card_I> answers;
        for (int i = 0; i < 3; ++i) answers.push_back(expert.Judge(1));
        return answers;
    };
    EXPECT_EQ(decide(42), decide(42));
}

TEST(ExpertSearchDeal, KeepsWhatTheSeatSeesAndEveryHandSize) {
    AIFixture f;
    f.Seats(4);
    f.Attacking(1, 2);
    f.Hand(0, {C(6), C(7), C(8)});
    f.Hand(1, {D(6), D(7)});
    f.Hand(2, {S(6), S(7), S(8), S(9)});
    f.Hand(3, {H(6)});
    f.Table({D(10)}, {D(12)});
    CardInfo::CardListCopy(f.info.DiscardPile, {S(14), S(13)});
    CardInfo::CardListCopy(f.info.DrawPile, {C(14), H(13), D(14), S(12), H(9)});
    ExpertSearch::Job job;
    job.rules.Load(f.info);
    ASSERT_TRUE(job.root.Import(f.info, f.round.bout, f.round.state, job.rules));
    job.seat = 1;
    job.owners.fill(-1);
    // Seat 3 was seen taking the heart six.
    job.owners[FastCardSet::Id(H(6))] = 3;
    FastRandom rng(9);
    for (int trial = 0; trial < 50; ++trial) {
        FastModel world = job.root;
        ExpertSearch::Deal(job, world, rng);
        EXPECT_EQ(world.hand[1], job.root.hand[1]);
        EXPECT_TRUE(world.hand[3].Has(FastCardSet::Id(H(6))));
        FastCardSet all;
        for (int s = 0; s < 6; ++s) {
            EXPECT_EQ(world.HandSize(s), job.root.HandSize(s));
            EXPECT_TRUE((all & world.hand[s]).Empty());
            all |= world.hand[s];
        }
        // The turned-up heart nine stays at the bottom; nothing seen is dealt.
        EXPECT_EQ(world.pile[world.pileEnd - 1], FastCardSet::Id(H(9)));
        for (int i = world.pileTop; i < world.pileEnd; ++i) {
            EXPECT_FALSE(all.Has(world.pile[i]));
            all.Add(world.pile[i]);
        }
        for (const Card_I& seen : {D(10), D(12), S(14), S(13)}) EXPECT_FALSE(all.Has(FastCardSet::Id(seen)));
        EXPECT_EQ(all.Count(), 3 + 2 + 4 + 1 + 5);
    }
}

TEST(CardTracker, ACardTakenFromTheTableIsKnownUntilPlayedAgain) {
    AIFixture f;
    f.Seats(3);
    f.Defending(0, 2);
    f.Pile(5);
    CardTracker tracker;
    f.Table({C(9)});
    tracker.Observe(f.info, f.round.bout);
    EXPECT_EQ(tracker.Owner(FastCardSet::Id(C(9))), -1);
    // Seat 2 took it.
    f.Table({});
    tracker.Observe(f.info, f.round.bout);
    EXPECT_EQ(tracker.Owner(FastCardSet::Id(C(9))), 2);
    // Played again and beaten off: no longer in a hand.
    f.Table({C(9)}, {C(10)});
    tracker.Observe(f.info, f.round.bout);
    CardInfo::CardListCopy(f.info.DiscardPile, {C(9), C(10)});
    f.Table({});
    tracker.Observe(f.info, f.round.bout);
    EXPECT_EQ(tracker.Owner(FastCardSet::Id(C(9))), -1);
    // A new game (the pile grew) forgets everything.
    f.Table({D(7)});
    tracker.Observe(f.info, f.round.bout);
    f.Table({});
    f.Pile(20);
    tracker.Observe(f.info, f.round.bout);
    EXPECT_EQ(tracker.Owner(FastCardSet::Id(D(7))), -1);
}

// Polls the worker as the controller would, between frames; bounded so a fault cannot hang.
bool Poll(ExpertWorker& worker, Seat seat, Card_I& card) {
    for (int i = 0; i < 5000; ++i) {
        if (worker.TryJudge(seat, card)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

TEST(ExpertWorker, AnswersLaterWithTheSameMoveAsTheExpertOnTheGameThread) {
    ExpertFixture f;
    f.Seats(3);
    f.Attacking(1, 2);
    f.Hand(1, {C(6), D(9), S(11), H(7), C(12), D(6)});
    f.Hand(0, {C(7), C(8), C(9), C(10), C(11), C(13)});
    f.Hand(2, {S(6), S(7), S(8), S(9), S(10), S(12)});
    f.Pile(6, D(14));
    ExpertOpponent direct(f.info, f.round, 21);
    ExpertOpponent threaded(f.info, f.round, 21);
    ExpertWorker worker(threaded, f.info, f.round);
    Card_I card;
    EXPECT_FALSE(worker.TryJudge(Seat::npc_1, card));
    ASSERT_TRUE(Poll(worker, Seat::npc_1, card));
    EXPECT_EQ(card, direct.Judge(1));
    EXPECT_EQ(worker.Times().Count(1), 1);

    // The position changes: the old answer is not given for it.
    f.Hand(1, {C(6), D(9)});
    EXPECT_FALSE(worker.TryJudge(Seat::npc_1, card));
    ASSERT_TRUE(Poll(worker, Seat::npc_1, card));
    EXPECT_TRUE(card == C(6) || card == D(9));
}

TEST(ExpertWorker, ANonDecisionIsAnsweredAtOnce) {
    ExpertFixture f;
    ExpertWorker worker(f.expert, f.info, f.round);
    f.Seats(2);
    f.Table({C(8)});
    f.Defending(0, 1);
    f.Hand(1, {C(10)});
    // Seat 0 is not deciding now: its only answer is to pass.
    Card_I card = C(10);
    EXPECT_TRUE(worker.TryJudge(Seat::player, card));
    EXPECT_EQ(card.card_number, 0);
}

TEST(ExpertHint, GivesThePlayersMoveOnlyOnItsTurn) {
    struct Case {
        const char* name;
        RoundStatus state;
        int attacker, defender;
        std::vector<Card_I> atk;
        std::vector<Card_I> seat0;
        ExpertHint::Kind kind;
        Card_I card;
    };
    // Heads-up, 24 cards, hearts trump, every other card discarded (seat 1 holds the rest).
    const std::vector<Case> cases = {
        {"the lead that wins the ending", RoundStatus::AtkRound, 0, 1, {}, {C(9), D(9)}, ExpertHint::Kind::Card, D(9)},
        {"nothing beats the trump: take", RoundStatus::DefRound, 1, 0, {H(12)}, {D(14), C(9)},
         ExpertHint::Kind::TakeOrPass, kNoCard},
        {"not the player's turn", RoundStatus::DefRound, 0, 1, {C(11)}, {C(9), D(9)}, ExpertHint::Kind::None, kNoCard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpertFixture f;
        f.HeadsUpEnding(c.state, c.attacker, c.defender, c.atk, c.seat0, {C(10)});
        ExpertHint hint(f.expert, f.info, f.round);
        const ExpertHint::Answer answer = hint.Ask();
        EXPECT_EQ(answer.kind, c.kind);
        EXPECT_EQ(answer.card, c.card);
    }
}

TEST(OpponentSwitch, FollowsThePreferenceAtEveryDecision) {
    struct Fixed final : IOpponent {
        bool TryJudge(Seat, Card_I& card) override {
            card = C(14);
            return true;
        }
    } expert;
    AIFixture f;
    f.Seats(2);
    f.Attacking(1, 0);
    f.Hand(1, {D(6)});
    f.Hand(0, {C(7)});
    OpponentSwitch opponents(f.setting, f.ai, expert);
    Card_I card;
    ASSERT_TRUE(opponents.TryJudge(Seat::npc_1, card));
    EXPECT_EQ(card, D(6));  // the standard opponent leads its only card
    f.setting.ExpertOpponents.Apply(1);
    ASSERT_TRUE(opponents.TryJudge(Seat::npc_1, card));
    EXPECT_EQ(card, C(14));
}

}  // namespace
}  // namespace tolvar
