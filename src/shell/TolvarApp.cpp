/*
 * Builds the application object that holds the storage, the statistics model and the services, and
 * decides which one Instance() returns. The program sets the store and platform first; the first
 * Instance() call that finds no scoped application then creates the process-wide one from them
 * through Create. A ScopedInstance puts another application in front of it for as long as the
 * scope lives.
 */
#include "shell/TolvarApp.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "round/DefaultStatisticsModel.h"
#include "round/IStatisticsModel.h"
#include "services/DefaultAnalyticsSystem.h"
#include "services/DefaultAttributionSystem.h"
#include "services/DefaultConsentSystem.h"
#include "services/DefaultInviteToRateSystem.h"
#include "registry/IAnalyticsSystem.h"
#include "services/IAttributionSystem.h"
#include "services/IConsentSystem.h"
#include "services/IInviteToRateSystem.h"
#include "shell/DefaultTimerSystem.h"
#include "registry/IStorageUtility.h"
#include "shell/PreferenceStorageUtility.h"

namespace tolvar {
namespace {

// The documented single instance and its configuration: set on the main thread only.
PreferenceStore* g_processStore = nullptr;
ServicePlatform g_processPlatform;
TolvarApp* g_scoped = nullptr;

}  // namespace

TolvarApp& TolvarApp::Instance() {
    // Tested before the static below, so while a scope is active the process-wide application is
    // neither returned nor created.
    if (g_scoped != nullptr) return *g_scoped;
    // Never destroyed: services and their listeners stay valid until the process ends, with no
    // exit-time teardown racing the store's own.
    static TolvarApp* const instance = [] {
        // Read once, when the process-wide application is created; a store or platform given after
        // that does not reach it.
        PreferenceStore* store = g_processStore;
        if (store == nullptr) {
            // Static because the application keeps using the store after this initialiser has
            // returned.
            static MemoryPreferenceStore sessionStore;
            Log::Warning("[TolvarApp] Instance: no preference store was given; records last this session only");
            store = &sessionStore;
        }
        // Ownership is given up on purpose: a unique_ptr kept here would destroy the application
        // at exit.
        return Create(*store, &Time::RealTimeSinceStartup, g_processPlatform).release();
    }();
    return *instance;
}

// Keeps just the address, so the store has to live as long as the process-wide application uses
// it.
void TolvarApp::UseProcessStore(PreferenceStore& store) { g_processStore = &store; }

void TolvarApp::UseProcessPlatform(const ServicePlatform& platform) { g_processPlatform = platform; }

std::unique_ptr<TolvarApp> TolvarApp::Create(PreferenceStore& store, RealTimeClock clock,
                                             const ServicePlatform& platform) {
    std::unique_ptr<TolvarApp> app(new TolvarApp(store, std::move(clock), platform));
    // Runs after the constructor has registered the whole set, so no service is initialised while
    // others are still to be added.
    app->InitialiseServices();
    return app;
}

TolvarApp::TolvarApp(PreferenceStore& store, RealTimeClock clock, const ServicePlatform& platform) {
    RegisterServices(store, std::move(clock), platform);
}

// Each object is registered under its interface type, so callers ask for the interface and a
// replacement class needs a change here alone.
void TolvarApp::RegisterServices(PreferenceStore& store, RealTimeClock clock, const ServicePlatform& platform) {
    RegisterUtility<IStorageUtility>(std::make_unique<PreferenceStorageUtility>(store));
    RegisterModel<IStatisticsModel>(std::make_unique<DefaultStatisticsModel>());
    RegisterSystem<IAnalyticsSystem>(std::make_unique<DefaultAnalyticsSystem>(platform.analytics));
    RegisterSystem<IAttributionSystem>(std::make_unique<DefaultAttributionSystem>(platform.attribution));
    RegisterSystem<IConsentSystem>(std::make_unique<DefaultConsentSystem>(platform.consent));
    RegisterSystem<ITimerSystem>(std::make_unique<DefaultTimerSystem>(std::move(clock)));
    RegisterSystem<IInviteToRateSystem>(std::make_unique<DefaultInviteToRateSystem>());
}

// The initialiser saves the old pointer before the body overwrites it, which lets scopes nest:
// with B opened inside A, closing B brings A back. Scopes must therefore close in reverse order,
// and the application, which is not owned here, must outlive its scope.
TolvarApp::ScopedInstance::ScopedInstance(TolvarApp& app) : previous_(g_scoped) { g_scoped = &app; }

TolvarApp::ScopedInstance::~ScopedInstance() { g_scoped = previous_; }

}  // namespace tolvar
