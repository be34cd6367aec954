#include "services/DefaultAnalyticsSystem.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "services/IInviteToRateSystem.h"

namespace tolvar {

void DefaultAnalyticsSystem::LogEvent(std::string_view eventID) {
    Send(Event{std::string(eventID), false, {}});
}

void DefaultAnalyticsSystem::LogEvent(std::string_view eventID, const AnalyticsParameters& parameters) {
    Send(Event{std::string(eventID), true, parameters});
}

void DefaultAnalyticsSystem::LogStartGame() { LogEvent("start_game"); }

void DefaultAnalyticsSystem::LogGameResult(bool isWin) {
    LogEvent("end_game", {{"win", isWin ? "1" : "0"}});
}

void DefaultAnalyticsSystem::LogInviteToRateResult(std::string_view resultStr) {
    IInviteToRateSystem* rate = Registry().FindSystem<IInviteToRateSystem>();
    const int shown = rate != nullptr ? rate->InviteRatePanelShowCnt().Value() : 0;
    LogEvent("Popover-Rate", {{"Select", std::string(resultStr)}, {"User-Count", std::to_string(shown)}});
}

void DefaultAnalyticsSystem::Send(Event event) {
    std::string line = "[IAnalyticsSystem] LogEvent: " + event.id;
    for (const auto& [name, value] : event.parameters) line += " " + name + "=" + value;
    Log::Info(line);
    sent_.push_back(std::move(event));
}

}  // namespace tolvar
