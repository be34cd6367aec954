#pragma once
// The UI's drawing, flattened for a backend: every visible graphic of every canvas in the order
// it is drawn, with where it lands on screen, its colour and its clip rectangle. The SDL backend
// renders the list; tests read it. Built into vectors kept between frames, so building it
// allocates nothing once they have grown to the screen's size.
//
// Order: world canvases first (after the game's sprites, so labels lie over the table), then
// screen canvases over everything; among each, by sort order, then creation. Inside a canvas, a
// node's graphics before its children's, and children in sibling order: the reverse of the
// order in which the pointer finds elements (UiSystem), so what is drawn on top is what a tap
// reaches. Inactive nodes, disabled components and graphics whose drawn alpha is 0 are left out;
// a scroll page clips everything below it (nested pages intersect their clips).
//
// A build while no UI element changed (Component::UiRevision), nor the canvases nor the camera
// the world canvases show through, keeps the last list as it is (debug builds check it against
// a fresh walk); Made() tells a backend whether what it computed from the items still holds.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiGraphic.h"

namespace tolvar {

class Canvas;
class Node;
class UiSystem;

// An affine map from a node's local units to screen pixels: origin + axisX * x + axisY * y.
struct UiScreenTransform {
    Vec2 origin;
    Vec2 axisX{1.0f, 0.0f};
    Vec2 axisY{0.0f, 1.0f};

    Vec2 Apply(Vec2 local) const { return origin + axisX * local.x + axisY * local.y; }
};

struct UiDrawItem {
    UiDrawKind kind = UiDrawKind::Image;
    const UiGraphic* graphic = nullptr;  // an Image, RawImage or Text, by kind
    const Canvas* canvas = nullptr;
    UiScreenTransform transform;  // the graphic's node, local units to pixels
    Vec2 corners[4];              // the drawn rectangle on screen: bottom-left, bottom-right, top-right, top-left
    Color color;                  // UiGraphic::DrawnColor
    int clip = -1;                // into Clips(); -1: not clipped
};

class UiDrawList {
public:
    UiDrawList();
    ~UiDrawList();
    UiDrawList(const UiDrawList&) = delete;
    UiDrawList& operator=(const UiDrawList&) = delete;

    void Build(const UiSystem& ui);

    const std::vector<UiDrawItem>& Items() const { return items_; }
    // Screen rectangles in pixels.
    const std::vector<Bounds>& Clips() const { return clips_; }
    // Counts the builds that walked the UI: the items are the same while it stays the same.
    std::uint64_t Made() const { return made_; }

private:
    void Walk();
    void Visit(const Node& node, const Canvas& canvas, int clip, float groupAlpha, bool groupsInteractable);
    // What the screen positions of world canvases depend on beside the UI itself.
    std::uint64_t ViewKey() const;
    void CheckAgainstFreshBuild(const UiSystem& ui);

    std::vector<UiDrawItem> items_;
    std::vector<Bounds> clips_;
    std::vector<const Canvas*> listed_;  // the system's canvases when order_ was taken from them
    std::vector<const Canvas*> order_;
    std::uint64_t made_ = 0;
    std::uint64_t revision_ = 0;  // Component::UiRevision at the last walk
    std::uint64_t view_ = 0;
    bool walked_ = false;
    std::unique_ptr<UiDrawList> fresh_;  // debug builds: the walk a kept list is checked against
};

}  // namespace tolvar
