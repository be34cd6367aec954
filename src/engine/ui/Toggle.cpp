/*
 * Keeps an on/off state and shows the node that matches it. The setters ignore an unchanged value,
 * and SetIsOn switches the looks before it notifies, so handlers find them up to date.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Node.h"
#include "engine/ui/ChoiceControl.h"

namespace tolvar {

Toggle::~Toggle() {
    if (group_ != nullptr) group_->Forget(*this);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    ApplyLooks();
    changed_.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    ApplyLooks();
}

void Toggle::SetOnLook(Node* node) {
    onLook_ = node;
    ApplyLooks();
}

void Toggle::SetOffLook(Node* node) {
    offLook_ = node;
    ApplyLooks();
}

void Toggle::ApplyLooks() {
    if (onLook_ != nullptr && onLook_->ActiveSelf() != isOn_) onLook_->SetActive(isOn_);
    if (offLook_ != nullptr && offLook_->ActiveSelf() == isOn_) offLook_->SetActive(!isOn_);
}

void Toggle::OnPointerClick() {
    if (group_ != nullptr) {
        // The entry does not flip itself; the group gets its index and decides.
        group_->SetSelectedIndex(group_->IndexOf(*this));
    } else {
        SetIsOn(!isOn_);
    }
}

}  // namespace tolvar
