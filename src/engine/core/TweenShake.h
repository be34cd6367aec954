#pragma once
// The path of a shake: where the shaken value sits, relative to where it started, at a given
// point of the shake. Pure and deterministic for a given seed, so a shake needs no stored path
// and a seeded run replays it exactly.
//
// The path visits `vibrations` kick points and returns to the origin: it leaves the origin for
// kick 1, goes from kick to kick, and ends on the origin at progress 1. Each kick points roughly
// opposite to the one before (a shake, not a drift), turned by up to `randomness` degrees either
// way; the first direction is random. Kicks are `strength` long, per channel (a negative
// strength mirrors that axis); with fadeOut they shrink evenly so the last is 1/vibrations of
// the first. The path is linear in time: an easing curve would bunch the kicks at one end.

#include <cstdint>

namespace tolvar {

struct TweenShakePath {
    const float* strength = nullptr;  // one per channel
    int channels = 2;                 // 1 to 3 are shaken; a fourth channel stays still
    int vibrations = 10;
    float randomness = 90.0f;  // degrees, 0 to 180
    bool fadeOut = true;
    std::uint32_t seed = 0;

    // Offsets at `progress` in [0, 1], written to out[0 .. channels).
    void OffsetAt(float progress, float* out) const;
};

}  // namespace tolvar
