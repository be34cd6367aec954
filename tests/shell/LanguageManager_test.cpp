// The localisation: the device language from the desktop's locale, the language file's format
// (taken whole or not at all), loads that leave the old table in place when they fail, labels
// bound by key or by their designed text, the settings' choice, and the shortening of labels.

#include "shell/LanguageManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/PreferenceStore.h"
#include "engine/platform/NoticeToast.h"
#include "engine/platform/UiThread.h"
#include "engine/ui/HeadlessFontMetrics.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "shell/JsonDictionary.h"
#include "shell/LanguageChoice.h"
#include "shell/LanguageInitial.h"
#include "shell/LanguageText.h"
#include "shell/MemoryCString.h"
#include "shell/TextOmit.h"

namespace tolvar {
namespace {

using L = MySystemLanguage;
// The UTF-8 byte-order mark. The parser drops the first three bytes of a file unexamined, so a
// text without the mark loses the start of its first pair and is rejected.
const std::string kBom = "\xEF\xBB\xBF";

// Builds a file as bytes: the mark, then one PairLine per pair in the given order. Nothing is
// added between pairs, so the line feed that the parser needs after each one has to come from
// PairLine.
std::string File(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    std::string out = kBom;
    for (const auto& [k, v] : pairs) out += JsonDictionary::PairLine(k, v);
    return out;
}

// Language files in memory, by path; a path without an entry fails to read.
struct FakeAssets {
    // The manager reads files on a worker thread while the test thread may call Put, so both take
    // this lock around the map.
    std::mutex mutex;
    // Keyed by the whole path that the manager asks for, such as "Language/German.json".
    std::map<std::string, std::string> files;

