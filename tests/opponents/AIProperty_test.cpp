// Over many random seeded positions (options, seats, hands, table, piles), the opponent's answer
// is always a card of its hand that is legal at that moment, or the no-card value; the decision
// changes no list but the order of the deciding hand; and it is reproducible from the seed.

#include "opponents/AI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <vector>

#include "AITestHelpers.h"
#include "engine/core/Random.h"

namespace tolvar {
namespace {

int Roll(int a, int b) { return Random::Range(a, b); }  // [a, b)
bool Coin() { return Roll(0, 2) == 1; }

std::vector<Card_I> FullDeck(int deckOption) {
    const int lowest = CardInfo::DeckLowestRank(deckOption);
    const CardSuit suits[] = {CardSuit::Diamond, CardSuit::Heart, CardSuit::Spade, CardSuit::Club};
    std::vector<Card_I> deck;
    for (int pack = 0; pack < CardInfo::DeckPackCount(deckOption); ++pack) {
        for (int rank = lowest; rank <= 14; ++rank) {
            for (CardSuit suit : suits) deck.push_back({rank, suit, pack});
        }
    }
    for (std::size_t i = deck.size(); i > 1; --i) std::swap(deck[i - 1], deck[static_cast<std::size_t>(Roll(0, static_cast<int>(i)))]);
    return deck;
}

class AIPropertyTest : public ::testing::Test, public AIFixture {
protected:
    std::vector<Card_I> deck_;

    Card_I Take() {
        const Card_I card = deck_.back();
        deck_.pop_back();
        return card;
    }

    // Takes from the rest of the deck a card that beats atk, or returns the empty slot.
    Card_I TakeBeating(const Card_I& atk) {
        for (std::size_t i = 0; i < deck_.size(); ++i) {
            if (info.DefJudge(deck_[i], atk)) {
                const Card_I card = deck_[i];
                deck_.erase(deck_.begin() + static_cast<std::ptrdiff_t>(i));
                return card;
            }
        }
        return kEmptySlot;
    }

    // A random position; returns the deciding seat (a computer seat of the game).
    int RandomPosition() {
        const int deckOption = Roll(0, 6);
        Options({{&setting.Deck, deckOption},
                 {&setting.AILevel, Roll(0, 4)},  // 3 plays as 2
                 {&setting.Transfer, Roll(0, 2)},
                 {&setting.FirstTurnTransfer, Roll(0, 2)},
                 {&setting.MaximumOfAtk, Roll(0, 2)},
                 {&setting.FirstTurnAtkLimit, Roll(0, 2)},
                 {&setting.OnlyNeighborsAtk, Roll(0, 2)},
                 {&setting.SpadesBySpades, Roll(0, 2)}});
        info.trumpSuit = static_cast<CardSuit>(Roll(0, 5));  // 4: no trump
        for (int seat = 0; seat <= 5; ++seat) info.GetPlayer(seat)->clear();
        info.Desk_Atk.clear();
        info.Desk_Def.clear();
        info.DrawPile.clear();
        info.DiscardPile.clear();
        deck_ = FullDeck(deckOption);

        // Seats: a random subset of 0..5 in table order, with at least two and one computer seat;
        // a third of the positions are heads-up.
        BoutState& bout = round.bout;
        bout = BoutState{};
        const bool headsUp = Roll(0, 3) == 0;
        do {
            bout.Player_Gaming.clear();
            for (int seat = 0; seat <= 5; ++seat) {
                if (Roll(0, 3) != 0) bout.Player_Gaming.push_back(static_cast<Seat>(seat));
            }
            while (headsUp && bout.Player_Gaming.size() > 2) {
                bout.Player_Gaming.erase(bout.Player_Gaming.begin() + Roll(0, bout.SeatCount()));
            }
        } while (bout.Player_Gaming.size() < 2 || bout.Player_Gaming.back() == Seat::player);
        const int n = bout.SeatCount();
        Seat self;
        do {
            self = bout.Player_Gaming[static_cast<std::size_t>(Roll(0, n))];
        } while (self == Seat::player);
        // The other side of the bout: usually the neighbour, sometimes any other seat.
        Seat other = bout.NextPlayer(self);
        if (Coin()) {
            do {
                other = bout.Player_Gaming[static_cast<std::size_t>(Roll(0, n))];
            } while (other == self);
        }

        const bool attacking = Coin();
        round.state = attacking ? RoundStatus::AtkRound : RoundStatus::DefRound;
        bout.Attacker = attacking ? self : other;
        bout.Defender = attacking ? other : self;
        bout.firstRound = Coin();
        bout.transfer = info.TransferAllowed(bout);
        bout.take_flag = attacking && Roll(0, 4) == 0;
        bout.Combo = Coin();
        bout.passflag_count = Roll(0, n);

        // Table: attack cards, each beaten or not; a defender always has one left to answer, and
        // an attacker is only asked while the defender can face one more card.
        // A third of the tables have nothing beaten yet (where transfers and the simulation apply).
        const int tableCards = attacking ? Roll(0, 9) : Roll(1, 9);
        const bool fresh = Roll(0, 3) == 0;
        for (int i = 0; i < tableCards; ++i) {
            const Card_I atk = Take();
            info.Desk_Atk.push_back(atk);
            info.Desk_Def.push_back(fresh || Roll(0, 3) == 0 ? kEmptySlot : TakeBeating(atk));
        }
        if (!attacking && info.UnbeatenCount() == 0) info.Desk_Def.back() = kEmptySlot;
        // Hands: short ones usually, sometimes a long pick-up.
        for (Seat seat : bout.Player_Gaming) {
            const int size = Roll(0, 4) == 0 ? Roll(0, 21) : Roll(0, 9);
            for (int i = 0; i < size && !deck_.empty(); ++i) info.GetPlayer(seat)->push_back(Take());
        }
        if (attacking) {
            std::vector<Card_I>& defender = *info.GetPlayer(bout.Defender);
            while (!info.AttackGate(bout) && !deck_.empty()) defender.push_back(Take());
        }
        // Piles: the rest split between the draw pile (often empty) and the discards.
        while (!deck_.empty()) {
            (Roll(0, 2) == 0 ? info.DrawPile : info.DiscardPile).push_back(Take());
        }
        if (Coin()) info.DrawPile.clear();
        return static_cast<int>(self);
    }

