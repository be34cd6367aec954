/*
 * Keeps a selected index in step with a row of toggles and a list of texts that share the same
 * numbering. Both public setters go through Select, which checks the index, stores it and switches
 * the two toggles concerned. Each toggle points back at its control through group_, so joining,
 * leaving and destruction must update both sides.
 */
#include "engine/ui/ChoiceControl.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace tolvar {

// The toggles are not owned and may outlive the control, so their pointers back to it are cleared
// here.
ChoiceControl::~ChoiceControl() {
    for (Toggle* t : toggles_) {
        if (t != nullptr) t->group_ = nullptr;
    }
}

void ChoiceControl::AddEntry(Toggle& toggle, std::string text) {
    if (toggle.group_ != nullptr) toggle.group_->Forget(toggle);
    // Toggle entries come first, in the order they are added; texts set before stay theirs.
    const std::size_t index = toggles_.size();
    toggles_.push_back(&toggle);
    if (texts_.size() <= index) texts_.resize(index + 1);
    // An empty text does not wipe one that SetOptions stored for this index earlier.
    if (!text.empty() || texts_[index].empty()) texts_[index] = std::move(text);
    toggle.group_ = this;
    // The index may have been selected while it was still a text-only entry, so the new toggle
    // takes its state from the selection, silently.
    toggle.SetIsOnWithoutNotify(static_cast<int>(index) == selected_);
}

void ChoiceControl::SetOptions(std::vector<std::string> texts) {
    texts_ = std::move(texts);
    // With 3 toggles and entry 5 selected, a new list of 4 texts makes the count 4, and the
    // selection drops to -1 without telling the listeners.
    if (selected_ >= Count()) Select(-1, false);
}

int ChoiceControl::Count() const { return static_cast<int>(std::max(toggles_.size(), texts_.size())); }

Toggle* ChoiceControl::EntryToggle(int index) const {
    if (index < 0 || index >= static_cast<int>(toggles_.size())) return nullptr;
    return toggles_[static_cast<std::size_t>(index)];
}

std::string_view ChoiceControl::OptionText(int index) const {
    if (index < 0 || index >= static_cast<int>(texts_.size())) return {};
    return texts_[static_cast<std::size_t>(index)];
}

int ChoiceControl::IndexOf(const Toggle& toggle) const {
    for (std::size_t i = 0; i < toggles_.size(); ++i) {
        if (toggles_[i] == &toggle) return static_cast<int>(i);
    }
    return -1;
}

bool ChoiceControl::SetSelectedIndex(int index) { return Select(index, true); }
bool ChoiceControl::SetSelectedIndexWithoutNotify(int index) { return Select(index, false); }

bool ChoiceControl::Select(int index, bool notify) {
    if (index < -1 || index >= Count()) return false;
    if (index == selected_) {
        // A tap on the selected entry: it stays on (its toggle did not flip).
        if (Toggle* t = EntryToggle(index)) t->SetIsOnWithoutNotify(true);
        return true;
    }
    const int previous = selected_;
    // Stored before the toggles switch, so a listener that runs during the switch already reads
    // the new index.
    selected_ = index;
    // Switch the old entry off before the new one on, so toggle listeners never see two on.
    Toggle* oldToggle = EntryToggle(previous);
    Toggle* newToggle = EntryToggle(index);
    if (notify) {
        if (oldToggle != nullptr) oldToggle->SetIsOn(false);
        if (newToggle != nullptr) newToggle->SetIsOn(true);
        changed_.Invoke(index);
    } else {
        if (oldToggle != nullptr) oldToggle->SetIsOnWithoutNotify(false);
        if (newToggle != nullptr) newToggle->SetIsOnWithoutNotify(true);
    }
    return true;
}

void ChoiceControl::Step(int delta, bool wrap) {
    const int count = Count();
    if (count == 0) return;
    // With nothing selected the step counts from entry 0, so a delta of 1 among several entries
    // lands on entry 1.
    int index = (selected_ < 0 ? 0 : selected_) + delta;
    if (wrap) {
        index %= count;
        // The remainder of a negative number is negative or zero in C++: stepping -1 from entry 0
        // of 6 gives -1, which becomes 5.
        if (index < 0) index += count;
    } else {
        index = std::clamp(index, 0, count - 1);
    }
    SetSelectedIndex(index);
}

void ChoiceControl::SetEntriesInteractable(bool interactable) {
    for (Toggle* t : toggles_) {
        if (t != nullptr) t->SetInteractable(interactable);
    }
}

void ChoiceControl::Forget(const Toggle& toggle) {
    for (auto& t : toggles_) {
        // The slot is emptied, not erased, because erasing it would shift the later toggles away
        // from their texts and the selected index.
        if (t == &toggle) t = nullptr;
    }
}

}  // namespace tolvar
