// The navigator on the whole game (headless): from each screen, each control and the back key,
// which screen and window show next and whether the round is paused; a finished game recorded
// once however the player leaves and comes back; the menu's outside effects (the privacy page,
// quitting) and the undo button's sound.

#include "shell/ButtonEvent.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/screens/AchievementsScreen.h"
#include "app/screens/ConfirmWindow.h"
#include "app/screens/MainMenuScreen.h"
#include "app/screens/StatisticsScreen.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectNode.h"
#include "round/RoundController.h"
#include "round/SaveAndRead.h"
#include "shell/AudioClips.h"
#include "shell/Screen.h"
#include "support/WindowFixture.h"

namespace tolvar {
namespace {

// Navigator calls, button clicks and keys are played on a headless game, and the tests then read
// back which screen shows, how many windows are open and whether the round is paused. One test
// runs a table of cases, each on a new game of its own; the others share the fixture's shape and
// walk one game through several steps. Tests that need a round in play first step until the human
// may act. The screen is worked out by asking the menus in a fixed order, with the table as the
// answer when none of them reports itself shown.
enum class Showing { Table, MainMenu, Statistics, Achievements };

class NavigationTest : public ::testing::Test {
protected:
    // nav is a reference into g, so g has to stay declared before it: members are built in
    // declaration order, whatever the order written here.
    NavigationTest() : g(7, 1.0f / 30.0f), nav(g.game.navigator) {}

    // A failed ASSERT in a helper returns from the helper only; the calling test is marked as
    // failed but carries on with its next line.
    void UntilHumanTurn() { ASSERT_TRUE(g.StepUntil([&] { return g.HumanMayAct(); }, 3000)); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) g.Step();
    }

    // Statistics and achievements are asked before the main menu, so if the menu also reports
    // itself shown underneath, the screen opened from it is the answer.
    Showing Now() const {
        if (g.game.statistics.Showing()) return Showing::Statistics;
        if (g.game.achievements.Showing()) return Showing::Achievements;
        if (g.game.mainMenu.Showing()) return Showing::MainMenu;
        return Showing::Table;
    }
    // Now() gives Table merely because no menu shows; this checks that both of the table's nodes
    // are really active.
    bool TableShown() const { return g.game.layout.game->ActiveSelf() && g.game.layout.gameProcessing->ActiveSelf(); }