    bool Legal(const Card_I& card) const {
        if (round.state == RoundStatus::AtkRound) return info.AtkJudge(card);
        return info.DefJudge(card) || info.TransferAccepted(round.bout, card);
    }

    std::vector<std::vector<Card_I>> OtherLists(int seat) const {
        std::vector<std::vector<Card_I>> lists = {info.Desk_Atk, info.Desk_Def, info.DrawPile, info.DiscardPile};
        for (int s = 0; s <= 5; ++s) {
            if (s != seat) lists.push_back(*info.GetPlayer(s));
        }
        return lists;
    }
};

TEST_F(AIPropertyTest, EveryAnswerIsLegalOrNoCard) {
    Random::Seed(0x70174a);
    int played = 0, passed = 0, transfers = 0, simulated = 0, phases[7] = {};
    for (int trial = 0; trial < 20000; ++trial) {
        const int seat = RandomPosition();
        std::vector<Card_I> hand = HandOf(seat);
        const auto others = OtherLists(seat);

        const Card_I card = ai.AI_Judge(seat);
        const AIDecision& decision = ai.LastDecision();
        ++phases[static_cast<int>(decision.phase)];
        if (decision.simulated) ++simulated;

        std::vector<Card_I> after = HandOf(seat);
        const auto byValue = [](const Card_I& a, const Card_I& b) {
            return std::tie(a.card_number, a.card_suit, a.deck_number) < std::tie(b.card_number, b.card_suit, b.deck_number);
        };
        std::sort(hand.begin(), hand.end(), byValue);
        std::sort(after.begin(), after.end(), byValue);
        ASSERT_EQ(after, hand) << "trial " << trial << ": the hand changed";
        ASSERT_EQ(OtherLists(seat), others) << "trial " << trial << ": another list changed";

        if (card.card_number == 0) {
            ASSERT_EQ(card, kNoCard) << "trial " << trial;
            ++passed;
            continue;
        }
        ++played;
        ASSERT_TRUE(std::binary_search(hand.begin(), hand.end(), card, byValue))
            << "trial " << trial << ": " << card << " is not in the hand";
        ASSERT_TRUE(Legal(card)) << "trial " << trial << ": " << card << " is not legal ("
                                 << AIDecision::PhaseName(ai.LastDecision().phase) << ")";
        if (decision.Find(card, AIScoreKind::Transfer) != nullptr) ++transfers;
    }
    // The positions reach every phase and both kinds of answer.
    for (int phase = 1; phase <= 6; ++phase) EXPECT_GT(phases[phase], 500) << AIDecision::PhaseName(static_cast<AIPhase>(phase));
    EXPECT_GT(played, 2000);
    EXPECT_GT(passed, 2000);
    EXPECT_GT(transfers, 200);
    EXPECT_GT(simulated, 1000);
    std::printf("played %d, passed %d, transferred %d, simulated %d\n", played, passed, transfers, simulated);
}

TEST_F(AIPropertyTest, TheSameSeedGivesTheSameDecisions) {
    const auto run = [this] {
        Random::Seed(4242);
        std::vector<Card_I> answers;
        for (int trial = 0; trial < 500; ++trial) answers.push_back(ai.AI_Judge(RandomPosition()));
        return answers;
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace tolvar
