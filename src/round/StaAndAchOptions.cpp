/*
 * Raises the counter in memory by one, up to INT_MAX.
 */
#include "round/StaAndAchOptions.h"

#include <climits>

namespace tolvar {

void StaAndAchOptions::AddOne() {
    if (_tempData < INT_MAX) ++_tempData;
}

}  // namespace tolvar
