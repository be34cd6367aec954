#pragma once
// What every seat at the table has seen of where the hidden cards are: a card that lay on the
// table and then went into a hand (not to the discard pile) is in the hand of the seat that
// took it, until it is played again. The expert reads the game only at its decisions, so a card
// added and taken between two of them stays unknown; the seat recorded is the defender when the
// card was last seen on the table.

#include <array>
#include <cstdint>

#include "opponents/FastCardSet.h"
#include "rules/BoutState.h"

namespace tolvar {

class CardInfo;

class CardTracker {
public:
    CardTracker() { Reset(); }

    // Reads the table, the discard pile and the draw pile's size; a new game (the discard pile
    // shrank or the draw pile grew) forgets what was known.
    void Observe(const CardInfo& cards, const BoutState& bout);
    void Reset();

    // The seat known to hold the card, or -1.
    int Owner(std::uint8_t card) const { return card < FastCardSet::kMaxCards ? owner_[card] : -1; }
    const std::array<std::int8_t, FastCardSet::kMaxCards>& Owners() const { return owner_; }

private:
    std::array<std::int8_t, FastCardSet::kMaxCards> owner_{};
    // The defender when the card was last seen on the table, or -1 when it is not there.
    std::array<std::int8_t, FastCardSet::kMaxCards> seenWith_{};
    int discardSize_ = 0;
    int pileSize_ = 0;
};

}  // namespace tolvar
