#pragma once
// A test fixture on the headless backend, and pointer gestures built from its script. This is
// the start of the game fixture: later it builds the whole screen set on the same backend.
//
// Header-only on purpose: the first .cpp in tests/support turns it into a library that every
// test executable links, which ties every test target to the UI and platform libraries too.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/headless/HeadlessBackend.h"

namespace tolvar {

class HeadlessFixture : public ::testing::Test {
protected:
    HeadlessBackend backend;

    Engine& engine() { return backend.GetEngine(); }

    // Press, one frame, release, one frame: "down" in the first frame, "up" in the second.
    void Tap(Vec2 screen, float frameTime = HeadlessBackend::kDefaultFrameTime) {
        backend.PressAt(screen);
        backend.StepFrame(frameTime);
        backend.Release();
        backend.StepFrame(frameTime);
    }
    void TapWorld(Vec3 world, float frameTime = HeadlessBackend::kDefaultFrameTime) {
        Tap(backend.ScreenPointOf(world), frameTime);
    }
    // Press at `from` (one frame), move to `to` in `moves` equal steps of one frame each, then
    // release and step the frame of the release.
    void Drag(Vec2 from, Vec2 to, int moves = 5, float frameTime = HeadlessBackend::kDefaultFrameTime) {
        moves = std::max(moves, 1);
        backend.PressAt(from);
        backend.StepFrame(frameTime);
        for (int i = 1; i <= moves; ++i) {
            backend.MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
            backend.StepFrame(frameTime);
        }
        backend.Release();
        backend.StepFrame(frameTime);
    }
};

}  // namespace tolvar
