#pragma once
// Stand-in for the attribution system (registered as IAttributionSystem).
//
// The full system tracks win-count milestones (a listener on the statistics model's GameWin,
// attached after the model has loaded) with event tokens that are settings of the build; that
// comes with the attribution work itself. This one records each token it is given (tests read
// TrackedTokens()) and writes it to the developer log.

#include <string>
#include <string_view>
#include <vector>

#include "services/IAttributionSystem.h"

namespace tolvar {

class DefaultAttributionSystem final : public IAttributionSystem {
public:
    // Nothing to start in the stand-in.
    void Init() override {}

    void LogEvent(std::string_view evtToken) override;

    const std::vector<std::string>& TrackedTokens() const { return tracked_; }

private:
    std::vector<std::string> tracked_;
};

}  // namespace tolvar
