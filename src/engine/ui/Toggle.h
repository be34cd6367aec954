#pragma once
// An on/off switch (a check box), or one entry of a choice control.
//
// SetIsOn tells the change listeners once per actual change, whether the change came from the
// pointer or from code (a settings screen filled from stored values runs its handlers like a
// player's taps; handlers that must not react then check their own flag). SetIsOnWithoutNotify
// changes the state silently. A click flips a free toggle; a click on an entry of a choice
// control selects that entry (and never switches the selected one off).
//
// The "on look" is a node shown exactly while the toggle is on (its check mark), the "off look"
// one shown while it is off; both are optional.

#include "engine/ui/UiControl.h"
#include "engine/ui/UiEvent.h"

namespace tolvar {

class ChoiceControl;
class Node;

class Toggle : public UiControl {
public:
    Toggle() = default;
    ~Toggle() override;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    UiEvent<bool>& Changed() { return changed_; }

    void SetOnLook(Node* node);
    void SetOffLook(Node* node);
    Node* OnLook() const { return onLook_; }
    Node* OffLook() const { return offLook_; }

    // The choice control this toggle is an entry of, or null.
    ChoiceControl* Group() const { return group_; }

protected:
    void OnPointerClick() override;

private:
    friend class ChoiceControl;

    void ApplyLooks();

    UiEvent<bool> changed_;
    ChoiceControl* group_ = nullptr;  // unlinked by either side's destructor
    Node* onLook_ = nullptr;          // looks: nodes in the toggle's own subtree
    Node* offLook_ = nullptr;
    bool isOn_ = false;
};

}  // namespace tolvar
