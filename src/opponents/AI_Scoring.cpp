// AI: the scoring functions the phases add up, and the small counts they read.

#include <algorithm>

#include "engine/core/Log.h"
#include "opponents/AI.h"

namespace tolvar {

namespace {

// Rank values by mode (0 attacking, 1 defending with a non-trump, 2 defending with a trump).
constexpr float kLong[3][13] = {
    // 2     3     4     5     6     7     8     9     10     J      Q      K      A
    {4.0f, 3.5f, 3.0f, 2.5f, 2.0f, 1.0f, 0.0f, -1.0f, -2.0f, -2.5f, -3.0f, -3.5f, -4.0f},
    {0.0f, 0.0f, 0.5f, 0.5f, 1.0f, 1.0f, 1.5f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f},
    {1.4f, 1.3f, 1.2f, 1.1f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, -1.1f, -1.2f, -1.3f, -1.4f},
};
constexpr float kShort[3][9] = {
    // 6     7     8     9     10    J      Q      K      A
    {4.0f, 3.0f, 2.0f, 1.0f, 0.0f, -1.0f, -2.0f, -3.0f, -4.0f},
    {0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f},
    {1.3f, 1.2f, 1.1f, 0.3f, 0.2f, 0.1f, -1.1f, -1.2f, -1.3f},
};
// Returned for a mode or rank outside the tables. The entries themselves stay between -4 and 4, so
// it cannot be mistaken for one.
constexpr float kOffTable = -100.0f;

bool Filled(const Card_I& c) { return c.card_number != 0; }

}  // namespace

// Mode 3 is settled first by a threshold, with no range check on the rank. The other modes look up
// a row by mode and a column by rank: attacking with a jack (11) is column 9 on the long scale,
// -2.5, and column 5 on the short one, -1.0.
float AI::cardNumberScore(int number, int mode, bool longScale) {
    if (mode == 3) {
        // Transferring with a trump: cheap only while the trump is not a high one.
        const int highestCheap = longScale ? 10 : 11;
        return number <= highestCheap ? 1.0f : -1.0f;
    }
    if (mode < 0 || mode > 2) return kOffTable;
    const int lowest = longScale ? 2 : 6;
    if (number < lowest || number > 14) return kOffTable;
    const std::size_t m = static_cast<std::size_t>(mode);
    const std::size_t i = static_cast<std::size_t>(number - lowest);
    return longScale ? kLong[m][i] : kShort[m][i];
}

bool AI::ifLowNumberCard(int number) const {
    return longScale_ ? (number >= 2 && number <= 7) : (number >= 6 && number <= 9);
}

// ---- Counts --------------------------------------------------------------------------------

int AI::RankCount(int number) const {
    if (number < 0 || number >= static_cast<int>(rankCount_.size())) return 0;
    return rankCount_[static_cast<std::size_t>(number)];
}

int AI::TableRankCount(int number) const {
    // Slots with number 0 are skipped, so asking for rank 0 finds nothing on the table.
    const auto same = [number](const Card_I& c) { return Filled(c) && c.card_number == number; };
    return static_cast<int>(std::count_if(Desk_Atk.begin(), Desk_Atk.end(), same) +
                            std::count_if(Desk_Def.begin(), Desk_Def.end(), same));
}

int AI::DiscardRankCount(int number) const {
    return static_cast<int>(std::count_if(DisCardPile.begin(), DisCardPile.end(),
                                          [number](const Card_I& c) { return c.card_number == number; }));
}

int AI::LowTableCards() const {
    const auto low = [this](const Card_I& c) { return Filled(c) && !IsTrump(c) && ifLowNumberCard(c.card_number); };
    return static_cast<int>(std::count_if(Desk_Atk.begin(), Desk_Atk.end(), low) +
                            std::count_if(Desk_Def.begin(), Desk_Def.end(), low));
}

const std::vector<Card_I>& AI::DefenderHand() const {
    const int seat = static_cast<int>(Bout().Defender);
    // Checked here so that a bout with no defender yet does not log CardInfo's range error.
    if (seat < 0 || seat > 5) return noHand_;
    const std::vector<Card_I>* hand = Card_ctrl.GetPlayer(seat);
    return hand != nullptr ? *hand : noHand_;
}

int AI::AttackPosition() const {
    const std::vector<Seat>& gaming = player_Gaming();
    const int n = static_cast<int>(gaming.size());
    const auto defender = std::find(gaming.begin(), gaming.end(), Bout().Defender);
    const auto self = std::find(gaming.begin(), gaming.end(), Player_);
    if (defender == gaming.end() || self == gaming.end() || n == 0) return 0;
    const int d = static_cast<int>(defender - gaming.begin());
    const int s = static_cast<int>(self - gaming.begin());
    // Steps from the defender to this seat in the order of player_Gaming, with n added so that the
    // result is not negative. With 4 seats, the defender at index 3 and this seat at 0, (0 - 3 +
    // 4) % 4 = 1.
    const int p = (s - d + n) % n;
    // With this setting the answer takes just two values: 1 for the seat after the defender, and n
    // - 1, the position of the seat before it, for the rest.
    if (setting.OnlyNeighborsAtk.IsOn()) return p == 1 ? 1 : n - 1;
    return p;
}

// ---- Scoring functions ---------------------------------------------------------------------

float AI::SameNumberScore(const Card_I& card, int AI_lvl) const {
    if (AI_lvl <= 0) return 0.0f;
    // A RankCount of 2 and one more on the table make 3, which scores 3.0. From level 2 on, a
    // fourth in the discard pile raises that to 5.0.
    int count = RankCount(card.card_number) + TableRankCount(card.card_number);
    if (AI_lvl >= 2) count += DiscardRankCount(card.card_number);
    switch (count) {
        case 2: return 1.0f;
        case 3: return 3.0f;
        case 4: return 5.0f;
        default: return 0.0f;
    }
}

bool AI::IfSingleCard(const Card_I& card) const {
    const int number = card.card_number;
    int seen = 0;
    // The turned-up card is in view only in a game with a trump.
    const std::vector<Card_I>& pile = Card_ctrl.DrawPile;
    if (trumpSuit_ != CardSuit::empty && !pile.empty() && pile.back().card_number == number) ++seen;
    seen += RankCount(number) + TableRankCount(number) + DiscardRankCount(number);
    const int copies = doubleDeck_ ? 8 : 4;
    // True when exactly one copy is unaccounted for: with 4 copies and 3 seen, 4 - 3 = 1. Once all
    // 4 are seen the answer is false.
    return copies - seen == 1;
}

// Looks for the second-lowest rank in two passes: m marks the lowest, then r moves to ever lower
// cards that differ from it. For ranks 9, 6, 7 the first pass settles on 6 and the second goes
// from 9 to 7. An empty list gives 0.
int AI::Get2ndNumber(const std::vector<Card_I>& cards) {
    if (cards.empty()) return 0;
    std::size_t m = 0;
    for (std::size_t k = 1; k < cards.size(); ++k) {
        if (cards[k].card_number < cards[m].card_number) m = k;
    }
    // r starts at the first card, so when that card holds the lowest rank nothing lower than it
    // differs from the lowest, and the lowest rank is the answer.
    std::size_t r = 0;
    for (std::size_t k = 0; k < cards.size(); ++k) {
        if (cards[k].card_number != cards[m].card_number && cards[k].card_number < cards[r].card_number) r = k;
    }
    return cards[r].card_number;
}

bool AI::TransferAdvancedJugde(const Card_I& card) const {
    const int a = RankCount(card.card_number);
    const int n = static_cast<int>(player_Gaming().size());
    const int t = static_cast<int>(Desk_Atk.size());
    const int h = static_cast<int>(handcard_->size());
    if (setting.MaximumOfAtk.IsOn() && (n - 1) + a + t > 5) return true;
    const float numerator = static_cast<float>(t + (n + 1) * a - h);
    // A single seat never decides; should it, x / 0 + 1 > 1 holds exactly for x > 0 (IEEE).
    if (n - 1 == 0) return numerator > 0.0f;
    // With n - 1 positive this asks whether the numerator is above zero. For n = 4, a = 1, t = 1
    // and h = 5 it is 1 + 5 - 5 = 1, giving about 1.33 and true; with h = 6 it is 0, giving
    // exactly 1 and false.
    return numerator / static_cast<float>(n - 1) + 1.0f > 1.0f;
}

// Asks whether the whole hand could go out as attack cards now: each limit is compared with the
// hand size h before the cards themselves are put to AtkJudge.
bool AI::ifCanWin() const {
    const BoutState& bout = Bout();
    const int h = static_cast<int>(handcard_->size());
    const int t = static_cast<int>(Desk_Atk.size());
    const int defender = static_cast<int>(DefenderHand().size());
    if (setting.FirstTurnAtkLimit.IsOn() && bout.firstRound && (5 - t) < h) return false;
    if (setting.MaximumOfAtk.IsOn() && (6 - t) < h) return false;
    if (defender < h) return false;
    // Once the defender is taking, the unbeaten attack cards count against its hand as well. With
    // h = 2, t = 3 and one beaten, it needs at least 2 + 3 - 1 = 4 cards.
    if (bout.take_flag && defender < h + t - Card_ctrl.BeatenCount()) return false;
    return std::all_of(handcard_->begin(), handcard_->end(), [this](const Card_I& c) { return Card_ctrl.AtkJudge(c); });
}

bool AI::ifCanRemainTrump(const Card_I& card, bool ifAttacker) const {
    const std::vector<Card_I>& hand = *handcard_;
    if (!ifAttacker) {
        // The comparison lets card itself through, so only the rest of the hand has to be trump.
        return std::all_of(hand.begin(), hand.end(), [&](const Card_I& c) { return c == card || IsTrump(c); });
    }
    int trumps = 0;
    for (const Card_I& c : hand) {
        if (c.card_number == card.card_number) continue;
        if (IsTrump(c)) {
            ++trumps;
        } else if (!Card_ctrl.AtkJudge(c)) {
            return false;
        }
    }
    const BoutState& bout = Bout();
    const int t = static_cast<int>(Desk_Atk.size());
    if (setting.MaximumOfAtk.IsOn() && t + trumps > 6) return false;
    if (setting.FirstTurnAtkLimit.IsOn() && bout.firstRound && t + trumps > 5) return false;
    return t + trumps - Card_ctrl.BeatenCount() <= static_cast<int>(DefenderHand().size());
}

bool AI::ifNoHigherLvlCard(const Card_I& card, const std::vector<Card_I>& Defcardlist) const {
    const bool trump = IsTrump(card);
    const bool spadesBySpades = setting.SpadesBySpades.IsOn();
    for (const Card_I& d : Defcardlist) {
        if (trump) {
            // Any non-trump counts as an answer to a trump here, not only a higher trump.
            if (!IsTrump(d) || d.card_number > card.card_number) return false;
        } else {
            if (IsTrump(d) && !(card.card_suit == CardSuit::Spade && spadesBySpades)) return false;
            if (d.card_suit == card.card_suit && d.card_number > card.card_number) return false;
        }
    }
    return true;
}

Seat AI::NextPlayer(Seat nowPlayer, int n) const {
    const std::vector<Seat>& gaming = player_Gaming();
    const auto it = std::find(gaming.begin(), gaming.end(), nowPlayer);
    if (it == gaming.end()) {
        Log::Error("错误当前玩家");
        return Seat::player;
    }
    const int size = static_cast<int>(gaming.size());
    const int index = static_cast<int>(it - gaming.begin());
    // The inner remainder can be negative when n is, so size is added and the remainder taken
    // again. From index 0 of 4 with n = -1, -1 % 4 is -1, which becomes 3, the last seat. The
    // search above has already ruled out an empty list, and so a size of 0.
    return gaming[static_cast<std::size_t>(((index + n) % size + size) % size)];
}

bool AI::Beats(const Card_I& defCard, const Card_I& atkCard, bool spadesBySpades) const {
    if (defCard.card_number == 0 || atkCard.card_number == 0) return false;
    const bool atkTrump = IsTrump(atkCard);
    const bool defTrump = IsTrump(defCard);
    if (atkTrump) return defTrump && defCard.card_number > atkCard.card_number;
    // The attack card is not a trump here, so a trump of whatever rank beats it, unless it is a
    // spade and the spades rule is on.
    if (defTrump) return !(spadesBySpades && atkCard.card_suit == CardSuit::Spade);
    return defCard.card_suit == atkCard.card_suit && defCard.card_number > atkCard.card_number;
}

}  // namespace tolvar
