/*
 * Counts each Init and asks for the consent proxy, handing it the service.
 */
#include "services/DefaultConsentSystem.h"

#include "services/ConsentSystemProxy.h"

namespace tolvar {

void DefaultConsentSystem::Init() {
    ++flowStarts_;
    ConsentSystemProxy::Get(service_);
}

}  // namespace tolvar
