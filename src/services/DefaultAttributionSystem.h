#pragma once
// The attribution system (registered as IAttributionSystem): reports win-count milestones.
//
// At initialisation it builds winCntEvtMap (10, 20, 50, 120, 250 and 500 wins, each with the
// token the attribution service gave that milestone; the tokens are settings of the build) and
// then listens to the statistics model's GameWin. The model has loaded its counters by then, so
// the value read at start-up does not fire: each milestone fires when the count first reaches it.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "services/IAttributionSystem.h"

namespace tolvar {

class IAttributionService;

class DefaultAttributionSystem final : public IAttributionSystem {
public:
    explicit DefaultAttributionSystem(IAttributionService* service = nullptr) : service_(service) {}

    void Init() override;

    void LogEvent(std::string_view evtToken) override;

    // The tokens of the build, by milestone.
    static std::map<int, std::string> MilestoneTokens();
    const std::map<int, std::string>& WinCntEvtMap() const { return winCntEvtMap_; }
    const std::vector<std::string>& TrackedTokens() const { return tracked_; }

private:
    IAttributionService* service_;
    std::map<int, std::string> winCntEvtMap_;
    std::vector<std::string> tracked_;
};

}  // namespace tolvar
