#pragma once
// JSON on nlohmann/json without exceptions escaping: parsing returns the value or a clear error,
// typed field reads fall back to the caller's default, and dumping never throws. Used for the
// language files, the remote configuration and plain records, all of which may be damaged.

#include "engine/io/FileIo.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tolvar {

struct JsonParseResult {
    nlohmann::json value;  // null unless Ok
    std::string error;     // empty when Ok

    bool Ok() const { return error.empty(); }
};

class Json {
public:
    // Deeper nesting is refused before parsing: the library recurses when it copies, compares
    // or dumps a value, and a hostile file of a few hundred kilobytes of '[' overflows the stack.
    static constexpr std::size_t kMaxDepth = 128;

    static JsonParseResult Parse(std::string_view text);
    // Reads at most maxBytes; the error names the file.
    static JsonParseResult ParseFile(const std::filesystem::path& file, std::size_t maxBytes);

    // The member `key` of an object; nullptr when `object` is not an object or lacks the key.
    static const nlohmann::json* Find(const nlohmann::json& object, std::string_view key);

    // Typed member reads: the stored value when it is of the right kind and fits, else `fallback`.
    // Integers accept whole numbers written as 3 or 3.0; floats accept any number; bools only
    // true/false; strings only strings.
    static int GetInt(const nlohmann::json& object, std::string_view key, int fallback);
    static std::int64_t GetInt64(const nlohmann::json& object, std::string_view key, std::int64_t fallback);
    static float GetFloat(const nlohmann::json& object, std::string_view key, float fallback);
    static double GetDouble(const nlohmann::json& object, std::string_view key, double fallback);
    static bool GetBool(const nlohmann::json& object, std::string_view key, bool fallback);
    static std::string GetString(const nlohmann::json& object, std::string_view key, std::string_view fallback);

    // Text of a value; invalid UTF-8 inside strings is replaced rather than thrown on.
    static std::string Dump(const nlohmann::json& value, int indent = -1);
};

}  // namespace tolvar
