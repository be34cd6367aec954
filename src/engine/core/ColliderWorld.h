#pragma once
// Point queries over every box collider of an engine (Engine::Colliders()). A collider takes
// part while it is enabled and its node active in the hierarchy.
//
// Hits come nearest first: smaller world z first (z grows into the screen). Equal depths put
// the collider that joined later first, matching the draw list, where the later of two equal
// sprites is drawn on top.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace tolvar {

class BoxCollider;

class ColliderWorld {
public:
    ColliderWorld();

    // Every collider containing the point, nearest first, written into hits (cleared first;
    // pass a vector kept between calls and no query allocates). Returns the count.
    std::size_t OverlapPointAll(Vec2 worldPoint, std::vector<BoxCollider*>& hits) const;
    // The nearest collider containing the point, or null.
    BoxCollider* OverlapPoint(Vec2 worldPoint) const;

    std::size_t Count() const { return colliders_.size(); }

    // For BoxCollider.
    void Add(BoxCollider& collider);
    void Remove(BoxCollider& collider);

private:
    std::vector<BoxCollider*> colliders_;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace tolvar
