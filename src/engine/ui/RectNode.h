#pragma once
// A node with a layout rectangle: the building block of every UI screen.
//
// A RectNode is a Node (so it has a name, an active flag, children, components, a local scale
// and rotation, and is found by path like any node) whose local position is derived from a
// rectangle laid out inside its parent's rectangle. We chose a Node subclass over a parallel UI
// tree because the screen set is one tree: layers are shown and hidden with SetActive, labels and
// buttons are found by walking nodes, and UI nodes carry the same components as any other node.
//
// Layout, all in the parent's local units (canvas units on a screen canvas):
// - The anchors (AnchorMin, AnchorMax, each 0..1 of the parent's rectangle) mark a region of the
//   parent. With both anchors at one point (the default, the parent's centre) the rectangle keeps
//   its own size; with anchors apart it stretches with the parent.
// - Size = (AnchorMax - AnchorMin) x parent size + SizeOffset. With equal anchors SizeOffset is
//   simply the size; with stretching anchors it is what the rectangle adds to (or, negative,
//   takes from) the anchored region.
// - The pivot (0..1 of the rectangle itself) is the point that the node's position names, and
//   the point it scales and turns about.
// - AnchoredPosition is the pivot's offset from the reference point inside the anchored region
//   (the region's point at the pivot's fractions).
// The node's local position is the reference point plus the anchored position; its z is left
// alone. Moving the node directly (SetLocalPosition, SetWorldPosition, a position tween) moves
// the anchored position with it, so both views of the position always agree.
//
// Layout is eager: a change recomputes this node at once, and a change of size or pivot also
// re-lays the RectNode children. Nothing is recomputed per frame. A RectNode whose parent is a
// plain Node lays out in a zero-sized rectangle at the parent's origin (anchors then do nothing).
// After moving a RectNode to another parent with Node::SetParent, call Relayout().
//
// Screen conversions go through the canvas the node belongs to (Canvas.h); a node outside any
// canvas takes world x/y as screen pixels.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace tolvar {

class Canvas;

// Every layout input of a RectNode at once, for building screens compactly.
struct RectLayout {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};
    Vec2 sizeOffset{100.0f, 100.0f};

    // A rectangle of a fixed size whose pivot sits at `anchor` (0..1 of the parent) + position.
    static RectLayout Fixed(Vec2 anchor, Vec2 size, Vec2 position = {}, Vec2 pivot = {0.5f, 0.5f}) {
        return {anchor, anchor, pivot, position, size};
    }
    // The parent's whole rectangle, shrunk by the margins (left/bottom in min, right/top in max).
    static RectLayout Fill(Vec2 marginMin = {}, Vec2 marginMax = {}) {
        return {{0, 0}, {1, 1}, {0.5f, 0.5f}, (marginMin - marginMax) * 0.5f, -(marginMin + marginMax)};
    }
};

class RectNode : public Node {
public:
    explicit RectNode(std::string name = {});

    // A new RectNode as the last child of `parent`, laid out at once.
    static RectNode& Create(Node& parent, std::string name);
    static RectNode& Create(Node& parent, std::string name, const RectLayout& layout);

    // ---- layout inputs ----
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const;
    Vec2 SizeOffset() const { return sizeOffset_; }

    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeOffset(Vec2 offset);
    // Makes the rectangle this size (in its parent's current rectangle), whatever the anchors.
    void SetSize(Vec2 size);
    void SetLayout(const RectLayout& layout);
    RectLayout Layout() const;

    // ---- results ----
    Vec2 Size() const { return size_; }
    // The rectangle in the node's own local units: min = -pivot x size, max = (1 - pivot) x size.
    Bounds LocalRect() const;
    // Its corners (bottom-left, bottom-right, top-right, top-left) in world x/y, and on screen.
    void WorldCorners(Vec2 out[4]) const;
    void ScreenCorners(Vec2 out[4]) const;
    // The box around the corners on screen, in pixels.
    Bounds ScreenRect() const;
    // The pivot on screen, in pixels; setting it moves the node (its world z stays).
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 pixels);
    // Is the screen point inside the rectangle as drawn (scale and turns included)? A rectangle
    // scaled to nothing contains no point.
    bool ContainsScreenPoint(Vec2 pixels) const;

    // The canvas this node belongs to (the nearest canvas root at or above it), or null.
    Canvas* GetCanvas() const { return canvas_; }
    // Re-reads the parent's rectangle and the canvas after a change of parent.
    void Relayout();

    // The local x/y point of `node` that shows at world x/y `world` (looking along z, as the
    // orthographic views do). False when the node is scaled to nothing.
    static bool WorldToLocal2D(const Node& node, Vec2 world, Vec2& local);

private:
    friend class Canvas;
    friend class UiSystem;

    void ApplyLayout();
    void RelayoutChildren();
    void SyncAnchored() const;
    void RefreshCanvas();
    void SetCanvasRoot(Canvas* canvas);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeOffset_{100.0f, 100.0f};
    Vec2 size_{100.0f, 100.0f};  // invariant: (anchorMax_ - anchorMin_) x parent size + sizeOffset_
    Vec2 reference_;             // the anchored region's pivot point, in the parent's local units
    Vec2 childPivot_{0.5f, 0.5f};  // the pivot the children were last laid out against
    // The anchored position and the local x/y it was last written as. When the node's local x/y
    // differs from written_, someone moved the node directly and anchored_ is re-derived.
    mutable Vec2 anchored_;
    mutable Vec2 written_;
    Canvas* canvas_ = nullptr;      // nearest canvas at or above
    Canvas* ownCanvas_ = nullptr;   // set on a canvas root only
};

}  // namespace tolvar
