#pragma once
// The play-time timer of the registry (registered as ITimerSystem).
//
// Each update adds the elapsed real time, truncated to whole seconds, to TimePlayed; the
// fraction is dropped, not carried (the check time moves on regardless), so short intervals
// between snapshots count for nothing. TimePlayed saturates at INT_MAX seconds.
//
// Times are kept as double where a 32-bit float would do for a while: a float of seconds since
// start-up is only good to a second or so after a few months of uptime.

#include <functional>
#include <map>
#include <string>

#include "shell/ITimerSystem.h"

namespace tolvar {

class DefaultTimerSystem final : public ITimerSystem {
public:
    static constexpr const char* kTimePlayedTicket = "TimePlayed";

    // The start-up time is read from the clock now.
    explicit DefaultTimerSystem(RealTimeClock clock);

    // Nothing to do: TimePlayed is fetched when it is updated.
    void Init() override {}

    void UpdateTimePlayed() override;

    // Per ticket id, the real time of its last check.
    std::map<std::string, double, std::less<>> ticketLastCheckTimeMap;
    // Real time when this object was made.
    const double startUpTime;

private:
    RealTimeClock clock_;
};

}  // namespace tolvar
