/*
 * Works by comparing snapshots: each Observe call gathers the table and the discard pile into card
 * sets, then walks through the card ids and updates two marks, the owner and the seat a card was
 * last seen with. A card on the table or discarded loses its owner, while one that has left both
 * goes to the seat in its second mark. Calls must follow the game in order, since the marks carry
 * over.
 */
#include "opponents/CardTracker.h"

#include "rules/CardInfo.h"

namespace tolvar {

void CardTracker::Reset() {
    owner_.fill(-1);
    seenWith_.fill(-1);
    discardSize_ = 0;
    pileSize_ = 0;
}

void CardTracker::Observe(const CardInfo& cards, const BoutState& bout) {
    const int discard = static_cast<int>(cards.DiscardPile.size());
    const int pile = static_cast<int>(cards.DrawPile.size());
    // Reset zeroes the stored sizes too, so it has to run before the new ones are saved below.
    if (discard < discardSize_ || pile > pileSize_) Reset();
    discardSize_ = discard;
    pileSize_ = pile;

    FastCardSet onTable;
    for (std::size_t i = 0; i < cards.Desk_Atk.size(); ++i) {
        if (FastCardSet::Valid(cards.Desk_Atk[i])) onTable.Add(FastCardSet::Id(cards.Desk_Atk[i]));
        if (i < cards.Desk_Def.size() && FastCardSet::Valid(cards.Desk_Def[i])) {
            onTable.Add(FastCardSet::Id(cards.Desk_Def[i]));
        }
    }
    FastCardSet discarded;
    for (const Card_I& c : cards.DiscardPile) {
        if (FastCardSet::Valid(c)) discarded.Add(FastCardSet::Id(c));
    }
    const int defender = static_cast<int>(bout.Defender);
    for (int id = 0; id < FastCardSet::kMaxCards; ++id) {
        const auto c = static_cast<std::uint8_t>(id);
        if (onTable.Has(c)) {
            owner_[c] = -1;
            seenWith_[c] = static_cast<std::int8_t>(defender >= 0 && defender < 6 ? defender : -1);
        } else if (discarded.Has(c)) {
            owner_[c] = -1;
            seenWith_[c] = -1;
        } else if (seenWith_[c] >= 0) {
            // Off the table and not discarded: taken.
            owner_[c] = seenWith_[c];
            seenWith_[c] = -1;
        }
    }
}

}  // namespace tolvar
