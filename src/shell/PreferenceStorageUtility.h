#pragma once
// The storage utility over the engine's preference store. Every call goes straight to the
// store, with no cache of its own: the store is the one copy, and each write is durable when
// the call returns.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/PreferenceStore.h"
#include "registry/IStorageUtility.h"

namespace tolvar {

class PreferenceStorageUtility final : public IStorageUtility {
public:
    // The store outlives the utility (it belongs to the program or the test).
    explicit PreferenceStorageUtility(PreferenceStore& store) : store_(store) {}

    void SaveBool(std::string_view key, bool val, std::string_view field) override;
    bool LoadBool(std::string_view key, std::string_view field, bool defaultVal) const override;

    void SaveInt(std::string_view key, std::int32_t val, std::string_view field) override;
    std::int32_t LoadInt(std::string_view key, std::string_view field, std::int32_t defaultVal) const override;

    void SaveFloat(std::string_view key, float val, std::string_view field) override;
    float LoadFloat(std::string_view key, std::string_view field, float defaultVal) const override;

    void SaveString(std::string_view key, std::string_view val, std::string_view field) override;
    std::string LoadString(std::string_view key, std::string_view field,
                           std::string_view defaultVal) const override;

private:
    PreferenceStore& store_;
};

}  // namespace tolvar
