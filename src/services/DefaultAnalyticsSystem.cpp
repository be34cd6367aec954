/*
 * Sends analytics events, holding them back until the service's dependency check has been
 * answered. Both forms of LogEvent end in Record, which sends, caches or drops the event according
 * to the ready and fail flags. Init attaches the system to the AnalyticsSystemProxy, whose answer
 * reaches OnDependencyCheck; that sets one flag and, on success, sends the cache. mutex_ guards
 * the flags, the cache and the sent list, since events and the answer may come on different
 * threads.
 */
#include "services/DefaultAnalyticsSystem.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "services/AnalyticsSystemProxy.h"
#include "services/IAnalyticsService.h"
#include "services/IInviteToRateSystem.h"

namespace tolvar {

DefaultAnalyticsSystem::~DefaultAnalyticsSystem() {
    if (monoProxy_ != nullptr) monoProxy_->Detach(*this);
}

void DefaultAnalyticsSystem::Init() {
    if (monoProxy_ == nullptr) {
        // A program without the service (tests, the simulator): nothing to send, nothing wrong.
        std::lock_guard lock(mutex_);
        // With this flag set, Record drops events instead of caching them for an answer that
        // cannot come.
        IsAnalyticsFail_ = true;
        Log::Info("[IAnalyticsSystem] Init: no analytics service in this program; events are dropped");
        return;
    }
    // mutex_ must not be held here: if the answer is already kept, Attach calls OnDependencyCheck
    // on this same thread, and that locks mutex_ itself.
    monoProxy_->Attach(*this);
}

// The false records that no parameters were given, so SendLocked picks the service's one-argument
// call; an empty parameter list still takes the other one.
void DefaultAnalyticsSystem::LogEvent(std::string_view eventID) { Record(Event{std::string(eventID), false, {}}); }

void DefaultAnalyticsSystem::LogEvent(std::string_view eventID, const AnalyticsParameters& parameters) {
    Record(Event{std::string(eventID), true, parameters});
}

void DefaultAnalyticsSystem::LogStartGame() { LogEvent("start_game"); }

void DefaultAnalyticsSystem::LogGameResult(bool isWin) { LogEvent("end_game", {{"win", isWin ? "1" : "0"}}); }

void DefaultAnalyticsSystem::LogInviteToRateResult(std::string_view resultStr) {
    IInviteToRateSystem* rate = Registry().FindSystem<IInviteToRateSystem>();
    // Without a rating system the event is still sent, with a count of 0.
    const int shown = rate != nullptr ? rate->InviteRatePanelShowCnt().Value() : 0;
    LogEvent("Popover-Rate", {{"Select", std::string(resultStr)}, {"User-Count", std::to_string(shown)}});
}

void DefaultAnalyticsSystem::Record(Event event) {
    std::lock_guard lock(mutex_);
    if (IsAnalyticsReady_) {
        SendLocked(event);
    } else if (!IsAnalyticsFail_) {
        if (!cachedLogEvents_) cachedLogEvents_.emplace();
        Log::Info("[IAnalyticsSystem] LogEvent: cached " + event.id);
        cachedLogEvents_->push_back(std::move(event));
    }
}

void DefaultAnalyticsSystem::OnDependencyCheck(const std::string& status) {
    std::lock_guard lock(mutex_);
    if (IsAnalyticsReady_ || IsAnalyticsFail_) return;  // one transition per system
    Log::Info("[IAnalyticsSystem] Init: dependency status " + status);
    if (status != "available" || monoProxy_ == nullptr) {
        IsAnalyticsFail_ = true;
        Log::Error("[IAnalyticsSystem] Init: analytics unavailable: " + status);
        return;
    }
    // The app is created before the first event goes out. Flag and cache are handled under one
    // lock, so an event logged meanwhile waits in Record and follows the cached ones, which keep
    // their order.
    monoProxy_->Service().CreateDefaultApp();
    IsAnalyticsReady_ = true;
    if (cachedLogEvents_) {
        for (const Event& event : *cachedLogEvents_) {
            Log::Info("[IAnalyticsSystem] Init: sending cached " + event.id);
            SendLocked(event);
        }
    }
    Log::Info("[IAnalyticsSystem] Init: analytics ready");
}

// The caller must hold mutex_, as Record and OnDependencyCheck do; locking here would take it
// twice.
void DefaultAnalyticsSystem::SendLocked(const Event& event) {
    std::string line = "[IAnalyticsSystem] LogEvent: " + event.id;
    for (const auto& [name, value] : event.parameters) line += " " + name + "=" + value;
    Log::Info(line);
    if (monoProxy_ != nullptr) {
        IAnalyticsService& service = monoProxy_->Service();
        if (event.hasParameters) {
            service.LogEvent(event.id, event.parameters);
        } else {
            service.LogEvent(event.id);
        }
    }
    sent_.push_back(event);
}

bool DefaultAnalyticsSystem::IsAnalyticsReady() const {
    std::lock_guard lock(mutex_);
    return IsAnalyticsReady_;
}

bool DefaultAnalyticsSystem::IsAnalyticsFail() const {
    std::lock_guard lock(mutex_);
    return IsAnalyticsFail_;
}

std::vector<DefaultAnalyticsSystem::Event> DefaultAnalyticsSystem::SentEvents() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, so the caller can read it without the lock while more events are added.
    return sent_;
}

std::size_t DefaultAnalyticsSystem::CachedCount() const {
    std::lock_guard lock(mutex_);
    // Sending does not empty the cache, so the count stays the same once analytics is ready.
    return cachedLogEvents_ ? cachedLogEvents_->size() : 0;
}

}  // namespace tolvar
