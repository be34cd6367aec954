#pragma once
// How every seat plays inside a playout: a quick, plain player (lead the cheapest card, add cheap
// cards while the pile lasts, transfer or beat as cheaply as possible, keep the high trumps
// while the pile is long), with a little noise so playouts from one position differ. It only
// has to be cheap and not foolish: the search's strength comes from playing each candidate out
// many times against it.

#include "opponents/FastModel.h"
#include "opponents/FastRandom.h"

namespace tolvar {

class PlayoutPolicy {
public:
    // The move the seat deciding in m plays. moves is scratch room for FastModel::kMaxMoves.
    static FastModel::Move Choose(const FastModel& m, FastRandom& rng, FastModel::Move* moves);
    // Plays m to the end, or for at most maxDecisions decisions; returns the decisions played.
    static int PlayOut(FastModel& m, FastRandom& rng, int maxDecisions);
    // A card's worth to its holder: its rank, a trump above every other card.
    static int Value(const FastModel& m, std::uint8_t card) {
        return FastCardSet::Rank(card) + (m.rules->IsTrump(card) ? 13 : 0);
    }
};

}  // namespace tolvar
