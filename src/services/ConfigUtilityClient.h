#pragma once
// The bridge to the outside advert-and-remote-configuration library (IAdLibrary).
//
// initialize() hands the library the remote-configuration domain and the local advert
// configuration, then waits on the host component (a routine, once per frame) for two things:
// the advert manager's set-up (started by the library's configuration-updated event, or by the
// routine once a configuration update is no longer awaited) and the mediation layer's ready
// event. The ready callback comes exactly once: when both have reported, or after the time-outs
// ("timeout for wait config update", then "final timeout for wait initialAdManager" 3 s later).
//
// Threads: view and manager calls go to the user-interface thread (UiThread); the blocking
// queries (IsBannerLoaded, CleanUp) wait on one reset event for it, from the main thread only,
// and give up after a bounded wait instead of hanging the game. The library's listener calls
// come on its own threads: the flags they set are atomics written once, and the game's
// handlers are handed to the main thread through the MainThreadQueue.
//
// Without a library (a build without the advert stand-in) every operation does nothing or
// answers false, and the callback still comes after the time-outs.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "services/AdConfiguration.h"
#include "services/IConfigUtilityClient.h"
#include "services/ResetEvent.h"

namespace tolvar {

class MainThreadQueue;
class UiThread;

class ConfigUtilityClient final : public IConfigUtilityClient {
public:
    static constexpr bool USEBANNER = true;
    static constexpr bool USEINTER = true;
    static constexpr bool USENATIVE = false;
    static constexpr std::chrono::milliseconds kQueryTimeout{2000};

    // library may be null; ui and main must outlive the client.
    ConfigUtilityClient(IAdLibrary* library, UiThread& ui, MainThreadQueue& main, AdSettings settings = AdSettings::OfBuild());
    ~ConfigUtilityClient() override;
    ConfigUtilityClient(const ConfigUtilityClient&) = delete;
    ConfigUtilityClient& operator=(const ConfigUtilityClient&) = delete;

    void initialize(Component* host, std::function<void()> initializeCallback) override;
    void SetPreferedBannerSize(BannerSize size) override;

    void ShowBanner(int placeid, BannerPosition pos) override;
    void SetBannerVisibility(bool show) override;
    bool IsBannerLoaded() override;
    void UpdateOrientation(int targetOri) override;
    void ForceUpdateBannerPosition(BannerPosition pos) override;
    void LoadInterstitial() override;
    Routine ShowInterstitialCo(int placeid, std::function<void(bool)> callback) override;
    void LoadRewardVideo() override;
    void LoadNativeAd() override;
    void CleanUp() override;

    void OnBannerSuccess(std::function<void()> handler) override;
    void OnBannerFailure(std::function<void(const std::string&)> handler) override;
    void OnInterstitialDismiss(std::function<void()> handler) override;
    void OnReward(std::function<void()> handler) override;
    void OnRewardDismiss(std::function<void()> handler) override;

    bool isInitialed() const { return isInitialed_; }
    bool adCreating() const { return adCreating_; }
    bool adCreatingFinished() const { return adCreatingFinished_.load(); }
    bool maxFinished() const { return maxFinished_->load(); }
    int SetUpRuns() const { return setUpRuns_; }

private:
    struct Handlers;

    void InitialAdManager();
    Routine WaitForReady(float timeout);
    void CallReady();
    // Runs on the UI thread and waits for it; false when it did not answer in time.
    bool Blocking(std::function<void()> work);
    IAdBannerView* BannerView() const;  // null until the set-up has finished

    IAdLibrary* admanager_;
    UiThread& ui_;
    MainThreadQueue& main_;
    AdSettings settings_;
    std::shared_ptr<Handlers> handlers_;
    std::shared_ptr<const AdListener> bannerListener_, interadListener_, rewardListener_, nativeListener_;
    std::unique_ptr<IAdBannerView> adview_;  // written on the UI thread before adCreatingFinished_
    IAdInterstitial* interad_ = nullptr;     // likewise
    bool isInitialed_ = false;
    bool adCreating_ = false;
    std::atomic<bool> adCreatingFinished_{false};
    std::shared_ptr<std::atomic<bool>> maxFinished_ = std::make_shared<std::atomic<bool>>(false);
    bool readyCalled_ = false;
    int setUpRuns_ = 0;
    std::function<void()> initializeCallback_;
    Component* host_ = nullptr;
    BannerSize preferedBannerSize_ = BannerSize::Banner_Adaptive;
    ResetEvent resetEvent_;
};

}  // namespace tolvar