    // Replaces an earlier entry for the same language, so a test can change a file between two
    // loads.
    void Put(const std::string& language, std::string bytes) {
        std::lock_guard lock(mutex);
        files["Language/" + language + ".json"] = std::move(bytes);
    }
    // The returned function keeps a pointer to this object, which must therefore outlive the
    // manager that calls it. The second argument is ignored. For an unknown path the status stays
    // at its default and the error text names the path.
    LanguageManager::FileReader Reader() {
        return [this](std::string_view path, std::size_t) {
            std::lock_guard lock(mutex);
            FileReadResult r;
            if (auto it = files.find(std::string(path)); it != files.end()) {
                r.status = FileStatus::Ok;
                r.bytes.assign(it->second.begin(), it->second.end());
            } else {
                r.error = std::string(path) + ": no such file";
            }
            return r;
        };
    }
};

// The country decides only in some rows: de_LU gives Luxembourgish where de_DE and de_AT give
// German, and the zh rows split by TW, HK and the rest. The language code lb itself is Unknown,
// while "C" counts as English.
TEST(LanguageLinserSystem, MapsLocalesByLanguageAndCountry) {
    const struct {
        const char* env;
        L expected;
    } cases[] = {
        {"pt_BR.UTF-8", L::Portuguese},     {"zh_TW.UTF-8", L::ChineseTW},  {"zh_HK", L::ChineseHK},
        {"zh_CN.UTF-8", L::ChineseSimplified}, {"zh", L::ChineseSimplified}, {"de_LU.UTF-8", L::Luxembourgish},
        {"de_DE.UTF-8", L::German},         {"de_AT", L::German},          {"ja_JP.UTF-8", L::Japanese},
        {"ar_EG.UTF-8", L::Arabic},         {"nb_NO", L::Norwegian},       {"nn_NO", L::Norwegian},
        {"in_ID", L::Indonesian},           {"id_ID", L::Indonesian},      {"sr_RS@latin", L::SerboCroatian},
        {"he_IL", L::Hebrew},               {"ms_MY", L::Malay},           {"hr_HR", L::Croatian},
        {"C", L::English},                  {"ga_IE.UTF-8", L::Unknown},   {"lb_LU", L::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageLinser_System::Map(Locale::Parse(c.env)), c.expected) << c.env;
}

// Runs all 26 x 26 two-letter codes with four countries each, 2704 locales, through the mapping
// and gathers the distinct results. A language added to only one of the mapping and the shipped
// list fails here.
TEST(LanguageLinserSystem, EveryShippedLanguageIsReachableAndNoOtherIs) {
    // The device mapping produces exactly the shipped languages.
    std::vector<L> produced;
    for (char a = 'a'; a <= 'z'; ++a) {
        for (char b = 'a'; b <= 'z'; ++b) {
            // The empty country stands for a bare language code. A mapping rule that depends on
            // another country needs that country added here, or its language would seem
            // unreachable.
            for (const char* country : {"", "LU", "TW", "HK"}) {
                Locale locale;
                locale.language = std::string{a, b};
                locale.country = country;
                const L l = LanguageLinser_System::Map(locale);
                // Many locales give the same language, so a result is kept once; a repeated entry
                // would break the comparison of whole lists below.
                if (l != L::Unknown && std::find(produced.begin(), produced.end(), l) == produced.end()) {
                    produced.push_back(l);
                }
            }
        }
    }
    // The results were found in the order of the letter codes. Sorting puts them in enum order,
    // which the shipped list has to follow too for the vectors to be equal.
    std::sort(produced.begin(), produced.end());
    const auto& shipped = MySystemLanguageNames::Shipped();
    EXPECT_EQ(produced, std::vector<L>(shipped.begin(), shipped.end()));
}

// A pair counts once its line feed is read, and one bad line rejects the whole file. Without the
// mark, the three dropped bytes are the pair's own opening, which leaves ey":"Take",... and that
// is not an object. In the UTF-8 row, C3 opens a two-byte character that 28 cannot finish. The
// 100000 brackets must end in an error and not exhaust the stack.
TEST(JsonDictionary, ParsesTheFileFormatAndRejectsBrokenFilesWhole) {
    const std::string pair = R"({"key":"Take","value":"Nehmen"})";
    const struct {
        const char* what;
        std::string bytes;
        std::optional<std::size_t> size;  // nullopt: rejected
    } cases[] = {
        {"two pairs", kBom + pair + "\n" + R"({"key":"Pass","value":"Passen"})" + "\n", 2},
        {"carriage returns", kBom + pair + "\r\n", 1},
        {"last pair without a line feed is lost", kBom + pair + "\n" + R"({"key":"Pass","value":"P"})", 1},
        {"empty file", "", 0},
        {"only the mark", kBom, 0},
        {"any three bytes are skipped", "abc" + pair + "\n", 1},
        {"no byte-order mark", pair + "\n", std::nullopt},
        {"repeated key", kBom + pair + "\n" + pair + "\n", std::nullopt},
        {"a line that is not an object", kBom + pair + "\n[1,2]\n", std::nullopt},
        {"an empty line", kBom + pair + "\n\n", std::nullopt},
        {"value not a text", kBom + R"({"key":"Take","value":3})" + "\n", std::nullopt},
        {"no value", kBom + R"({"key":"Take"})" + "\n", std::nullopt},
        {"not UTF-8", kBom + "{\"key\":\"Take\",\"value\":\"\xC3\x28\"}\n", std::nullopt},
        {"deep nesting", kBom + std::string(100000, '[') + "\n", std::nullopt},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto table = JsonDictionary::Parse(c.bytes, &error);
        // Must stop the test on a mismatch, because the lines below dereference the table and the
        // expected size.
        ASSERT_EQ(table.has_value(), c.size.has_value()) << c.what << ": " << error;
        if (table) {
            EXPECT_EQ(table->size(), *c.size) << c.what;
        } else {
            EXPECT_FALSE(error.empty()) << c.what;
        }
    }
    const auto table = JsonDictionary::Parse(kBom + pair + "\r\n");
    EXPECT_EQ(table->at("Take"), "Nehmen");
}

// Puts a manager into a small engine, with files and device locale under the test's control. The
// order of the members matters: assets and locale come before the engine and so are destroyed
// after it, while the manager inside the engine holds functions that refer to both.
class LanguageManagerTest : public ::testing::Test {
protected:
    FakeAssets assets;
    // The manager asks for this through a function, so a later assignment acts as a change of the
    // device language the next time it asks.
    Locale locale = Locale::Parse("en_GB");
    Engine engine;
    Node& screen = engine.Root().CreateChild("screen");
    LanguageManager* manager = nullptr;

    // The engine's node owns the component, and the reference ends with that node. The list is
    // filled in after the component is added but before a frame has run, which is in time because
    // the first load starts with the first frame.
    LanguageManager& Make(std::vector<L> list = {L::English, L::German, L::Japanese}) {
        manager = &engine.Root().CreateChild("lang").AddComponent<LanguageManager>(assets.Reader(), [this] { return locale; });
        manager->languagelist = std::move(list);
        return *manager;
    }
    // Runs a frame and waits for the loads it started.
    void Settle() {
        engine.Step(0.02f);
        // Waiting also applies the finished loads: tests read the new table and the new label
        // texts straight after it, without another frame.
        manager->WaitForLoads();
    }
    // Labels hang below the screen node, which the label test hands to LanguageInitial as its
    // root.
    Text& Label(const char* name, const char* text) { return screen.CreateChild(name).AddComponent<Text>(text); }

    // These three files match the default list in Make. The Japanese one has no "You Lose" on
    // purpose small: a table need not hold the same keys as the others.
    void SetUp() override {
        assets.Put("English", File({{"Take", "Take"}, {"You Lose", "You Lose"}}));
        assets.Put("German", File({{"Take", "Nehmen"}, {"You Lose", "Du verlierst"}}));
        assets.Put("Japanese", File({{"Take", "取る"}}));
    }
};

// Until the first load is applied there is no table, and a look-up returns the key itself. The
// same fallback later serves a key that the German table lacks.
TEST_F(LanguageManagerTest, StartLoadsTheDeviceLanguageOnceAndGetStringFallsBackToTheKey) {
    locale = Locale::Parse("de_DE.UTF-8");
    LanguageManager& m = Make();
    EXPECT_EQ(m.GetString("Take"), "Take");  // no table yet
    Settle();
    EXPECT_EQ(LanguageManager::Instance(), &m);
    EXPECT_EQ(m.currentLanguage, L::German);
    EXPECT_EQ(m.LoadCount(), 1u);
    EXPECT_EQ(m.GetString("Take"), "Nehmen");
    EXPECT_EQ(m.GetString("No such key"), "No such key");
}

// Three ways to reach English: ko_KR names no language in the manager's list, en_US is the default
// itself, and ga_IE maps to Unknown.
TEST_F(LanguageManagerTest, TheDefaultLanguageStandsInForOneWithoutAFile) {
    for (const char* env : {"ko_KR.UTF-8", "en_US", "ga_IE"}) {
        locale = Locale::Parse(env);
        LanguageManager& m = Make();
        Settle();
        EXPECT_EQ(m.currentLanguage, L::English) << env;
        EXPECT_EQ(m.LoadCount(), 1u) << env;  // the default is current already: loaded anyway
        // Each round needs a manager of its own. The old node is destroyed and a frame run before
        // the next Make, so the load count starts again from zero.
        m.GetNode().Destroy();
        engine.Step(0.02f);
    }
}

TEST_F(LanguageManagerTest, AFailedOrRejectedLoadKeepsTheOldTableAndCallsNoOne) {
    LanguageManager& m = Make();
    Settle();
    int calls = 0;
    m.AddOnLanguageChange([&] { ++calls; });
    std::vector<std::string> errors;
    // The sink refers to the local vector and must be removed before that goes out of scope. Only
    // EXPECT is used up to RemoveSink, as a failing ASSERT would leave the function with the sink
    // still registered.
    const int sink = Log::AddSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    // Settle has waited for the first load and no other is running, so the map is changed here
    // without its mutex.
    assets.files.erase("Language/German.json");
    // True says that a load was started, not that it succeeded; the failure shows up only in the
    // log.
    EXPECT_TRUE(m.UpdateLoadLanguae(L::German));
    m.WaitForLoads();
    EXPECT_EQ(m.currentLanguage, L::German);  // names the new language all the same
    EXPECT_EQ(m.GetString("Take"), "Take");
    assets.Put("Japanese", std::string(R"({"key":"Take","value":"取る"})") + "\n");  // no byte-order mark
    EXPECT_TRUE(m.UpdateLoadLanguae(L::Japanese));
    m.WaitForLoads();
    Log::RemoveSink(sink);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(m.GetString("You Lose"), "You Lose");
    // One error for each failed load, in the order of the requests: first the missing file, then
    // the rejected one. The size must be right before the elements are read.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("German.json"), std::string::npos);
    EXPECT_NE(errors[1].find("Japanese.json"), std::string::npos);
}

// A second request does not cancel the first. Both tables are applied in the order of the
// requests, so the listener is called twice and the last one asked for stays.
TEST_F(LanguageManagerTest, LoadsInQuickSuccessionAllCompleteAndTheFrameLoopTakesThem) {
    LanguageManager& m = Make();
    Settle();
    std::vector<std::string> seen;
    m.AddOnLanguageChange([&] { seen.push_back(m.GetString("Take")); });
    EXPECT_TRUE(m.UpdateLoadLanguae(L::German));
    EXPECT_TRUE(m.UpdateLoadLanguae(L::Japanese));
    // Refused because Japanese is the current language from the moment it was requested, whether
    // or not its load has finished.
    EXPECT_FALSE(m.UpdateLoadLanguae(L::Japanese));
    // WaitForLoads is left out on purpose, to show that frames alone take over finished loads. The
    // pauses give the worker time, and 500 rounds of at least 2 ms bound the wait to roughly a
    // second or more before the test gives up.
    for (int i = 0; i < 500 && m.Loading(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        engine.Step(0.02f);
    }
    ASSERT_FALSE(m.Loading());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen.back(), "取る");
}

// Going to the background asks for the device locale again. With en_GB unchanged the count stays
// at 1; with de_CH the language becomes German and one more load runs.
TEST_F(LanguageManagerTest, GoingToTheBackgroundReloadsOnlyWhenTheLanguageChanged) {
    LanguageManager& m = Make();
    Settle();
    engine.NotifyAppBackground();
    m.WaitForLoads();
    EXPECT_EQ(m.LoadCount(), 1u);
    engine.NotifyAppReturn();
    locale = Locale::Parse("de_CH.UTF-8");
    engine.NotifyAppBackground();
    m.WaitForLoads();
    EXPECT_EQ(m.LoadCount(), 2u);
    EXPECT_EQ(m.GetString("Take"), "Nehmen");
}

TEST_F(LanguageManagerTest, LabelsFollowTheirKeyOrTheirDesignedText) {
    // The shown text and the key differ here, so the checks below can tell that LanguageText's key
    // is the one looked up.
    Text& keyed = Label("keyed", "designed");
    keyed.GetNode().AddComponent<LanguageText>("You Lose");
    Text& plain = Label("plain", "Take");
    Text& hidden = Label("hidden", "You Lose");
    // An inactive label must be bound as well, or it would show the old language when it is
    // switched on later.
    hidden.GetNode().SetActive(false);
    Text& counter = Label("counter", "");  // filled by code: not bound
    Node& field = screen.CreateChild("field");
    Text& typed = field.CreateChild("label").AddComponent<Text>();
    TextInput& input = field.AddComponent<TextInput>();
    // The label is attached before the text is set, so "Take" ends up in it. Were it bound like a
    // designed text, German would turn the player's entry into "Nehmen".
    input.SetLabel(&typed);
    input.SetText("Take");  // a typed name that happens to be a key
    LanguageManager& m = Make();
    LanguageInitial& initial = screen.AddComponent<LanguageInitial>(m);
    // Only labels below these roots are looked for, and they are set before the first frame runs.
    initial.roots = {&screen};
    // Before the first load is applied (only a frame applies it): the designed text stays. Checked
    // before the frame, as the worker may already have finished the load when the frame runs.
    EXPECT_EQ(keyed.GetText(), "designed");
    engine.Step(0.02f);
    m.WaitForLoads();
    EXPECT_EQ(keyed.GetText(), "You Lose");
    ASSERT_TRUE(m.UpdateLoadLanguae(L::German));
    m.WaitForLoads();
    EXPECT_EQ(keyed.GetText(), "Du verlierst");
    EXPECT_EQ(plain.GetText(), "Nehmen");
    EXPECT_EQ(hidden.GetText(), "Du verlierst");
    EXPECT_EQ(typed.GetText(), "Take");
    // Changed by code, then the language changes: the designed text's translation comes back.
    plain.SetText("Alice");
    counter.SetText("12");
    ASSERT_TRUE(m.UpdateLoadLanguae(L::English));
    m.WaitForLoads();
    // The binding remembers the designed "Take" as its key. Had it used the text shown at the
    // moment, "Alice" would have been looked up and left as it was.
    EXPECT_EQ(plain.GetText(), "Take");
    EXPECT_EQ(counter.GetText(), "12");
    // A destroyed label is dropped, not written to.
    hidden.GetNode().Destroy();
    // A frame passes after the destruction, then the next change of language goes through the
    // remaining labels.
    engine.Step(0.02f);
    ASSERT_TRUE(m.UpdateLoadLanguae(L::German));
    m.WaitForLoads();
    EXPECT_EQ(plain.GetText(), "Nehmen");
}

TEST_F(LanguageManagerTest, TheSettingsChoiceIsStoredAndAppliedAtOnce) {
    MemoryPreferenceStore store;
    LanguageManager& m = Make();
    LanguageChoice choice(store, m);
    // Nothing is stored yet, which selects entry 0, "System": the device locale decides.
    choice.Load();
    EXPECT_EQ(choice.Selected(), 0);
    Settle();
    EXPECT_EQ(m.currentLanguage, L::English);
    int german = 0;
    // Finds the entry by its shown text, so the test does not depend on the order of the list.
    // Entry 0 is "System", which leaves 0 free to mean not found.
    for (int i = 1; i < choice.Count(); ++i) {
        if (choice.EntryText(i) == "Deutsch") german = i;
    }
    ASSERT_GT(german, 0);
    choice.Select(german);
    m.WaitForLoads();
    // The stored value is the language's English name, not the "Deutsch" shown in the list.
    EXPECT_EQ(store.GetString(LanguageChoice::kKey), "German");
    EXPECT_EQ(m.GetString("Take"), "Nehmen");
    // The device re-check keeps the choice.
    engine.NotifyAppBackground();
    m.WaitForLoads();
    EXPECT_EQ(m.currentLanguage, L::German);
    // Read back by a new model; an unknown stored value is "System".
    LanguageChoice again(store, m);
    again.Load();
    EXPECT_EQ(again.Selected(), german);
    store.SetString(LanguageChoice::kKey, "Klingon");
    again.Load();
    EXPECT_EQ(again.Selected(), 0);
    again.Select(0);
    m.WaitForLoads();
    EXPECT_EQ(store.GetString(LanguageChoice::kKey), "System");
    EXPECT_EQ(m.currentLanguage, L::English);
}

// Two dots take 2 x 10 of the 200, which leaves 180 for letters, or nine of 20 each. Ten letters
// are therefore cut to nine plus dots, and nine stay whole. At width 10 no letter has room, yet
// the dots are returned although they are 20 wide. An empty text stays empty.
TEST(TextOmit, CutsAtTwoDotsShortOfTheWidth) {
    HeadlessFontMetrics metrics;  // a label outside a canvas measures with these
    Engine engine;
    Text& label = engine.Root().CreateChild("name").AddComponent<Text>();
    label.SetFont("any");
    const int size = 40;  // advance 20 for most letters, 10 for "."
    // The widths in the table rest on these two advances. If the metrics change, the test stops
    // here and not with a puzzling cut.
    ASSERT_EQ(metrics.Advance("any", U'a', size, FontStyle::Normal), 20);
    ASSERT_EQ(metrics.Advance("any", U'.', size, FontStyle::Normal), 10);
    const struct {
        const char* text;
        float width;
        const char* expected;
    } cases[] = {
        {"abcdefghjk", 200, "abcdefgh" "j.."},  // exactly 200 wide still loses its last letter
        {"abcdefghj", 200, "abcdefghj"},        // 180: fits with room for the dots
        {"abc", 10, ".."},
        {"", 10, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TextOmit::TextLenghOmit(label, c.text, size, c.width), c.expected) << c.text;
}

TEST(MemoryCString, ASecondToastReplacesTheFirst) {
    NoticeToast toast;
    {
        // Declared before the notice, which holds a pointer to it, and so destroyed after it.
        UiThread ui;
        MemoryCString notice(toast, &ui);
        notice.showAsToast("Game Progress Saved");
        notice.showAsToast("The configuration takes effect after opening the transfer");
        // Both toasts have been handed over once this returns, so the checks below need no
        // waiting.
        ui.Shutdown();
    }
    // Taking the toast also removes it, which is why a second call finds nothing. The count still
    // includes the one that was replaced.
    const auto latest = toast.TakeLatest();
    ASSERT_TRUE(latest.has_value());
    EXPECT_EQ(latest->text, "The configuration takes effect after opening the transfer");
    EXPECT_EQ(latest->length, ToastLength::Short);
    EXPECT_FALSE(toast.TakeLatest().has_value());
    EXPECT_EQ(toast.ShownCount(), 2u);
}

}  // namespace
}  // namespace tolvar