    WindowFixture g;
    ButtonEvent& nav;
};

// One row of the navigation table. setUp brings the game to the starting screen, act makes the one
// move under test, and the last three fields are what the navigator must report two frames later.
struct Case {
    const char* name;
    std::function<void(WindowFixture&)> setUp;  // from the table, the human to move
    std::function<void(ButtonEvent&)> act;
    Showing expected;
    bool paused;
    std::size_t windows;
};

// Same order of questions as the fixture's Now(), but for a game passed in, since the table's
// cases build their own and do not use the fixture.
Showing ShowingOf(const GameAssembly& game) {
    if (game.statistics.Showing()) return Showing::Statistics;
    if (game.achievements.Showing()) return Showing::Achievements;
    if (game.mainMenu.Showing()) return Showing::MainMenu;
    return Showing::Table;
}

TEST(Navigation, EachControlAndTheBackKeyLeadWhereTheyShould) {
    const auto none = [](WindowFixture&) {};
    const auto toMenu = [](WindowFixture& f) { f.game.navigator.ToMainMenu(); };
    const auto back = [](ButtonEvent& n) { n.BackKey(); };
    const std::vector<Case> cases = {
        {"table, back: the escape window", none, back, Showing::Table, true, 1},
        {"table, menu button", none, [](ButtonEvent& n) { n.ToMainMenu(); }, Showing::MainMenu, true, 0},
        {"table, settings button without a settings screen: nothing", none, [](ButtonEvent& n) { n.ToSetting(); },
         Showing::Table, false, 0},
        {"menu, back: the table", toMenu, back, Showing::Table, false, 0},
        {"menu, continue", toMenu, [](ButtonEvent& n) { n.ToGameProcessing(); }, Showing::Table, false, 0},
        {"menu, statistics", toMenu, [](ButtonEvent& n) { n.ToStatistics(); }, Showing::Statistics, true, 0},
        {"menu, achievements", toMenu, [](ButtonEvent& n) { n.ToAchievements(); }, Showing::Achievements, true, 0},
        {"statistics, back: the menu",
         [](WindowFixture& f) {
             f.game.navigator.ToMainMenu();
             f.game.navigator.ToStatistics();
         },
         back, Showing::MainMenu, true, 0},
        {"achievements, back: the menu",
         [](WindowFixture& f) {
             f.game.navigator.ToMainMenu();
             f.game.navigator.ToAchievements();
         },
         back, Showing::MainMenu, true, 0},
        {"restart after a move: its window", [](WindowFixture& f) { f.screen().saveAndRead->beginning_flag = false; },
         [](ButtonEvent& n) { n.RestartBtn(); }, Showing::Table, true, 1},
        {"restart before any move: a new deal at once",
         [](WindowFixture& f) { f.screen().saveAndRead->beginning_flag = true; },
         [](ButtonEvent& n) { n.RestartBtn(); }, Showing::Table, false, 0},
        {"escape window, back: closed a frame later", [](WindowFixture& f) { f.game.navigator.BackKey(); }, back,
         Showing::Table, false, 0},
        {"game over, back: the next game", [](WindowFixture& f) { f.screen().GameOver->SetActive(true); }, back,
         Showing::Table, false, 0},
        {"game over, main menu", [](WindowFixture& f) { f.screen().GameOver->SetActive(true); },
         [](ButtonEvent& n) { n.ToMainMenu(); }, Showing::MainMenu, true, 0},
    };
    // A new game for each case keeps an open window, a pause or a changed flag from leaking into
    // the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowFixture f(7, 1.0f / 30.0f);
        ButtonEvent& n = f.game.navigator;
        ASSERT_TRUE(f.StepUntil([&] { return f.HumanMayAct(); }, 3000));
        c.setUp(f);
        // Frames run both before and after the act because some effects are not immediate: the
        // escape window closes a frame after the back key, so a count taken straight after the
        // call could still see it.
        f.Step();
        f.Step();
        c.act(n);
        f.Step();
        f.Step();
        EXPECT_EQ(ShowingOf(f.game), c.expected);
        EXPECT_EQ(n.Paused(), c.paused);
        EXPECT_EQ(n.OpenWindows(), c.windows);
        // Confirmation windows lie over the table without replacing it: the cases with one open
        // window expect Table, and the table's node must still be active there.
        EXPECT_EQ(f.screen().game->ActiveSelf(), c.expected == Showing::Table);
        // Checked in one direction only. A case that ends unpaused may be in the middle of a turn
        // or a new deal, so no single round state can be expected of it.
        if (c.paused) EXPECT_EQ(f.round().RoundState, RoundStatus::idle);
    }
}

// A settings screen with two pages: the back key closes its top page, then leaves it.
class TwoPageSettings final : public Screen {
public:
    void Build() override {}
    void Show() override { pages = 2; }
    void Hide() override { pages = 0; }
    bool Showing() const override { return pages > 0; }
    // True means the key was used up here, false that the navigator must leave the screen. From
    // two pages the first call returns true and leaves 1; the second returns false and still
    // leaves 1, so pages reaches 0 only when the navigator calls Hide().
    bool Back() override {
        if (pages < 2) return false;
        --pages;
        return true;
    }
    int pages = 0;
};

TEST_F(NavigationTest, TheBackKeyGoesToTheSettingsOwnStepsFirstAndNeverToTheEscapeWindow) {
    TwoPageSettings settings;
    nav.SettingMenu = &settings;
    UntilHumanTurn();
    // Kept because the pause replaces the round's state with idle; leaving the settings has to
    // bring back this exact state, not just any playing one.
    const RoundStatus playing = g.round().RoundState;
    nav.ToSetting();
    EXPECT_TRUE(nav.Paused());
    EXPECT_FALSE(g.table().GetNode().ActiveSelf());
    nav.BackKey();
    EXPECT_EQ(settings.pages, 1);
    nav.BackKey();  // its last page: back to the game
    EXPECT_FALSE(settings.Showing());
    EXPECT_EQ(nav.OpenWindows(), 0u);
    EXPECT_FALSE(nav.Paused());
    EXPECT_TRUE(g.table().GetNode().ActiveSelf());
    EXPECT_EQ(g.round().RoundState, playing);
    // settings is a local and is destroyed before the fixture's game, so the navigator must not
    // keep its address past the end of the test.
    nav.SettingMenu = nullptr;
}

