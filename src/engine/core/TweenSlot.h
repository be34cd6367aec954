#pragma once
// One pool slot of the tween engine: a tween, a delayed call, a sequence callback or a sequence.
// Internal to the engine and its handles; game code holds a Tween or TweenSequence instead.
//
// One slot type for every playable keeps one handle type, one generation scheme and one
// playback path (a sequence drives its children through the same Goto as the frame drives a
// top-level tween); the price is that a sequence slot carries unused value fields.

#include <cstdint>
#include <limits>

#include "engine/core/TweenAccessor.h"
#include "engine/core/TweenEase.h"
#include "engine/core/TweenFunction.h"
#include "engine/core/TweenId.h"

namespace tolvar {

enum class TweenLoop : std::uint8_t {
    Restart,  // every cycle runs from the start value to the end value
    Yoyo,     // odd cycles run back from the end value to the start value
};

// How a turn treats its angles.
enum class TurnMode : std::uint8_t {
    Shortest,   // each angle takes the short way: its change is brought into (-180, 180]
    Beyond360,  // the literal way from the start value to the end value (0 -> 720 turns twice)
};

namespace tween_detail {

inline constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

enum class Kind : std::uint8_t {
    Free,      // in a free list
    Property,  // floats of an object through a TweenAccessor
    Value,     // one float through a setter (and optionally a getter)
    Shake,     // offsets around the start value of an accessor's floats
    Call,      // a callback at a point in time: delayed calls, sequence callbacks
    Sequence,  // a timeline of child slots
};

// A control asked for from inside the sequence's own update, carried out when that update ends.
enum class Request : std::uint8_t { None, Complete, Restart };

enum class Phase : std::uint8_t {
    Waiting,  // before its start (still in its delay, or never reached by its sequence)
    Running,  // started: start values read, start callback fired
    Done,     // reached its end; top-level slots are then killed unless auto-kill is off
};

// Field order matters for the frame update: everything a running tween reads on an update
// (flags, timing, the accessor, its values, and whether it has a step callback) sits in the
// first two cache lines; links, ids and the other callables come after.
struct alignas(64) Slot {
    // --- hot: read on every update
    std::uint32_t generation = 1;  // bumped when the slot is killed; handles compare it
    std::uint32_t parent = kNone;  // owning sequence, kNone when top-level
    Kind kind = Kind::Free;
    Phase phase = Phase::Waiting;
    TweenLoop loopType = TweenLoop::Restart;
    Ease ease = kDefaultEase;
    TurnMode turn = TurnMode::Shortest;
    Request request = Request::None;
    bool alive = false;
    bool paused = false;
    bool autoKill = true;
    bool ignoreTimeScale = false;
    bool busy = false;  // sequences: positioning their children right now
    std::uint8_t channels = 0;
    std::uint8_t writeMask = 0;  // channels this tween still writes (a later tween took the rest)
    int loops = 1;               // negative: forever
    float delay = 0.0f;
    float duration = 0.0f;
    double elapsed = 0.0;  // time since the (re)start, delay included
    const TweenAccessor* accessor = nullptr;
    void* object = nullptr;  // what the accessor reads and writes; also the claim owner
    float from[TweenAccessor::kMaxChannels] = {};
    float to[TweenAccessor::kMaxChannels] = {};  // end values; shakes keep their strength here
    TweenCallback onStep;

    // --- cold
    std::uint32_t prevSibling = kNone;
    std::uint32_t nextSibling = kNone;  // children are kept in order of their start time
    std::uint32_t firstChild = kNone;
    std::uint32_t lastChild = kNone;
    std::uint32_t nextFree = kNone;    // free list, and the list of killed slots awaiting release
    std::uint32_t claimNext = kNone;       // the next claiming tween of the same object
    const void* claimObject = nullptr;     // the object it claims for; null: it claims nothing
    bool fromSequencePool = false;
    bool relative = false;
    bool angular = false;    // a turn: end values are adjusted by `turn` when the start is read
    bool startRead = false;  // start values are read once, at the first start
    bool fadeOut = true;     // shakes
    int cycle = 0;           // sequences: the cycle their children are currently positioned in
    int vibrations = 10;     // shakes
    float randomness = 90;   // shakes, degrees
    std::uint32_t seed = 0;  // shakes
    double startInParent = 0.0;  // children: where the child begins on its sequence's timeline
    double length = 0.0;         // sequences: the length of one cycle
    double local = 0.0;          // sequences: where the children are positioned within the cycle
    double lastStart = 0.0;      // sequences: start of the last appended item (for Join)
    TweenId id;
    const void* target = nullptr;  // identity for kill / complete / is-tweening by target

    TweenCallback onStart;
    TweenCallback onComplete;  // also the callback of a Call slot
    TweenGetter getter;        // value tweens
    TweenSetter setter;        // value tweens
};

}  // namespace tween_detail

}  // namespace tolvar
