// The settings screen on the whole screen set (headless): what the controls show and write when
// clicked, typed into and driven by the keyboard alone; what an applied change does to the
// paused game on return (a new deal and no saved game, a re-sorted hand, or nothing); scrolling;
// and the layout at the window shapes the game supports.

#include "app/screens/SettingsScreen.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "SavedGameTable.h"
#include "app/screens/ScreenContext.h"
#include "support/WindowFixture.h"
#include "app/KeyTextSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/NodeQuery.h"
#include "engine/ui/ChoiceControl.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/ScrollPage.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "round/RoundController.h"
#include "round/SaveAndRead.h"
#include "shell/ButtonEvent.h"
#include "shell/PageDrag.h"

namespace tolvar {
namespace {

using S = ScrollBarSetting;

class SettingsScreenTest : public ::testing::Test {
protected:
    SettingsScreenTest() {
        g.screen().setting.NumberofPlayers.Apply(4);
        g.screen().saveAndRead->SetDataFolder(folder.Folder());
    }

    // The game at its opening and the screen shown over it by the settings button.
    void OpenFromGame() {
        ASSERT_TRUE(StepToOpening(g));
        g.game.navigator.ToSetting();
        g.Step();
    }

    Vec2 Centre(const Node& node) {
        const Bounds r = static_cast<const RectNode&>(node).ScreenRect();
        return {(r.min.x + r.max.x) * 0.5f, (r.min.y + r.max.y) * 0.5f};
    }
    void Click(const Node& node) {
        const Vec2 at = Centre(node);
        g.clock.backend.PressAt(at);
        g.Step();
        g.clock.backend.ReleaseAt(at);
        g.Step();
    }
    // Scrolls the top page until the node is inside it, then clicks it.
    void ClickRow(const Node& node) {
        ScrollPage* page = screen->TopScrollPage();
        ASSERT_NE(page, nullptr);
        const Bounds view = static_cast<const RectNode&>(page->GetNode()).ScreenRect();
        for (int i = 0; i < 40; ++i) {
            const Vec2 at = Centre(node);
            if (at.y > view.min.y + 10.0f && at.y < view.max.y - 10.0f) break;
            // Towards the side the row is off by, margin included (a row inside the margin would
            // otherwise be scrolled back and forth).
            screen->TopDrag()->Scroll(at.y < view.min.y + 10.0f ? 60.0f : -60.0f);
        }
        Click(node);
    }
    Node& Row(std::string_view name) {
        Node* node = screen->GetNode().FindInDescendants(name);
        EXPECT_NE(node, nullptr) << name;
        return *node;
    }
    Toggle& CheckOf(std::size_t position) { return *screen->optionControls[position]->GetComponent<Toggle>(); }
    std::string ValueOf(std::string_view row) {
        // A link row's value is its second label.
        const Node& node = Row(row);
        int seen = 0;
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            const Text* text = node.Child(i).GetComponent<Text>();
            if (text != nullptr && ++seen == 2) return text->GetText();
        }
        return {};
    }
    void Keys(std::initializer_list<std::string_view> keys) {
        for (std::string_view key : keys) screen->PressKey(key);
        g.Step();
    }

