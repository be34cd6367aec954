/*
 * Translates language values to and from fixed texts through two tables indexed by the
 * enumeration's number. Name supplies the file name that LanguageManager loads, and FromName
 * searches the same table, so a name leads back to the value it came from. The returned views
 * point at string literals and stay valid for the whole run.
 */
#include "shell/MySystemLanguage.h"

namespace tolvar {

namespace {
// Indexed by the enumeration's value.
constexpr std::array<std::string_view, MySystemLanguageNames::kCount> kNames = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan",
    "Chinese", "Czech", "Danish", "Dutch", "English", "Estonian",
    "Faroese", "Finnish", "French", "German", "Greek", "Hebrew",
    "Hungarian", "Icelandic", "Indonesian", "Italian", "Japanese", "Korean",
    "Latvian", "Lithuanian", "Norwegian", "Polish", "Portuguese", "Romanian",
    "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish",
    "Thai", "Turkish", "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown", "Hindi", "ChineseHK", "ChineseTW", "Croatian", "Malay",
    "Luxembourgish",
};

// Same order as kNames: index 15 is "German" there and "Deutsch" here. An entry left out would
// still compile, moving the later languages up by one and leaving the last text empty.
constexpr std::array<std::string_view, MySystemLanguageNames::kCount> kEndonyms = {
    "Afrikaans", "العربية", "Euskara", "Беларуская", "Български",
    "Català", "中文", "Čeština", "Dansk", "Nederlands",
    "English", "Eesti", "Føroyskt", "Suomi", "Français",
    "Deutsch", "Ελληνικά", "עברית", "Magyar", "Íslenska",
    "Bahasa Indonesia", "Italiano", "日本語", "한국어", "Latviešu",
    "Lietuvių", "Norsk", "Polski", "Português", "Română",
    "Русский", "Srpski", "Slovenčina", "Slovenščina", "Español",
    "Svenska", "ไทย", "Türkçe", "Українська", "Tiếng Việt",
    "简体中文", "繁體中文", "Unknown", "हिन्दी", "繁體中文（香港）",
    "繁體中文（台灣）", "Hrvatski", "Bahasa Melayu", "Lëtzebuergesch",
};

}  // namespace

std::string_view MySystemLanguageNames::Name(MySystemLanguage language) {
    const auto i = static_cast<std::size_t>(language);
    // The enumeration is stored in a byte, so a cast from stored data can hold 49 to 255; a value
    // of 200, say, gives "Unknown" instead of reading past the table.
    return i < kNames.size() ? kNames[i] : kNames[static_cast<std::size_t>(MySystemLanguage::Unknown)];
}

std::optional<MySystemLanguage> MySystemLanguageNames::FromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // The match is exact and case-sensitive: "german" finds nothing, while "Unknown" is a name
        // like the others and gives the value Unknown.
        if (kNames[i] == name) return static_cast<MySystemLanguage>(i);
    }
    return std::nullopt;
}

std::string_view MySystemLanguageNames::Endonym(MySystemLanguage language) {
    const auto i = static_cast<std::size_t>(language);
    return i < kEndonyms.size() ? kEndonyms[i] : kEndonyms[static_cast<std::size_t>(MySystemLanguage::Unknown)];
}

const std::array<MySystemLanguage, 46>& MySystemLanguageNames::Shipped() {
    // Filled at compile time, and the size must equal kCount less the values skipped below: 49 - 3
    // = 46. With a new language and an unchanged size the write past the end would stop the build;
    // with one more value skipped, the last slot would stay 0, which is Afrikaans.
    static constexpr std::array<MySystemLanguage, 46> kShipped = [] {
        std::array<MySystemLanguage, 46> out{};
        std::size_t n = 0;
        for (int i = 0; i < kCount; ++i) {
            const auto l = static_cast<MySystemLanguage>(i);
            if (l != MySystemLanguage::Chinese && l != MySystemLanguage::ChineseTraditional &&
                l != MySystemLanguage::Unknown) {
                out[n++] = l;
            }
        }
        return out;
    }();
    return kShipped;
}

}  // namespace tolvar
