#pragma once
// The frame loop and the owner of one scene: the node tree, the components' steps, time,
// pointer input, the camera, routines, point queries and the sprite lists. A backend (headless
// or SDL) owns the Engine and calls Step once per frame.
//
// One frame, Step(dt):
//   1. time: the frame delta (capped at 1/3 s) and the frame count advance;
//   2. input: the queued pointer events are applied;
//   3. creation steps (OnCreate, then OnEnable) of new components whose node is active, then
//      start steps of those active, enabled and not yet started, all in update order;
//   4. fixed steps: FixedUpdate of every component, once per whole 0.02 s in the accumulator;
//   5. Update of every active, enabled, started component, in update order;
//   6. routines are resumed;
//   7. tweens advance through the TweenDriver, if one is set (with the capped frame delta);
//   8. the draw hook, if one is set;
//   9. nodes and components destroyed during the frame are freed.
// A component activated or added during a frame gets its creation/start step at the start of
// the next frame and its first Update then; the alternative (starting it in the middle of the
// update pass) would make its first frame depend on where it sits in the order.
//
// Update order: components join the order when they are added to a node in this engine's tree
// (or when their subtree is attached to it); SetUpdateOrder then fixes the order explicitly,
// which is how the screen set states it rather than relying on the order things were built.
//
// Lifecycle: NotifyAppBackground / NotifyAppReturn deliver "app goes to background" and "app
// returns" to every created component. A repeated notice in the same direction is ignored (a
// window minimised and then closed saves once). While in the background no frame runs: Step
// returns at once and game time stands still.

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/ColliderWorld.h"
#include "engine/core/DrawList.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace tolvar {

class Component;
class DestroyListener;
class DrawHook;
class Sprite;
class SpriteMask;
class TweenDriver;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The root of the scene tree, named "root". It cannot be destroyed or re-parented.
    Node& Root() { return *root_; }
    const Node& Root() const { return *root_; }

    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    Input& GetInput() { return input_; }
    const Input& GetInput() const { return input_; }
    Camera& GetCamera() { return camera_; }
    const Camera& GetCamera() const { return camera_; }
    ColliderWorld& Colliders() { return colliders_; }
    const ColliderWorld& Colliders() const { return colliders_; }
    RoutineScheduler& Routines() { return routines_; }

    // Not owned; must outlive the engine or be unset.
    void SetTweenDriver(TweenDriver* driver) { tweenDriver_ = driver; }
    TweenDriver* GetTweenDriver() const { return tweenDriver_; }
    void SetDrawHook(DrawHook* hook) { drawHook_ = hook; }

    // Puts the listed components first, in the given order; every other component keeps its
    // place relative to the others, after them. Components of another engine are ignored.
    void SetUpdateOrder(std::span<Component* const> order);
    void SetUpdateOrder(std::initializer_list<Component*> order) {
        SetUpdateOrder(std::span<Component* const>(order.begin(), order.size()));
    }
    // Live components in update order (for tests and tools).
    std::vector<const Component*> UpdateOrder() const;

    // Runs one frame; rawDeltaSeconds is the time since the previous frame. With frames > 1 the
    // frame stands for that many frames of rawDeltaSeconds with nothing due before the last (a
    // jump, see SecondsToNextDeadline): components see their sum as the delta, while the tweens
    // add the frames' times one by one and end in the very frame stepping would have ended them.
    void Step(float rawDeltaSeconds, int frames = 1);
    // Frame time until a routine or a tween is due, or a component still has to be created or
    // started, or queued input applied: 0 when the next frame has that to do, infinity when
    // none of them has anything ahead. A playing tween is due every frame (what is drawn
    // changes); with eventsOnly, only when it starts, ends or calls back (nobody draws: the
    // simulator). Components' own Update code is not seen: a caller that jumps ahead by this
    // still steps frames no longer than the frame cap. With conditionsAtEvents a routine's
    // condition that does not hold now is not due either (the simulator, whose game changes
    // what such conditions read only at a tween's event, a routine's wake or input).
    float SecondsToNextDeadline(bool eventsOnly = false, bool conditionsAtEvents = false) const;
    bool InFrame() const { return inFrame_; }

    void NotifyAppBackground();
    void NotifyAppReturn();
    bool InBackground() const { return inBackground_; }

    // The sprites in drawing order (see DrawList).
    void BuildDrawList(DrawList& out) const { out.Build(sprites_, masks_, &spriteChanges_); }
    // Off for a world nobody draws (the simulator): which sprites changed is then not kept,
    // and a draw list built later looks at every sprite. On by default.
    void KeepSpriteChanges(bool keep) { keepSpriteChanges_ = keep; }

    // A watched node of this engine's tree joins MovedNodes when its local position or its
    // parent changes, once until the list is cleared: an unlisted node's world position moved
    // only with its parent's world. For one reader that keeps something per node of where
    // nodes lie (the draw pile's count) and measures again only the nodes that moved; the
    // tag (Node::MoveTag) says which of its entries a listed node is. False (not watched) for
    // a node of another tree or a destroyed one.
    bool WatchMoves(Node& node, int tag = 0);
    std::span<Node* const> MovedNodes() const { return moved_; }
    void ClearMovedNodes();

    void AddDestroyListener(DestroyListener& listener);
    void RemoveDestroyListener(DestroyListener& listener);

    // ---- for nodes and components ----
    void RegisterComponent(Component& component);
    void DestroyNode(Node& node);
    void DestroyComponent(Component& component);
    // The component may have become (or stopped being) active and enabled.
    void RefreshEnableState(Component& component);
    void RegisterSprite(Sprite& sprite);
    void UnregisterSprite(Sprite& sprite);
    // A registered sprite's drawing may have changed (its looks, its node's world, activity).
    void NoteSpriteChanged(const Sprite& sprite) {
        if (keepSpriteChanges_) {
            spriteChanges_.Note(&sprite);
        } else {
            spriteChanges_.Skip();
        }
    }
    void NoteNodeMoved(Node& node) { moved_.push_back(&node); }
    void RegisterMask(SpriteMask& mask);
    void UnregisterMask(SpriteMask& mask);

