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
};

}  // namespace tolvar
