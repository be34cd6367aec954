#pragma once
// Pointer input, owned by the engine (Engine::GetInput()). One pointer (the mouse's primary
// button or the first finger) in screen pixels, origin at the bottom left, y up.
//
// The backend queues raw events as they arrive; the engine applies them at the start of each
// frame, so the state is fixed for the whole frame (every component sees the same edges).
// A frame takes at most one press or release: a later edge queued in the same frame waits for
// the next one. So a tap quicker than a frame still shows as "down" in one frame and "up" in
// the next, and game code never has to handle both in one frame (the alternative, reporting
// both, makes every press-then-release check order-dependent). Moves are applied up to that
// edge. A press while held, or a release while not held, is dropped.

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace tolvar {

class Input {
public:
    Input();

    // Went down this frame.
    bool PointerDown() const { return down_; }
    // Is down (also in the frame it went down; not in the frame it went up).
    bool PointerHeld() const { return held_; }
    // Went up this frame.
    bool PointerUp() const { return up_; }
    // The last known position, also while not held.
    Vec2 PointerPosition() const { return position_; }
    // Mouse-wheel notches turned since the last frame: positive away from the player (scroll
    // up), fractions from smooth wheels and touchpads. All of a frame's turns add up.
    float WheelDelta() const { return wheel_; }

    // ---- for backends ----
    void QueuePress(Vec2 screenPosition);
    void QueueMove(Vec2 screenPosition);
    void QueueRelease(Vec2 screenPosition);
    void QueueWheel(float notches) { queuedWheel_ += notches; }
    // Forgets queued events and releases the pointer without an "up" edge (focus lost).
    void Reset();
    // Applies the queued events for a new frame (the engine calls it).
    void BeginFrame();
    std::size_t QueuedEvents() const { return queue_.size(); }

private:
    enum class Kind { Press, Move, Release };
    struct Event {
        Kind kind;
        Vec2 position;
    };

    std::vector<Event> queue_;  // reserved up front; a frame never allocates
    Vec2 position_;
    bool held_ = false;
    bool down_ = false;
    bool up_ = false;
    float wheel_ = 0.0f;
    float queuedWheel_ = 0.0f;
};

}  // namespace tolvar
