/*
 * Tests the application's service registry from its wiring down to what the services store.
 * TolvarApp::Create registers the services over a given preference store and initialises them, and
 * tests fetch them by interface. The middle part drives a bare ServiceRegistry with fakes that
 * record their initialisation. The rest follows counters from the store into observable properties
 * and back, and game events through analytics to a recording service. Stores are declared before
 * the apps that use them and so outlive them.
 */
#include "shell/TolvarApp.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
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
#include "shell/ITimerSystem.h"
#include "shell/PreferenceStorageUtility.h"
#include "services/AnalyticsSystemProxy.h"
#include "services/ServicePlatform.h"
#include "support/RecordingAnalyticsService.h"

namespace tolvar {
namespace {

// A memory store that counts writes, to show what loading does not do.
class CountingStore final : public PreferenceStore {
public:
    bool HasKey(std::string_view key) const override { return inner.HasKey(key); }
    int GetInt(std::string_view key, int d) const override { return inner.GetInt(key, d); }
    float GetFloat(std::string_view key, float d) const override { return inner.GetFloat(key, d); }
    std::string GetString(std::string_view key, std::string_view d) const override { return inner.GetString(key, d); }
    // Counted before it is passed on, even if the value is the same as the stored one; the two
    // setters below do likewise.
    void SetInt(std::string_view key, int v) override { ++writes; inner.SetInt(key, v); }
    void SetFloat(std::string_view key, float v) override { ++writes; inner.SetFloat(key, v); }
    void SetString(std::string_view key, std::string_view v) override { ++writes; inner.SetString(key, v); }
    void DeleteKey(std::string_view key) override { inner.DeleteKey(key); }
    void DeleteAll() override { inner.DeleteAll(); }

