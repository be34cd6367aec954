#pragma once
// How long the expert's decisions took, per seat, for the simulator's summary and the window.
// Times are the deciding thread's own CPU time: what one core spends on the decision, whatever
// else the machine runs meanwhile.

#include <array>
#include <vector>

namespace tolvar {

class DecisionTimes {
public:
    static constexpr int kSeats = 6;

    // The calling thread's CPU time so far, in milliseconds.
    static double ThreadCpuMilliseconds();

    void Add(int seat, double milliseconds);
    // Every time of `other` added to this one's, seat by seat.
    void Append(const DecisionTimes& other);
    void Clear();
    int Count(int seat) const;
    double Mean(int seat) const;
    // The p-th percentile (0..100) of the seat's times, nearest rank; 0 with no decision.
    double Percentile(int seat, double p) const;
    double Max(int seat) const;
    // The seat's times in the order they were added (none for a seat out of range).
    const std::vector<double>& Of(int seat) const;

private:
    std::array<std::vector<double>, kSeats> times_;
};

}  // namespace tolvar
