#pragma once
// Whether a snapshot read from the saved game could come from a game dealt under the current
// options. The codec has already checked every value's range; this checks the whole: each card
// of the chosen deck exactly once across the ten lists, seats at the table and distinct, the
// attack row within the table limit, and a turn the round can go on from (an attacker who must
// lead holds a card; a defender facing cards holds some).
//
// Rejected rather than repaired: a file that fails is set aside like a damaged one and a new game
// is dealt. A repaired snapshot would be a game the player never had, and a state the round
// cannot leave locks the table (only Restart, counted as a loss, gets out).

#include <optional>
#include <string>

#include "round/GameData.h"
#include "round/SaveDataLimits.h"

namespace tolvar {

class SaveDataCheck {
public:
    // Null when the snapshot could come from a game; otherwise what is wrong with it.
    static std::optional<std::string> Check(const GameData& snapshot, const SaveDataLimits& limits);
};

}  // namespace tolvar
