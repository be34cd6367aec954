#pragma once
// Accessors (TweenAccessor.h) for the properties of nodes and sprites that tweens animate.
// The TweenEngine's Move, LocalMove, Turn, Size, Fade and Colour use them; they are public for
// code that builds its own tweens with TweenEngine::To / Shake (the object is the Node or
// Sprite itself).
//
// World and local position claim the same channels (both end in the node's one position), and
// a single-axis move claims only its axis, so a move of y alone leaves a running x move alone.

#include "engine/core/TweenAccessor.h"

namespace tolvar {

struct TweenNodeAccessors {
    static const TweenAccessor WorldPosition;  // Node, 3 floats
    static const TweenAccessor WorldX;         // Node, 1 float each
    static const TweenAccessor WorldY;
    static const TweenAccessor WorldZ;
    static const TweenAccessor LocalPosition;  // Node, 3 floats
    static const TweenAccessor LocalX;
    static const TweenAccessor LocalY;
    static const TweenAccessor LocalZ;
    static const TweenAccessor LocalEuler;  // Node, 3 floats in degrees, read normalised to [0, 360)
    static const TweenAccessor LocalScale;  // Node, 3 floats
    static const TweenAccessor SpriteColour;  // Sprite, r g b a
    static const TweenAccessor SpriteAlpha;   // Sprite, a
};

}  // namespace tolvar
