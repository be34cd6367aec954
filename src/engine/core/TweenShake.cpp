/*
 * Computes a shake's offset from scratch for any progress, by finding the two path points around
 * it and blending them linearly. Each kick is hashed from the seed and its number, with no
 * generator state, so calls may come in any order.
 */
#include "engine/core/TweenShake.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tolvar {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Uniform in [0, 1), a pure function of (seed, index, salt).
float Unit(std::uint32_t seed, int index, int salt) {
    // Seed, index and salt occupy separate bits while salt is below 16 and index below 2^28.
    const std::uint64_t key = (static_cast<std::uint64_t>(seed) << 32) ^
                              (static_cast<std::uint64_t>(static_cast<std::uint32_t>(index)) << 4) ^
                              static_cast<std::uint64_t>(salt);
    // The top 24 bits fit a float exactly, so the largest result, 16777215/16777216, stays below
    // 1.
    return static_cast<float>(Mix(key) >> 40) * (1.0f / 16777216.0f);
}

}  // namespace

void TweenShakePath::OffsetAt(float progress, float* out) const {
    const int n = std::max(1, vibrations);
    const int count = std::clamp(channels, 0, 4);
    const int shaken = std::min(count, 3);
    const float spread = std::clamp(randomness, 0.0f, 180.0f);
    const float first = Unit(seed, 0, 0) * 360.0f;

    // Kick k (1..n) as an offset; 0 and n + 1 are the origin.
    auto kick = [&](int k, float* v) {
        for (int c = 0; c < count; ++c) v[c] = 0.0f;
        if (k < 1 || k > n) return;
        // With n = 10, kick 1 has length 1 and kick 10 has 0.1.
        const float length = fadeOut ? static_cast<float>(n - k + 1) / static_cast<float>(n) : 1.0f;
        const float theta =
            (first + 180.0f * static_cast<float>(k - 1) + (Unit(seed, k, 1) * 2.0f - 1.0f) * spread) *
            kDegrees;
        const float phi = shaken == 3 ? (Unit(seed, k, 2) * 2.0f - 1.0f) * spread * 0.5f * kDegrees : 0.0f;
        const float dir[3] = {std::cos(phi) * std::cos(theta), std::cos(phi) * std::sin(theta), std::sin(phi)};
        for (int c = 0; c < shaken; ++c) v[c] = strength[c] * length * dir[c];
    };

    const float p = std::clamp(progress, 0.0f, 1.0f);
    const float u = p * static_cast<float>(n + 1);
    // At p = 1 and n = 10, u is 11; holding k at 10 makes f 1, which lands exactly on the origin.
    const int k = std::min(static_cast<int>(u), n);
    const float f = u - static_cast<float>(k);
    float a[4];
    float b[4];
    kick(k, a);
    kick(k + 1, b);
    for (int c = 0; c < count; ++c) out[c] = a[c] + (b[c] - a[c]) * f;
}

}  // namespace tolvar
