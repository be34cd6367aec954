#pragma once
// The desktop's stand-in for the outside advert library: nothing is fetched or sent. It keeps
// the state of one test banner and one test interstitial, which the game draws itself (clearly
// marked as test adverts), and behaves like the library in time: the mediation layer reports
// ready a moment after OnCreate, and each load succeeds or fails after a delay.
//
// Told to fail by the local configuration: an advert kind whose entries all name the network
// "fail" never loads (each load reports a failure), which is how the game's failure paths are
// tried on the desktop.
//
// Thread-safe: the bridge calls it on the user-interface thread, the game's drawing reads
// Snapshot() on the main thread, and its own timer thread calls the listeners.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "services/IAdLibrary.h"

namespace tolvar {

class LocalAdLibrary final : public IAdLibrary {
public:
    struct Options {
        std::chrono::milliseconds mediationDelay{300};
        std::chrono::milliseconds loadDelay{800};
        bool configUpdatePending = false;
    };

    // What the game draws.
    struct View {
        bool bannerLoaded = false;
        bool bannerVisible = false;
        int bannerPosition = 2;
        bool interstitialShowing = false;
        int bannerLoads = 0;  // load requests, for the retry pacing
        int interstitialsShown = 0;
    };

    LocalAdLibrary();
    explicit LocalAdLibrary(Options options);
    ~LocalAdLibrary() override;
    LocalAdLibrary(const LocalAdLibrary&) = delete;
    LocalAdLibrary& operator=(const LocalAdLibrary&) = delete;

    View Snapshot() const;
    // The interstitial's close control (main thread): hides it and tells the dismissal listener.
    void CloseInterstitial();

    void SetDebugOutput(bool on) override;
    void Initialize(std::string_view domain, std::string_view localConfig) override;
    void SetOnConfigCenterUpdateListener(std::function<void()> listener) override;
    bool CheckConfigUD() override;

    void AddTestDevice(std::string_view id) override;
    void SetAttributionIntegration(bool on) override;
    void SetPreferedBannerSize(int size) override;
    void SetMediationInitListener(std::function<void()> listener) override;
    void OnCreate() override;
    void OnStart() override {}
    void OnResume() override {}
    void OnPause() override {}
    void OnStop() override {}
    void OnDestroy() override;
    IAdInterstitial* GetInterstitialAd(std::string_view name) override;
    std::unique_ptr<IAdBannerView> NewBannerView(std::string_view name, int kind) override;
    bool ShowInterAd(std::string_view name, int placeId) override;
    void LoadRewardAd(std::shared_ptr<const AdListener> listener) override;
    void OnOritationChange(int orientation) override;

private:
    class Banner;
    class Interstitial;
    using Clock = std::chrono::steady_clock;

    void After(std::chrono::milliseconds delay, std::function<void()> work);
    void TimerLoop();
    void LoadBanner(std::shared_ptr<const AdListener> listener);
    void LoadInterstitial(std::shared_ptr<const AdListener> listener);

    Options options_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::multimap<Clock::time_point, std::function<void()>> due_;  // guarded by mutex_
    bool stopping_ = false;                                        // guarded by mutex_
    View view_;                                                    // guarded by mutex_
    bool bannerFails_ = false;                                     // from the local configuration
    bool interFails_ = false;
    bool interLoaded_ = false;                   // guarded by mutex_
    std::shared_ptr<const AdListener> interListener_;  // guarded by mutex_
    std::function<void()> mediationListener_;    // guarded by mutex_
    std::function<void()> configListener_;       // guarded by mutex_
    std::unique_ptr<Interstitial> interstitial_;
    std::thread timer_;  // last: starts once the members above exist
};

}  // namespace tolvar
