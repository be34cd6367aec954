/*
 * Turns the times of successive presents into the delay until the next wake. Each call tests the
 * new time against the run so far, may start a run, and then stores the time and interval the next
 * call compares with.
 */
#include "engine/sdl/SteadyPace.h"

#include <cmath>

namespace tolvar {

double SteadyPace::Presented(double at, double frame) {
    const double interval = hasLast_ ? at - last_ : 0.0;
    const bool apart = interval > kSteadyFrames * frame;
    if (count_ > 0) {
        const double expected = anchor_ + static_cast<double>(count_ + 1) * period_;
        if (apart && std::fabs(at - expected) <= frame) {
            ++count_;
            ++hits_;
            period_ = (at - anchor_) / static_cast<double>(count_);
        } else {
            count_ = 0;
        }
    }
    // A present that has just broken a run can start the next one here, since the count was zeroed
    // above.
    if (count_ == 0 && apart && interval_ > 0.0 && std::fabs(interval - interval_) <= kJitter * frame) {
        anchor_ = last_;
        count_ = 1;
        period_ = interval;
        hits_ = 0;
        locked_ = false;
    }
    interval_ = interval;
    last_ = at;
    hasLast_ = true;
    if (count_ == 0) return 0.0;
    const double step = locked_ ? kEarlierEach : kEarlierFirst;
    // With a period of 0.1 s, a frame of 0.016 s and two hits before any miss, this gives 0.1 -
    // (0.1 + 0.1 * 2) * 0.016 = 0.0952 s.
    return period_ - (kWakeEarly + step * static_cast<double>(hits_)) * frame;
}

}  // namespace tolvar
