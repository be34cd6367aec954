#pragma once
// The advert manager: owns the bridge to the advert library, requests the adverts once the
// bridge is ready, keeps the banner placed, and decides from the first-start date whether the
// banner may be seen (not in the first 4 days).
//
// A banner that fails to load is requested again after a delay that starts at 1 s and doubles
// up to 60 s (back to 1 s after a success): with no network or no fill, retrying at once would
// flood the bridge and the log for as long as the game runs.
//
// The first-start date is the preference entry "FirstProgressDate", "yyyy-MM-dd HH:mm:ss" in
// local time, written once, on the first query. An entry that does not parse in that form is
// replaced by the present moment, as a fresh install would write it.

#include <ctime>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "services/IConfigUtilityClient.h"

namespace tolvar {

class IAdLibrary;
class MainThreadQueue;
class PreferenceStore;
class UiThread;

class ADManager final : public Component {
public:
    using WallClock = std::function<std::time_t()>;
    static constexpr const char* kFirstProgressDateKey = "FirstProgressDate";
    static constexpr float kFirstRetryDelay = 1.0f;
    static constexpr float kMaxRetryDelay = 60.0f;

    // library may be null (no advert library); the rest must outlive the component.
    ADManager(IAdLibrary* library, UiThread& ui, MainThreadQueue& main, PreferenceStore& store,
              WallClock now = [] { return std::time(nullptr); });
    ~ADManager() override;

    bool CheckDate();
    Routine showInterstitialAdCo();
    void onOrientationChange();

    IConfigUtilityClient& configclient() { return *configclient_; }
    float NextBannerRetryDelay() const { return retryDelay_; }

    // "yyyy-MM-dd HH:mm:ss" in local time, and back (nullopt-like: false when it does not parse).
    static std::string FormatLocal(std::time_t t);
    static bool ParseLocal(const std::string& text, std::time_t& out);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnBridgeReady();
    void ShowBanner();
    Routine BannerPlacement();
    Routine RetryBanner(float delay);

    std::unique_ptr<IConfigUtilityClient> configclient_;
    PreferenceStore& store_;
    WallClock now_;
    float retryDelay_ = kFirstRetryDelay;
    bool cleanedUp_ = false;
};

}  // namespace tolvar
