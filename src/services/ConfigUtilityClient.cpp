/*
 * Carries the game's advert calls to the library and the library's events back. initialize
 * registers the listeners and starts the wait, InitialAdManager creates the banner view and the
 * interstitial in one task on the UI thread, and CallReady then tells the game. That task stores
 * adCreatingFinished_ after the pointers it fills, and the calls that need them test the flag
 * first, doing nothing or answering false until it is set. Events go the other way: a listener
 * posts to the MainThreadQueue, which calls the matching entry of Handlers.
 */
#include "services/ConfigUtilityClient.h"

#include <exception>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/UiThread.h"

namespace tolvar {

// The game's handlers. The library's listeners hold it weakly and reach it on the main thread
// only, where the client is destroyed, so a late event after the client has gone does nothing.
struct ConfigUtilityClient::Handlers {
    // An entry the game has not set is empty, and calling an empty std::function throws, so the
    // listeners test each one first.
    std::function<void()> bannerSuccess;
    std::function<void(const std::string&)> bannerFailure;
    std::function<void()> interDismiss, reward, rewardDismiss;
};


// The handlers exist from construction on, so the game can register them before initialize.
// Listeners look them up at delivery, so a later registration counts as well.
ConfigUtilityClient::ConfigUtilityClient(IAdLibrary* library, UiThread& ui, MainThreadQueue& main, AdSettings settings)
    : admanager_(library), ui_(ui), main_(main), settings_(std::move(settings)), handlers_(std::make_shared<Handlers>()) {}

ConfigUtilityClient::~ConfigUtilityClient() {
    // Work posted earlier may still name this client: let the UI thread finish it first.
    ui_.RunAndWait([] {});
}

void ConfigUtilityClient::initialize(Component* host, std::function<void()> initializeCallback) {
    host_ = host;
    initializeCallback_ = std::move(initializeCallback);
    isInitialed_ = true;

    const std::weak_ptr<Handlers> weak = handlers_;
    MainThreadQueue* main = &main_;
    // Copies of this lambda live on in the listeners after initialize returns, so it captures the
    // queue pointer and the weak pointer by value and nothing by reference.
    auto post = [main, weak](auto call) {
        main->Post([weak, call] {
            if (auto h = weak.lock()) call(*h);
        });
    };
    auto banner = std::make_shared<AdListener>();
    banner->onSuccess = [post] {
        Log::Info("banner ad loaded");
        post([](Handlers& h) { if (h.bannerSuccess) h.bannerSuccess(); });
    };
    banner->onFailure = [post](const std::string& error) {
        post([error](Handlers& h) { if (h.bannerFailure) h.bannerFailure(error); });
    };
    auto inter = std::make_shared<AdListener>();
    // Load results of interstitial and reward adverts end in the log; only the banner's are passed
    // on to the game's handlers.
    inter->onSuccess = [] { Log::Info("inter ad loaded"); };
    inter->onFailure = [](const std::string&) { Log::Info("inter ad failed to load"); };
    inter->onDismiss = [post] { post([](Handlers& h) { if (h.interDismiss) h.interDismiss(); }); };
    auto reward = std::make_shared<AdListener>();
    reward->onSuccess = [] { Log::Info("reward ad loaded"); };
    reward->onFailure = [](const std::string&) { Log::Info("reward ad failed to load"); };
    reward->onFinishWithReward = [post] { post([](Handlers& h) { if (h.reward) h.reward(); }); };
    reward->onDismiss = [post] { post([](Handlers& h) { if (h.rewardDismiss) h.rewardDismiss(); }); };
    bannerListener_ = banner;
    interadListener_ = inter;
    rewardListener_ = reward;
    nativeListener_ = std::make_shared<AdListener>();

    bool updatePending = false;
    if (admanager_ != nullptr) {
        admanager_->SetDebugOutput(false);
        for (const std::string& device : settings_.testDevices) admanager_->AddTestDevice(device);
        admanager_->SetAttributionIntegration(true);
        const std::string config = LocalAdConfig(settings_);
        Log::Info("[ConfigUtilityClient] initialize: local advert configuration " + config);
        admanager_->Initialize(settings_.domain, config);
        // The event that starts the set-up comes on the library's thread: the set-up itself runs
        // on the main thread, so it cannot race the waiting routine's.
        admanager_->SetOnConfigCenterUpdateListener([this, main, weak] {
            Log::Info("config center update successful");
            main->Post([this, weak] {
                // The client is the owner of Handlers, so an expired pointer means that this is
                // gone too. The test must come before any use of a member.
                if (weak.expired()) return;
                Log::Info("call initial Admanager in callback");
                InitialAdManager();
            });
        });
        updatePending = admanager_->CheckConfigUD();
    } else {
        Log::Warning("[ConfigUtilityClient] initialize: no advert library in this build");
    }

    if (host_ != nullptr) {
        // A pending configuration update gets 3 s to start the set-up itself. With none pending
        // the limit is 0, and the routine starts it after the first frame that adds time.
        host_->StartRoutine(WaitForReady(updatePending ? 3.0f : 0.0f));
    } else {
        // Without a host there is no routine to wait in, so the callback runs before initialize
        // returns, even if the set-up task is still queued.
        InitialAdManager();
        CallReady();
    }
}

void ConfigUtilityClient::SetPreferedBannerSize(BannerSize size) {
    if (isInitialed_) {
        Log::Error("SetPreferedBannerSize should called before ConfigUtilityClient.initialize()");
    }
    // InitialAdManager reads the size once, when the set-up begins. A call after initialize is
    // logged as an error but still stored, and it counts only if the set-up has not begun.
    preferedBannerSize_ = size;
}

// Both limits are measured in summed frame time. With timeout 3 the set-up is started after 3 s
// and the wait is given up after 6 s; with timeout 0 these are the first frame and 3 s. While the
// host has no engine the sum does not grow.
Routine ConfigUtilityClient::WaitForReady(float timeout) {
    float elapsed = 0.0f;
    bool startedSetUp = false;
    while (true) {
        if (adCreatingFinished_.load() && maxFinished_->load()) {
            CallReady();
            co_return;
        }
        co_await WaitFrame{};
        Engine* engine = host_ != nullptr ? host_->GetEngine() : nullptr;
        elapsed += engine != nullptr ? engine->GetTime().FrameDeltaTime() : 0.0f;
        // If the configuration event has already started the set-up, this call returns at once on
        // adCreating_, so the two starters cannot double it.
        if (!startedSetUp && elapsed > timeout) {
            Log::Info("timeout for wait config update");
            startedSetUp = true;
            InitialAdManager();
        }
        // Without a library no listener ever sets maxFinished_, so this is the branch that brings
        // the callback in such a build.
        if (elapsed > timeout + 3.0f) {
            Log::Info("final timeout for wait initialAdManager");
            adCreatingFinished_ = true;
            *maxFinished_ = true;
            CallReady();
            co_return;
        }
    }
}

void ConfigUtilityClient::CallReady() {
    if (readyCalled_) return;
    // Set before the call, so a callback that leads back here does not run a second time.
    readyCalled_ = true;
    if (initializeCallback_) initializeCallback_();
}

// The configuration event and the waiting routine both arrive on the main thread, so a plain bool
// is enough to let only the first one through.
void ConfigUtilityClient::InitialAdManager() {
    if (adCreating_) return;  // at most once
    Log::Info("Enter initialAdManager");
    adCreating_ = true;
    ++setUpRuns_;
    if (admanager_ == nullptr) {
        adCreatingFinished_ = true;
        return;
    }
    admanager_->SetPreferedBannerSize(static_cast<int>(preferedBannerSize_));
    const bool posted = ui_.Post([this] {
        try {
            // Held by the library, which may outlive the client: it shares the flag, not the client.
            admanager_->SetMediationInitListener([ready = maxFinished_] {
                Log::Info("Mediation Initialized");
                *ready = true;
            });
            admanager_->OnCreate();
            if (USEINTER) interad_ = admanager_->GetInterstitialAd("inter");
            if (USEBANNER) adview_ = admanager_->NewBannerView("banner", 2);
            admanager_->OnStart();
            admanager_->OnResume();
        } catch (const std::exception& e) {
            Log::Error(std::string("[ConfigUtilityClient] initialAdManager: ") + e.what());
        }
        // Standing after the try block, this also ends the wait when the library throws; what was
        // not created by then stays null, which the users of the pointers test. Storing the atomic
        // after the pointers makes them visible to a main-thread reader that sees true.
        adCreatingFinished_ = true;
    });
    // A refused task never runs, so nothing else would set the flag; the pointers stay null.
    if (!posted) adCreatingFinished_ = true;
}

IAdBannerView* ConfigUtilityClient::BannerView() const {
    return adCreatingFinished_.load() ? adview_.get() : nullptr;
}

bool ConfigUtilityClient::Blocking(std::function<void()> work) {
    // Reset has to come before Post. The other way round it could erase the Set of work that
    // finished at once, and the caller would wait the full 2 s for nothing.
    resetEvent_.Reset();
    // The work owns what it touches, so a query that timed out cannot write into a gone frame.
    if (!ui_.Post([work = std::move(work), this] {
            work();
            resetEvent_.Set();
        })) {
        return false;
    }
    if (resetEvent_.WaitFor(kQueryTimeout)) return true;
    Log::Warning("[ConfigUtilityClient] the user-interface thread did not answer in time");
    return false;
}

void ConfigUtilityClient::ShowBanner(int, BannerPosition pos) {
    if (IAdBannerView* view = BannerView()) {
        view->setPosition(static_cast<int>(pos));
        view->load(bannerListener_);
    }
}

void ConfigUtilityClient::SetBannerVisibility(bool show) {
    if (IAdBannerView* view = BannerView()) view->setVisibility(show);
}

bool ConfigUtilityClient::IsBannerLoaded() {
    IAdBannerView* view = BannerView();
    if (view == nullptr) return false;
    auto loaded = std::make_shared<std::atomic<bool>>(false);
    // A refused or late answer counts as not loaded. The flag is shared with the work, which may
    // still write it after this function has returned.
    if (!Blocking([view, loaded] { *loaded = view->isLoaded(); })) return false;
    return loaded->load();
}

void ConfigUtilityClient::UpdateOrientation(int targetOri) {
    if (admanager_ == nullptr) return;
    IAdBannerView* view = BannerView();
    // The manager is told of the turn even when there is no banner yet; an existing view is placed
    // again afterwards, in the same task.
    ui_.Post([this, targetOri, view] {
        admanager_->OnOritationChange(targetOri);
        if (view != nullptr) view->setPosition(2);
    });
}

void ConfigUtilityClient::ForceUpdateBannerPosition(BannerPosition pos) {
    if (IAdBannerView* view = BannerView()) view->setPosition(static_cast<int>(pos));
}

void ConfigUtilityClient::LoadInterstitial() {
    if (!adCreatingFinished_.load() || interad_ == nullptr) return;
    // The task carries its own copies of the pointer and the shared listener, so it does not read
    // members from the UI thread.
    ui_.Post([inter = interad_, listener = interadListener_] { inter->load(listener); });
}

Routine ConfigUtilityClient::ShowInterstitialCo(int placeid, std::function<void(bool)> callback) {
    if (!adCreatingFinished_.load() || interad_ == nullptr || admanager_ == nullptr) {
        Log::Info("initial error");
        if (callback) callback(false);
        co_return;
    }
    // -1 means no answer yet, 0 not shown, 1 shown. The routine looks once per frame instead of
    // blocking the game, and a refused task stores 0 itself, since otherwise the loop would never
    // end. After the first wait only the routine's own copies are used, not the client's members.
    auto answer = std::make_shared<std::atomic<int>>(-1);
    if (!ui_.Post([library = admanager_, placeid, answer] { *answer = library->ShowInterAd("inter", placeid) ? 1 : 0; })) {
        *answer = 0;
    }
    while (answer->load() < 0) co_await WaitFrame{};
    if (callback) callback(answer->load() == 1);
}

void ConfigUtilityClient::LoadRewardVideo() {
    if (!adCreatingFinished_.load() || admanager_ == nullptr) return;
    ui_.Post([library = admanager_, listener = rewardListener_] { library->LoadRewardAd(listener); });
}

void ConfigUtilityClient::LoadNativeAd() {
    // Native adverts are switched off: there is never a native object to load.
}

void ConfigUtilityClient::CleanUp() {
    if (IAdBannerView* view = BannerView()) view->destroy();
    // If the set-up never began, OnCreate was not posted and there is nothing to wind down.
    // Otherwise OnPause, OnStop and OnDestroy answer OnResume, OnStart and OnCreate in reverse
    // order.
    if (admanager_ == nullptr || !adCreating_) return;
    Blocking([library = admanager_] {
        library->OnPause();
        library->OnStop();
        library->OnDestroy();
    });
}

// Each of these setters replaces the earlier handler, and an empty function switches the event
// off. Call them on the main thread, where the posted events read the same fields without a lock.
void ConfigUtilityClient::OnBannerSuccess(std::function<void()> handler) { handlers_->bannerSuccess = std::move(handler); }
void ConfigUtilityClient::OnBannerFailure(std::function<void(const std::string&)> handler) {
    handlers_->bannerFailure = std::move(handler);
}
void ConfigUtilityClient::OnInterstitialDismiss(std::function<void()> handler) {
    handlers_->interDismiss = std::move(handler);
}
void ConfigUtilityClient::OnReward(std::function<void()> handler) { handlers_->reward = std::move(handler); }
void ConfigUtilityClient::OnRewardDismiss(std::function<void()> handler) { handlers_->rewardDismiss = std::move(handler); }

}  // namespace tolvar
