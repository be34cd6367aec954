/*
 * Runs a scene's components frame by frame. Step begins the clock, routines and input, brings
 * waiting components to life, then runs fixed steps, updates, routines, tweens and the draw, and
 * frees destroyed objects last. components_ holds the attached components in update order;
 * steppers_ and fixedSteppers_ are subsets in the same order. lifecycleDirty_ carries
 * registrations and enable changes to the next creation pass. Destruction has two halves:
 * callbacks and listeners run at once on intact objects, leaving nulls in the lists, and
 * FreeDestroyed later closes the holes and releases the memory.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/DestroyListener.h"
#include "engine/core/DrawHook.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteMask.h"
#include "engine/core/TweenDriver.h"

// Sections: construction, frame loop, update order, lifecycle notices, registration,
// destruction.

namespace tolvar {

// ---- construction ----------------------------------------------------------------------------

Engine::Engine() : root_(std::make_unique<Node>("root")) {
    root_->engine_ = this;
    components_.reserve(512);
    steppers_.reserve(256);
    fixedSteppers_.reserve(32);
    sprites_.reserve(512);
    // Room for a full log: Note clears the entries at kMost before adding one, so this vector
    // never has to grow.
    spriteChanges_.entries.reserve(SpriteChangeLog::kMost);
    deadNodes_.reserve(128);
    nodesWithDeadComponents_.reserve(32);
    moved_.reserve(256);
}

Engine::~Engine() {
    // From here DestroyNode and DestroyComponent return at once, so a destructor that calls them
    // adds nothing to the lists being cleared.
    tearingDown_ = true;
    // Routines first: their frames may hold references to components.
    routines_.Clear();
    // The lists of plain pointers are emptied before the nodes go, so an UnregisterSprite or
    // UnregisterMask arriving while nodes are freed finds nothing and returns.
    components_.clear();
    steppers_.clear();
    fixedSteppers_.clear();
    sprites_.clear();
    masks_.clear();
    listeners_.clear();
    moved_.clear();
    nodesWithDeadComponents_.clear();
    deadNodes_.clear();
    root_.reset();
}

// ---- frame loop ------------------------------------------------------------------------------

void Engine::Step(float rawDeltaSeconds, int frames) {
    if (inBackground_) return;
    if (inFrame_) {
        Log::Error("Engine: Step called from inside a frame");
        return;
    }
    inFrame_ = true;
    const bool merged = frames > 1 && rawDeltaSeconds > 0.0f;
    // Three frames of 0.02 s become one clock frame of 0.06 s, multiplied in double and rounded
    // once. The tween driver below gets the 0.02 and the 3 separately.
    time_.BeginFrame(merged ? static_cast<float>(static_cast<double>(rawDeltaSeconds) * frames) : rawDeltaSeconds);
    routines_.BeginFrame();
    input_.BeginFrame();
    RunCreationAndStart();
    RunFixedSteps();
    RunUpdates();
    routines_.ResumeAll(time_.FrameDeltaTime());
    if (tweenDriver_ != nullptr) {
        if (merged) {
            tweenDriver_->AdvanceFrames(rawDeltaSeconds, frames);
        } else {
            tweenDriver_->Advance(time_.FrameDeltaTime());
        }
    }
    if (drawHook_ != nullptr) drawHook_->Draw(*this);
    inFrame_ = false;
    // Last, because the passes and the draw above may still reach objects destroyed during the
    // frame. What is destroyed between frames or in the background waits here too, until the next
    // Step that runs to its end.
    FreeDestroyed();
}

float Engine::SecondsToNextDeadline(bool eventsOnly, bool conditionsAtEvents) const {
    // A press, a release or a held pointer changes the input the next frame reads.
    if (lifecycleDirty_ || input_.QueuedEvents() > 0 || input_.PointerDown() || input_.PointerUp() ||
        input_.PointerHeld()) {
        return 0.0f;
    }
    // The answer is the nearer of two waits: routines due in 0.5 s and tweens in 0.2 s give 0.2,
    // and 0 means a frame is due now. Component Update and FixedUpdate have no say in it.
    const float routines = routines_.SecondsToNextWake(conditionsAtEvents);
    if (routines <= 0.0f) return 0.0f;
    const float tweens = tweenDriver_ == nullptr ? std::numeric_limits<float>::infinity()
                         : eventsOnly          ? tweenDriver_->SecondsToNextEvent()
                                               : tweenDriver_->SecondsToNextChange();
    return std::min(routines, tweens);
}

void Engine::RunCreationAndStart() {
    if (!lifecycleDirty_) return;
    // Cleared before the passes, so a request made by a callback below survives: a component added
    // from a Start is past the first loop and is created next frame.
    lifecycleDirty_ = false;
    // By index throughout: these steps may add components, which join the end of the list.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c == nullptr || c->created_ || c->destroyed_) continue;
        // Inactive ones wait; becoming active marks the lifecycle dirty again.
        if (!c->node_->ActiveInHierarchy()) continue;
        // Set before the call, so a component destroyed inside its own OnCreate still gets
        // OnDestroy.
        c->created_ = true;
        c->OnCreate();
        if (c->destroyed_) continue;  // a second copy of a single instance removes itself
        // Sends OnEnable if the component is enabled, which puts it after OnCreate and before
        // Start.
        RefreshEnableState(*c);
    }
    // A second pass, so a Start can count on OnCreate having run for the active components ahead
    // of and behind it. One that is created but disabled stays unstarted; enabling it marks the
    // lifecycle dirty again.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c == nullptr || !c->created_ || c->started_ || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
}

void Engine::RunFixedSteps() {
    const double step = Time::kFixedDeltaTime;
    // Unused time carries over: at 0.02 s a step, a frame of 0.05 s runs two steps and keeps 0.01,
    // and a short frame may run none.
    fixedAccumulator_ += time_.FrameDeltaTime();
    // The tolerance lets n frames of exactly n * 0.02 s give n steps despite float rounding.
    while (fixedAccumulator_ + 1e-7 >= step) {
        fixedAccumulator_ -= step;
        time_.SetInFixedStep(true);
        for (std::size_t i = 0; i < fixedSteppers_.size(); ++i) {
            Component* c = fixedSteppers_[i];
            if (c != nullptr && c->started_ && c->IsActiveAndEnabled()) c->FixedUpdate();
        }
        time_.SetInFixedStep(false);
    }
    // The tolerance can take a step slightly early: 0.01999995 passes as 0.02 and leaves
    // -0.00000005. Zeroing it keeps that debt out of the next frame.
    if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;
}

void Engine::RunUpdates() {
    // The size is read again on each turn, so a component added by an Update is reached, but it is
    // skipped until its Start has run in a later frame.
    for (std::size_t i = 0; i < steppers_.size(); ++i) {
        Component* c = steppers_[i];
        if (c != nullptr && c->started_ && c->IsActiveAndEnabled()) c->Update();
    }
}

// ---- update order ----------------------------------------------------------------------------

void Engine::SetUpdateOrder(std::span<Component* const> order) {
    // The running passes hold indices into these lists; reordering them midway would skip some
    // components and run others twice.
    if (inFrame_) {
        Log::Error("Engine: the update order cannot change during a frame");
        return;
    }
    // Listed components come first, the rest follow in their present order, and a repeat counts
    // once: with A, B, C, D attached, the order C, A, C gives C, A, B, D.
    std::vector<Component*> result;
    result.reserve(components_.size());
    for (Component* c : order) {
        if (c == nullptr || !c->attached_ || c->destroyed_ || c->GetEngine() != this) continue;
        if (std::find(result.begin(), result.end(), c) != result.end()) continue;
        result.push_back(c);
    }
    // The listed ones looked up sorted: a screen set orders a handful among hundreds.
    std::vector<Component*> listed = result;
    std::sort(listed.begin(), listed.end(), std::less<>());
    for (Component* c : components_) {
        if (c != nullptr && !std::binary_search(listed.begin(), listed.end(), c, std::less<>())) result.push_back(c);
    }
    components_ = std::move(result);
    // Both loops above leave nulls out and the stepper lists are rebuilt from the result, so no
    // hole remains in any of the three.
    hasHoles_ = false;
    RebuildSteppers();
}

void Engine::RebuildSteppers() {
    steppers_.clear();
    fixedSteppers_.clear();
    for (Component* c : components_) {
        if (c == nullptr) continue;
        if (c->TakesUpdate()) steppers_.push_back(c);
        if (c->TakesFixedUpdate()) fixedSteppers_.push_back(c);
    }
}

std::vector<const Component*> Engine::UpdateOrder() const {
    std::vector<const Component*> out;
    for (Component* c : components_) {
        if (c != nullptr) out.push_back(c);
    }
    return out;
}

// ---- lifecycle notices -----------------------------------------------------------------------

void Engine::NotifyAppBackground() {
    if (inBackground_) return;
    // Set before the callbacks, so a Step called from one of them does nothing. Disabled
    // components are told too, as long as they were created.
    inBackground_ = true;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c != nullptr && c->created_ && !c->destroyed_) c->OnAppBackground();
    }
}

void Engine::NotifyAppReturn() {
    if (!inBackground_) return;
    inBackground_ = false;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c != nullptr && c->created_ && !c->destroyed_) c->OnAppReturn();
    }
}

// ---- registration ----------------------------------------------------------------------------

void Engine::RegisterComponent(Component& component) {
    if (component.attached_ || component.destroyed_) return;
    if (component.node_->destroyed_) {
        // Added to a node destroyed earlier in the frame: it goes with the node, never runs.
        component.destroyed_ = true;
        return;
    }
    component.attached_ = true;
    components_.push_back(&component);
    if (component.TakesUpdate()) steppers_.push_back(&component);
    if (component.TakesFixedUpdate()) fixedSteppers_.push_back(&component);
    lifecycleDirty_ = true;
    // Called last, when the component is already in the lists and can be unregistered or destroyed
    // from inside the hook.
    component.OnAttach(*this);
}

void Engine::Unregister(Component& component) {
    if (!component.attached_) return;
    // Cleared before OnDetach, so a nested Unregister from that hook returns at once.
    component.attached_ = false;
    component.OnDetach(*this);
    // Nulls keep the indices of a running pass valid; compacted after the frame.
    for (std::vector<Component*>* list : {&components_, &steppers_, &fixedSteppers_}) {
        // Erasing here would shift the rest: with a pass at index 3, removing index 1 would move
        // the component at 4 to 3, and it would miss its turn.
        auto it = std::find(list->begin(), list->end(), &component);
        if (it != list->end()) {
            *it = nullptr;
            hasHoles_ = true;
        }
    }
}

void Engine::RefreshEnableState(Component& c) {
    if (c.destroyed_) return;
    if (!c.created_) {
        // Too early to notify; the creation pass calls this again right after OnCreate.
        lifecycleDirty_ = true;
        return;
    }
    const bool should = c.IsActiveAndEnabled();
    // enableNotified_ holds the state the component was last told, so OnEnable and OnDisable
    // strictly alternate and repeated calls are silent. It flips before the callback, so a nested
    // change compares against the new state.
    if (should && !c.enableNotified_) {
        c.enableNotified_ = true;
        if (!c.started_) lifecycleDirty_ = true;
        c.OnEnable();
    } else if (!should && c.enableNotified_) {
        c.enableNotified_ = false;
        c.OnDisable();
    }
}

void Engine::RegisterSprite(Sprite& sprite) {
    sprite.engineIndex_ = static_cast<int>(sprites_.size());
    sprites_.push_back(&sprite);
    ++spriteChanges_.spritesVersion;
}

void Engine::UnregisterSprite(Sprite& sprite) {
    const auto at = std::find(sprites_.begin(), sprites_.end(), &sprite);
    if (at == sprites_.end()) return;
    // Indices must match positions, since DrawList looks sprites up by them. Removing index 1 of
    // four renumbers 2 and 3 to 1 and 2, and the joining order that breaks drawing ties is kept.
    for (auto it = sprites_.erase(at); it != sprites_.end(); ++it) (*it)->engineIndex_ = static_cast<int>(it - sprites_.begin());
    sprite.engineIndex_ = -1;
    // The change log may still point to this sprite. A new version makes the next DrawList build
    // walk every sprite before it reads any such entry.
    ++spriteChanges_.spritesVersion;
}

void Engine::RegisterMask(SpriteMask& mask) { masks_.push_back(&mask); }
void Engine::UnregisterMask(SpriteMask& mask) { std::erase(masks_, &mask); }

bool Engine::WatchMoves(Node& node, int tag) {
    if (node.engine_ != this || node.destroyed_) return false;
    node.moveWatched_ = true;
    node.moveTag_ = tag;
    return true;
}

void Engine::ClearMovedNodes() {
    // The flag mirrors membership in moved_, and DestroySubtree relies on it to decide whether the
    // node must be taken out.
    for (Node* node : moved_) node->moveLogged_ = false;
    moved_.clear();
}

void Engine::AddDestroyListener(DestroyListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) listeners_.push_back(&listener);
}

void Engine::RemoveDestroyListener(DestroyListener& listener) { std::erase(listeners_, &listener); }

// ---- destruction -----------------------------------------------------------------------------

void Engine::DestroyNode(Node& node) {
    if (tearingDown_ || node.destroyed_ || &node == root_.get() || node.parent_ == nullptr) return;
    DestroySubtree(node);
    // Detached only after the callbacks, which therefore still see the node in its place in the
    // tree. deadNodes_ then owns it until the frame ends.
    std::unique_ptr<Node> owned = node.DetachFromParent();
    if (owned) deadNodes_.push_back(std::move(owned));
}

void Engine::DestroySubtree(Node& node) {
    node.destroyed_ = true;  // first, so a Destroy from a callback below is a no-op
    // Own components go first, then the children, then the node: for A with component c and a
    // child B with component d, listeners hear c, d, B, A.
    for (std::size_t i = 0; i < node.components_.size(); ++i) DestroyComponentNow(*node.components_[i]);
    for (std::size_t i = 0; i < node.children_.size(); ++i) DestroySubtree(*node.children_[i]);
    node.activeInHierarchy_ = false;
    for (const std::unique_ptr<Component>& c : node.components_) c->nodeActive_ = false;
    if (node.moveLogged_) std::erase(moved_, &node);  // freed after the frame
    node.moveWatched_ = false;
    for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->OnNodeDestroyed(node);
}

void Engine::DestroyComponent(Component& component) {
    if (tearingDown_ || component.destroyed_) return;
    DestroyComponentNow(component);
    // It stays in its node's list (marked) until the frame ends, so no loop over that list is
    // disturbed; a destroyed node takes its components with it anyway.
    if (!component.node_->destroyed_) {
        Node* node = component.node_;
        // One entry per node is enough, as a single sweep removes all its marked components.
        if (std::find(nodesWithDeadComponents_.begin(), nodesWithDeadComponents_.end(), node) ==
            nodesWithDeadComponents_.end()) {
            nodesWithDeadComponents_.push_back(node);
        }
    }
}

void Engine::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    // Once destroyed_ is set RefreshEnableState ignores the component, so the closing OnDisable
    // has to be sent from here.
    const bool wasEnabled = c.enableNotified_;
    c.destroyed_ = true;
    c.NoteChanged();
    // Stopped before the callbacks, so no routine of this component outlives its OnDisable or
    // OnDestroy.
    routines_.StopAll(&c);
    // A component that was never created gets neither callback, but listeners still hear of it and
    // it is still unregistered.
    if (c.created_) {
        if (wasEnabled) {
            c.enableNotified_ = false;
            c.OnDisable();
        }
        c.OnDestroy();
    }
    for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->OnComponentDestroyed(c);
    Unregister(c);
}

void Engine::FreeDestroyed() {
    // This sweep must precede deadNodes_.clear(): a node that lost a component and was then
    // destroyed itself is in both lists, and clearing first would leave a dangling pointer here.
    for (Node* node : nodesWithDeadComponents_) {
        std::erase_if(node->components_, [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
    }
    nodesWithDeadComponents_.clear();
    deadNodes_.clear();
    if (hasHoles_) {
        std::erase(components_, nullptr);
        std::erase(steppers_, nullptr);
        std::erase(fixedSteppers_, nullptr);
        hasHoles_ = false;
    }
}

}  // namespace tolvar