TEST_F(NavigationTest, TheBackKeyClosesAScreensOwnWindowBeforeTheScreen) {
    UntilHumanTurn();
    nav.ToMainMenu();
    nav.ToStatistics();
    ConfirmWindow& reset = *g.game.statistics.ResetWindow();
    // Clicking the real button also proves that it is wired to the window; the back key must then
    // close that window and leave the statistics showing.
    g.game.statistics.Panel()->FindChild("Reset")->GetComponent<Button>()->Click();
    ASSERT_TRUE(reset.Showing());
    nav.BackKey();
    EXPECT_FALSE(reset.Showing());
    EXPECT_EQ(Now(), Showing::Statistics);
    nav.BackKey();
    EXPECT_EQ(Now(), Showing::MainMenu);
    nav.BackKey();
    EXPECT_EQ(Now(), Showing::Table);
    EXPECT_TRUE(TableShown());
}

TEST_F(NavigationTest, AFinishedGameIsRecordedOnceHoweverThePlayerLeavesAndReturns) {
    UntilHumanTurn();
    StatisticsAndAchievment& s = g.game.staAndAch;
    // The game is over and the human did not lose: the panel shows.
    g.round().ifPlayerWin = 1;
    // The result is set before the panel is activated, so that the game looks finished and decided
    // by the time the first way out is taken.
    g.screen().GameOver->SetActive(true);
    nav.ToMainMenu();
    nav.ToSetting();  // from the menu: no second record
    nav.ToGameProcessing();
    // The last of several exits from the same finished game. Going to the menu and asking for the
    // next game could each record it, yet the total below must stay at 1.
    nav.NextGame();
    s.LoadStatistics();
    EXPECT_EQ(s.TotalGamesPlayer.TempData(), 1);
    // The sum over all table sizes is compared, so the test does not depend on how many players
    // were dealt in: exactly one of the five counters may have gone up, and by one.
    EXPECT_EQ(s.Games_4players.TempData() + s.Games_2players.TempData() + s.Games_3players.TempData() +
                  s.Games_5players.TempData() + s.Games_6players.TempData(),
              1);
    EXPECT_EQ(g.round().RoundState, RoundStatus::Begin);
    EXPECT_FALSE(g.screen().GameOver->ActiveSelf());

    // The next game is a new one: finishing it records again.
    ASSERT_TRUE(g.StepUntil([&] { return g.round().ifPlayerWin < 0 && g.HumanMayAct(); }, 3000));
    // Zero is a result as well, so this game must be recorded too and bring the total from 1 to 2.
    g.round().ifPlayerWin = 0;
    nav.NextGame();
    s.LoadStatistics();
    EXPECT_EQ(s.TotalGamesPlayer.TempData(), 2);
}

TEST_F(NavigationTest, LeavingAGameInProgressRecordsNoGameButEndsTheRunOfWins) {
    UntilHumanTurn();
    // Starts above zero so that the reset can be seen; the GameOver panel is not shown, which
    // makes this a game left unfinished.
    g.round().Unstoppable_Count = 4;
    nav.ToMainMenu();
    g.game.staAndAch.LoadStatistics();
    EXPECT_EQ(g.game.staAndAch.TotalGamesPlayer.TempData(), 0);
    EXPECT_EQ(g.round().Unstoppable_Count, 0);
}

TEST_F(NavigationTest, TheMenuOpensThePrivacyPageUnchangedAndQuitsThroughTheProgram) {
    std::vector<std::string> launched;
    // Stands in for starting a program: it keeps the argument list and reports success, so no
    // browser opens during the test.
    const UrlOpener urls([&](const std::vector<std::string>& argv) {
        launched = argv;
        return OpenUrlResult{true, {}};
    });
    nav.urlOpener = &urls;
    int quits = 0;
    nav.quit = [&] { ++quits; };
    nav.ToMainMenu();
    Node& panel = *g.game.mainMenu.Panel();
    panel.FindChild("Privacy Policy")->GetComponent<Button>()->Click();
    ASSERT_FALSE(launched.empty());
    // The address is compared as one whole argument, so splitting it, quoting it or adding to it
    // would fail.
    EXPECT_EQ(launched.back(), GameAssembly::kPrivacyUrl);
    panel.FindChild("Quit")->GetComponent<Button>()->Click();
    EXPECT_EQ(quits, 1);
    // With a quit function set, quitting must use that alone and leave the home screen uncalled.
    EXPECT_EQ(g.home.Count(), 0);

    nav.quit = nullptr;  // no way to end the program: it goes home
    nav.QuitGame();
    EXPECT_EQ(g.home.Count(), 1);
}

