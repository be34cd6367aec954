/*
 * Scrolls by moving the content's anchored position away from the rest position recorded in
 * SetContent. Drags, ScrollBy and Reclamp all end in SetOffset, which clamps, moves the content
 * and reports a change.
 */
#include "engine/ui/ScrollPage.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectNode.h"

namespace tolvar {

void ScrollPage::SetContent(RectNode* content) {
    content_ = content;
    offset_ = {};
    if (content_ != nullptr) rest_ = content_->AnchoredPosition();
}

void ScrollPage::SetAxes(bool horizontal, bool vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
    Reclamp();
}

Vec2 ScrollPage::MaxOffset() const {
    const RectNode* page = Rect();
    if (page == nullptr || content_ == nullptr) return {};
    const Vec2 over = content_->Size() - page->Size();
    return {horizontal_ ? std::max(over.x, 0.0f) : 0.0f, vertical_ ? std::max(over.y, 0.0f) : 0.0f};
}

void ScrollPage::SetOffset(Vec2 offset) {
    const Vec2 max = MaxOffset();
    const Vec2 clamped{Clamp(offset.x, 0.0f, max.x), Clamp(offset.y, 0.0f, max.y)};
    // Done before the early return, so Reclamp puts the content back in place even when the offset
    // itself is unchanged.
    if (content_ != nullptr) content_->SetAnchoredPosition(rest_ + Vec2{-clamped.x, clamped.y});
    if (clamped == offset_) return;
    // Stored before the event, so a listener calling Offset() already sees the new value.
    offset_ = clamped;
    scrolled_.Invoke(offset_);
}

void ScrollPage::DragScreen(Vec2 from, Vec2 to) {
    const RectNode* page = Rect();
    const Canvas* canvas = GetCanvas();
    if (page == nullptr || canvas == nullptr) return;
    Vec2 a, b;
    if (!RectNode::WorldToLocal2D(*page, canvas->ScreenToWorld(from).XY(), a)) return;
    if (!RectNode::WorldToLocal2D(*page, canvas->ScreenToWorld(to).XY(), b)) return;
    const Vec2 delta = b - a;  // in the page's units, which the content moves in
    // Local y points up: dragging up by 30 adds 30 to the y offset, and dragging left by 30 adds
    // 30 to x.
    ScrollBy({-delta.x, delta.y});
}

}  // namespace tolvar
