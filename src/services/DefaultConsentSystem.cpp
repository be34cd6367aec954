#include "services/DefaultConsentSystem.h"

#include "engine/core/Log.h"

namespace tolvar {

void DefaultConsentSystem::Init() {
    ++flowStarts_;
    Log::Info("[IConsentSystem] Init: consent flow not available in this build; nothing is shown");
}

}  // namespace tolvar
