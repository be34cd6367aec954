/*
 * Turns anchors, pivot, anchored position and size offset into a node's local position and size,
 * and converts the result to and from screen pixels. Each setter first calls SyncAnchored to
 * absorb any direct move of the node, then changes its input, then calls ApplyLayout, which
 * recurses into RectNode children when they are affected. The canvas pointer is cached on each
 * node and spread downwards by RefreshCanvas; the screen conversions fall back to world x/y when
 * it is null.
 */
#include "engine/ui/RectNode.h"

#include <cmath>

#include "engine/ui/Canvas.h"

namespace tolvar {

namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// The parent's rectangle in its own local units: min corner and size.
void ParentRect(const Node* parent, Vec2& min, Vec2& size) {
    // The cast also gives null for a null parent, so a root node lays out in a zero-sized
    // rectangle just as one under a plain Node does.
    if (const auto* rect = dynamic_cast<const RectNode*>(parent)) {
        size = rect->Size();
        // The origin of local units is the pivot: a 200 x 100 parent with pivot (0.5, 0.5) has its
        // min corner at (-100, -50).
        min = -Mul(rect->Pivot(), size);
    } else {
        min = {};
        size = {};
    }
}

}  // namespace

RectNode::RectNode(std::string name) : Node(std::move(name)) {}

RectNode& RectNode::Create(Node& parent, std::string name) {
    auto& rect = static_cast<RectNode&>(parent.AdoptChild(std::make_unique<RectNode>(std::move(name))));
    // The constructor has no parent to read, so the canvas and the layout can be worked out only
    // after the node is adopted.
    rect.Relayout();
    return rect;
}

RectNode& RectNode::Create(Node& parent, std::string name, const RectLayout& layout) {
    RectNode& rect = Create(parent, std::move(name));
    rect.SetLayout(layout);
    return rect;
}

// ---- layout inputs ---------------------------------------------------------------------------

Vec2 RectNode::AnchoredPosition() const {
    SyncAnchored();
    return anchored_;
}

void RectNode::SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, anchorMax_); }
void RectNode::SetAnchorMax(Vec2 anchor) { SetAnchors(anchorMin_, anchor); }

void RectNode::SetAnchors(Vec2 min, Vec2 max) {
    SyncAnchored();
    anchorMin_ = min;
    anchorMax_ = max;
    ApplyLayout();
}

void RectNode::SetPivot(Vec2 pivot) {
    SyncAnchored();
    pivot_ = pivot;
    ApplyLayout();
}

void RectNode::SetAnchoredPosition(Vec2 position) {
    // Must come before the assignment: if a direct move were still pending, the sync inside
    // ApplyLayout would overwrite the new position with one derived from that move.
    SyncAnchored();
    anchored_ = position;
    ApplyLayout();
}

void RectNode::SetSizeOffset(Vec2 offset) {
    SyncAnchored();
    sizeOffset_ = offset;
    ApplyLayout();
}

void RectNode::SetSize(Vec2 size) {
    Vec2 parentMin, parentSize;
    ParentRect(Parent(), parentMin, parentSize);
    // Solves the size formula for the offset: in a parent 400 wide with anchors 0 and 1, a width
    // of 300 gives 300 - 400 = -100. The offset is what is kept, so the size still follows later
    // changes of the parent.
    SetSizeOffset(size - Mul(anchorMax_ - anchorMin_, parentSize));
}

void RectNode::SetLayout(const RectLayout& layout) {
    SyncAnchored();
    anchorMin_ = layout.anchorMin;
    anchorMax_ = layout.anchorMax;
    pivot_ = layout.pivot;
    anchored_ = layout.anchoredPosition;
    sizeOffset_ = layout.sizeOffset;
    ApplyLayout();
}

RectLayout RectNode::Layout() const { return {anchorMin_, anchorMax_, pivot_, AnchoredPosition(), sizeOffset_}; }

// ---- layout ------------------------------------------------------------------------------------

void RectNode::SyncAnchored() const {
    const Vec2 local = LocalPosition().XY();
    // An exact comparison is enough, because written_ is a copy of the stored position. With the
    // reference at x 50, a node moved directly to x 70 gets an anchored x of 20.
    if (local != written_) {
        anchored_ = local - reference_;
        written_ = local;
    }
}

void RectNode::ApplyLayout() {
    // Has to run while reference_ still holds the value the current position was built from;
    // further down it is replaced.
    SyncAnchored();
    Vec2 parentMin, parentSize;
    ParentRect(Parent(), parentMin, parentSize);
    const Vec2 regionMin = parentMin + Mul(anchorMin_, parentSize);
    const Vec2 regionMax = parentMin + Mul(anchorMax_, parentSize);
    const Vec2 newSize = Mul(anchorMax_ - anchorMin_, parentSize) + sizeOffset_;
    // For a parent spanning -200 to 200 and anchors 0.25 and 0.75, the region is -100 to 100;
    // pivot 0 puts the reference at -100, pivot 1 at 100.
    reference_ = regionMin + Mul(regionMax - regionMin, pivot_);

    const Vec2 local = reference_ + anchored_;
    const Vec3 current = LocalPosition();
    if (current.x != local.x || current.y != local.y) SetLocalPosition({local, current.z});
    // Read back from the node rather than copied from `local`, so the next sync compares like with
    // like and does not mistake this write for a direct move.
    written_ = LocalPosition().XY();

    // Children lay out against our rectangle's corner, which depends on both size and pivot;
    // the pivot was already applied above, so compare against what the children last saw.
    const bool sizeChanged = newSize != size_;
    // Stored before the children are laid out, since they read it through Size().
    size_ = newSize;
    // This also ends the recursion: a node that only moved skips its children, whose positions are
    // relative to its pivot and so stay correct.
    if (sizeChanged || childPivot_ != pivot_) {
        Component::NoteUiChanged();  // the rectangle its graphics fill
        childPivot_ = pivot_;
        RelayoutChildren();
    }
}

