/*
 * Turns the saved game into JSON text and back. Writing appends straight to a string, while
 * reading builds a JSON tree first and converts it afterwards. Both directions visit the members
 * of GameData through ForEachGameDataMember, and the type of each member picks its branch in
 * AppendMember or ParseMember, so the two must agree on the form of every type. The path of the
 * value at hand travels along as `where`, for error messages. Reading checks repeated keys, then
 * member names and types, and value ranges last.
 */
#include "round/SaveDataJson.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "round/SaveDataFormat.h"

namespace tolvar {
namespace {

using nlohmann::json;

// ---- writing ----

void AppendInt(std::string& out, std::int32_t v) { out += std::to_string(v); }

// The keys must stay equal to kNames in ParseCard, which refuses a card with any other set.
void AppendCard(std::string& out, const Card_I& c) {
    out += "{\"card_number\": ";
    AppendInt(out, c.card_number);
    out += ", \"card_suit\": ";
    AppendInt(out, static_cast<std::int32_t>(c.card_suit));
    out += ", \"deck_number\": ";
    AppendInt(out, c.deck_number);
    out += '}';
}

// The shortest text that reads back to the same float. JSON readers (ours included) parse
// numbers as doubles, and for two floats in 2^32 the shortest float text lands so near a
// midpoint that double-then-float rounds the other way; those get the double's exact shortest
// form instead. Negative zero keeps a fraction so that a reader takes it for a float and keeps
// its sign.
bool AppendFloat(std::string& out, float v) {
    // to_chars would write "inf" or "nan", which JSON has no token for; AppendMember turns the
    // false into an error with the member's path.
    if (!std::isfinite(v)) return false;
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    double back = 0;
    std::from_chars(buf, r.ptr, back);
    // Every float is exactly a double, so the double's text reads back to that very double and
    // narrows to v without a second rounding.
    if (static_cast<float>(back) != v) r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v));
    out.append(buf, r.ptr);
    if (v == 0 && std::signbit(v)) out += ".0";
    return true;
}

// The type is picked at compile time. The last branch takes integers and enumerations alike and
// casts them to 32 bits, so a member of a wider type needs a branch of its own, here and in
// ParseMember.
template <class T>
void AppendMember(std::string& out, const T& m, const std::string& where) {
    if constexpr (std::is_same_v<T, std::vector<Card_I>>) {
        out += '[';
        for (std::size_t i = 0; i < m.size(); ++i) {
            if (i > 0) out += ", ";
            AppendCard(out, m[i]);
        }
        out += ']';
    } else if constexpr (std::is_same_v<T, std::vector<Seat>>) {
        out += '[';
        for (std::size_t i = 0; i < m.size(); ++i) {
            if (i > 0) out += ", ";
            AppendInt(out, static_cast<std::int32_t>(m[i]));
        }
        out += ']';
    } else if constexpr (std::is_same_v<T, Card_I>) {
        AppendCard(out, m);
    } else if constexpr (std::is_same_v<T, bool>) {
        out += m ? "true" : "false";
    } else if constexpr (std::is_same_v<T, float>) {
        if (!AppendFloat(out, m)) throw SaveDataError(where + ": a float that is not finite cannot be shown as JSON");
    } else {
        AppendInt(out, static_cast<std::int32_t>(m));
    }
}

// ---- reading ----

[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw SaveDataError(where + ": " + what); }

std::int32_t ParseInt(const json& j, const std::string& where) {
    // The parser stores integers without a minus sign as unsigned, and these must be compared as
    // such: read as int64, 18446744073709551615 would turn into -1 and pass the range check.
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) Fail(where, "integer out of 32-bit range");
        return static_cast<std::int32_t>(v);
    }
    // A number written with a fraction or exponent is a float to the parser, so 2.0 is refused
    // even though its value is whole.
    if (!j.is_number_integer()) Fail(where, "must be an integer");
    const auto v = j.get<std::int64_t>();
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        Fail(where, "integer out of 32-bit range");
    return static_cast<std::int32_t>(v);
}

float ParseFloat(const json& j, const std::string& where) {
    if (!j.is_number()) Fail(where, "must be a number");
    const double d = j.get<double>();
    // Anything short of half a step beyond the largest float rounds to it ("3.4028235e+38",
    // the largest float's own shortest text, is a little above it).
    const double limit = static_cast<double>(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103);
    // The limit itself is excluded: it is 2^128 - 2^103, halfway between the largest float and
    // 2^128, and the tie would round to infinity.
    if (!std::isfinite(d) || std::fabs(d) >= limit) Fail(where, "number out of 32-bit float range");
    return static_cast<float>(d);
}

// An object with exactly the given members, in any order.
template <class Names>
void RequireMembers(const json& j, const Names& names, const std::string& where) {
    // Once this returns, callers can use at() on the listed names without a json exception, which
    // nothing outside the parse call would turn into a SaveDataError.
    if (!j.is_object()) Fail(where, "must be an object");
    for (const auto& name : names)
        if (!j.contains(name)) Fail(where, std::string("missing member \"") + name + "\"");
    for (const auto& [key, value] : j.items()) {
        bool known = false;
        for (const auto& name : names) known = known || key == name;
        if (!known) Fail(where, "unknown member \"" + key + "\"");
    }
}

