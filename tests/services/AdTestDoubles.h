/*
 * Lets a test decide how the advert library behaves and see what was asked of it. A test sets the
 * script flags first, runs frames, and then reads the counters and recorded arguments. The
 * counters and flags that calls into the library change are atomic, because those calls can come
 * from another thread than the test's. Each frame ends only after the user-interface thread has
 * caught up, so the plain recorded fields are read between frames.
 */
#pragma once
// A scriptable advert library for the bridge and pacing tests, and a frame driver that runs the
// engine, lets the user-interface thread finish and drains the main-thread queue each frame.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/UiThread.h"
#include "services/IAdLibrary.h"

namespace tolvar {

class FakeAdLibrary final : public IAdLibrary {
public:
    // Script.
    bool mediationAnswers = true;   // the mediation listener is called from OnCreate
    // Only the answer of CheckConfigUD. The fake stores the configuration listener but does not
    // call it, so a test that wants the update to arrive calls configListener itself.
    bool updatePending = false;
    bool bannerLoads = true;        // else every load reports a failure at once
    bool interstitialReady = true;

    // Record.
    std::atomic<int> creates{0}, bannerLoadCalls{0}, showInterCalls{0}, destroys{0};
    std::atomic<bool> bannerVisible{false};
    std::function<void()> configListener;

    // Writes its calls into the library that made it through a reference, so the library must
    // outlive every banner view.
    class Banner final : public IAdBannerView {
    public:
        explicit Banner(FakeAdLibrary& lib) : lib_(lib) {}
        void setPosition(int) override {}
        // The listener is called before load returns. loaded_ is set ahead of onSuccess so that a
        // listener asking isLoaded already gets true.
        void load(std::shared_ptr<const AdListener> listener) override {
            ++lib_.bannerLoadCalls;
            if (lib_.bannerLoads) {
                loaded_ = true;
                if (listener->onSuccess) listener->onSuccess();
            } else if (listener->onFailure) {
                // Both callbacks are tested before use because calling an empty std::function
                // throws.
                listener->onFailure("no fill");
            }
        }
        void setVisibility(bool show) override { lib_.bannerVisible = show; }
        bool isLoaded() const override { return loaded_; }
        void destroy() override { loaded_ = false; }

    private:
        FakeAdLibrary& lib_;
        std::atomic<bool> loaded_{false};
    };
    class Inter final : public IAdInterstitial {
    public:
        // Reports nothing to its listener; whether an interstitial can be shown is decided by
        // interstitialReady alone.
        void load(std::shared_ptr<const AdListener>) override {}
    };

    void SetDebugOutput(bool) override {}
    // The text is copied because a string_view need not stay valid after the call.
    void Initialize(std::string_view, std::string_view config) override { localConfig = std::string(config); }
    void SetOnConfigCenterUpdateListener(std::function<void()> l) override { configListener = std::move(l); }
    bool CheckConfigUD() override { return updatePending; }
    void AddTestDevice(std::string_view id) override { testDevices.emplace_back(id); }
    void SetAttributionIntegration(bool) override {}
    void SetPreferedBannerSize(int size) override { bannerSize = size; }
    void SetMediationInitListener(std::function<void()> l) override { mediation = std::move(l); }
    // Answers mediation from inside the call, so the listener has to be set before OnCreate or it
    // is never called.
    void OnCreate() override {
        ++creates;
        if (mediationAnswers && mediation) mediation();
    }
    void OnStart() override {}
    void OnResume() override {}
    void OnPause() override {}
    void OnStop() override {}
    void OnDestroy() override { ++destroys; }
    // Points to a member of this object: the caller must not delete it or use it after the library
    // is gone.
    IAdInterstitial* GetInterstitialAd(std::string_view) override { return &inter_; }
    std::unique_ptr<IAdBannerView> NewBannerView(std::string_view, int) override { return std::make_unique<Banner>(*this); }
    // Counts attempts, including those answered with false.
    bool ShowInterAd(std::string_view, int) override {
        ++showInterCalls;
        return interstitialReady;
    }
    void LoadRewardAd(std::shared_ptr<const AdListener>) override {}
    void OnOritationChange(int) override {}

    std::string localConfig;
    std::vector<std::string> testDevices;
    int bannerSize = 0;

private:
    std::function<void()> mediation;
    Inter inter_;
};

struct AdFrames {
    Engine engine;
    UiThread ui;
    MainThreadQueue main;

    // The order lets a request make its round trip in one frame: the step hands out work, the
    // empty task waits for the user-interface thread to reach it, and the drain runs the answers
    // on the calling thread. A routine waiting for such an answer sees it at the next step.
    void Frame(float dt = 0.1f) {
        engine.Step(dt);
        ui.RunAndWait([] {});
        main.Drain();
    }
    // Runs whole frames, so 0.25 seconds at 0.1 takes three. The small margin keeps rounding in
    // the summed float from adding a frame when s is a multiple of dt.
    void Seconds(float s, float dt = 0.1f) {
        for (float t = 0.0f; t < s - 1e-4f; t += dt) Frame(dt);
    }
};

}  // namespace tolvar
