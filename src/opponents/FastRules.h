#pragma once
// What stays fixed through one game for the search model: the rule options it reads and, from
// the trump, the set of cards that beat each card. Shared by every copy of a FastModel (a
// playout copies only the position, never this).

#include <array>

#include "opponents/FastCardSet.h"
#include "rules/Card_I.h"

namespace tolvar {

class CardInfo;

struct FastRules {
    int deckOption = 1;
    CardSuit trump = CardSuit::empty;
    bool onlyNeighbors = false;
    bool transferOn = false;
    bool firstTurnTransfer = false;
    bool spadesBySpades = false;
    bool maximumOfAtk = true;
    bool firstTurnAtkLimit = false;
    bool noAttackAfterTake = false;
    int dealCardsMode = 0;
    // The turned-up card lies face up at the bottom of the pile (a game with a trump whose
    // trump was turned up), so every seat knows it until it is drawn.
    bool bottomVisible = false;

    // beaters[id]: the cards that beat card id under the trump and SpadesBySpades.
    std::array<FastCardSet, FastCardSet::kMaxCards> beaters{};
    // rankCards[rank]: every card of that rank, both packs.
    std::array<FastCardSet, 15> rankCards{};
    FastCardSet trumps;
    // Every card of the deck.
    FastCardSet deckCards;

    // Reads the rules engine's copied options, its trump and the applied options; builds the
    // tables.
    void Load(const CardInfo& cards);
    // Builds the tables from the fields above.
    void Build();

    bool IsTrump(std::uint8_t id) const { return trumps.Has(id); }
    // Rule B, the same as CardInfo::DefJudge.
    bool Beats(std::uint8_t defCard, std::uint8_t atkCard) const { return beaters[atkCard].Has(defCard); }
};

}  // namespace tolvar
