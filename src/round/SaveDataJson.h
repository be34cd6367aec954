#pragma once
// The saved game as JSON, for tolvar-save and for reading a saved game by eye:
//   {"retractStack": [ GameData, ... ]}
// with the stack listed oldest first. A GameData is an object with its 44 members under their
// names in declared order; a card is {"card_number": 12, "card_suit": 2, "deck_number": 0};
// enumerations are integers, player_gaming an array of integers, floats the shortest decimal
// that reads back to the same 32-bit value.

#include <string>
#include <string_view>

#include "round/SaveData.h"

namespace tolvar {

class SaveDataJson {
public:
    // Throws SaveDataError for a float that JSON cannot hold (NaN, infinity), which only a
    // saved game made elsewhere can contain.
    static std::string Dump(const SaveData& data);

    // The input is untrusted: anything but exactly this form (a missing, unknown or repeated
    // member, a value of the wrong type, an integer beyond 32 bits, an enumeration or card out
    // of range) throws SaveDataError saying where, as "retractStack[1].drawPile[3].card_suit: ...".
    static SaveData Parse(std::string_view text);
};

}  // namespace tolvar
