#pragma once
// A sprite mask: a rectangle on its node's plane, centred on the node, that lets the sprites
// set to VisibleInsideMask show only where it covers them. Its shape is the rectangle of its
// image (or a set size); the image's pixels are not read, masks are rectangles. A mask affects
// the masked sprites whose draw order lies in its range (all orders by default); several masks
// that apply to one sprite show it within any of them.
//
// The turn timer drains by sliding a mask off its bar: only the mask's node moves, the bar's
// sprite stays put. Drawing the masked region is the backend's job; the draw list hands it the
// mask rectangles per sprite and a clipping helper (DrawList::ClipToMask).

#include <climits>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Sprite.h"

namespace tolvar {

class SpriteMask : public Component {
public:
    SpriteMask() : Component(FrameSteps::None) {}
    explicit SpriteMask(SpriteImage image) : Component(FrameSteps::None), image_(std::move(image)) {}

    const SpriteImage& Image() const { return image_; }
    void SetImage(SpriteImage image) { image_ = std::move(image); }
    // A size in local units that takes the place of the image's.
    void SetSize(Vec2 localSize) {
        size_ = localSize;
        hasSize_ = true;
    }
    Vec2 LocalSize() const { return hasSize_ ? size_ : image_.WorldSize(); }

    // Inclusive range of draw orders this mask applies to.
    void SetAffectedOrders(int minOrder, int maxOrder) {
        minOrder_ = minOrder;
        maxOrder_ = maxOrder;
    }
    bool Affects(int drawOrder) const { return drawOrder >= minOrder_ && drawOrder <= maxOrder_; }

    void WorldCorners(Vec2 out[4]) const;
    Bounds WorldBounds() const;

protected:
    void OnAttach(Engine& engine) override;
    void OnDetach(Engine& engine) override;

private:
    SpriteImage image_;
    Vec2 size_;
    bool hasSize_ = false;
    int minOrder_ = INT_MIN;
    int maxOrder_ = INT_MAX;
};

}  // namespace tolvar
