/*
 * Copies the rule options and the trump out of a CardInfo, then derives the card sets that the
 * search looks up. Load fills the fields and ends with Build, which reads only deckOption, trump
 * and spadesBySpades; after a change to one of these the tables are stale until Build runs again.
 */
#include "opponents/FastRules.h"

#include "rules/CardInfo.h"
#include "rules/Setting.h"

namespace tolvar {

void FastRules::Load(const CardInfo& cards) {
    const Setting& setting = cards.setting;
    deckOption = cards.deck;
    trump = cards.trumpSuit;
    spadesBySpades = cards.SpadesBySpades;
    onlyNeighbors = setting.OnlyNeighborsAtk.IsOn();
    transferOn = setting.Transfer.IsOn();
    firstTurnTransfer = setting.FirstTurnTransfer.TempData() != 0;
    maximumOfAtk = setting.MaximumOfAtk.IsOn();
    firstTurnAtkLimit = setting.FirstTurnAtkLimit.IsOn();
    noAttackAfterTake = setting.NoAttackAfterTake.IsOn();
    dealCardsMode = setting.DealCardsMode.TempData();
    bottomVisible = !cards.TrumpAlwaysDiamond && trump != CardSuit::empty;
    Build();
}

void FastRules::Build() {
    const int lowest = CardInfo::DeckLowestRank(deckOption);
    const int packs = CardInfo::DeckPackCount(deckOption);
    // Build only adds cards below, so a second run without clearing would keep those of the
    // previous deck or trump.
    deckCards.Clear();
    trumps.Clear();
    for (auto& set : rankCards) set.Clear();
    for (int pack = 0; pack < packs; ++pack) {
        for (int suit = 0; suit < 4; ++suit) {
            for (int rank = lowest; rank <= 14; ++rank) {
                const std::uint8_t id = FastCardSet::Id(rank, suit, pack);
                deckCards.Add(id);
                rankCards[static_cast<std::size_t>(rank)].Add(id);
                if (trump != CardSuit::empty && suit == static_cast<int>(trump)) trumps.Add(id);
            }
        }
    }
    const int spade = static_cast<int>(CardSuit::Spade);
    for (auto& set : beaters) set.Clear();
    // Needs deckCards and trumps complete, since both loops read them.
    deckCards.ForEach([&](std::uint8_t atk) {
        const int atkRank = FastCardSet::Rank(atk);
        const int atkSuit = FastCardSet::Suit(atk);
        const bool atkTrump = trumps.Has(atk);
        FastCardSet& out = beaters[atk];
        deckCards.ForEach([&](std::uint8_t def) {
            const bool defTrump = trumps.Has(def);
            bool beats;
            if (atkTrump) {
                beats = defTrump && FastCardSet::Rank(def) > atkRank;
            } else if (defTrump) {
                // With spadesBySpades on and hearts as trump, a heart beats a club but no spade; a
                // spade then falls only to a higher spade.
                beats = !(spadesBySpades && atkSuit == spade);
            } else {
                // Strictly higher, so in two packs a card never beats its twin.
                beats = FastCardSet::Suit(def) == atkSuit && FastCardSet::Rank(def) > atkRank;
            }
            if (beats) out.Add(def);
        });
    });
}

}  // namespace tolvar
