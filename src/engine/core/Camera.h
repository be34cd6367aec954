#pragma once
// The orthographic camera, owned by the engine (Engine::GetCamera()). It looks along +z from
// its position; what it shows is a fixed world height (2 * orthographic size), and the width
// follows the screen's aspect ratio. Screen coordinates are pixels with the origin at the
// bottom-left corner and y up (the backends flip their windowing system's y on the way in).
//
// A plain object rather than a component on a node: the table has one fixed camera and the
// game only converts points with it.

#include "engine/core/Math.h"

namespace tolvar {

class Camera {
public:
    Vec3 Position() const { return position_; }
    void SetPosition(Vec3 position) { position_ = position; }

    // Half of the visible height in world units.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight);

    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    // Sizes below 1 pixel are taken as 1.
    void SetScreenSize(int widthPixels, int heightPixels);

    float Aspect() const { return static_cast<float>(screenWidth_) / static_cast<float>(screenHeight_); }
    float VisibleHeight() const { return 2.0f * orthographicSize_; }
    float VisibleWidth() const { return VisibleHeight() * Aspect(); }
    // Screen pixels per world unit.
    float PixelsPerUnit() const { return static_cast<float>(screenHeight_) / VisibleHeight(); }

    // Screen pixels (z: distance in front of the camera) to a world point whose z is the
    // camera's z plus that distance.
    Vec3 ScreenToWorld(Vec3 screen) const;
    Vec3 ScreenToWorld(Vec2 screen) const { return ScreenToWorld(Vec3{screen, 0.0f}); }
    // World point to screen pixels; z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 world) const;

private:
    Vec3 position_{0.0f, 0.0f, -10.0f};
    float orthographicSize_ = 5.0f;
    int screenWidth_ = 1920;
    int screenHeight_ = 1080;
};

}  // namespace tolvar
