// Tween engine, playback. Every playable is positioned with Goto(time since its
// (re)start, delay included): the frame moves a top-level one forward by its step, a sequence
// moves its children to their own times, Complete jumps to the end. The same code therefore
// serves updates, sequences, loops and completion.
//
// Sections: the frame update; timing; leaves (tweens and calls); sequences; writing values;
// claims; callbacks. The update sits with the code it calls so the compiler can inline the path
// a running tween takes every frame.
//
// After every callback (and every setter of a value tween) the slot is checked again: the
// callback may have killed, completed or restarted it, or killed its sequence.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/TweenEngine.h"
#include "engine/core/TweenShake.h"

namespace tolvar {

using tween_detail::kNone;

class TweenEngine::DispatchScope {
public:
    explicit DispatchScope(TweenEngine& engine) : engine_(engine) { ++engine_.dispatchDepth_; }
    ~DispatchScope() { --engine_.dispatchDepth_; }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    TweenEngine& engine_;
};

namespace {

// An angle change brought into (-180, 180]: the short way round.
float ShortWay(float degrees) {
    if (degrees > -180.0f && degrees <= 180.0f) return degrees;  // already the short way (most turns)
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    else if (d <= -180.0f) d += 360.0f;
    return d;
}

std::uint32_t MixSeed(std::uint32_t n) {
    std::uint32_t x = n * 0x9E3779B9u + 0x7F4A7C15u;
    x ^= x >> 16;
    x *= 0x85EBCA6Bu;
    x ^= x >> 13;
    x *= 0xC2B2AE35u;
    return x ^ (x >> 16);
}

bool IsOdd(double wholeCycles) { return (static_cast<long long>(wholeCycles) & 1) != 0; }

}  // namespace

// --- The frame update ------------------------------------------------------------------------

void TweenEngine::AdvanceFrames(float frameDeltaTime, int frames) {
    if (advancing_ || dispatchDepth_ > 0) {
        Log::Warning("tween: Advance called from inside a tween update; ignored");
        return;
    }
    const float dt = std::isfinite(frameDeltaTime) && frameDeltaTime > 0.0f ? frameDeltaTime : 0.0f;
    const double scaled = static_cast<double>(dt) * timeScale_;
    const bool frozen = !(timeScale_ > 0.0f);
    {
        struct Guard {
            bool& flag;
            ~Guard() { flag = false; }
        } guard{advancing_};
        advancing_ = true;
        // Playables created during the update first advance in the next one.
        const std::size_t count = active_.size();
        for (std::size_t k = 0; k < count; ++k) {
            const std::uint32_t index = active_[k];
            Slot& s = At(index);
            if (!s.alive || s.parent != kNone || s.paused || s.phase == Phase::Done) continue;
            double step = scaled;
            if (s.ignoreTimeScale) step = dt;
            else if (frozen) continue;
            const std::uint32_t generation = s.generation;
            // Frame by frame, as the frames it stands for would have summed (the tie at an end
            // falls the same way).
            double time = s.elapsed;
            for (int f = 0; f < frames; ++f) time += step;
            if (s.phase == Phase::Waiting && time < s.delay && s.kind != Kind::Sequence) {
                s.elapsed = time;  // still in its delay: all GotoLeaf would do
                continue;
            }
            Goto(index, time);
            if (s.alive && s.generation == generation && s.phase == Phase::Done && s.autoKill) KillSlot(index);
        }
    }
    Flush();
}

float TweenEngine::SecondsToNextChange() const { return SecondsAhead(false); }

float TweenEngine::SecondsToNextEvent() const { return SecondsAhead(true); }

float TweenEngine::SecondsAhead(bool eventsOnly) const {
    double next = std::numeric_limits<double>::infinity();
    const bool frozen = !(timeScale_ > 0.0f);
    for (const std::uint32_t index : active_) {
        const Slot& s = At(index);
        if (!s.alive || s.parent != kNone || s.paused || s.phase == Phase::Done) continue;
        if (frozen && !s.ignoreTimeScale) continue;  // stands still until the scale changes
        double wait = static_cast<double>(s.delay) - s.elapsed;
        if (!(wait > 0.0)) {
            // Playing: it changes its values every frame; its next event is its end, unless it
            // is a sequence (whose children start and end inside). A step callback is no event:
            // the game's only follow the values (a moving flag, which face a turning card shows),
            // so running them at the frames that are stepped leaves the game as it was (the
            // simulator holds its jumps to traces byte for byte the same as stepping).
            if (!eventsOnly || s.kind == Kind::Sequence) return 0.0f;
            wait = PlayEnd(s) - s.elapsed;
            if (!(wait > 0.0)) return 0.0f;
        }
        next = std::min(next, s.ignoreTimeScale ? wait : wait / timeScale_);
    }
    return static_cast<float>(next);
}

// --- Timing ----------------------------------------------------------------------------------

// Where a playable ends, delay included; infinite when it loops forever.
double TweenEngine::PlayEnd(const Slot& s) {
    if (s.kind == Kind::Call) return s.delay;
    const double cycle = s.kind == Kind::Sequence ? s.length : static_cast<double>(s.duration);
    if (!(cycle > 0.0)) return s.delay;  // nothing to repeat: ends when it starts
    if (s.loops < 0) return std::numeric_limits<double>::infinity();
    return s.delay + cycle * std::max(1, s.loops);
}

void TweenEngine::Goto(std::uint32_t index, double time) {
    if (At(index).kind == Kind::Sequence) GotoSequence(index, time);
    else GotoLeaf(index, time);
}

// --- Leaves (tweens and calls) ---------------------------------------------------------------

void TweenEngine::GotoLeaf(std::uint32_t index, double time) {
    Slot& s = At(index);
    s.elapsed = time;

    if (time < s.delay) {
        // Before the start: only reached backwards (a sequence rewinding or playing back).
        if (s.phase != Phase::Waiting) {
            s.phase = Phase::Waiting;
            ReleaseClaim(index);
            if (s.startRead) WriteProgress(index, 0.0f, 0.0f);
        }
        return;
    }

    const double end = PlayEnd(s);
    if (s.phase == Phase::Done) {
        if (time >= end) return;
        s.phase = Phase::Running;  // a sequence playing back into it
        Claim(index);
    } else if (s.phase == Phase::Waiting) {
        s.phase = Phase::Running;
        if (!s.startRead) {
            s.startRead = true;
            const std::uint32_t generation = s.generation;
            ReadStart(s);
            if (Live(index, generation) == nullptr) return;
        }
        Claim(index);
        if (!Fire(index, &Slot::onStart) || s.phase != Phase::Running) return;
    }

    if (time >= end) {
        // Done before the callbacks run: a Complete or Kill from inside them finds it finished.
        s.phase = Phase::Done;
        ReleaseClaim(index);
        if (!WriteEnd(index)) return;
        if (s.kind != Kind::Call && (!Fire(index, &Slot::onStep) || s.phase != Phase::Done)) return;
        Fire(index, &Slot::onComplete);
        return;
    }
    if (!WriteAt(index, time - s.delay)) return;
    Fire(index, &Slot::onStep);
}

void TweenEngine::ReadStart(Slot& s) {
    switch (s.kind) {
        case Kind::Property:
            if (s.object == nullptr) break;  // its object was destroyed
            s.accessor->read(s.object, s.from);
            for (int c = 0; c < s.channels; ++c) {
                if (s.relative) s.to[c] += s.from[c];
                else if (s.angular && s.turn == TurnMode::Shortest) s.to[c] = s.from[c] + ShortWay(s.to[c] - s.from[c]);
            }
            break;
        case Kind::Shake:
            if (s.object == nullptr) break;
            s.accessor->read(s.object, s.from);
            s.seed = MixSeed(++shakeCounter_);
            break;
        case Kind::Value:
            if (s.getter) {
                DispatchScope scope(*this);
                s.from[0] = s.getter();
            }
            if (s.relative) s.to[0] += s.from[0];
            break;
        case Kind::Call:
        case Kind::Sequence:
        case Kind::Free:
            break;
    }
}

// --- Sequences -------------------------------------------------------------------------------

void TweenEngine::GotoSequence(std::uint32_t index, double time) {
    Slot& s = At(index);
    const std::uint32_t generation = s.generation;
    s.elapsed = time;

    if (time < s.delay) {
        if (s.phase != Phase::Waiting) {
            s.busy = true;
            MoveChildren(index, -1.0);  // every child back before its start
            if (Live(index, generation) == nullptr) return;
            s.busy = false;
            s.phase = Phase::Waiting;
            s.cycle = 0;
            s.local = 0.0;
        }
        return;
    }

    if (s.phase == Phase::Waiting) {
        s.phase = Phase::Running;
        s.cycle = 0;
        s.local = 0.0;
        if (!Fire(index, &Slot::onStart) || s.phase != Phase::Running) return;
    } else if (s.phase == Phase::Done) {
        if (time >= PlayEnd(s)) return;
        s.phase = Phase::Running;
    }

    const double length = s.length;
    const bool yoyo = s.loopType == TweenLoop::Yoyo;
    bool finished = false;
    int targetCycle = 0;
    double targetLocal = 0.0;
    if (!(length > 0.0)) {
        finished = true;  // only callbacks at 0: they fire once and it ends
    } else if (time >= PlayEnd(s)) {
        finished = true;
        targetCycle = std::max(1, s.loops) - 1;
        targetLocal = yoyo && (targetCycle & 1) ? 0.0 : length;
    } else {
        const double cycle = std::floor((time - s.delay) / length);
        targetCycle = static_cast<int>(std::min(cycle, static_cast<double>(std::numeric_limits<int>::max() - 1)));
        targetLocal = (time - s.delay) - cycle * length;
        if (yoyo && IsOdd(cycle)) targetLocal = length - targetLocal;
    }

    s.busy = true;
    if (targetCycle < s.cycle) {
        // Moved back across cycles (a looping sequence inside a yoyo): replay from the start.
        RewindChildren(index);
        s.cycle = 0;
    }
    while (s.cycle < targetCycle) {
        MoveChildren(index, yoyo && (s.cycle & 1) ? 0.0 : length);  // finish this cycle
        if (Live(index, generation) == nullptr) return;
        ++s.cycle;
        if (!yoyo) RewindChildren(index);
        if (Live(index, generation) == nullptr) return;
    }
    MoveChildren(index, targetLocal);
    if (Live(index, generation) == nullptr) return;
    s.busy = false;

    if (s.request != tween_detail::Request::None) {
        const tween_detail::Request request = s.request;
        s.request = tween_detail::Request::None;
        if (request == tween_detail::Request::Restart) {
            RestartSlot(index);
            return;
        }
        if (!finished) {
            CompleteSlot(index);
            return;
        }
    }
    if (finished) s.phase = Phase::Done;
    if (!Fire(index, &Slot::onStep)) return;
    if (finished && s.phase == Phase::Done) Fire(index, &Slot::onComplete);
}

void TweenEngine::MoveChildren(std::uint32_t sequence, double local) {
    Slot& q = At(sequence);
    const std::uint32_t generation = q.generation;
    const bool forward = local >= q.local;
    q.local = local;
    if (forward) {
        for (std::uint32_t c = q.firstChild; c != kNone; c = At(c).nextSibling) {
            Slot& child = At(c);
            const double time = local - child.startInParent;
            const double end = PlayEnd(child);
            if (time < 0.0 && child.phase == Phase::Waiting) continue;  // not reached yet
            if (child.phase == Phase::Done && time >= end) continue;    // already over
            Goto(c, std::min(time, end));
            if (Live(sequence, generation) == nullptr) return;
        }
    } else {
        for (std::uint32_t c = q.lastChild; c != kNone; c = At(c).prevSibling) {
            Slot& child = At(c);
            const double time = local - child.startInParent;
            if (child.phase == Phase::Waiting) continue;
            if (child.phase == Phase::Done && time >= PlayEnd(child)) continue;
            Goto(c, std::max(time, -1.0));
            if (Live(sequence, generation) == nullptr) return;
        }
    }
}

// Back to before the start, start values written, no callbacks.
void TweenEngine::Rewind(std::uint32_t index) {
    Slot& s = At(index);
    if (s.kind == Kind::Sequence) {
        RewindChildren(index);
        s.cycle = 0;
    } else if (s.phase != Phase::Waiting) {
        ReleaseClaim(index);
        if (s.startRead) {
            const std::uint32_t generation = s.generation;
            s.phase = Phase::Waiting;
            WriteProgress(index, 0.0f, 0.0f);
            if (Live(index, generation) == nullptr) return;
        }
    }
    s.phase = Phase::Waiting;
    s.elapsed = 0.0;
    s.request = tween_detail::Request::None;
}

void TweenEngine::RewindChildren(std::uint32_t sequence) {
    Slot& q = At(sequence);
    const std::uint32_t generation = q.generation;
    // Last to first, so where several children share a channel the earliest start value wins.
    for (std::uint32_t c = q.lastChild; c != kNone; c = At(c).prevSibling) {
        Rewind(c);
        if (Live(sequence, generation) == nullptr) return;
    }
    q.local = 0.0;
}

// --- Writing values --------------------------------------------------------------------------

[[gnu::always_inline]] inline bool TweenEngine::WriteAt(std::uint32_t index, double run) {
    Slot& s = At(index);
    if (s.kind == Kind::Call) return true;
    if (!(s.duration > 0.0f)) return WriteProgress(index, 1.0f, 1.0f);
    // One division and no library call: this runs for every tween on every frame.
    const double cycles = run / s.duration;
    float p;
    if (s.loops == 1) {
        p = static_cast<float>(cycles);
    } else {
        const double cycle = std::floor(cycles);
        p = static_cast<float>(cycles - cycle);
        if (s.loopType == TweenLoop::Yoyo && IsOdd(cycle)) p = 1.0f - p;
    }
    const float eased = s.kind == Kind::Shake ? p : EaseValue(s.ease, p);
    return WriteProgress(index, eased, p);
}

bool TweenEngine::WriteEnd(std::uint32_t index) {
    const Slot& s = At(index);
    if (s.kind == Kind::Call) return true;
    // An even number of yoyo cycles ends where it began.
    const bool back = s.loopType == TweenLoop::Yoyo && s.loops > 1 && s.loops % 2 == 0;
    return WriteProgress(index, back ? 0.0f : 1.0f, back ? 0.0f : 1.0f);
}

[[gnu::always_inline]] inline bool TweenEngine::WriteProgress(std::uint32_t index, float eased, float linear) {
    Slot& s = At(index);
    float values[TweenAccessor::kMaxChannels];
    if (s.kind == Kind::Shake) {
        float offset[TweenAccessor::kMaxChannels] = {};
        const TweenShakePath path{s.to, s.channels, s.vibrations, s.randomness, s.fadeOut, s.seed};
        path.OffsetAt(linear, offset);
        for (int c = 0; c < s.channels; ++c) values[c] = s.from[c] + offset[c];
        if (linear <= 0.0f || linear >= 1.0f) std::copy_n(s.from, s.channels, values);  // exactly home
    } else {
        // The ends are written exactly, not as from + (to - from) * 1. Every lane of the
        // fixed-size arrays is blended (one vector operation); only the tween's channels are
        // written.
        if (eased == 0.0f) {
            std::copy_n(s.from, TweenAccessor::kMaxChannels, values);
        } else if (eased == 1.0f) {
            std::copy_n(s.to, TweenAccessor::kMaxChannels, values);
        } else {
            for (int c = 0; c < TweenAccessor::kMaxChannels; ++c) values[c] = s.from[c] + (s.to[c] - s.from[c]) * eased;
        }
    }
    return Write(index, values);
}

[[gnu::always_inline]] inline bool TweenEngine::Write(std::uint32_t index, const float* values) {
    Slot& s = At(index);
    if (s.kind == Kind::Value) {
        if (!s.setter) return true;
        const std::uint32_t generation = s.generation;
        {
            DispatchScope scope(*this);
            s.setter(values[0]);
        }
        return Live(index, generation) != nullptr;
    }
    if (s.writeMask == 0 || s.object == nullptr) return true;  // a later tween owns it all, or it is gone
    const std::uint8_t all = static_cast<std::uint8_t>((1u << s.channels) - 1u);
    if ((s.writeMask & all) == all) {
        s.accessor->write(s.object, values);
        return true;
    }
    float merged[TweenAccessor::kMaxChannels];
    s.accessor->read(s.object, merged);
    for (int c = 0; c < s.channels; ++c) {
        if (s.writeMask & (1u << c)) merged[c] = values[c];
    }
    s.accessor->write(s.object, merged);
    return true;
}

// --- Claims (later tween wins) ---------------------------------------------------------------

void TweenEngine::Claim(std::uint32_t index) {
    Slot& s = At(index);
    if (s.accessor == nullptr || s.object == nullptr) return;
    s.writeMask = static_cast<std::uint8_t>((1u << s.channels) - 1u);
    std::uint32_t bits = 0;
    for (int c = 0; c < s.channels; ++c) {
        const std::uint8_t channel = s.accessor->claim[c];
        if (channel <= TweenChannel::Last) bits |= 1u << channel;
    }
    if (bits == 0) return;
    ClaimBucket& bucket = ClaimBucketOf(s.object);
    for (std::uint32_t o = bucket.first; o != kNone; o = At(o).claimNext) {
        if (o == index) continue;
        Slot& other = At(o);
        for (int c = 0; c < other.channels; ++c) {
            const std::uint8_t channel = other.accessor->claim[c];
            if (channel <= TweenChannel::Last && (bits & (1u << channel)) != 0) {
                other.writeMask = static_cast<std::uint8_t>(other.writeMask & ~(1u << c));
            }
        }
    }
    if (s.claimObject == nullptr) {
        if (bucket.object == nullptr) {
            bucket.object = s.object;
            ++claimObjects_;
        }
        s.claimObject = s.object;
        s.claimNext = bucket.first;
        bucket.first = index;
    }
}

void TweenEngine::ReleaseClaim(std::uint32_t index) {
    Slot& s = At(index);
    if (s.claimObject == nullptr) return;
    const std::size_t mask = claims_.size() - 1;
    std::size_t at = ClaimHome(s.claimObject);
    while (claims_[at].object != s.claimObject) at = (at + 1) & mask;
    ClaimBucket& bucket = claims_[at];
    std::uint32_t* link = &bucket.first;
    while (*link != index) link = &At(*link).claimNext;
    *link = s.claimNext;
    s.claimNext = kNone;
    s.claimObject = nullptr;
    if (bucket.first != kNone) return;
    // The object's last claim ended: take its bucket out, moving later ones of the same probe
    // run back so every lookup still meets its object before an empty bucket.
    --claimObjects_;
    std::size_t hole = at;
    for (std::size_t next = (hole + 1) & mask; claims_[next].object != nullptr; next = (next + 1) & mask) {
        const std::size_t home = ClaimHome(claims_[next].object);
        // It may fill the hole unless its home lies cyclically in (hole, next].
        const bool homeAfterHole = hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
        if (!homeAfterHole) {
            claims_[hole] = claims_[next];
            hole = next;
        }
    }
    claims_[hole] = ClaimBucket{};
}

std::size_t TweenEngine::ClaimHome(const void* object) const {
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object));
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & (claims_.size() - 1);
}

