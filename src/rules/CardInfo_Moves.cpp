// CardInfo: the judgements of a bout that read only the card lists, and the moves that change
// them. A move that is refused leaves every list as it was.

#include <algorithm>

#include "rules/CardInfo.h"

namespace tolvar {

namespace {

// Removes the first card equal in all three fields; false when there is none.
bool RemoveFirst(std::vector<Card_I>& list, const Card_I& card) {
    // The match includes deck_number, so with a double deck the other pack's copy of the same rank
    // and suit is not mistaken for this card.
    const auto it = std::find(list.begin(), list.end(), card);
    if (it == list.end()) return false;
    // Erasing closes the gap without reordering, so a sorted hand stays sorted after a card is
    // played.
    list.erase(it);
    return true;
}

bool Holds(const std::vector<Card_I>& list, const Card_I& card) {
    return std::find(list.begin(), list.end(), card) != list.end();
}

}  // namespace

// ---- Table counts --------------------------------------------------------------------------

int CardInfo::BeatenCount() const {
    // A defence slot with number 0 is a kEmptySlot placeholder, so the size of Desk_Def alone
    // would count unanswered attacks as beaten.
    return static_cast<int>(std::count_if(Desk_Def.begin(), Desk_Def.end(),
                                          [](const Card_I& c) { return c.card_number != 0; }));
}

// Relies on every attack having its own defence slot: three attacks with defence numbers 9, 0, 0
// give 3 - 1 = 2 unbeaten.
int CardInfo::UnbeatenCount() const { return static_cast<int>(Desk_Atk.size()) - BeatenCount(); }

// Returns -1 both for an empty table and for one where every attack is beaten; callers must test
// for it before using the result as an index.
int CardInfo::FirstUnbeatenIndex() const {
    // Bounded by both rows, should a caller ever have left them of different lengths.
    const std::size_t n = std::min(Desk_Atk.size(), Desk_Def.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (Desk_Def[i].card_number == 0) return static_cast<int>(i);
    }
    return -1;
}

// ---- Judgements ----------------------------------------------------------------------------

bool CardInfo::DefJudge(const Card_I& defCard, const Card_I& atkCard) const {
    // A placeholder may neither beat nor be beaten. kEmptySlot carries the suit Diamond and number
    // 0, so without this test any real diamond would outrank it.
    if (defCard.card_number == 0 || atkCard.card_number == 0) return false;
    const bool atkTrump = IsTrump(atkCard);
    const bool defTrump = IsTrump(defCard);
    // A trump attack yields only to a higher trump. Equal ranks fail, so the twin from the second
    // pack does not beat its copy.
    if (atkTrump) return defTrump && defCard.card_number > atkCard.card_number;
    // A trump beats a plain card whatever the ranks, a trump 2 even a plain ace of 14. With
    // SpadesBySpades on, a plain spade is the exception and falls through to no trump at all, only
    // to a higher spade below.
    if (defTrump) return !(SpadesBySpades && atkCard.card_suit == CardSuit::Spade);
    return defCard.card_suit == atkCard.card_suit && defCard.card_number > atkCard.card_number;
}

// Looks only at the first open attack, the one the two-argument Defend would cover. DefJudgeAll is
// the wider question, whether any open attack can be beaten.
bool CardInfo::DefJudge(const Card_I& card) const {
    const int index = FirstUnbeatenIndex();
    if (index < 0) return false;
    return DefJudge(card, Desk_Atk[static_cast<std::size_t>(index)]);
}

bool CardInfo::DefJudgeAll(const Card_I& card) const {
    const std::size_t n = std::min(Desk_Atk.size(), Desk_Def.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (Desk_Def[i].card_number == 0 && DefJudge(card, Desk_Atk[i])) return true;
    }
    return false;
}

// Collects the attack cards that defCard could beat, in table order, so that one of them can be
// passed on as atkCard to the three-argument Defend.
std::vector<Card_I> CardInfo::SelectCardToDefend(const Card_I& defCard) const {
    std::vector<Card_I> result;
    const std::size_t n = std::min(Desk_Atk.size(), Desk_Def.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (Desk_Def[i].card_number == 0 && DefJudge(defCard, Desk_Atk[i])) result.push_back(Desk_Atk[i]);
    }
    return result;
}

bool CardInfo::AtkJudge(const Card_I& card) const {
    // An empty table accepts any card as the opening attack, even one numbered 0; Attack refuses
    // that one itself.
    if (Desk_Atk.empty()) return true;
    const auto sameRank = [&card](const Card_I& c) {
        return c.card_number != 0 && c.card_number == card.card_number;
    };
    // Beating cards count as well as attacks: a 7 beaten by a 10 opens the table to further 7s and
    // 10s.
    return std::any_of(Desk_Atk.begin(), Desk_Atk.end(), sameRank) ||
           std::any_of(Desk_Def.begin(), Desk_Def.end(), sameRank);
}

// Comparing with the first attack is enough while nothing is beaten, because AtkJudge then admits
// only cards of the rank already there. TransferAccepted checks that condition; this method does
// not.
bool CardInfo::TransferJudge(const Card_I& card) const {
    if (Desk_Atk.empty()) return false;
    return card.card_number == Desk_Atk.front().card_number;
}

// Full at six attacks, beaten or not.
bool CardInfo::ifAtkDeskFull() const { return Desk_Atk.size() > 5; }

// An empty hand alone does not win: while the draw pile holds cards the answer stays false. An
// unknown seat never wins.
bool CardInfo::PlayerWinJudge(int ply) const {
    const std::vector<Card_I>* hand = GetPlayer(ply);
    if (hand == nullptr) return false;
    return DrawPile.empty() && hand->empty();
}

bool CardInfo::ifMoreThanOneTrump() const {
    return std::count_if(Player.begin(), Player.end(), [this](const Card_I& c) { return IsTrump(c); }) >= 2;
}

bool CardInfo::ifMoreThanHalfDeck() const { return static_cast<int>(Player.size()) >= HalfDeck(); }

// ---- Moves ---------------------------------------------------------------------------------

bool CardInfo::Attack(int ply, const Card_I& card) {
    std::vector<Card_I>* hand = GetPlayer(ply);
    // All tests come before the first change, so a refusal needs no undoing.
    if (hand == nullptr || card.card_number == 0 || !Holds(*hand, card) || !AtkJudge(card)) return false;
    Desk_Atk.push_back(card);
    // Both rows grow together, which keeps index i of Desk_Def the answer to index i of Desk_Atk.
    Desk_Def.push_back(kEmptySlot);
    // Removal comes last because card may be a reference into this very hand; erasing first would
    // shift the elements and leave it naming another card.
    RemoveFirst(*hand, card);
    return true;
}

// Covers the first open attack or nothing: if card cannot beat that one, the move is refused even
// when it could beat a later one.
bool CardInfo::Defend(int ply, const Card_I& card) {
    std::vector<Card_I>* hand = GetPlayer(ply);
    if (hand == nullptr || !Holds(*hand, card)) return false;
    const int index = FirstUnbeatenIndex();
    if (index < 0) return false;
    const std::size_t i = static_cast<std::size_t>(index);
    if (!DefJudge(card, Desk_Atk[i])) return false;
    Desk_Def[i] = card;
    RemoveFirst(*hand, card);
    return true;
}

bool CardInfo::Defend(int ply, const Card_I& card, const Card_I& atkCard) {
    std::vector<Card_I>* hand = GetPlayer(ply);
    if (hand == nullptr || !Holds(*hand, card)) return false;
    // The full comparison separates the two packs' copies, so the index found is that of the
    // attack actually named.
    const auto it = std::find(Desk_Atk.begin(), Desk_Atk.end(), atkCard);
    if (it == Desk_Atk.end()) return false;
    const std::size_t i = static_cast<std::size_t>(it - Desk_Atk.begin());
    // Covering a slot that already holds a card would drop that card from the game.
    if (i >= Desk_Def.size() || Desk_Def[i].card_number != 0) return false;
    if (!DefJudge(card, atkCard)) return false;
    Desk_Def[i] = card;
    RemoveFirst(*hand, card);
    return true;
}

// Adds the card as one more open attack and leaves the choice of the new defender to the caller.
// The bout conditions in TransferAccepted are not tested here.
bool CardInfo::Transfer(int ply, const Card_I& card) {
    std::vector<Card_I>* hand = GetPlayer(ply);
    if (hand == nullptr || card.card_number == 0 || !Holds(*hand, card) || !TransferJudge(card)) return false;
    Desk_Atk.push_back(card);
    Desk_Def.push_back(kEmptySlot);
    RemoveFirst(*hand, card);
    return true;
}

void CardInfo::DisCard() {
    DiscardPile.insert(DiscardPile.end(), Desk_Atk.begin(), Desk_Atk.end());
    // Only real beating cards follow the attacks: two attacks with one beaten discard three cards,
    // and the placeholder vanishes with the row.
    for (const Card_I& card : Desk_Def) {
        if (card.card_number != 0) DiscardPile.push_back(card);
    }
    Desk_Atk.clear();
    Desk_Def.clear();
}

void CardInfo::FeedBackCard(int ply) {
    std::vector<Card_I>* hand = GetPlayer(ply);
    // No hand to take the cards: the table stays as it is rather than losing them.
    if (hand == nullptr) return;
    hand->insert(hand->end(), Desk_Atk.begin(), Desk_Atk.end());
    for (const Card_I& card : Desk_Def) {
        if (card.card_number != 0) hand->push_back(card);
    }
    Desk_Atk.clear();
    Desk_Def.clear();
    // Only the human hand is sorted here; a computer seat keeps the taken cards at the end of its
    // hand.
    if (ply == 0) CardSort(0);
}

}  // namespace tolvar
