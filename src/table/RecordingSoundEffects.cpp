/*
 * Counts the stored requests for one sound by scanning the list afresh.
 */
#include "table/RecordingSoundEffects.h"

#include <algorithm>

namespace tolvar {

// Repeated requests each count; no match gives 0.
std::size_t RecordingSoundEffects::Count(Sound sound) const {
    return static_cast<std::size_t>(
        std::count_if(requests.begin(), requests.end(), [sound](const Request& r) { return r.sound == sound; }));
}

}  // namespace tolvar
