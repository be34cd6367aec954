/*
 * Finds a component's rectangle, canvas and UI system outward from its node, each step passing
 * null on when the one before gives null.
 */
#include "engine/ui/UiElement.h"

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectNode.h"

namespace tolvar {

RectNode* UiElement::Rect() const {
    // A separate flag lets a null result be remembered too, so the cast runs once.
    if (!rectResolved_) {
        rect_ = dynamic_cast<RectNode*>(&GetNode());
        rectResolved_ = true;
    }
    return rect_;
}

Canvas* UiElement::GetCanvas() const {
    const RectNode* rect = Rect();
    return rect != nullptr ? rect->GetCanvas() : nullptr;
}

UiSystem* UiElement::System() const {
    const Canvas* canvas = GetCanvas();
    return canvas != nullptr ? canvas->System() : nullptr;
}

bool UiElement::HitsScreenPoint(Vec2 pixels) const {
    const RectNode* rect = Rect();
    return rect != nullptr && IsActiveAndEnabled() && CatchesPointer() && rect->ContainsScreenPoint(pixels);
}

}  // namespace tolvar
