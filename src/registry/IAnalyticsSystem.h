#pragma once
// The game's analytics events. Event and parameter names are the ones the analytics reports
// are built on; parameters go out in the order given.
//
//   "start_game"    no parameters             a game starts (deal done, first attacker chosen)
//   "end_game"      "win": "1" or "0"          a game's result is recorded
//   "Popover-Rate"  "Select": the rating answer, "User-Count": invitations shown so far

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "registry/ServiceRegistry.h"

namespace tolvar {

// (name, value) pairs in sending order; a map would sort them.
using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

class IAnalyticsSystem : public ISystem {
public:
    virtual void LogEvent(std::string_view eventID) = 0;
    virtual void LogEvent(std::string_view eventID, const AnalyticsParameters& parameters) = 0;

    virtual void LogStartGame() = 0;
    virtual void LogGameResult(bool isWin) = 0;
    // resultStr: "5Stars", "Feedback", "Cancel" or "NotNow".
    virtual void LogInviteToRateResult(std::string_view resultStr) = 0;
};

}  // namespace tolvar
