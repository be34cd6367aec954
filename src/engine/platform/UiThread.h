#pragma once
// Stands in for the platform's user-interface thread: one worker thread running posted work in
// posting order. Results come back to the game through a MainThreadQueue that the frame loop
// drains, never by touching game state from the worker.
//
// RunAndWait is for the few blocking queries: the caller waits until the work has run. Called
// on the worker itself it runs the work inline instead of deadlocking.
//
// Shutdown (also the destructor) refuses new work, lets the worker finish what was already
// posted and joins it.

#include "engine/platform/MainThreadQueue.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace tolvar {

class UiThread {
public:
    UiThread();
    ~UiThread();
    UiThread(const UiThread&) = delete;
    UiThread& operator=(const UiThread&) = delete;

    // Any thread. False (and the work dropped) after shutdown.
    bool Post(std::function<void()> work);

    // Runs `work()` on the worker, then `deliver(result)` on the main thread at its next drain.
    // `main` must outlive the posted work (it is the frame loop's queue, alive for the whole run).
    template <class Work, class Deliver>
    bool PostForResult(Work work, MainThreadQueue& main, Deliver deliver) {
        return Post([work = std::move(work), deliver = std::move(deliver), &main]() mutable {
            main.Post([result = work(), deliver]() mutable { deliver(std::move(result)); });
        });
    }

    // Blocks until `work` has run on the worker. False when the thread has shut down (the work
    // did not run) or the work threw (logged).
    bool RunAndWait(const std::function<void()>& work);

    bool IsCurrentThread() const { return std::this_thread::get_id() == worker_.get_id(); }

    void Shutdown();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;  // guarded by mutex_
    bool stopping_ = false;                    // guarded by mutex_
    std::thread worker_;                       // last: starts once the members above exist
};

}  // namespace tolvar
