#include "engine/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/BoxCollider.h"
#include "engine/core/Sprite.h"
// Relative while tests/support is header-only (no include path for it yet).
#include "../../support/HeadlessFixture.h"

namespace tolvar {
namespace {

// What a game component sees of the pointer: one line per frame, and how many fixed steps
// saw it held.
class PointerWatcher : public Component {
public:
    std::vector<std::string> frames;
    int heldFixedSteps = 0;
    Vec2 lastPosition;

protected:
    void FixedUpdate() override { heldFixedSteps += GetEngine()->GetInput().PointerHeld() ? 1 : 0; }
    void Update() override {
        const Input& in = GetEngine()->GetInput();
        std::string s;
        s += in.PointerDown() ? "D" : "-";
        s += in.PointerHeld() ? "H" : "-";
        s += in.PointerUp() ? "U" : "-";
        frames.push_back(s);
        lastPosition = in.PointerPosition();
    }
};

struct Headless : HeadlessFixture {
    PointerWatcher& watcher = backend.Root().AddComponent<PointerWatcher>();
};

TEST_F(Headless, PointerScriptGivesEdgesOnTheRightFrames) {
    backend.StepFrame();                   // frame 1: nothing
    backend.PressAt({100, 200});
    backend.StepFrame(0.02f);              // frame 2: down
    backend.MoveTo({150, 260});
    backend.StepFrames(2, 0.02f);          // frames 3-4: held
    EXPECT_EQ((Vec2{150, 260}), watcher.lastPosition);
    backend.Release();
    backend.StepFrame(0.02f);              // frame 5: up
    backend.StepFrame(0.02f);              // frame 6: nothing
    EXPECT_EQ((std::vector<std::string>{"---", "DH-", "-H-", "-H-", "--U", "---"}), watcher.frames);
    EXPECT_EQ(3, watcher.heldFixedSteps);  // one fixed step in each held frame of 0.02 s
    EXPECT_EQ((Vec2{150, 260}), watcher.lastPosition);
    EXPECT_FALSE(backend.Pressed());
}

TEST_F(Headless, TapAndDragGestures) {
    Tap({10, 10});
    Drag({0, 0}, {100, 50}, 2);
    EXPECT_EQ((std::vector<std::string>{"DH-", "--U", "DH-", "-H-", "-H-", "--U"}), watcher.frames);
    EXPECT_EQ((Vec2{100, 50}), watcher.lastPosition);

    // A press and release queued before one frame still take a frame each.
    watcher.frames.clear();
    backend.PressAt({5, 5});
    backend.Release();
    backend.StepFrames(2);
    EXPECT_EQ((std::vector<std::string>{"DH-", "--U"}), watcher.frames);
}

TEST_F(Headless, WorldPointsPickWhatIsDrawnThere) {
    Node& card = backend.Root().CreateChild("card");
    card.SetLocalPosition({-3, 1.5f, 9});
    SpriteImage img;
    img.texture = "newCard/1_s12";
    img.width = 140;
    img.height = 190;
    card.AddComponent<Sprite>(img);
    card.AddComponent<BoxCollider>();
    backend.PressAtWorld({-3.5f, 2, 0});
    backend.StepFrame();
    Vec3 world = engine().GetCamera().ScreenToWorld(engine().GetInput().PointerPosition());
    BoxCollider* hit = engine().Colliders().OverlapPoint(world.XY());
    ASSERT_NE(nullptr, hit);
    EXPECT_EQ("card", hit->GetNode().Name());
    ASSERT_EQ(1u, backend.BuildDrawList().Items().size());
    EXPECT_EQ("newCard/1_s12", backend.BuildDrawList().Items()[0].image->texture);
}

TEST_F(Headless, StepSecondsAndLifecycle) {
    EXPECT_EQ(30, backend.StepSeconds(0.5f));
    EXPECT_EQ(2, backend.StepSeconds(0.5f, 1.0f));  // frames are capped at 1/3 s
    EXPECT_NEAR(1.1667, engine().GetTime().TimeSinceStart(), 1e-3);
    int frames = 0;
    EXPECT_TRUE(backend.StepUntil([&] { return ++frames == 3; }, 10));
    backend.GoToBackground();
    EXPECT_TRUE(engine().InBackground());
    const std::size_t seen = watcher.frames.size();
    backend.StepFrames(5);
    EXPECT_EQ(seen, watcher.frames.size());
    backend.ReturnFromBackground();
    backend.StepFrame();
    EXPECT_EQ(seen + 1, watcher.frames.size());
}

}  // namespace
}  // namespace tolvar
