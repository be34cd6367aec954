#pragma once
// Stand-in for the analytics system (registered as IAnalyticsSystem).
//
// The full system waits for the analytics service's asynchronous readiness check, caches the
// events logged before it answers and drops them if it fails; that comes with the analytics
// work itself. Until then every event counts as sent at once: it is recorded (tests read
// SentEvents()) and written to the developer log, so the round flow and the statistics can be
// built against the real interface and event forms now.

#include <string>
#include <string_view>
#include <vector>

#include "registry/IAnalyticsSystem.h"

namespace tolvar {

class DefaultAnalyticsSystem final : public IAnalyticsSystem {
public:
    struct Event {
        std::string id;
        bool hasParameters = false;  // LogEvent(id, {}) differs from LogEvent(id)
        AnalyticsParameters parameters;
    };

    // Nothing to start in the stand-in (no service, no readiness check).
    void Init() override {}

    void LogEvent(std::string_view eventID) override;
    void LogEvent(std::string_view eventID, const AnalyticsParameters& parameters) override;

    void LogStartGame() override;
    void LogGameResult(bool isWin) override;
    void LogInviteToRateResult(std::string_view resultStr) override;

    const std::vector<Event>& SentEvents() const { return sent_; }

private:
    void Send(Event event);

    std::vector<Event> sent_;
};

}  // namespace tolvar
