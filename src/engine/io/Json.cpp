/*
 * Parses JSON text into nlohmann values and reads typed members back out, turning malformed input
 * into an error text or a fallback. Parse scans the bracket depth before it hands the text to the
 * library, and ParseFile puts a size-limited file read in front of Parse. The typed getters look
 * their member up through Find, and the two integer ones then pass it to WholeNumber, so a missing
 * key, a wrong kind and an out-of-range number all end in the caller's default.
 */
#include "engine/io/Json.h"

#include <cmath>
#include <limits>

namespace tolvar {

namespace {

// Depth of the deepest array/object, counting brackets outside strings; stops early past limit.
std::size_t NestingDepth(std::string_view text, std::size_t limit) {
    // This only counts and does not validate: mismatched brackets and unclosed strings go through
    // and are left for the parser to reject.
    std::size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // A backslash shields exactly one following character, so in "a\"[" the inner quote
            // does not end the string and the bracket is not counted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{') {
            // With a limit of 128 the 129th open bracket returns 129 at once, while a text that
            // reaches exactly 128 is scanned to its end and accepted.
            if (++depth > deepest && (deepest = depth) > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closing bracket at depth 0 is skipped by the condition above, because the
            // unsigned count would wrap round to a huge value.
            --depth;
        }
    }
    return deepest;
}

// "[json.exception.parse_error.101] parse error at line 1..." reads better without the tag.
std::string WithoutTag(const char* what) {
    std::string_view text(what);
    if (!text.empty() && text.front() == '[') {
        auto end = text.find("] ");
        if (end != std::string_view::npos) text.remove_prefix(end + 2);
    }
    return std::string(text);
}

// Whole number within [lo, hi], written either as an integer or as an integral float.
bool WholeNumber(const nlohmann::json& v, std::int64_t lo, std::int64_t hi, std::int64_t* out) {
    std::int64_t n;
    // The library reports unsigned values as integers too, so this test has to come first.
    // Otherwise 9223372036854775808 would be read as a signed number and wrap to a negative one.
    if (v.is_number_unsigned()) {
        std::uint64_t u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
        n = static_cast<std::int64_t>(u);
    } else if (v.is_number_integer()) {
        n = v.get<std::int64_t>();
    } else if (v.is_number_float()) {
        // 3.0 equals its truncation and becomes 3; 3.5 does not and is refused.
        double d = v.get<double>();
        // [-2^63, 2^63): every double in it converts exactly to int64.
        if (!std::isfinite(d) || d != std::trunc(d) || d < -9223372036854775808.0 || d >= 9223372036854775808.0) {
            return false;
        }
        n = static_cast<std::int64_t>(d);
    } else {
        return false;
    }
    // *out is written only on success, so callers may leave their variable uninitialised as long
    // as they read it only after true.
    if (n < lo || n > hi) return false;
    *out = n;
    return true;
}

}  // namespace

JsonParseResult Json::Parse(std::string_view text) {
    JsonParseResult result;
    if (NestingDepth(text, kMaxDepth) > kMaxDepth) {
        result.error = "nesting deeper than " + std::to_string(kMaxDepth) + " levels";
        return result;
    }
    try {
        result.value = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        // Resetting the value keeps the rule that it is null whenever an error is set.
        result.value = nullptr;
        result.error = WithoutTag(e.what());
    } catch (const std::exception& e) {  // allocation failure on a huge document
        result.value = nullptr;
        result.error = e.what();
    }
    return result;
}

JsonParseResult Json::ParseFile(const std::filesystem::path& file, std::size_t maxBytes) {
    FileReadResult read = FileIo::Read(file, maxBytes);
    if (!read.Ok()) {
        JsonParseResult result;
        // The read error already names the file and is passed on as it is; a parse error does not,
        // so it gets the name as a prefix below.
        result.error = read.error;
        return result;
    }
    JsonParseResult result = Parse(read.Text());
    if (!result.Ok()) result.error = "'" + file.string() + "': " + result.error;
    return result;
}

const nlohmann::json* Json::Find(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    // The pointer leads into the caller's object, so it must not be used after that object is
    // destroyed or the member removed.
    return it == object.end() ? nullptr : &*it;
}

int Json::GetInt(const nlohmann::json& object, std::string_view key, int fallback) {
    const nlohmann::json* v = Find(object, key);
    std::int64_t n;
    // Passing the limits of int makes the cast below lossless: 3000000000 gives the fallback, not
    // a wrapped number.
    if (!v || !WholeNumber(*v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), &n)) return fallback;
    return static_cast<int>(n);
}

std::int64_t Json::GetInt64(const nlohmann::json& object, std::string_view key, std::int64_t fallback) {
    const nlohmann::json* v = Find(object, key);
    std::int64_t n;
    if (!v ||
        !WholeNumber(*v, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(), &n)) {
        return fallback;
    }
    return n;
}

double Json::GetDouble(const nlohmann::json& object, std::string_view key, double fallback) {
    const nlohmann::json* v = Find(object, key);
    return v && v->is_number() ? v->get<double>() : fallback;
}

float Json::GetFloat(const nlohmann::json& object, std::string_view key, float fallback) {
    const nlohmann::json* v = Find(object, key);
    if (!v || !v->is_number()) return fallback;
    // Reading as double first lets the range be tested before narrowing: 1e39 gives the fallback.
    // Infinity and NaN skip that test because float can hold them.
    double d = v->get<double>();
    // Out of float range would be undefined to convert.
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return fallback;
    return static_cast<float>(d);
}

bool Json::GetBool(const nlohmann::json& object, std::string_view key, bool fallback) {
    const nlohmann::json* v = Find(object, key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

std::string Json::GetString(const nlohmann::json& object, std::string_view key, std::string_view fallback) {
    const nlohmann::json* v = Find(object, key);
    return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

std::string Json::Dump(const nlohmann::json& value, int indent) {
    try {
        return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception&) {
        return "null";  // only allocation failure remains
    }
}

}  // namespace tolvar
