// Tweens of nodes and sprites driven by the frame loop: moves in world and local space, turns,
// sizes, fades and colours, and what happens when a tweened object is destroyed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"
#include "engine/core/TweenEngine.h"

namespace tolvar {
namespace {

// An eighth of a second is exact in binary, so two frames make exactly 0.25 s.
constexpr float kStep = 0.125f;

void ExpectNear(Vec3 actual, Vec3 expected, float epsilon = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, epsilon);
    EXPECT_NEAR(actual.y, expected.y, epsilon);
    EXPECT_NEAR(actual.z, expected.z, epsilon);
}

class TweenNodeTest : public ::testing::Test {
protected:
    TweenNodeTest() { tweens.AttachTo(engine); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kStep);
    }

    // Declared before the tween engine so that it outlives it: the tween engine detaches from it
    // on destruction.
    Engine engine;
    TweenEngine tweens;
};

// At 0.125 s a frame, the 0.2 s turn and size end in the second frame, the 0.3 s move and fade in
// the third. With the table at (1, 2, 0), world (4, -1, 9.5) must come out as local (3, -3, 9.5).
TEST_F(TweenNodeTest, PlacesACardInWorldSpaceUnderAMovedParent) {
    Node& table = engine.Root().CreateChild("table");
    table.SetLocalPosition({1.0f, 2.0f, 0.0f});
    Node& card = table.CreateChild("card");
    card.SetLocalEulerAngles({0.0f, 0.0f, 5.0f});
    Sprite& shadow = card.CreateChild("shadow").AddComponent<Sprite>();
    shadow.SetAlpha(0.0f);
    bool arrived = false;
    tweens.Move(card, {4.0f, -1.0f, 9.5f}, 0.3f).OnComplete([&] { arrived = true; });
    tweens.Turn(card, {0.0f, 180.0f, 180.0f}, 0.2f);
    tweens.Size(card, 0.55f, 0.2f);
    tweens.Fade(shadow, 1.0f, 0.3f);
    Frames(1);
    // One frame is 0.625 of the way through 0.2 s, which the default OutQuad curve turns into
    // about 0.86, so the scale is near 0.61.
    EXPECT_GT(card.LocalScale().x, 0.55f);
    EXPECT_LT(card.LocalScale().x, 1.0f);
    Frames(2);
    EXPECT_TRUE(arrived);
    ExpectNear(card.WorldPosition(), {4.0f, -1.0f, 9.5f});
    ExpectNear(card.LocalPosition(), {3.0f, -3.0f, 9.5f});
    EXPECT_EQ(card.LocalEulerAngles(), (Vec3{0.0f, 180.0f, 180.0f}));
    EXPECT_EQ(card.LocalScale(), (Vec3{0.55f, 0.55f, 0.55f}));
    EXPECT_EQ(shadow.Alpha(), 1.0f);
}

TEST_F(TweenNodeTest, TurnsTheShortWayOrTwiceRound) {
    Node& card = engine.Root().CreateChild("card");
    card.SetLocalEulerAngles({0.0f, 0.0f, 350.0f});
    tweens.Turn(card, {0.0f, 0.0f, 10.0f}, 0.5f).SetEase(Ease::Linear);
    Frames(2);
    // Half of the 20 degree turn. The as-set reading keeps 360 unwrapped, while LocalEulerAngles
    // below brings the final 370 back to 10.
    EXPECT_NEAR(card.LocalEulerAnglesAsSet().z, 360.0f, 1e-4f);  // through 0, not back through 180
    Frames(2);
    EXPECT_NEAR(card.LocalEulerAngles().z, 10.0f, 1e-4f);

    Node& hat = engine.Root().CreateChild("hat");
    std::vector<float> seen;
    tweens.Turn(hat, {0.0f, 0.0f, 720.0f}, 1.0f, TurnMode::Beyond360).SetEase(Ease::Linear).OnStep([&] {
        seen.push_back(hat.LocalEulerAnglesAsSet().z);
    });
    Frames(8);
    // 720 degrees over eight frames is 90 a frame. A wrapped reading could not tell the second
    // round from the first.
    EXPECT_EQ(seen, (std::vector<float>{90, 180, 270, 360, 450, 540, 630, 720}));
    EXPECT_EQ(hat.LocalEulerAngles().z, 0.0f);
}

