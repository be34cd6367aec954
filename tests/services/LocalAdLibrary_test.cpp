/*
 * Runs the ad library with short delays and watches it through listener callbacks and Snapshot().
 * Loading is asynchronous, so the tests count callbacks in atomics and poll for them, while
 * showing and closing an ad are checked straight after the call. The cases follow a load to
 * success, to failure and to being dropped by OnDestroy.
 */
#include "services/LocalAdLibrary.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "services/AdConfiguration.h"

namespace tolvar {
namespace {

using namespace std::chrono_literals;

// Polls for up to two seconds: the library answers from its own timer thread.
template <class F>
bool Eventually(F f) {
    // About 200 waits of 10 ms. The condition is evaluated once more after the loop, even when it
    // has just held, so it must have no side effects and must stay true once reached.
    for (int i = 0; i < 200 && !f(); ++i) std::this_thread::sleep_for(10ms);
    return f();
}

TEST(LocalAdLibraryTest, LoadsAfterItsDelayOrFailsWhenTheConfigurationSaysSo) {
    for (const bool fail : {false, true}) {
        LocalAdLibrary library({.mediationDelay = 5ms, .loadDelay = 20ms});
        AdSettings settings = AdSettings::OfBuild();
        // The configuration is built from these settings in the next statement, so the failing
        // names have to be set before it.
        if (fail) settings.mediationNetwork = settings.secondNetwork = "fail";
        library.Initialize(settings.domain, LocalAdConfig(settings));
        std::atomic<bool> mediation{false};
        library.SetMediationInitListener([&] { mediation = true; });
        library.OnCreate();
        auto banner = library.NewBannerView("banner", 2);
        auto listener = std::make_shared<AdListener>();
        std::atomic<int> successes{0}, failures{0};
        listener->onSuccess = [&] { ++successes; };
        listener->onFailure = [&](const std::string&) { ++failures; };
        banner->load(listener);
        EXPECT_FALSE(banner->isLoaded()) << "not at once";
        ASSERT_TRUE(Eventually([&] { return successes + failures > 0; }));
        // Mediation is due after 5 ms and the load after 20 ms, so the mediation callback is
        // expected to have run by the time the load has answered.
        EXPECT_TRUE(mediation.load());
        EXPECT_EQ(banner->isLoaded(), !fail);
        EXPECT_EQ(failures.load(), fail ? 1 : 0);

        banner->setVisibility(true);
        // Checked in both passes: the visible flag follows setVisibility even when the banner
        // failed to load.
        EXPECT_EQ(library.Snapshot().bannerVisible, true);
    }
}

TEST(LocalAdLibraryTest, AnInterstitialShowsOnceLoadedAndClosesWithItsControl) {
    LocalAdLibrary library({.mediationDelay = 1ms, .loadDelay = 5ms});
    const AdSettings settings = AdSettings::OfBuild();
    library.Initialize(settings.domain, LocalAdConfig(settings));
    library.OnCreate();
    IAdInterstitial* inter = library.GetInterstitialAd("inter");
    ASSERT_NE(inter, nullptr);
    EXPECT_FALSE(library.ShowInterAd("inter", 0)) << "nothing loaded yet";
    auto listener = std::make_shared<AdListener>();
    std::atomic<int> dismissed{0};
    listener->onDismiss = [&] { ++dismissed; };
    std::atomic<bool> loaded{false};
    listener->onSuccess = [&] { loaded = true; };
    inter->load(listener);
    ASSERT_TRUE(Eventually([&] { return loaded.load(); }));
    EXPECT_TRUE(library.ShowInterAd("inter", 0));
    EXPECT_TRUE(library.Snapshot().interstitialShowing);
    library.CloseInterstitial();
    EXPECT_FALSE(library.Snapshot().interstitialShowing);
    // There is no polling here, so onDismiss must have run before CloseInterstitial returns.
    EXPECT_EQ(dismissed.load(), 1);
}

}  // namespace
}  // namespace tolvar

namespace tolvar {
namespace {

TEST(LocalAdLibraryTest, CleaningUpWhileALoadIsDueDropsItSafely) {
    LocalAdLibrary library({.mediationDelay = 200ms, .loadDelay = 200ms});
    library.OnCreate();
    auto banner = library.NewBannerView("banner", 2);
    std::atomic<int> calls{0};
    auto listener = std::make_shared<AdListener>();
    listener->onSuccess = [&] { ++calls; };
    banner->load(listener);
    // At 20 ms the load, delayed by 200 ms, is still pending when OnDestroy comes. The later sleep
    // carries the test to about 320 ms, past that delay, before it checks that no callback
    // arrived.
    std::this_thread::sleep_for(20ms);  // the timer thread now waits for the load's moment
    library.OnDestroy();
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(calls.load(), 0);
    EXPECT_FALSE(library.Snapshot().bannerLoaded);
}

}  // namespace
}  // namespace tolvar
