#pragma once
// A handle to a sequence: a timeline of tweens, nested sequences and callbacks that plays as one
// (see TweenHandle.h for lifetime and settings).
//
// Items are placed on the timeline when they are added: Append at the current end, Join at the
// start of the previous item, Insert at a given time; intervals lengthen the timeline. An added
// tween's own delay and loops count inside its slot of the timeline (a forever-looping tween
// plays once there). Build a sequence in the frame it is created, before it first advances, and
// finish a nested sequence before adding it to another.
//
// A sequence owns its items: they are reached through the sequence (its handle, id or target),
// not one by one. Killing the sequence kills them; by-target and by-id calls look at the
// sequence, not inside it. Items still fire their own start, step and completion callbacks as
// the sequence plays them, and within one update they advance in order of their start time.
// Looping with TweenLoop::Restart puts every item back to its start value before the next cycle;
// callbacks fire each time the timeline passes them forwards.

#include "engine/core/Tween.h"
#include "engine/core/TweenHandle.h"

namespace tolvar {

class TweenSequence : public TweenSettings<TweenSequence> {
public:
    TweenSequence() = default;

    TweenSequence& Append(const TweenHandle& item);
    TweenSequence& Join(const TweenHandle& item);
    TweenSequence& Insert(float atSeconds, const TweenHandle& item);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(TweenCallback callback);
    TweenSequence& InsertCallback(float atSeconds, TweenCallback callback);

    // The length of one cycle of the timeline, delay excluded.
    float Length() const;

private:
    using TweenSettings<TweenSequence>::TweenSettings;
    TweenSequence& Add(double at, const TweenHandle& item);
    TweenSequence& AddCall(double at, TweenCallback callback);
    friend class TweenEngine;
};

}  // namespace tolvar
