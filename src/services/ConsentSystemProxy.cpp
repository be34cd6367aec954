#include "services/ConsentSystemProxy.h"

#include "engine/core/Log.h"
#include "services/IAnalyticsService.h"

namespace tolvar {

ConsentSystemProxy& ConsentSystemProxy::Get(IConsentService* service) {
    // One of the documented single instances: the flow is the process's, not a registry's.
    static ConsentSystemProxy proxy(service);
    return proxy;
}

ConsentSystemProxy::ConsentSystemProxy(IConsentService* service) {
    if (service == nullptr) {
        Log::Info("[IConsentSystem] Init: no consent service in this program");
        return;
    }
    service->OnCreate();
    started_ = true;
}

}  // namespace tolvar
