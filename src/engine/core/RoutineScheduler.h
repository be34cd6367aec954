#pragma once
// Runs the routines of every component (see Routine.h), owned by the engine. Each frame the
// engine calls BeginFrame before any game code and ResumeAll after every Update.
//
// Stopping is safe from anywhere, also from inside the routine being stopped or from a
// component destroyed by its own routine: a stopped routine is never resumed again, and its
// coroutine frame is destroyed as soon as no routine is executing (at once when called from
// outside every routine). Resuming allocates nothing; starting one may grow the list.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"

namespace tolvar {

class Component;

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first await; returns its id, or 0 when it finished (or failed)
    // without waiting, or when the routine was empty.
    RoutineId Start(Routine routine, const Component* owner);
    void Stop(RoutineId id);
    void StopAll(const Component* owner);
    void Clear();

    bool IsRunning(RoutineId id) const;
    std::size_t RunningCount() const;

    void BeginFrame() { ++frame_; }
    // Resumes every routine whose wait is over; frameDelta counts towards WaitSeconds.
    void ResumeAll(float frameDelta);
    std::uint64_t Frame() const { return frame_; }
    // Frame time until a routine may go on: 0 when one waits for a frame or a condition (tested
    // every frame), the shortest WaitSeconds left otherwise, infinity with none waiting. With
    // testConditions a condition is tested now, and one that does not hold is not due: for a
    // caller that knows its conditions change only when something else is due.
    float SecondsToNextWake(bool testConditions = false) const;

private:
    struct Entry {
        Routine::Handle root;
        const Component* owner;
        RoutineId id;
        bool stopped;
    };

    // Resumes the chain's innermost routine; false when the chain is over.
    bool Resume(std::size_t index);
    void Sweep();

    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    std::uint64_t frame_ = 0;
    int executing_ = 0;      // routines currently on the call stack
    bool iterating_ = false;  // inside ResumeAll: the list must not shrink
    bool sweeping_ = false;
    bool needsSweep_ = false;
};

}  // namespace tolvar
