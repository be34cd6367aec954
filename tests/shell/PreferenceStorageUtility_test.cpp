/*
 * Checks typed loading and saving on top of a plain key-value store. Each value goes under the
 * name group.key, and tests look at it from both sides: through the utility and directly in the
 * store. Loads take a default that is returned when the entry is missing or unusable. Objects
 * travel as JSON text.
 */
#include "shell/PreferenceStorageUtility.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/core/PreferenceStore.h"

namespace tolvar {
namespace {

// The defaults differ from the values the tests save, so a field that was not read shows.
struct Record {
    int count = 3;
    std::string name = "none";
    std::vector<int> seats;
    bool on = false;
};
// Generates the JSON conversion under the fields' own names. A field missing from the text takes
// its value from a default-constructed Record, and an unknown one is ignored. It must stand in
// Record's namespace to be found.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Record, count, name, seats, on)

class PreferenceStorageUtilityTest : public ::testing::Test {
protected:
    MemoryPreferenceStore store;
    // Works on the store above, so it must be declared after it.
    PreferenceStorageUtility storage{store};
};

TEST_F(PreferenceStorageUtilityTest, EntryNameIsGroupDotKey) {
    storage.SaveInt("GameWin", 5, "GeneralStats");
    EXPECT_TRUE(store.HasKey("GeneralStats.GameWin"));
    EXPECT_EQ(store.GetInt("GeneralStats.GameWin", -1), 5);
    EXPECT_EQ(storage.LoadInt("GameWin", "GeneralStats", -1), 5);
    EXPECT_EQ(storage.LoadInt("GameWin", "OtherGroup", -1), -1) << "another group is another entry";
}

TEST_F(PreferenceStorageUtilityTest, BoolIsStoredAsOneOrZeroAndOnlyOneIsTrue) {
    storage.SaveBool("flag", true, "G");
    EXPECT_EQ(store.GetInt("G.flag", -1), 1);
    storage.SaveBool("flag", false, "G");
    EXPECT_EQ(store.GetInt("G.flag", -1), 0);
    EXPECT_FALSE(storage.LoadBool("flag", "G", true));

    store.SetInt("G.two", 2);
    EXPECT_FALSE(storage.LoadBool("two", "G", true)) << "2 is not true";
    EXPECT_TRUE(storage.LoadBool("missing", "G", true));
    EXPECT_FALSE(storage.LoadBool("missing", "G", false));
    store.SetString("G.text", "1");
    EXPECT_TRUE(storage.LoadBool("text", "G", true)) << "an entry of another type reads as the default";
}

TEST_F(PreferenceStorageUtilityTest, NumbersAndTextsRoundTripAndMissingGiveTheDefault) {
    // The smallest int, written as a difference because 2147483648 alone does not fit an int.
    storage.SaveInt("i", -2147483647 - 1, "G");
    storage.SaveFloat("f", 0.1f, "G");
    storage.SaveString("s", "Größe \"quoted\"", "G");
    EXPECT_EQ(storage.LoadInt("i", "G", 0), -2147483647 - 1);
    EXPECT_EQ(storage.LoadFloat("f", "G", 0.0f), 0.1f);
    EXPECT_EQ(storage.LoadString("s", "G", ""), "Größe \"quoted\"");
    EXPECT_EQ(store.GetString("G.s"), "Größe \"quoted\"");

    EXPECT_EQ(storage.LoadInt("none", "G", 42), 42);
    EXPECT_EQ(storage.LoadFloat("none", "G", 1.5f), 1.5f);
    EXPECT_EQ(storage.LoadString("none", "G", "dflt"), "dflt");
}

TEST_F(PreferenceStorageUtilityTest, ObjectIsStoredAsJsonTextOfItsFields) {
    storage.SaveObject("rec", Record{7, "Ann", {0, 2}, true}, "G");
    const JsonParseResult stored = Json::Parse(store.GetString("G.rec"));
    ASSERT_TRUE(stored.Ok());
    // Compares parsed values, so the order of the fields and the spacing in the stored text do not
    // matter.
    EXPECT_EQ(stored.value, nlohmann::json::parse(R"({"count":7,"name":"Ann","seats":[0,2],"on":true})"));

    const Record back = storage.LoadObject("rec", "G", Record{});
    EXPECT_EQ(back.count, 7);
    EXPECT_EQ(back.name, "Ann");
    EXPECT_EQ(back.seats, (std::vector<int>{0, 2}));
    EXPECT_TRUE(back.on);
}

TEST_F(PreferenceStorageUtilityTest, ObjectLoadFallsBackOnMissingEmptyOrDamagedText) {
    // 99 differs from Record's own default of 3, so the test can tell that the caller's fallback
    // came back whole, not a fresh or half-filled Record.
    const Record fallback{99, "fallback", {}, false};
    struct Case {
        const char* stored;  // null: no entry
        bool logged;
    };
    const Case cases[] = {
        {nullptr, false},
        {"", false},
        {"{\"count\": 5", true},            // cut short
        {"not json at all", true},
        {"[1, 2, 3]", true},                // JSON, but not the record
        {"{\"count\": \"many\"}", true},    // a field of the wrong type
        {"null", true},
    };
    for (const Case& c : cases) {
        // Clears the previous row's text, without which the row for a missing entry could find
        // one.
        store.DeleteAll();
        if (c.stored != nullptr) store.SetString("G.rec", c.stored);
        // A new capture for each row, so a message from an earlier row cannot satisfy the check.
        LogCapture log;
        const Record got = storage.LoadObject("rec", "G", fallback);
        SCOPED_TRACE(c.stored ? c.stored : "(missing)");
        EXPECT_EQ(got.count, 99);
        EXPECT_EQ(got.name, "fallback");
        EXPECT_EQ(log.Contains("[IStorageUtility] LoadObject: G.rec"), c.logged);
    }
}

TEST_F(PreferenceStorageUtilityTest, ObjectFieldsMissingFromTheTextKeepTheirDefaults) {
    store.SetString("G.rec", R"({"name":"Old","unknown":1})");
    const Record got = storage.LoadObject("rec", "G", Record{});
    EXPECT_EQ(got.name, "Old");
    EXPECT_EQ(got.count, 3);
}

}  // namespace
}  // namespace tolvar
