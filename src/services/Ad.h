#pragma once
// Advert pacing on the table: an interstitial is attempted when a new game begins, at most once
// every 30 s of play (frame time, which does not run while the game is in the background), and
// the banner follows the table (shown with it, hidden in the settings) once 4 days have passed
// since the first start; then the bottom button bar is lifted to make room for it.

#include <functional>
#include <utility>

#include "engine/core/Component.h"

namespace tolvar {

class ADManager;
class RectNode;

class Ad final : public Component {
public:
    static constexpr float kInterstitialInterval = 30.0f;

    // adm must outlive the component; BottomMenu may be null (no bar to lift). makeRoom, when
    // given, is called where the bar is lifted, for a table that makes room in its own way.
    Ad(ADManager& adm, RectNode* BottomMenu, std::function<void()> makeRoom = {})
        : adm_(adm), BottomMenu_(BottomMenu), makeRoom_(std::move(makeRoom)) {}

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
    std::function<void()> makeRoom_;
    bool bannerShow_ = false;
    float interADInterval_ = 0.0f;
    bool ifOver4Days_ = false;
};

}  // namespace tolvar
