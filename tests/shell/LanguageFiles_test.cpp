// The shipped language files, as the build's assets folder holds them: one for every language
// the device mapping can produce, each in the reader's exact format, each with exactly the keys
// of keys.txt, and each text keeping its key's placeholders.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "shell/JsonDictionary.h"
#include "shell/MySystemLanguage.h"

namespace tolvar {
namespace {

std::optional<Resources> Assets() { return Resources::Open(); }

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n', start)) {
        out.emplace_back(text.substr(start, lf - start));
        start = lf + 1;
    }
    return out;
}

std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex kPlaceholder(R"(\{[0-9]+\})");
    std::multiset<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kPlaceholder); it != std::sregex_iterator(); ++it) {
        out.insert(it->str());
    }
    return out;
}

TEST(LanguageFiles, EveryShippedLanguageHasACompleteWellFormedFile) {
    const auto assets = Assets();
    ASSERT_TRUE(assets.has_value());
    const FileReadResult keyFile = assets->Read("Language/keys.txt", 1 << 20);
    ASSERT_TRUE(keyFile.Ok()) << keyFile.error;
    const std::vector<std::string> keys = Lines(keyFile.Text());
    ASSERT_FALSE(keys.empty());
    const std::set<std::string> keySet(keys.begin(), keys.end());
    EXPECT_EQ(keySet.size(), keys.size()) << "keys.txt lists a key twice";

    for (MySystemLanguage language : MySystemLanguageNames::Shipped()) {
        const std::string name(MySystemLanguageNames::Name(language));
        SCOPED_TRACE(name);
        const FileReadResult file = assets->Read("Language/" + name + ".json", JsonDictionary::kMaxFileBytes);
        ASSERT_TRUE(file.Ok()) << file.error;
        const std::string_view text = file.Text();
        ASSERT_TRUE(text.starts_with("\xEF\xBB\xBF")) << "no byte-order mark";
        EXPECT_TRUE(text.ends_with("\n")) << "the last pair would be lost";
        std::string error;
        const auto table = JsonDictionary::Parse(text, &error);
        ASSERT_TRUE(table.has_value()) << error;

        // Exactly two text members a line, and nothing else on it.
        for (const std::string& line : Lines(text.substr(3))) {
            const auto pair = nlohmann::json::parse(line, nullptr, false);
            EXPECT_TRUE(pair.is_object() && pair.size() == 2) << line;
        }
        for (const std::string& key : keys) {
            const auto it = table->find(key);
            if (it == table->end()) {
                ADD_FAILURE() << "lacks the key \"" << key << "\"";
                continue;
            }
            EXPECT_FALSE(it->second.empty()) << key;
            // The identifier keys have no placeholders of their own; every other text keeps its key's.
            if (!key.starts_with("_")) {
                EXPECT_EQ(Placeholders(it->second), Placeholders(key)) << key;
            }
        }
        for (const auto& [key, value] : *table) EXPECT_TRUE(keySet.contains(key)) << "a key keys.txt lacks: " << key;
    }
}

TEST(LanguageFiles, EnglishShowsTheKeysAndTheOthersTranslateThem) {
    const auto assets = Assets();
    ASSERT_TRUE(assets.has_value());
    const auto read = [&](const char* name) {
        return *JsonDictionary::Parse(assets->Read(std::string("Language/") + name + ".json", 1 << 20).Text());
    };
    const auto english = read("English");
    EXPECT_EQ(english.at("You Lose"), "You Lose");
    EXPECT_NE(english.at("_invite_to_rate_title"), "_invite_to_rate_title");
    // A file that is English under another name is a file someone forgot to translate.
    for (MySystemLanguage language : MySystemLanguageNames::Shipped()) {
        if (language == MySystemLanguage::English) continue;
        const auto table = read(std::string(MySystemLanguageNames::Name(language)).c_str());
        EXPECT_NE(table.at("Defend with higher or trump card"), "Defend with higher or trump card")
            << MySystemLanguageNames::Name(language);
    }
}

}  // namespace
}  // namespace tolvar
