/*
 * Tests the counters and achievements kept in a preference store, with an in-memory store and a
 * recorder for analytics calls. Each counter lives twice, as a value in memory and under a key in
 * the store, and many checks look at both. Values are loaded when the statistics object is
 * created, so a test fills or clears the store first and builds the object afterwards. Resets put
 * zeros in the store and leave the values in memory unchanged until the matching load.
 */
#include "round/StatisticsAndAchievment.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "round/StaAndAchOptions.h"
#include "rules/CardInfo.h"
#include "rules/Card_I.h"
#include "rules/Setting.h"
#include "registry/IAnalyticsSystem.h"

namespace tolvar {
namespace {

// Keeps the argument of each LogGameResult call in order and drops the other events, so a test can
// check how often a result was logged as well as its value.
class RecordingAnalytics final : public IAnalyticsSystem {
public:
    void Init() override {}
    void LogEvent(std::string_view) override {}
    void LogEvent(std::string_view, const AnalyticsParameters&) override {}
    void LogStartGame() override {}
    void LogGameResult(bool isWin) override { results.push_back(isWin); }
    void LogInviteToRateResult(std::string_view) override {}
    std::vector<bool> results;
};

constexpr CardSuit D = CardSuit::Diamond;
constexpr CardSuit H = CardSuit::Heart;
constexpr CardSuit S = CardSuit::Spade;
constexpr CardSuit C = CardSuit::Club;

// Each test gets its own fixture, hence an empty store. The member order matters: setting is built
// on store and cards on setting, and stats_, declared last, is destroyed before the store it was
// given.
class StatisticsAndAchievmentTest : public ::testing::Test {
protected:
    // Made on first use, so a test can fill the store first.
    StatisticsAndAchievment& Stats() {
        // Created once and then reused, so values put into the store after the first call are not
        // seen until a load. Loops over cases build a local object instead, as this one would
        // carry counts over from the case before.
        if (!stats_) stats_ = std::make_unique<StatisticsAndAchievment>(store);
        return *stats_;
    }
    // The table: one attack card per defence entry; kEmptySlot for an unbeaten one.
    void SetDefenceRow(const std::vector<Card_I>& def) {
        cards.Desk_Def = def;
        cards.Desk_Atk.assign(def.size(), Card_I{6, C, 0});
    }
    // The default -1 marks a missing key, which tells a counter that was never written from one
    // stored as 0.
    int Stored(const char* key) { return store.GetInt(key, -1); }

