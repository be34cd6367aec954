// CardInfo: the two hand orders and the holder of the lowest trump.
// Both orders are selection sorts with swaps, kept as such (not std::sort or a stable sort):
// the order of cards that compare equal comes from the swaps, and the table, the opponents and a
// seeded game's trace all see that exact order.

#include <utility>

#include "engine/core/Log.h"
#include "rules/CardInfo.h"

namespace tolvar {

namespace {

// Weight of a suit in the human order; -1 for a value that is not a real suit.
int SuitWeight(CardSuit suit) {
    switch (suit) {
        case CardSuit::Diamond: return 0;
        case CardSuit::Club: return 1;
        case CardSuit::Heart: return 2;
        case CardSuit::Spade: return 3;
        default: return -1;
    }
}

}  // namespace

void CardInfo::CardSort(int ply) {
    std::vector<Card_I>* hand = GetPlayer(ply);
    if (hand == nullptr) return;
    if (ply == 0) {
        CardSortPlayer(*hand);
    } else {
        CardSortNpc(*hand);
    }
}

int CardInfo::PlayerSortScore(const Card_I& card) const {
    // Rank-major (B 1000 or 10, C 1) or suit-major (B 1, C 100); trumps +1000 first, -1000 last,
    // or mixed in. Any trump order other than 0 and 1 puts trumps last.
    const bool bySuit = basicalSorting != 0;
    int rankFactor = bySuit ? 1 : 10;
    const int suitFactor = bySuit ? 100 : 1;
    int trumpBonus = 0;
    if (trumpSorting == 0) {
        if (!bySuit) rankFactor = 1000;
    } else if (trumpSorting == 1) {
        trumpBonus = 1000;
    } else {
        trumpBonus = -1000;
    }
    const int weight = SuitWeight(card.card_suit);
    int score = rankFactor * card.card_number + (weight < 0 ? 0 : suitFactor * weight);
    if (IsTrump(card)) score += trumpBonus;
    return score;
}

void CardInfo::CardSortPlayer(std::vector<Card_I>& cards) const {
    const std::size_t n = cards.size();
    if (n < 2) return;
    // Logged once per card and sort; a bad suit simply weighs nothing.
    for (const Card_I& card : cards) {
        if (SuitWeight(card.card_suit) < 0) Log::Error("卡牌花色错误");
    }
    for (std::size_t p = 0; p + 1 < n; ++p) {
        std::size_t best = p;
        int bestScore = -10000;
        for (std::size_t c = p; c < n; ++c) {
            const int score = PlayerSortScore(cards[c]);
            if (score > bestScore) {  // strictly higher: the first of equal scores stays best
                bestScore = score;
                best = c;
            }
        }
        std::swap(cards[p], cards[best]);
    }
}

void CardInfo::CardSortNpc(std::vector<Card_I>& cards) const {
    const std::size_t n = cards.size();
    if (n < 2) return;
    for (std::size_t p = 0; p + 1 < n; ++p) {
        std::size_t best = p;
        for (std::size_t c = p + 1; c < n; ++c) {
            const Card_I& b = cards[best];
            const Card_I& cand = cards[c];
            const bool bTrump = IsTrump(b);
            const bool cTrump = IsTrump(cand);
            bool candFirst = false;
            if (b.card_suit == cand.card_suit) {
                candFirst = cand.card_number > b.card_number;
            } else if (cTrump && !bTrump) {
                candFirst = true;
            } else if (!cTrump && !bTrump) {
                candFirst = cand.card_number > b.card_number;
            }
            if (candFirst) best = c;
        }
        std::swap(cards[p], cards[best]);
    }
}

int CardInfo::GetMinTrumpSuitPlayer(const std::vector<Seat>& player_gaming) const {
    int bestRank = 15;
    int result = 0;
    for (std::size_t i = 0; i < player_gaming.size(); ++i) {
        const std::vector<Card_I>* hand = GetPlayer(player_gaming[i]);
        if (hand == nullptr) continue;
        for (const Card_I& card : *hand) {
            if (IsTrump(card) && card.card_number < bestRank) {
                bestRank = card.card_number;
                result = static_cast<int>(i);
            }
        }
    }
    return result;
}

}  // namespace tolvar
