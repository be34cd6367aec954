#pragma once
// The game's side of the advert-and-remote-configuration library (see ConfigUtilityClient).
// Main thread only. Event handlers registered here run on the main thread.

#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "services/IAdLibrary.h"

namespace tolvar {

class Component;

class IConfigUtilityClient {
public:
    virtual ~IConfigUtilityClient() = default;

    // The callback comes exactly once: when the set-up and the mediation layer are ready, or
    // after the waiting routine's time-outs (a little over 3 s, 6 s with a configuration update
    // pending). The host runs the waiting routine and must outlive it.
    virtual void initialize(Component* host, std::function<void()> initializeCallback) = 0;
    virtual void SetPreferedBannerSize(BannerSize size) = 0;

    virtual void ShowBanner(int placeid, BannerPosition pos) = 0;
    virtual void SetBannerVisibility(bool show) = 0;
    virtual bool IsBannerLoaded() = 0;
    virtual void UpdateOrientation(int targetOri) = 0;
    virtual void ForceUpdateBannerPosition(BannerPosition pos) = 0;
    virtual void LoadInterstitial() = 0;
    // A routine for the caller's component: asks for the interstitial, waits (a frame at a
    // time) for the answer, then calls callback(shown).
    virtual Routine ShowInterstitialCo(int placeid, std::function<void(bool)> callback) = 0;
    virtual void LoadRewardVideo() = 0;
    virtual void LoadNativeAd() = 0;
    virtual void CleanUp() = 0;

    // The game's handlers for the banner's load results and the advert events it uses.
    virtual void OnBannerSuccess(std::function<void()> handler) = 0;
    virtual void OnBannerFailure(std::function<void(const std::string&)> handler) = 0;
    virtual void OnInterstitialDismiss(std::function<void()> handler) = 0;
    virtual void OnReward(std::function<void()> handler) = 0;
    virtual void OnRewardDismiss(std::function<void()> handler) = 0;
};

}  // namespace tolvar
