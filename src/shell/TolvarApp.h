#pragma once
// The app's registry of long-lived services: one instance per process, made at the first
// request for it, living until the process ends.
//
// Registered, in this order (utility, model, systems), each under its interface:
//   IStorageUtility      PreferenceStorageUtility
//   IStatisticsModel     DefaultStatisticsModel
//   IAnalyticsSystem     DefaultAnalyticsSystem
//   IAttributionSystem   DefaultAttributionSystem
//   IConsentSystem       DefaultConsentSystem
//   ITimerSystem         DefaultTimerSystem
//   IInviteToRateSystem  DefaultInviteToRateSystem
// then every model is initialised, then every system, each in registration order and once.
//
// The process instance runs over the preference store the program hands to UseProcessStore()
// before the screen set is built, over the outside services given to UseProcessPlatform() (none:
// analytics fail at once, attribution and consent do nothing), and over the engine's real-time
// clock.
//
// Test seam: Create() builds a fresh, fully initialised registry over any store (a
// MemoryPreferenceStore) and clock (a fake one), owned by the caller and independent of the
// process instance; a ScopedInstance makes Instance() return such a registry while it lives, for
// code under test that asks for the process instance.
//
// Main thread only.

#include <memory>

#include "engine/core/PreferenceStore.h"
#include "shell/ITimerSystem.h"
#include "registry/ServiceRegistry.h"
#include "services/ServicePlatform.h"

namespace tolvar {

class TolvarApp final : public ServiceRegistry {
public:
    // The process's registry, made (registered and initialised) on the first call.
    static TolvarApp& Instance();

    // The store the process instance will use; call before the first Instance(). Should the
    // registry be made without one, it keeps its records in memory for the session and logs
    // that it did. The store must outlive the process's use of the registry.
    static void UseProcessStore(PreferenceStore& store);
    // Likewise the outside services; they must outlive the process's use of the registry.
    static void UseProcessPlatform(const ServicePlatform& platform);

    // A fresh registry over `store`, `clock` and `platform`, registered and initialised.
    static std::unique_ptr<TolvarApp> Create(PreferenceStore& store, RealTimeClock clock,
                                             const ServicePlatform& platform = {});

    // While alive, Instance() returns `app` (scopes nest; the innermost wins).
    class ScopedInstance {
    public:
        explicit ScopedInstance(TolvarApp& app);
        ~ScopedInstance();
        ScopedInstance(const ScopedInstance&) = delete;
        ScopedInstance& operator=(const ScopedInstance&) = delete;

    private:
        TolvarApp* previous_;
    };

private:
    TolvarApp(PreferenceStore& store, RealTimeClock clock, const ServicePlatform& platform);
    void RegisterServices(PreferenceStore& store, RealTimeClock clock, const ServicePlatform& platform);
};

}  // namespace tolvar
