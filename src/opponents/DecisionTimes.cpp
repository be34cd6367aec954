/*
 * Keeps a growing list of times for each seat and works out its statistics on request. Count gives
 * 0 for a seat out of range, and Mean, Percentile and Max test it before they index the array, so
 * such a seat and one with no times both yield 0.
 */
#include "opponents/DecisionTimes.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace tolvar {

double DecisionTimes::ThreadCpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1.0e6;
}

void DecisionTimes::Add(int seat, double milliseconds) {
    if (seat >= 0 && seat < kSeats) times_[static_cast<std::size_t>(seat)].push_back(milliseconds);
}

void DecisionTimes::Append(const DecisionTimes& other) {
    for (std::size_t seat = 0; seat < times_.size(); ++seat) {
        times_[seat].insert(times_[seat].end(), other.times_[seat].begin(), other.times_[seat].end());
    }
}

void DecisionTimes::Clear() {
    for (auto& t : times_) t.clear();
}

const std::vector<double>& DecisionTimes::Of(int seat) const {
    // Static, so the reference handed back outlives the call.
    static const std::vector<double> kNone;
    return seat >= 0 && seat < kSeats ? times_[static_cast<std::size_t>(seat)] : kNone;
}

int DecisionTimes::Count(int seat) const {
    return seat >= 0 && seat < kSeats ? static_cast<int>(times_[static_cast<std::size_t>(seat)].size()) : 0;
}

double DecisionTimes::Mean(int seat) const {
    if (Count(seat) == 0) return 0.0;
    const auto& t = times_[static_cast<std::size_t>(seat)];
    double sum = 0.0;
    for (const double v : t) sum += v;
    return sum / static_cast<double>(t.size());
}

double DecisionTimes::Percentile(int seat, double p) const {
    if (Count(seat) == 0) return 0.0;
    // A copy, because nth_element reorders its range and Of promises the order of adding.
    std::vector<double> t = times_[static_cast<std::size_t>(seat)];
    const auto n = static_cast<double>(t.size());
    // With 10 times and p = 95, ceil(9.5) gives rank 10, the largest. With p = 0 the rank is 0,
    // which the clamp below lifts to 1, the smallest.
    auto rank = static_cast<std::size_t>(std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * n));
    rank = std::clamp<std::size_t>(rank, 1, t.size());
    std::nth_element(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(rank - 1), t.end());
    return t[rank - 1];
}

double DecisionTimes::Max(int seat) const {
    if (Count(seat) == 0) return 0.0;
    const auto& t = times_[static_cast<std::size_t>(seat)];
    return *std::max_element(t.begin(), t.end());
}

}  // namespace tolvar
