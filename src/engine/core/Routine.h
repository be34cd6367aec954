#pragma once
// Routines: C++20 coroutines that a component runs across frames.
//
//     Routine WaitForDeal(Table& table) {
//         table.tweening = true;
//         co_await WaitUntil([&] { return !table.tweening; });
//         ...
//     }
//     StartRoutine(WaitForDeal(table));   // inside a component
//
// A routine runs at once, inside StartRoutine, up to its first co_await; from then on the frame
// loop resumes it once per frame, after every Update. The awaitables:
// - WaitFrame{}: resumes in the next frame.
// - WaitSeconds{s}: resumes in the first frame at which at least s seconds of frame time have
//   passed since the await (counting the frames after the one that awaited). s <= 0 waits one
//   frame. Frame time is capped and ignores the tween engine's time scale, so a frozen animation
//   clock does not hold a routine back.
// - WaitUntil(predicate): tests the predicate once per frame, from the next frame on, and
//   resumes in the first frame in which it holds.
// - co_await AnotherRoutine(): runs the inner routine in place, as part of this one, and goes
//   on when it has finished.
// Every await gives up at least the rest of the current frame; we chose that over "continue at
// once when already satisfied" so a loop of awaits can never spin within one frame.
//
// A routine stops when it finishes, when its component stops it or is destroyed. Coroutine
// frames are allocated by the compiler when a routine is created; resuming allocates nothing
// (each awaiter lives inside the coroutine frame and the scheduler keeps only a pointer to it).

#include <coroutine>
#include <cstdint>
#include <utility>

namespace tolvar {

class RoutineScheduler;

using RoutineId = std::uint64_t;  // 0 is never a running routine

// What the outermost routine of a chain is waiting for. Lives in the outermost promise; inner
// routines awaited with co_await write to their outer routine's record.
struct RoutineWait {
    enum class Kind : std::uint8_t { None, Frame, Seconds, Until };
    Kind kind = Kind::None;
    float remaining = 0.0f;                    // Seconds
    bool (*check)(void* awaiter) = nullptr;    // Until
    void* awaiter = nullptr;                   // Until
    std::uint64_t issuedFrame = 0;             // the frame in which the await was made
    std::coroutine_handle<> current;           // the innermost suspended routine of the chain
    RoutineScheduler* scheduler = nullptr;
    bool done = false;
    bool failed = false;  // an exception escaped: the whole chain ends, nothing awaiting goes on
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineWait ownWait;             // used when this routine is the outermost one
        RoutineWait* wait = &ownWait;    // the chain's record
        std::coroutine_handle<> continuation;  // the routine that awaits this one, if any

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine from inside another runs it in place.
    struct NestedAwaiter {
        Handle inner;
        bool await_ready() const noexcept { return !inner || inner.done(); }
        std::coroutine_handle<> await_suspend(Handle outer) noexcept {
            inner.promise().wait = outer.promise().wait;
            inner.promise().continuation = outer;
            return inner;  // start the inner routine right away
        }
        void await_resume() const noexcept {}
    };
    // Only for a routine not yet started elsewhere; the Routine object must outlive the await,
    // which holds for the usual `co_await Inner();` (the temporary lives until the await ends).
    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{handle_}; }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : handle_(h) {}
    Handle Release() { return std::exchange(handle_, {}); }
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

namespace routine_detail {
std::uint64_t CurrentFrame(const RoutineWait& wait);

inline void Arm(Routine::Handle h, RoutineWait::Kind kind) {
    RoutineWait& w = *h.promise().wait;
    w.kind = kind;
    w.current = h;
    w.issuedFrame = CurrentFrame(w);
}
}  // namespace routine_detail

struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { routine_detail::Arm(h, RoutineWait::Kind::Frame); }
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    float seconds = 0.0f;

    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        routine_detail::Arm(h, RoutineWait::Kind::Seconds);
        h.promise().wait->remaining = seconds;
    }
    void await_resume() const noexcept {}
};

template <class Predicate>
class WaitUntil {
public:
    explicit WaitUntil(Predicate predicate) : predicate_(std::move(predicate)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        routine_detail::Arm(h, RoutineWait::Kind::Until);
        RoutineWait& w = *h.promise().wait;
        w.check = &Check;
        w.awaiter = this;
    }
    void await_resume() const noexcept {}

private:
    static bool Check(void* self) { return static_cast<bool>(static_cast<WaitUntil*>(self)->predicate_()); }
    Predicate predicate_;
};

template <class Predicate>
WaitUntil(Predicate) -> WaitUntil<Predicate>;

inline std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation && !p.wait->failed) return p.continuation;  // back to the awaiting routine
    p.wait->done = true;
    return std::noop_coroutine();
}

}  // namespace tolvar
