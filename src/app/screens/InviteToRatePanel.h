#pragma once
// The rating panel: five stars over a crying face. It shows itself whenever its node is shown
// (the round shows the node after a game the human did not lose, when the rating rules say so):
// a 0.2 s fade-in, then the face cries in a loop while the stars demonstrate how to tap them.
//
// Five stars hand the player to the store's review flow, or to the game's store page where
// there is no such flow (the desktop); one to four stars turn the panel into a feedback offer
// that opens a mail to the makers. Every answer is reported to analytics ("5Stars",
// "Feedback", "Cancel", "NotNow").
//
//     node.AddComponent<InviteToRatePanel>(kit, tweens, registry, review, urls, links).Build();
//
// Sections: 1. handlers, 2. built nodes, 3. animations and construction (the .cpp).

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TweenHandle.h"
#include "engine/core/TweenSequence.h"
#include "services/IReviewService.h"
#include "services/RatingLinks.h"

namespace tolvar {

class Button;
class FadeGroup;
class Image;
class RectNode;
class ScreenKit;
class ServiceRegistry;
class Text;
class TweenEngine;
class UrlOpener;

class InviteToRatePanel final : public Component {
public:
    // Every reference must outlive the component.
    InviteToRatePanel(ScreenKit& kit, TweenEngine& tweens, ServiceRegistry& registry, IReviewService& review,
                      const UrlOpener& urls, RatingLinks links);
    // Builds the panel under this component's node (once, before the first frame).
    void Build();

    // ---- 1. Handlers ------------------------------------------------------------------------------
    void ShowPanelAnim();
    void HidePanel();
    void OnBtnStarOfIndexClick(int index);
    void OnBtnFeedbackClick();
    void OnBtnCancelClick();
    // Desktop keys while the panel shows: 1 to 5 tap that star, F the feedback offer when it is
    // shown; only when the stars take input. Returns whether the key did something.
    bool PressKey(std::string_view keyName);

    bool isRateThenCancel() const { return isRateThenCancel_; }
    bool HasReviewTicket() const { return playReviewInfo_.has_value(); }

    // ---- 2. Built nodes ------------------------------------------------------------------------------
    Text* txtTitle = nullptr;
    Text* txtContent = nullptr;
    Text* txtFeedback = nullptr;
    Text* txtCancelOrNotNow = nullptr;
    std::array<Button*, 5> starBtns{};
    std::array<Image*, 5> imgFullStars{};
    FadeGroup* starsCanvasGroup = nullptr;
    RectNode* divideImage = nullptr;
    Button* btnFeedback = nullptr;
    Button* btnCancelOrNotNow = nullptr;
    FadeGroup* canvasGroup = nullptr;
    RectNode* panel = nullptr;
    RectNode* eyeLeft = nullptr;
    RectNode* eyeRight = nullptr;
    RectNode* browLeft = nullptr;
    RectNode* browRight = nullptr;
    RectNode* handLeft = nullptr;
    RectNode* handRight = nullptr;

protected:
    void OnEnable() override;

private:
    void RequestReviewTicket();
    void LaunchReview();
    void OpenStorePage();
    void ShowFeedbackOffer(bool show);
    void PlayCry();
    void PlayStarDemo();
    void SetStarsTakeInput(bool take);
    void LogResult(std::string_view result);

    Button& AddButton(RectNode& parent, const char* name, std::string_view key, Vec2 position,
                      void (InviteToRatePanel::*handler)(), Text*& label);

    ScreenKit& kit_;
    TweenEngine& tweens_;
    ServiceRegistry& registry_;
    IReviewService& review_;
    const UrlOpener& urls_;
    RatingLinks links_;

    bool isRateThenCancel_ = false;
    std::optional<IReviewService::Ticket> playReviewInfo_;
    TweenSequence emojiCryAnim_;
    TweenSequence emojiCryAnim2_;  // the brows and hands, beside the eyes
    TweenSequence showStarsAnim_;
    Tween entrance_;
};

}  // namespace tolvar
