#pragma once
// The device's locale on a desktop: the first non-empty of LC_ALL, LC_MESSAGES and LANG, in the
// POSIX form language[_COUNTRY][.codeset][@modifier] ("pt_BR.UTF-8", "sr_RS@latin"). "C",
// "POSIX", an empty value or anything unreadable is English with no country, which is what a
// program without a locale shows anyway.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tolvar {

struct Locale {
    std::string language = "en";  // ISO 639 code, lower case ("pt", "zh")
    std::string country;          // ISO 3166 code, upper case ("BR", "TW"), or a UN M.49 area ("419"); may be empty
    std::string modifier;         // after '@' ("latin"), usually empty

    // Reads one environment variable; nullopt when unset. Injected so tests leave the process alone.
    using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

    static Locale Parse(std::string_view value);
    static Locale FromEnvironment(const EnvLookup& env);
    static Locale Current();  // from the process environment

    bool operator==(const Locale&) const = default;
};

}  // namespace tolvar
