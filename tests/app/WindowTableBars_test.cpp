// The drawn message bars and bubbles on the whole screen set (headless): a notice slides into
// view with its text and leaves when its time is up, below the hint while the hint is out; the
// bars clear the piles, the desk, the hand, the take button and each other at every window shape; a "Pass"
// bubble shows by the seat that passed; a quiet step of the component allocates nothing.

#include "app/TableBars.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/screens/TableScreen.h"
#include "support/CountingAllocator.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "round/RoundController.h"
#include "support/WindowFixture.h"
#include "table/BasicBubble.h"
#include "table/BasicMessageBar.h"
#include "table/Card.h"
#include "table/CardInteraction.h"

namespace tolvar {
namespace {

class WindowTableBarsTest : public ::testing::Test {
protected:
    WindowTableBarsTest()
        : g(7, 1.0f / 50.0f), table(g.game.table), bars(Found()), state(*g.screen().table.messageBar) {}

    TableBars& Found() {
        TableBars* found = g.screen().screen->GetComponent<TableBars>();
        EXPECT_NE(found, nullptr);
        return *found;
    }

    void StepSeconds(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 50.0f) g.Step();
    }
    void UntilHumanTurn() { ASSERT_TRUE(g.StepUntil([&] { return g.HumanMayAct(); }, 3000)); }

