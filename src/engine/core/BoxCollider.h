#pragma once
// A box collider: a rectangle on its node's plane that point queries can hit (ColliderWorld).
// Without a size of its own it takes the size of its node's sprite, read at each query, so a
// card's box always matches the image it shows. The test uses the rectangle as projected onto
// the screen plane: scale and every rotation count, so a card turned edge-on (y = 90) covers
// nothing and a mirrored one (y = 180) covers the same area as before.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tolvar {

class BoxCollider : public Component {
public:
    BoxCollider() : Component(FrameSteps::None) {}
    explicit BoxCollider(Vec2 size) : Component(FrameSteps::None), size_(size), hasSize_(true) {}

    // Size in local units, replacing the sprite's size.
    void SetSize(Vec2 size) {
        size_ = size;
        hasSize_ = true;
    }
    // Back to following the node's sprite.
    void UseSpriteSize() { hasSize_ = false; }
    bool HasOwnSize() const { return hasSize_; }
    // The effective size: its own, else the node's sprite's, else zero.
    Vec2 Size() const;

    // Centre of the box in local units (default the node's origin).
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset) { offset_ = offset; }

    // Data kept for the game's records; queries find triggers and solid boxes alike.
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger) { trigger_ = trigger; }

    // Does the box, as projected onto the x/y plane, contain the world point? (Borders count.)
    bool OverlapPoint(Vec2 worldPoint) const;
    Bounds WorldBounds() const;
    float WorldZ() const;

protected:
    void OnAttach(Engine& engine) override;
    void OnDetach(Engine& engine) override;

private:
    friend class ColliderWorld;

    Vec2 size_;
    Vec2 offset_;
    bool hasSize_ = false;
    bool trigger_ = false;
    std::uint64_t serial_ = 0;  // order of joining the engine; ties in depth go to the later one
};

}  // namespace tolvar