    MemoryPreferenceStore store;
    Setting setting{store};
    CardInfo cards{setting};
    RecordingAnalytics analytics;
    int Unstoppable_Count = 0;

private:
    std::unique_ptr<StatisticsAndAchievment> stats_;
};

TEST_F(StatisticsAndAchievmentTest, KeysListsAndLoadingAtCreation) {
    store.SetInt("Wins_6Players", 3);
    store.SetInt("TreasureHunter", 1);
    store.SetInt("Player_Ach", 42);
    StatisticsAndAchievment& s = Stats();

    std::vector<std::string> statistics, achievements;
    for (const StaAndAchOptions* o : s.StatisticList) statistics.push_back(o->Name);
    for (const StaAndAchOptions* o : s.AchievmentList) achievements.push_back(o->Name);
    // The names are the store keys, so changing one would make an existing store read as 0 for
    // that figure. Two spellings are easy to get wrong: Wins_6Players has a capital P, and
    // TreasureHunter lacks the _Ach ending.
    EXPECT_EQ(statistics, (std::vector<std::string>{"TotalGamesPlayer", "Wins_2players", "Games_2players",
                                                    "Wins_3players", "Games_3players", "Wins_4players",
                                                    "Games_4players", "Wins_5players", "Games_5players",
                                                    "Wins_6Players", "Games_6players"}));
    EXPECT_EQ(achievements, (std::vector<std::string>{"Player_Ach", "Winner_Ach", "GoodCover_Ach",
                                                      "ImpregnableFortress_Ach", "TreasureHunter",
                                                      "HoldYourHorse_Ach", "Unstoppable_Ach", "Nothanks_Ach",
                                                      "UnequalFight_Ach", "Unbroken_Ach", "Cycle_Ach"}));
    EXPECT_EQ(s.Wins_6players.TempData(), 3);
    EXPECT_EQ(s.TreasureHunter_Ach.TempData(), 1);
    EXPECT_EQ(s.Player_Ach.TempData(), 42);
    EXPECT_EQ(s.Games_6players.TempData(), 0) << "absent: 0";
}

// Follows one counter through its two copies: GetData copies the store to memory, SetTempData
// changes memory, SetData writes memory to the store, and Reset puts 0 in the store. After the
// reset the store therefore holds 0 while memory still has 9, until GetData runs again.
TEST_F(StatisticsAndAchievmentTest, OptionReadsWritesAndResetsOnRequestOnly) {
    StaAndAchOptions o("Counter", store);
    store.SetString("Counter", "7");
    o.GetData();
    EXPECT_EQ(o.TempData(), 0) << "another type reads as 0";
    o.SetTempData(9);
    EXPECT_FALSE(store.HasKey("Other"));
    o.SetData();
    EXPECT_EQ(Stored("Counter"), 9);
    o.Reset();
    EXPECT_EQ(Stored("Counter"), 0);
    EXPECT_EQ(o.TempData(), 9) << "a reset leaves memory to the next load";
    o.GetData();
    EXPECT_EQ(o.TempData(), 0);
}

// ---- WinsRecord -----------------------------------------------------------------------------------

TEST_F(StatisticsAndAchievmentTest, WinsRecordForEachOutcome) {
    struct Case {
        const char* what;
        int ifPlayerWin;
        int counted;  // games, TotalGamesPlayer, Player_Ach
        int won;      // wins, Winner_Ach
        int runAfter; // from a run of 2
        bool logged;  // LogGameResult's argument
    };
    // A draw is passed as 1, just like a win, so the first two rows have the same input. From a
    // run of 2, a 1 gives 3, while 0 and -1 both end the run; they differ in that 0 still counts
    // the game and -1 counts nothing.
    const Case cases[] = {
        {"win", 1, 1, 1, 3, true},
        {"draw (the human did not lose)", 1, 1, 1, 3, true},
        {"loss, or a restart that counts as one", 0, 1, 0, 0, false},
        {"left unfinished", -1, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.DeleteAll();
        StatisticsAndAchievment s(store);
        RecordingAnalytics log;
        int run = 2;
        s.WinsRecord(c.ifPlayerWin, 3, run, log);

        EXPECT_EQ(Stored("Games_3players"), c.counted ? 1 : -1);
        EXPECT_EQ(Stored("TotalGamesPlayer"), c.counted ? 1 : -1);
        EXPECT_EQ(Stored("Player_Ach"), c.counted ? 1 : -1);
        EXPECT_EQ(Stored("Wins_3players"), c.won ? 1 : -1);
        EXPECT_EQ(Stored("Winner_Ach"), c.won ? 1 : -1);
        EXPECT_EQ(s.Games_3players.TempData(), c.counted);
        EXPECT_EQ(s.Wins_3players.TempData(), c.won);
        EXPECT_EQ(run, c.runAfter);
        // One entry per call, even for an unfinished game, which is logged as false.
        EXPECT_EQ(log.results, (std::vector<bool>{c.logged}));
    }
}

TEST_F(StatisticsAndAchievmentTest, WinsRecordUsesTheCountersOfTheSeatCount) {
    const std::vector<std::pair<const char*, const char*>> keys = {
        {"Wins_2players", "Games_2players"}, {"Wins_3players", "Games_3players"}, {"Wins_4players", "Games_4players"},
        {"Wins_5players", "Games_5players"}, {"Wins_6Players", "Games_6players"},
    };
    for (int seats = 2; seats <= 6; ++seats) {
        SCOPED_TRACE(seats);
        store.DeleteAll();
        StatisticsAndAchievment s(store);
        // One win and one loss make the two counters differ, 1 win in 2 games, so swapped keys
        // would show.
        s.WinsRecord(1, seats, Unstoppable_Count, analytics);
        s.WinsRecord(0, seats, Unstoppable_Count, analytics);
        for (int other = 2; other <= 6; ++other) {
            const auto& [wins, games] = keys[static_cast<std::size_t>(other - 2)];
            EXPECT_EQ(Stored(wins), other == seats ? 1 : -1) << wins;
            EXPECT_EQ(Stored(games), other == seats ? 2 : -1) << games;
        }
        EXPECT_EQ(s.WinsCounter(seats)->TempData(), 1);
        EXPECT_EQ(s.GamesCounter(seats)->TempData(), 2);
        EXPECT_EQ(Stored("TotalGamesPlayer"), 2);
    }
    EXPECT_FALSE(store.HasKey("Wins_6players")) << "the six-seat wins live under a capital P";
}

TEST_F(StatisticsAndAchievmentTest, SeatCountOutOfRangeCountsUnderFourWithALogLine) {
    // Values outside 2 to 6 on both sides, with INT_MIN added because a step such as seats - 2
    // would overflow on it.
    for (int seats : {0, 1, 7, INT_MIN}) {
        SCOPED_TRACE(seats);
        store.DeleteAll();
        StatisticsAndAchievment s(store);
        LogCapture log;
        s.WinsRecord(1, seats, Unstoppable_Count, analytics);
        EXPECT_EQ(Stored("Games_4players"), 1);
        EXPECT_EQ(Stored("Wins_4players"), 1);
        EXPECT_TRUE(log.Contains("[StatisticsAndAchievment] WinsRecord"));
    }
}

// Adding 1 to INT_MAX is undefined for a signed int, so each counter has to stop there by itself:
// Games_2players still goes from absent to 1 in the same call.
TEST_F(StatisticsAndAchievmentTest, CountersAndRunStopAtIntMax) {
    store.SetInt("TotalGamesPlayer", INT_MAX);
    store.SetInt("Wins_2players", INT_MAX);
    int run = INT_MAX;
    Stats().WinsRecord(1, 2, run, analytics);
    EXPECT_EQ(Stored("TotalGamesPlayer"), INT_MAX);
    EXPECT_EQ(Stored("Wins_2players"), INT_MAX);
    EXPECT_EQ(Stored("Games_2players"), 1);
    EXPECT_EQ(run, INT_MAX);
}

// The seventh win raises the run from 6 to 7 only after that game has been judged, so the judge
// call of the eighth game is the first to see 7. That is why a lost eighth game still earns the
// achievement; with the two calls swapped, the seventh win would earn it at once.
TEST_F(StatisticsAndAchievmentTest, UnstoppableAfterSevenWinsInARowWhateverTheNextGame) {
    StatisticsAndAchievment& s = Stats();
    // Each game end judges the run before that game, then the game is recorded.
    for (int game = 0; game < 7; ++game) {
        s.Unstoppable_Ach_Judge(Unstoppable_Count);
        s.WinsRecord(1, 4, Unstoppable_Count, analytics);
    }
    EXPECT_EQ(s.Unstoppable_Ach.TempData(), 0) << "a run of 6 before the seventh game is not enough";
    EXPECT_EQ(Unstoppable_Count, 7);

    s.Unstoppable_Ach_Judge(Unstoppable_Count);  // the eighth game, lost
    s.WinsRecord(0, 4, Unstoppable_Count, analytics);
    EXPECT_EQ(s.Unstoppable_Ach.TempData(), 1);
    EXPECT_EQ(Stored("Unstoppable_Ach"), 1);
    EXPECT_EQ(Unstoppable_Count, 0);

    // Leaving a game unfinished records nothing but ends the run and logs a lost game.
    Unstoppable_Count = 5;
    analytics.results.clear();
    s.WinsRecord(-1, 4, Unstoppable_Count, analytics);
    EXPECT_EQ(Unstoppable_Count, 0);
    EXPECT_EQ(analytics.results, (std::vector<bool>{false}));
    EXPECT_EQ(Stored("TotalGamesPlayer"), 8);
}

// ---- Judges -----------------------------------------------------------------------------------------

TEST_F(StatisticsAndAchievmentTest, GoodCoverNeedsTheHumanDefenderAndSixBeaten) {
    const Card_I k{12, H, 0};
    struct Case {
        Seat defender;
        int beaten;
        bool earned;
    };
    // The added empty slot makes five beaten cards a row of six, so a judge that counted entries
    // instead of beaten cards would wrongly award the first case.
    for (const Case& c : {Case{Seat::player, 5, false}, Case{Seat::npc_1, 6, false}, Case{Seat::player, 6, true}}) {
        store.DeleteAll();
        StatisticsAndAchievment s(store);
        std::vector<Card_I> def(static_cast<std::size_t>(c.beaten), k);
        def.push_back(kEmptySlot);  // an unbeaten card does not count
        SetDefenceRow(def);
        s.GoodCover_Ach_Judge(cards, c.defender);
        EXPECT_EQ(s.GoodCover_Ach.TempData(), c.earned ? 1 : 0) << c.beaten;
        EXPECT_EQ(Stored("GoodCover_Ach"), c.earned ? 1 : -1);
    }
}

TEST_F(StatisticsAndAchievmentTest, ImpregnableFortressCountsTheRankOfTheCardJustUsed) {
    const Card_I nineD0{9, D, 0}, nineD1{9, D, 1}, nineH{9, H, 0}, nineS{9, S, 0}, tenC{10, C, 0};
    struct Case {
        const char* what;
        Seat defender;
        std::vector<Card_I> def;
        Card_I last;
        bool earned;
    };
    // Earning this takes four beaten cards of the rank just used, with the human defending. In the
    // first row the nines count although a ten lies between them; with tenC as the last card they
    // do not help, since there is just one ten. The final row has four empty slots, so comparing
    // card numbers alone would find four equal entries.
    const std::vector<Case> cases = {
        {"four nines, two of them from the second pack", Seat::player, {nineD0, tenC, nineD1, nineH, nineS}, nineS,
         true},
        {"three nines", Seat::player, {nineD0, nineH, nineS, tenC}, nineS, false},
        {"a computer defender", Seat::npc_2, {nineD0, nineD1, nineH, nineS}, nineS, false},
        {"only three beaten", Seat::player, {nineD0, nineH, nineS, kEmptySlot}, nineS, false},
        {"the card used is another rank", Seat::player, {nineD0, nineD1, nineH, nineS, tenC}, tenC, false},
        {"empty slots never match", Seat::player,
         {nineD0, nineH, tenC, nineS, kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot}, kEmptySlot, false},
    };
    for (const Case& c : cases) {
        store.DeleteAll();
        StatisticsAndAchievment s(store);
        SetDefenceRow(c.def);
        s.ImpregnableFortress_Ach_Judge(cards, c.defender, c.last);
        EXPECT_EQ(s.ImpregnableFortress_Ach.TempData(), c.earned ? 1 : 0) << c.what;
    }
}

TEST_F(StatisticsAndAchievmentTest, TreasureHunterNeedsSixTrumpsInAHandOfSixOrMore) {
    const std::vector<Card_I> sixHearts = {{6, H, 0}, {7, H, 0}, {8, H, 0}, {9, H, 0}, {10, H, 0}, {11, H, 0}};
    struct Case {
        const char* what;
        CardSuit trump;
        std::vector<Card_I> hand;
        bool earned;
    };
    // Seven cards with six trumps, against six cards with five trumps: the pair shows that trumps
    // are counted and not just the size of the hand.
    std::vector<Card_I> sixPlusOne = sixHearts;
    sixPlusOne.push_back({6, C, 0});
    std::vector<Card_I> fivePlusOne(sixHearts.begin(), sixHearts.begin() + 5);
    fivePlusOne.push_back({6, C, 0});
    const std::vector<Card_I> five(sixHearts.begin(), sixHearts.begin() + 5);
    const std::vector<Case> cases = {
        {"six trumps", H, sixHearts, true},
        {"six trumps and another card", H, sixPlusOne, true},
        {"five trumps of six", H, fivePlusOne, false},
        {"five cards", H, five, false},
        {"no trump suit", CardSuit::empty, sixHearts, false},
        {"another trump", S, sixHearts, false},
    };
    for (const Case& c : cases) {
        store.DeleteAll();
        StatisticsAndAchievment s(store);
        // cards is shared by the cases, and clearing the store does not touch it, so trump and
        // hand are both set each time.
        cards.trumpSuit = c.trump;
        cards.Player = c.hand;
        s.TreasureHunter_Ach_Judge(cards);
        EXPECT_EQ(s.TreasureHunter_Ach.TempData(), c.earned ? 1 : 0) << c.what;
        EXPECT_EQ(Stored("TreasureHunter"), c.earned ? 1 : -1) << c.what;
    }
}

TEST_F(StatisticsAndAchievmentTest, GameEndJudgesNeedTheirTrackerAndMostAGameNotLost) {
    using Judge = void (*)(StatisticsAndAchievment&, bool flag, int ifPlayerWin);
    struct Case {
        const char* key;
        Judge judge;
        bool needsNotLost;
    };
    // The judges take different arguments, so each row wraps its own in a lambda without captures,
    // which converts to the plain function pointer Judge.
    const Case cases[] = {
        {"HoldYourHorse_Ach", [](StatisticsAndAchievment& s, bool f, int w) { s.HoldYourHourse_Ach_Judge(f, w); }, true},
        {"UnequalFight_Ach", [](StatisticsAndAchievment& s, bool f, int w) { s.UnequalFight_Ach_Judge(f, w); }, true},
        {"Unbroken_Ach", [](StatisticsAndAchievment& s, bool f, int w) { s.Unbroken_Ach_Judge(f, w); }, true},
        {"Nothanks_Ach", [](StatisticsAndAchievment& s, bool f, int) { s.Nothanks_Ach_Judge(f); }, false},
    };
    for (const Case& c : cases) {
        for (bool flag : {false, true}) {
            for (int ifPlayerWin : {0, 1}) {
                store.DeleteAll();
                StatisticsAndAchievment s(store);
                c.judge(s, flag, ifPlayerWin);
                // With the flag set and ifPlayerWin 0, Nothanks_Ach is earned, as true && (false
                // || true), while the other three give true && (false || false) and their keys
                // stay absent.
                const bool expected = flag && (ifPlayerWin == 1 || !c.needsNotLost);
                EXPECT_EQ(Stored(c.key), expected ? 1 : -1)
                    << c.key << " flag " << flag << " ifPlayerWin " << ifPlayerWin;
            }
        }
    }
}

TEST_F(StatisticsAndAchievmentTest, EarnedOnceJudgedInMemoryAndKeptWhenTheTrackerReturns) {
    StatisticsAndAchievment& s = Stats();
    s.Cycle_Ach_Judge();
    EXPECT_EQ(Stored("Cycle_Ach"), 1);

    s.Nothanks_Ach_Judge(true);
    ASSERT_EQ(s.Nothanks_Ach.TempData(), 1);
    // An undo hands the judge the tracker from an older snapshot: nothing is taken back.
    s.Nothanks_Ach_Judge(false);
    EXPECT_EQ(s.Nothanks_Ach.TempData(), 1);
    EXPECT_EQ(Stored("Nothanks_Ach"), 1);

    // The judges look at memory: after a reset, until the achievements are reloaded, an earned
    // achievement is not earned (or stored) again.
    s.AchievmentReset();
    s.Nothanks_Ach_Judge(true);
    EXPECT_EQ(Stored("Nothanks_Ach"), 0);
    s.LoadAchievments();
    s.Nothanks_Ach_Judge(true);
    EXPECT_EQ(Stored("Nothanks_Ach"), 1);
}

// ---- Resets and the figures the screens show -----------------------------------------------------

TEST_F(StatisticsAndAchievmentTest, ResetsStoreZeroForTheirOwnKeysAndClearTheirMark) {
    StatisticsAndAchievment& s = Stats();
    s.WinsRecord(1, 5, Unstoppable_Count, analytics);
    s.Cycle_Ach_Judge();
    // Both marks are set first, so that each reset can be seen to clear its own and leave the
    // other.
    s.statisticFilled = s.achievmentFilled = true;

    s.StatisticReset();
    // Also covers keys that no game here has written, such as Wins_2players: the reset stores a
    // real 0 there, where an absent key would show as -1.
    for (const StaAndAchOptions* o : s.StatisticList) EXPECT_EQ(Stored(o->Name.c_str()), 0) << o->Name;
    EXPECT_EQ(s.Wins_5players.TempData(), 1) << "memory waits for the screen's reload";
    EXPECT_FALSE(s.statisticFilled);
    EXPECT_TRUE(s.achievmentFilled);
    EXPECT_EQ(Stored("Player_Ach"), 1) << "the achievements keep their values";

    s.AchievmentReset();
    for (const StaAndAchOptions* o : s.AchievmentList) EXPECT_EQ(Stored(o->Name.c_str()), 0) << o->Name;
    EXPECT_FALSE(s.achievmentFilled);
    s.LoadStatistics();
    EXPECT_EQ(s.Wins_5players.TempData(), 0);
}

// The result is cut, not rounded: 2 of 3 is 66.67 and gives 66. Zero or negative games give no
// value, which avoids a division by zero. 100 * INT_MAX does not fit an int, so multiplying in int
// would overflow, and for INT_MAX wins in 1 game the result itself, 214748364700, is held at
// INT_MAX.
TEST(StatisticsWinPercentageTest, WholePercentOrNoneWithoutGames) {
    EXPECT_EQ(StatisticsAndAchievment::WinPercentage(2, 3), 66);
    EXPECT_EQ(StatisticsAndAchievment::WinPercentage(3, 3), 100);
    EXPECT_EQ(StatisticsAndAchievment::WinPercentage(0, 7), 0);
    EXPECT_EQ(StatisticsAndAchievment::WinPercentage(0, 0), std::nullopt);
    EXPECT_EQ(StatisticsAndAchievment::WinPercentage(5, -2), std::nullopt) << "an edited store";
    EXPECT_EQ(StatisticsAndAchievment::WinPercentage(INT_MAX, INT_MAX), 100) << "no overflow";
    EXPECT_EQ(StatisticsAndAchievment::WinPercentage(INT_MAX, 1), INT_MAX);
}

}  // namespace
}  // namespace tolvar
