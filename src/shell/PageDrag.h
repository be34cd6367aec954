#pragma once
// A vertically scrolling page that the player drags and flings: while the pointer is held the
// page follows it, after the release it runs on with the last speed and slows down, and it never
// goes past its top (its first line at the top of the screen) nor its bottom. A lock holds it
// still and deaf to input (a page covered by another).
//
// It moves a ScrollPage's content (the offset, in the page's canvas units); speeds are in
// screen pixels per second:
// - each frame of a pointer held since a press on the page: a speed of 150 px/s or more either way (from the frame before)
//   forbids button presses (BtnBan) until the release; then the speed becomes the pointer's
//   vertical movement over the frame time (0 on the press's frame, so a press stops the page);
// - the page moves by speed x frame time, and stops at either end;
// - the speed loses 3 x speed x frame time, and below 150 px/s either way it is 0.
// The mouse wheel scrolls by whole steps through Scroll().
//
//     PageDrag& drag = pageNode.AddComponent<PageDrag>();
//     drag.page = &scrollPage;

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tolvar {

class Input;
class ScrollPage;

class PageDrag final : public Component {
public:
    static constexpr float kBanSpeed = 150.0f;  // px/s
    static constexpr float kDamping = 3.0f;     // per second

    PageDrag();

    ScrollPage* page = nullptr;
    // A press does not count as a button press while set (the screen shows a cover then).
    bool BtnBan = false;
    // While set the page ignores input and does not move.
    bool lock_flag = false;
    // The page's own lock, restored when it comes back on top.
    bool lock_defualt = false;
    bool LockDefualt() const { return lock_defualt; }

    void SceenLock() {
        velocity = 0.0f;
        lock_flag = true;
    }
    void ScreenUnLock() { lock_flag = false; }

    // Back to the top, at rest.
    void ResetToTop();
    // Moves by `pixels` towards the bottom (negative: the top), stopping at either end.
    void Scroll(float pixels);
    // One frame of the pointer; Update calls it with the engine's input and frame time.
    void Step(const Input& input, float frameTime);

    float velocity = 0.0f;  // px/s, positive towards the bottom of the page
    float Offset() const { return offset_; }  // px from the top
    float MaxOffset() const;                  // px

protected:
    void Update() override;
    void OnEnable() override { ResetToTop(); }

private:
    float PixelsPerUnit() const;
    // Only a press on the page drags it (not one on the screen's buttons around it).
    bool PressedOnPage(Vec2 pointer) const;
    void Apply();

    Vec2 lastMousePos_;
    float offset_ = 0.0f;
    bool following_ = false;
};

}  // namespace tolvar
