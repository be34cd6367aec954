// The "How to play" page in the assembled window game (headless): F1 opens it over the table and
// pauses, its texts follow the options of the moment, its keys scroll it, Back closes it.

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

TEST_F(RulesScreenTest, F1OpensThePageOverTheTableAndBackClosesItAndResumes) {
    ASSERT_TRUE(g.StepUntil([&] { return g.HumanMayAct(); }, 3000));
    const RoundStatus playing = g.round().RoundState;
    TableScreen& table = g.game.table;
    RulesScreen& rules = g.game.rules;
    EXPECT_FALSE(rules.Showing());

    EXPECT_TRUE(table.PressKey("F1", false));
    EXPECT_TRUE(rules.Showing());
    EXPECT_EQ(g.round().RoundState, RoundStatus::idle);  // paused while the page is read
    EXPECT_TRUE(ShowsText(*rules.root, "How to play"));
    // While it shows, the table's keys do nothing to the game.
    EXPECT_FALSE(table.PressKey("Backspace", false));
    EXPECT_FALSE(table.PressKey("F1", false));

    table.Back();  // Escape
    g.Step();
    g.Step();
    EXPECT_FALSE(rules.Showing());
    EXPECT_EQ(table.OpenWindows(), 0u);
    EXPECT_EQ(g.round().RoundState, playing);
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

TEST_F(RulesScreenTest, KeysScrollThePageWithinItsLengthAndItsBackButtonCallsTheOpener) {
    RulesScreen& rules = g.game.rules;
    EXPECT_FALSE(rules.PressKey("Down"));  // hidden: no key of its own
    rules.Show();
    ASSERT_GT(rules.page->MaxOffset().y, 0.0f) << "the page should be longer than its window";
    EXPECT_TRUE(rules.PressKey("Down"));
    EXPECT_FLOAT_EQ(rules.page->Offset().y, RulesScreen::kLine);
    EXPECT_TRUE(rules.PressKey("End"));
    EXPECT_FLOAT_EQ(rules.page->Offset().y, rules.page->MaxOffset().y);
    EXPECT_TRUE(rules.PressKey("PageDown"));  // no further than the end
    EXPECT_FLOAT_EQ(rules.page->Offset().y, rules.page->MaxOffset().y);
    EXPECT_TRUE(rules.PressKey("Home"));
    EXPECT_FLOAT_EQ(rules.page->Offset().y, 0.0f);
    EXPECT_FALSE(rules.PressKey("Q"));

    int closed = 0;
    rules.onClose = [&] { ++closed; };
    Node* back = rules.root->FindInDescendants("Back");
    ASSERT_NE(back, nullptr);
    Button* button = back->GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    button->Click();
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace tolvar
