#pragma once
// Draws the advert stand-in's test adverts where the advert bridge placed them: a banner along
// the bottom of the window while the library says it is loaded and visible, and a full-screen
// test interstitial with a close control while one is showing. Both are marked as test adverts.
//
// The library's state is read once a frame (a small copy under its lock); the nodes change only
// when it did, so a quiet frame does nothing.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "app/screens/ScreenKit.h"
#include "services/LocalAdLibrary.h"

namespace tolvar {

class Button;
class RectNode;
class ScreenKit;

class AdOverlay final : public Component {
public:
    static constexpr float kReferenceHeight = ScreenKit::kHeight;  // the canvas's height in its units
    static constexpr float kBannerHeight = 90.0f;

    AdOverlay(ScreenKit& kit, LocalAdLibrary& library) : kit_(kit), library_(library) {}
    void Build();

    bool InterstitialShowing() const { return interstitial != nullptr && interstitial->ActiveSelf(); }
    // Return, Space and Escape close the test interstitial, as its control does.
    bool PressKey(std::string_view keyName);
    void Close() { library_.CloseInterstitial(); }

    Node* banner = nullptr;
    Node* interstitial = nullptr;
    Button* closeButton = nullptr;

protected:
    void Update() override;

private:
    ScreenKit& kit_;
    LocalAdLibrary& library_;
    LocalAdLibrary::View shown_;
};

}  // namespace tolvar
