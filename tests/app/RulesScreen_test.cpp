// The "How to play" page in the assembled window game (headless): F1 and the main menu open it
// (the round paused), its texts follow the options of the moment, its keys scroll it, the back
// key or its Back button closes it.

#include "app/screens/RulesScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollPage.h"
#include "engine/ui/Text.h"
#include "round/RoundController.h"
#include "shell/ButtonEvent.h"
#include "shell/PageDrag.h"
#include "app/screens/MainMenuScreen.h"
#include "table/Card.h"
#include "support/WindowFixture.h"

namespace tolvar {
namespace {

// Whether some node below `node` satisfies `match`.
bool AnyBelow(const Node& node, const std::function<bool(const Node&)>& match) {
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        if (match(node.Child(i)) || AnyBelow(node.Child(i), match)) return true;
    }
    return false;
}

bool ShowsText(const Node& node, std::string_view part) {
    return AnyBelow(node, [&](const Node& n) {
        const Text* t = n.GetComponent<Text>();
        return t != nullptr && t->GetText().find(part) != std::string::npos;
    });
}

bool ShowsCard(const Node& node, std::string_view face) {
    return AnyBelow(node, [&](const Node& n) {
        const Image* image = n.GetComponent<Image>();
        return image != nullptr && image->SpritePath() == face;
    });
}

class RulesScreenTest : public ::testing::Test {
protected:
    RulesScreenTest() : g(7, 1.0f / 30.0f) {}
    WindowFixture g;
};

TEST_F(RulesScreenTest, F1OpensThePageOverTheTableAndTheBackKeyClosesItAndResumes) {
    ASSERT_TRUE(g.StepUntil([&] { return g.HumanMayAct(); }, 3000));
    const RoundStatus playing = g.round().RoundState;
    RulesScreen& rules = g.game.rules;
    EXPECT_FALSE(rules.Showing());

    EXPECT_TRUE(g.game.PressKey("F1", false));
    EXPECT_TRUE(rules.Showing());
    EXPECT_EQ(g.round().RoundState, RoundStatus::idle);  // paused while the page is read
    EXPECT_TRUE(ShowsText(rules.GetNode(), "How to play"));
    // While it shows, the table's keys do nothing to the game.
    const int retracts = g.round().GetRetractCount();
    g.game.PressKey("Backspace", false);
    EXPECT_EQ(g.round().GetRetractCount(), retracts);

    g.game.navigator.BackKey();  // Escape
    g.Step();
    EXPECT_FALSE(rules.Showing());
    EXPECT_EQ(g.round().RoundState, playing);
}

TEST_F(RulesScreenTest, TheMainMenuOpensItAndItClosesBackToTheMenu) {
    ASSERT_TRUE(g.StepUntil([&] { return g.HumanMayAct(); }, 3000));
    g.game.navigator.ToMainMenu();
    Node* entry = g.game.mainMenu.GetNode().FindInDescendants("How to play");
    ASSERT_NE(entry, nullptr);
    entry->GetComponent<Button>()->Click();
    EXPECT_TRUE(g.game.rules.Showing());
    Node* back = g.game.rules.GetNode().FindInDescendants("Back");
    ASSERT_NE(back, nullptr);
    back->GetComponent<Button>()->Click();
    EXPECT_FALSE(g.game.rules.Showing());
    EXPECT_TRUE(g.game.mainMenu.Showing());
    EXPECT_EQ(g.round().RoundState, RoundStatus::idle);  // still paused under the menu
}

TEST_F(RulesScreenTest, ThePageFollowsTheOptionsOfTheMomentWithTheGamesCardArt) {
    RulesScreen& rules = g.game.rules;
    rules.Show();
    EXPECT_TRUE(ShowsText(*rules.content, "Transfers are off"));
    EXPECT_TRUE(ShowsCard(*rules.content, Card::FacePath(CardSuit::Heart, 12)));  // the higher card
    EXPECT_FALSE(ShowsCard(*rules.content, Card::FacePath(CardSuit::Club, 10)));  // no transfer picture
    rules.Hide();

    g.screen().setting.Transfer.Apply(1);
    g.screen().setting.NumberofPlayers.Apply(2);
    rules.Show();
    EXPECT_FALSE(ShowsText(*rules.content, "Transfers are off"));
    EXPECT_TRUE(ShowsText(*rules.content, "the next player then defends against them all"));
    EXPECT_TRUE(ShowsText(*rules.content, "one computer opponent"));
    EXPECT_TRUE(ShowsCard(*rules.content, Card::FacePath(CardSuit::Club, 10)));
}

TEST_F(RulesScreenTest, KeysScrollThePageWithinItsLength) {
    RulesScreen& rules = g.game.rules;
    rules.Show();
    PageDrag* drag = rules.Drag();
    ASSERT_NE(drag, nullptr);
    ASSERT_GT(drag->MaxOffset(), 0.0f) << "the page should be longer than its window";
    EXPECT_TRUE(rules.PressKey("Down"));
    EXPECT_FLOAT_EQ(drag->Offset(), RulesScreen::kLine);
    EXPECT_TRUE(rules.PressKey("End"));
    EXPECT_FLOAT_EQ(drag->Offset(), drag->MaxOffset());
    EXPECT_TRUE(rules.PressKey("PageDown"));  // no further than the end
    EXPECT_FLOAT_EQ(drag->Offset(), drag->MaxOffset());
    EXPECT_TRUE(rules.PressKey("Home"));
    EXPECT_FLOAT_EQ(drag->Offset(), 0.0f);
    rules.Hide();
    rules.Show();  // a new showing starts at the top
    EXPECT_FLOAT_EQ(drag->Offset(), 0.0f);
}

}  // namespace
}  // namespace tolvar
