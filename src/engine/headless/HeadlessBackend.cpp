/*
 * Runs the engine from code: callers step frames explicitly and queue pointer events, while the
 * last pointer position is kept here for a plain Release.
 */
#include "engine/headless/HeadlessBackend.h"

namespace tolvar {

HeadlessBackend::HeadlessBackend(int screenWidth, int screenHeight) {
    engine_.GetCamera().SetScreenSize(screenWidth, screenHeight);
}

void HeadlessBackend::StepFrames(int count, float frameTime) {
    for (int i = 0; i < count; ++i) engine_.Step(frameTime);
}

int HeadlessBackend::StepSeconds(float seconds, float frameTime) {
    // Written as a negation so NaN is refused too; a zero step would loop forever.
    if (!(frameTime > 0.0f)) return 0;
    int frames = 0;
    double elapsed = 0.0;
    const double step = std::min(frameTime, Time::kMaxDeltaTime);
    // The tolerance absorbs float rounding: three steps of 0.1f fall just short of 0.3f and would
    // otherwise cost a fourth frame.
    while (elapsed + 1e-7 < seconds) {
        engine_.Step(frameTime);
        elapsed += step;
        ++frames;
    }
    return frames;
}

bool HeadlessBackend::StepUntil(const std::function<bool()>& condition, int maxFrames, float frameTime) {
    for (int i = 0; i < maxFrames; ++i) {
        engine_.Step(frameTime);
        // Tested only after a step, so a condition that already holds still costs one frame.
        if (condition()) return true;
    }
    return false;
}

void HeadlessBackend::PressAt(Vec2 screen) {
    pointer_ = screen;
    pressed_ = true;
    engine_.GetInput().QueuePress(screen);
}

void HeadlessBackend::MoveTo(Vec2 screen) {
    pointer_ = screen;
    engine_.GetInput().QueueMove(screen);
}

void HeadlessBackend::Release() { ReleaseAt(pointer_); }

void HeadlessBackend::ReleaseAt(Vec2 screen) {
    pointer_ = screen;
    pressed_ = false;
    engine_.GetInput().QueueRelease(screen);
}

const DrawList& HeadlessBackend::BuildDrawList() {
    engine_.BuildDrawList(drawList_);
    return drawList_;
}

}  // namespace tolvar
