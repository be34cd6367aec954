// Tween engine, pool and control: the slot pool, creating playables, and control by handle,
// target, id or all. The frame update and playback are in TweenEngine_Playback.cpp.
//
// Sections: pool; creating; frame settings; one slot's controls; sequences; by target / id /
// all; handles. (The frame update itself is in TweenEngine_Playback.cpp, next to what it calls.)

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/TweenEngine.h"

namespace tolvar {

using tween_detail::kNone;

namespace {

// Turns NaN, infinite and negative times into 0, so that no slot's delay or duration can spoil the
// sums and comparisons made with it later.
float SafeSeconds(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f; }

}  // namespace

// --- Pool ------------------------------------------------------------------------------------

TweenEngine::TweenEngine(std::size_t tweenCapacity, std::size_t sequenceCapacity) {
    // Each pool gets at least one slot, even when a capacity of 0 is asked for.
    AddSlots(false, std::max<std::size_t>(tweenCapacity, 1));
    AddSlots(true, std::max<std::size_t>(sequenceCapacity, 1));
}

TweenEngine::~TweenEngine() {
    // Detaching comes first, so that the Engine has let go of this object before its slots are
    // destroyed.
    Detach();
    // Only the slots ever handed out were made; the rest of a chunk is raw memory.
    for (std::uint32_t i = 0; i < slotCount_; ++i) {
        const bool untouched = std::any_of(untouched_.begin(), untouched_.end(),
                                           [i](const Untouched& u) { return i >= u.next && i < u.end; });
        // Free and killed slots are still constructed objects, because Flush empties them without
        // destroying them, so they are destroyed here like live ones.
        if (!untouched) std::destroy_at(&At(i));
    }
    for (Slot* chunk : chunks_) ::operator delete(chunk, std::align_val_t{alignof(Slot)});
}

// The memory is taken here, and a slot is made when first handed out: an engine that uses a
// few dozen slots of its 1,500 neither writes nor faults in the rest.
void TweenEngine::AddSlots(bool sequencePool, std::size_t count) {
    const std::uint32_t first = slotCount_;
    const std::uint32_t last = first + static_cast<std::uint32_t>(count);  // exclusive
    // Pools are not rounded to whole chunks and may share one. The default 1,250 tweens need 5
    // chunks (1,280 slots); the 250 sequences then take indices 1,250 to 1,499, which brings a
    // sixth.
    while (chunks_.size() * kChunkSize < last) {
        chunks_.push_back(static_cast<Slot*>(::operator new(sizeof(Slot) * kChunkSize, std::align_val_t{alignof(Slot)})));
    }
    slotCount_ = last;
    // Lowest index first out, so a fresh engine hands out slots in order.
    untouched_.push_back({first, last, sequencePool});
    (sequencePool ? sequenceCapacity_ : tweenCapacity_) += count;
    // Every slot has at most one entry in each list, so these never reallocate mid-frame.
    active_.reserve(slotCount_);
    // Room for an object per slot at half load, so no tween start ever grows it (the price:
    // 16 bytes a bucket, 64 KB for the default pools, written here).
    std::size_t buckets = 64;
    while (buckets < 2 * static_cast<std::size_t>(slotCount_)) buckets *= 2;
    // For 1,500 slots the target is 3,000 buckets, and doubling from 64 stops at 4,096. Doubling
    // keeps the size a power of two, as the table needs.
    if (buckets > claims_.size()) GrowClaims(buckets);
}

// The arguments are totals, not additions: Reserve(1300, 0) on the default pools adds 50 tween
// slots and leaves the sequences alone.
void TweenEngine::Reserve(std::size_t tweens, std::size_t sequences) {
    if (tweens > tweenCapacity_) AddSlots(false, tweens - tweenCapacity_);
    if (sequences > sequenceCapacity_) AddSlots(true, sequences - sequenceCapacity_);
}

// Takes a recycled slot if there is one, else an unmade one, else grows the pool by a chunk. The
// slot is in no list yet: the caller must Register it or hand it to AddChild, or nothing will
// advance it.
std::uint32_t TweenEngine::Allocate(Kind kind) {
    const bool sequencePool = kind == Kind::Sequence;
    std::uint32_t& head = sequencePool ? sequenceFree_ : tweenFree_;
    // Searched anew at each use, since AddSlots may reallocate untouched_ and leave an earlier
    // iterator dangling.
    const auto fresh = [&] {
        return std::find_if(untouched_.rbegin(), untouched_.rend(),
                            [&](const Untouched& u) { return u.sequencePool == sequencePool && u.next < u.end; });
    };
    if (head == kNone && fresh() == untouched_.rend()) {
        AddSlots(sequencePool, kChunkSize);
        Log::Warning(std::string("tween pool exhausted, grown to ") +
                     std::to_string(sequencePool ? sequenceCapacity_ : tweenCapacity_) +
                     (sequencePool ? " sequences" : " tweens"));
    }
    std::uint32_t index;
    std::uint32_t generation = 1;
    if (head != kNone) {
        // A recycled slot, made anew in place (assigning a fresh Slot would build a second one
        // and move five empty callables across).
        index = head;
        Slot& old = At(index);
        head = old.nextFree;
        // The link and the generation are read before the old slot is destroyed. Carrying the
        // generation over is what keeps handles to the earlier occupant stale.
        generation = old.generation;
        std::destroy_at(&old);
    } else {
        index = fresh()->next++;
    }
    // Default-initialised, not value-initialised: every field has its initialiser, and zeroing
    // the callables' storage first would write the whole slot twice.
    Slot& s = *::new (static_cast<void*>(&At(index))) Slot;
    s.generation = generation;
    s.kind = kind;
    s.alive = true;
    s.fromSequencePool = sequencePool;
    // The default curve is copied at creation, so a later SetDefaultEase does not touch tweens
    // that already exist.
    s.ease = defaultEase_;
    ++(sequencePool ? sequencesInUse_ : tweensInUse_);
    return index;
}

void TweenEngine::Register(std::uint32_t index) { active_.push_back(index); }

Tween TweenEngine::MakeTween(std::uint32_t index) { return Tween(this, index, At(index).generation); }

// A handle matches only while its generation is the slot's. One made at generation 1 goes stale
// once KillSlot raises the slot to 2, even after the slot is alive again with a new tween.
TweenEngine::Slot* TweenEngine::Live(std::uint32_t index, std::uint32_t generation) {
    if (index >= slotCount_) return nullptr;
    Slot& s = At(index);
    return s.alive && s.generation == generation ? &s : nullptr;
}

const TweenEngine::Slot* TweenEngine::Live(std::uint32_t index, std::uint32_t generation) const {
    if (index >= slotCount_) return nullptr;
    const Slot& s = At(index);
    return s.alive && s.generation == generation ? &s : nullptr;
}

// Marks the slot dead and queues it for Flush. The callables stay intact, as one of them may be
// running right now.
void TweenEngine::KillSlot(std::uint32_t index) {
    Slot& s = At(index);
    // A second kill must stop here: queueing a slot twice would tie the pending list into a loop.
    if (!s.alive) return;
    s.alive = false;
    if (++s.generation == 0) s.generation = 1;  // 0 is the empty handle's
    ReleaseClaim(index);
    s.nextFree = pendingFree_;
    pendingFree_ = index;
    if (s.kind == Kind::Sequence) {
        // Children die with their sequence, nested ones by recursion. Queueing a child writes
        // nextFree, so its nextSibling can still be read to go on.
        for (std::uint32_t c = s.firstChild; c != kNone; c = At(c).nextSibling) KillSlot(c);
    }
}

void TweenEngine::CompactActive() {
    // Dropping entries keeps the order of the others, which is the order of creation that updates
    // follow. Items that joined a sequence leave too, since the sequence drives them.
    std::erase_if(active_, [this](std::uint32_t i) {
        const Slot& s = At(i);
        return !s.alive || s.parent != kNone;
    });
}

// Killed slots are recycled only here: never inside an update or a callback (a callable must
// not be destroyed while it runs), and only after their entries left the active list (a
// recycled slot must not be advanced twice).
void TweenEngine::Flush() {
    if (advancing_ || dispatchDepth_ > 0 || pendingFree_ == kNone) return;
    CompactActive();
    while (pendingFree_ != kNone) {
        const std::uint32_t index = pendingFree_;
        Slot& s = At(index);
        // The pending list and the free lists share nextFree, so the next pending slot must be
        // read before the field is overwritten below.
        pendingFree_ = s.nextFree;
        s.onStart.Reset();
        s.onStep.Reset();
        s.onComplete.Reset();
        s.getter.Reset();
        s.setter.Reset();
        s.kind = Kind::Free;
        std::uint32_t& head = s.fromSequencePool ? sequenceFree_ : tweenFree_;
        s.nextFree = head;
        head = index;
        // The in-use figures fall here rather than in KillSlot, so a killed slot counts as in use
        // until it is recycled.
        --(s.fromSequencePool ? sequencesInUse_ : tweensInUse_);
    }
}

// --- Creating --------------------------------------------------------------------------------

Tween TweenEngine::To(void* object, const TweenAccessor& accessor, TweenValues end, float duration) {
    // Failure gives an empty handle, whose later calls do nothing. Turn and Shake build on To and
    // test for it through Live.
    if (object == nullptr || accessor.read == nullptr || accessor.write == nullptr ||
        accessor.channels < 1 || accessor.channels > TweenAccessor::kMaxChannels) {
        Log::Warning("tween: no object or an incomplete accessor; nothing is animated");
        return Tween();
    }
    const std::uint32_t index = Allocate(Kind::Property);
    Slot& s = At(index);
    s.object = object;
    // Object is what gets written, target is what KillTarget and IsTweening look for. They start
    // out equal, and ApplyTarget changes just the target.
    s.target = object;
    // The accessor is kept by address, so it must outlive the tween.
    s.accessor = &accessor;
    s.channels = static_cast<std::uint8_t>(accessor.channels);
    // A single end value serves all channels: an end of 2 on three channels becomes 2, 2, 2.
    for (int c = 0; c < s.channels; ++c) s.to[c] = end.value[end.count == 1 ? 0 : c];
    s.duration = SafeSeconds(duration);
    Register(index);
    return MakeTween(index);
}

Tween TweenEngine::Turn(void* object, const TweenAccessor& accessor, TweenValues end, float duration,
                        TurnMode mode) {
    Tween tween = To(object, accessor, end, duration);
    if (Slot* s = tween.Live()) {
        // Set after To has returned, which is early enough because nothing plays before the next
        // update.
        s->angular = true;
        s->turn = mode;
    }
    return tween;
}

Tween TweenEngine::Shake(void* object, const TweenAccessor& accessor, float duration, TweenValues strength,
                         int vibrations, float randomness, bool fadeOut) {
    Tween tween = To(object, accessor, strength, duration);
    if (Slot* s = tween.Live()) {
        // Shake borrows To's set-up, so the strengths now sit in the slot's end values, and the
        // kind decides how they are read.
        s->kind = Kind::Shake;
        s->vibrations = std::max(1, vibrations);
        s->randomness = std::isfinite(randomness) ? std::clamp(randomness, 0.0f, 180.0f) : 0.0f;
        s->fadeOut = fadeOut;
    }
    return tween;
}

// No target is set here, so KillTarget cannot find this tween until it is given one.
Tween TweenEngine::Value(TweenGetter getter, TweenSetter setter, float end, float duration) {
    const std::uint32_t index = Allocate(Kind::Value);
    Slot& s = At(index);
    s.channels = 1;
    s.getter = std::move(getter);
    s.setter = std::move(setter);
    s.to[0] = end;
    s.duration = SafeSeconds(duration);
    Register(index);
    return MakeTween(index);
}

Tween TweenEngine::Value(float from, float to, float duration, TweenSetter setter) {
    Tween tween = Value(TweenGetter(), std::move(setter), to, duration);
    // The empty getter leaves the fixed start value in charge. Live cannot be null here, as the
    // slot was just allocated.
    tween.Live()->from[0] = from;
    return tween;
}

Tween TweenEngine::DelayedCall(float seconds, TweenCallback callback) {
    const std::uint32_t index = Allocate(Kind::Call);
    Slot& s = At(index);
    // The whole wait is the delay, and the callback is stored as the completion, so killing the
    // handle without completing drops the call.
    s.delay = SafeSeconds(seconds);
    s.onComplete = std::move(callback);
    Register(index);
    return MakeTween(index);
}

TweenSequence TweenEngine::Sequence() {
    const std::uint32_t index = Allocate(Kind::Sequence);
    Register(index);
    return TweenSequence(this, index, At(index).generation);
}

// --- Frame settings --------------------------------------------------------------------------

void TweenEngine::SetTimeScale(float scale) { timeScale_ = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f; }

// --- One slot's controls ---------------------------------------------------------------------

void TweenEngine::CompleteSlot(std::uint32_t index) {
    Slot& s = At(index);
    // A finished playable is left alone, so completing it twice does not fire its completion
    // twice.
    if (!s.alive || s.phase == Phase::Done) return;
    if (s.busy) {  // asked from inside its own update: finish once that update is over
        s.request = tween_detail::Request::Complete;
        return;
    }
    // Goto may run callbacks that kill this slot. The reference stays valid because chunks do not
    // move, but the generation must be checked again before the slot is touched.
    const std::uint32_t generation = s.generation;
    if (s.loops < 0) {
        // Forever: the current cycle is the last.
        const double cycle = s.kind == Kind::Sequence ? s.length : s.duration;
        int done = 0;
        // With a delay of 1, a cycle of 2 and 6 elapsed, 2.5 cycles have run: done is 2 and loops
        // becomes 3. A cycle of 0 skips the division, and a tween still in its delay gets one
        // loop.
        if (cycle > 0.0 && s.elapsed > s.delay) done = static_cast<int>(std::floor((s.elapsed - s.delay) / cycle));
        s.loops = done + 1;
    }
    Goto(index, PlayEnd(s));
    // With autoKill off the finished slot stays alive, so its handle can still restart it.
    if (Live(index, generation) && s.phase == Phase::Done && s.autoKill && s.parent == kNone) KillSlot(index);
}

void TweenEngine::RestartSlot(std::uint32_t index) {
    Slot& s = At(index);
    if (!s.alive) return;
    // Rewinding in the middle of the slot's own update would pull its state away, so the wish is
    // noted and left to that update.
    if (s.busy) {
        s.request = tween_detail::Request::Restart;
        return;
    }
    s.paused = false;
    Rewind(index);
}

// --- Sequences -------------------------------------------------------------------------------

void TweenEngine::AddChild(std::uint32_t sequence, std::uint32_t child, double at) {
    Slot& q = At(sequence);
    Slot& c = At(child);
    if (c.parent != kNone) {
        Log::Warning("tween: an item already belongs to a sequence; not added again");
        return;
    }
    // Walks from the sequence up through its parents; meeting the child there means it would end
    // up inside itself, and the recursion over children would not end.
    for (std::uint32_t p = sequence; p != kNone; p = At(p).parent) {
        if (p == child) {
            Log::Warning("tween: a sequence cannot contain itself; not added");
            return;
        }
    }
    if (c.phase != Phase::Waiting || c.elapsed > 0.0) {
        Log::Warning("tween: an item joined a sequence after it had started; it restarts there");
        Rewind(child);
    }
    // An endless item has no end to add to the sequence's length.
    if (c.loops < 0) {
        Log::Warning("tween: an item that loops forever plays once inside a sequence");
        c.loops = 1;
    }
    // Pause and Play are refused on items of a sequence, so one that joined while paused could not
    // be woken again.
    c.paused = false;
    c.parent = sequence;
    c.startInParent = std::max(0.0, at);
    // Keep children ordered by start time, insertion order among equals; appends are O(1).
    std::uint32_t after = q.lastChild;
    while (after != kNone && At(after).startInParent > c.startInParent) after = At(after).prevSibling;
    // Links the item in after the last one that starts no later. With starts 0, 2, 2, 5, a new
    // item at 2 goes between the second 2 and the 5.
    c.prevSibling = after;
    c.nextSibling = after == kNone ? q.firstChild : At(after).nextSibling;
    if (c.nextSibling != kNone) At(c.nextSibling).prevSibling = child;
    else q.lastChild = child;
    if (after != kNone) At(after).nextSibling = child;
    else q.firstChild = child;
    // The start of the item added last, not the latest start in time; Join reads it.
    q.lastStart = c.startInParent;
    // The item's end is measured now. A delay or loop count given to it afterwards does not change
    // this length, so set those before adding it.
    q.length = std::max(q.length, c.startInParent + PlayEnd(c));
}

// --- By target / id / all --------------------------------------------------------------------

template <class Match>
int TweenEngine::ForEachTopLevel(Match match, bool complete, bool kill) {
    int count = 0;
    const std::size_t n = active_.size();  // not what completion callbacks create
    for (std::size_t k = 0; k < n; ++k) {
        // Walks by index because completion callbacks may append to the list and move its storage.
        // They cannot shrink it, as Flush does nothing while a callback runs.
        const std::uint32_t index = active_[k];
        Slot& s = At(index);
        if (!s.alive || s.parent != kNone || !match(s)) continue;
        // Finished playables kept alive by autoKill off have nothing left to complete, but a kill
        // still removes and counts them.
        if (!kill && s.phase == Phase::Done) continue;
        ++count;
        const std::uint32_t generation = s.generation;
        if (complete) CompleteSlot(index);
        // Completing may already have killed the slot, through autoKill or a callback.
        if (kill && Live(index, generation)) KillSlot(index);
    }
    Flush();
    return count;
}

int TweenEngine::KillTarget(const void* target, bool complete) {
    // Without this test a null target would match the playables that have no target.
    if (target == nullptr) return 0;
    return ForEachTopLevel([target](const Slot& s) { return s.target == target; }, complete, true);
}

int TweenEngine::KillId(TweenId id, bool complete) {
    if (id.IsNone()) return 0;
    return ForEachTopLevel([id](const Slot& s) { return s.id == id; }, complete, true);
}

int TweenEngine::KillAll(bool complete) {
    return ForEachTopLevel([](const Slot&) { return true; }, complete, true);
}

int TweenEngine::CompleteTarget(const void* target) {
    if (target == nullptr) return 0;
    return ForEachTopLevel([target](const Slot& s) { return s.target == target; }, true, false);
}

int TweenEngine::CompleteId(TweenId id) {
    if (id.IsNone()) return 0;
    return ForEachTopLevel([id](const Slot& s) { return s.id == id; }, true, false);
}

int TweenEngine::CompleteAll() {
    return ForEachTopLevel([](const Slot&) { return true; }, true, false);
}

bool TweenEngine::IsTweening(const void* target) const {
    if (target == nullptr) return false;
    for (std::uint32_t index : active_) {
        const Slot& s = At(index);
        // A paused tween still counts as tweening, and so does one in its delay.
        if (s.alive && s.parent == kNone && s.phase != Phase::Done && s.target == target) return true;
    }
    return false;
}

bool TweenEngine::IsTweeningId(TweenId id) const {
    if (id.IsNone()) return false;
    for (std::uint32_t index : active_) {
        const Slot& s = At(index);
        if (s.alive && s.parent == kNone && s.phase != Phase::Done && s.id == id) return true;
    }
    return false;
}

// --- Handles ---------------------------------------------------------------------------------

tween_detail::Slot* TweenHandle::Live() const {
    return engine_ != nullptr ? engine_->Live(index_, generation_) : nullptr;
}

// Gate for the controls that would upset a sequence's timing. A dead handle gives null silently,
// an item of a sequence gives null with a warning. The Apply setters use Live instead, so they
// also work on items.
tween_detail::Slot* TweenHandle::LiveTopLevel(const char* operation) const {
    tween_detail::Slot* s = Live();
    if (s != nullptr && s->parent != kNone) {
        Log::Warning(std::string("tween: ") + operation + " on an item of a sequence is ignored; use the sequence");
        return nullptr;
    }
    return s;
}

bool TweenHandle::IsActive() const { return Live() != nullptr; }

bool TweenHandle::IsPlaying() const {
    const tween_detail::Slot* s = Live();
    return s != nullptr && !s->paused && s->phase != tween_detail::Phase::Done;
}

bool TweenHandle::IsComplete() const {
    const tween_detail::Slot* s = Live();
    // True just while the slot is alive: with autoKill on, a finished tween is soon killed and
    // this reads false again.
    return s != nullptr && s->phase == tween_detail::Phase::Done;
}

bool TweenHandle::IsInSequence() const {
    const tween_detail::Slot* s = Live();
    return s != nullptr && s->parent != kNone;
}

float TweenHandle::Elapsed() const {
    const tween_detail::Slot* s = Live();
    return s != nullptr ? static_cast<float>(s->elapsed) : 0.0f;
}

float TweenHandle::FullDuration() const {
    const tween_detail::Slot* s = Live();
    return s != nullptr ? static_cast<float>(TweenEngine::PlayEnd(*s)) : 0.0f;
}

void TweenHandle::Kill(bool complete) {
    if (LiveTopLevel("Kill") == nullptr) return;
    if (complete) engine_->CompleteSlot(index_);
    // Asked again because completing may have killed the slot, or a callback may have done so.
    if (Live() != nullptr) engine_->KillSlot(index_);
    engine_->Flush();
}

void TweenHandle::Complete() {
    if (LiveTopLevel("Complete") == nullptr) return;
    engine_->CompleteSlot(index_);
    engine_->Flush();
}

void TweenHandle::Pause() {
    if (tween_detail::Slot* s = LiveTopLevel("Pause")) s->paused = true;
}

void TweenHandle::Play() {
    if (tween_detail::Slot* s = LiveTopLevel("Play")) s->paused = false;
}

void TweenHandle::Restart() {
    if (LiveTopLevel("Restart") == nullptr) return;
    engine_->RestartSlot(index_);
    engine_->Flush();
}

void TweenHandle::ApplyDelay(float seconds) {
    if (tween_detail::Slot* s = Live()) s->delay = SafeSeconds(seconds);
}

void TweenHandle::ApplyLoops(int count, TweenLoop type) {
    if (tween_detail::Slot* s = Live()) {
        // Any negative count means forever and is stored as -1; 0 is raised to 1, so something
        // always plays once.
        s->loops = count < 0 ? -1 : std::max(1, count);
        s->loopType = type;
    }
}

void TweenHandle::ApplyId(TweenId id) {
    if (tween_detail::Slot* s = Live()) s->id = id;
}

void TweenHandle::ApplyTarget(const void* target) {
    if (tween_detail::Slot* s = Live()) s->target = target;
}

void TweenHandle::ApplyAutoKill(bool autoKill) {
    if (tween_detail::Slot* s = Live()) s->autoKill = autoKill;
}

void TweenHandle::ApplyIgnoreTimeScale(bool ignore) {
    if (tween_detail::Slot* s = Live()) s->ignoreTimeScale = ignore;
}

void TweenHandle::ApplyCallback(TweenCallback tween_detail::Slot::*which, TweenCallback callback) {
    // The member pointer picks which of the slot's callbacks is replaced, so one function serves
    // them all.
    if (tween_detail::Slot* s = Live()) s->*which = std::move(callback);
}

Tween& Tween::SetEase(Ease ease) {
    if (tween_detail::Slot* s = Live()) s->ease = ease;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (tween_detail::Slot* s = Live()) s->relative = relative;
    return *this;
}

TweenSequence& TweenSequence::Add(double at, const TweenHandle& item) {
    if (Live() == nullptr) return *this;
    // Items are linked by index, and an index means nothing in another engine's pool.
    if (item.engine_ != engine_ || item.Live() == nullptr) {
        Log::Warning("tween: an inactive item or one of another engine cannot join a sequence");
        return *this;
    }
    engine_->AddChild(index_, item.index_, at);
    return *this;
}

TweenSequence& TweenSequence::Append(const TweenHandle& item) {
    const tween_detail::Slot* q = Live();
    // After a 1 s tween and AppendInterval(0.5), the next item starts at 1.5.
    return q != nullptr ? Add(q->length, item) : *this;
}

TweenSequence& TweenSequence::Join(const TweenHandle& item) {
    const tween_detail::Slot* q = Live();
    // With A (1 s) and B appended, C joins B at 1. After an Insert, it joins the inserted item
    // instead.
    return q != nullptr ? Add(q->lastStart, item) : *this;
}

TweenSequence& TweenSequence::Insert(float atSeconds, const TweenHandle& item) {
    // NaN and infinity become 0 here; a negative time is raised to 0 in AddChild.
    return Add(std::isfinite(atSeconds) ? atSeconds : 0.0, item);
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    // The gap is just added length, without an item, so a following Join still starts with the
    // last item and not after the gap.
    if (tween_detail::Slot* q = Live()) q->length += SafeSeconds(seconds);
    return *this;
}

TweenSequence& TweenSequence::AddCall(double at, TweenCallback callback) {
    // Tested before allocating, so a dead sequence does not cost a slot that nobody would own.
    if (Live() == nullptr) return *this;
    // The call comes from the tween pool and is not registered: the sequence alone drives it, and
    // killing the sequence frees it.
    const std::uint32_t call = engine_->Allocate(tween_detail::Kind::Call);
    engine_->At(call).onComplete = std::move(callback);
    engine_->AddChild(index_, call, at);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(TweenCallback callback) {
    const tween_detail::Slot* q = Live();
    return q != nullptr ? AddCall(q->length, std::move(callback)) : *this;
}

TweenSequence& TweenSequence::InsertCallback(float atSeconds, TweenCallback callback) {
    return AddCall(std::isfinite(atSeconds) ? atSeconds : 0.0, std::move(callback));
}

float TweenSequence::Length() const {
    const tween_detail::Slot* q = Live();
    return q != nullptr ? static_cast<float>(q->length) : 0.0f;
}

}  // namespace tolvar
