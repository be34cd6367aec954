/*
 * Links a component to the engine its node belongs to. The engine is looked up at each call, not
 * stored. Without one, SetEnabled changes only the component itself, StartRoutine drops its
 * routine and Destroy frees the object at once.
 */
#include "engine/core/Component.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"

namespace tolvar {

Component::~Component() = default;

Engine* Component::GetEngine() const { return node_ != nullptr ? node_->GetEngine() : nullptr; }

void Component::LogSpriteChange() {
    if (attached_ && node_ != nullptr && node_->GetEngine() != nullptr) {
        // The cast is unchecked: NoteChanged gets here only when sprite_ is set, so MarkSprite
        // must be called by a Sprite alone.
        node_->GetEngine()->NoteSpriteChanged(*static_cast<const Sprite*>(this));
    }
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    NoteChanged();
    if (Engine* engine = GetEngine()) engine->RefreshEnableState(*this);
}

void Component::Destroy() {
    if (destroyed_) return;
    if (Engine* engine = GetEngine()) {
        // Returning here keeps the immediate free below from running on an object the engine still
        // handles.
        engine->DestroyComponent(*this);
        return;
    }
    // Outside an engine nothing was created or registered: free it now.
    std::unique_ptr<Component> owned = node_->DetachComponent(*this);
    owned.reset();  // `this` is gone from here on
}

RoutineId Component::StartRoutine(Routine routine) {
    Engine* engine = GetEngine();
    if (engine == nullptr || destroyed_) {
        Log::Warning("Component: a routine was dropped (no engine, or the component is destroyed)");
        return 0;
    }
    return engine->Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineId id) {
    if (Engine* engine = GetEngine()) engine->Routines().Stop(id);
}

void Component::StopAllRoutines() {
    // The owner is the pointer StartRoutine passed to Start.
    if (Engine* engine = GetEngine()) engine->Routines().StopAll(this);
}

}  // namespace tolvar
