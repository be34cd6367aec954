#pragma once
// The desktop's stand-in for the outside analytics, attribution and consent services: nothing
// leaves the player's machine. Each event the game would send is appended as one JSON line to
// a file in the data folder ("analytics.jsonl"), so a player can read what would be sent:
//
//   {"event":"end_game","parameters":[["win","1"]]}
//   {"attribution":"t10win"}
//
// The dependency check answers "available" from a worker thread, as the real service answers
// from one of its own. Without a file (no data folder) events are only logged.
//
// The consent flow has nothing to ask on the desktop: no advert or analytics data leaves the
// machine, so OnCreate only notes that it ran.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "services/IAnalyticsService.h"

namespace tolvar {

class LocalAnalyticsService final : public IAnalyticsService, public IAttributionService, public IConsentService {
public:
    static constexpr std::uintmax_t kMaxFileBytes = 1u << 20;

    // `file` may be empty: events are then only written to the developer log.
    explicit LocalAnalyticsService(std::filesystem::path file = {}, std::string checkStatus = "available");
    ~LocalAnalyticsService() override;
    LocalAnalyticsService(const LocalAnalyticsService&) = delete;
    LocalAnalyticsService& operator=(const LocalAnalyticsService&) = delete;

    void CheckDependencies(std::function<void(std::string status)> answer) override;
    void CreateDefaultApp() override;
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;

    void TrackEvent(std::string_view token) override;

    void OnCreate() override;

    int ConsentFlows() const { return consentFlows_.load(); }
    const std::filesystem::path& File() const { return file_; }

private:
    void Append(const std::string& line);

    std::filesystem::path file_;
    std::string checkStatus_;
    std::mutex mutex_;  // one writer at a time: events may come from the check's thread
    std::thread checker_;
    std::atomic<int> consentFlows_{0};
};

}  // namespace tolvar
