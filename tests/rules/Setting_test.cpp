#include "rules/Setting.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/PreferenceStore.h"
#include "rules/SettingOption.h"

namespace tolvar {
namespace {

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

const std::vector<std::pair<const char*, const char*>> kNames = {
    {"Yourname", "Player"}, {"Npc_1_name", "Alexander"}, {"Npc_2_name", "Caesar"},
    {"Npc_3_name", "Napoleon"}, {"Npc_4_name", "David"}, {"Npc_5_name", "Charles"},
};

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
    option.StoreData();
    EXPECT_EQ(option.TempData(), 3);
    EXPECT_EQ(store.GetInt("Deck", -1), 3);

    option.SetDefult();
    EXPECT_EQ(option.TempData(), 1);
    EXPECT_EQ(option.PendingData(), 1);
    EXPECT_EQ(store.GetInt("Deck", -1), 1);
}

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
    setting.enable_flag = true;
    setting.Start();

    ASSERT_EQ(setting.OptionsList.size(), kOptions.size());
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
        SCOPED_TRACE(kOptions[i].key);
        EXPECT_EQ(setting.OptionsList[i]->Name, kOptions[i].key);
        EXPECT_EQ(setting.OptionsList[i]->DefaultValue(), kOptions[i].value);
        EXPECT_EQ(setting.OptionsList[i]->TempData(), kOptions[i].value);
        ASSERT_TRUE(store.HasKey(kOptions[i].key));
        EXPECT_EQ(store.GetInt(kOptions[i].key, -99), kOptions[i].value);
    }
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
        Setting first(store);
        first.Start();
        first.Deck.Apply(5);
        first.Transfer.Apply(1);
        first.SetPlayerName(3, "Ada");
    }
    store.SetString("Npc_5_name", "");  // an empty stored name is still the stored name
    store.SetInt("Yourname", 7);         // wrong type: the default name

    Setting second(store);
    second.Start();
    EXPECT_EQ(second.Deck.TempData(), 5);
    EXPECT_EQ(second.Transfer.TempData(), 1);
    EXPECT_EQ(second.AILevel.TempData(), 0);
    EXPECT_EQ(second.PlayerNames[3], "Ada");
    EXPECT_EQ(second.PlayerNames[5], "");
    EXPECT_EQ(second.PlayerNames[0], "Player");
}

TEST(SettingTest, ExpertOpponentsIsStoredApartFromTheTwentyOptions) {
    MemoryPreferenceStore store;
    {
        Setting first(store);
        first.Start();
        EXPECT_EQ(store.GetInt("ExpertOpponents", -1), 0);
        EXPECT_FALSE(first.ExpertOpponents.IsOn());
        for (const SettingOption* option : first.OptionsList) EXPECT_NE(option, &first.ExpertOpponents);
        first.ExpertOpponents.Apply(1);
        first.AILevel.Apply(7);
    }
    Setting second(store);
    second.Start();
    EXPECT_TRUE(second.ExpertOpponents.IsOn());
    // The stored level keeps its own value (the opponent plays a value above 2 as 2).
    EXPECT_EQ(second.AILevel.TempData(), 7);
    // Anything but 1 is off.
    store.SetInt("ExpertOpponents", 9);
    Setting third(store);
    third.Start();
    EXPECT_FALSE(third.ExpertOpponents.IsOn());
}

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

TEST(SettingTest, NameDefaultsOutsideTheSixAreEmpty) {
    EXPECT_EQ(Setting::DefaultPlayerName(6), "");
    EXPECT_EQ(Setting::DefaultPlayerName(-1), "");
    EXPECT_EQ(Setting::PlayerNameKey(4), "Npc_4_name");
}

}  // namespace
}  // namespace tolvar
