#pragma once
// Typed key-value storage for the registry's models and systems.
//
// An entry is addressed by a group (`field`) and a `key`; its name in the preference store is
// the group, a full stop and the key ("GeneralStats" + "TimePlayed" -> GeneralStats.TimePlayed).
// Stored forms: a bool as the integer 1 or 0 (it loads as true exactly when the integer is 1),
// 32-bit integers, 32-bit floats, texts, and objects as the JSON text of their public fields.
// A missing entry loads as the caller's default; nothing is reported.
//
// Objects: T needs nlohmann/json's to_json/from_json, most simply
// NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(T, fields...), which also leaves a field that
// the stored text lacks at T's own default (a record saved by an older build still loads). The
// stored text is untrusted: text that is not JSON, or JSON of another shape, loads as the
// default with one log line, never an exception.
//
// The object members are templates over the virtual text operations, so the interface stays
// header-only and usable without linking the shell.

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "registry/ServiceRegistry.h"

namespace tolvar {

class IStorageUtility : public IUtility {
public:
    // The preference-store name of an entry.
    static std::string EntryName(std::string_view key, std::string_view field) {
        std::string name;
        name.reserve(field.size() + 1 + key.size());
        name.append(field).append(".").append(key);
        return name;
    }

    virtual void SaveBool(std::string_view key, bool val, std::string_view field) = 0;
    virtual bool LoadBool(std::string_view key, std::string_view field, bool defaultVal) const = 0;

    virtual void SaveInt(std::string_view key, std::int32_t val, std::string_view field) = 0;
    virtual std::int32_t LoadInt(std::string_view key, std::string_view field, std::int32_t defaultVal) const = 0;

    virtual void SaveFloat(std::string_view key, float val, std::string_view field) = 0;
    virtual float LoadFloat(std::string_view key, std::string_view field, float defaultVal) const = 0;

    virtual void SaveString(std::string_view key, std::string_view val, std::string_view field) = 0;
    virtual std::string LoadString(std::string_view key, std::string_view field,
                                   std::string_view defaultVal) const = 0;

    template <class T>
    void SaveObject(std::string_view key, const T& val, std::string_view field) {
        std::string text;
        try {
            text = Json::Dump(nlohmann::json(val));
        } catch (const std::exception& e) {
            // A type whose to_json throws: keep what was stored rather than write a broken entry.
            Log::Error("[IStorageUtility] SaveObject: " + EntryName(key, field) + " not saved: " + e.what());
            return;
        }
        SaveString(key, text, field);
    }

    // defaultVal when the entry is missing or empty, or does not hold a T.
    template <class T>
    T LoadObject(std::string_view key, std::string_view field, T defaultVal) const {
        const std::string text = LoadString(key, field, {});
        if (text.empty()) return defaultVal;
        JsonParseResult parsed = Json::Parse(text);
        if (!parsed.Ok()) {
            Log::Warning("[IStorageUtility] LoadObject: " + EntryName(key, field) +
                         " is not valid JSON, the default is used: " + parsed.error);
            return defaultVal;
        }
        try {
            return parsed.value.template get<T>();
        } catch (const std::exception& e) {
            Log::Warning("[IStorageUtility] LoadObject: " + EntryName(key, field) +
                         " does not hold the expected record, the default is used: " + e.what());
            return defaultVal;
        }
    }
};

}  // namespace tolvar
