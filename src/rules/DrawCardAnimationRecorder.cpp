/*
 * Appends each reported draw with its seat to one list in call order, human draws under
 * Seat::player, and counts a seat's draws by scanning that list.
 */
#include "rules/DrawCardAnimationRecorder.h"

#include <algorithm>

namespace tolvar {

void DrawCardAnimationRecorder::AddPlayerDrawCardAnimation(const Card_I& cardInfo) {
    draws_.push_back({cardInfo, Seat::player});
}

void DrawCardAnimationRecorder::AddNpcDrawCardAnimation(const Card_I& cardinfo, Seat player) {
    draws_.push_back({cardinfo, player});
}

std::size_t DrawCardAnimationRecorder::CountFor(Seat seat) const {
    return static_cast<std::size_t>(
        std::count_if(draws_.begin(), draws_.end(), [seat](const Draw& d) { return d.seat == seat; }));
}

}  // namespace tolvar
