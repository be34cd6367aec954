#pragma once
// The tween engine: timed interpolations of object properties, value tweens, shakes, delayed
// calls and sequences, advanced once per frame by the frame loop (TweenDriver).
//
// Rules that game code relies on:
// - Timing. A tween waits out its delay, then starts: it reads its start values from the object
//   (not when it was created), fires its start callback, and from then on writes eased values
//   and fires its step callback after every update, until it reaches its end, writes the end
//   values exactly and fires its completion. The update that ends a delay already carries the
//   time left over into the tween. Delayed calls are calls at a point in time; a delay of 0
//   fires at the next update, not at once.
// - Order. Each update advances the top-level tweens, calls and sequences in creation order.
//   Anything created during an update (in a callback) first advances in the next one.
// - Time scale. Every update advances by frame time x the global time scale; at scale 0 nothing
//   advances and no callback fires (not even a delayed call of 0 s), except for playables set to
//   ignore the time scale. Routines and frame time do not read it.
// - Later tween wins. When a tween starts on an object, every other running tween of that object
//   that writes one of the same claim channels (TweenAccessor.h) stops writing those channels
//   for the rest of its run. It keeps running and still fires its step and completion callbacks
//   on its own schedule; it never takes the channels back, so nothing jumps when the newer one
//   ends first. A restart (Restart, a sequence cycle) counts as a new start.
// - Kill and complete. Kill removes without completion; Complete jumps to the end and fires
//   what is left (start if it had not started, step, completion). Both are safe from inside any
//   callback, on the tween running the callback too; the slot is recycled after the callback.
// - Pools. Room for 1,250 tweens and 250 sequences is reserved up front; a quiet frame and the
//   creation of a tween allocate nothing. An exhausted pool grows (with a logged warning).
// - Handles (Tween, TweenSequence) stay safe after their slot is recycled (TweenHandle.h).
// - Destroyed objects. Attached to an Engine (AttachTo), the tween engine hears of every node and
//   component being destroyed: top-level tweens that write to it are killed (no completion) and
//   items of sequences that write to it go quiet, so nothing ever writes to freed memory.
//
// Sections of this header: frame, creating (any object; nodes and sprites), by target / id /
// all, pool figures, internals. The implementation is split into TweenEngine.cpp (pool,
// creation, control), TweenEngine_Playback.cpp (timing, writing values, claims) and
// TweenEngine_Nodes.cpp (nodes, sprites, the frame loop hook-up).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/DestroyListener.h"
#include "engine/core/Math.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenAccessor.h"
#include "engine/core/TweenDriver.h"
#include "engine/core/TweenEase.h"
#include "engine/core/TweenFunction.h"
#include "engine/core/TweenId.h"
#include "engine/core/TweenSequence.h"
#include "engine/core/TweenSlot.h"
#include "engine/core/TweenValues.h"

namespace tolvar {

class Engine;
class Node;
class Sprite;

class TweenEngine final : public TweenDriver, public DestroyListener {
public:
    static constexpr std::size_t kDefaultTweenCapacity = 1250;
    static constexpr std::size_t kDefaultSequenceCapacity = 250;

    explicit TweenEngine(std::size_t tweenCapacity = kDefaultTweenCapacity,
                         std::size_t sequenceCapacity = kDefaultSequenceCapacity);
    ~TweenEngine() override;
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // --- Frame -------------------------------------------------------------------------------

    // Becomes the engine's tween driver and destroy listener. The Engine must outlive this
    // object, or Detach first; the destructor detaches.
    void AttachTo(Engine& engine);
    void Detach();

    void Advance(float frameDeltaTime) override { AdvanceFrames(frameDeltaTime, 1); }
    void AdvanceFrames(float frameDeltaTime, int frames) override;

    // 0 freezes every tween, sequence and delayed call; 1 is normal speed. Negative counts as 0.
    void SetTimeScale(float scale);
    float TimeScale() const { return timeScale_; }

    // Makes sure the pools hold at least this many tweens and sequences (they never shrink).
    // The constructor already reserves the defaults; this is for a caller that wants more.
    void Reserve(std::size_t tweens, std::size_t sequences);

    // The curve new tweens take (out-quad unless changed).
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
    Ease DefaultEase() const { return defaultEase_; }

    // --- Creating ----------------------------------------------------------------------------
    // Each call takes a slot and returns its handle; the tween first advances at the next
    // Advance (in this frame when created before the frame loop reaches the tweens).
    // `object` must outlive its tweens. Nodes and components are looked after once the engine
    // is attached (see Destroyed objects above); for anything else kill its tweens first
    // (KillTarget).

