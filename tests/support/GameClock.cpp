#include "support/GameClock.h"

#include "engine/core/Random.h"

namespace tolvar {

namespace {
// Runs before the members are built: the seed must be in place before anything draws.
std::uint64_t SeedFirst(std::uint64_t seed) {
    Random::Seed(seed);
    return seed;
}
}  // namespace

GameClock::GameClock(std::uint64_t seed, float frameTime_)
    : backend((SeedFirst(seed), 1920), 1080), frameTime(frameTime_) {
    tweens.AttachTo(backend.GetEngine());
}

GameClock::~GameClock() { tweens.Detach(); }

void GameClock::Steps(int count) {
    for (int i = 0; i < count; ++i) Step();
}

bool GameClock::StepUntil(const std::function<bool()>& cond, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        Step();
        if (cond()) return true;
    }
    return false;
}

}  // namespace tolvar
