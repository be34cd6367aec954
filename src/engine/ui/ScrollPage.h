#pragma once
// A scrolling viewport: a content rectangle (a child RectNode, usually taller than the page)
// moved inside the page's rectangle, which clips it.
//
// The offset says how far the content has been scrolled from where it rests: y > 0 shows what is
// further down (the content moves up), x > 0 what is further right (the content moves left). It
// stays within [0, MaxOffset], where MaxOffset is how much the content overhangs the page on each
// scrolling axis. The player scrolls by dragging: a press on the page (or on anything inside it)
// that moves further than the UI system's drag threshold becomes a drag of the page, and the
// control it began on is not clicked. Dragging follows the pointer exactly and stops on release
// (no inertia: screens that want a flung page drive the offset themselves).
//
// The drawing backend clips the page's children to its rectangle, and hit tests ignore the
// parts of the content outside it.

#include "engine/core/Math.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiEvent.h"

namespace tolvar {

class RectNode;

class ScrollPage : public UiElement {
public:
    ScrollPage() : UiElement(UiRole::Page) {}

    // The content; its anchored position now becomes its rest (offset 0). Null removes it.
    void SetContent(RectNode* content);
    RectNode* Content() const { return content_; }

    bool Vertical() const { return vertical_; }
    bool Horizontal() const { return horizontal_; }
    void SetAxes(bool horizontal, bool vertical);

    Vec2 Offset() const { return offset_; }
    // Clamped to [0, MaxOffset] on the scrolling axes; 0 on the others.
    void SetOffset(Vec2 offset);
    void ScrollBy(Vec2 delta) { SetOffset(offset_ + delta); }
    Vec2 MaxOffset() const;
    // Re-applies the clamp after the content or the page changed size.
    void Reclamp() { SetOffset(offset_); }
    UiEvent<Vec2>& Scrolled() { return scrolled_; }

    bool Draggable() const { return draggable_; }
    void SetDraggable(bool draggable) { draggable_ = draggable; }
    bool ClipsContent() const { return true; }
    bool CatchesPointer() const override { return true; }

private:
    friend class UiSystem;

    // The pointer moved from one screen point to another while dragging the page.
    void DragScreen(Vec2 from, Vec2 to);

    RectNode* content_ = nullptr;  // a node of the page's own subtree
    Vec2 rest_;
    Vec2 offset_;
    UiEvent<Vec2> scrolled_;
    bool horizontal_ = false;
    bool vertical_ = true;
    bool draggable_ = true;
};

}  // namespace tolvar