    // The accessor's floats of `object` from their values at the start to `end`.
    Tween To(void* object, const TweenAccessor& accessor, TweenValues end, float duration);
    // As To for angles in degrees, the short way or beyond 360 (TurnMode).
    Tween Turn(void* object, const TweenAccessor& accessor, TweenValues end, float duration,
               TurnMode mode = TurnMode::Shortest);
    // Shakes the accessor's floats (up to three) around their start values and returns them
    // there (TweenShake.h): `strength` per channel (one value serves every channel), the
    // number of kicks, how far each kick may turn from the opposite of the last (degrees),
    // and whether the kicks shrink towards the end.
    Tween Shake(void* object, const TweenAccessor& accessor, float duration, TweenValues strength,
                int vibrations = 10, float randomness = 90.0f, bool fadeOut = true);
    // A float of the program: read through `getter` when the tween starts, written through
    // `setter` after every update.
    Tween Value(TweenGetter getter, TweenSetter setter, float end, float duration);
    // A float from a fixed start value.
    Tween Value(float from, float to, float duration, TweenSetter setter);
    // `callback` after `seconds` of tween time (frozen by a time scale of 0). Kill the handle
    // to cancel it.
    Tween DelayedCall(float seconds, TweenCallback callback);
    TweenSequence Sequence();

    // Nodes and sprites (TweenNodeAccessors.h). Targets: the node, or the sprite.
    Tween Move(Node& node, Vec3 worldPosition, float duration);
    Tween MoveX(Node& node, float worldX, float duration);
    Tween MoveY(Node& node, float worldY, float duration);
    Tween MoveZ(Node& node, float worldZ, float duration);
    Tween LocalMove(Node& node, Vec3 localPosition, float duration);
    Tween LocalMoveX(Node& node, float localX, float duration);
    Tween LocalMoveY(Node& node, float localY, float duration);
    Tween LocalMoveZ(Node& node, float localZ, float duration);
    // The node's local Euler angles (degrees).
    Tween Turn(Node& node, Vec3 eulerAngles, float duration, TurnMode mode = TurnMode::Shortest);
    // The node's local scale.
    Tween Size(Node& node, Vec3 scale, float duration);
    Tween Size(Node& node, float uniformScale, float duration);
    Tween Fade(Sprite& sprite, float alpha, float duration);
    Tween Colour(Sprite& sprite, Color colour, float duration);
    // Shakes the node's local position around where it is when the shake starts.
    Tween ShakePosition(Node& node, float duration, Vec3 strength, int vibrations = 10,
                        float randomness = 90.0f, bool fadeOut = true);

    // --- By target / id / all ----------------------------------------------------------------
    // These look at top-level tweens, calls and sequences (not inside sequences) and return how
    // many they acted on. With `complete`, each is completed before it is removed.

    int KillTarget(const void* target, bool complete = false);
    int KillId(TweenId id, bool complete = false);
    int KillAll(bool complete = false);
    int CompleteTarget(const void* target);
    int CompleteId(TweenId id);
    int CompleteAll();
    // Something with this target or id is active and not finished (waiting in its delay counts).
    bool IsTweening(const void* target) const;
    bool IsTweeningId(TweenId id) const;
    // IsTweening for a set of targets in one pass: `picks(target)` says whether it is one.
    template <class Picks>
    bool IsTweeningAny(Picks picks) const {
        for (const std::uint32_t index : active_) {
            const Slot& s = At(index);
            if (s.alive && s.parent == tween_detail::kNone && s.phase != Phase::Done && s.target != nullptr &&
                picks(s.target)) {
                return true;
            }
        }
        return false;
    }

    // --- Pool figures ------------------------------------------------------------------------

    std::size_t TweenCapacity() const { return tweenCapacity_; }
    std::size_t SequenceCapacity() const { return sequenceCapacity_; }
    std::size_t TweensInUse() const { return tweensInUse_; }
    float SecondsToNextChange() const override;
    float SecondsToNextEvent() const override;
    std::size_t SequencesInUse() const { return sequencesInUse_; }

    // --- DestroyListener ---------------------------------------------------------------------

    void OnComponentDestroyed(Component& component) override;
    void OnNodeDestroyed(Node& node) override;

private:
    using Slot = tween_detail::Slot;
    using Kind = tween_detail::Kind;
    using Phase = tween_detail::Phase;

    friend class TweenHandle;
    friend class Tween;
    friend class TweenSequence;

