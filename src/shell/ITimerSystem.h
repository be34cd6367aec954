#pragma once
// The play-time timer: keeps the statistics model's TimePlayed up to date.

#include <functional>

#include "registry/ServiceRegistry.h"

namespace tolvar {

// Seconds of real time since the process started; it keeps running while the game is paused.
// Injected so tests can step it.
using RealTimeClock = std::function<double()>;

class ITimerSystem : public ISystem {
public:
    // Adds the whole seconds since the previous call (or since the timer was made) to
    // TimePlayed. The round calls it with every snapshot it takes.
    virtual void UpdateTimePlayed() = 0;
};

}  // namespace tolvar