    // Open to the tests, which fill it directly so that their preparation does not raise the write
    // count.
    MemoryPreferenceStore inner;
    int writes = 0;
};

// The app for most tests: a clock that stands at 0 and no outside services given. The app keeps
// using the store, so the store must live longer.
std::unique_ptr<TolvarApp> MakeApp(PreferenceStore& store) {
    return TolvarApp::Create(store, [] { return 0.0; });
}

TEST(TolvarAppTest, RegistersTheSevenServicesInOrderUnderTheirInterfaces) {
    MemoryPreferenceStore store;
    auto app = MakeApp(store);
    // The utility comes first, then the model, then the systems. The comparison covers order and
    // number, so an eighth service has to be added here as well.
    const std::vector<std::type_index> expected = {
        typeid(IStorageUtility),    typeid(IStatisticsModel), typeid(IAnalyticsSystem),   typeid(IAttributionSystem),
        typeid(IConsentSystem),     typeid(ITimerSystem),     typeid(IInviteToRateSystem),
    };
    EXPECT_EQ(app->RegistrationOrder(), expected);
    EXPECT_TRUE(app->IsInitialised());

    // The casts show which class stands behind each interface; a null result would mean another
    // implementation was registered.
    EXPECT_NE(dynamic_cast<PreferenceStorageUtility*>(&app->GetUtility<IStorageUtility>()), nullptr);
    EXPECT_NE(dynamic_cast<DefaultStatisticsModel*>(&app->GetModel<IStatisticsModel>()), nullptr);
    EXPECT_NE(dynamic_cast<DefaultAnalyticsSystem*>(&app->GetSystem<IAnalyticsSystem>()), nullptr);
    EXPECT_NE(dynamic_cast<DefaultAttributionSystem*>(&app->GetSystem<IAttributionSystem>()), nullptr);
    EXPECT_NE(dynamic_cast<DefaultConsentSystem*>(&app->GetSystem<IConsentSystem>()), nullptr);
    EXPECT_NE(dynamic_cast<DefaultTimerSystem*>(&app->GetSystem<ITimerSystem>()), nullptr);
    EXPECT_NE(dynamic_cast<DefaultInviteToRateSystem*>(&app->GetSystem<IInviteToRateSystem>()), nullptr);
    // A kind is part of the look-up: the model is not a system.
    EXPECT_EQ(app->FindSystem<IStatisticsModel>(), nullptr);
}

TEST(TolvarAppTest, SameInstanceEveryTimeAndInitialisationRunsOnce) {
    MemoryPreferenceStore store;
    auto app = MakeApp(store);
    EXPECT_EQ(&app->GetSystem<IAnalyticsSystem>(), &app->GetSystem<IAnalyticsSystem>());
    // A cast to a reference throws if the class is another one, so the counter below is read from
    // the real consent system.
    auto& consent = dynamic_cast<DefaultConsentSystem&>(app->GetSystem<IConsentSystem>());
    EXPECT_EQ(consent.FlowStarts(), 1);
    // Create has already initialised the services. A second call must do nothing, or the consent
    // flow would start twice.
    app->InitialiseServices();
    EXPECT_EQ(consent.FlowStarts(), 1);

    // Instance() hands out the scoped registry, innermost scope first, and the same one each time.
    auto other = MakeApp(store);
    {
        // While this object lives, Instance() returns the given app. Its end brings back the one
        // before, so scopes must be nested.
        TolvarApp::ScopedInstance outer(*app);
        EXPECT_EQ(&TolvarApp::Instance(), app.get());
        {
            TolvarApp::ScopedInstance inner(*other);
            EXPECT_EQ(&TolvarApp::Instance(), other.get());
            EXPECT_EQ(&TolvarApp::Instance(), other.get());
        }
        EXPECT_EQ(&TolvarApp::Instance(), app.get());
    }
}

TEST(TolvarAppTest, ProcessInstanceIsMadeOnceOverTheGivenStore) {
    // The process instance lives until the process ends, so its store must too.
    static MemoryPreferenceStore store;
    // Has to be stored before the first Instance() below, since the counters are read when the
    // services are initialised.
    store.SetInt("GeneralStats.GameWin", 9);
    TolvarApp::UseProcessStore(store);

    // No ScopedInstance is active here, so this call makes the process-wide app over the store
    // just given.
    TolvarApp& first = TolvarApp::Instance();
    EXPECT_EQ(&TolvarApp::Instance(), &first);
    EXPECT_TRUE(first.IsInitialised());
    EXPECT_EQ(first.GetModel<IStatisticsModel>().GameWin().Value(), 9);
    EXPECT_EQ(dynamic_cast<DefaultConsentSystem&>(first.GetSystem<IConsentSystem>()).FlowStarts(), 1);

    first.GetModel<IStatisticsModel>().CountFinishedGame(true);
    // 9 from the store plus one win, written through at once.
    EXPECT_EQ(store.GetInt("GeneralStats.GameWin", -1), 10);
}

// ---- The registry's mechanics, with recording services -----------------------------------------

struct Recorder {
    // Names in the order in which Init ran, shared by the fakes of one test.
    std::vector<std::string> inits;
};

// Four empty interfaces that differ only as types, which is all the registry needs to tell
// services apart.
class IFakeModelA : public IModel {};
class IFakeModelB : public IModel {};
class IFakeSystemA : public ISystem {};
class IFakeSystemB : public ISystem {};

// One recording service for any of the interfaces above. It keeps a reference to the Recorder,
// which must be declared before the registry that owns the fake.
template <class I>
class Fake final : public I {
public:
    Fake(Recorder& r, std::string name) : r_(r), name_(std::move(name)) {}
    void Init() override {
        // Every service is reachable from any initialisation step, initialised or not.
        seenSystemB = this->Registry().template FindSystem<IFakeSystemB>() != nullptr;
        r_.inits.push_back(name_);
    }
    // Whether the look-up found system B while this service was being initialised.
    bool seenSystemB = false;

private:
    Recorder& r_;
    std::string name_;
};

// Registered as systemA, modelA, systemB, modelB, but initialised as modelA, modelB, systemA,
// systemB: the kind comes first, then the order of registration.
TEST(ServiceRegistryTest, ModelsBeforeSystemsEachInRegistrationOrderOnce) {
    Recorder rec;
    ServiceRegistry registry;
    registry.RegisterSystem<IFakeSystemA>(std::make_unique<Fake<IFakeSystemA>>(rec, "systemA"));
    // The returned reference has the concrete type, so the test can read seenSystemB later,
    // although the registry owns the object.
    auto& modelA = registry.RegisterModel<IFakeModelA>(std::make_unique<Fake<IFakeModelA>>(rec, "modelA"));
    registry.RegisterSystem<IFakeSystemB>(std::make_unique<Fake<IFakeSystemB>>(rec, "systemB"));
    registry.RegisterModel<IFakeModelB>(std::make_unique<Fake<IFakeModelB>>(rec, "modelB"));
    EXPECT_TRUE(rec.inits.empty()) << "registration initialises nothing";

    registry.InitialiseServices();
    // The repeated call must add no names to the list.
    registry.InitialiseServices();
    EXPECT_EQ(rec.inits, (std::vector<std::string>{"modelA", "modelB", "systemA", "systemB"}));
    // Model A runs first, before system B's own Init, and still finds it. A service may thus look
    // up another one in Init but cannot count on it being ready.
    EXPECT_TRUE(modelA.seenSystemB);
    EXPECT_EQ(&registry.GetModel<IFakeModelA>(), &modelA);
}

TEST(ServiceRegistryTest, DuplicateKeepsTheFirstAndLateRegistrationIsInitialisedAtOnce) {
    Recorder rec;
    ServiceRegistry registry;
    auto& first = registry.RegisterModel<IFakeModelA>(std::make_unique<Fake<IFakeModelA>>(rec, "first"));
    {
        LogCapture log;
        // The second object is refused with a log message: it is not initialised, not returned by
        // look-ups and not listed in the order.
        registry.RegisterModel<IFakeModelA>(std::make_unique<Fake<IFakeModelA>>(rec, "second"));
        EXPECT_TRUE(log.Contains("is registered already"));
    }
    registry.InitialiseServices();
    EXPECT_EQ(rec.inits, (std::vector<std::string>{"first"}));
    EXPECT_EQ(&registry.GetModel<IFakeModelA>(), &first);
    EXPECT_EQ(registry.RegistrationOrder().size(), 1u);

    // The registry has been initialised by now and no further call follows, so Init has to run
    // within the registration itself.
    registry.RegisterSystem<IFakeSystemA>(std::make_unique<Fake<IFakeSystemA>>(rec, "late"));
    EXPECT_EQ(rec.inits, (std::vector<std::string>{"first", "late"}));
}

// ---- The statistics model ------------------------------------------------------------------------

TEST(TolvarAppTest, StatisticsModelLoadsItsCountersThenSavesEveryChange) {
    CountingStore store;
    // Written to the inner store, so that writes is still 0 when the app starts loading.
    store.inner.SetInt("GeneralStats.GameComplete", 3);
    store.inner.SetInt("GeneralStats.GameWin", 2);
    store.inner.SetInt("GeneralStats.TimePlayed", 50);
    store.inner.SetInt("GeneralStats.InviteRatePanelShowCnt", 1);
    store.inner.SetInt("GeneralStats.IsAlreadyRate5Stars", 1);

    auto app = MakeApp(store);
    // Were the saving listeners attached before the values are loaded, each non-zero counter would
    // be written straight back.
    EXPECT_EQ(store.writes, 0) << "loading writes nothing back";
    IStatisticsModel& stats = app->GetModel<IStatisticsModel>();
    EXPECT_EQ(stats.GameComplete().Value(), 3);
    EXPECT_EQ(stats.GameWin().Value(), 2);
    EXPECT_EQ(stats.TimePlayed().Value(), 50);
    IInviteToRateSystem& rate = app->GetSystem<IInviteToRateSystem>();
    EXPECT_EQ(rate.InviteRatePanelShowCnt().Value(), 1);
    EXPECT_TRUE(rate.IsAlreadyRate5Stars().Value());
    EXPECT_EQ(rate.GameCntWhenLastInvite().Value(), 0) << "absent: 0";

    // A finished game raises GameComplete, and only true raises GameWin as well: from 3 and 2 to 4
    // and 3, then a loss gives 5 and 3.
    stats.CountFinishedGame(true);  // a win or a draw
    EXPECT_EQ(store.GetInt("GeneralStats.GameComplete", -1), 4);
    EXPECT_EQ(store.GetInt("GeneralStats.GameWin", -1), 3);
    stats.CountFinishedGame(false);  // a loss
    EXPECT_EQ(store.GetInt("GeneralStats.GameComplete", -1), 5);
    EXPECT_EQ(store.GetInt("GeneralStats.GameWin", -1), 3);

    // Changing the property is enough: the new value is in the store without a separate save, and
    // a bool is kept as 1 or 0.
    rate.IsAlreadyRate5Stars().SetValue(false);
    rate.TimePlayedWhenLastInvite().SetValue(7200);
    EXPECT_EQ(store.GetInt("GeneralStats.IsAlreadyRate5Stars", -1), 0);
    EXPECT_EQ(store.GetInt("GeneralStats.TimePlayedWhenLastInvite", -1), 7200);

    // A fresh registry over the same store reads back what the first one saved.
    auto again = MakeApp(store);
    EXPECT_EQ(again->GetModel<IStatisticsModel>().GameComplete().Value(), 5);
}

// One counter starts at the limit and the other one below it. The first game takes GameWin to
// INT_MAX, and the second leaves it there. A plain increment would overflow a signed int, which is
// undefined in C++.
TEST(TolvarAppTest, GeneralCountersStopAtIntMax) {
    MemoryPreferenceStore store;
    store.SetInt("GeneralStats.GameComplete", INT_MAX);
    store.SetInt("GeneralStats.GameWin", INT_MAX - 1);
    auto app = MakeApp(store);
    IStatisticsModel& stats = app->GetModel<IStatisticsModel>();
    stats.CountFinishedGame(true);
    EXPECT_EQ(stats.GameComplete().Value(), INT_MAX);
    EXPECT_EQ(stats.GameWin().Value(), INT_MAX);
    stats.CountFinishedGame(true);
    EXPECT_EQ(stats.GameWin().Value(), INT_MAX);
}

// ---- The stand-ins, as the round uses them --------------------------------------------------------

TEST(TolvarAppTest, GameEventsReachTheGivenServiceInTheirForms) {
    MemoryPreferenceStore store;
    RecordingAnalyticsService service("available");
    AnalyticsSystemProxy proxy(service);
    // Holds bare pointers, so the proxy and the service are declared before the app that uses
    // them.
    ServicePlatform platform{&proxy, &service, &service};
    auto app = TolvarApp::Create(store, [] { return 0.0; }, platform);
    IAnalyticsSystem& analytics = app->GetSystem<IAnalyticsSystem>();
    // A value that is neither 0 nor 1, so that the "User-Count" of the rate event can be traced to
    // this counter.
    app->GetSystem<IInviteToRateSystem>().InviteRatePanelShowCnt().SetValue(4);

    LogCapture log;
    analytics.LogStartGame();
    analytics.LogGameResult(true);
    analytics.LogGameResult(false);
    analytics.LogInviteToRateResult("Cancel");

    using Sent = RecordingAnalyticsService::Sent;
    // Compared as a whole list, so order, names and parameters must all match. Results and counts
    // are sent as texts: a win is "1", a loss "0", and the count "4".
    EXPECT_EQ(service.SentEvents(), (std::vector<Sent>{
                                        {"start_game", std::nullopt},
                                        {"end_game", AnalyticsParameters{{"win", "1"}}},
                                        {"end_game", AnalyticsParameters{{"win", "0"}}},
                                        {"Popover-Rate", AnalyticsParameters{{"Select", "Cancel"}, {"User-Count", "4"}}},
                                    }));
    EXPECT_TRUE(log.Contains("[IAnalyticsSystem] LogEvent: end_game win=1"));
}

TEST(TolvarAppTest, WithoutOutsideServicesEventsAreDroppedAndNothingIsStarted) {
    MemoryPreferenceStore store;
    auto app = MakeApp(store);
    // Cast to the concrete class, because the checks need its sent and cached events.
    auto& analytics = dynamic_cast<DefaultAnalyticsSystem&>(app->GetSystem<IAnalyticsSystem>());
    analytics.LogStartGame();
    // Without a service, analytics counts as failed. The event is then neither sent nor kept for
    // later, so the cache does not grow during play.
    EXPECT_TRUE(analytics.IsAnalyticsFail());
    EXPECT_TRUE(analytics.SentEvents().empty());
    EXPECT_EQ(analytics.CachedCount(), 0u);
}

}  // namespace
}  // namespace tolvar
