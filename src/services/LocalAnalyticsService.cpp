#include "services/LocalAnalyticsService.h"

#include <cstdio>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace tolvar {

LocalAnalyticsService::LocalAnalyticsService(std::filesystem::path file, std::string checkStatus)
    : file_(std::move(file)), checkStatus_(std::move(checkStatus)) {}

LocalAnalyticsService::~LocalAnalyticsService() {
    if (checker_.joinable()) checker_.join();
}

void LocalAnalyticsService::CheckDependencies(std::function<void(std::string status)> answer) {
    if (checker_.joinable()) checker_.join();
    // The answer comes from another thread, as the outside service's does, so the hand-over to
    // the main thread is exercised on the desktop too.
    checker_ = std::thread([answer = std::move(answer), status = checkStatus_]() { answer(status); });
}

void LocalAnalyticsService::CreateDefaultApp() { Log::Info("[LocalAnalyticsService] CreateDefaultApp: local file only"); }

void LocalAnalyticsService::LogEvent(std::string_view name) {
    nlohmann::json line = {{"event", std::string(name)}};
    Append(line.dump());
}

void LocalAnalyticsService::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [key, value] : parameters) list.push_back({key, value});
    nlohmann::json line = {{"event", std::string(name)}, {"parameters", std::move(list)}};
    Append(line.dump());
}

void LocalAnalyticsService::TrackEvent(std::string_view token) {
    nlohmann::json line = {{"attribution", std::string(token)}};
    Append(line.dump());
}

void LocalAnalyticsService::OnCreate() {
    ++consentFlows_;
    Log::Info("[LocalAnalyticsService] OnCreate: no consent to ask; nothing leaves this machine");
}

void LocalAnalyticsService::Append(const std::string& line) {
    // Texts from the game only (event names, counters): dump() escapes them, so one event is
    // always exactly one line.
    std::lock_guard lock(mutex_);
    if (file_.empty()) return;
    // Kept small: past the cap the file starts afresh, the previous one kept beside it.
    std::error_code ec;
    if (std::filesystem::file_size(file_, ec) > kMaxFileBytes && !ec) {
        std::filesystem::rename(file_, std::filesystem::path(file_.string() + ".old"), ec);
    }
    std::FILE* f = std::fopen(file_.c_str(), "ae");
    if (f == nullptr) {
        Log::Warning("[LocalAnalyticsService] LogEvent: cannot open " + file_.string());
        return;
    }
    std::fputs(line.c_str(), f);
    std::fputc('\n', f);
    std::fclose(f);
}

}  // namespace tolvar
