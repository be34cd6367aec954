#pragma once
// Where the scene lands in the window, and how window and touch coordinates become the engine's
// screen pixels. Pure arithmetic (no SDL calls), so the mapping is tested without a window.
//
// The scene fills the drawable area (the window in real pixels, which on a high-DPI display is
// larger than the window's size in points) unless the area's aspect ratio lies outside the range
// the game lays itself out for; then it is letterboxed (bars above and below) or pillarboxed
// (bars at the sides) to the nearest allowed ratio, centred. Inside the range the camera simply
// shows more or less width, so nothing is ever stretched. (Scaling one fixed design size to fit
// was the alternative; it wastes a phone-shaped window's edges for no gain.)
//
// Engine screen pixels have the origin at the viewport's bottom-left corner with y up; SDL's
// window coordinates have it at the top left with y down, so y is flipped on the way in.

#include "engine/core/Math.h"

namespace tolvar {

struct PixelRect {
    int x = 0;  // from the drawable's left edge
    int y = 0;  // from the drawable's top edge
    int w = 0;
    int h = 0;

    bool operator==(const PixelRect&) const = default;
};

class SdlScreenMapping {
public:
    // minAspect / maxAspect: width / height limits; 0 (or less) means no limit on that side.
    static PixelRect FitViewport(int drawableWidth, int drawableHeight, float minAspect, float maxAspect);

    // Sizes below 1 count as 1.
    void Update(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight, float minAspect,
                float maxAspect);

    const PixelRect& Viewport() const { return viewport_; }
    int DrawableWidth() const { return drawableWidth_; }
    int DrawableHeight() const { return drawableHeight_; }

    // A mouse position in window points to engine screen pixels.
    Vec2 FromWindow(float x, float y) const;
    // A touch position, normalised to 0..1 of the window (SDL's finger events), to engine screen
    // pixels.
    Vec2 FromTouch(float normalisedX, float normalisedY) const;
    // Engine screen pixels to drawable pixels (top-left origin): what the renderer takes.
    Vec2 ToDrawable(Vec2 screen) const {
        return {static_cast<float>(viewport_.x) + screen.x,
                static_cast<float>(viewport_.y + viewport_.h) - screen.y};
    }

private:
    Vec2 FromDrawable(float px, float py) const {
        return {px - static_cast<float>(viewport_.x), static_cast<float>(viewport_.y + viewport_.h) - py};
    }

    int windowWidth_ = 1;
    int windowHeight_ = 1;
    int drawableWidth_ = 1;
    int drawableHeight_ = 1;
    PixelRect viewport_{0, 0, 1, 1};
};

}  // namespace tolvar
