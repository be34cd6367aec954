/*
 * Imitates an advert library with one timer thread: requests queue work through After, and
 * TimerLoop runs each piece when it is due, which updates the shared state and calls the listener.
 * Initialize settles from the local configuration whether each kind loads or fails, so it belongs
 * before the first load. An interstitial goes from loaded to showing in ShowInterAd, and
 * CloseInterstitial ends it and asks for the next. The view and the queue share one mutex, which
 * is released before a listener is called.
 */
#include "services/LocalAdLibrary.h"

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace tolvar {
namespace {

// True when every entry of the kind names the network "fail" (or the kind has no entries).
bool KindFails(const nlohmann::json& config, const char* kind) {
    // The entries are an array under "ad", then the kind, then "ad" again. A break anywhere on
    // that path, including text that did not parse, counts as failing. With the types "fail" and
    // "x" in the array the result is false, because the second entry can load.
    const nlohmann::json* ad = config.is_object() && config.contains("ad") ? &config["ad"] : nullptr;
    if (ad == nullptr || !ad->is_object() || !ad->contains(kind)) return true;
    const nlohmann::json& entry = (*ad)[kind];
    if (!entry.is_object() || !entry.contains("ad") || !entry["ad"].is_array()) return true;
    for (const nlohmann::json& network : entry["ad"]) {
        // An object without a type reads as an empty string, so it counts as able to load; an
        // entry that is not an object is passed over.
        if (network.is_object() && network.value("type", std::string()) != "fail") return false;
    }
    return true;
}

}  // namespace

// Holds no state of its own: every Banner reads and writes the library's single view, so two of
// them would control the same test banner. The library must outlive it.
class LocalAdLibrary::Banner final : public IAdBannerView {
public:
    explicit Banner(LocalAdLibrary& library) : library_(library) {}
    void setPosition(int position) override {
        std::lock_guard lock(library_.mutex_);
        library_.view_.bannerPosition = position;
    }
    void load(std::shared_ptr<const AdListener> listener) override { library_.LoadBanner(std::move(listener)); }
    void setVisibility(bool show) override {
        std::lock_guard lock(library_.mutex_);
        library_.view_.bannerVisible = show;
    }
    bool isLoaded() const override {
        std::lock_guard lock(library_.mutex_);
        return library_.view_.bannerLoaded;
    }
    // Clears only the loaded and visible flags; the position and the count of load requests stay.
    void destroy() override {
        std::lock_guard lock(library_.mutex_);
        library_.view_.bannerLoaded = false;
        library_.view_.bannerVisible = false;
    }

private:
    LocalAdLibrary& library_;
};

// Only forwards the load. Showing goes through the library's ShowInterAd, and the loaded flag
// lives there too.
class LocalAdLibrary::Interstitial final : public IAdInterstitial {
public:
    explicit Interstitial(LocalAdLibrary& library) : library_(library) {}
    void load(std::shared_ptr<const AdListener> listener) override { library_.LoadInterstitial(std::move(listener)); }

private:
    LocalAdLibrary& library_;
};

LocalAdLibrary::LocalAdLibrary() : LocalAdLibrary(Options{}) {}

LocalAdLibrary::LocalAdLibrary(Options options) : options_(options), timer_([this] { TimerLoop(); }) {}

// Work still queued is dropped, not run. The flag is set under the lock so that the timer thread
// cannot miss it between its test and its wait, and the lock is released before the join because
// that thread needs it to leave its loop. The join also waits for a listener already running, so
// the library must not be destroyed from one of its own listeners.
LocalAdLibrary::~LocalAdLibrary() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        due_.clear();
    }
    wake_.notify_all();
    timer_.join();
}

LocalAdLibrary::View LocalAdLibrary::Snapshot() const {
    std::lock_guard lock(mutex_);
    return view_;
}

// Does nothing unless an interstitial is showing, so a second close tells nobody. The listener is
// copied under the lock and called outside it, since the mutex is not recursive and
// LoadInterstitial takes it again through After.
void LocalAdLibrary::CloseInterstitial() {
    std::shared_ptr<const AdListener> listener;
    {
        std::lock_guard lock(mutex_);
        if (!view_.interstitialShowing) return;
        view_.interstitialShowing = false;
        listener = interListener_;
    }
    if (listener != nullptr && listener->onDismiss) listener->onDismiss();
    // Like the real library: the next one is fetched once this one is gone.
    if (listener != nullptr) LoadInterstitial(listener);
}

void LocalAdLibrary::SetDebugOutput(bool) {}

void LocalAdLibrary::Initialize(std::string_view domain, std::string_view localConfig) {
    // With exceptions turned off, malformed text gives a discarded value instead of a throw, and
    // KindFails then reports both kinds as failing.
    const nlohmann::json config = nlohmann::json::parse(localConfig, nullptr, false);
    bannerFails_ = KindFails(config, "banner");
    interFails_ = KindFails(config, "inter");
    Log::Info("[LocalAdLibrary] Initialize: remote configuration at " + std::string(domain) +
              " not fetched (test adverts only); banner " + (bannerFails_ ? "fails" : "loads") + ", interstitial " +
              (interFails_ ? "fails" : "loads"));
    if (options_.configUpdatePending) {
        // The listener is looked up when the delay ends, not now, so one set after this call but
        // before then is still told.
        After(options_.mediationDelay, [this] {
            std::function<void()> listener;
            {
                std::lock_guard lock(mutex_);
                listener = configListener_;
            }
            if (listener) listener();
        });
    }
}

