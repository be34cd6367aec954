/*
 * Fits the viewport into the drawable area and carries input positions into it. Update stores the
 * sizes and the viewport; both conversions read them, so it must run again after a resize. Window
 * and touch positions first become drawable pixels, then share FromDrawable.
 */
#include "engine/sdl/SdlScreenMapping.h"

#include <algorithm>
#include <cmath>

namespace tolvar {

PixelRect SdlScreenMapping::FitViewport(int drawableWidth, int drawableHeight, float minAspect, float maxAspect) {
    const int w = std::max(drawableWidth, 1);
    const int h = std::max(drawableHeight, 1);
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    if (maxAspect > 0.0f && aspect > maxAspect) {
        // For 2400 x 1000 and a limit of 2.0, the width becomes 2000 with 200 pixels left at each
        // side. An odd remainder puts the extra pixel on the right.
        const int fitted = std::clamp(static_cast<int>(std::lround(static_cast<float>(h) * maxAspect)), 1, w);
        return {(w - fitted) / 2, 0, fitted, h};
    }
    if (minAspect > 0.0f && aspect < minAspect) {
        const int fitted = std::clamp(static_cast<int>(std::lround(static_cast<float>(w) / minAspect)), 1, h);
        return {0, (h - fitted) / 2, w, fitted};
    }
    return {0, 0, w, h};
}

void SdlScreenMapping::Update(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight,
                              float minAspect, float maxAspect) {
    // At least 1, since FromWindow divides by the window size.
    windowWidth_ = std::max(windowWidth, 1);
    windowHeight_ = std::max(windowHeight, 1);
    drawableWidth_ = std::max(drawableWidth, 1);
    drawableHeight_ = std::max(drawableHeight, 1);
    viewport_ = FitViewport(drawableWidth_, drawableHeight_, minAspect, maxAspect);
}

Vec2 SdlScreenMapping::FromWindow(float x, float y) const {
    const float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
    const float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
    // Not clamped: a point in the left bar gives a negative x.
    return FromDrawable(x * sx, y * sy);
}

Vec2 SdlScreenMapping::FromTouch(float normalisedX, float normalisedY) const {
    return FromDrawable(normalisedX * static_cast<float>(drawableWidth_),
                        normalisedY * static_cast<float>(drawableHeight_));
}

}  // namespace tolvar
