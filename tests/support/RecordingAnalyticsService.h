#pragma once
// A recording stand-in for the outside analytics, attribution and consent services. The
// dependency check's answer is held until the test gives it (AnswerNow / AnswerOnThread), or
// given at once when constructed with an immediate status.

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "services/IAnalyticsService.h"

namespace tolvar {

class RecordingAnalyticsService final : public IAnalyticsService, public IAttributionService, public IConsentService {
public:
    struct Sent {
        std::string name;
        std::optional<AnalyticsParameters> parameters;
        bool operator==(const Sent&) const = default;
    };

    explicit RecordingAnalyticsService(std::optional<std::string> immediate = std::nullopt)
        : immediate_(std::move(immediate)) {}
    ~RecordingAnalyticsService() override {
        if (thread_.joinable()) thread_.join();
    }

    void CheckDependencies(std::function<void(std::string)> answer) override {
        if (immediate_) {
            answer(*immediate_);
        } else {
            answer_ = std::move(answer);
        }
    }
    void CreateDefaultApp() override { ++defaultApps; }
    void LogEvent(std::string_view name) override {
        std::lock_guard lock(mutex_);
        sent_.push_back({std::string(name), std::nullopt});
    }
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        std::lock_guard lock(mutex_);
        sent_.push_back({std::string(name), parameters});
    }
    void TrackEvent(std::string_view token) override { tokens.emplace_back(token); }
    void OnCreate() override { ++consentFlows; }

    void AnswerNow(const std::string& status) { answer_(status); }
    // The answer from another thread, as the real service gives it; Join() waits for it.
    void AnswerOnThread(std::string status) {
        thread_ = std::thread([this, status = std::move(status)] { answer_(status); });
    }
    void Join() {
        if (thread_.joinable()) thread_.join();
    }

    std::vector<Sent> SentEvents() const {
        std::lock_guard lock(mutex_);
        return sent_;
    }

    int defaultApps = 0;
    int consentFlows = 0;
    std::vector<std::string> tokens;

private:
    std::optional<std::string> immediate_;
    std::function<void(std::string)> answer_;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<Sent> sent_;
};

}  // namespace tolvar
