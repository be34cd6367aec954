/*
 * Exercises the game's options and player names against an in-memory preference store. The usual
 * path is to seed the store, build a Setting over it, call Start, and then compare the applied
 * value, the pending value and the raw store entry, which can differ from one another. A later
 * launch is played by building another Setting over the same store, so anything that survives must
 * have gone through it. Seeding comes before Start, because Start is where stored values are read,
 * defaulted and repaired.
 */
#include "rules/Setting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "rules/SettingOption.h"

namespace tolvar {
namespace {

// Position matters as well as content: the first-launch test matches these rows with OptionsList
// index by index, so a new option needs its row at the same place.
struct KeyDefault {
    const char* key;
    int value;
};

// OptionsList order, keys and defaults.
const std::vector<KeyDefault> kOptions = {
    {"PlayerLuck", 1},        {"AILevel", 0},           {"NumberofPlayers", 4},   {"DealCarsMode", 0},
    {"Deck", 1},              {"FirstRoundPlayer", 1},  {"OnlyNeighborsAtk", 0},  {"Transfer", 0},
    {"FirstTurnTransfer", 0}, {"SpadesBySpades", 0},    {"TrumpAlwaysDiamond", 0}, {"IfTrumpIsSpades", 0},
    {"AceCantDetermine", 0},  {"MaximumOfAtk", 1},      {"FirstTurnAtkLimit", 0}, {"NoAttackAfterTake", 0},
    {"AutoPass", 0},          {"DisplayCardCount", 1},  {"BasicalSorting", 1},    {"TrumpsSorting", 1},
};

// The index is the seat number. Seat 0 is the human player and has a key of its own, while seats 1
// to 5 follow the Npc_N_name pattern, so seat 4 is stored under Npc_4_name.
const std::vector<std::pair<const char*, const char*>> kNames = {
    {"Yourname", "Player"}, {"Npc_1_name", "Alexander"}, {"Npc_2_name", "Caesar"},
    {"Npc_3_name", "Napoleon"}, {"Npc_4_name", "David"}, {"Npc_5_name", "Charles"},
};

// Walks one option through its whole life. An option keeps an applied value and a pending edit
// side by side: 4 is edited and thrown away, 3 is edited and stored, and the default 1 finally
// replaces both.
TEST(SettingOptionTest, InitialStoreDefaultAndDiscard) {
    MemoryPreferenceStore store;
    SettingOption option("Deck", 1, store);
    EXPECT_EQ(option.TempData(), 0);  // nothing read before Initial

    option.Initial();  // missing key: the default is written and read
    EXPECT_EQ(store.GetInt("Deck", -1), 1);
    EXPECT_EQ(option.TempData(), 1);
    EXPECT_EQ(option.PendingData(), 1);

    option.SetPendingData(4);
    EXPECT_EQ(option.TempData(), 1) << "an edit is not applied until stored";
    option.DiscardEdit();
    EXPECT_EQ(option.PendingData(), 1);

    option.SetPendingData(3);
    // Storing moves the pending 3 to the applied value and to the store in one step; until then
    // only PendingData shows an edit.
    option.StoreData();
    EXPECT_EQ(option.TempData(), 3);
    EXPECT_EQ(store.GetInt("Deck", -1), 3);

    // Going back to the default needs no StoreData afterwards: applied value, pending value and
    // store all change from 3 to 1 in this call.
    option.SetDefult();
    EXPECT_EQ(option.TempData(), 1);
    EXPECT_EQ(option.PendingData(), 1);
    EXPECT_EQ(store.GetInt("Deck", -1), 1);
}

// Stored entries are given before Initial, which is when they are read. AILevel has a usable 2 and
// keeps it over the default 0, while Deck holds text where a number is expected and falls back to
// 1.
TEST(SettingOptionTest, StoredValueWinsOverDefaultAndWrongTypeReadsDefault) {
    MemoryPreferenceStore store;
    store.SetInt("AILevel", 2);
    store.SetString("Deck", "five");
    SettingOption level("AILevel", 0, store);
    SettingOption deck("Deck", 1, store);
    level.Initial();
    deck.Initial();
    EXPECT_EQ(level.TempData(), 2);
    EXPECT_EQ(deck.TempData(), 1);
    EXPECT_FALSE(level.IsOn()) << "only the value 1 is on";
}

TEST(SettingTest, FirstLaunchWritesEveryDefault) {
    MemoryPreferenceStore store;
    Setting setting(store);
    // Raised by hand so that the check at the end proves Start lowers it, and not that it was low
    // from the beginning.
    setting.enable_flag = true;
    setting.Start();

    // The sizes must agree before the loop, since it uses one index for both lists.
    ASSERT_EQ(setting.OptionsList.size(), kOptions.size());
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
        SCOPED_TRACE(kOptions[i].key);
        EXPECT_EQ(setting.OptionsList[i]->Name, kOptions[i].key);
        EXPECT_EQ(setting.OptionsList[i]->DefaultValue(), kOptions[i].value);
        EXPECT_EQ(setting.OptionsList[i]->TempData(), kOptions[i].value);
        ASSERT_TRUE(store.HasKey(kOptions[i].key));
        // The fallback -99 is not the default of any option, so a missing entry cannot pass for a
        // stored one.
        EXPECT_EQ(store.GetInt(kOptions[i].key, -99), kOptions[i].value);
    }
    // Comparing addresses ties the list to the named members: both reach the same object, so a
    // change through one is seen through the other. The stored key at index 3 is DealCarsMode
    // although the member is DealCardsMode; renaming the key would cut players off from their
    // saved value.
    EXPECT_EQ(&setting.DealCardsMode, setting.OptionsList[3]);
    EXPECT_EQ(&setting.TrumpsSorting, setting.OptionsList[19]);

