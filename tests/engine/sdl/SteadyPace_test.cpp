// A picture changing at a steady pace slower than the display's (a timer's bar creeping a pixel
// at a time) is looked at about when it changes: every change shows within a display frame of
// when it happens, none is skipped, and frames that wake to find nothing new stay rare however
// long the pace lasts. A present out of step ends the pace; two alike start it again.

#include "engine/sdl/SteadyPace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace tolvar {
namespace {

constexpr double kFrame = 1.0 / 60.0;
// Before this the app's frames find the pace (a display frame or two apart, as before any pace).
constexpr double kLocked = 1.0;

// The app's loop around SteadyPace, on a simulated clock: a frame that shows a new step
// presents; one woken for a change that has not come looks again a display frame later,
// otherwise two.
struct Loop {
    double period;
    double phase;
    SteadyPace pace;
    double t = 0.0;
    long shown = -1;
    int presents = 0, empty = 0, skipped = 0;
    double worstLag = 0.0;
    std::uint32_t seed = 12345;

    long StepAt(double at) const { return static_cast<long>(std::floor((at - phase) / period)); }
    double Lateness() {  // waking up to half a millisecond late
        seed = seed * 1664525u + 1013904223u;
        return static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * 0.0005;
    }
    void Run(double until) {
        bool due = false;
        while (t < until) {
            const long step = StepAt(t);
            if (step != shown) {
                if (shown >= 0 && step - shown > 1) ++skipped;
                const double lag = t - (phase + static_cast<double>(step) * period);
                if (t > kLocked) worstLag = std::max(worstLag, lag);
                shown = step;
                ++presents;
                const double next = pace.Presented(t, kFrame);
                due = next > kFrame;
                t += (due ? next : kFrame) + Lateness();
            } else {
                if (due) {
                    ++empty;
                    pace.Missed();
                }
                t += (due ? kFrame : 2.0 * kFrame) + Lateness();
                due = false;
            }
        }
    }
};

TEST(SteadyPaceTest, EachStepShowsWithinAFrameOfItsChangeWithFewEmptyWakes) {
    for (const double period : {0.046, 0.0479, 0.061, 0.09}) {
        Loop loop{period, 0.0123};
        loop.Run(30.0);
        const int changes = static_cast<int>(30.0 / period);
        EXPECT_GE(loop.presents, changes - 1) << period;
        EXPECT_EQ(loop.skipped, 0) << period;
        EXPECT_LE(loop.worstLag, kFrame + 0.002) << period;
        // The wake that finds the change not come yet: about one in seven at most.
        EXPECT_LE(loop.empty, changes / 5) << period;
        EXPECT_NEAR(loop.pace.Period(), period, 0.001) << period;
    }
}

TEST(SteadyPaceTest, APresentOutOfStepEndsThePaceAndTwoAlikeStartIt) {
    SteadyPace pace;
    EXPECT_EQ(pace.Presented(1.000, kFrame), 0.0);
    EXPECT_EQ(pace.Presented(1.050, kFrame), 0.0);  // one interval: no pace yet
    EXPECT_NEAR(pace.Presented(1.101, kFrame), 0.051 - SteadyPace::kWakeEarly * kFrame, 1e-9);
    EXPECT_GT(pace.Presented(1.150, kFrame), 0.0);
    EXPECT_EQ(pace.Presented(1.160, kFrame), 0.0);  // a tween's frame between two steps
    EXPECT_EQ(pace.Presented(1.177, kFrame), 0.0);  // frames at the display's rate: no pace
    EXPECT_EQ(pace.Presented(1.227, kFrame), 0.0);
    EXPECT_GT(pace.Presented(1.277, kFrame), 0.0);
    pace.Reset();
    EXPECT_EQ(pace.Presented(1.327, kFrame), 0.0);
}

}  // namespace
}  // namespace tolvar
