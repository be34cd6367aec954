/*
 * Keeps the running coroutines in one list and drives each chain through the wait record in its
 * outermost promise. Start and ResumeAll both enter coroutine code through Resume; the next await
 * inside it fills in the record that ResumeAll tests in later frames. Stop and StopAll only mark
 * entries, and Sweep later destroys the marked frames and shortens the list, so that indices and
 * frames still in use by a running routine or by the ResumeAll loop stay valid.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <limits>

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace tolvar {

// ---- pieces of Routine.h that need the scheduler or the log ---------------------------------

namespace routine_detail {
std::uint64_t CurrentFrame(const RoutineWait& wait) {
    return wait.scheduler != nullptr ? wait.scheduler->Frame() : 0;
}
}  // namespace routine_detail

void Routine::promise_type::unhandled_exception() noexcept {
    // wait is the record shared by the chain, so when an inner routine throws, FinalAwaiter sees
    // failed and does not return to the routine awaiting it.
    wait->failed = true;
    wait->done = true;
    try {
        // Rethrows the exception being handled, only to recover its type for the log message.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine: ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine: ended by an exception");
    }
}

// ---- scheduler ---------------------------------------------------------------------------------

RoutineScheduler::RoutineScheduler() { entries_.reserve(32); }

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
    for (Entry& e : entries_) {
        if (e.root) e.root.destroy();
        e.root = {};
    }
    entries_.clear();
    needsSweep_ = false;
}

RoutineId RoutineScheduler::Start(Routine routine, const Component* owner) {
    Routine::Handle root = routine.Release();
    if (!root) return 0;
    RoutineWait& wait = root.promise().ownWait;
    wait.scheduler = this;
    wait.current = root;
    wait.issuedFrame = frame_;
    const RoutineId id = nextId_++;
    entries_.push_back({root, owner, id, false});
    const bool running = Resume(entries_.size() - 1);
    // Sweeps only outside every routine and outside ResumeAll: a Start nested in another routine
    // must not shift the entry whose index the outer Resume still holds.
    if (needsSweep_ && executing_ == 0 && !iterating_) Sweep();
    return running ? id : 0;
}

bool RoutineScheduler::Resume(std::size_t index) {
    // Resumes the innermost routine, not the root. If A awaits B and B awaits WaitFrame, current
    // is B; when B ends, its final awaiter carries on with A within the same resume call.
    const std::coroutine_handle<> target = entries_[index].root.promise().ownWait.current;
    ++executing_;
    target.resume();
    --executing_;
    Entry& e = entries_[index];  // the list may have grown while the routine ran
    if (e.root.promise().ownWait.done || e.root.done()) {
        e.stopped = true;
        needsSweep_ = true;
    }
    // Also false when the routine stopped itself while running, so Start then returns 0 even
    // though the coroutine has not finished.
    return !e.stopped;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (Entry& e : entries_) {
        if (e.id == id && !e.stopped) {
            e.stopped = true;
            needsSweep_ = true;
        }
    }
    if (needsSweep_ && executing_ == 0 && !iterating_) Sweep();
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (Entry& e : entries_) {
        if (e.owner == owner && !e.stopped) {
            e.stopped = true;
            needsSweep_ = true;
        }
    }
    if (needsSweep_ && executing_ == 0 && !iterating_) Sweep();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    for (const Entry& e : entries_) {
        if (e.id == id) return !e.stopped;
    }
    return false;
}

std::size_t RoutineScheduler::RunningCount() const {
    std::size_t n = 0;
    for (const Entry& e : entries_) n += e.stopped ? 0 : 1;
    return n;
}

void RoutineScheduler::ResumeAll(float frameDelta) {
    iterating_ = true;
    const std::size_t count = entries_.size();  // routines started now run from the next frame
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].stopped) continue;
        // This refers into the coroutine frame, not into entries_, so it stays valid when a
        // predicate starts a routine and the list reallocates.
        RoutineWait& wait = entries_[i].root.promise().ownWait;
        if (wait.issuedFrame >= frame_) continue;  // awaited during this frame
        bool ready = false;
        switch (wait.kind) {
            case RoutineWait::Kind::None:
            case RoutineWait::Kind::Frame:
                ready = true;
                break;
            case RoutineWait::Kind::Seconds:
                // With frames of 0.02 s, a WaitSeconds{0.05} made in frame 7 is skipped in that
                // frame, has 0.03 left after frame 8 and 0.01 after frame 9, and resumes in frame
                // 10.
                wait.remaining -= frameDelta;
                ready = wait.remaining <= 1e-6f;  // absorbs float drift of summed frame times
                break;
            case RoutineWait::Kind::Until:
                ready = wait.check == nullptr || wait.check(wait.awaiter);
                break;
        }
        // The predicate may have stopped this routine (or others).
        if (ready && !entries_[i].stopped) {
            wait.kind = RoutineWait::Kind::None;
            Resume(i);
        }
    }
    iterating_ = false;
    if (needsSweep_) Sweep();
}

void RoutineScheduler::Sweep() {
    if (sweeping_) return;
    sweeping_ = true;
    // Destroy the frames before erasing: a local's destructor may stop other routines, which
    // only marks them.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].stopped && entries_[i].root) {
            Routine::Handle h = entries_[i].root;
            // Cleared before destroy, because destructors of the coroutine's locals can call back
            // into the scheduler and may even grow entries_; the empty root also marks the entry
            // for erasing below.
            entries_[i].root = {};
            h.destroy();
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return e.stopped && !e.root; });
    needsSweep_ = false;
    sweeping_ = false;
}

float RoutineScheduler::SecondsToNextWake(bool testConditions) const {
    float next = std::numeric_limits<float>::infinity();
    for (const Entry& e : entries_) {
        if (e.stopped || !e.root) continue;
        const RoutineWait& wait = e.root.promise().ownWait;
        if (testConditions && wait.kind == RoutineWait::Kind::Until && wait.check != nullptr &&
            !wait.check(wait.awaiter)) {
            continue;
        }
        // An Until wait gets here untested, or tested and true; either way it counts as due now.
        // Waits of 0.5 s and 0.2 s alone give 0.2, and one WaitFrame beside them gives 0.
        if (wait.kind != RoutineWait::Kind::Seconds) return 0.0f;
        next = std::min(next, std::max(wait.remaining, 0.0f));
    }
    return next;
}

}  // namespace tolvar
