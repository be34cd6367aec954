#pragma once
// The analytics system (registered as IAnalyticsSystem).
//
// The outside service is usable only once its dependency check has passed. Until the answer
// comes, events are cached in logging order; on "available" they are sent, in order, before any
// event logged later; on a failure every event, cached or later, is dropped. The answer comes on
// another thread: the flags, the cache and the re-send share one lock with LogEvent, so an event
// logged around the moment of readiness is either cached before the re-send or sent directly,
// never lost and never sent twice.
//
// Without a service (ServicePlatform's analytics unset: tests, the simulator) the check counts
// as failed at once.

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "registry/IAnalyticsSystem.h"

namespace tolvar {

class AnalyticsSystemProxy;

class DefaultAnalyticsSystem final : public IAnalyticsSystem {
public:
    struct Event {
        std::string id;
        bool hasParameters = false;  // LogEvent(id, {}) differs from LogEvent(id)
        AnalyticsParameters parameters;
        bool operator==(const Event&) const = default;
    };

    explicit DefaultAnalyticsSystem(AnalyticsSystemProxy* proxy = nullptr) : monoProxy_(proxy) {}
    ~DefaultAnalyticsSystem() override;

    void Init() override;

    void LogEvent(std::string_view eventID) override;
    void LogEvent(std::string_view eventID, const AnalyticsParameters& parameters) override;

    void LogStartGame() override;
    void LogGameResult(bool isWin) override;
    void LogInviteToRateResult(std::string_view resultStr) override;

    // The dependency check's answer (the proxy calls it, on whichever thread delivers).
    void OnDependencyCheck(const std::string& status);

    bool IsAnalyticsReady() const;
    bool IsAnalyticsFail() const;
    // What went to the service, in order (tests and the developer's own checks).
    std::vector<Event> SentEvents() const;
    std::size_t CachedCount() const;

private:
    void Record(Event event);
    void SendLocked(const Event& event);

    AnalyticsSystemProxy* monoProxy_;
    mutable std::mutex mutex_;
    bool IsAnalyticsReady_ = false;                   // guarded by mutex_
    bool IsAnalyticsFail_ = false;                    // guarded by mutex_
    std::optional<std::vector<Event>> cachedLogEvents_;  // guarded by mutex_; made on first use
    std::vector<Event> sent_;                         // guarded by mutex_
};

}  // namespace tolvar
