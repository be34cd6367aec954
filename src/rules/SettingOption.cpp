#include "rules/SettingOption.h"

namespace tolvar {

SettingOption::SettingOption(std::string_view name, int defaultValue, PreferenceStore& store)
    : Name(name), store_(store), _defaultValue(defaultValue) {}

void SettingOption::Initial() {
    if (!store_.HasKey(Name)) store_.SetInt(Name, _defaultValue);
    _tempData = store_.GetInt(Name, _defaultValue);
    pendingData_ = _tempData;
}

void SettingOption::StoreData() {
    _tempData = pendingData_;
    store_.SetInt(Name, _tempData);
}

void SettingOption::SetDefult() {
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
