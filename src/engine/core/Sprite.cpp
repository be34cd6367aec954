/*
 * Turns a sprite's local size and its node's world matrix into world corners and an axis-aligned
 * box, and registers the sprite with the engine between attach and detach.
 */
#include "engine/core/Sprite.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace tolvar {

void CentredRectCorners(const Matrix4& world, Vec2 localSize, Vec2 offset, Vec2 out[4]) {
    const float hw = 0.5f * localSize.x;
    const float hh = 0.5f * localSize.y;
    // A size of 2 by 1 without offset gives (-1, -0.5), (1, -0.5), (1, 0.5), (-1, 0.5), before the
    // matrix is applied.
    const Vec3 local[4] = {{offset.x - hw, offset.y - hh, 0.0f},
                           {offset.x + hw, offset.y - hh, 0.0f},
                           {offset.x + hw, offset.y + hh, 0.0f},
                           {offset.x - hw, offset.y + hh, 0.0f}};
    for (int i = 0; i < 4; ++i) out[i] = world.MultiplyPoint(local[i]).XY();
}

Bounds CornersBounds(const Vec2 corners[4]) {
    // Starts from a real corner; starting from zero would stretch the box to the world origin.
    Bounds b{corners[0], corners[0]};
    for (int i = 1; i < 4; ++i) {
        b.min.x = std::min(b.min.x, corners[i].x);
        b.min.y = std::min(b.min.y, corners[i].y);
        b.max.x = std::max(b.max.x, corners[i].x);
        b.max.y = std::max(b.max.y, corners[i].y);
    }
    return b;
}

void Sprite::WorldCorners(Vec2 out[4]) const { CentredRectCorners(GetNode().LocalToWorld(), LocalSize(), {}, out); }

Bounds Sprite::WorldBounds() const {
    Vec2 corners[4];
    WorldCorners(corners);
    return CornersBounds(corners);
}

void Sprite::OnAttach(Engine& engine) { engine.RegisterSprite(*this); }
void Sprite::OnDetach(Engine& engine) { engine.UnregisterSprite(*this); }

}  // namespace tolvar