    WindowFixture g;
    TableScreen& table;
    TableBars& bars;
    BasicMessageBar& state;
};

TEST_F(WindowTableBarsTest, NoticeSlidesIntoViewWithItsTextAndLeavesWhenItsTimeIsUp) {
    UntilHumanTurn();
    state.StopSentAtkDefMsg();  // no hint during the test's own timing
    StepSeconds(0.5f);
    const float restX = bars.noticeBar->AnchoredPosition().x;
    EXPECT_FLOAT_EQ(restX, 0.0f);  // just past the right edge

    state.Appear_msg2("It's against rule");
    StepSeconds(0.6f);
    EXPECT_EQ(bars.noticeText->GetText(), "It's against rule");
    EXPECT_FLOAT_EQ(bars.noticeBar->AnchoredPosition().x, -TableBars::kBarSize.x);
    EXPECT_FLOAT_EQ(bars.noticeBar->AnchoredPosition().y, TableBars::kRestY);

    // Still in view late in its 2 s on show; back at rest once the notice's 2.62 s are over.
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(bars.noticeBar->AnchoredPosition().x, -TableBars::kBarSize.x);
    StepSeconds(0.6f);
    EXPECT_FALSE(state.NoticeShown());
    EXPECT_FLOAT_EQ(bars.noticeBar->AnchoredPosition().x, 0.0f);
}

// Both bars out (the notice below the hint), at 16:9, 4:3 and 21:9: in world units neither
// covers the other, the discard pile, a desk card, the take/pass button or a card of the hand.
TEST_F(WindowTableBarsTest, BarsStayClearOfThePilesTheDeskTheHandAndEachOther) {
    UntilHumanTurn();
    CardInteraction& cards = g.table();
    Camera& camera = g.clock.engine().GetCamera();
    const auto worldRect = [&](const RectNode& bar) {
        const Bounds s = bar.ScreenRect();
        const Vec3 lo = camera.ScreenToWorld(s.min);
        const Vec3 hi = camera.ScreenToWorld(s.max);
        return Bounds{{lo.x, lo.y}, {hi.x, hi.y}};
    };
    const auto overlap = [](const Bounds& a, const Bounds& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    const auto around = [](Vec3 c, float halfW, float halfH) {
        return Bounds{{c.x - halfW, c.y - halfH}, {c.x + halfW, c.y + halfH}};
    };
    // What must stay in sight: the discard pile (cards lie across, scattered 0.3 up and down),
    // the take/pass button, every desk slot of up to six pairs, the hand at its widest.
    std::vector<Bounds> keepClear;
    keepClear.push_back(around(cards.discardPilePosition->WorldPosition(), 0.75f, 0.3f + 0.54f));
    keepClear.push_back(around(cards.takeBtnFlash->GetNode().WorldPosition(), 1.2f, 0.42f));
    for (int n = 1; n <= 6; ++n) {
        for (int k = 0; k < n; ++k) {
            for (const CardPlace& p : {cards.DeskAtkPlace(k, n), cards.DeskDefPlace(k, n)}) {
                keepClear.push_back(around(p.position, 0.9f * 1.8f * p.scale / 2.0f + 0.05f, 2.5f * p.scale / 2.0f + 0.05f));
            }
        }
    }
    for (const int n : {6, 25, 50, 104}) {
        for (int i = 0; i < n; ++i) {
            const CardPlace p = cards.HumanFanPlace(i, n);
            keepClear.push_back(around(p.position, 1.8f * p.scale / 2.0f, 2.5f * p.scale / 2.0f));
        }
    }
    struct Shape {
        int width, height;
    };
    for (const Shape shape : {Shape{1920, 1080}, Shape{1440, 1080}, Shape{2520, 1080}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        camera.SetScreenSize(shape.width, shape.height);
        g.Step();
        state.Appear_msg1("Attack with any card");
        StepSeconds(0.5f);
        state.Appear_msg2("It's NOT your turn");
        StepSeconds(0.5f);
        ASSERT_FLOAT_EQ(bars.hintBar->AnchoredPosition().x, -TableBars::kBarSize.x);
        ASSERT_FLOAT_EQ(bars.noticeBar->AnchoredPosition().x, -TableBars::kBarSize.x);
        const Bounds hint = worldRect(*bars.hintBar);
        const Bounds notice = worldRect(*bars.noticeBar);
        EXPECT_FALSE(overlap(hint, notice));
        for (const Bounds& b : keepClear) {
            EXPECT_FALSE(overlap(hint, b)) << "hint over " << b.min.x << "," << b.min.y << " " << b.max.x << "," << b.max.y;
            EXPECT_FALSE(overlap(notice, b)) << "notice over " << b.min.x << "," << b.min.y << " " << b.max.x << "," << b.max.y;
        }
        state.Disappear_msg1();
        StepSeconds(3.0f);
    }
}

TEST_F(WindowTableBarsTest, NoticeWhileTheHintIsOutComesInBelowItAndASecondNoticeRestartsIt) {
    UntilHumanTurn();
    state.Appear_msg1("Attack with any card");
    StepSeconds(0.5f);
    EXPECT_EQ(bars.hintText->GetText(), "Attack with any card");
    EXPECT_FLOAT_EQ(bars.hintBar->AnchoredPosition().x, -TableBars::kBarSize.x);

    state.Appear_msg2("It's NOT your turn");
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(bars.noticeBar->AnchoredPosition().y, TableBars::kRestY + TableBars::kNoticeShift);
    EXPECT_FLOAT_EQ(bars.noticeBar->AnchoredPosition().x, -TableBars::kBarSize.x);

    // A second notice 1.5 s into the first: snapped back, in again with the new text, and still
    // in view after the first one's time would have run out.
    state.Disappear_msg1();
    state.Appear_msg2("It's against rule");
    g.Step();
    g.Step();
    EXPECT_GT(bars.noticeBar->AnchoredPosition().x, -TableBars::kBarSize.x * 0.5f);
    EXPECT_EQ(bars.noticeText->GetText(), "It's against rule");
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(bars.noticeBar->AnchoredPosition().x, -TableBars::kBarSize.x);
    // The hint was still sliding out when it came in, so it keeps clear of it.
    EXPECT_FLOAT_EQ(bars.noticeBar->AnchoredPosition().y, TableBars::kRestY + TableBars::kNoticeShift);
    EXPECT_FLOAT_EQ(bars.hintBar->AnchoredPosition().x, 0.0f);

    // A hint sent in while a notice is out puts the notice bar back at rest at once.
    state.Appear_msg1("Attack with any card");
    g.Step();
    EXPECT_FLOAT_EQ(bars.noticeBar->AnchoredPosition().x, 0.0f);
}

TEST_F(WindowTableBarsTest, SameNoticeAgainRestartsAndInitializePutsBothBarsBackAtOnce) {
    UntilHumanTurn();
    state.StopSentAtkDefMsg();
    state.Appear_msg2("It's NOT your turn");
    StepSeconds(1.5f);
    // The same text again 1.5 s in: the bar starts over, so it is still in view when the first
    // notice would have left.
    state.Appear_msg2("It's NOT your turn");
    g.Step();
    EXPECT_GT(bars.noticeBar->AnchoredPosition().x, -TableBars::kBarSize.x * 0.5f);
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(bars.noticeBar->AnchoredPosition().x, -TableBars::kBarSize.x);

    state.Appear_msg1("Attack with any card");
    state.Appear_msg2("It's against rule");
    StepSeconds(0.5f);
    ASSERT_FLOAT_EQ(bars.hintBar->AnchoredPosition().x, -TableBars::kBarSize.x);
    state.Initialize();
    g.Step();
    EXPECT_FLOAT_EQ(bars.hintBar->AnchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(bars.noticeBar->AnchoredPosition().x, 0.0f);
}

TEST_F(WindowTableBarsTest, IdleHumanGetsTheHintAtFiveSecondsAndTheHighlightAtSix) {
    UntilHumanTurn();
    // The turn timer may have started while the last cards still moved: start the count here.
    state.OnPlayerTurn();
    StepSeconds(4.8f);
    EXPECT_FALSE(state.HintShown());
    StepSeconds(0.5f);
    ASSERT_TRUE(state.HintShown());
    StepSeconds(0.6f);
    EXPECT_NE(bars.hintText->GetText(), "");
    EXPECT_FLOAT_EQ(bars.hintBar->AnchoredPosition().x, -TableBars::kBarSize.x);

    // 6.3 s in: the playable cards pulse gold, or the take/pass button's glow when none is.
    StepSeconds(0.4f);
    int gold = 0;
    for (const Card_I& record : g.cards().Player) {
        const Card* card = g.table().GetCard(record);
        if (card != nullptr && card->ShadowColor() == Card::kShadowGold && card->shadowSprite->Alpha() > 0.0f) ++gold;
    }
    EXPECT_TRUE(gold > 0 || g.table().takeBtnFlash->Alpha() > 0.0f);
}

TEST_F(WindowTableBarsTest, PassBubbleShowsBesideTheSeatThatPassed) {
    int passer = -1;
    // The human plays along plainly: leads its first card, passes once the desk has cards, takes
    // when defending, so the bouts go on and the seats pass.
    ASSERT_TRUE(g.StepUntil(
        [&] {
            if (g.HumanMayAct()) {
                if (g.HumanAttacks() && g.cards().Desk_Atk.empty() && !g.cards().Player.empty()) {
                    g.DragCardToTable(g.cards().Player.front());
                } else {
                    g.PressTakePass();
                }
            }
            for (std::size_t s = 0; s < bars.bubbles.size(); ++s) {
                const BasicBubble* b = bars.bubbles[s].state;
                if (b != nullptr && b->Word() == "Pass" && b->Showing()) passer = static_cast<int>(s);
            }
            return passer >= 0;
        },
        20000));
    g.Step();
    const TableBars::BubbleLook& look = bars.bubbles[static_cast<std::size_t>(passer)];
    ASSERT_NE(look.canvas, nullptr);
    EXPECT_TRUE(look.canvas->ActiveInHierarchy());
    EXPECT_EQ(look.word->GetText(), "Pass");
    EXPECT_FLOAT_EQ(look.word->GetColor().a, 1.0f);

    const Vec3 seat = g.table().PlayerStatusDictionary[static_cast<std::size_t>(passer)].seat->WorldPosition();
    const Vec3 at = look.canvas->WorldPosition();
    EXPECT_NEAR(at.x, seat.x, 0.01f);
    EXPECT_LT(std::abs(at.y - seat.y), 2.0f);

    // Gone again after its 2 s and the fade.
    StepSeconds(2.5f);
    // (unless the seat spoke again meanwhile).
    if (look.state->Alpha() == 0.0f) {
        EXPECT_FALSE(look.canvas->ActiveSelf());
    }
}

TEST_F(WindowTableBarsTest, QuietStepAllocatesNothing) {
    UntilHumanTurn();
    state.Appear_msg1("Attack with any card");
    state.Appear_msg2("It's against rule");
    g.screen().table.bubbles[1]->Appear(1);
    StepSeconds(0.5f);  // everything in view and settled
    gAllocations = 0;
    gCounting = true;
    for (int i = 0; i < 20; ++i) bars.Refresh();
    gCounting = false;
    EXPECT_EQ(gAllocations.load(), 0);
}

}  // namespace
}  // namespace tolvar
