#pragma once
// A component: behaviour or data attached to a node. Game classes derive from it and override
// the steps they need; the frame loop (Engine) calls them.
//
// Steps, in the order a component meets them:
// - OnCreate: once, at the start of the first frame in which its node is active in the
//   hierarchy (so after the screen set has been built and every reference set). Components
//   added while the frame runs are created at the start of the next frame. Runs whether or not
//   the component is enabled. (Components added during the creation steps are created in
//   the same pass.)
// - OnEnable / OnDisable: each time the component becomes (stops being) active and enabled,
//   the first OnEnable right after OnCreate. Destroying an enabled component calls OnDisable.
// - Start: once, at the start of the first frame in which it is active and enabled, after every
//   OnCreate of that frame. Creation and start run in update order.
// - FixedUpdate: on every fixed 0.02 s step; Update: once per frame; both only while active,
//   enabled and started, in the update order the screen set gives the engine.
// - OnAppBackground / OnAppReturn: delivered to every created component, active or not.
// - OnDestroy: once, when it or its node is destroyed (only if it was created).
// The hooks are protected so only the engine calls them; a component may make its own public.
//
// Routines started here belong to this component and stop when it is destroyed. They keep
// running while the component is disabled or its node inactive (we chose that over stopping
// them on deactivation: a wait that silently never ends is worse than one that runs on).

#include <cstdint>

#include "engine/core/Routine.h"

namespace tolvar {

class Engine;
class Node;
class Sprite;

// The per-frame steps a component takes part in. Data-only components (sprites, colliders)
// take none, so the frame loop passes over them.
enum class FrameSteps : std::uint8_t { None = 0, Update = 1, FixedUpdate = 2, All = 3 };

class Component {
public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& GetNode() const { return *node_; }
    // The engine the node belongs to; null for a node outside any engine's tree.
    Engine* GetEngine() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Asked of every sprite and stepper on every frame: read from the component alone, without
    // a visit to its node (the node keeps nodeActive_ up to date).
    bool IsActiveAndEnabled() const { return enabled_ && nodeActive_ && !destroyed_; }
    bool IsDestroyed() const { return destroyed_; }
    // This component as a sprite, or null: a collider sized by its sprite asks on every hit
    // test, and this is cheaper than a dynamic_cast's search.
    virtual const Sprite* AsSprite() const { return nullptr; }
    // Whether this is one of the UI's elements: the UI's draw walk asks of every component on
    // every frame, and a flag is cheaper than a dynamic_cast's search.
    bool IsUiElement() const { return uiElement_; }
    // Changes whenever what a drawing of this component depends on may have changed: its own
    // looks (a sprite's setters) or its node's world transform. Taken from one sequence per
    // thread, so a value never comes back, not even on another component at the same address:
    // a draw list keeps what it computed for a component while this stays the same.
    std::uint64_t Revision() const { return revision_; }
    // Changes whenever the drawing of any UI element on this thread may have changed (a note of
    // one, a node joining or leaving a tree): a UI draw list built at one value stands while it
    // does.
    static std::uint64_t UiRevision() { return UiChanges(); }
    static void NoteUiChanged() { ++UiChanges(); }

    // Destroys this component alone (see Node::Destroy for the node and its subtree): OnDisable
    // and OnDestroy run now, the object is freed at the end of the frame (as for nodes).
    // Outside an engine it is freed at once.
    void Destroy();

    // Starts a routine owned by this component; it runs up to its first await right away. A
    // component outside any engine, or already destroyed, cannot run routines: the routine is
    // dropped and 0 returned.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

protected:
    explicit Component(FrameSteps steps = FrameSteps::All) : steps_(steps) {}
    // Set by the UI element's constructor, the one class that derives for it.
    void MarkUiElement() { uiElement_ = true; }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void OnAppBackground() {}
    virtual void OnAppReturn() {}
    virtual void OnDestroy() {}

    // Called when the component joins or leaves an engine (added to a node in an engine's tree,
    // the node attached to one, the component destroyed). Sprites and colliders register with
    // the engine's draw and query lists here.
    virtual void OnAttach(Engine&) {}
    virtual void OnDetach(Engine&) {}

    void NoteChanged() {
        revision_ = NextRevision();
        if (sprite_) LogSpriteChange();
        if (uiElement_) NoteUiChanged();
    }
    void MarkSprite() { sprite_ = true; }

private:
    friend class Engine;
    friend class Node;

    void LogSpriteChange();
    static std::uint64_t NextRevision() {
        static thread_local std::uint64_t last = 0;
        return ++last;
    }
    static std::uint64_t& UiChanges() {
        static thread_local std::uint64_t changes = 0;
        return changes;
    }

    bool TakesUpdate() const { return (static_cast<unsigned>(steps_) & 1u) != 0; }
    bool TakesFixedUpdate() const { return (static_cast<unsigned>(steps_) & 2u) != 0; }

    Node* node_ = nullptr;  // set by Node::AddComponent before anything else can see it
    FrameSteps steps_;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool attached_ = false;       // registered with an engine
    bool enableNotified_ = false;  // OnEnable was the last of OnEnable/OnDisable delivered
    bool nodeActive_ = false;      // the node's ActiveInHierarchy, set by the node
    bool uiElement_ = false;
    bool sprite_ = false;
    std::uint64_t revision_ = NextRevision();
};

}  // namespace tolvar
