/*
 * Asks ADManager once, in Start, whether the banner may be seen and lets the toggles obey that
 * stored answer, while Update gathers the frame time that onShowInterAd checks and resets.
 */
#include "services/Ad.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/RectNode.h"
#include "services/ADManager.h"

namespace tolvar {

void Ad::Start() {
    ifOver4Days_ = adm_.CheckDate();
    if (ifOver4Days_) {
        bannerShow_ = true;
        if (BottomMenu_ != nullptr) BottomMenu_->SetAnchoredPosition({0.0f, 274.0f});
        if (makeRoom_) makeRoom_();
    }
}

void Ad::Update() {
    if (Engine* engine = GetEngine()) interADInterval_ += engine->GetTime().FrameDeltaTime();
}

void Ad::onShowInterAd() {
    // The sum starts at 0, so the first interstitial waits too: 29.9 returns and keeps counting,
    // 30.0 goes on and restarts the sum, whatever the routine achieves.
    if (interADInterval_ < kInterstitialInterval) return;
    adm_.StartRoutine(adm_.showInterstitialAdCo());
    interADInterval_ = 0.0f;
}

void Ad::toggleBanner(bool show, bool) {
    if (!ifOver4Days_) return;
    bannerShow_ = show;
    adm_.configclient().SetBannerVisibility(show);
    LogLoaded();
}

void Ad::toggleBanner() {
    if (!ifOver4Days_) return;
    bannerShow_ = !bannerShow_;
    adm_.configclient().SetBannerVisibility(bannerShow_);
    LogLoaded();
}

void Ad::LogLoaded() {
    Log::Info(std::string("[Ad] toggleBanner: banner loaded ") + (adm_.configclient().IsBannerLoaded() ? "true" : "false"));
}

}  // namespace tolvar
