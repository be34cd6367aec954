// The hint on the window's table: the control shows only on the player's turns and not behind a
// window, and H lifts the expert's card.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/screens/TableScreen.h"
#include "shell/ButtonEvent.h"
#include "engine/core/Node.h"
#include "round/RoundController.h"
#include "support/WindowFixture.h"
#include "table/CardInteraction.h"

namespace tolvar {
namespace {

TEST(WindowHint, TheControlShowsOnThePlayersTurnAndHLiftsTheExpertsCard) {
    WindowFixture g(11, 1.0f / 30.0f);
    TableScreen& table = g.game.table;
    g.Step();
    // Before the deal is over nobody decides: no hint.
    EXPECT_FALSE(table.hintBtn->ActiveSelf());
    EXPECT_FALSE(table.PressKey("H", false));

    // The first turn of the player that offers a card.
    ExpertHint::Answer answer;
    for (int turn = 0; turn < 20 && answer.kind != ExpertHint::Kind::Card; ++turn) {
        ASSERT_TRUE(g.StepUntil([&] { return g.HumanMayAct(); }, 6000));
        g.Step();
        ASSERT_TRUE(table.hintBtn->ActiveSelf());
        ASSERT_TRUE(table.PressKey("H", false));
        // The search runs on the worker in real time: poll it (bounded), then let a frame hand
        // the answer to the table.
        answer = g.screen().hint->Ask();
        for (int i = 0; i < 20000 && answer.kind == ExpertHint::Kind::Thinking; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            answer = g.screen().hint->Ask();
        }
        ASSERT_NE(answer.kind, ExpertHint::Kind::Thinking);
        g.Step();
        if (answer.kind == ExpertHint::Kind::TakeOrPass) g.PressTakePass();
        g.Step();
    }
    ASSERT_EQ(answer.kind, ExpertHint::Kind::Card);
    EXPECT_EQ(g.table().reconfirmCard, answer.card);
    // A window over the table hides the control.
    g.game.navigator.BackKey();
    g.Step();
    EXPECT_FALSE(table.hintBtn->ActiveSelf());
    EXPECT_FALSE(table.PressKey("H", false));
}

}  // namespace
}  // namespace tolvar
