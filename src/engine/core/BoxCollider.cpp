#include "engine/core/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"

namespace tolvar {

Vec2 BoxCollider::Size() const {
    if (hasSize_) return size_;
    // The node's first sprite, as GetComponent<Sprite> finds it.
    const Node& node = GetNode();
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        const Component& c = node.ComponentAt(i);
        if (c.IsDestroyed()) continue;
        if (const Sprite* sprite = c.AsSprite()) return sprite->LocalSize();
    }
    return {};
}

bool BoxCollider::OverlapPoint(Vec2 worldPoint) const {
    const Vec2 size = Size();
    if (size.x <= 0.0f || size.y <= 0.0f) return false;
    // The node's plane as seen on screen: world x/y = A * local x/y + t.
    const Matrix4& m = GetNode().LocalToWorld();
    const float a = m.m[0][0], b = m.m[0][1], c = m.m[1][0], d = m.m[1][1];
    const float det = a * d - b * c;
    // Edge-on (or scaled to nothing): the projected area is a vanishing part of the larger
    // axis squared. Relative, because cos(90 deg) in float is 4e-8, not 0.
    const float longest = std::max(a * a + c * c, b * b + d * d);
    if (longest <= 0.0f || std::fabs(det) <= 1e-6f * longest) return false;
    const float qx = worldPoint.x - m.m[0][3];
    const float qy = worldPoint.y - m.m[1][3];
    const float lx = (d * qx - b * qy) / det - offset_.x;
    const float ly = (a * qy - c * qx) / det - offset_.y;
    const float slack = 1e-5f;
    return std::fabs(lx) <= 0.5f * size.x + slack && std::fabs(ly) <= 0.5f * size.y + slack;
}

Bounds BoxCollider::WorldBounds() const {
    Vec2 corners[4];
    CentredRectCorners(GetNode().LocalToWorld(), Size(), offset_, corners);
    return CornersBounds(corners);
}

float BoxCollider::WorldZ() const { return GetNode().LocalToWorld().m[2][3]; }

void BoxCollider::OnAttach(Engine& engine) { engine.Colliders().Add(*this); }
void BoxCollider::OnDetach(Engine& engine) { engine.Colliders().Remove(*this); }

}  // namespace tolvar