void RectNode::RelayoutChildren() {
    for (std::size_t i = 0; i < ChildCount(); ++i) {
        // Plain Node children are passed over; RectNodes directly below those use a zero-sized
        // parent rectangle, so this node's size does not reach them.
        if (auto* child = dynamic_cast<RectNode*>(&Child(i))) child->ApplyLayout();
    }
}

void RectNode::Relayout() {
    RefreshCanvas();
    ApplyLayout();
}

void RectNode::RefreshCanvas() {
    Canvas* found = nullptr;
    for (const Node* n = this; n != nullptr && found == nullptr; n = n->Parent()) {
        // The search starts at the node itself, so a canvas root finds its own canvas before one
        // further up.
        if (const auto* rect = dynamic_cast<const RectNode*>(n)) found = rect->ownCanvas_;
    }
    // An unchanged canvas stops the walk here, leaving the subtree untouched.
    if (found == canvas_) return;
    canvas_ = found;
    Component::NoteUiChanged();
    for (std::size_t i = 0; i < ChildCount(); ++i) {
        if (auto* child = dynamic_cast<RectNode*>(&Child(i))) child->RefreshCanvas();
    }
}

void RectNode::SetCanvasRoot(Canvas* canvas) {
    ownCanvas_ = canvas;
    RefreshCanvas();
}

// ---- results -------------------------------------------------------------------------------------

Bounds RectNode::LocalRect() const {
    const Vec2 min = -Mul(pivot_, size_);
    return {min, min + size_};
}

void RectNode::WorldCorners(Vec2 out[4]) const {
    const Bounds r = LocalRect();
    const Matrix4& m = LocalToWorld();
    out[0] = m.MultiplyPoint({r.min.x, r.min.y, 0.0f}).XY();
    out[1] = m.MultiplyPoint({r.max.x, r.min.y, 0.0f}).XY();
    out[2] = m.MultiplyPoint({r.max.x, r.max.y, 0.0f}).XY();
    out[3] = m.MultiplyPoint({r.min.x, r.max.y, 0.0f}).XY();
}

void RectNode::ScreenCorners(Vec2 out[4]) const {
    WorldCorners(out);
    if (canvas_ == nullptr) return;
    for (int i = 0; i < 4; ++i) out[i] = canvas_->WorldToScreen({out[i], 0.0f});
}

Bounds RectNode::ScreenRect() const {
    Vec2 c[4];
    ScreenCorners(c);
    // Starts from a real corner; a zero box would stretch the result to include the screen origin.
    Bounds b{c[0], c[0]};
    for (int i = 1; i < 4; ++i) {
        b.min.x = std::min(b.min.x, c[i].x);
        b.min.y = std::min(b.min.y, c[i].y);
        b.max.x = std::max(b.max.x, c[i].x);
        b.max.y = std::max(b.max.y, c[i].y);
    }
    return b;
}

Vec2 RectNode::ScreenPosition() const {
    const Vec3 world = WorldPosition();
    return canvas_ != nullptr ? canvas_->WorldToScreen(world) : world.XY();
}

void RectNode::SetScreenPosition(Vec2 pixels) {
    const Vec3 world = WorldPosition();
    const Vec2 target = canvas_ != nullptr ? canvas_->ScreenToWorld(pixels).XY() : pixels;
    SetWorldPosition({target, world.z});
}

bool RectNode::ContainsScreenPoint(Vec2 pixels) const {
    if (size_.x <= 0.0f || size_.y <= 0.0f) return false;
    const Vec2 world = canvas_ != nullptr ? canvas_->ScreenToWorld(pixels).XY() : pixels;
    Vec2 local;
    if (!WorldToLocal2D(*this, world, local)) return false;
    return LocalRect().Contains(local);
}

bool RectNode::WorldToLocal2D(const Node& node, Vec2 world, Vec2& local) {
    const Matrix4& m = node.LocalToWorld();
    // Inverts only the x/y part of the matrix, for a point at local z 0. With scale 2 and
    // translation 10 on both axes, world (30, 30) gives det 4 and dx 20, so local x = 2 x 20 / 4 =
    // 10.
    const float det = m.m[0][0] * m.m[1][1] - m.m[0][1] * m.m[1][0];
    if (std::fabs(det) < 1e-12f) return false;
    const float dx = world.x - m.m[0][3];
    const float dy = world.y - m.m[1][3];
    local = {(m.m[1][1] * dx - m.m[0][1] * dy) / det, (m.m[0][0] * dy - m.m[1][0] * dx) / det};
    return true;
}

}  // namespace tolvar
