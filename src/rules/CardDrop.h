#pragma once
// What the human's hand did this frame, as the table saw it: the card played (kNoCard for none)
// and, for a card let go above the play line, where it landed. The round controller reads the
// landing into its move flags; the table only reports it.

#include <optional>

#include "rules/Card_I.h"

namespace tolvar {

struct CardDrop {
    Card_I card = kNoCard;
    // Let go above the play line (a tap that confirms a lifted card is no drop): the three
    // "do not treat it as" flags below replace the round's.
    bool dropped = false;
    bool noTranfer = false;
    bool noDefend = false;
    bool noDefSelect = false;
    // In a defence, dropped onto a card or the transfer frame: the attack card it was dropped
    // onto and may beat (kEmptySlot for none, the transfer frame included).
    std::optional<Card_I> beDfendedCard;
};

}  // namespace tolvar
