#pragma once
// When a picture changing at a steady pace slower than the display's (a timer's bar creeping a
// pixel at a time) changes next, from the frames that presented it. Two presents about one
// interval apart start a run; while later presents come within a display frame of where the
// run puts them, the run goes on and its period is their average spacing since its start
// (never the last interval alone: that shrinks with every frame woken a little early).
// The next wake comes a little before the change is due, a little earlier with each wake that
// found the change already there: waking before it (a frame that finds nothing new and looks
// again a display frame later, Missed) is what tells how late the wakes have drifted, so they
// cannot drift later and later however far the period is off. Until a run's first miss they
// move earlier quickly (its first period comes from frames paced a display frame or two
// apart, so it may be off by most of a frame); after it slowly, so such frames stay rare.

namespace tolvar {

class SteadyPace {
public:
    // Presents this many display frames apart or more can make a steady pace; the first two of
    // a run within kJitter display frames of each other.
    static constexpr double kSteadyFrames = 1.5;
    static constexpr double kJitter = 0.5;
    // In display frames: how early the first wake of a run or after a miss comes, and how much
    // earlier each following one, before the run's first miss and after it.
    static constexpr double kWakeEarly = 0.1;
    static constexpr double kEarlierFirst = 0.1;
    static constexpr double kEarlierEach = 0.01;

    // A frame presented at `at` seconds (any fixed origin), `frame` the display frame's length:
    // the seconds from `at` until a little before the next change is due, or 0 when the
    // presents keep no steady pace.
    double Presented(double at, double frame);
    // A frame woken for the change found nothing new yet.
    void Missed() {
        hits_ = 0;
        locked_ = count_ > 0;
    }
    // Forgets the presents so far (the app went away, the clock jumped).
    void Reset() { *this = SteadyPace(); }

    double Period() const { return count_ > 0 ? period_ : 0.0; }

private:
    bool hasLast_ = false;
    double last_ = 0.0;
    double interval_ = 0.0;  // between the last present and the one before it; 0: none
    // The run: its first present, the periods since it and their average length.
    double anchor_ = 0.0;
    int count_ = 0;
    double period_ = 0.0;
    int hits_ = 0;         // wakes in a row that found the change there
    bool locked_ = false;  // the run has missed once
};

}  // namespace tolvar
