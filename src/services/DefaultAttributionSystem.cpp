/*
 * Turns the build's token list into a map from win counts to tokens, and logs the matching token
 * when the statistics model reports a count that is a key of that map. Init fills the map before
 * it registers the listener that searches it. Each event goes through LogEvent, which keeps its
 * own record and then passes the token on if a service was given.
 */
#include "services/DefaultAttributionSystem.h"

#include <cstddef>
#include <string_view>

#include "engine/core/Log.h"
#include "round/IStatisticsModel.h"
#include "services/IAnalyticsService.h"

// Six tokens, comma separated, for 10, 20, 50, 120, 250 and 500 wins (a build setting).
#ifndef TOLVAR_ATTRIBUTION_TOKENS
#define TOLVAR_ATTRIBUTION_TOKENS "w10tok,w20tok,w50tok,w120tk,w250tk,w500tk"
#endif

namespace tolvar {

std::map<int, std::string> DefaultAttributionSystem::MilestoneTokens() {
    static constexpr int kMilestones[] = {10, 20, 50, 120, 250, 500};
    std::map<int, std::string> map;
    std::string_view tokens = TOLVAR_ATTRIBUTION_TOKENS;
    for (int milestone : kMilestones) {
        // When no comma is left, npos makes substr take the whole rest and the view then becomes
        // empty. So "a,b" would give 10 "a", 20 "b" and the other four milestones empty tokens.
        const std::size_t comma = tokens.find(',');
        map[milestone] = std::string(tokens.substr(0, comma));
        tokens = comma == std::string_view::npos ? std::string_view{} : tokens.substr(comma + 1);
    }
    return map;
}

void DefaultAttributionSystem::Init() {
    winCntEvtMap_ = MilestoneTokens();
    IStatisticsModel* stats = Registry().FindModel<IStatisticsModel>();
    if (stats == nullptr) return;
    stats->GameWin().Register([this](int wins) {
        // Only an exact count matches: 20 logs a token, 21 logs nothing.
        const auto it = winCntEvtMap_.find(wins);
        if (it != winCntEvtMap_.end()) LogEvent(it->second);
    });
}

void DefaultAttributionSystem::LogEvent(std::string_view evtToken) {
    Log::Info("[IAttributionSystem] LogEvent: " + std::string(evtToken));
    tracked_.emplace_back(evtToken);
    if (service_ != nullptr) service_->TrackEvent(evtToken);
}

}  // namespace tolvar
