#pragma once
// Work handed to the main (frame) thread from other threads: the UI-thread stand-in's answers,
// the analytics readiness result. Any thread posts; the frame loop drains once per frame, and
// the work runs there in posting order, between frames, so game code needs no locks.

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace tolvar {

class MainThreadQueue {
public:
    // Any thread.
    void Post(std::function<void()> work);

    // Main thread, once per frame: runs everything posted before the call, in order, and returns
    // how many ran. Work posted while draining runs at the next drain, so a task that posts
    // itself again cannot hold the frame. A task that throws is logged and the rest still run.
    // Allocates nothing when the queue is empty.
    std::size_t Drain();

    std::size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;  // guarded by mutex_
    std::vector<std::function<void()>> running_;  // main thread only; swapped with pending_ to keep capacity
    bool draining_ = false;                       // main thread only: a nested Drain() does nothing
};

}  // namespace tolvar
