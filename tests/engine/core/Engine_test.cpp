/*
 * Pins down the order in which the engine runs component steps, mostly by comparing a shared
 * journal of strings with the exact sequence expected. A frame creates and enables waiting
 * components, starts them, runs the fixed steps and updates, then advances the tweens, and frees
 * what was destroyed at its end. The tests change activity, parents or the update order between
 * frames and from inside a callback, since the two cases may take effect at different times. Most
 * frames last 0.01 s, less than the 0.02 s fixed step, and the journal is cleared once setup has
 * run.
 */
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DestroyListener.h"
#include "engine/core/Log.h"
#include "engine/core/TweenDriver.h"

namespace tolvar {
namespace {

// Records every step it receives into a shared journal as "<name>.<step>".
class Recorder : public Component {
public:
    // The journal is held by reference, so several recorders write to one list and their relative
    // order shows.
    Recorder(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    // Both hooks run after the step is noted, so whatever a hook triggers appears behind that step
    // in the journal, as in "card.update" followed by "card.disable".
    std::function<void()> onUpdate;
    std::function<void()> onCreate;
    int updates = 0;
    int fixedUpdates = 0;

protected:
    void OnCreate() override {
        Note("create");
        if (onCreate) onCreate();
    }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void Start() override { Note("start"); }
    // Counted but not noted: a long frame runs many fixed steps, which would make the expected
    // journals depend on the frame length.
    void FixedUpdate() override { ++fixedUpdates; }
    void Update() override {
        ++updates;
        Note("update");
        if (onUpdate) onUpdate();
    }
    void OnAppBackground() override { Note("background"); }
    void OnAppReturn() override { Note("return"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* step) { journal_.push_back(name_ + "." + step); }
    std::vector<std::string>& journal_;
    std::string name_;
};

using Journal = std::vector<std::string>;

TEST(Engine, CreationThenStartThenUpdateInUpdateOrder) {
    Engine engine;
    Journal j;
    auto& a = engine.Root().CreateChild("a").AddComponent<Recorder>(j, "a");
    auto& b = engine.Root().CreateChild("b").AddComponent<Recorder>(j, "b");
    auto& c = engine.Root().CreateChild("c").AddComponent<Recorder>(j, "c");
    engine.SetUpdateOrder({&c, &a});  // b was not listed: it keeps its place after them
    EXPECT_TRUE(j.empty());           // nothing runs while the screen set is built

    engine.Step(0.01f);
    // Create and enable run as a pair for one component before the next gets its turn, whereas
    // starts form a pass of their own. So by the first start every component here has been
    // created, and by the first update every one has been started.
    EXPECT_EQ((Journal{"c.create", "c.enable", "a.create", "a.enable", "b.create", "b.enable", "c.start", "a.start",
                       "b.start", "c.update", "a.update", "b.update"}),
              j);
    j.clear();
    engine.Step(0.01f);
    EXPECT_EQ((Journal{"c.update", "a.update", "b.update"}), j);
    (void)b;
}

TEST(Engine, StartWaitsUntilTheNodeIsActiveAndTheComponentEnabled) {
    Engine engine;
    Journal j;
    Node& table = engine.Root().CreateChild("table");
    table.SetActive(false);
    auto& r = table.AddComponent<Recorder>(j, "r");
    auto& off = engine.Root().AddComponent<Recorder>(j, "off");
    off.SetEnabled(false);

    // An inactive node holds back even the creation step, so r leaves no trace; a disabled
    // component on an active node is created but neither enabled nor started.
    engine.Step(0.01f);
    EXPECT_EQ((Journal{"off.create"}), j);  // created while disabled, but not started
    j.clear();

    // Activated by another component in the middle of a frame: its steps begin next frame.
    auto& opener = engine.Root().AddComponent<Recorder>(j, "opener");
    engine.Step(0.01f);
    j.clear();
    opener.onUpdate = [&] { table.SetActive(true); };
    engine.Step(0.01f);
    EXPECT_EQ((Journal{"opener.update"}), j);
    opener.onUpdate = nullptr;
    j.clear();
    engine.Step(0.01f);
    // r runs ahead of the opener that woke it, because order follows when components joined, not
    // when they became active.
    EXPECT_EQ((Journal{"r.create", "r.enable", "r.start", "r.update", "opener.update"}), j);
    EXPECT_EQ(1, r.updates);

    j.clear();
    off.SetEnabled(true);
    // Enabling a component that is already created calls OnEnable on the spot, outside a frame;
    // only its start waits for the next step.
    EXPECT_EQ((Journal{"off.enable"}), j);
    engine.Step(0.01f);
    EXPECT_EQ((Journal{"off.enable", "off.start", "r.update", "off.update", "opener.update"}), j);
}

TEST(Engine, EnableAndDisableFollowActivityAndEnabledFlag) {
    Engine engine;
    Journal j;
    Node& panel = engine.Root().CreateChild("panel");
    Node& button = panel.CreateChild("button");
    auto& r = button.AddComponent<Recorder>(j, "r");
    engine.Step(0.01f);
    j.clear();

    panel.SetActive(false);
    r.SetEnabled(false);  // no second disable: it is already off
    // Activating the panel enables nothing while the component's own flag is off. Both conditions
    // must hold, so the enable comes only with the next line, and four changes yield one disable
    // and one enable.
    panel.SetActive(true);
    r.SetEnabled(true);
    EXPECT_EQ((Journal{"r.disable", "r.enable"}), j);
    engine.Step(0.01f);
    EXPECT_EQ(2, r.updates);
}

TEST(Engine, FixedStepsFollowTheAccumulatorAndTheFrameCap) {
    struct Case {
        std::vector<float> frames;
        int steps;
    } cases[] = {
        {{0.02f}, 1},
        {{0.01f}, 0},
        {{0.01f, 0.01f}, 1},
        {{0.05f}, 2},               // 0.01 carried over
        {{0.05f, 0.05f}, 5},
        {{1.0f / 60, 1.0f / 60, 1.0f / 60}, 2},
        {{0.02f, 0.02f, 0.02f, 0.02f, 0.02f}, 5},
        {{0.5f}, 16},               // capped to 1/3 s: 16 whole steps
        {{10.0f, 10.0f, 10.0f}, 50},  // 3 * 1/3 s = 1 s
        {{-1.0f}, 0},
    };
    // A new engine for each case keeps one case's leftover time out of the next. Within a case it
    // does carry over: after 0.05 s two steps run and 0.01 s stays, so a second 0.05 s makes 0.06
    // s and three more steps, five in all.
    for (const auto& c : cases) {
        Engine engine;
        Journal j;
        auto& r = engine.Root().AddComponent<Recorder>(j, "r");
        for (float dt : c.frames) engine.Step(dt);
        EXPECT_EQ(c.steps, r.fixedUpdates) << "first frame " << c.frames[0];
    }
    Engine engine;
    // The cap applies to the clock as well: a 5 s frame advances the time since start by only 1/3
    // s and counts as one frame.
    engine.Step(5.0f);
    EXPECT_FLOAT_EQ(1.0f / 3.0f, engine.GetTime().FrameDeltaTime());
    EXPECT_NEAR(1.0 / 3.0, engine.GetTime().TimeSinceStart(), 1e-6);
    EXPECT_EQ(1u, engine.GetTime().FrameCount());
}

TEST(Engine, DeltaTimeIsTheFixedStepInsideFixedUpdate) {
    class Probe : public Component {
    public:
        // The -1 start values show whether a step ran at all, as no delta time here is negative.
        float seenInFixed = -1, seenInUpdate = -1;

    protected:
        void FixedUpdate() override { seenInFixed = GetEngine()->GetTime().DeltaTime(); }
        void Update() override { seenInUpdate = GetEngine()->GetTime().DeltaTime(); }
    };
    Engine engine;
    auto& p = engine.Root().AddComponent<Probe>();
    // Long enough for two fixed steps of 0.02 s, and different from that step, so the two readings
    // cannot be confused.
    engine.Step(0.05f);
    EXPECT_FLOAT_EQ(0.02f, p.seenInFixed);
    EXPECT_FLOAT_EQ(0.05f, p.seenInUpdate);
}

TEST(Engine, FrameRunsUpdatesThenTweensThenNothingOfTheTimeScale) {
    struct Driver : TweenDriver {
        Journal* j;
        float last = -1;
        void Advance(float dt) override {
            last = dt;
            j->push_back("tweens");
        }
    } driver;
    Engine engine;
    Journal j;
    driver.j = &j;
    // The engine is given a pointer to a local object; the driver is declared before the engine
    // and so outlives it.
    engine.SetTweenDriver(&driver);
    engine.Root().AddComponent<Recorder>(j, "r");
    engine.Step(1.0f);
    EXPECT_EQ("tweens", j.back());
    EXPECT_EQ("r.update", j[j.size() - 2]);
    EXPECT_FLOAT_EQ(1.0f / 3.0f, driver.last);  // the capped frame time
}

TEST(Engine, DestroyRunsCallbacksNowAndFreesAfterTheFrame) {
    struct Listener : DestroyListener {
        Journal* j;
        // Component notices carry no name; which component one belongs to shows only from the
        // "destroy" entry just before it.
        void OnComponentDestroyed(Component&) override { j->push_back("listener.component"); }
        void OnNodeDestroyed(Node& n) override { j->push_back("listener." + n.Name()); }
    } listener;
    Engine engine;
    Journal j;
    listener.j = &j;
    engine.AddDestroyListener(listener);
    Node& card = engine.Root().CreateChild("card");
    card.CreateChild("shadow").AddComponent<Recorder>(j, "shadow");
    auto& self = card.AddComponent<Recorder>(j, "card");
    auto& after = engine.Root().AddComponent<Recorder>(j, "after");
    engine.Step(0.01f);
    j.clear();

    // Destroyed from its own Update: the rest of the frame goes on safely.
    self.onUpdate = [&] { card.Destroy(); };
    engine.Step(0.01f);
    // A node's own components go first, then its children's, and node notices come last with the
    // child before its parent. The "after" component still gets its update in the same frame. The
    // shadow updates before the card because its recorder was added first.
    EXPECT_EQ((Journal{"shadow.update", "card.update", "card.disable", "card.destroy", "listener.component",
                       "shadow.disable", "shadow.destroy", "listener.component", "listener.shadow", "listener.card",
                       "after.update"}),
              j);
    EXPECT_EQ(nullptr, engine.Root().FindChild("card"));
    EXPECT_EQ(1u, engine.UpdateOrder().size());
    j.clear();
    engine.Step(0.01f);
    EXPECT_EQ((Journal{"after.update"}), j);
    EXPECT_EQ(3, after.updates);
}

TEST(Engine, ThingsAddedToADestroyedNodeGoWithIt) {
    Engine engine;
    Journal j;
    Node& doomed = engine.Root().CreateChild("doomed");
    Node& other = engine.Root().CreateChild("other");
    auto& killer = engine.Root().AddComponent<Recorder>(j, "killer");
    killer.onUpdate = [&] {
        doomed.Destroy();
        doomed.AddComponent<Recorder>(j, "late");
        doomed.CreateChild("child").AddComponent<Recorder>(j, "later");
        EXPECT_FALSE(other.SetParent(doomed));
        // The hook must run only once: doomed is freed after this frame, and a second run would
        // use it again.
        killer.onUpdate = nullptr;
    };
    {
        LogCapture quiet;
        engine.Step(0.01f);
    }
    engine.Step(0.01f);  // nothing registered points into the freed node
    EXPECT_EQ(1u, engine.UpdateOrder().size());
    EXPECT_EQ(&other, engine.Root().FindChild("other"));
    // A search limited to position 0 tests for a prefix, so this fails if "late" or "later" ever
    // received a step.
    for (const auto& line : j) EXPECT_EQ(0u, line.rfind("killer", 0)) << line;
}

TEST(Engine, ASecondCopyCanRemoveItselfInItsCreationStep) {
    Engine engine;
    Journal j;
    engine.Root().AddComponent<Recorder>(j, "first");
    auto& second = engine.Root().AddComponent<Recorder>(j, "second");
    // Removed before it was enabled, so the journal shows a destroy with no enable or disable
    // around it, and no start follows.
    second.onCreate = [&] { second.Destroy(); };
    engine.Step(0.01f);
    EXPECT_EQ((Journal{"first.create", "first.enable", "second.create", "second.destroy", "first.start",
                       "first.update"}),
              j);
    EXPECT_EQ(1u, engine.Root().ComponentCount());  // freed after the frame
}

TEST(Engine, BackgroundAndReturnReachEveryComponentOnce) {
    Engine engine;
    Journal j;
    Node& hidden = engine.Root().CreateChild("hidden");
    engine.Root().AddComponent<Recorder>(j, "a");
    hidden.AddComponent<Recorder>(j, "h");
    engine.Step(0.01f);
    hidden.SetActive(false);  // created before it went inactive: still told
    j.clear();

    engine.NotifyAppBackground();
    engine.NotifyAppBackground();  // minimised, then closed: one notice
    EXPECT_EQ((Journal{"a.background", "h.background"}), j);
    j.clear();
    const double before = engine.GetTime().TimeSinceStart();
    // The step is ignored altogether between the two notices: no callbacks run and the clock
    // stands still, so time spent away never reaches the components.
    engine.Step(0.1f);  // no frames in the background
    EXPECT_TRUE(j.empty());
    EXPECT_EQ(before, engine.GetTime().TimeSinceStart());
    engine.NotifyAppReturn();
    engine.NotifyAppReturn();
    EXPECT_EQ((Journal{"a.return", "h.return"}), j);
}

TEST(Engine, SubtreeBuiltOutsideJoinsInTreeOrder) {
    Engine engine;
    Journal j;
    auto detached = std::make_unique<Node>("panel");
    detached->AddComponent<Recorder>(j, "p");
    detached->CreateChild("child").AddComponent<Recorder>(j, "c");
    // Ownership moves to the root here, and the whole subtree registers with the engine, parent
    // before child.
    engine.Root().AdoptChild(std::move(detached));
    engine.Step(0.01f);
    EXPECT_EQ("p.create", j.front());
    EXPECT_EQ("c.update", j.back());
}

TEST(Engine, UpdateOrderCannotChangeMidFrame) {
    Engine engine;
    Journal j;
    auto& a = engine.Root().AddComponent<Recorder>(j, "a");
    auto& b = engine.Root().AddComponent<Recorder>(j, "b");
    LogCapture log;
    // Reordering from inside an update is refused with a log message rather than put off, so a is
    // still first once the frame is over.
    a.onUpdate = [&] { engine.SetUpdateOrder({&b, &a}); };
    engine.Step(0.01f);
    EXPECT_TRUE(log.Contains("update order"));
    EXPECT_EQ(&a, engine.UpdateOrder()[0]);
}

// A watched node keeps its tag and is listed once when its local position or its parent
// changes; writing the same position, turning or scaling it, or moving an unwatched node lists
// nothing; a destroyed node leaves the list at once, before it is freed.
TEST(Engine, MovedNodesListsTheWatchedNodesThatMovedOnce) {
    Engine engine;
    Node& a = engine.Root().CreateChild("a");
    Node& b = engine.Root().CreateChild("b");
    Node& other = engine.Root().CreateChild("other");
    Node outside("outside");
    EXPECT_TRUE(engine.WatchMoves(a, 7));
    EXPECT_TRUE(engine.WatchMoves(b, 8));
    // A node outside the engine's tree cannot be watched; the call returns false and the tag stays
    // at -1.
    EXPECT_FALSE(engine.WatchMoves(outside, 9));
    EXPECT_EQ(7, a.MoveTag());
    EXPECT_EQ(-1, outside.MoveTag());
    const auto listed = [&] { return std::vector<Node*>(engine.MovedNodes().begin(), engine.MovedNodes().end()); };

    a.SetLocalPosition({1.0f, 0.0f, 0.0f});
    a.SetLocalPosition({2.0f, 0.0f, 0.0f});
    other.SetLocalPosition({1.0f, 0.0f, 0.0f});
    b.SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    b.SetLocalScale({2.0f, 2.0f, 1.0f});
    EXPECT_EQ(std::vector<Node*>{&a}, listed());

    engine.ClearMovedNodes();
    a.SetLocalPosition({2.0f, 0.0f, 0.0f});  // the same bits
    EXPECT_TRUE(listed().empty());
    // A new parent counts as a move. The list keeps the order in which nodes first moved, so b
    // comes before a.
    b.SetParent(other);
    a.SetWorldPosition({5.0f, 0.0f, 0.0f});
    EXPECT_EQ((std::vector<Node*>{&b, &a}), listed());

    // Stepping does not empty the list: a is still in it afterwards, and only ClearMovedNodes
    // starts a new round.
    engine.Step(0.01f);
    b.Destroy();
    EXPECT_EQ(std::vector<Node*>{&a}, listed());
    engine.ClearMovedNodes();
    engine.Step(0.01f);  // b is freed
    a.SetLocalPosition({});
    EXPECT_EQ(std::vector<Node*>{&a}, listed());
}

}  // namespace
}  // namespace tolvar
