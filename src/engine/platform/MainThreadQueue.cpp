/*
 * Gathers work under the lock and runs it in batches outside the lock, so a running task can
 * itself call Post without deadlocking.
 */
#include "engine/platform/MainThreadQueue.h"

#include "engine/core/Log.h"

#include <exception>
#include <string>

namespace tolvar {

void MainThreadQueue::Post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

std::size_t MainThreadQueue::Drain() {
    // A nested call would otherwise swap running_ while the loop below is iterating over it.
    if (draining_) return 0;
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) return 0;
        running_.swap(pending_);
    }
    draining_ = true;
    for (auto& work : running_) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("[MainThreadQueue] Drain: posted work failed: ") + e.what());
        } catch (...) {
            Log::Error("[MainThreadQueue] Drain: posted work failed");
        }
    }
    std::size_t ran = running_.size();
    // Cleared before the flag drops, so a Drain() from a destructor of captured state still
    // returns 0.
    running_.clear();
    draining_ = false;
    return ran;
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

}  // namespace tolvar
