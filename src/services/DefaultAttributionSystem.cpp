#include "services/DefaultAttributionSystem.h"

#include "engine/core/Log.h"

namespace tolvar {

void DefaultAttributionSystem::LogEvent(std::string_view evtToken) {
    Log::Info("[IAttributionSystem] LogEvent: " + std::string(evtToken));
    tracked_.emplace_back(evtToken);
}

}  // namespace tolvar
