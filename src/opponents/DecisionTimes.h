#pragma once
// How long the expert's decisions took, per seat, for the simulator's summary and the bench.

#include <array>
#include <vector>

namespace tolvar {

class DecisionTimes {
public:
    static constexpr int kSeats = 6;

    void Add(int seat, double milliseconds);
    void Clear();
    int Count(int seat) const;
    double Mean(int seat) const;
    // The p-th percentile (0..100) of the seat's times, nearest rank; 0 with no decision.
    double Percentile(int seat, double p) const;
    double Max(int seat) const;

private:
    std::array<std::vector<double>, kSeats> times_;
};

}  // namespace tolvar
