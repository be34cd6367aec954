#pragma once
// Runs the analytics service's dependency check once, for the life of the process, and hands
// its answer to the analytics system that is attached to it.
//
// The answer comes on the service's thread. With a main-thread queue it is handed over through
// it, so the system takes it between frames; without one (tests, tools) it is delivered on the
// answering thread. Either way is safe: the system applies the answer, its cache and the
// re-send under the same lock its LogEvent takes.
//
// An answer that came before a system was attached (or for an earlier registry) is kept and
// given to the next one attached.

#include <mutex>
#include <optional>
#include <string>

namespace tolvar {

class DefaultAnalyticsSystem;
class IAnalyticsService;
class MainThreadQueue;

class AnalyticsSystemProxy {
public:
    // Starts the check at once. service (and mainThread, if given) must outlive the proxy.
    explicit AnalyticsSystemProxy(IAnalyticsService& service, MainThreadQueue* mainThread = nullptr);
    ~AnalyticsSystemProxy();
    AnalyticsSystemProxy(const AnalyticsSystemProxy&) = delete;
    AnalyticsSystemProxy& operator=(const AnalyticsSystemProxy&) = delete;

    IAnalyticsService& Service() const { return service_; }

    // Main thread. The system detaches itself when it goes.
    void Attach(DefaultAnalyticsSystem& system);
    void Detach(DefaultAnalyticsSystem& system);

private:
    void Answer(std::string status);  // any thread
    void Deliver();                   // hands a kept answer to the attached system

    IAnalyticsService& service_;
    MainThreadQueue* mainThread_;
    std::mutex mutex_;
    DefaultAnalyticsSystem* system_ = nullptr;  // guarded by mutex_
    std::optional<std::string> status_;         // guarded by mutex_
    bool delivered_ = false;                    // guarded by mutex_: to system_
};

}  // namespace tolvar
