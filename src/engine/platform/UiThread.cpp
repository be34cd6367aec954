#include "engine/platform/UiThread.h"

#include "engine/core/Log.h"

#include <exception>
#include <string>

namespace tolvar {

UiThread::UiThread() : worker_([this] { Run(); }) {}

UiThread::~UiThread() { Shutdown(); }

bool UiThread::Post(std::function<void()> work) {
    if (!work) return false;
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return false;
        queue_.push_back(std::move(work));
    }
    wake_.notify_one();
    return true;
}

namespace {

// The blocking caller must never be left waiting, so failures are logged here, not rethrown.
bool RunLogged(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("[UiThread] RunAndWait: work failed: ") + e.what());
    } catch (...) {
        Log::Error("[UiThread] RunAndWait: work failed");
    }
    return false;
}

}  // namespace

bool UiThread::RunAndWait(const std::function<void()>& work) {
    if (!work) return false;
    if (IsCurrentThread()) return RunLogged(work);
    std::mutex doneMutex;
    std::condition_variable doneWake;
    bool done = false;
    bool ok = false;
    bool posted = Post([&] {
        bool ran = RunLogged(work);
        // Notified while holding the lock: the waiter's locals must outlive this call.
        std::lock_guard lock(doneMutex);
        ok = ran;
        done = true;
        doneWake.notify_one();
    });
    if (!posted) return false;
    std::unique_lock lock(doneMutex);
    doneWake.wait(lock, [&] { return done; });
    return ok;
}

void UiThread::Shutdown() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (!worker_.joinable()) return;
    if (IsCurrentThread()) {
        // Posted work asked for the shutdown: the destructor's call, from the owner, joins.
        return;
    }
    worker_.join();
}

void UiThread::Run() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, and everything posted has run
            work = std::move(queue_.front());
            queue_.pop_front();
        }
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("[UiThread] Run: posted work failed: ") + e.what());
        } catch (...) {
            Log::Error("[UiThread] Run: posted work failed");
        }
    }
}

}  // namespace tolvar
