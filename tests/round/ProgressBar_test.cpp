// The turn timer follows the human's turns (a pause or another seat's turn stops it, the next
// turn starts it full), drains over 30 seconds with no consequence, and pause and resume freeze
// the animation clock and restore the round state.

#include "round/ProgressBar.h"

#include <gtest/gtest.h>

#include "RoundHarness.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteMask.h"

namespace tolvar {
namespace {

constexpr Seat P0 = Seat::player;
constexpr Seat P1 = Seat::npc_1;

class ProgressBarTest : public ::testing::Test {
protected:
    RoundHarness h;
    ProgressBar* bar = nullptr;
    Node* barNode = nullptr;
    Node* maskNode = nullptr;

    void SetUp() override {
        barNode = &h.backend.Root().CreateChild("Bar");
        barNode->AddComponent<Sprite>();
        maskNode = &barNode->CreateChild("Mask");
        maskNode->AddComponent<SpriteMask>().SetSize({6.0f, 0.2f});
        barNode->SetActive(false);
        bar = &h.backend.Root().CreateChild("BarCtrl").AddComponent<ProgressBar>(*h.round, h.scene, &h.clock.tweens);
        bar->progressBar = barNode;
        bar->mask = maskNode->GetComponent<SpriteMask>();
        bar->red.texture = "red";
        bar->blue.texture = "blue";
        h.round->progressBar = bar;
        h.SetPosition(RoundHarness::Position()
                          .Seats({P0, P1})
                          .Hands({{S(7), C(9)}, {D(6), D(7), D(8)}})
                          .Pile({H(6), H(7)}));
        h.scene.cardDrag = [] { return kNoCard; };
    }
    const std::string& BarImage() { return barNode->GetComponent<Sprite>()->Image().texture; }
};

TEST_F(ProgressBarTest, FollowsTheHumansTurnsAndRestartsFullAfterAPause) {
    h.Step();
    EXPECT_EQ(bar->ifPlayerRound, 1);
    EXPECT_TRUE(barNode->ActiveSelf());
    EXPECT_EQ(BarImage(), "red");
    EXPECT_EQ(h.scene.turnNotices, 1);
    h.Steps(30);  // a second into the turn the mask has moved
    EXPECT_LT(maskNode->WorldPosition().x, -0.05f);

    h.round->PauseGame();
    EXPECT_EQ(h.round->RoundState, RoundStatus::idle);
    EXPECT_EQ(h.round->lastRoundStatus, RoundStatus::AtkRound);
    EXPECT_EQ(h.scene.timeScale, 0.0f);
    h.Step();
    EXPECT_EQ(bar->ifPlayerRound, 0);
    EXPECT_FALSE(barNode->ActiveSelf());
    EXPECT_GE(h.scene.noticeStops, 1);

    h.setting.sort = true;
    h.round->ResumeGame();
    EXPECT_EQ(h.round->RoundState, RoundStatus::AtkRound);
    EXPECT_EQ(h.round->lastRoundStatus, RoundStatus::idle);
    EXPECT_EQ(h.scene.timeScale, 1.0f);
    EXPECT_FALSE(h.setting.sort);
    EXPECT_EQ(h.scene.playerSorts, 1);
    h.Step();
    EXPECT_EQ(bar->ifPlayerRound, 1);
    EXPECT_NEAR(maskNode->LocalPosition().x, 0.0f, 0.01f);  // full again
    EXPECT_EQ(h.scene.turnNotices, 2);
}

TEST_F(ProgressBarTest, DefendingShowsTheBlueBar) {
    h.round->Attacker = P1;
    h.round->Defender = P0;
    h.round->RoundState = RoundStatus::DefRound;
    h.info.Desk_Atk.push_back(C(6));
    h.info.Desk_Def.push_back(kEmptySlot);
    h.Step();
    EXPECT_EQ(bar->ifPlayerRound, 2);
    EXPECT_EQ(BarImage(), "blue");
}

TEST_F(ProgressBarTest, RunningOutChangesNothing) {
    h.Step();
    h.Steps(31 * 30);
    // The mask has slid its whole width: the bar is empty, still shown, still the human's turn.
    EXPECT_NEAR(maskNode->WorldPosition().x, -6.0f, 0.01f);
    EXPECT_TRUE(barNode->ActiveSelf());
    EXPECT_EQ(h.round->RoundState, RoundStatus::AtkRound);
    EXPECT_EQ(h.round->Attacker, P0);
    h.Offer(S(7));
    h.Step();
    EXPECT_EQ(h.info.Desk_Atk.size(), 1u);
    h.Step();
    EXPECT_EQ(bar->ifPlayerRound, 0);
    EXPECT_FALSE(barNode->ActiveSelf());
}

TEST_F(ProgressBarTest, InitializedStopsAndHidesTheBar) {
    h.Step();
    bar->Initialized();
    EXPECT_EQ(bar->ifPlayerRound, 0);
    EXPECT_FALSE(barNode->ActiveSelf());
    EXPECT_NEAR(maskNode->LocalPosition().x, 2.0f * 3.0f / -0.7f, 0.01f);
}

}  // namespace
}  // namespace tolvar