void LocalAdLibrary::SetOnConfigCenterUpdateListener(std::function<void()> listener) {
    std::lock_guard lock(mutex_);
    configListener_ = std::move(listener);
}

bool LocalAdLibrary::CheckConfigUD() { return options_.configUpdatePending; }
void LocalAdLibrary::AddTestDevice(std::string_view) {}
void LocalAdLibrary::SetAttributionIntegration(bool) {}
void LocalAdLibrary::SetPreferedBannerSize(int) {}

void LocalAdLibrary::SetMediationInitListener(std::function<void()> listener) {
    std::lock_guard lock(mutex_);
    mediationListener_ = std::move(listener);
}

void LocalAdLibrary::OnCreate() {
    // An existing object is kept on a repeated OnCreate, so a pointer handed out by
    // GetInterstitialAd stays valid.
    if (!interstitial_) interstitial_ = std::make_unique<Interstitial>(*this);
    After(options_.mediationDelay, [this] {
        std::function<void()> listener;
        {
            std::lock_guard lock(mutex_);
            listener = mediationListener_;
        }
        if (listener) listener();
    });
}

// Cancels the work still queued and forgets what was loaded or shown. The timer thread, the
// interstitial object and the mediation and configuration listeners remain, so OnCreate can be
// called again.
void LocalAdLibrary::OnDestroy() {
    std::lock_guard lock(mutex_);
    due_.clear();
    view_ = View{};
    interLoaded_ = false;
    interListener_.reset();
}

// Null until the first OnCreate.
IAdInterstitial* LocalAdLibrary::GetInterstitialAd(std::string_view) { return interstitial_.get(); }

std::unique_ptr<IAdBannerView> LocalAdLibrary::NewBannerView(std::string_view, int) {
    return std::make_unique<Banner>(*this);
}

// Showing uses up the load: after a true result the next call returns false until this
// interstitial is closed and another load has succeeded.
bool LocalAdLibrary::ShowInterAd(std::string_view, int) {
    std::lock_guard lock(mutex_);
    if (!interLoaded_ || view_.interstitialShowing) return false;
    interLoaded_ = false;
    view_.interstitialShowing = true;
    ++view_.interstitialsShown;
    return true;
}

void LocalAdLibrary::LoadRewardAd(std::shared_ptr<const AdListener> listener) {
    // Rewarded adverts are requested but never shown: report a load and keep nothing.
    After(options_.loadDelay, [listener] {
        if (listener != nullptr && listener->onSuccess) listener->onSuccess();
    });
}

void LocalAdLibrary::OnOritationChange(int) {}

// The request is counted at once and the result comes after the delay, so failed loads are counted
// as well.
void LocalAdLibrary::LoadBanner(std::shared_ptr<const AdListener> listener) {
    {
        std::lock_guard lock(mutex_);
        ++view_.bannerLoads;
    }
    After(options_.loadDelay, [this, listener] {
        if (bannerFails_) {
            if (listener != nullptr && listener->onFailure) listener->onFailure("no fill (told to fail)");
            return;
        }
        {
            std::lock_guard lock(mutex_);
            view_.bannerLoaded = true;
        }
        if (listener != nullptr && listener->onSuccess) listener->onSuccess();
    });
}

void LocalAdLibrary::LoadInterstitial(std::shared_ptr<const AdListener> listener) {
    After(options_.loadDelay, [this, listener] {
        if (interFails_) {
            if (listener != nullptr && listener->onFailure) listener->onFailure("no fill (told to fail)");
            return;
        }
        {
            std::lock_guard lock(mutex_);
            interLoaded_ = true;
            // Kept only on success, so CloseInterstitial tells the listener of the latest load
            // that succeeded.
            interListener_ = listener;
        }
        if (listener != nullptr && listener->onSuccess) listener->onSuccess();
    });
}

// Work due at the same moment keeps its queueing order, as a multimap places equal keys in order
// of insertion. The wake-up is needed because new work may be due first: with the default delays,
// a 300 ms entry can arrive while the thread sleeps towards an 800 ms one.
void LocalAdLibrary::After(std::chrono::milliseconds delay, std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        due_.emplace(Clock::now() + delay, std::move(work));
    }
    wake_.notify_all();
}

// Holds the lock except while waiting or running work. After each wait it starts again from the
// top, because the wake may be spurious, a stop, or an earlier entry now at the front.
void LocalAdLibrary::TimerLoop() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (due_.empty()) {
            wake_.wait(lock);
            continue;
        }
        const auto first = due_.begin();
        // A copy: the map may be cleared while the wait has the lock released.
        const Clock::time_point when = first->first;
        if (Clock::now() < when) {
            wake_.wait_until(lock, when);
            continue;
        }
        // Taken out and erased before the lock is released: while the work runs, other calls may
        // add to the map or clear it, and the iterator could no longer be relied on.
        std::function<void()> work = std::move(first->second);
        due_.erase(first);
        lock.unlock();
        work();  // listeners run without the lock: they may call back in
        lock.lock();
    }
}

}  // namespace tolvar
