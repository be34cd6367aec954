/*
 * Checks when the player is invited to rate the game. Decide writes a set of counters to a new
 * store, builds an app on it and returns the system's answer, so each table row runs apart from
 * the others. The remaining tests look at what surrounds the decision: the log text that explains
 * a refusal, and the path back, where values set through the system must reach the store and be
 * read by a second app.
 */
#include "services/DefaultInviteToRateSystem.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "round/IStatisticsModel.h"
#include "shell/TolvarApp.h"

namespace tolvar {
namespace {

// Fields a row leaves out stay zero or false. Designated initialisers must follow the declaration
// order, so moving a field here breaks the rows below.
struct Counters {
    bool rated5 = false;
    int shown = 0, gamesAtLast = 0, winsAtLast = 0, timeAtLast = 0;
    int games = 0, wins = 0, time = 0;
};

// The store is filled before Create, so the app finds the counters as if an earlier run had saved
// them. It is also declared first and therefore outlives the app.
bool Decide(const Counters& c) {
    MemoryPreferenceStore store;
    store.SetInt("GeneralStats.IsAlreadyRate5Stars", c.rated5 ? 1 : 0);
    store.SetInt("GeneralStats.InviteRatePanelShowCnt", c.shown);
    store.SetInt("GeneralStats.GameCntWhenLastInvite", c.gamesAtLast);
    store.SetInt("GeneralStats.WinGameCntWhenLastInvite", c.winsAtLast);
    store.SetInt("GeneralStats.TimePlayedWhenLastInvite", c.timeAtLast);
    store.SetInt("GeneralStats.GameComplete", c.games);
    store.SetInt("GeneralStats.GameWin", c.wins);
    store.SetInt("GeneralStats.TimePlayed", c.time);
    auto app = TolvarApp::Create(store, [] { return 0.0; });
    return app->GetSystem<IInviteToRateSystem>().CheckNeedToInviteRate();
}

TEST(DefaultInviteToRateSystemTest, DecisionTable) {
    struct Case {
        const char* what;
        Counters c;
        bool invite;
    };
    // Rows sit on both sides of each limit. After one invitation, 11 - 2 = 9 games with 3 - 1 = 2
    // wins is refused, while 12 - 2 = 10 games or 4 - 1 = 3 wins is enough. The fourth invitation
    // needs games and time together: 30 - 20 = 10 games with 8201 - 1000 = 7201 s passes, one
    // second less does not.
    const Case cases[] = {
        {"fresh install, one game finished", {.games = 1, .wins = 1}, false},
        {"second game not lost: first invitation", {.games = 2, .wins = 1}, true},
        {"9 games and 2 wins since the first", {.shown = 1, .gamesAtLast = 2, .winsAtLast = 1, .games = 11, .wins = 3}, false},
        {"the 10th game since the first", {.shown = 1, .gamesAtLast = 2, .winsAtLast = 1, .games = 12, .wins = 3}, true},
        {"the 3rd win since the first", {.shown = 1, .gamesAtLast = 2, .winsAtLast = 1, .games = 5, .wins = 4}, true},
        {"third invitation like the second", {.shown = 2, .gamesAtLast = 12, .winsAtLast = 3, .games = 22, .wins = 3}, true},
        {"fourth: 10 games but only 7200 s",
         {.shown = 3, .gamesAtLast = 20, .winsAtLast = 5, .timeAtLast = 1000, .games = 30, .wins = 5, .time = 8200}, false},
        {"fourth: 10 games and 7201 s",
         {.shown = 3, .gamesAtLast = 20, .winsAtLast = 5, .timeAtLast = 1000, .games = 30, .wins = 5, .time = 8201}, true},
        {"fourth: 7201 s but too few games", {.shown = 3, .gamesAtLast = 20, .winsAtLast = 5, .games = 25, .wins = 6, .time = 9000}, false},
        {"four invitations shown: never again", {.shown = 4, .games = 100, .wins = 100, .time = 100000}, false},
        {"rated five stars: never again", {.rated5 = true, .games = 100, .wins = 100}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Decide(c.c), c.invite) << c.what;
}

TEST(DefaultInviteToRateSystemTest, LogsItsInputsAndItsReason) {
    LogCapture log;
    // The capture is created before this call so that it is in place when the lines are written.
    // The expected message carries the differences, 3 - 1 = 2 wins and 11 - 2 = 9 games, not the
    // raw counters.
    EXPECT_FALSE(Decide({.shown = 1, .gamesAtLast = 2, .winsAtLast = 1, .games = 11, .wins = 3}));
    EXPECT_TRUE(log.Contains("InviteRatePanelShowCnt = 1"));
    EXPECT_TRUE(log.Contains("statisticsModel.GameComplete.Value = 11"));
    EXPECT_TRUE(log.Contains("[IInviteToRateSystem] CheckNeedToInviteRate: 距离上次邀请的胜局数 = 2 ，距离上次邀请的总局数 = 9 ，不邀请"));
}

TEST(DefaultInviteToRateSystemTest, CountersAreSavedWhenTheyChange) {
    MemoryPreferenceStore store;
    auto app = TolvarApp::Create(store, [] { return 0.0; });
    auto& rate = app->GetSystem<IInviteToRateSystem>();
    rate.InviteRatePanelShowCnt().SetValue(2);
    rate.IsAlreadyRate5Stars().SetValue(true);
    // The fallback of -1 tells a key that was never written from a stored value.
    EXPECT_EQ(store.GetInt("GeneralStats.InviteRatePanelShowCnt", -1), 2);
    // The temporary app lives until the end of the full expression, so the reference taken from it
    // is still valid when Value() is called.
    EXPECT_TRUE(TolvarApp::Create(store, [] { return 0.0; })->GetSystem<IInviteToRateSystem>().IsAlreadyRate5Stars().Value());
}

}  // namespace
}  // namespace tolvar
