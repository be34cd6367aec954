/*
 * Derives the limits a snapshot is checked against from the deck option, the seat count and two
 * rule switches.
 */
#include "round/SaveDataLimits.h"

#include "rules/CardInfo.h"
#include "rules/Setting.h"

namespace tolvar {

// Takes `seats` as given; only FromSetting repairs it.
SaveDataLimits SaveDataLimits::ForDeck(int deckOption, int seats, bool maximumOfAtk, bool transfers) {
    SaveDataLimits limits;
    limits.lowestRank = CardInfo::DeckLowestRank(deckOption);
    limits.packs = CardInfo::DeckPackCount(deckOption);
    limits.seats = seats;
    limits.maximumOfAtk = maximumOfAtk;
    limits.transfers = transfers;
    return limits;
}

SaveDataLimits SaveDataLimits::FromSetting(const Setting& setting) {
    // A seat count outside 2..6 deals four seats (CardInfo repairs the deck itself).
    const int seats = setting.NumberofPlayers.TempData();
    // A stored count of 0 or 7 becomes 4, while 2 and 6 stay.
    return ForDeck(setting.Deck.TempData(), seats >= 2 && seats <= 6 ? seats : 4, setting.MaximumOfAtk.IsOn(),
                   setting.Transfer.IsOn());
}

}  // namespace tolvar
