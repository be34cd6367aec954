#pragma once
// A handle to one tween or delayed call (see TweenHandle.h for lifetime and settings).

#include "engine/core/TweenEase.h"
#include "engine/core/TweenHandle.h"

namespace tolvar {

class Tween : public TweenSettings<Tween> {
public:
    Tween() = default;

    // The curve of this tween; new tweens take the engine's default (out-quad). Shakes and
    // delayed calls ignore it.
    Tween& SetEase(Ease ease);
    // End values are offsets from the start values (read when the tween starts).
    Tween& SetRelative(bool relative = true);

private:
    using TweenSettings<Tween>::TweenSettings;
    friend class TweenEngine;
    friend class TweenSequence;
};

}  // namespace tolvar
