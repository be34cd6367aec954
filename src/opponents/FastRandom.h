#pragma once
// The search's own random source: a small seeded generator (splitmix64), so the expert never
// touches the engine's shared generator (the game's own draws stay as they were, and the search
// may run on a worker thread) and the same seed gives the same decisions.

#include <cstdint>

namespace tolvar {

class FastRandom {
public:
    explicit FastRandom(std::uint64_t seed = 1) : state_(seed) {}

    void Seed(std::uint64_t seed) { state_ = seed; }

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, n); 0 when n <= 0.
    int Below(int n) {
        if (n <= 0) return 0;
        return static_cast<int>(Next() % static_cast<std::uint64_t>(n));
    }

private:
    std::uint64_t state_;
};

}  // namespace tolvar
