#include "shell/DefaultTimerSystem.h"

#include <climits>
#include <cstdint>
#include <string_view>
#include <utility>

#include "round/IStatisticsModel.h"

namespace tolvar {

DefaultTimerSystem::DefaultTimerSystem(RealTimeClock clock)
    : startUpTime(clock()), clock_(std::move(clock)) {}

void DefaultTimerSystem::UpdateTimePlayed() {
    const double now = clock_();
    constexpr std::string_view ticket = kTimePlayedTicket;

    auto it = ticketLastCheckTimeMap.find(ticket);
    const double last = it != ticketLastCheckTimeMap.end() ? it->second : startUpTime;
    if (it == ticketLastCheckTimeMap.end()) {
        ticketLastCheckTimeMap.emplace(std::string(ticket), now);
    } else {
        it->second = now;
    }

    // Truncated toward zero. A clock that stepped back (or gave NaN) adds nothing rather than
    // taking play time away; more than INT_MAX seconds is clamped before the conversion, which
    // would otherwise be undefined.
    const double elapsed = now - last;
    std::int64_t a = 0;
    if (elapsed >= static_cast<double>(INT_MAX)) {
        a = INT_MAX;
    } else if (elapsed > 0.0) {
        a = static_cast<std::int64_t>(elapsed);
    }

    ObservableProperty<int>& timePlayed = Registry().GetModel<IStatisticsModel>().TimePlayed();
    const std::int64_t current = timePlayed.Value();
    if (INT_MAX - a < current) {
        timePlayed.SetValue(INT_MAX);
    } else {
        timePlayed.SetValue(static_cast<int>(current + a));
    }
}

}  // namespace tolvar
