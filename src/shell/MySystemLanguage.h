#pragma once
// The languages the game knows. The value's name is also its language file's name
// ("Language/English.json"); the numbers are fixed, since stored choices and layouts name them.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tolvar {

enum class MySystemLanguage : std::uint8_t {
    Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6,
    Czech = 7, Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13,
    French = 14, German = 15, Greek = 16, Hebrew = 17, Hungarian = 18, Icelandic = 19, Indonesian = 20,
    Italian = 21, Japanese = 22, Korean = 23, Latvian = 24, Lithuanian = 25, Norwegian = 26, Polish = 27,
    Portuguese = 28, Romanian = 29, Russian = 30, SerboCroatian = 31, Slovak = 32, Slovenian = 33, Spanish = 34,
    Swedish = 35, Thai = 36, Turkish = 37, Ukrainian = 38, Vietnamese = 39, ChineseSimplified = 40,
    ChineseTraditional = 41, Unknown = 42, Hindi = 43, ChineseHK = 44, ChineseTW = 45, Croatian = 46,
    Malay = 47, Luxembourgish = 48,
};

class MySystemLanguageNames {
public:
    static constexpr int kCount = 49;

    // "English" for English; "Unknown" for a value outside the enumeration.
    static std::string_view Name(MySystemLanguage language);
    // The value whose name is exactly `name`; nullopt for anything else.
    static std::optional<MySystemLanguage> FromName(std::string_view name);
    // The languages the device mapping can produce, in the enumeration's order: every value but
    // Chinese, ChineseTraditional and Unknown. The build ships a file for each.
    static const std::array<MySystemLanguage, 46>& Shipped();
    // The language's own name for itself ("Deutsch", "日本語"), for the settings' list.
    static std::string_view Endonym(MySystemLanguage language);
};

}  // namespace tolvar
