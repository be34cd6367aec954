#pragma once
// What a snapshot read from the saved game is checked against: the deck and the table of the
// applied options. The saved game is removed whenever an option changes, so these are the
// options the game was dealt with.

namespace tolvar {

class Setting;

struct SaveDataLimits {
    int lowestRank = 6;  // the deck: ranks lowestRank..14 of four suits, in `packs` packs
    int packs = 1;
    int seats = 6;  // seats at the table: only seats 0 .. seats-1 can be in the game
    bool maximumOfAtk = true;
    bool transfers = false;  // the Transfer option

    int DeckCards() const { return (15 - lowestRank) * 4 * packs; }

    // From the applied options, with the repairs the round makes when it deals.
    static SaveDataLimits FromSetting(const Setting& setting);
    // For the Deck option's value (0..5; anything else is the 36-card deck).
    static SaveDataLimits ForDeck(int deckOption, int seats = 6, bool maximumOfAtk = true, bool transfers = false);
};

}  // namespace tolvar
