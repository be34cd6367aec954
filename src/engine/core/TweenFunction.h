#pragma once
// A move-only callable with inline storage, for tween callbacks and value setters.
//
// std::function would do, but it may put a capture on the heap (libstdc++ keeps only 16 bytes
// inline), and a tween is created on nearly every card move; this type never allocates. A
// capture that does not fit is a compile error, not a silent allocation: capture a pointer
// (`this`, a component) instead of large values.

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace tolvar {

template <class Signature, std::size_t Capacity = 48>
class TweenFunction;

template <class R, class... Args, std::size_t Capacity>
class TweenFunction<R(Args...), Capacity> {
public:
    static constexpr std::size_t kCapacity = Capacity;

    TweenFunction() noexcept = default;
    TweenFunction(std::nullptr_t) noexcept {}

    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, TweenFunction> &&
                 std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
    TweenFunction(F&& f) {  // NOLINT: implicit so lambdas pass straight in
        using Stored = std::decay_t<F>;
        static_assert(sizeof(Stored) <= Capacity,
                      "capture too large for a tween callback: capture a pointer instead");
        static_assert(alignof(Stored) <= alignof(std::max_align_t), "over-aligned capture");
        static_assert(std::is_nothrow_move_constructible_v<Stored>,
                      "a tween callback must be nothrow-movable");
        if constexpr (std::is_pointer_v<Stored> || std::is_member_pointer_v<Stored>) {
            if (f == nullptr) return;
        }
        ::new (static_cast<void*>(storage_)) Stored(std::forward<F>(f));
        ops_ = &kOps<Stored>;
    }

    TweenFunction(TweenFunction&& other) noexcept { MoveFrom(other); }
    TweenFunction& operator=(TweenFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            MoveFrom(other);
        }
        return *this;
    }
    TweenFunction(const TweenFunction&) = delete;
    TweenFunction& operator=(const TweenFunction&) = delete;
    ~TweenFunction() { Reset(); }

    void Reset() noexcept {
        if (ops_ != nullptr) {
            ops_->destroy(storage_);
            ops_ = nullptr;
        }
    }

    explicit operator bool() const noexcept { return ops_ != nullptr; }

    // Calling an empty function is a no-op returning R{}: callbacks are optional everywhere.
    R operator()(Args... args) {
        if (ops_ == nullptr) {
            if constexpr (std::is_void_v<R>) return;
            else return R{};
        }
        return ops_->invoke(storage_, std::forward<Args>(args)...);
    }

private:
    struct Ops {
        R (*invoke)(void* self, Args&&... args);
        void (*moveTo)(void* from, void* to) noexcept;
        void (*destroy)(void* self) noexcept;
    };

    template <class Stored>
    static constexpr Ops kOps = {
        [](void* self, Args&&... args) -> R {
            return (*static_cast<Stored*>(self))(std::forward<Args>(args)...);
        },
        [](void* from, void* to) noexcept {
            ::new (to) Stored(std::move(*static_cast<Stored*>(from)));
            static_cast<Stored*>(from)->~Stored();
        },
        [](void* self) noexcept { static_cast<Stored*>(self)->~Stored(); },
    };

    void MoveFrom(TweenFunction& other) noexcept {
        if (other.ops_ != nullptr) {
            other.ops_->moveTo(other.storage_, storage_);
            ops_ = other.ops_;
            other.ops_ = nullptr;
        }
    }

    // The table first: "is there a callback?" then reads the object's first bytes only.
    const Ops* ops_ = nullptr;
    alignas(std::max_align_t) unsigned char storage_[Capacity];
};

// Start, step and completion callbacks, delayed calls and sequence callbacks.
using TweenCallback = TweenFunction<void()>;
// Value tweens: where the animated float goes, and (optionally) where its start value comes from.
using TweenSetter = TweenFunction<void(float)>;
using TweenGetter = TweenFunction<float()>;

}  // namespace tolvar
