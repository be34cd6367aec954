#pragma once
// A button: its click listeners run when the pointer presses and releases over it while it is
// interactable (UiSystem), or when code calls Click().
//
// Every button is the same kind of object, so a component that wants to hear every click of a
// screen (the sound player's click sound) collects the buttons under a node
// (CollectComponents<Button>, NodeQuery.h) and adds its listener to each; buttons created after
// that get none.

#include "engine/ui/UiControl.h"
#include "engine/ui/UiEvent.h"

namespace tolvar {

class Button : public UiControl {
public:
    Button() = default;

    UiEvent<>& Clicked() { return clicked_; }
    // Runs the click listeners now, whatever the button's state (a handler called from code).
    void Click() { clicked_.Invoke(); }

protected:
    void OnPointerClick() override { Click(); }

private:
    UiEvent<> clicked_;
};

}  // namespace tolvar
