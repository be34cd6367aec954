/*
 * Derives a mask's world rectangle with the same helpers as a sprite's, and registers the mask
 * with the engine between attach and detach.
 */
#include "engine/core/SpriteMask.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace tolvar {

void SpriteMask::WorldCorners(Vec2 out[4]) const { CentredRectCorners(GetNode().LocalToWorld(), LocalSize(), {}, out); }

Bounds SpriteMask::WorldBounds() const {
    Vec2 corners[4];
    WorldCorners(corners);
    return CornersBounds(corners);
}

void SpriteMask::OnAttach(Engine& engine) { engine.RegisterMask(*this); }
void SpriteMask::OnDetach(Engine& engine) { engine.UnregisterMask(*this); }

}  // namespace tolvar
