#pragma once
// The one process-wide random source. Every random choice of the game goes through it.
// The game never seeds it (each launch differs); tests and tools seed it for reproducible runs.
// The generator and the range reduction are our own (xoshiro256**, rejection sampling) rather
// than std:: distributions, whose results differ between standard libraries: a seeded trace
// must be byte-identical everywhere.

#include <cstdint>
#include <optional>

namespace tolvar {

class Random {
public:
    // Uniform integer in [a, b); a when b <= a.
    static int Range(int a, int b);
    // Uniform float in [0, 1).
    static float Value();
    // Uniform float in [a, b).
    static float Range(float a, float b);
    // Raw 64 random bits.
    static std::uint64_t Next();

    // For tests and tools only.
    static void Seed(std::uint64_t seed);
    // Seeds from TOLVAR_SEED when it is set to a number; returns the seed used, if any.
    static std::optional<std::uint64_t> SeedFromEnvironment();
};

}  // namespace tolvar
