/*
 * Stores typed values under a name that EntryName builds from key and field. Saving and loading
 * build it alike, so a value has to be loaded with the key and field it was saved with. Booleans
 * travel as integers, the other types as themselves.
 */
#include "shell/PreferenceStorageUtility.h"

namespace tolvar {

void PreferenceStorageUtility::SaveBool(std::string_view key, bool val, std::string_view field) {
    // Must stay 1 for true, the one value LoadBool accepts as true.
    store_.SetInt(EntryName(key, field), val ? 1 : 0);
}

bool PreferenceStorageUtility::LoadBool(std::string_view key, std::string_view field, bool defaultVal) const {
    // Any integer but 1 (2 included) is false; a missing entry, or one stored as another type,
    // gives the default.
    const std::string name = EntryName(key, field);
    // The default takes the same route as a stored value: true becomes 1, and the comparison below
    // turns it back into true.
    const int missing = defaultVal ? 1 : 0;
    return store_.GetInt(name, missing) == 1;
}

void PreferenceStorageUtility::SaveInt(std::string_view key, std::int32_t val, std::string_view field) {
    // Shares its entry with a boolean of the same key and field: saving 5 here makes LoadBool
    // return false there.
    store_.SetInt(EntryName(key, field), val);
}

std::int32_t PreferenceStorageUtility::LoadInt(std::string_view key, std::string_view field,
                                               std::int32_t defaultVal) const {
    return store_.GetInt(EntryName(key, field), defaultVal);
}

void PreferenceStorageUtility::SaveFloat(std::string_view key, float val, std::string_view field) {
    store_.SetFloat(EntryName(key, field), val);
}

float PreferenceStorageUtility::LoadFloat(std::string_view key, std::string_view field, float defaultVal) const {
    return store_.GetFloat(EntryName(key, field), defaultVal);
}

void PreferenceStorageUtility::SaveString(std::string_view key, std::string_view val, std::string_view field) {
    store_.SetString(EntryName(key, field), val);
}

std::string PreferenceStorageUtility::LoadString(std::string_view key, std::string_view field,
                                                 std::string_view defaultVal) const {
    return store_.GetString(EntryName(key, field), defaultVal);
}

}  // namespace tolvar
