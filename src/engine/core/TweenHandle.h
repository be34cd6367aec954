#pragma once
// A handle to a tween, delayed call or sequence of a TweenEngine.
//
// Handles are small values that stay safe after their tween is gone: each pool slot carries a
// generation that is bumped when the slot is killed, and a handle whose generation no longer
// matches is simply inactive (every control does nothing, every query answers "not active").
// So game code may keep a handle as long as it likes, ask IsActive() and Kill() it, without
// caring whether the slot was recycled meanwhile. A handle must not outlive its engine.
//
// Settings (delay, loops, id, callbacks...) are meant to be given right after creation, before
// the next engine update; the fluent setters return the handle itself:
//
//     tweens.Move(card, place, 0.3f).SetDelay(drawDelay).OnStep([this] { tweening = true; });

#include <cstdint>

#include "engine/core/TweenFunction.h"
#include "engine/core/TweenId.h"
#include "engine/core/TweenSlot.h"

namespace tolvar {

class TweenEngine;

class TweenHandle {
public:
    TweenHandle() = default;

    // Not killed and not yet removed after completing (auto-kill removes it when it completes).
    bool IsActive() const;
    // Active, not paused and not finished; true during the delay as well.
    bool IsPlaying() const;
    // Active and finished: only with auto-kill off, until it is restarted or killed.
    bool IsComplete() const;
    // Time since the (re)start, delay included; 0 when inactive.
    float Elapsed() const;
    // Delay plus every loop; infinite when looping forever; 0 when inactive.
    float FullDuration() const;

    // Removes it without firing completion; with `complete`, first jumps to the end (Complete).
    void Kill(bool complete = false);
    // Jumps to the end: start (if it had not started), end values, step and completion fire.
    // A tween that loops forever ends its current cycle. Removed afterwards unless auto-kill
    // is off.
    void Complete();
    void Pause();
    void Play();
    // Back to the beginning, delay included, and playing. Start values read at the first start
    // are kept, so a restarted tween replays the same path.
    void Restart();

    // A child of a sequence is controlled through its sequence: the controls above do nothing
    // on it (and log a warning) while it belongs to one.
    bool IsInSequence() const;

    bool operator==(const TweenHandle&) const = default;

protected:
    TweenHandle(TweenEngine* engine, std::uint32_t index, std::uint32_t generation)
        : engine_(engine), index_(index), generation_(generation) {}

    // The slot when the handle is current, else null.
    tween_detail::Slot* Live() const;
    // As Live(), and only for a top-level slot (controls refuse children of sequences).
    tween_detail::Slot* LiveTopLevel(const char* operation) const;

    void ApplyDelay(float seconds);
    void ApplyLoops(int count, TweenLoop type);
    void ApplyId(TweenId id);
    void ApplyTarget(const void* target);
    void ApplyAutoKill(bool autoKill);
    void ApplyIgnoreTimeScale(bool ignore);
    void ApplyCallback(TweenCallback tween_detail::Slot::*which, TweenCallback callback);

    TweenEngine* engine_ = nullptr;
    std::uint32_t index_ = tween_detail::kNone;
    std::uint32_t generation_ = 0;

    friend class TweenEngine;
    friend class TweenSequence;
};

// The settings every playable has, returning the concrete handle type for chaining.
template <class Self>
class TweenSettings : public TweenHandle {
public:
    TweenSettings() = default;

    // Seconds before it starts; its start values are read when the delay is over.
    Self& SetDelay(float seconds) { ApplyDelay(seconds); return Me(); }
    // Number of cycles (1 by default); negative loops forever.
    Self& SetLoops(int count, TweenLoop type = TweenLoop::Restart) { ApplyLoops(count, type); return Me(); }
    Self& SetId(TweenId id) { ApplyId(id); return Me(); }
    // The identity KillTarget / CompleteTarget / IsTweening find it by. Tweens of an object
    // start with that object; value tweens, delayed calls and sequences start with none.
    Self& SetTarget(const void* target) { ApplyTarget(target); return Me(); }
    // Off: it stays in the pool when it completes (finished, IsComplete) so it can be
    // restarted; it then lives until killed.
    Self& SetAutoKill(bool autoKill) { ApplyAutoKill(autoKill); return Me(); }
    // Runs on unscaled frame time: not frozen by a time scale of 0.
    Self& SetIgnoreTimeScale(bool ignore = true) { ApplyIgnoreTimeScale(ignore); return Me(); }
    // Once when it starts, after its delay (again after a restart).
    Self& OnStart(TweenCallback callback) { ApplyCallback(&tween_detail::Slot::onStart, std::move(callback)); return Me(); }
    // After every update in which it advanced, once its values are written; not in the delay.
    Self& OnStep(TweenCallback callback) { ApplyCallback(&tween_detail::Slot::onStep, std::move(callback)); return Me(); }
    // Once when it reaches its end; never when it is killed.
    Self& OnComplete(TweenCallback callback) { ApplyCallback(&tween_detail::Slot::onComplete, std::move(callback)); return Me(); }

protected:
    using TweenHandle::TweenHandle;

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

}  // namespace tolvar
