#pragma once
// A choice among several entries by index (a row of radio buttons, a stepper): the selected
// index and a change listener.
//
// Entries are either toggles (AddEntry: each a Toggle the player taps, kept so that exactly the
// selected one is on) or only texts (SetOptions, for a control that shows the selected option's
// text and is stepped by code or by its own arrow buttons). SetSelectedIndex tells the listeners
// once per actual change, from code or from a tap (see Toggle for why code counts too). An index
// outside the entries is refused (false, nothing changes): stored option values are untrusted,
// and a choice control showing "entry 9 of 6" has no sound meaning. -1 selects nothing.

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UiElement.h"
#include "engine/ui/UiEvent.h"

namespace tolvar {

class Toggle;

class ChoiceControl : public UiElement {
public:
    ChoiceControl() = default;
    ~ChoiceControl() override;

    // ---- entries ----
    // Appends a toggle entry with an optional text; the toggle joins this control (leaving any
    // other it was in).
    void AddEntry(Toggle& toggle, std::string text = {});
    // Replaces the texts; entries without a toggle are text-only.
    void SetOptions(std::vector<std::string> texts);
    // max(number of toggles, number of texts).
    int Count() const;
    // The toggle of entry i, or null.
    Toggle* EntryToggle(int index) const;
    std::string_view OptionText(int index) const;
    // The index of a toggle entry, or -1.
    int IndexOf(const Toggle& toggle) const;

    // ---- selection ----
    int SelectedIndex() const { return selected_; }
    std::string_view SelectedText() const { return OptionText(selected_); }
    bool SetSelectedIndex(int index);
    bool SetSelectedIndexWithoutNotify(int index);
    UiEvent<int>& Changed() { return changed_; }
    // Steps by `delta` entries, clamped to the ends (or round them with `wrap`).
    void Step(int delta, bool wrap = false);

    // Every entry's toggle made interactable or not at once (entries that cannot be chosen).
    void SetEntriesInteractable(bool interactable);

private:
    friend class Toggle;

    bool Select(int index, bool notify);
    void Forget(const Toggle& toggle);

    std::vector<Toggle*> toggles_;  // entry i's toggle, or null past the toggle entries
    std::vector<std::string> texts_;
    UiEvent<int> changed_;
    int selected_ = -1;
};

}  // namespace tolvar
