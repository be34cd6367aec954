/*
 * Works out whether a control responds and which tint follows from that, and links it to the
 * graphic it tints. The link is a pair of pointers, one on each side, which SetTintTarget and the
 * destructor keep matched.
 */
#include "engine/ui/UiControl.h"

#include "engine/ui/FadeGroup.h"
#include "engine/ui/UiGraphic.h"

namespace tolvar {

UiControl::~UiControl() {
    if (explicitTarget_ != nullptr) explicitTarget_->tintSource_ = nullptr;
}

bool UiControl::IsInteractableInHierarchy() const {
    return interactable_ && IsActiveAndEnabled() && FadeGroup::InteractableAt(GetNode());
}

ControlLook UiControl::Look() const {
    if (!IsInteractableInHierarchy()) return usesDisabledLook_ ? ControlLook::Disabled : ControlLook::Normal;
    return pressed_ ? ControlLook::Pressed : ControlLook::Normal;
}

Color UiControl::LookTint() const { return LookTintWithin(FadeGroup::InteractableAt(GetNode())); }

Color UiControl::LookTintWithin(bool groupsInteractable) const {
    // The pressed flag counts only while the control responds, so one switched off while held
    // shows its disabled or normal tint.
    const bool responds = interactable_ && IsActiveAndEnabled() && groupsInteractable;
    const ControlLook look = !responds ? (usesDisabledLook_ ? ControlLook::Disabled : ControlLook::Normal)
                                       : (pressed_ ? ControlLook::Pressed : ControlLook::Normal);
    switch (look) {
        case ControlLook::Pressed: return tint_.pressed;
        case ControlLook::Disabled: return tint_.disabled;
        case ControlLook::Normal: break;
    }
    return tint_.normal;
}

void UiControl::SetTintTarget(UiGraphic* graphic) {
    if (explicitTarget_ == graphic) return;
    NoteChanged();
    if (explicitTarget_ != nullptr) explicitTarget_->tintSource_ = nullptr;
    explicitTarget_ = graphic;
    if (graphic != nullptr) {
        // A graphic has one tint source. When control B takes A's graphic, A's pointer is cleared,
        // so A's destructor cannot later cut B's link.
        if (graphic->tintSource_ != nullptr) graphic->tintSource_->explicitTarget_ = nullptr;
        graphic->tintSource_ = this;
    }
}

void UiControl::DeliverClick() {
    ++pointerClicks_;
    OnPointerClick();
}

}  // namespace tolvar
