/*
 * Decides which language the manager is asked to load: a choice, when set, goes before the locale,
 * which Map turns into a language. InitLoadLanguange and CheakLanguangeChange both hand
 * CurrentLanguage to the manager and differ in what they do when it returns false.
 */
#include "shell/LanguageLinser_System.h"

#include <string_view>
#include <utility>

#include "shell/LanguageManager.h"

namespace tolvar {

namespace {

struct CodeLanguage {
    std::string_view code;
    MySystemLanguage language;
};

using L = MySystemLanguage;

// Language codes as a phone reports them; "in" is the old code for Indonesian that some
// systems still give.
constexpr CodeLanguage kCodes[] = {
    {"af", L::Afrikaans}, {"ar", L::Arabic},     {"be", L::Belarusian}, {"bg", L::Bulgarian},
    {"ca", L::Catalan},   {"cs", L::Czech},      {"da", L::Danish},     {"de", L::German},
    {"el", L::Greek},     {"en", L::English},    {"es", L::Spanish},    {"et", L::Estonian},
    {"eu", L::Basque},    {"fi", L::Finnish},    {"fo", L::Faroese},    {"fr", L::French},
    {"he", L::Hebrew},    {"hi", L::Hindi},      {"hr", L::Croatian},   {"hu", L::Hungarian},
    {"id", L::Indonesian}, {"in", L::Indonesian}, {"is", L::Icelandic}, {"it", L::Italian},
    {"ja", L::Japanese},  {"ko", L::Korean},     {"lt", L::Lithuanian}, {"lv", L::Latvian},
    {"ms", L::Malay},     {"nb", L::Norwegian},  {"nn", L::Norwegian},  {"nl", L::Dutch},
    {"pl", L::Polish},    {"pt", L::Portuguese}, {"ro", L::Romanian},   {"ru", L::Russian},
    {"sk", L::Slovak},    {"sl", L::Slovenian},  {"sr", L::SerboCroatian}, {"sv", L::Swedish},
    {"th", L::Thai},      {"tr", L::Turkish},    {"uk", L::Ukrainian},  {"vi", L::Vietnamese},
    {"zh", L::ChineseSimplified},
};

}  // namespace

LanguageLinser_System::LanguageLinser_System(LanguageManager& manager, LocaleSource locale)
    : manager_(manager), locale_(locale ? std::move(locale) : LocaleSource(&Locale::Current)) {}

// The country cases come before the table, which knows codes alone: "de" with "LU" is
// Luxembourgish, while "de" with "AT" goes on to the table and gives German. Codes are compared
// exactly, so they have to be in lower case.
MySystemLanguage LanguageLinser_System::Map(const Locale& locale) {
    if (locale.language == "de" && locale.country == "LU") return L::Luxembourgish;
    if (locale.language == "zh") {
        if (locale.country == "TW") return L::ChineseTW;
        if (locale.country == "HK") return L::ChineseHK;
        // Chinese from elsewhere, or with no country given, is read as simplified.
        return L::ChineseSimplified;
    }
    for (const CodeLanguage& entry : kCodes) {
        if (entry.code == locale.language) return entry.language;
    }
    return L::Unknown;
}

// The source is asked on each call and nothing is kept, which is how a locale changed meanwhile is
// noticed.
MySystemLanguage LanguageLinser_System::DeviceLanguage() const { return Map(locale_()); }

MySystemLanguage LanguageLinser_System::CurrentLanguage() const {
    return choice_ ? *choice_ : DeviceLanguage();
}

void LanguageLinser_System::InitLoadLanguange() {
    // A false result leads to LoadCurrent, so start-up still gets its load when the language is
    // the one already current.
    if (!manager_.UpdateLoadLanguae(CurrentLanguage())) manager_.LoadCurrent();
}

// The result is dropped here, as an unchanged language needs no new load.
void LanguageLinser_System::CheakLanguangeChange() { manager_.UpdateLoadLanguae(CurrentLanguage()); }

}  // namespace tolvar