// The object's bucket, or the empty one where it would go.
TweenEngine::ClaimBucket& TweenEngine::ClaimBucketOf(const void* object) {
    if (2 * (claimObjects_ + 1) > claims_.size()) GrowClaims(2 * claims_.size());
    const std::size_t mask = claims_.size() - 1;
    std::size_t at = ClaimHome(object);
    while (claims_[at].object != nullptr && claims_[at].object != object) at = (at + 1) & mask;
    return claims_[at];
}

void TweenEngine::GrowClaims(std::size_t buckets) {
    std::vector<ClaimBucket> old(buckets);
    old.swap(claims_);
    const std::size_t mask = claims_.size() - 1;
    for (const ClaimBucket& b : old) {
        if (b.object == nullptr) continue;
        std::size_t at = ClaimHome(b.object);
        while (claims_[at].object != nullptr) at = (at + 1) & mask;
        claims_[at] = b;
    }
}

// --- Callbacks -------------------------------------------------------------------------------

bool TweenEngine::Fire(std::uint32_t index, TweenCallback Slot::*which) {
    Slot& s = At(index);
    if (!(s.*which)) return true;
    const std::uint32_t generation = s.generation;
    {
        DispatchScope scope(*this);
        (s.*which)();
    }
    return Live(index, generation) != nullptr;
}

}  // namespace tolvar
