/*
 * Turns pointer movement into a page offset that runs on after the release. Each frame Step
 * derives velocity from the pointer, moves offset_ by it, stops at the ends, hands the result to
 * the page through Apply and then damps the speed. Offset and speed are kept in screen pixels;
 * MaxOffset and Apply convert from and to the page's units.
 */
#include "shell/PageDrag.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/ScrollPage.h"

namespace tolvar {

PageDrag::PageDrag() : Component(FrameSteps::Update) {}

float PageDrag::PixelsPerUnit() const {
    const Canvas* canvas = page != nullptr ? page->GetCanvas() : nullptr;
    const float factor = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    // A factor of zero or less becomes 1, because Apply divides by it.
    return factor > 0.0f ? factor : 1.0f;
}

// With a scale factor of 2, a page limit of 300 units is 600 px here, and Apply turns an offset of
// 600 px back into 300 units.
float PageDrag::MaxOffset() const { return page != nullptr ? page->MaxOffset().y * PixelsPerUnit() : 0.0f; }

void PageDrag::ResetToTop() {
    velocity = 0.0f;
    offset_ = 0.0f;
    Apply();
}

void PageDrag::Scroll(float pixels) {
    if (lock_flag) return;
    velocity = 0.0f;
    offset_ = std::clamp(offset_ + pixels, 0.0f, MaxOffset());
    Apply();
}

void PageDrag::Step(const Input& input, float frameTime) {
    // Written as a negation so that NaN is refused along with zero; the pointer's speed is divided
    // by this time.
    if (lock_flag || !(frameTime > 0.0f)) return;
    const Vec2 pointer = input.PointerPosition();
    if (input.PointerDown()) {
        lastMousePos_ = pointer;
        following_ = PressedOnPage(pointer);
    }
    if (input.PointerHeld() && following_) {
        if (velocity >= kBanSpeed || velocity <= -kBanSpeed) BtnBan = true;
        // The screen's y grows upwards: a pointer moving up pulls the page towards its bottom.
        velocity = (pointer.y - lastMousePos_.y) / frameTime;
        lastMousePos_ = pointer;
    }
    const float moved = offset_ + velocity * frameTime;
    const float limit = MaxOffset();
    if (moved < 0.0f) {
        offset_ = 0.0f;
        velocity = 0.0f;
    } else if (moved > limit) {
        offset_ = limit;
        velocity = 0.0f;
    } else {
        offset_ = moved;
    }
    Apply();
    // At 1000 px/s and a frame of 0.02 s the page has moved 20 px, and the speed then drops by 3 x
    // 1000 x 0.02 = 60 to 940.
    velocity -= kDamping * velocity * frameTime;
    // A slow drag still moves the page: the movement above is already done, and the next held
    // frame sets the speed anew from the pointer.
    if (velocity > -kBanSpeed && velocity <= kBanSpeed) velocity = 0.0f;
    if (input.PointerUp()) {
        BtnBan = false;
        following_ = false;
    }
}

bool PageDrag::PressedOnPage(Vec2 pointer) const {
    const RectNode* rect = page != nullptr ? page->Rect() : nullptr;
    // Without a page or its rectangle there is nothing to test against, so a press anywhere drags.
    if (rect == nullptr) return true;
    const Bounds b = rect->ScreenRect();
    return pointer.x >= b.min.x && pointer.x <= b.max.x && pointer.y >= b.min.y && pointer.y <= b.max.y;
}

void PageDrag::Update() {
    Engine* engine = GetEngine();
    if (engine != nullptr) Step(engine->GetInput(), engine->GetTime().DeltaTime());
}

void PageDrag::Apply() {
    if (page != nullptr) page->SetOffset({0.0f, offset_ / PixelsPerUnit()});
}

}  // namespace tolvar
