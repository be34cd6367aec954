/*
 * Cuts a locale string apart from the right (modifier, codeset, then country from language) and
 * keeps the pieces that pass their checks. Current wraps getenv for FromEnvironment, which picks
 * one variable and hands its text to Parse. Parse starts from the default Locale, so a bad
 * language gives plain English, while a bad country or modifier is just left empty.
 */
#include "engine/platform/Locale.h"

#include <cstdlib>

namespace tolvar {

namespace {

// True for an empty string too, so a caller that needs text must check the length as well.
bool AllAsciiLetters(std::string_view s) {
    for (char c : s) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    }
    return true;
}

bool AllDigits(std::string_view s) {
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

}  // namespace

Locale Locale::Parse(std::string_view value) {
    Locale locale;
    std::string_view modifier;
    if (auto at = value.find('@'); at != std::string_view::npos) {
        modifier = value.substr(at + 1);
        value = value.substr(0, at);
    }
    if (auto dot = value.find('.'); dot != std::string_view::npos) value = value.substr(0, dot);
    if (value.empty() || value == "C" || value == "POSIX") return locale;

    // '-' as well as '_': a BCP 47 tag ("pt-BR") is a common hand-set value.
    std::string_view language = value, country;
    // Splits at the first separator only: "zh-Hant-TW" leaves "Hant-TW" as the country, which
    // fails the length check below, so the result is "zh" with no country.
    if (auto sep = value.find_first_of("_-"); sep != std::string_view::npos) {
        language = value.substr(0, sep);
        country = value.substr(sep + 1);
    }
    if (language.size() < 2 || language.size() > 3 || !AllAsciiLetters(language)) return locale;
    locale.language = Lower(language);
    if ((country.size() == 2 && AllAsciiLetters(country)) || (country.size() == 3 && AllDigits(country))) {
        locale.country = Upper(country);
    }
    if (AllAsciiLetters(modifier) && modifier.size() <= 16) locale.modifier = Lower(modifier);
    return locale;
}

Locale Locale::FromEnvironment(const EnvLookup& env) {
    if (env) {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            std::optional<std::string> value = env(name);
            // The first non-empty variable decides even if Parse cannot read it: LC_ALL=C with
            // LANG=pt_BR gives English.
            if (value && !value->empty()) return Parse(*value);
        }
    }
    return Locale();
}

Locale Locale::Current() {
    return FromEnvironment([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (!value) return std::nullopt;
        return std::string(value);
    });
}

}  // namespace tolvar
