#pragma once
// Plain objects for tween tests: floats behind accessors, without nodes or sprites.

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/TweenAccessor.h"
#include "engine/core/TweenEngine.h"

namespace tolvar::test {

// Three floats; claims three free channels, as a new target type would.
struct Box {
    float v[3] = {0, 0, 0};
};

inline const TweenAccessor kBoxAccessor{
    3,
    {TweenChannel::FirstFree, TweenChannel::FirstFree + 1, TweenChannel::FirstFree + 2, TweenChannel::kNoClaim},
    [](const void* o, float* out) {
        const Box& b = *static_cast<const Box*>(o);
        for (int c = 0; c < 3; ++c) out[c] = b.v[c];
    },
    [](void* o, const float* in) {
        Box& b = *static_cast<Box*>(o);
        for (int c = 0; c < 3; ++c) b.v[c] = in[c];
    }};

// The middle float of a Box alone (overlaps kBoxAccessor's second channel).
inline const TweenAccessor kBoxMiddle{
    1,
    {TweenChannel::FirstFree + 1, TweenChannel::kNoClaim, TweenChannel::kNoClaim, TweenChannel::kNoClaim},
    [](const void* o, float* out) { out[0] = static_cast<const Box*>(o)->v[1]; },
    [](void* o, const float* in) { static_cast<Box*>(o)->v[1] = in[0]; }};

// Angles stored as written and read back normalised to [0, 360), as nodes do.
struct Angles {
    float v[3] = {0, 0, 0};
};

inline float Normalised(float a) {
    float r = std::fmod(a, 360.0f);
    return r < 0 ? r + 360.0f : r;
}

inline const TweenAccessor kAnglesAccessor{
    3,
    {TweenChannel::RotationX, TweenChannel::RotationY, TweenChannel::RotationZ, TweenChannel::kNoClaim},
    [](const void* o, float* out) {
        for (int c = 0; c < 3; ++c) out[c] = Normalised(static_cast<const Angles*>(o)->v[c]);
    },
    [](void* o, const float* in) {
        for (int c = 0; c < 3; ++c) static_cast<Angles*>(o)->v[c] = in[c];
    }};

// Steps the engine `frames` times by `dt`.
inline void Frames(TweenEngine& engine, int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine.Advance(dt);
}

// Records callback names in order.
struct Trace {
    std::vector<std::string> events;
    TweenCallback Note(std::string name) {
        return [this, n = std::move(name)] { events.push_back(n); };
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : events) n += e == name;
        return n;
    }
};

}  // namespace tolvar::test
