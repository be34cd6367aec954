/*
 * Moves an option's value between the pending edit, the applied value and the store. Stored
 * integers and edits pass through Repaired before they become the applied value.
 */
#include "rules/SettingOption.h"

#include <string>

#include "engine/core/Log.h"

namespace tolvar {

SettingOption::SettingOption(std::string_view name, int defaultValue, PreferenceStore& store, OptionRange range)
    : Name(name), Range(range), store_(store), _defaultValue(defaultValue) {}

int SettingOption::Repaired(int value, std::string_view operation) const {
    const int repaired = Range.Repair(value);
    if (repaired != value) {
        Log::Warning("[SettingOption] " + std::string(operation) + ": " + Name + " = " + std::to_string(value) +
                     " is outside " + std::to_string(Range.lowest) + " to " + std::to_string(Range.highest) +
                     ", read as " + std::to_string(repaired));
    }
    return repaired;
}

void SettingOption::Initial() {
    if (!store_.HasKey(Name)) store_.SetInt(Name, _defaultValue);
    _tempData = Repaired(store_.GetInt(Name, _defaultValue), "Initial");
    pendingData_ = _tempData;
}

void SettingOption::StoreData() {
    _tempData = Repaired(pendingData_, "StoreData");
    // Copying the repair back keeps the two values equal: with a range of 0 to 2 and aboveRepair
    // 2, a pending 9 ends as 2 in both and in the store.
    pendingData_ = _tempData;
    store_.SetInt(Name, _tempData);
}

void SettingOption::SetDefult() {
    // Bypasses Repaired, so the constructor's default must itself lie within Range.
    _tempData = _defaultValue;
    pendingData_ = _defaultValue;
    store_.SetInt(Name, _tempData);
}

void SettingOption::DiscardEdit() { pendingData_ = _tempData; }

void SettingOption::Apply(int value) {
    pendingData_ = value;
    StoreData();
}

}  // namespace tolvar