TEST_F(NavigationTest, TheKeysWalkTheMenuAndPressTheChosenButton) {
    UntilHumanTurn();
    nav.ToMainMenu();
    // False tells the caller that the key was not used; Return has nothing to press until an arrow
    // key has chosen a button.
    EXPECT_FALSE(g.game.PressKey("Return", false));  // nothing chosen yet
    EXPECT_TRUE(g.game.PressKey("Down", false));      // Continue
    EXPECT_TRUE(g.game.PressKey("Down", false));      // Settings
    EXPECT_TRUE(g.game.PressKey("Down", false));      // Statistics
    EXPECT_TRUE(g.game.PressKey("Return", false));
    EXPECT_EQ(Now(), Showing::Statistics);
    // The statistics' first button is its reset; Up wraps to the last, Back.
    EXPECT_TRUE(g.game.PressKey("Up", false));
    EXPECT_TRUE(g.game.PressKey("Space", false));
    EXPECT_EQ(Now(), Showing::MainMenu);
}

TEST_F(NavigationTest, CloseAllWindowClosesAllButOneOfTwoAndTheOneOfOneWithoutResuming) {
    UntilHumanTurn();
    g.screen().saveAndRead->beginning_flag = false;
    nav.BackKey();     // the escape window
    nav.RestartBtn();  // and the restart window over it
    ASSERT_EQ(nav.OpenWindows(), 2u);
    nav.CloseAllWindow();
    // With two windows open the upper one goes and the escape window stays; the second call then
    // closes that one as well.
    EXPECT_EQ(nav.OpenWindows(), 1u);
    EXPECT_TRUE(g.game.table.escapeConfirmWindow->ActiveSelf());
    EXPECT_FALSE(g.game.table.restartConfirmWindow->ActiveSelf());
    nav.CloseAllWindow();
    EXPECT_EQ(nav.OpenWindows(), 0u);
    EXPECT_FALSE(g.game.table.escapeConfirmWindow->ActiveSelf());
    // Unlike the back key on the escape window, which resumes the game, closing windows this way
    // leaves the round idle.
    EXPECT_TRUE(nav.Paused());
    EXPECT_EQ(g.round().RoundState, RoundStatus::idle);
}

TEST_F(NavigationTest, TheMenusButtonsClick) {
    nav.ToMainMenu();
    // Cleared after the menu has opened, so a sound played on the way there cannot satisfy the
    // check.
    g.clips.played.clear();
    g.game.mainMenu.Panel()->FindChild("Statistics")->GetComponent<Button>()->Click();
    Frames(2);
    EXPECT_NE(std::find(g.clips.played.begin(), g.clips.played.end(), std::string(audio_clips::kClick)),
              g.clips.played.end());
}

TEST_F(NavigationTest, TheUndoButtonPlaysTheUndoSound) {
    // A move of the human first: the undo button shows once there is one to undo.
    UntilHumanTurn();
    // Either branch gives the human a move that can be undone: an attacker plays the first card of
    // the hand, and a defender uses the take or pass button.
    if (g.HumanAttacks()) {
        ASSERT_TRUE(g.DragCardToTable(g.cards().Player.front()));
    } else {
        g.PressTakePass();
    }
    // The button must be visible together with its parents and the cards must have stopped moving
    // before the click.
    ASSERT_TRUE(g.StepUntil([&] { return g.screen().UndoBtn->ActiveInHierarchy() && !g.table().tweening; }, 20000));
    g.clips.played.clear();
    g.game.table.undoButton->Click();
    Frames(10);
    EXPECT_NE(std::find(g.clips.played.begin(), g.clips.played.end(), std::string(audio_clips::kUndo)),
              g.clips.played.end());
}

}  // namespace
}  // namespace tolvar
