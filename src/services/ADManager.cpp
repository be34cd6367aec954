/*
 * Drives the ads through ConfigUtilityClient and decides the banner's visibility by the time
 * passed since a stored first date. OnCreate initializes the client, whose ready callback
 * registers the handlers, shows the banner and loads the other ad kinds. Showing the banner starts
 * a routine that waits for it to load before setting orientation and visibility; a failure starts
 * a delayed routine that shows it again.
 */
#include "services/ADManager.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "services/ConfigUtilityClient.h"

namespace tolvar {

ADManager::ADManager(IAdLibrary* library, UiThread& ui, MainThreadQueue& main, PreferenceStore& store, WallClock now)
    : configclient_(std::make_unique<ConfigUtilityClient>(library, ui, main)), store_(store), now_(std::move(now)) {}

ADManager::~ADManager() {
    // OnDestroy sets the flag, so CleanUp is not repeated here after it.
    if (!cleanedUp_) configclient_->CleanUp();
}

void ADManager::OnCreate() { configclient_->initialize(this, [this] { OnBridgeReady(); }); }

void ADManager::OnDestroy() {
    cleanedUp_ = true;
    configclient_->CleanUp();
}

void ADManager::OnBridgeReady() {
    configclient_->OnBannerSuccess([this] {
        Log::Info("Banner Success!");
        retryDelay_ = kFirstRetryDelay;
    });
    configclient_->OnBannerFailure([this](const std::string& error) {
        Log::Error("Banner Failure! " + error);
        // Read before the doubling, so the first failure waits kFirstRetryDelay and the next twice
        // that, up to kMaxRetryDelay; a success starts the sequence over.
        const float delay = retryDelay_;
        retryDelay_ = std::min(retryDelay_ * 2.0f, kMaxRetryDelay);
        StartRoutine(RetryBanner(delay));
    });
    ShowBanner();
    configclient_->OnInterstitialDismiss([] {});
    configclient_->LoadInterstitial();
    configclient_->OnReward([] {});
    configclient_->OnRewardDismiss([] {});
    configclient_->LoadRewardVideo();
    configclient_->LoadNativeAd();
}

void ADManager::ShowBanner() {
    configclient_->ShowBanner(0, BannerPosition::Bottom);
    StartRoutine(BannerPlacement());
}

Routine ADManager::RetryBanner(float delay) {
    co_await WaitSeconds{delay};
    ShowBanner();
}

Routine ADManager::BannerPlacement() {
    co_await WaitFrame{};
    while (!configclient_->IsBannerLoaded()) co_await WaitFrame{};
    // The desktop window is always landscape.
    configclient_->UpdateOrientation(2);
    co_await WaitFrame{};
    configclient_->SetBannerVisibility(CheckDate());
}

void ADManager::onOrientationChange() { StartRoutine(BannerPlacement()); }

Routine ADManager::showInterstitialAdCo() {
    bool shown = false;
    // The callback writes through a reference into this coroutine's frame, which stays alive while
    // the routine is suspended here.
    co_await configclient_->ShowInterstitialCo(0, [&shown](bool result) { shown = result; });
    Log::Info(std::string("show inter result ") + (shown ? "True" : "False"));
}

bool ADManager::CheckDate() {
    const std::time_t now = now_();
    std::time_t first = 0;
    if (!store_.HasKey(kFirstProgressDateKey)) {
        store_.SetString(kFirstProgressDateKey, FormatLocal(now));
    }
    if (!ParseLocal(store_.GetString(kFirstProgressDateKey), first)) {
        Log::Warning("[ADManager] CheckDate: FirstProgressDate does not parse; the grace period starts again");
        store_.SetString(kFirstProgressDateKey, FormatLocal(now));
        first = now;
    }
    // Strictly more than 345600 seconds: at exactly four days the result is still false, as it is
    // on the first run, when the difference is about zero.
    return std::difftime(now, first) > 4.0 * 24 * 60 * 60;
}

std::string ADManager::FormatLocal(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

bool ADManager::ParseLocal(const std::string& text, std::time_t& out) {
    if (text.size() != 19) return false;
    std::tm tm{};
    int consumed = 0;
    // %n stores the characters read so far without counting as a conversion, hence six results and
    // a separate check that all 19 were used.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                    &tm.tm_min, &tm.tm_sec, &consumed) != 6 ||
        consumed != 19) {
        return false;
    }
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    // The text carries no daylight-saving mark, so -1 leaves mktime to work it out.
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    // Exactly the written form: a field out of range (month 13) would be normalised by mktime.
    if (t == static_cast<std::time_t>(-1) || FormatLocal(t) != text) return false;
    out = t;
    return true;
}

}  // namespace tolvar
