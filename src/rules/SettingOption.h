#pragma once
// One integer game option backed by the preference store.
//
// The option keeps two values: the applied one, which the game reads, and the pending one, which
// the settings screen edits. Keeping both (rather than writing every control change straight to
// the store) lets the screen discard an edit by leaving a page and lets the restart check compare
// the two before anything is applied.

#include <limits>
#include <string>
#include <string_view>

#include "engine/core/PreferenceStore.h"

namespace tolvar {

// The values an option may take and what a value outside them is read as: the value whose
// behaviour the game already gives it (a yes/no option tests for 1, so anything else is off;
// a deck no table knows is the default deck). The store is outside input, and reading such a
// value once, here, keeps the rules, the table, the seats and the statistics in agreement.
// The default range takes every value.
struct OptionRange {
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();
    int belowRepair = 0;
    int aboveRepair = 0;

    int Repair(int value) const {
        if (value < lowest) return belowRepair;
        if (value > highest) return aboveRepair;
        return value;
    }
};

class SettingOption {
public:
    // Applied and pending values start at 0 until Initial() reads the store.
    SettingOption(std::string_view name, int defaultValue, PreferenceStore& store, OptionRange range = {});

    SettingOption(const SettingOption&) = delete;
    SettingOption& operator=(const SettingOption&) = delete;

    // Writes the default under Name when the store has no entry, then loads the stored integer
    // into the applied and pending values. An entry stored with another type reads as the default;
    // a value outside the range reads as its repair (logged; the store keeps what it holds).
    void Initial();
    // Applied value := pending value (repaired when out of range), and store it.
    void StoreData();
    // Applied and pending value := default, and store it.
    void SetDefult();
    // Pending value := applied value (an edit is dropped).
    void DiscardEdit();

    // Pending value := value, then StoreData(): for start-up code, tools and tests that set an
    // option directly without the settings screen.
    void Apply(int value);

    int TempData() const { return _tempData; }
    int DefaultValue() const { return _defaultValue; }
    int PendingData() const { return pendingData_; }
    // Written by the settings screen's controls only.
    void SetPendingData(int value) { pendingData_ = value; }

    // A yes/no option is on exactly when its applied value is 1 (2 is not "on").
    bool IsOn() const { return _tempData == 1; }

    // The option's key in the preference store.
    const std::string Name;
    const OptionRange Range;

private:
    // value, or its repair with a line in the developer log.
    int Repaired(int value, std::string_view operation) const;

    PreferenceStore& store_;
    int _tempData = 0;
    int _defaultValue = 0;
    int pendingData_ = 0;
};

}  // namespace tolvar
