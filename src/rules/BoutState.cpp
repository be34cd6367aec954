/*
 * Finds seats by linear search in Player_Gaming, whose order is the turn order.
 */
#include "rules/BoutState.h"

#include <algorithm>

namespace tolvar {

Seat BoutState::NextPlayer(Seat p) const {
    if (Player_Gaming.empty()) return Seat::none;
    const auto it = std::find(Player_Gaming.begin(), Player_Gaming.end(), p);
    if (it == Player_Gaming.end()) return Player_Gaming.front();
    const auto next = it + 1;
    // With seats 0, 2 and 5 listed, the seat after 5 is 0.
    return next == Player_Gaming.end() ? Player_Gaming.front() : *next;
}

bool BoutState::IsGaming(Seat p) const {
    return std::find(Player_Gaming.begin(), Player_Gaming.end(), p) != Player_Gaming.end();
}

}  // namespace tolvar