    for (std::size_t i = 0; i < kNames.size(); ++i) {
        SCOPED_TRACE(kNames[i].first);
        EXPECT_EQ(Setting::PlayerNameKey(static_cast<int>(i)), kNames[i].first);
        EXPECT_EQ(store.GetString(kNames[i].first, "?"), kNames[i].second);
        EXPECT_EQ(setting.PlayerNames[i], kNames[i].second);
    }
    EXPECT_FALSE(setting.enable_flag);
}

TEST(SettingTest, SecondLaunchReadsStoredValuesAndNames) {
    MemoryPreferenceStore store;
    {
        // This Setting lives in an inner scope and is gone before the second is built, so the
        // second can learn the values only from the store.
        Setting first(store);
        first.Start();
        // Apply changes the option and writes the store at once, without the SetPendingData and
        // StoreData pair.
        first.Deck.Apply(5);
        first.Transfer.Apply(1);
        first.SetPlayerName(3, "Ada");
    }
    // These writes come after the first launch has filled in its default names, so they replace
    // good entries and the second Start has to cope with them.
    store.SetString("Npc_5_name", "");   // a blank name: the seat's default name
    store.SetString("Npc_4_name", " \t"); // white space only is blank too
    store.SetInt("Yourname", 7);          // wrong type: the default name

    Setting second(store);
    second.Start();
    EXPECT_EQ(second.Deck.TempData(), 5);
    EXPECT_EQ(second.Transfer.TempData(), 1);
    EXPECT_EQ(second.AILevel.TempData(), 0);
    EXPECT_EQ(second.PlayerNames[3], "Ada");
    EXPECT_EQ(second.PlayerNames[5], "Charles");
    EXPECT_EQ(second.PlayerNames[4], "David");
    EXPECT_EQ(second.PlayerNames[0], "Player");
    // Setting a blank name gives the default too, and stores it.
    second.SetPlayerName(2, "  ");
    EXPECT_EQ(second.PlayerNames[2], "Caesar");
    EXPECT_EQ(store.GetString("Npc_2_name", "?"), "Caesar");
}

// Every option out of its range, below and above: read as the value the game plays it as,
// logged, the store left as it was (but too few seats, which stores two); a value applied out
// of range is repaired the same way.
TEST(SettingTest, OptionsOutsideTheirRangeReadAsTheirRepair) {
    // For each option, a stored value under its range and one over it, each followed by the value
    // that must be read instead.
    struct Case {
        const char* key;
        int below, belowRead, above, aboveRead;
    };
    // The repair is chosen per option and is not a plain clamp to the nearest bound. AILevel does
    // clamp, with -2 read as 0 and 7 as 2, but Deck reads both -1 and 6 as 1, and TrumpsSorting
    // reads both -1 and 3 as 2.
    const Case cases[] = {
        {"PlayerLuck", -1, 1, 3, 1},        {"AILevel", -2, 0, 7, 2},          {"NumberofPlayers", 1, 2, 9, 4},
        {"DealCarsMode", -1, 1, 2, 1},      {"Deck", -1, 1, 6, 1},             {"FirstRoundPlayer", -1, 0, 2, 0},
        {"OnlyNeighborsAtk", -1, 0, 2, 0},  {"Transfer", -5, 0, 2, 0},         {"FirstTurnTransfer", -1, 1, 3, 1},
        {"SpadesBySpades", -1, 0, 2, 0},    {"TrumpAlwaysDiamond", -1, 0, 2, 0}, {"IfTrumpIsSpades", -1, 1, 2, 1},
        {"AceCantDetermine", -1, 0, 2, 0},  {"MaximumOfAtk", -1, 0, 2, 0},     {"FirstTurnAtkLimit", -1, 0, 2, 0},
        {"NoAttackAfterTake", -1, 0, 2, 0}, {"AutoPass", -1, 1, 2, 1},         {"DisplayCardCount", -1, 0, 2, 0},
        {"BasicalSorting", -1, 1, 2, 1},    {"TrumpsSorting", -1, 2, 3, 2},
    };
    ASSERT_EQ(std::size(cases), Setting::kOptionCount);
    for (const bool below : {true, false}) {
        SCOPED_TRACE(below ? "below" : "above");
        MemoryPreferenceStore store;
        for (const Case& c : cases) store.SetInt(c.key, below ? c.below : c.above);
        std::vector<std::string> lines;
        // The sink is added before Start because the repairs are logged there. It holds a
        // reference to lines, so it must be removed before that vector goes out of scope at the
        // end of the pass.
        const int sink = Log::AddSink([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
        Setting setting(store);
        setting.Start();
        Log::RemoveSink(sink);
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(c.key);
            const SettingOption& option = *setting.OptionsList[i];
            ASSERT_EQ(option.Name, c.key);
            EXPECT_EQ(option.TempData(), below ? c.belowRead : c.aboveRead);
            EXPECT_EQ(option.PendingData(), option.TempData());
            // Only a low seat count is written back: a stored 1 becomes 2 in the store. A stored 9
            // is read as 4 but stays 9.
            const bool fewSeats = below && option.Name == "NumberofPlayers";
            EXPECT_EQ(store.GetInt(c.key, -99), fewSeats ? 2 : (below ? c.below : c.above));
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
                return l.find(std::string(c.key) + " = ") != std::string::npos;
            }));
        }
    }
    MemoryPreferenceStore store;
    Setting setting(store);
    setting.Start();
    // Applying differs from loading. The 12 is repaired to 4 and the 4 is what gets stored,
    // whereas a 9 found at start-up is left in the store.
    setting.NumberofPlayers.Apply(12);
    EXPECT_EQ(setting.NumberofPlayers.TempData(), 4);
    EXPECT_EQ(store.GetInt("NumberofPlayers", -1), 4);
    setting.TrumpsSorting.Apply(2);  // in range: kept
    EXPECT_EQ(setting.TrumpsSorting.TempData(), 2);
}

