/*
 * Checks how a locale string becomes a three-part Locale and which environment variable supplies
 * that string. The first test is a table of inputs and expected values. The second hands
 * FromEnvironment a lookup backed by a map, so the real environment of the test process plays no
 * part.
 */
#include "engine/platform/Locale.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tolvar {
namespace {

TEST(Locale, ParsesThePosixForm) {
    struct Case {
        const char* value;
        Locale expected;
    };
    // The codeset after the dot is dropped and the part after @ is kept, so sr_RS.UTF-8@latin
    // gives sr, RS, latin. A bad second part is dropped alone, as ko_K0 still gives ko, while an
    // unusable first part falls back to en.
    const Case cases[] = {
        {"pt_BR.UTF-8", {"pt", "BR", ""}},
        {"zh_TW", {"zh", "TW", ""}},
        {"zh_HK.Big5-HKSCS", {"zh", "HK", ""}},
        {"de_LU.UTF-8", {"de", "LU", ""}},
        {"sr@latin", {"sr", "", "latin"}},
        {"sr_RS.UTF-8@latin", {"sr", "RS", "latin"}},
        {"en_US", {"en", "US", ""}},
        {"fil_PH", {"fil", "PH", ""}},
        {"es_419", {"es", "419", ""}},
        {"pt-br", {"pt", "BR", ""}},
        {"RU", {"ru", "", ""}},
        {"C", {"en", "", ""}},
        {"C.UTF-8", {"en", "", ""}},
        {"POSIX", {"en", "", ""}},
        {"", {"en", "", ""}},
        {"x", {"en", "", ""}},
        {"12_34", {"en", "", ""}},
        {"ko_K0", {"ko", "", ""}},
        {"/usr/lib/locale/../x", {"en", "", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(Locale::Parse(c.value), c.expected) << '"' << c.value << '"';
}

TEST(Locale, TakesTheFirstNonEmptyOfLcAllLcMessagesLang) {
    auto env = [](std::map<std::string, std::string> vars) {
        // Captures the map by value because the returned lambda outlives the parameter.
        return [vars](const char* name) -> std::optional<std::string> {
            auto it = vars.find(name);
            return it == vars.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
    };
    EXPECT_EQ(Locale::FromEnvironment(env({{"LC_ALL", "fr_FR"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "it_IT"}})).language,
              "fr");
    EXPECT_EQ(Locale::FromEnvironment(env({{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE"}, {"LANG", "it_IT"}})).language,
              "de");
    EXPECT_EQ(Locale::FromEnvironment(env({{"LANG", "ja_JP.UTF-8"}})), (Locale{"ja", "JP", ""}));
    EXPECT_EQ(Locale::FromEnvironment(env({})), (Locale{"en", "", ""}));
    // LC_ALL=C is a deliberate choice, not an unset variable.
    EXPECT_EQ(Locale::FromEnvironment(env({{"LC_ALL", "C"}, {"LANG", "pt_BR"}})), (Locale{"en", "", ""}));
}

}  // namespace
}  // namespace tolvar
