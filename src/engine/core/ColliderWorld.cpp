/*
 * Answers point queries by testing the joined colliders one by one. The list holds plain pointers
 * and owns nothing, so a collider must be removed before it is freed; BoxCollider does this from
 * OnDetach. Both queries rank hits by the same rule, so the single hit is the first of the full
 * list.
 */
#include "engine/core/ColliderWorld.h"

#include <algorithm>

#include "engine/core/BoxCollider.h"

namespace tolvar {

ColliderWorld::ColliderWorld() { colliders_.reserve(256); }

void ColliderWorld::Add(BoxCollider& collider) {
    // A collider that leaves and joins again gets a higher serial, and so wins ties in depth from
    // then on.
    collider.serial_ = nextSerial_++;
    colliders_.push_back(&collider);
}

void ColliderWorld::Remove(BoxCollider& collider) { std::erase(colliders_, &collider); }

std::size_t ColliderWorld::OverlapPointAll(Vec2 worldPoint, std::vector<BoxCollider*>& hits) const {
    hits.clear();
    for (BoxCollider* c : colliders_) {
        if (c->IsActiveAndEnabled() && c->OverlapPoint(worldPoint)) hits.push_back(c);
    }
    std::sort(hits.begin(), hits.end(), [](const BoxCollider* a, const BoxCollider* b) {
        const float za = a->WorldZ();
        const float zb = b->WorldZ();
        if (za != zb) return za < zb;
        return a->serial_ > b->serial_;
    });
    return hits.size();
}

BoxCollider* ColliderWorld::OverlapPoint(Vec2 worldPoint) const {
    BoxCollider* best = nullptr;
    float bestZ = 0.0f;
    for (BoxCollider* c : colliders_) {
        if (!c->IsActiveAndEnabled() || !c->OverlapPoint(worldPoint)) continue;
        const float z = c->WorldZ();
        if (best == nullptr || z < bestZ || (z == bestZ && c->serial_ > best->serial_)) {
            best = c;
            bestZ = z;
        }
    }
    return best;
}

}  // namespace tolvar
