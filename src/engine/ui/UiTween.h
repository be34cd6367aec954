#pragma once
// Tweens of UI properties: moves and shakes of a rectangle's anchored position, its size, the
// alpha and colour of texts and images, and the alpha of fade groups. They are ordinary tweens
// of the TweenEngine (delays, eases, loops, ids, callbacks, sequences, kill by target), bound
// through the accessors below.
//
// Targets: a move, shake or resize has the RectNode as its target, so KillTarget(&node) stops
// it together with the node's other tweens (scale, turn); a fade or colour tween has the graphic
// or the group. Claims: the anchored position is the node's local position seen from the
// anchors, so anchored moves and shakes claim the position channels, and a later local move
// of the same node wins over an earlier anchored one (and the other way round).

#include "engine/core/Math.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenAccessor.h"

namespace tolvar {

class FadeGroup;
class RectNode;
class TweenEngine;
class UiGraphic;

struct UiTweenAccessors {
    static const TweenAccessor AnchoredPosition;  // RectNode, x y
    static const TweenAccessor AnchoredX;         // RectNode, x
    static const TweenAccessor AnchoredY;         // RectNode, y
    static const TweenAccessor Size;              // RectNode, width height
    static const TweenAccessor GraphicColour;     // UiGraphic, r g b a
    static const TweenAccessor GraphicAlpha;      // UiGraphic, a
    static const TweenAccessor GroupAlpha;        // FadeGroup, alpha
};

class UiTween {
public:
    static Tween AnchorMove(TweenEngine& tweens, RectNode& rect, Vec2 anchoredPosition, float duration);
    static Tween AnchorMoveX(TweenEngine& tweens, RectNode& rect, float x, float duration);
    static Tween AnchorMoveY(TweenEngine& tweens, RectNode& rect, float y, float duration);
    // Shakes the anchored position around where it is when the shake starts, and returns it
    // there (see TweenEngine::Shake for strength, vibrations, randomness and fading out). A single
    // strength shakes both axes by that much; a negative one mirrors the path.
    static Tween AnchorShake(TweenEngine& tweens, RectNode& rect, float duration, Vec2 strength, int vibrations = 10,
                             float randomness = 90.0f, bool fadeOut = true);
    static Tween AnchorShake(TweenEngine& tweens, RectNode& rect, float duration, float strength, int vibrations = 10,
                             float randomness = 90.0f, bool fadeOut = true) {
        return AnchorShake(tweens, rect, duration, Vec2{strength, strength}, vibrations, randomness, fadeOut);
    }
    static Tween Resize(TweenEngine& tweens, RectNode& rect, Vec2 size, float duration);
    static Tween Fade(TweenEngine& tweens, UiGraphic& graphic, float alpha, float duration);
    static Tween Colour(TweenEngine& tweens, UiGraphic& graphic, Color colour, float duration);
    static Tween Fade(TweenEngine& tweens, FadeGroup& group, float alpha, float duration);
};

}  // namespace tolvar
