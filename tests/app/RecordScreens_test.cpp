// The statistics and achievements screens: the rows' texts for every kind of value (none, a
// rounded share, the counters' limits), refilled from the store at each showing, and the resets
// behind their confirmation windows.

#include <gtest/gtest.h>

#include "app/KeyTextSource.h"
#include "app/screens/AchievementsScreen.h"
#include "app/screens/ConfirmWindow.h"
#include "app/screens/StatisticsScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/Text.h"
#include "shell/ButtonEvent.h"
#include "support/WindowFixture.h"

namespace tolvar {
namespace {

// Two groups of tests check the record screens. The first calls the static functions that turn
// numbers into row texts, without building a game; PatternTexts serves it as a translation that
// swaps the two numbers of a count. The second writes counters to the store, opens a screen
// through the navigator and reads the labels it filled in. The counters have to be written before
// the screen is opened, since each showing reads them afresh, and the resets are followed through
// their windows back to the store and the rows.
class PatternTexts final : public TextSource {
public:
    std::string GetString(std::string_view key) const override {
        return key == "{0} out of {1}" ? "{1} parties, {0} gagnées" : std::string(key);
    }
};

TEST(StatisticsRows, ShowThePlaceholderTheWholePercentAndTheCount) {
    const KeyTextSource english;
    struct Case {
        int wins, games;
        bool placeholder;
        const char* percent;
        const char* count;
    };
    // Shares are cut off, not rounded to the nearest: 2 of 3 is 66.67 and shows 66%. No games at
    // all gives the placeholder with both texts empty, while 0 wins in 7 games is a real 0%.
    const Case cases[] = {
        {0, 0, true, "", ""},          {2, 3, false, "66%", "2 out of 3"}, {1, 3, false, "33%", "1 out of 3"},
        {3, 3, false, "100%", "3 out of 3"}, {0, 7, false, "0%", "0 out of 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.wins) + " of " + std::to_string(c.games));
        const StatisticsScreen::Row row = StatisticsScreen::SeatsRow(c.wins, c.games, english);
        EXPECT_EQ(row.placeholder, c.placeholder);
        EXPECT_EQ(row.percent, c.percent);
        EXPECT_EQ(row.count, c.count);
    }
    EXPECT_EQ(StatisticsScreen::TotalText(0), "-");
    EXPECT_EQ(StatisticsScreen::TotalText(12), "12");
    // A translation may put the numbers in the other order.
    EXPECT_EQ(StatisticsScreen::SeatsRow(2, 3, PatternTexts()).count, "3 parties, 2 gagnées");
}

TEST(AchievementRows, CountUpToTheirTargetsThenShowTheMark) {
    struct Case {
        std::size_t index;
        int value;
        const char* progress;
        bool completed;
    };
    // Index 0 counts to 500 and index 1 to 100. Reaching the target exactly is enough, going past
    // it (731) keeps the mark, and a completed row has no progress text. Indexes 2 and 10 are done
    // at 1 and show no text at 0 either, rather than 0/1.
    const Case cases[] = {
        {0, 0, "0/500", false},  {0, 499, "499/500", false}, {0, 500, "", true}, {0, 731, "", true},
        {1, 99, "99/100", false}, {1, 100, "", true},          {2, 0, "", false}, {2, 1, "", true},
        {10, 1, "", true},        {10, 0, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + ": " + std::to_string(c.value));
        const AchievementsScreen::Row row = AchievementsScreen::RowFor(c.index, c.value);
        EXPECT_EQ(row.progress, c.progress);
        EXPECT_EQ(row.completed, c.completed);
    }
}

class RecordScreensTest : public ::testing::Test {
protected:
    // One frame runs before the test body, so the store is filled and the screens are opened on a
    // game that has already started stepping.
    RecordScreensTest() : g(7, 1.0f / 30.0f), nav(g.game.navigator) { g.Step(); }

    void Click(MenuScreen& screen, const char* name) {
        screen.Panel()->FindChild(name)->GetComponent<Button>()->Click();
    }

    WindowFixture g;
    ButtonEvent& nav;
};

TEST_F(RecordScreensTest, StatisticsAreRefilledAtEveryShowingAndResetAfterTheConfirmation) {
    StatisticsScreen& screen = g.game.statistics;
    g.clock.store.SetInt("TotalGamesPlayer", 3);
    g.clock.store.SetInt("Wins_4players", 2);
    g.clock.store.SetInt("Games_4players", 3);
    nav.ToMainMenu();
    nav.ToStatistics();
    // This reference is used until the end of the test, across a second showing and the reset, so
    // the screen has to refill the same rows.
    const auto& rows = screen.Rows();
    // Row 0 is the total, and its placeholder label carries the number itself. The later rows go
    // by table size, one index below the number of players: row 3 is four players, row 5 is six.
    EXPECT_EQ(rows[0].placeholder->GetText(), "3");
    EXPECT_EQ(rows[3].percent->GetText(), "66%");
    EXPECT_EQ(rows[3].count->GetText(), "2 out of 3");
    EXPECT_FALSE(rows[3].placeholder->GetNode().ActiveSelf());
    EXPECT_TRUE(rows[1].placeholder->GetNode().ActiveSelf());
    EXPECT_FALSE(rows[1].percent->GetNode().ActiveSelf());

    // Changed while away: the next showing reads the store again.
    nav.BackKey();
    // The two keys differ in the case of their P. They must be written exactly like this for row 5
    // to find 1 win in 4 games, which is 25%.
    g.clock.store.SetInt("Wins_6Players", 1);
    g.clock.store.SetInt("Games_6players", 4);
    nav.ToStatistics();
    EXPECT_EQ(rows[5].percent->GetText(), "25%");

    // Reset: only after Yes.
    Click(screen, "Reset");
    ConfirmWindow& window = *screen.ResetWindow();
    ASSERT_TRUE(window.Showing());
    // The default of -1 tells a missing key from a stored zero: the count is still 3 while the
    // window waits, and after Yes it must read as 0.
    EXPECT_EQ(g.clock.store.GetInt("TotalGamesPlayer", -1), 3);
    window.GetNode().FindInDescendants("Yes")->GetComponent<Button>()->Click();
    EXPECT_FALSE(window.Showing());
    EXPECT_EQ(g.clock.store.GetInt("TotalGamesPlayer", -1), 0);
    EXPECT_EQ(g.clock.store.GetInt("Wins_6Players", -1), 0);
    // The rows are refilled by the reset itself, without leaving the screen and opening it again.
    EXPECT_EQ(rows[0].placeholder->GetText(), "-");
    EXPECT_TRUE(rows[3].placeholder->GetNode().ActiveSelf());
}

TEST_F(RecordScreensTest, AchievementsShowTheStoredCountersAndMarksAndNoResetsThem) {
    AchievementsScreen& screen = g.game.achievements;
    // 500 meets the first target exactly, so that row swaps its progress for the mark; 42 stays
    // below 100 and keeps its text.
    g.clock.store.SetInt("Player_Ach", 500);
    g.clock.store.SetInt("Winner_Ach", 42);
    g.clock.store.SetInt("TreasureHunter", 1);
    nav.ToMainMenu();
    nav.ToAchievements();
    const auto& rows = screen.Rows();
    EXPECT_TRUE(rows[0].completed->ActiveSelf());
    EXPECT_FALSE(rows[0].progress->GetNode().ActiveSelf());
    EXPECT_EQ(rows[1].progress->GetText(), "42/100");
    EXPECT_FALSE(rows[1].completed->ActiveSelf());
    EXPECT_TRUE(rows[4].completed->ActiveSelf());  // the treasure hunter, stored under its odd key
    EXPECT_FALSE(rows[2].completed->ActiveSelf());

    // No keeps everything; the key answers the window while it shows.
    Click(screen, "Reset");
    ASSERT_TRUE(screen.ResetWindow()->Showing());
    EXPECT_TRUE(g.game.PressKey("Right", false));  // Yes
    EXPECT_TRUE(g.game.PressKey("Right", false));  // No
    EXPECT_TRUE(g.game.PressKey("Return", false));
    EXPECT_FALSE(screen.ResetWindow()->Showing());
    EXPECT_EQ(g.clock.store.GetInt("Player_Ach", -1), 500);
    // After No the row still reads as before, so neither the store nor the screen was touched.
    EXPECT_EQ(screen.Rows()[1].progress->GetText(), "42/100");
}

}  // namespace
}  // namespace tolvar