    // Slots live in chunks that never move, so references to a slot stay valid across
    // callbacks that create tweens (and may grow the pool).
    static constexpr std::uint32_t kChunkShift = 8;
    static constexpr std::uint32_t kChunkSize = 1u << kChunkShift;

    // The claiming tweens of one object: the first of them, the rest linked through claimNext.
    struct ClaimBucket {
        const void* object = nullptr;  // null: empty
        std::uint32_t first = tween_detail::kNone;
    };

    // Runs a user callable with the dispatch depth raised, so kills inside it are deferred.
    class DispatchScope;

    Slot& At(std::uint32_t index) { return chunks_[index >> kChunkShift][index & (kChunkSize - 1)]; }
    const Slot& At(std::uint32_t index) const {
        return chunks_[index >> kChunkShift][index & (kChunkSize - 1)];
    }
    Slot* Live(std::uint32_t index, std::uint32_t generation);
    const Slot* Live(std::uint32_t index, std::uint32_t generation) const;

    // Pool (TweenEngine.cpp).
    void AddSlots(bool sequencePool, std::size_t count);
    std::uint32_t Allocate(Kind kind);
    void Register(std::uint32_t index);
    Tween MakeTween(std::uint32_t index);
    void KillSlot(std::uint32_t index);
    void Flush();
    void CompactActive();
    template <class Match>
    int ForEachTopLevel(Match match, bool complete, bool kill);

    // Control of one top-level slot (TweenEngine.cpp).
    void CompleteSlot(std::uint32_t index);
    void RestartSlot(std::uint32_t index);
    void AddChild(std::uint32_t sequence, std::uint32_t child, double at);

    // Playback (TweenEngine_Playback.cpp).
    static double PlayEnd(const Slot& slot);
    float SecondsAhead(bool eventsOnly) const;
    void Goto(std::uint32_t index, double time);
    void GotoLeaf(std::uint32_t index, double time);
    void GotoSequence(std::uint32_t index, double time);
    void MoveChildren(std::uint32_t sequence, double local);
    void Rewind(std::uint32_t index);
    void RewindChildren(std::uint32_t sequence);
    void ReadStart(Slot& slot);
    bool WriteAt(std::uint32_t index, double run);
    bool WriteEnd(std::uint32_t index);
    bool WriteProgress(std::uint32_t index, float eased, float linear);
    bool Write(std::uint32_t index, const float* values);
    bool Fire(std::uint32_t index, TweenCallback Slot::*which);
    void Claim(std::uint32_t index);
    void ReleaseClaim(std::uint32_t index);
    std::size_t ClaimHome(const void* object) const;
    ClaimBucket& ClaimBucketOf(const void* object);
    void GrowClaims(std::size_t buckets);

    // Destroyed objects (TweenEngine_Nodes.cpp).
    void Forget(const void* part, const void* whole);
    void SilenceChildren(std::uint32_t sequence, const void* part, const void* whole);

    // Raw memory for kChunkSize slots each; a slot is constructed when first handed out.
    std::vector<Slot*> chunks_;
    // Index ranges never handed out yet, per pool (slots from `next` to `end` are unmade).
    struct Untouched {
        std::uint32_t next;
        std::uint32_t end;
        bool sequencePool;
    };
    std::vector<Untouched> untouched_;
    std::uint32_t slotCount_ = 0;
    std::uint32_t tweenFree_ = tween_detail::kNone;
    std::uint32_t sequenceFree_ = tween_detail::kNone;
    std::uint32_t pendingFree_ = tween_detail::kNone;  // killed, released at the next Flush
    std::size_t tweenCapacity_ = 0;
    std::size_t sequenceCapacity_ = 0;
    std::size_t tweensInUse_ = 0;
    std::size_t sequencesInUse_ = 0;

    // Top-level playables in creation order. Entries of killed slots and of slots that joined a
    // sequence stay until the next compaction; a slot is only recycled after it left this list.
    std::vector<std::uint32_t> active_;
    // Running tweens that claim channels of an object (the later-tween-wins rule), found by
    // object: an open-addressed table (linear probing, a power of two, at most half full).
    std::vector<ClaimBucket> claims_;
    std::size_t claimObjects_ = 0;

    float timeScale_ = 1.0f;
    Ease defaultEase_ = kDefaultEase;
    bool advancing_ = false;
    int dispatchDepth_ = 0;
    std::uint32_t shakeCounter_ = 0;  // seeds shakes: deterministic, and apart from the game's random
    Engine* attached_ = nullptr;
};

}  // namespace tolvar