Card_I ParseCard(const json& j, const std::string& where) {
    static constexpr const char* kNames[] = {"card_number", "card_suit", "deck_number"};
    RequireMembers(j, kNames, where);
    Card_I c;
    c.card_number = ParseInt(j.at("card_number"), where + ".card_number");
    // Any 32-bit integer gets through the cast; the range of the enumeration is left to Validate
    // at the end of Parse.
    c.card_suit = static_cast<CardSuit>(ParseInt(j.at("card_suit"), where + ".card_suit"));
    c.deck_number = ParseInt(j.at("deck_number"), where + ".deck_number");
    return c;
}

// Lists are appended to, not replaced, so `m` must come in empty.
template <class T>
void ParseMember(const json& j, T& m, const std::string& where) {
    if constexpr (std::is_same_v<T, std::vector<Card_I>> || std::is_same_v<T, std::vector<Seat>>) {
        if (!j.is_array()) Fail(where, "must be an array");
        m.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            // Gives paths such as "retractStack[1].drawPile[3]", to which ParseCard adds
            // ".card_suit".
            const std::string at = where + "[" + std::to_string(i) + "]";
            if constexpr (std::is_same_v<T, std::vector<Card_I>>) m.push_back(ParseCard(j[i], at));
            else m.push_back(static_cast<Seat>(ParseInt(j[i], at)));
        }
    } else if constexpr (std::is_same_v<T, Card_I>) {
        m = ParseCard(j, where);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) Fail(where, "must be true or false");
        m = j.get<bool>();
    } else if constexpr (std::is_same_v<T, float>) {
        m = ParseFloat(j, where);
    } else {
        m = static_cast<T>(ParseInt(j, where));
    }
}

// Visits a throwaway GameData just for its names, so the names Parse requires cannot drift from
// the members it fills.
std::vector<std::string> GameDataNames() {
    std::vector<std::string> names;
    GameData g;
    ForEachGameDataMember(g, [&](const char* name, auto&) { names.emplace_back(name); });
    return names;
}

}  // namespace

// Does not call Validate: an integer or enumeration out of range is written as it stands, and only
// Parse refuses it.
std::string SaveDataJson::Dump(const SaveData& data) {
    std::string out = "{\"retractStack\": [";
    for (std::size_t i = 0; i < data.retractStack.size(); ++i) {
        // The separator goes in front of each snapshot after the first, so none trails the last;
        // an empty stack gives {"retractStack": []} on one line.
        out += i == 0 ? "\n  {\n" : ",\n  {\n";
        bool first = true;
        ForEachGameDataMember(data.retractStack[i], [&](const char* name, const auto& m) {
            if (!first) out += ",\n";
            first = false;
            out += "    \"";
            // Names go out unescaped, so they must hold no quote or backslash.
            out += name;
            out += "\": ";
            AppendMember(out, m, "retractStack[" + std::to_string(i) + "]." + name);
        });
        out += "\n  }";
    }
    out += data.retractStack.empty() ? "]}\n" : "\n]}\n";
    return out;
}

SaveData SaveDataJson::Parse(std::string_view text) {
    // The DOM keeps one value per key, so a repeated key would silently win or lose; it is an
    // error instead. The callback sees each key as it is parsed.
    std::vector<std::set<std::string>> keys;
    std::string repeated;
    // Keeps one set of keys per object still open, innermost last. The same key in two objects is
    // therefore no repeat: each card of a list has its own card_number. Only the first repeat is
    // remembered.
    const json::parser_callback_t watch = [&](int, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::object_start) {
            keys.emplace_back();
        } else if (event == json::parse_event_t::object_end) {
            if (!keys.empty()) keys.pop_back();
        } else if (event == json::parse_event_t::key && !keys.empty()) {
            const auto& key = parsed.get_ref<const std::string&>();
            if (!keys.back().insert(key).second && repeated.empty()) repeated = key;
        }
        // Returning false would drop the value from the tree.
        return true;
    };
    json j;
    try {
        j = json::parse(text.begin(), text.end(), watch);
    } catch (const json::exception& e) {
        throw SaveDataError(std::string("not valid JSON: ") + e.what());
    }
    // Checked after the parse, so text that is also malformed is reported as invalid JSON instead.
    if (!repeated.empty()) throw SaveDataError("member \"" + repeated + "\" appears twice in one object");

    static constexpr const char* kRoot[] = {"retractStack"};
    RequireMembers(j, kRoot, "the document");
    const json& stack = j.at("retractStack");
    if (!stack.is_array()) Fail("retractStack", "must be an array");

    // Collected once, at the first Parse that gets this far.
    static const std::vector<std::string> names = GameDataNames();
    SaveData data;
    data.retractStack.reserve(stack.size());
    for (std::size_t i = 0; i < stack.size(); ++i) {
        const std::string where = "retractStack[" + std::to_string(i) + "]";
        RequireMembers(stack[i], names, where);
        GameData& g = data.retractStack.emplace_back();
        // RequireMembers has just proved that every name is present, so at() finds it whatever
        // order the text used.
        ForEachGameDataMember(g, [&](const char* name, auto& m) { ParseMember(stack[i].at(name), m, where + "." + name); });
    }
    // Up to here only types and the 32-bit range were checked: a card_number of 15 gets this far
    // and is refused here.
    SaveDataFormat::Validate(data);
    return data;
}

}  // namespace tolvar