private:
    void RunCreationAndStart();
    void RunFixedSteps();
    void RunUpdates();
    void RebuildSteppers();
    void Unregister(Component& component);
    void DestroyComponentNow(Component& component);
    void DestroySubtree(Node& node);
    void FreeDestroyed();

    std::unique_ptr<Node> root_;
    Time time_;
    Input input_;
    Camera camera_;
    ColliderWorld colliders_;
    RoutineScheduler routines_;
    TweenDriver* tweenDriver_ = nullptr;
    DrawHook* drawHook_ = nullptr;

    std::vector<Component*> components_;  // update order; null where one was destroyed
    // The components that take Update / FixedUpdate, in the same order (nulls likewise): most
    // components (sprites, colliders) take no step, and a fixed step visits only these.
    std::vector<Component*> steppers_;
    std::vector<Component*> fixedSteppers_;
    std::vector<Sprite*> sprites_;        // joining order
    std::vector<SpriteMask*> masks_;
    SpriteChangeLog spriteChanges_;
    std::vector<DestroyListener*> listeners_;
    std::vector<Node*> moved_;  // watched nodes that moved (each once), none of them freed
    std::vector<std::unique_ptr<Node>> deadNodes_;   // destroyed, freed after the frame
    std::vector<Node*> nodesWithDeadComponents_;     // live nodes holding destroyed components

    double fixedAccumulator_ = 0.0;
    bool lifecycleDirty_ = false;  // something may need its creation or start step
    bool hasHoles_ = false;        // components_ holds nulls
    bool inFrame_ = false;
    bool inBackground_ = false;
    bool tearingDown_ = false;
    bool keepSpriteChanges_ = true;
};

}  // namespace tolvar
