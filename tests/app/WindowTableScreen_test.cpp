// The window's table buttons and windows on the whole game (headless): the back key's cases,
// the restart button with and without its confirmation, and that the table drives the take/pass
// button the window built.

#include "app/screens/TableScreen.h"

#include <gtest/gtest.h>

#include "engine/core/BoxCollider.h"
#include "app/screens/MainMenuScreen.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "round/RoundController.h"
#include "round/SaveAndRead.h"
#include "rules/CardInfo.h"
#include "support/CardLiterals.h"
#include "table/Card.h"
#include "table/CardInteraction.h"
#include "shell/ButtonEvent.h"
#include "support/WindowFixture.h"

namespace tolvar {
namespace {

class WindowTableScreenTest : public ::testing::Test {
protected:
    WindowTableScreenTest() : g(7, 1.0f / 30.0f), ui(g.game.ui), table(g.game.table), nav(g.game.navigator) {}

    // Plays until the human may act in the first bout (the deal is over).
    void UntilHumanTurn() { ASSERT_TRUE(g.StepUntil([&] { return g.HumanMayAct(); }, 3000)); }

    WindowFixture g;
    UiSystem& ui;
    TableScreen& table;
    ButtonEvent& nav;
};

TEST_F(WindowTableScreenTest, BackOpensTheEscapeWindowAndBackAgainClosesItAFrameLater) {
    UntilHumanTurn();
    const RoundStatus playing = g.round().RoundState;
    nav.BackKey();
    EXPECT_TRUE(table.escapeConfirmWindow->ActiveSelf());
    EXPECT_EQ(g.round().RoundState, RoundStatus::idle);  // paused

    nav.BackKey();
    EXPECT_TRUE(table.escapeConfirmWindow->ActiveSelf());  // not in the same frame
    g.Step();
    g.Step();
    EXPECT_FALSE(table.escapeConfirmWindow->ActiveSelf());
    EXPECT_EQ(nav.OpenWindows(), 0u);
    EXPECT_EQ(g.round().RoundState, playing);

    // Yes: the window closes and the app is left: the program quits (saving the game, as closing
    // the window does); with no quit, as here, it goes home.
    nav.BackKey();
    nav.EscapeConfirm_yes();
    EXPECT_EQ(g.home.Count(), 1);
    EXPECT_FALSE(table.escapeConfirmWindow->ActiveSelf());
    g.Step();
    g.Step();
    EXPECT_EQ(nav.OpenWindows(), 0u);
    EXPECT_EQ(g.round().RoundState, playing);

    // With the program's quit (the desktop's), Yes ends the program rather than going home.
    int quits = 0;
    nav.quit = [&] { ++quits; };
    nav.BackKey();
    nav.EscapeConfirm_yes();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(g.home.Count(), 1);
}

TEST_F(WindowTableScreenTest, AnOpenWindowShadesTheTableAndASecondOneStillResumesWhenBothClose) {
    UntilHumanTurn();
    const RoundStatus playing = g.round().RoundState;
    g.screen().saveAndRead->beginning_flag = false;
    const Camera& camera = g.clock.engine().GetCamera();
    const Vec2 restartAt = camera.WorldToScreen(table.restartBtn->GetComponentInChildren<Button>(true)->GetNode().WorldPosition()).XY();
    ASSERT_NE(ui.ControlAt(restartAt), nullptr);

    nav.BackKey();
    g.Step();
    EXPECT_EQ(ui.ControlAt(restartAt), nullptr);  // the shade is on top

    // Reached anyway (a handler called directly): one pause, so closing both resumes the game.
    nav.RestartBtn();
    EXPECT_EQ(nav.OpenWindows(), 2u);
    for (int i = 0; i < 2; ++i) {
        nav.BackKey();
        g.Step();
        g.Step();
    }
    EXPECT_EQ(nav.OpenWindows(), 0u);
    EXPECT_EQ(g.round().RoundState, playing);
}

TEST_F(WindowTableScreenTest, BackWithTheGameOverPanelShownStartsTheNextGame) {
    UntilHumanTurn();
    g.screen().GameOver->SetActive(true);
    nav.BackKey();
    EXPECT_FALSE(g.screen().GameOver->ActiveSelf());
    EXPECT_EQ(g.round().RoundState, RoundStatus::Begin);
    EXPECT_EQ(nav.OpenWindows(), 0u);
}

TEST_F(WindowTableScreenTest, RestartAsksOnlyOnceAMoveWasMadeAndThenCountsTheGameAsLost) {
    UntilHumanTurn();
    // No move yet: at once, no window.
    g.screen().saveAndRead->beginning_flag = true;
    nav.RestartBtn();
    EXPECT_EQ(nav.OpenWindows(), 0u);
    EXPECT_EQ(g.round().RoundState, RoundStatus::Begin);

    UntilHumanTurn();
    g.screen().saveAndRead->beginning_flag = false;
    nav.RestartBtn();
    ASSERT_TRUE(table.restartConfirmWindow->ActiveSelf());
    EXPECT_EQ(g.round().RoundState, RoundStatus::idle);
    nav.RestartConfirmed();
    EXPECT_FALSE(table.restartConfirmWindow->ActiveSelf());
    EXPECT_EQ(nav.OpenWindows(), 0u);
    EXPECT_EQ(g.round().RoundState, RoundStatus::Begin);
    EXPECT_EQ(g.round().ifPlayerWin, 0);
    EXPECT_EQ(g.round().lastLosser, -1);
}

TEST_F(WindowTableScreenTest, TheTableDrivesTheTakePassButtonAndItsLabel) {
    ASSERT_TRUE(g.StepUntil([&] { return g.HumanDefends() && !g.table().tweening; }, 20000));
    g.Step();
    EXPECT_TRUE(table.takePassBtn->ActiveInHierarchy());
    EXPECT_EQ(table.takePassText->GetText(), "Take");
    Button* button = table.takePassBtn->GetComponentInChildren<Button>(true);
    ASSERT_NE(button, nullptr);
    button->Click();
    EXPECT_TRUE(g.round().take_flag);
}

TEST_F(WindowTableScreenTest, KeysPressOnlyTheButtonsThatShowAndNoneBehindAWindow) {
    ASSERT_TRUE(g.StepUntil([&] { return g.HumanDefends() && !g.table().tweening; }, 20000));
    g.Step();
    ASSERT_TRUE(table.takePassBtn->ActiveInHierarchy());
    EXPECT_FALSE(table.PressKey("T", false));  // no transfer-or-defend choice open
    EXPECT_FALSE(table.PressKey("Z", false));  // Z alone is no shortcut

    nav.BackKey();  // the escape confirmation
    EXPECT_FALSE(table.PressKey("Space", false));
    EXPECT_FALSE(g.round().take_flag);
    nav.BackKey();
    g.Step();
    g.Step();
    ASSERT_EQ(nav.OpenWindows(), 0u);
    ASSERT_TRUE(g.StepUntil([&] { return table.takePassBtn->ActiveInHierarchy() && g.HumanDefends(); }, 300));

    EXPECT_TRUE(table.PressKey("Space", false));
    EXPECT_TRUE(g.round().take_flag);

    // Undo through the keyboard once the button shows.
    ASSERT_TRUE(g.StepUntil([&] { return g.screen().UndoBtn->ActiveInHierarchy() && !g.table().tweening; }, 20000));
    const int before = g.round().GetRetractCount();
    EXPECT_TRUE(table.PressKey("Z", true));
    EXPECT_LT(g.round().GetRetractCount(), before);
}

// The human's name bar and card count sit beside the hand, never over one of its cards, however
// many cards the hand holds.
TEST_F(WindowTableScreenTest, TheHumansNameAndCountStayClearOfAnyHand) {
    g.screen().setting.Deck.Apply(5);
    UntilHumanTurn();
    CardInfo& cards = g.cards();
    CardInteraction& cardTable = g.table();
    const TableSeat& human = cardTable.PlayerStatusDictionary[0];
    ASSERT_NE(human.countBox, nullptr);
    const Node* nameBar = human.seat->FindChild("NameBar");
    ASSERT_NE(nameBar, nullptr);
    const auto box = [](Vec3 centre, Vec2 size) {
        return Bounds{{centre.x - size.x / 2, centre.y - size.y / 2}, {centre.x + size.x / 2, centre.y + size.y / 2}};
    };
    const Bounds count = box(human.countBox->WorldPosition(), {0.64f, 0.64f});
    const Bounds name = box(nameBar->WorldPosition(), {1.9f, 0.4f});
    const auto overlap = [](const Bounds& a, const Bounds& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    for (const std::size_t n : {6u, 25u, 40u, 80u}) {
        SCOPED_TRACE(n);
        while (cards.Player.size() < n && !cards.DrawPile.empty()) {
            cards.Player.push_back(cards.DrawPile.front());
            cards.DrawPile.erase(cards.DrawPile.begin());
        }
        for (std::vector<Card_I>* hand : {&cards.Npc_1, &cards.Npc_2, &cards.Npc_3}) {
            while (cards.Player.size() < n && hand->size() > 1) {
                cards.Player.push_back(hand->back());
                hand->pop_back();
            }
        }
        ASSERT_EQ(cards.Player.size(), n);
        cardTable.AddPlayerSortCardsAnimation(false, 0.0f);
        g.clock.backend.StepSeconds(1.0f);
        for (const Card_I& c : cards.Player) {
            const Bounds b = cardTable.GetCard(c)->GetNode().GetComponent<BoxCollider>()->WorldBounds();
            EXPECT_FALSE(overlap(b, count)) << c;
            EXPECT_FALSE(overlap(b, name)) << c;
        }
    }
}

// A new player is told once, at the first turn, what the name bars' colours and the draining bar
// mean; the round waits while the hint shows, OK closes it, and it never shows again.
TEST(WindowFirstStartHint, ShowsOnceAtTheFirstTurnAndWaitsForOk) {
    for (const char* way : {"OK", "back key", "Return"}) {
        SCOPED_TRACE(std::string("closed with ") + way);
        WindowFixture g(7, 1.0f / 30.0f);
        TableScreen& table = g.game.table;
        g.clock.store.SetInt(TableScreen::kFirstStartHintKey, 0);  // never shown yet
        ASSERT_NE(table.firstStartHint, nullptr);
        EXPECT_FALSE(table.firstStartHint->ActiveSelf());
        ASSERT_TRUE(g.StepUntil([&] { return table.firstStartHint->ActiveSelf(); }, 3000));
        EXPECT_EQ(g.game.navigator.OpenWindows(), 1u);
        EXPECT_EQ(g.round().RoundState, RoundStatus::idle);  // the game waits
        EXPECT_EQ(g.clock.store.GetInt(TableScreen::kFirstStartHintKey, 0), 1);
        const RoundStatus paused = g.round().lastRoundStatus;
        if (std::string_view(way) == "back key") {
            g.game.navigator.BackKey();
        } else if (std::string_view(way) == "Return") {
            // Its one button answers the key at once, with no Tab to choose it first.
            EXPECT_TRUE(g.game.PressKey("Return", false));
        } else {
            Button* ok = table.firstStartHint->FindInDescendants("OK")->GetComponent<Button>();
            ASSERT_NE(ok, nullptr);
            ok->Click();
        }
        g.Step();
        g.Step();
        EXPECT_FALSE(table.firstStartHint->ActiveSelf());
        EXPECT_EQ(g.round().RoundState, paused);
        // Never again: not later in this game, not in the next.
        g.clock.Steps(300);
        EXPECT_FALSE(table.firstStartHint->ActiveSelf());
    }
    WindowFixture again(8, 1.0f / 30.0f);  // the store remembers (the fixture's own says seen)
    ASSERT_TRUE(again.StepUntil([&] { return again.HumanMayAct(); }, 3000));
    EXPECT_FALSE(again.game.table.firstStartHint->ActiveSelf());
}

// Space is also "Push On" while the human is out; when the computers finish first, a press just
// after the result appears must not dismiss it unseen. After half a second it is Next Game.
TEST_F(WindowTableScreenTest, SpaceRightAfterTheResultAppearsIsNotNextGame) {
    UntilHumanTurn();
    // The last seat with cards loses: the game ends on the next frame.
    g.round().Player_Gaming = {Seat::npc_1};
    g.round().RoundState = RoundStatus::EndingRound;
    ASSERT_TRUE(g.StepUntil([&] { return g.screen().GameOver->ActiveInHierarchy(); }, 300));
    const double shown = g.clock.engine().GetTime().TimeSinceStart();
    for (const char* key : {"Space", "Return"}) EXPECT_FALSE(table.PressKey(key, false)) << key;
    ASSERT_TRUE(g.StepUntil([&] { return g.clock.engine().GetTime().TimeSinceStart() - shown > 0.3; }, 60));
    EXPECT_FALSE(table.PressKey("Space", false));
    EXPECT_TRUE(g.screen().GameOver->ActiveInHierarchy());
    EXPECT_EQ(g.round().RoundState, RoundStatus::idle);

    ASSERT_TRUE(g.StepUntil([&] { return g.clock.engine().GetTime().TimeSinceStart() - shown > 0.55; }, 60));
    EXPECT_TRUE(table.PressKey("Space", false));
    EXPECT_EQ(g.round().RoundState, RoundStatus::Begin);
    g.Step();
    EXPECT_FALSE(g.screen().GameOver->ActiveInHierarchy());
}

TEST_F(WindowTableScreenTest, TabChoosesATableButtonAndTheKeysAnswerAConfirmationWindow) {
    UntilHumanTurn();
    // Tab walks the buttons that show, the Menu button among them; Return presses it.
    const Button* menu = table.menuBtn->GetComponentInChildren<Button>(true);
    for (int i = 0; i < 10 && table.Focus().Focused() != menu; ++i) EXPECT_TRUE(table.PressKey("Tab", false));
    ASSERT_EQ(table.Focus().Focused(), menu);
    EXPECT_TRUE(table.PressKey("Return", false));
    EXPECT_TRUE(g.game.mainMenu.Showing());
    nav.BackKey();
    ASSERT_FALSE(g.game.mainMenu.Showing());

    // The escape window: nothing chosen, so Return does nothing; Right chooses Yes, again No.
    nav.BackKey();
    ASSERT_TRUE(table.escapeConfirmWindow->ActiveSelf());
    EXPECT_FALSE(table.PressKey("Return", false));
    EXPECT_TRUE(table.PressKey("Right", false));
    EXPECT_TRUE(table.PressKey("Right", false));
    EXPECT_TRUE(table.PressKey("Space", false));
    g.Step();
    g.Step();
    EXPECT_FALSE(table.escapeConfirmWindow->ActiveSelf());
    EXPECT_EQ(g.home.Count(), 0);  // No: still here
    EXPECT_FALSE(nav.Paused());
}

}  // namespace
}  // namespace tolvar
