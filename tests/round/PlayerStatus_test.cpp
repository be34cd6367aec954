// The seat marker: the name bar by status, the name fitted to its box, the card count.

#include "round/PlayerStatus.h"

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Sprite.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/ui/Text.h"

namespace tolvar {
namespace {

class PlayerStatusTest : public ::testing::Test {
protected:
    HeadlessBackend backend;
    PlayerStatus* status = nullptr;
    Sprite* bar = nullptr;
    Text* name = nullptr;
    Text* count = nullptr;

    void SetUp() override {
        Node& node = backend.Root().CreateChild("Npc_1_Status");
        status = &node.AddComponent<PlayerStatus>();
        bar = &node.CreateChild("NameBar").AddComponent<Sprite>();
        name = &node.CreateChild("PlayerName").AddComponent<Text>();
        count = &node.CreateChild("CardsCount").AddComponent<Text>();
        status->nameBarRenderer = bar;
        status->PlayerName = name;
        status->CardsCount = count;
        status->AttackNameBar.texture = "atk";
        status->DefendNameBar.texture = "def";
        status->NameBar.texture = "plain";
    }
};

TEST_F(PlayerStatusTest, TheNameBarFollowsTheStatus) {
    for (const auto& [value, texture] : {std::pair{1, "atk"}, {0, "plain"}, {2, "def"}, {7, "def"}, {1, "atk"}}) {
        status->SetStatus(value);
        EXPECT_EQ(bar->Image().texture, texture) << value;
    }
}

TEST_F(PlayerStatusTest, ANameTooWideForItsBoxIsShortened) {
    status->nameBoxWidth = 200.0f;
    status->SetPlayerName("Al");
    EXPECT_EQ(status->DisplayedName(), "Al");
    status->SetPlayerName("A very long name for a seat, far too wide for its box");
    const std::string& shown = status->DisplayedName();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.substr(shown.size() - 2), "..");
    EXPECT_EQ(name->GetText(), shown);
}

TEST_F(PlayerStatusTest, TheCardCountShowsTheNumber) {
    status->SetCardsCount(6);
    EXPECT_EQ(count->GetText(), "6");
    status->SetCardsCount(12);
    EXPECT_EQ(count->GetText(), "12");
}

}  // namespace
}  // namespace tolvar
