#pragma once
// Advert pacing on the table: an interstitial is attempted when a new game begins, at most once
// every 30 s of play (frame time, which does not run while the game is in the background), and
// the banner follows the table (shown with it, hidden in the settings) once 4 days have passed
// since the first start; then the bottom button bar is lifted to make room for it.

#include "engine/core/Component.h"

namespace tolvar {

class ADManager;
class RectNode;

class Ad final : public Component {
public:
    static constexpr float kInterstitialInterval = 30.0f;

    // adm must outlive the component; BottomMenu may be null (no bar to lift).
    Ad(ADManager& adm, RectNode* BottomMenu) : adm_(adm), BottomMenu_(BottomMenu) {}

    void onShowInterAd();
    void toggleBanner(bool show, bool ifMoveCard);
    void toggleBanner();

    bool bannerShow() const { return bannerShow_; }
    bool ifOver4Days() const { return ifOver4Days_; }
    float interADInterval() const { return interADInterval_; }

protected:
    void Start() override;
    void Update() override;

private:
    void LogLoaded();

    ADManager& adm_;
    RectNode* BottomMenu_;
    bool bannerShow_ = false;
    float interADInterval_ = 0.0f;
    bool ifOver4Days_ = false;
};

}  // namespace tolvar
