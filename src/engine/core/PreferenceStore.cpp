/*
 * Holds preferences in one ordered map from key to a variant of int, float or text. A write
 * replaces the whole variant, so a key has one type at a time. No getter converts: after SetInt(k,
 * 1) and SetFloat(k, 2), GetInt(k) finds the key but std::get_if yields null.
 */
#include "engine/core/PreferenceStore.h"

namespace tolvar {

// True whatever type is stored, so a typed read of the key can still give its default.
bool MemoryPreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int MemoryPreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float MemoryPreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

void MemoryPreferenceStore::SetInt(std::string_view key, int value) { values_.insert_or_assign(std::string(key), value); }
void MemoryPreferenceStore::SetFloat(std::string_view key, float value) { values_.insert_or_assign(std::string(key), value); }
void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    // Both copies are owned by the map, so the caller's buffers may go once this returns.
    values_.insert_or_assign(std::string(key), std::string(value));
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryPreferenceStore::DeleteAll() { values_.clear(); }

}  // namespace tolvar
