/*
 * Draws integers and floats from one generator state, seeded from std::random_device on first use.
 * Both Range overloads and Value go through Next, so one extra draw shifts every later value of a
 * seeded run.
 */
#include "engine/core/Random.h"

#include <cstdlib>
#include <random>
#include <string>

namespace tolvar {

namespace {

struct Xoshiro256 {
    std::uint64_t s[4];

    // Advances x by reference, so Seed gets four distinct words from one seed and the state is
    // never all zero, which Next could not leave.
    static std::uint64_t SplitMix(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    void Seed(std::uint64_t seed) {
        for (auto& word : s) word = SplitMix(seed);
    }
    std::uint64_t Next() {
        // Taken from s[1] before the steps below change it.
        const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
};

Xoshiro256& Generator() {
    static Xoshiro256 gen = [] {
        Xoshiro256 g{};
        std::random_device device;
        std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
        g.Seed(seed);
        return g;
    }();
    return gen;
}

}  // namespace

std::uint64_t Random::Next() { return Generator().Next(); }

int Random::Range(int a, int b) {
    // Returns without a draw, so the sequence does not advance.
    if (b <= a) return a;
    // Widened first: from -2000000000 to 2000000000 the span is 4000000000, too large for int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Reject the top sliver so every value is equally likely.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t x;
    // The limit is a multiple of span: for span 10 it ends in 610, and the six values up to
    // UINT64_MAX (ending in 615) are redrawn.
    do {
        x = Next();
    } while (x >= limit);
    return static_cast<int>(a + static_cast<std::int64_t>(x % span));
}

float Random::Value() {
    // 24 random bits: every float in [0, 1) on the 2^-24 grid, never 1.
    return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f);
}

float Random::Range(float a, float b) {
    if (b <= a) return a;
    float v = a + (b - a) * Value();
    // Rounding can lift the sum to b itself, which the half-open range excludes.
    return v < b ? v : a;
}

void Random::Seed(std::uint64_t seed) { Generator().Seed(seed); }

std::optional<std::uint64_t> Random::SeedFromEnvironment() {
    const char* text = std::getenv("TOLVAR_SEED");
    if (text == nullptr || *text == '\0') return std::nullopt;
    char* end = nullptr;
    unsigned long long value = std::strtoull(text, &end, 10);
    // Trailing text such as "12x" leaves end at the x, and the generator keeps its state.
    if (end == nullptr || *end != '\0') return std::nullopt;
    Seed(value);
    return value;
}

}  // namespace tolvar
