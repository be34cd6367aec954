/*
 * Turns queued pointer events into per-frame state: the Queue calls only append, and BeginFrame
 * consumes a prefix of the queue in arrival order.
 */
#include "engine/core/Input.h"

namespace tolvar {

Input::Input() { queue_.reserve(64); }

void Input::QueuePress(Vec2 screenPosition) { queue_.push_back({Kind::Press, screenPosition}); }
void Input::QueueMove(Vec2 screenPosition) { queue_.push_back({Kind::Move, screenPosition}); }
void Input::QueueRelease(Vec2 screenPosition) { queue_.push_back({Kind::Release, screenPosition}); }

void Input::Reset() {
    queue_.clear();
    held_ = down_ = up_ = false;
    wheel_ = queuedWheel_ = 0.0f;
}

void Input::BeginFrame() {
    down_ = up_ = false;
    // Wheel turns bypass the queue, so a waiting edge never delays them.
    wheel_ = queuedWheel_;
    queuedWheel_ = 0.0f;
    bool edgeTaken = false;
    std::size_t used = 0;
    for (; used < queue_.size(); ++used) {
        const Event& e = queue_[used];
        if (e.kind == Kind::Move) {
            position_ = e.position;
            continue;
        }
        const bool press = e.kind == Kind::Press;
        // The dropped event's position is ignored too.
        if (press == held_) continue;  // a press while held or a release while up: dropped
        // Press, Move, Release queued while up: this frame takes two, leaving used at 2, and the
        // release opens the next frame.
        if (edgeTaken) break;          // one edge per frame; this one waits
        edgeTaken = true;
        held_ = press;
        (press ? down_ : up_) = true;
        position_ = e.position;
    }
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(used));
}

}  // namespace tolvar
