#pragma once
// One stored counter of the statistics and achievements: an integer in memory and its entry
// in the preference store under Name (a plain key, no group). The two are synchronised only on
// request: GetData() reads, SetData() writes, Reset() writes 0 and leaves memory alone (the
// screens reload what they show each time they appear).

#include <string>
#include <string_view>

#include "engine/core/PreferenceStore.h"

namespace tolvar {

class StaAndAchOptions {
public:
    // The value in memory is 0 until GetData().
    StaAndAchOptions(std::string_view name, PreferenceStore& store) : Name(name), store_(store) {}

    StaAndAchOptions(const StaAndAchOptions&) = delete;
    StaAndAchOptions& operator=(const StaAndAchOptions&) = delete;

    int TempData() const { return _tempData; }
    void SetTempData(int value) { _tempData = value; }

    // Value := the stored integer; 0 when absent (or stored as another type).
    void GetData() { _tempData = store_.GetInt(Name, 0); }
    void SetData() { store_.SetInt(Name, _tempData); }
    void Reset() { store_.SetInt(Name, 0); }

    // Value + 1 in memory, stopping at INT_MAX: the stored value may have been edited, and a
    // counter must never wrap to a negative number. Not stored.
    void AddOne();

    const std::string Name;

private:
    PreferenceStore& store_;
    int _tempData = 0;
};

}  // namespace tolvar
