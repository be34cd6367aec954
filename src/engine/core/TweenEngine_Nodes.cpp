// Tween engine, nodes: tweens of nodes and sprites, and the hook-up to the frame loop (driver
// and destroy listener).

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"
#include "engine/core/TweenEngine.h"
#include "engine/core/TweenNodeAccessors.h"

namespace tolvar {

using tween_detail::kNone;

namespace {

// Accessors cast the object pointer straight back to Node or Sprite, so that is what is stored.
void* Object(Node& node) { return static_cast<void*>(&node); }
void* Object(Sprite& sprite) { return static_cast<void*>(&sprite); }

}  // namespace

// --- Frame loop hook-up ----------------------------------------------------------------------

void TweenEngine::AttachTo(Engine& engine) {
    if (attached_ == &engine) return;
    Detach();
    attached_ = &engine;
    engine.SetTweenDriver(this);
    engine.AddDestroyListener(*this);
}

void TweenEngine::Detach() {
    if (attached_ == nullptr) return;
    if (attached_->GetTweenDriver() == this) attached_->SetTweenDriver(nullptr);
    attached_->RemoveDestroyListener(*this);
    attached_ = nullptr;
}

// --- Nodes and sprites -----------------------------------------------------------------------

Tween TweenEngine::Move(Node& node, Vec3 p, float duration) {
    return To(Object(node), TweenNodeAccessors::WorldPosition, {p.x, p.y, p.z}, duration);
}

Tween TweenEngine::MoveX(Node& node, float x, float duration) {
    return To(Object(node), TweenNodeAccessors::WorldX, x, duration);
}

Tween TweenEngine::MoveY(Node& node, float y, float duration) {
    return To(Object(node), TweenNodeAccessors::WorldY, y, duration);
}

Tween TweenEngine::MoveZ(Node& node, float z, float duration) {
    return To(Object(node), TweenNodeAccessors::WorldZ, z, duration);
}

Tween TweenEngine::LocalMove(Node& node, Vec3 p, float duration) {
    return To(Object(node), TweenNodeAccessors::LocalPosition, {p.x, p.y, p.z}, duration);
}

Tween TweenEngine::LocalMoveX(Node& node, float x, float duration) {
    return To(Object(node), TweenNodeAccessors::LocalX, x, duration);
}

Tween TweenEngine::LocalMoveY(Node& node, float y, float duration) {
    return To(Object(node), TweenNodeAccessors::LocalY, y, duration);
}

Tween TweenEngine::LocalMoveZ(Node& node, float z, float duration) {
    return To(Object(node), TweenNodeAccessors::LocalZ, z, duration);
}

Tween TweenEngine::Turn(Node& node, Vec3 e, float duration, TurnMode mode) {
    return Turn(Object(node), TweenNodeAccessors::LocalEuler, {e.x, e.y, e.z}, duration, mode);
}

Tween TweenEngine::Size(Node& node, Vec3 scale, float duration) {
    return To(Object(node), TweenNodeAccessors::LocalScale, {scale.x, scale.y, scale.z}, duration);
}

Tween TweenEngine::Size(Node& node, float uniformScale, float duration) {
    return To(Object(node), TweenNodeAccessors::LocalScale, uniformScale, duration);
}

Tween TweenEngine::Fade(Sprite& sprite, float alpha, float duration) {
    return To(Object(sprite), TweenNodeAccessors::SpriteAlpha, alpha, duration);
}

Tween TweenEngine::Colour(Sprite& sprite, Color c, float duration) {
    return To(Object(sprite), TweenNodeAccessors::SpriteColour, {c.r, c.g, c.b, c.a}, duration);
}

Tween TweenEngine::ShakePosition(Node& node, float duration, Vec3 strength, int vibrations, float randomness,
                                 bool fadeOut) {
    return Shake(Object(node), TweenNodeAccessors::LocalPosition, duration, {strength.x, strength.y, strength.z},
                 vibrations, randomness, fadeOut);
}

// --- Destroyed objects -----------------------------------------------------------------------

// A tween's object is the address its creator passed: the object as its own type (a Sprite, a
// UI text), which is normally also where its Component or Node part begins. Both that part's
// address and the whole object's are matched, so no layout of the derived type is assumed.
void TweenEngine::OnComponentDestroyed(Component& component) {
    Forget(static_cast<void*>(&component), dynamic_cast<void*>(&component));
}

void TweenEngine::OnNodeDestroyed(Node& node) { Forget(static_cast<void*>(&node), dynamic_cast<void*>(&node)); }

// Only live playables are visited (not the whole pool): destroying a table of cards after
// KillAll costs next to nothing.
void TweenEngine::Forget(const void* part, const void* whole) {
    for (std::size_t k = 0; k < active_.size(); ++k) {
        const std::uint32_t index = active_[k];
        Slot& s = At(index);
        if (!s.alive || s.parent != kNone) continue;
        if (s.kind == Kind::Sequence) SilenceChildren(index, part, whole);
        else if (s.object != nullptr && (s.object == part || s.object == whole)) KillSlot(index);
    }
    Flush();
}

// A sequence keeps its timing and callbacks; only the items writing to the object stop.
void TweenEngine::SilenceChildren(std::uint32_t sequence, const void* part, const void* whole) {
    for (std::uint32_t c = At(sequence).firstChild; c != kNone; c = At(c).nextSibling) {
        Slot& child = At(c);
        if (child.kind == Kind::Sequence) {
            SilenceChildren(c, part, whole);
        } else if (child.object != nullptr && (child.object == part || child.object == whole)) {
            ReleaseClaim(c);
            child.object = nullptr;
        }
    }
}

}  // namespace tolvar
