#pragma once
// The headless pieces every game test shares: a backend with the tween engine wired to its frame
// loop, a seeded generator and an in-memory preference store, stepped with a chosen frame time.
// The round tests build the round controller on top of it; the whole screen set comes with
// ScreenLayout.

#include <cstdint>
#include <functional>

#include "engine/core/TweenEngine.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/core/PreferenceStore.h"

namespace tolvar {

class GameClock {
public:
    // Seeds the process generator first, so everything built afterwards draws from the seed.
    explicit GameClock(std::uint64_t seed, float frameTime = HeadlessBackend::kDefaultFrameTime);
    ~GameClock();
    GameClock(const GameClock&) = delete;
    GameClock& operator=(const GameClock&) = delete;

    HeadlessBackend backend;
    TweenEngine tweens;
    MemoryPreferenceStore store;
    float frameTime;

    Engine& engine() { return backend.GetEngine(); }
    void Step() { backend.StepFrame(frameTime); }
    void Steps(int count);
    // Frames until cond holds after a frame; false after maxFrames.
    bool StepUntil(const std::function<bool()>& cond, int maxFrames);
};

}  // namespace tolvar