TEST(SettingTest, ExpertOpponentsIsStoredApartFromTheTwentyOptions) {
    MemoryPreferenceStore store;
    {
        Setting first(store);
        first.Start();
        EXPECT_EQ(store.GetInt("ExpertOpponents", -1), 0);
        EXPECT_FALSE(first.ExpertOpponents.IsOn());
        // The check is on identity, so it fails if the option is ever added to the list, whatever
        // its value is at the time.
        for (const SettingOption* option : first.OptionsList) EXPECT_NE(option, &first.ExpertOpponents);
        first.ExpertOpponents.Apply(1);
        // Written after the first Setting has loaded, so only the second one meets the 7.
        store.SetInt("AILevel", 7);  // a store written by an older or another build
    }
    Setting second(store);
    second.Start();
    EXPECT_TRUE(second.ExpertOpponents.IsOn());
    // The stored level keeps its own value and reads as the level it plays as (above 2: 2).
    EXPECT_EQ(store.GetInt("AILevel", -1), 7);
    EXPECT_EQ(second.AILevel.TempData(), 2);
    // Anything but 1 is off.
    store.SetInt("ExpertOpponents", 9);
    Setting third(store);
    third.Start();
    EXPECT_FALSE(third.ExpertOpponents.IsOn());
}

// Covers one seat, zero and a negative count, which all end as 2 in the applied value, the pending
// value and the store. The 3 at the end shows that a playable count passes through unchanged.
TEST(SettingTest, TooFewPlayersAreRepairedToTwo) {
    for (const int stored : {1, 0, -3}) {
        SCOPED_TRACE(stored);
        MemoryPreferenceStore store;
        store.SetInt("NumberofPlayers", stored);
        Setting setting(store);
        setting.Start();
        EXPECT_EQ(setting.NumberofPlayers.TempData(), 2);
        EXPECT_EQ(setting.NumberofPlayers.PendingData(), 2);
        EXPECT_EQ(store.GetInt("NumberofPlayers", -1), 2);
    }
    MemoryPreferenceStore store;
    store.SetInt("NumberofPlayers", 3);
    Setting setting(store);
    setting.Start();
    EXPECT_EQ(setting.NumberofPlayers.TempData(), 3);
}

// Seats run from 0 to 5, so 6 and -1 are the first indexes past either end. Both must be answered
// with an empty name and not used to index the defaults.
TEST(SettingTest, NameDefaultsOutsideTheSixAreEmpty) {
    EXPECT_EQ(Setting::DefaultPlayerName(6), "");
    EXPECT_EQ(Setting::DefaultPlayerName(-1), "");
    EXPECT_EQ(Setting::PlayerNameKey(4), "Npc_4_name");
}

}  // namespace
}  // namespace tolvar
