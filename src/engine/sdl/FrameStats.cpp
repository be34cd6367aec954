/*
 * Keeps frame times in a ring and works out figures from it on request. Until the ring wraps,
 * samples fill it from index 0; afterwards every slot is in use, so the first count_ slots are the
 * held ones either way, though not always oldest first.
 */
#include "engine/sdl/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace tolvar {

// At least one slot, since Record takes next_ modulo the size.
FrameStats::FrameStats(std::size_t capacity) : samples_(std::max<std::size_t>(capacity, 1), 0.0) {}

void FrameStats::Record(double seconds) {
    samples_[next_] = seconds;
    next_ = (next_ + 1) % samples_.size();
    count_ = std::min(count_ + 1, samples_.size());
    ++total_;
}

void FrameStats::Clear() {
    next_ = 0;
    count_ = 0;
    total_ = 0;
}

double FrameStats::Mean() const {
    if (count_ == 0) return 0.0;
    double sum = 0.0;
    for (std::size_t i = 0; i < count_; ++i) sum += samples_[i];
    return sum / static_cast<double>(count_);
}

double FrameStats::Max() const {
    if (count_ == 0) return 0.0;
    return *std::max_element(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(count_));
}

double FrameStats::Percentile(double p) const {
    if (count_ == 0) return 0.0;
    std::vector<double> sorted(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(count_));
    std::sort(sorted.begin(), sorted.end());
    p = std::clamp(p, 0.0, 100.0);
    // Nearest rank: the smallest sample with at least p% of the samples at or below it.
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(count_)));
    // Ten samples at p = 95 give rank ceil(9.5) = 10, index 9; p = 0 gives rank 0, which takes the
    // smallest.
    return sorted[rank == 0 ? 0 : rank - 1];
}

}  // namespace tolvar
