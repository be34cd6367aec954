#pragma once
// The base of the controls the pointer operates (Button, Toggle, TextInput).
//
// A control responds while it is interactable in the hierarchy: its own flag is on, it is
// enabled on an active node, and no fade group above it switches interaction off. A press that
// goes down and comes up over the same control delivers one click (UiSystem). While the pointer
// is held after pressing it, the control shows its pressed look as long as the pointer is over
// it; a control that does not respond shows its disabled look (unless told not to, for controls
// that draw their own inactive state).

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/ui/UiElement.h"

namespace tolvar {

class UiGraphic;

enum class ControlLook : std::uint8_t { Normal, Pressed, Disabled };

// Colours multiplied into the control's target graphic for each look.
struct ControlTint {
    Color normal{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class UiControl : public UiElement {
public:
    ~UiControl() override;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) {
        if (interactable == interactable_) return;
        interactable_ = interactable;
        NoteChanged();  // the look it tints its graphic with
    }
    bool IsInteractableInHierarchy() const;

    // Pressed by the pointer and the pointer still over it.
    bool IsPressed() const { return pressed_; }
    ControlLook Look() const;
    bool UsesDisabledLook() const { return usesDisabledLook_; }
    void SetUsesDisabledLook(bool uses) {
        usesDisabledLook_ = uses;
        NoteChanged();
    }

    const ControlTint& Tint() const { return tint_; }
    void SetTint(const ControlTint& tint) {
        tint_ = tint;
        NoteChanged();
    }
    Color LookTint() const;
    // As LookTint, given whether the fade groups above allow interaction (the draw list knows it
    // from its walk down the tree and saves walking up again).
    Color LookTintWithin(bool groupsInteractable) const;
    // The graphic that shows the look; by default a graphic on the control's own node.
    void SetTintTarget(UiGraphic* graphic);
    UiGraphic* ExplicitTintTarget() const { return explicitTarget_; }

    // Clicks the pointer delivered since creation (tests and the headless driver read it).
    int PointerClicks() const { return pointerClicks_; }

    bool CatchesPointer() const override { return true; }

protected:
    UiControl() : UiElement(UiRole::Control) {}
    // A press and release over the control while it was interactable.
    virtual void OnPointerClick() = 0;

private:
    friend class UiGraphic;
    friend class UiSystem;

    void SetPressed(bool pressed) {
        if (pressed == pressed_) return;
        pressed_ = pressed;
        NoteChanged();
    }
    void DeliverClick();

    ControlTint tint_;
    UiGraphic* explicitTarget_ = nullptr;
    int pointerClicks_ = 0;
    bool interactable_ = true;
    bool pressed_ = false;
    bool usesDisabledLook_ = true;
};

}  // namespace tolvar
