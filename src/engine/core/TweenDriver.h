#pragma once
// The frame loop advances the tween engine through this hook, so the core does not depend on it
// (the tween engine binds to nodes and so depends on the core, not the other way round).

namespace tolvar {

class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    // Called once per frame after the routines have been resumed, with the frame's delta time
    // (already capped). The tween engine applies its own global time scale on top.
    virtual void Advance(float frameDeltaTime) = 0;
    // One frame standing for `frames` frames of frameDeltaTime in which nothing was due (see
    // Engine::Step): a driver that sums frame times adds them one by one, so it reaches exactly
    // the times those frames would have.
    virtual void AdvanceFrames(float frameDeltaTime, int frames) {
        Advance(static_cast<float>(static_cast<double>(frameDeltaTime) * frames));
    }
    // Frame time until a tween, a sequence or a delayed call changes anything: 0 while one
    // plays, the shortest delay left while all wait, infinity when none would ever change.
    virtual float SecondsToNextChange() const { return 0.0f; }
    // Frame time until one starts, ends or calls back: what code other than drawing can see
    // (a playing tween's values in between change every frame, but no callback runs).
    virtual float SecondsToNextEvent() const { return 0.0f; }
};

}  // namespace tolvar
