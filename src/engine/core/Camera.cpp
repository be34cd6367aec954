/*
 * Converts points between screen pixels and world units; both directions use the same scale and
 * screen centre.
 */
#include "engine/core/Camera.h"

#include <algorithm>

namespace tolvar {

// The floor keeps PixelsPerUnit from dividing by zero.
void Camera::SetOrthographicSize(float halfHeight) { orthographicSize_ = std::max(halfHeight, 1e-6f); }

void Camera::SetScreenSize(int widthPixels, int heightPixels) {
    screenWidth_ = std::max(widthPixels, 1);
    screenHeight_ = std::max(heightPixels, 1);
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    // With the defaults, 1080 pixels over 10 units give 108, so screen x = 1068 maps to (1068 -
    // 960) / 108 = 1.
    const float ppu = PixelsPerUnit();
    return {position_.x + (screen.x - 0.5f * static_cast<float>(screenWidth_)) / ppu,
            position_.y + (screen.y - 0.5f * static_cast<float>(screenHeight_)) / ppu, position_.z + screen.z};
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const float ppu = PixelsPerUnit();
    return {(world.x - position_.x) * ppu + 0.5f * static_cast<float>(screenWidth_),
            (world.y - position_.y) * ppu + 0.5f * static_cast<float>(screenHeight_), world.z - position_.z};
}

}  // namespace tolvar