    TempFolder folder;
    WindowFixture g{11};
    UiSystem* ui = &g.game.ui;
    SettingsScreen* screen = g.game.settings;
};

TEST_F(SettingsScreenTest, ShowsTheAppliedValuesAndBackReturnsToTheGame) {
    g.screen().setting.Transfer.Apply(1);
    g.screen().setting.Deck.Apply(2);
    g.screen().setting.NumberofPlayers.Apply(3);
    g.screen().setting.AILevel.Apply(2);
    OpenFromGame();
    const RoundStatus paused = g.round().lastRoundStatus;

    EXPECT_TRUE(screen->Showing());
    EXPECT_EQ(screen->title->GetText(), "Settings");
    EXPECT_TRUE(CheckOf(S::kTransfer).IsOn());
    EXPECT_FALSE(CheckOf(S::kFirstTurnTransfer).IsOn());
    EXPECT_EQ(screen->optionControls[S::kAILevel]->GetComponent<ChoiceControl>()->SelectedIndex(), 2);
    EXPECT_EQ(ValueOf("Deck"), "52 cards");
    EXPECT_EQ(ValueOf("Number of players"), "3");
    EXPECT_EQ(ValueOf("Deal cards mode"), "Standard mode");
    EXPECT_EQ(screen->opponentNames->GetText(), "Alexander Caesar ");
    EXPECT_EQ(screen->nameInputs[0]->GetText(), "Player");

    Click(screen->backButton->GetNode());
    EXPECT_FALSE(screen->Showing());
    EXPECT_EQ(g.round().RoundState, paused) << "the game goes on where it was";
    EXPECT_FALSE(g.screen().setting.enable_flag);
}

TEST_F(SettingsScreenTest, ARuleChangeDealsAnewOnReturnAndDeletesTheSavedGame) {
    OpenFromGame();
    ASSERT_TRUE(g.screen().saveAndRead->WriteData(SaveAndRead::kFileName));

    ClickRow(Row("Deck"));
    EXPECT_EQ(screen->title->GetText(), "Deck");
    Click(Row("2x36 cards"));
    EXPECT_EQ(g.screen().setting.Deck.PendingData(), 4);
    Click(screen->applyButton->GetNode());
    EXPECT_EQ(g.screen().setting.Deck.TempData(), 4);
    EXPECT_TRUE(screen->NoticeShowing());
    EXPECT_EQ(screen->noticeText->GetText(), "A new game starts with the new rules");
    EXPECT_FALSE(g.screen().saveAndRead->HasGameData(SaveAndRead::kFileName));
    // Leaving the app before play resumes does not write the abandoned game back.
    g.clock.engine().NotifyAppBackground();
    g.clock.engine().NotifyAppReturn();
    EXPECT_FALSE(g.screen().saveAndRead->HasGameData(SaveAndRead::kFileName));

    Click(screen->defaultButton->GetNode());  // the deck page's default: 36 cards, a new game again
    EXPECT_EQ(g.screen().setting.Deck.TempData(), 1);
    EXPECT_EQ(screen->noticeText->GetText(), "A new game starts with the new rules");
    Click(screen->defaultButton->GetNode());  // nothing left to reset
    EXPECT_EQ(screen->noticeText->GetText(), "Default settings restored");
    Click(Row("2x36 cards"));
    Click(screen->applyButton->GetNode());

    Click(screen->backButton->GetNode());  // the deck page closes
    EXPECT_EQ(ValueOf("Deck"), "2x36 cards");
    EXPECT_EQ(g.round().lastRoundStatus, RoundStatus::Begin) << "the game resumes with a new deal";
    Click(screen->backButton->GetNode());  // the main page: back to the game
    EXPECT_FALSE(screen->Showing());
    ASSERT_TRUE(StepToOpening(g));
    const CardInfo& c = g.cards();
    std::size_t cards = c.DrawPile.size() + c.Player.size() + c.Npc_1.size() + c.Npc_2.size() + c.Npc_3.size();
    EXPECT_EQ(cards, 72u);
}

TEST_F(SettingsScreenTest, ARuleChangeAfterAFinishedGameDealsWithoutTheGameOverPanel) {
    ASSERT_TRUE(StepToOpening(g));
    // The game as its end leaves it: the panel up, the round idle.
    g.round().RoundState = RoundStatus::idle;
    g.screen().GameOver->SetActive(true);
    g.game.navigator.ToSetting();
    g.Step();
    screen->Model().OnControl(S::kNumberofPlayers, 0);  // two seats
    screen->Apply();
    screen->BackButton();
    ASSERT_TRUE(StepToOpening(g));
    EXPECT_FALSE(g.screen().GameOver->ActiveSelf());
    EXPECT_EQ(g.round().Player_Gaming.size(), 2u);
}

TEST_F(SettingsScreenTest, AutoPassAloneKeepsTheGameAndItsSave) {
    OpenFromGame();
    const RoundStatus paused = g.round().lastRoundStatus;
    ASSERT_TRUE(g.screen().saveAndRead->WriteData(SaveAndRead::kFileName));
    ClickRow(Row("Pass or take by itself"));
    EXPECT_TRUE(CheckOf(S::kAutoPass).IsOn());
    Click(screen->applyButton->GetNode());
    EXPECT_TRUE(g.screen().setting.AutoPass.IsOn());
    EXPECT_EQ(screen->noticeText->GetText(), "Settings applied");
    for (int i = 0; i < 200 && screen->NoticeShowing(); ++i) g.Step();
    EXPECT_FALSE(screen->NoticeShowing()) << "the notice goes by itself, the game paused or not";
    EXPECT_FALSE(screen->Back()) << "the main page leaves through the navigator";
    screen->BackButton();
    EXPECT_EQ(g.round().RoundState, paused);
    EXPECT_TRUE(g.screen().saveAndRead->HasGameData(SaveAndRead::kFileName));
}

TEST_F(SettingsScreenTest, TheKeyboardAloneChangesTheHandOrderAndTheHandIsResortedOnReturn) {
    OpenFromGame();
    const RoundStatus paused = g.round().lastRoundStatus;
    EXPECT_EQ(screen->FocusedNode(), nullptr) << "no focus shown before a key";
    Keys({"Tab"});
    ASSERT_EQ(screen->FocusedNode(), &screen->nameInputs[0]->GetNode());
    EXPECT_TRUE(screen->nameInputs[0]->GetNode().Parent()->FindChild("Focus")->ActiveSelf());

    // Down to the hand order's link: name, players, names, level, expert, luck, deck, deal
    // mode, order.
    for (int i = 0; i < 8; ++i) Keys({"Down"});
    ASSERT_EQ(screen->FocusedNode(), &Row("Hand order"));
    Keys({"Return"});
    ASSERT_EQ(screen->title->GetText(), "Hand order");
    // The page's first control takes the focus: by rank, then by suit, mixed in, first, last.
    ASSERT_EQ(screen->FocusedNode(), &Row("By rank"));
    for (int i = 0; i < 4; ++i) Keys({"Tab"});
    Keys({"Space"});
    EXPECT_EQ(g.screen().setting.TrumpsSorting.PendingData(), 2);
    Keys({"Tab", "Return"});  // Apply
    EXPECT_EQ(g.screen().setting.TrumpsSorting.TempData(), 2);
    EXPECT_TRUE(g.screen().setting.sort);

    EXPECT_TRUE(screen->Back());
    EXPECT_EQ(screen->title->GetText(), "Settings");
    EXPECT_EQ(screen->FocusedNode(), &Row("Hand order")) << "back on the link that opened the page";
    EXPECT_EQ(ValueOf("Hand order"), "By suit, Trumps last");
    screen->BackButton();
    EXPECT_EQ(g.round().RoundState, paused) << "no new deal";
    EXPECT_FALSE(g.screen().setting.sort) << "the hand was re-sorted on return";
}

TEST_F(SettingsScreenTest, KeysPressedRightAfterTheSettingsButtonReachTheScreen) {
    ASSERT_TRUE(StepToOpening(g));
    g.game.navigator.ToSetting();
    // An idle window steps no frame between the button and the next key.
    for (std::string_view key : {"Tab", "Tab", "Return"}) {
        EXPECT_TRUE(g.game.PressKey(key, false)) << key;
        g.Step();
    }
    EXPECT_EQ(screen->title->GetText(), "Number of players");
}

TEST_F(SettingsScreenTest, ArrowsChangeTheFocusedChoiceAndDimmedControlsAreSkipped) {
    OpenFromGame();
    // Shift+Tab from nothing starts at the end: Back, then Default, Apply.
    Keys({"Shift+Tab"});
    EXPECT_EQ(screen->FocusedNode(), &screen->backButton->GetNode());

    screen->PressKey("Tab");  // wraps to the first control
    for (int i = 0; i < 3; ++i) screen->PressKey("Down");
    Keys({"Right"});  // opponents' level: Easy -> Normal
    EXPECT_EQ(g.screen().setting.AILevel.PendingData(), 1);
    const Toggle* normal = screen->optionControls[S::kAILevel]->GetComponent<ChoiceControl>()->EntryToggle(1);
    const Text* label = normal->GetNode().GetComponentInChildren<Text>(false);
    EXPECT_EQ(label->GetColor().r, 1.0f) << "the selected entry's label is white";

    // Walk the whole page: the spade entries are not reached while spades-by-spades is off.
    const Node* spades = screen->optionControls[S::kIfTrumpIsSpades];
    bool reached = false;
    for (int i = 0; i < 40; ++i) {
        screen->PressKey("Tab");
        reached = reached || (screen->FocusedNode() != nullptr && screen->FocusedNode()->Parent() == spades);
    }
    EXPECT_FALSE(reached);
    ClickRow(Row("Spades only by spades"));
    reached = false;
    for (int i = 0; i < 40; ++i) {
        screen->PressKey("Tab");
        reached = reached || (screen->FocusedNode() != nullptr && screen->FocusedNode()->Parent() == spades);
    }
    EXPECT_TRUE(reached);
}

TEST_F(SettingsScreenTest, TheExpertSwitchIsAppliedWithTheMainPageAndKeepsTheGame) {
    OpenFromGame();
    const RoundStatus paused = g.round().lastRoundStatus;
    ASSERT_NE(screen->optionControls[S::kExpertOpponents], nullptr);
    ClickRow(Row("Expert opponents"));
    EXPECT_TRUE(CheckOf(S::kExpertOpponents).IsOn());
    EXPECT_FALSE(g.screen().setting.ExpertOpponents.IsOn()) << "not before Apply";
    Click(screen->applyButton->GetNode());
    EXPECT_TRUE(g.screen().setting.ExpertOpponents.IsOn());
    screen->BackButton();
    EXPECT_EQ(g.round().RoundState, paused) << "no new deal";
}

TEST_F(SettingsScreenTest, TheLinkedTransferSwitchesFollowAndTellThePlayer) {
    OpenFromGame();
    ClickRow(Row("Transfer in the first bout"));
    EXPECT_TRUE(CheckOf(S::kFirstTurnTransfer).IsOn());
    EXPECT_TRUE(CheckOf(S::kTransfer).IsOn());
    EXPECT_TRUE(screen->NoticeShowing());
    EXPECT_EQ(screen->noticeText->GetText(), "The configuration takes effect after opening the transfer");

    ClickRow(Row("Transfer"));
    EXPECT_FALSE(CheckOf(S::kTransfer).IsOn());
    EXPECT_FALSE(CheckOf(S::kFirstTurnTransfer).IsOn());
}

TEST_F(SettingsScreenTest, NameFieldsDropControlCharactersKeepTheLimitAndRefillBlankNames) {
    OpenFromGame();
    TextInput& mine = *screen->nameInputs[0];
    ClickRow(mine.GetNode());
    ASSERT_TRUE(mine.IsFocused());
    mine.SetText("");
    ui->TypeText("Ann\tB\x1B" "e");
    EXPECT_EQ(screen->Model().NameInput(0), "AnnBe");
    ui->TypeText("abcdefghijklmnop");
    EXPECT_EQ(screen->Model().NameInput(0).size(), static_cast<std::size_t>(S::kNameLimit));

    mine.SetText("   ");
    ui->PressKey(UiKey::Enter);  // Return ends the edit
    g.Step();
    EXPECT_FALSE(mine.IsFocused());
    EXPECT_EQ(mine.GetText(), "Player");

    // The names page: typed names show in the main page's list once applied there.
    ClickRow(Row("Opponents' names"));
    EXPECT_EQ(screen->title->GetText(), "Opponents' names");
    screen->nameInputs[1]->SetText("Zoe");
    Click(screen->applyButton->GetNode());
    EXPECT_EQ(g.screen().setting.PlayerNames[1], "Zoe");
    screen->Back();
    EXPECT_EQ(screen->opponentNames->GetText(), "Zoe Caesar Napoleon ");
}

TEST_F(SettingsScreenTest, TheWheelAndADragScrollTheMainPageWithinItsEnds) {
    OpenFromGame();
    ScrollPage& page = *screen->TopScrollPage();
    ASSERT_GT(page.MaxOffset().y, 0.0f) << "the main page is taller than the window";
    g.game.Wheel(2.0f);  // up, at the top already
    g.Step();
    EXPECT_EQ(page.Offset().y, 0.0f);
    g.game.Wheel(-3.0f);
    g.Step();
    EXPECT_GT(page.Offset().y, 100.0f);
    for (int i = 0; i < 40; ++i) {
        g.game.Wheel(-3.0f);
        g.Step();
    }
    EXPECT_EQ(page.Offset().y, page.MaxOffset().y);

    // A drag down brings the top back, and the row it began on is not switched.
    const bool before = CheckOf(S::kAutoPass).IsOn();
    const Vec2 at = Centre(Row("Pass or take by itself"));
    g.clock.backend.PressAt(at);
    g.Step();
    for (int i = 1; i <= 10; ++i) {
        g.clock.backend.MoveTo({at.x, at.y - 80.0f * static_cast<float>(i)});
        g.Step();
    }
    EXPECT_TRUE(screen->Cover()->ActiveSelf()) << "a fling covers the rows";
    g.clock.backend.Release();
    g.Step();
    g.Step();
    EXPECT_FALSE(screen->Cover()->ActiveSelf());
    EXPECT_LT(page.Offset().y, page.MaxOffset().y);
    EXPECT_EQ(CheckOf(S::kAutoPass).IsOn(), before);
}

// At every window shape: the column and every row inside the window, each label's text within
// its rectangle, and a row's label clear of its control.
TEST_F(SettingsScreenTest, EveryPageFitsTheWindowShapes) {
    const struct {
        int w, h;
    } sizes[] = {{1920, 1080}, {1024, 768}, {2560, 1080}, {800, 600}};
    OpenFromGame();
    for (const auto& size : sizes) {
        g.clock.engine().GetCamera().SetScreenSize(size.w, size.h);
        for (std::string_view page : {S::kMainMenu, S::kPlayersMenu, S::kDeckMenu, S::kSortingMenu,
                                      S::kDealModeMenu, S::kNamesMenu}) {
            SCOPED_TRACE(testing::Message() << size.w << "x" << size.h << " " << page);
            if (page != S::kMainMenu) screen->Model().SettingBtn(page);
            g.Step();
            g.Step();
            ASSERT_EQ(screen->Model().TopPage().name, page);
            const Node* pageNode = &screen->TopScrollPage()->GetNode();
            const Bounds column = static_cast<const RectNode*>(pageNode->Parent())->ScreenRect();
            EXPECT_GE(column.min.x, 0.0f);
            EXPECT_LE(column.max.x, static_cast<float>(size.w));
            for (const Text* text : CollectComponents<Text>(*pageNode, false)) {
                const auto& node = static_cast<const RectNode&>(text->GetNode());
                if (text->GetText().empty()) continue;
                EXPECT_LE(text->PreferredSize().x, node.Size().x + 0.5f) << text->GetText();
                const Bounds r = node.ScreenRect();
                EXPECT_GE(r.min.x, column.min.x - 0.5f) << text->GetText();
                EXPECT_LE(r.max.x, column.max.x + 0.5f) << text->GetText();
                // A row's label (its first child) ends before the control beside it begins.
                const Node& row = *node.Parent();
                if (&row.Child(0) != &node || text->AlignX() != TextAlignX::Left) continue;
                const float perUnit = (r.max.x - r.min.x) / node.Size().x;
                const float textRight = r.min.x + text->PreferredSize().x * perUnit;
                for (std::size_t i = 1; i < row.ChildCount(); ++i) {
                    const auto& other = static_cast<const RectNode&>(row.Child(i));
                    if (!other.ActiveSelf() || other.Name() == "Focus") continue;
                    EXPECT_LE(textRight, other.ScreenRect().min.x + 0.5f) << text->GetText() << " runs into "
                                                                         << other.Name();
                }
            }
            if (page != S::kMainMenu) screen->Back();
        }
    }
}

}  // namespace
}  // namespace tolvar
