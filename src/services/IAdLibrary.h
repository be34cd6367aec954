#pragma once
// The outside advert-and-remote-configuration library, as the game's bridge (ConfigUtilityClient)
// sees it: a configuration singleton, an advert manager, banner views and interstitials, and
// the listener objects the library calls back.
//
// Every call that touches a view (and every manager life-cycle call) is made on the platform's
// user-interface thread by the bridge. The library calls its listeners from its own threads;
// the bridge hands what the game needs to the main thread.
//
// Implementation here: LocalAdLibrary, the desktop stand-in (test adverts drawn by the game,
// nothing fetched).

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tolvar {

enum class BannerSize { Banner_Smart = 1, Banner_Height_50 = 2, Banner_Height_90 = 3, Banner_320_50 = 4, Banner_768_90 = 5,
                        Banner_Adaptive = 6 };
enum class BannerPosition { Top = 1, Bottom = 2 };

// One listener shape for every advert kind; a kind leaves unused events empty. Shared, so the
// library may hold it as long as it likes.
struct AdListener {
    std::function<void()> onSuccess;
    std::function<void(const std::string& error)> onFailure;
    std::function<void()> onClick;
    std::function<void(const std::string& source, const std::string& id)> onShow;
    std::function<void()> onDismiss;
    std::function<void()> onFinishWithReward;
};

class IAdBannerView {
public:
    virtual ~IAdBannerView() = default;
    virtual void setPosition(int position) = 0;
    virtual void load(std::shared_ptr<const AdListener> listener) = 0;
    virtual void setVisibility(bool show) = 0;
    virtual bool isLoaded() const = 0;
    virtual void destroy() = 0;
};

class IAdInterstitial {
public:
    virtual ~IAdInterstitial() = default;
    virtual void load(std::shared_ptr<const AdListener> listener) = 0;
};

class IAdLibrary {
public:
    virtual ~IAdLibrary() = default;

    // The configuration singleton.
    virtual void SetDebugOutput(bool on) = 0;
    virtual void Initialize(std::string_view domain, std::string_view localConfig) = 0;
    virtual void SetOnConfigCenterUpdateListener(std::function<void()> listener) = 0;
    virtual bool CheckConfigUD() = 0;

    // The advert manager.
    virtual void AddTestDevice(std::string_view id) = 0;
    virtual void SetAttributionIntegration(bool on) = 0;
    virtual void SetPreferedBannerSize(int size) = 0;
    virtual void SetMediationInitListener(std::function<void()> listener) = 0;
    virtual void OnCreate() = 0;
    virtual void OnStart() = 0;
    virtual void OnResume() = 0;
    virtual void OnPause() = 0;
    virtual void OnStop() = 0;
    virtual void OnDestroy() = 0;
    virtual IAdInterstitial* GetInterstitialAd(std::string_view name) = 0;
    virtual std::unique_ptr<IAdBannerView> NewBannerView(std::string_view name, int kind) = 0;
    virtual bool ShowInterAd(std::string_view name, int placeId) = 0;
    virtual void LoadRewardAd(std::shared_ptr<const AdListener> listener) = 0;
    virtual void OnOritationChange(int orientation) = 0;
};

}  // namespace tolvar
