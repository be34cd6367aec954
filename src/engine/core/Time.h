#pragma once
// Frame time, owned by the engine (Engine::GetTime()).
//
// - Frame delta: the backend's measured (or, headless, chosen) time since the last frame,
//   capped at 1/3 s so a stall (a debugger, a slow disk, a return from the background) turns
//   into one long frame rather than a burst of catch-up steps. Negative or non-finite input
//   counts as 0.
// - Fixed steps: 0.02 s each, run from an accumulator of frame time.
// - Game time: the sum of the frame deltas; it does not run while the app is in the
//   background (no frames run then).
// - Real time: wall-clock seconds since the process started, for measuring and logging.
// There is no time scale here: the tween engine keeps its own, and neither the frame time nor
// the routines read it.

#include <cstdint>

namespace tolvar {

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;

    // The frame's delta; inside a fixed step it is the fixed delta, so per-step code written
    // against "the delta" moves by the right amount in both places.
    float DeltaTime() const { return inFixedStep_ ? kFixedDeltaTime : frameDelta_; }
    // The frame's delta, also inside a fixed step.
    float FrameDeltaTime() const { return frameDelta_; }
    float FixedDeltaTime() const { return kFixedDeltaTime; }
    bool InFixedStep() const { return inFixedStep_; }

    // Frames begun so far (1 during the first frame).
    std::uint64_t FrameCount() const { return frameCount_; }
    // Game time in seconds at the start of this frame's work (after adding its delta).
    double TimeSinceStart() const { return gameTime_; }
    // Wall-clock seconds since the process started.
    static double RealTimeSinceStartup();

private:
    friend class Engine;

    void BeginFrame(float rawDelta);
    void SetInFixedStep(bool inFixed) { inFixedStep_ = inFixed; }

    float frameDelta_ = 0.0f;
    std::uint64_t frameCount_ = 0;
    double gameTime_ = 0.0;
    bool inFixedStep_ = false;
};

}  // namespace tolvar
