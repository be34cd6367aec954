#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace tolvar {

namespace {
// Taken while the program loads, before main: "since process start" for every caller.
const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();
}  // namespace

double Time::RealTimeSinceStartup() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kProcessStart).count();
}

void Time::BeginFrame(float rawDelta) {
    float dt = (std::isfinite(rawDelta) && rawDelta > 0.0f) ? std::min(rawDelta, kMaxDeltaTime) : 0.0f;
    frameDelta_ = dt;
    ++frameCount_;
    gameTime_ += dt;
    inFixedStep_ = false;
}

}  // namespace tolvar
