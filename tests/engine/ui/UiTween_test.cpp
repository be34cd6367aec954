/*
 * Checks UI tweens by stepping a real engine in small fixed frames and reading positions, sizes
 * and alphas partway and after the end. Each test builds a TweenScene, starts tweens through
 * UiTween or directly on the TweenEngine, then calls Run or Step. Time passes only in those calls,
 * so a test can change a node between two known frames.
 */
#include "engine/ui/UiTween.h"

#include <cmath>

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/core/TweenEngine.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Text.h"

namespace tolvar {
namespace {

struct TweenScene : ui_test::UiTestScene {
    TweenEngine tweens;
    TweenScene() { tweens.AttachTo(engine); }
    // This body runs before the members and the base are destroyed, so the tween engine lets go of
    // the engine while both still exist.
    ~TweenScene() { tweens.Detach(); }
    void Run(float seconds, float dt = 0.02f) {
        // Rounds because the float division can land just off a whole number: 0.3 / 0.02 must give
        // 15 frames, never 14.
        for (long n = std::lround(seconds / dt); n > 0; --n) Step(dt);
    }
};

TEST(UiTweenMove, AnchorMoveReadsItsStartAfterTheDelayAndLandsExactly) {
    TweenScene s;
    RectNode& bar = RectNode::Create(s.canvas, "msgBar_1", RectLayout::Fixed({1, 0.5f}, {300, 100}, {200, 0}));
    UiTween::AnchorMove(s.tweens, bar, {-300, 0}, 0.3f).SetEase(Ease::Linear).SetDelay(0.1f);
    s.Run(0.04f);
    bar.SetAnchoredPosition({100, 0});  // moved during the delay: the tween starts from here
    s.Run(0.06f);  // the rest of the delay
    s.Run(0.12f);  // 0.12 of 0.3 s: 100 -> -300 linearly is at -60
    EXPECT_NEAR(bar.AnchoredPosition().x, -60, 1e-3f);
    s.Run(0.2f);
    EXPECT_EQ(bar.AnchoredPosition(), Vec2(-300, 0));

    // One axis only: a y move leaves x alone.
    UiTween::AnchorMoveY(s.tweens, bar, 35.4f, 0.2f);
    s.Run(0.3f);
    EXPECT_EQ(bar.AnchoredPosition(), Vec2(-300, 35.4f));
}

TEST(UiTweenMove, ALaterLocalMoveWinsOverARunningAnchoredMove) {
    TweenScene s;
    RectNode& bar = RectNode::Create(s.canvas, "msgBar_2", RectLayout::Fixed({0.5f, 0.5f}, {300, 100}));
    UiTween::AnchorMove(s.tweens, bar, {500, 0}, 1.0f).SetEase(Ease::Linear);
    s.Run(0.2f);
    s.tweens.LocalMove(bar, {540, 960, 0}, 0.1f);  // the canvas centre, where the bar rests
    // Runs past the 1 s end of the first move too; had that move kept writing, the bar would
    // finish at x = 500 instead of 0.
    s.Run(1.0f);
    EXPECT_EQ(bar.LocalPosition(), Vec3(540, 960, 0));
    EXPECT_EQ(bar.AnchoredPosition(), Vec2(0, 0));
}

TEST(UiTweenShake, ShakesAroundTheStartAndReturnsThere) {
    TweenScene s;
    RectNode& hand = RectNode::Create(s.canvas, "handLeft", RectLayout::Fixed({0.5f, 0.5f}, {50, 50}, {10, 20}));
    UiTween::AnchorShake(s.tweens, hand, 0.15f, -1.5f, 10, 90.0f, true);
    float furthest = 0;
    // Seven frames make 0.14 s, just inside the 0.15 s shake, so each sample is taken while it
    // still runs.
    for (int i = 0; i < 7; ++i) {
        s.Step(0.02f);
        furthest = std::max(furthest, Distance(hand.AnchoredPosition(), Vec2(10, 20)));
        // Up to 1.5 on each axis, whatever the sign of the strength, gives at most 1.5 x sqrt 2,
        // about 2.12, on the diagonal.
        EXPECT_LE(Distance(hand.AnchoredPosition(), Vec2(10, 20)), 1.5f * std::sqrt(2.0f) + 1e-3f);
    }
    EXPECT_GT(furthest, 0.1f);
    s.Run(0.1f);
    EXPECT_EQ(hand.AnchoredPosition(), Vec2(10, 20));
}

TEST(UiTweenFade, TextsImagesAndGroupsFade) {
    TweenScene s;
    RectNode& panel = RectNode::Create(s.canvas, "InviteToRatePanel", RectLayout::Fill());
    FadeGroup& group = panel.AddComponent<FadeGroup>();
    group.SetAlpha(0);
    Image& star = RectNode::Create(panel, "Star", RectLayout::Fixed({0.5f, 0.5f}, {80, 80})).AddComponent<Image>();
    Text& word = RectNode::Create(panel, "Word", RectLayout::Fill()).AddComponent<Text>("Pass");
    word.SetColor(Color::Black().WithAlpha(0));

    UiTween::Fade(s.tweens, group, 1.0f, 0.2f).SetEase(Ease::Linear);
    UiTween::Fade(s.tweens, star, 0.0f, 0.2f).SetEase(Ease::Linear);
    UiTween::Colour(s.tweens, word, Color::Black(), 0.3f);
    s.Run(0.1f);
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(star.DrawnColor().a, 0.25f, 1e-4f) << "own alpha 0.5 x group 0.5";
    s.Run(0.2f);
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_EQ(star.Alpha(), 0.0f);
    EXPECT_EQ(word.GetColor(), Color::Black());
}

TEST(UiTweenSize, AResizeReLaysTheChildren) {
    TweenScene s;
    RectNode& box = RectNode::Create(s.canvas, "Box", RectLayout::Fixed({0.5f, 0.5f}, {100, 100}));
    RectNode& fill = RectNode::Create(box, "Fill", RectLayout::Fill({5, 5}, {5, 5}));
    UiTween::Resize(s.tweens, box, {300, 200}, 0.2f);
    s.Run(0.3f);
    EXPECT_EQ(box.Size(), Vec2(300, 200));
    // The 5-unit insets stay on each side: 300 - 5 - 5 = 290 and 200 - 5 - 5 = 190.
    EXPECT_EQ(fill.Size(), Vec2(290, 190));
}

TEST(UiTweenTargets, KillByNodeStopsItsTweensAndDestroyingItIsSafe) {
    TweenScene s;
    RectNode& bar = RectNode::Create(s.canvas, "Bar", RectLayout::Fixed({0.5f, 0.5f}, {100, 100}));
    Text& text = bar.AddComponent<Text>("x");
    UiTween::AnchorMove(s.tweens, bar, {500, 0}, 1.0f);
    UiTween::Fade(s.tweens, text, 0.0f, 1.0f);
    EXPECT_TRUE(s.tweens.IsTweening(&bar));
    // Only the move counts: the fade's target is the Text component, not its node, so it keeps
    // running.
    EXPECT_EQ(s.tweens.KillTarget(&bar), 1);
    EXPECT_TRUE(s.tweens.IsTweening(&text));
    // Gives the node a live tween again, so Destroy happens in the middle of an animation.
    UiTween::AnchorMove(s.tweens, bar, {500, 0}, 1.0f);
    bar.Destroy();
    s.Run(1.2f);  // the sanitizer would report a write to the freed node
    EXPECT_FALSE(s.tweens.IsTweening(&text));
}

}  // namespace
}  // namespace tolvar
