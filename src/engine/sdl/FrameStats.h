#pragma once
// Frame CPU times of a run, for `--stats`: the time each frame spent in our code (events, the
// engine's step, building and submitting the drawing), not the wait for the display's refresh.
// Samples go into a buffer reserved up front; past its capacity the oldest are overwritten, so
// a long session keeps the recent figures and never allocates while it runs.

#include <cstddef>
#include <vector>

namespace tolvar {

class FrameStats {
public:
    static constexpr std::size_t kDefaultCapacity = 1 << 16;  // about 18 minutes at 60 fps

    explicit FrameStats(std::size_t capacity = kDefaultCapacity);

    void Record(double seconds);
    void Clear();

    // Samples held (at most the capacity) and recorded in all.
    std::size_t Count() const { return count_; }
    std::size_t TotalRecorded() const { return total_; }
    // Of the held samples; 0 when there are none.
    double Mean() const;
    double Max() const;
    // Nearest-rank percentile, p in [0, 100]; sorts a copy, so call it after the run.
    double Percentile(double p) const;

private:
    std::vector<double> samples_;
    std::size_t next_ = 0;
    std::size_t count_ = 0;
    std::size_t total_ = 0;
};

}  // namespace tolvar
