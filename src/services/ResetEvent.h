#pragma once
// A manual-reset signal: one thread resets it and waits, another sets it. The bridge's blocking
// queries share one.

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tolvar {

class ResetEvent {
public:
    void Reset() {
        std::lock_guard lock(mutex_);
        set_ = false;
    }
    void Set() {
        {
            std::lock_guard lock(mutex_);
            set_ = true;
        }
        cv_.notify_all();
    }
    // False when the time ran out before the event was set.
    bool WaitFor(std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex_);
        return cv_.wait_for(lock, timeout, [this] { return set_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool set_ = false;
};

}  // namespace tolvar