// The whole move has brought each axis to 2 when the lift claims y alone. x and z go on to 4 and
// then 8, but y stays at 2.49 after the lift ends at 0.5 s, because the older move does not get it
// back.
TEST_F(TweenNodeTest, AnAxisMoveSharesTheNodeWithAWholeMove) {
    Node& card = engine.Root().CreateChild("card");
    tweens.Move(card, {8.0f, 8.0f, 8.0f}, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    tweens.LocalMoveY(card, 2.49f, 0.25f).SetEase(Ease::Linear);  // a lift
    Frames(2);
    ExpectNear(card.WorldPosition(), {4.0f, 2.49f, 4.0f});
    Frames(4);
    ExpectNear(card.WorldPosition(), {8.0f, 2.49f, 8.0f});
}

TEST_F(TweenNodeTest, AColourTweenTakesTheAlphaFromAnOlderFade) {
    Sprite& glow = engine.Root().CreateChild("glow").AddComponent<Sprite>();
    glow.SetColor(Color{0.0f, 0.0f, 0.0f, 0.0f});
    tweens.Fade(glow, 1.0f, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    tweens.Colour(glow, Color{1.0f, 0.84f, 0.0f, 0.5f}, 0.5f).SetEase(Ease::Linear);
    Frames(4);
    // At 0.75 s the fade alone would have alpha at 0.75, so 0.5 shows that the colour tween holds
    // that channel.
    EXPECT_EQ(glow.GetColor(), (Color{1.0f, 0.84f, 0.0f, 0.5f}));
    Frames(4);
    EXPECT_EQ(glow.Alpha(), 0.5f);  // the fade ended meanwhile without writing
}

TEST_F(TweenNodeTest, ShakesALocalPositionAndReturnsIt) {
    Node& hand = engine.Root().CreateChild("hand");
    hand.SetLocalPosition({3.0f, 4.0f, 0.0f});
    tweens.ShakePosition(hand, 0.25f, {1.5f, 1.5f, 0.0f});
    Frames(1);
    EXPECT_NE(hand.LocalPosition(), (Vec3{3.0f, 4.0f, 0.0f}));
    Frames(1);
    // Compared exactly: the shake's last update must restore the start position itself, not a
    // value near it.
    EXPECT_EQ(hand.LocalPosition(), (Vec3{3.0f, 4.0f, 0.0f}));
}

TEST_F(TweenNodeTest, DestroyedObjectsAreNeverWrittenAgain) {
    Node& card = engine.Root().CreateChild("card");
    Node& bar = engine.Root().CreateChild("bar");
    Sprite& text = bar.AddComponent<Sprite>();
    std::vector<std::string> events;
    tweens.Move(card, {5.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { events.push_back("card"); });
    TweenSequence notice = tweens.Sequence();
    notice.Append(tweens.Fade(text, 0.0f, 0.5f))
        .AppendCallback([&] { events.push_back("callback"); })
        .Append(tweens.LocalMove(bar, {1.0f, 1.0f, 0.0f}, 0.5f))
        .OnComplete([&] { events.push_back("notice"); });
    Frames(1);
    card.Destroy();
    text.Destroy();
    EXPECT_FALSE(tweens.IsTweening(&card));
    Frames(8);  // the freed card and sprite would be written here
    // Nine frames, 1.125 s, outlast both the move and the 1 s sequence. The card's completion
    // never fires, while the sequence loses only its fade and still runs its callback, move and
    // completion.
    EXPECT_EQ(events, (std::vector<std::string>{"callback", "notice"}));
    ExpectNear(bar.LocalPosition(), {1.0f, 1.0f, 0.0f});
}

TEST(TweenEngineAttach, DetachesFromTheFrameLoopWhenDestroyed) {
    Engine engine;
    {
        // The inner scope ends the tween engine first; a driver pointer left in the engine would
        // dangle in the Step below.
        TweenEngine tweens;
        tweens.AttachTo(engine);
        EXPECT_EQ(engine.GetTweenDriver(), &tweens);
    }
    EXPECT_EQ(engine.GetTweenDriver(), nullptr);
    Node& n = engine.Root().CreateChild("n");
    n.Destroy();  // no listener left behind
    engine.Step(kStep);
}

}  // namespace
}  // namespace tolvar
