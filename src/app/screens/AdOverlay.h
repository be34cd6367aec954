#pragma once
// Draws the advert stand-in's test adverts where the advert bridge placed them: a banner along
// the bottom of the window while the library says it is loaded and visible, and a full-screen
// test interstitial with a close control while one is showing. Both are marked as test adverts.
//
// The library's state is read once a frame (a small copy under its lock); the nodes change only
// when it did, so a quiet frame does nothing.

#include "engine/core/Component.h"
#include "services/LocalAdLibrary.h"

namespace tolvar {

class Button;
class RectNode;
class UiSystem;

class AdOverlay final : public Component {
public:
    static constexpr float kBannerHeight = 90.0f;  // canvas units: a hundredth of the window's height

    AdOverlay(UiSystem& ui, LocalAdLibrary& library) : ui_(ui), library_(library) {}
    void Build();

    Node* banner = nullptr;
    Node* interstitial = nullptr;
    Button* closeButton = nullptr;

protected:
    void Update() override;

private:
    UiSystem& ui_;
    LocalAdLibrary& library_;
    LocalAdLibrary::View shown_;
};

}  // namespace tolvar
