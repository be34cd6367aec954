#include "services/AnalyticsSystemProxy.h"

#include <utility>

#include "engine/platform/MainThreadQueue.h"
#include "services/DefaultAnalyticsSystem.h"
#include "services/IAnalyticsService.h"

namespace tolvar {

AnalyticsSystemProxy::AnalyticsSystemProxy(IAnalyticsService& service, MainThreadQueue* mainThread)
    : service_(service), mainThread_(mainThread) {
    service_.CheckDependencies([this](std::string status) { Answer(std::move(status)); });
}

AnalyticsSystemProxy::~AnalyticsSystemProxy() = default;

void AnalyticsSystemProxy::Attach(DefaultAnalyticsSystem& system) {
    {
        std::lock_guard lock(mutex_);
        system_ = &system;
        delivered_ = false;
    }
    Deliver();
}

void AnalyticsSystemProxy::Detach(DefaultAnalyticsSystem& system) {
    std::lock_guard lock(mutex_);
    if (system_ == &system) system_ = nullptr;
}

void AnalyticsSystemProxy::Answer(std::string status) {
    {
        std::lock_guard lock(mutex_);
        status_ = std::move(status);
    }
    if (mainThread_ != nullptr) {
        mainThread_->Post([this] { Deliver(); });
    } else {
        Deliver();
    }
}

void AnalyticsSystemProxy::Deliver() {
    // Held while the system takes the answer, so a system detaching on the main thread waits
    // for a delivery on the answering thread to end instead of going away beneath it.
    std::lock_guard lock(mutex_);
    if (system_ == nullptr || !status_ || delivered_) return;
    delivered_ = true;
    system_->OnDependencyCheck(*status_);
}

}  // namespace tolvar
