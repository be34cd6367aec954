/*
 * Runs the rating panel from its showing to the player's answer. Build makes the nodes behind the
 * public pointers and has to come first, since the handlers use them unchecked. A showing asks for
 * a review ticket, puts the panel back to its first state and fades it in; the end of the fade
 * starts the crying loops and the star demonstration, and the end of the demonstration opens the
 * stars to input. Five stars, feedback and cancel close the panel, while one to four stars keep it
 * open with the feedback offer.
 */
#include "app/screens/InviteToRatePanel.h"

#include <string>
#include <utility>

#include "app/screens/ScreenKit.h"
#include "engine/core/Log.h"
#include "engine/core/TweenEngine.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "registry/IAnalyticsSystem.h"
#include "registry/ServiceRegistry.h"
#include "services/IInviteToRateSystem.h"

namespace tolvar {
namespace {

constexpr Vec2 kPanelSize{900.0f, 720.0f};
constexpr float kStarSize = 96.0f;
// Brow heights within the face, two units apart. Build places the brows at kBrowRest, and each
// round of PlayCry ends there, so the loop joins up without a jump.
constexpr float kBrowRest = 37.4f;
constexpr float kBrowRaised = 35.4f;

}  // namespace

InviteToRatePanel::InviteToRatePanel(ScreenKit& kit, TweenEngine& tweens, ServiceRegistry& registry,
                                     IReviewService& review, const UrlOpener& urls, RatingLinks links)
    : kit_(kit),
      tweens_(tweens),
      registry_(registry),
      review_(review),
      urls_(urls),
      links_(std::move(links)) {}

// ---- 1. Handlers --------------------------------------------------------------------------------

void InviteToRatePanel::OnEnable() {
    // The node can be enabled before Build has made the panel; there is nothing to show then.
    if (panel != nullptr) ShowPanelAnim();
}

void InviteToRatePanel::ShowPanelAnim() {
    RequestReviewTicket();
    txtCancelOrNotNow->SetText(kit_.Tr("_not_now"));
    ShowFeedbackOffer(false);
    for (Image* star : imgFullStars) star->GetNode().SetActive(false);
    isRateThenCancel_ = false;

    // Ends the fade of an earlier showing first, so two fades never work on the same group.
    entrance_.Kill();
    // Input stays closed until the fade is complete. PressKey asks this same group, so the keys
    // wait as well.
    canvasGroup->SetInteractable(false);
    canvasGroup->SetAlpha(0.0f);
    // HidePanel leaves the panel at scale zero, so each showing has to bring the size back.
    panel->SetLocalScale({1.0f, 1.0f, 1.0f});
    entrance_ = UiTween::Fade(tweens_, *canvasGroup, 1.0f, 0.2f).OnComplete([this] {
        canvasGroup->SetInteractable(true);
        PlayCry();
        PlayStarDemo();
    });
}

void InviteToRatePanel::HidePanel() {
    // This can run twice for one answer: five stars hide the panel at once, and the review flow's
    // callback hides it again. The IsActive checks below skip sequences that are no longer
    // running.
    entrance_.Kill();
    panel->SetLocalScale({0.0f, 0.0f, 1.0f});
    // Both loops end where they started, so the next showing begins from the designed face.
    if (emojiCryAnim_.IsActive()) emojiCryAnim_.Complete();
    if (emojiCryAnim2_.IsActive()) emojiCryAnim2_.Complete();
    if (showStarsAnim_.IsActive()) showStarsAnim_.Complete();
    emojiCryAnim_.Kill();
    emojiCryAnim2_.Kill();
    GetNode().SetActive(false);
}

void InviteToRatePanel::OnBtnStarOfIndexClick(int index) {
    Log::Info("[InviteToRatePanel] OnBtnStarOfIndexClick: index = " + std::to_string(index));
    if (index < 0 || index > 4) return;
    // Remembered until the next showing, so that a later cancel is reported as "Cancel" and not as
    // "NotNow".
    isRateThenCancel_ = true;
    // Fills the stars up to the tapped one and empties the rest: index 2 shows stars 0, 1 and 2. A
    // second, lower tap therefore takes stars away again.
    for (int i = 0; i < 5; ++i) imgFullStars[i]->GetNode().SetActive(i <= index);
    if (index == 4) {
        LaunchReview();
        HidePanel();
        return;
    }
    // One to four stars report nothing yet. The panel stays open, the player may still tap another
    // star, and the result is logged by the feedback or the cancel button.
    txtCancelOrNotNow->SetText(kit_.Tr("_cancel"));
    ShowFeedbackOffer(true);
}

void InviteToRatePanel::OnBtnFeedbackClick() {
    const OpenUrlResult opened = urls_.Open(links_.FeedbackMailLink());
    // Feedback counts only when the mail link did open; the panel closes in both cases.
    if (opened) {
        LogResult("Feedback");
    } else {
        Log::Warning("[InviteToRatePanel] OnBtnFeedbackClick: " + opened.error);
    }
    HidePanel();
}

void InviteToRatePanel::OnBtnCancelClick() {
    // HidePanel leaves isRateThenCancel_ alone, so it can still be read afterwards.
    HidePanel();
    LogResult(isRateThenCancel_ ? "Cancel" : "NotNow");
}

bool InviteToRatePanel::PressKey(std::string_view keyName) {
    if (!canvasGroup->Interactable()) return false;
    // The size check keeps out longer key names that begin with a digit. The character then gives
    // the index: '3' - '1' is 2, the third star.
    if (keyName.size() == 1 && keyName[0] >= '1' && keyName[0] <= '5') {
        // The first star answers for all five, because SetStarsTakeInput switches them together.
        if (!starBtns[0]->Interactable()) return false;
        starBtns[keyName[0] - '1']->Click();
        return true;
    }
    if ((keyName == "F" || keyName == "f") && btnFeedback->GetNode().ActiveSelf()) {
        btnFeedback->Click();
        return true;
    }
    return false;
}

// ---- 3. Review flow and animations ----------------------------------------------------------------

void InviteToRatePanel::RequestReviewTicket() {
    // The answer arrives through the callback, and the panel does not wait for it. Until then a
    // ticket left from an earlier showing stays in place; a refusal clears it.
    review_.RequestReviewFlow([this](std::optional<IReviewService::Ticket> ticket, int error) {
        if (!ticket) {
            Log::Warning("requestFlowOperation Error: " + std::to_string(error));
            playReviewInfo_.reset();
            return;
        }
        playReviewInfo_ = ticket;
    });
}

void InviteToRatePanel::LaunchReview() {
    if (!playReviewInfo_) {
        // No ticket (refused, or not answered yet): the store page, and the answer is not counted.
        OpenStorePage();
        return;
    }
    // A copy, because the callback resets playReviewInfo_ and a reference into it would then be
    // left without its object.
    const IReviewService::Ticket ticket = *playReviewInfo_;
    // An error opens the store page instead, but the answer still counts: the five-star value is
    // set and "5Stars" logged with or without an error. Without a ticket this callback is never
    // registered, so neither happens.
    review_.LaunchReviewFlow(ticket, [this](int error) {
        playReviewInfo_.reset();
        if (error != 0) {
            Log::Warning("launchFlowOperation Error: " + std::to_string(error));
            OpenStorePage();
        }
        HidePanel();
        if (auto* rate = registry_.FindSystem<IInviteToRateSystem>()) rate->IsAlreadyRate5Stars().SetValue(true);
        LogResult("5Stars");
    });
}

void InviteToRatePanel::OpenStorePage() {
    const OpenUrlResult opened = urls_.Open(links_.storePage);
    if (!opened) Log::Warning("[InviteToRatePanel] store page: " + opened.error);
}

void InviteToRatePanel::LogResult(std::string_view result) {
    if (auto* analytics = registry_.FindSystem<IAnalyticsSystem>()) analytics->LogInviteToRateResult(result);
}

// Build and ShowPanelAnim call this to take the offer away, a tap on one to four stars to bring it
// in. With the feedback button at -190 and cancel at 190, both 300 wide, 80 units stay free
// between them for the divider at 0.
void InviteToRatePanel::ShowFeedbackOffer(bool show) {
    btnFeedback->GetNode().SetActive(show);
    divideImage->SetActive(show);
    // Alone, the cancel button stands in the middle; beside the offer, on the right.
    auto& cancel = static_cast<RectNode&>(btnCancelOrNotNow->GetNode());
    cancel.SetAnchoredPosition({show ? 190.0f : 0.0f, -290.0f});
}

// The cancel button is closed along with the stars, so the demonstration cannot be cut short by
// it. The feedback button needs no switch here, as ShowPanelAnim has hidden it by then.
void InviteToRatePanel::SetStarsTakeInput(bool take) {
    for (Button* star : starBtns) star->SetInteractable(take);
    btnCancelOrNotNow->SetInteractable(take);
    starsCanvasGroup->SetInteractable(take);
}

void InviteToRatePanel::PlayCry() {
    // Both sequences loop without end, so those of an earlier call are stopped before new ones
    // take over the handles.
    emojiCryAnim_.Kill();
    emojiCryAnim2_.Kill();
    emojiCryAnim_ = tweens_.Sequence();
    // The eyes turn in opposite directions, 4.5 degrees each, then swap: one round takes 0.2 s.
    emojiCryAnim_.Append(tweens_.Turn(*eyeLeft, {0.0f, 0.0f, 4.5f}, 0.1f))
        .Join(tweens_.Turn(*eyeRight, {0.0f, 0.0f, -4.5f}, 0.1f))
        .Append(tweens_.Turn(*eyeLeft, {0.0f, 0.0f, -4.5f}, 0.1f))
        .Join(tweens_.Turn(*eyeRight, {0.0f, 0.0f, 4.5f}, 0.1f))
        .SetLoops(-1);
    // A sequence of its own, because its round is longer: two passes of 0.2 s, one to each brow
    // height, make 0.4 s against the eyes' 0.2 s. The hands shake for 0.15 s within each pass,
    // with opposite strengths.
    emojiCryAnim2_ = tweens_.Sequence();
    for (const float height : {kBrowRaised, kBrowRest}) {
        emojiCryAnim2_.Append(UiTween::AnchorMoveY(tweens_, *browLeft, height, 0.2f))
            .Join(UiTween::AnchorMoveY(tweens_, *browRight, height, 0.2f))
            .Join(UiTween::AnchorShake(tweens_, *handLeft, 0.15f, 1.5f, 10, 90.0f, true))
            .Join(UiTween::AnchorShake(tweens_, *handRight, 0.15f, -1.5f, 10, 90.0f, true));
    }
    emojiCryAnim2_.SetLoops(-1);
}

void InviteToRatePanel::PlayStarDemo() {
    showStarsAnim_.Kill();
    SetStarsTakeInput(false);
    // The full stars are switched on at scale zero, so they stay unseen until each one's turn to
    // pop up.
    for (Image* star : imgFullStars) {
        star->GetNode().SetActive(true);
        star->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        star->GetNode().SetLocalScale({0.0f, 0.0f, 1.0f});
    }
    // The times add up to 1.8 s: 0.1 s of waiting, 0.15 s for each of five stars (0.85 s so far),
    // 0.75 s for the three common pulses, and 0.2 s to fade out.
    showStarsAnim_ = tweens_.Sequence();
    showStarsAnim_.AppendInterval(0.1f);
    for (Image* star : imgFullStars) {
        Node& node = star->GetNode();
        showStarsAnim_.AppendInterval(0.05f).Append(tweens_.Size(node, 1.3f, 0.05f)).Append(tweens_.Size(node, 1.0f, 0.05f));
    }
    for (const auto& [scale, seconds] : {std::pair{0.9f, 0.15f}, std::pair{1.1f, 0.3f}, std::pair{1.0f, 0.3f}}) {
        // The first star is appended and the other four join it, so all five pulse together; the
        // fade below is put together the same way.
        showStarsAnim_.Append(tweens_.Size(imgFullStars[0]->GetNode(), scale, seconds));
        for (int i = 1; i < 5; ++i) showStarsAnim_.Join(tweens_.Size(imgFullStars[i]->GetNode(), scale, seconds));
    }
    showStarsAnim_.Append(UiTween::Fade(tweens_, *imgFullStars[0], 0.0f, 0.2f));
    for (int i = 1; i < 5; ++i) showStarsAnim_.Join(UiTween::Fade(tweens_, *imgFullStars[i], 0.0f, 0.2f));
    // Full colour and size have to come back here: a tap only switches a star on, and after the
    // fade it would otherwise be shown fully transparent.
    showStarsAnim_.AppendCallback([this] {
        for (Image* star : imgFullStars) {
            star->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
            star->GetNode().SetLocalScale({1.0f, 1.0f, 1.0f});
            star->GetNode().SetActive(false);
        }
        SetStarsTakeInput(true);
    });
}

// ---- Construction -------------------------------------------------------------------------------

void InviteToRatePanel::Build() {
    // Over everything, the confirmation windows included; its shade takes every press meant for
    // the table below.
    RectNode& canvas = kit_.ScreenCanvas(GetNode(), "Canvas", 25);
    RectNode& shade = RectNode::Create(canvas, "Shade", RectLayout::Fill());
    shade.AddComponent<Image>().SetColor(ScreenKit::kShade);
    panel = &RectNode::Create(canvas, "Panel", RectLayout::Fixed({0.5f, 0.5f}, kPanelSize, {0.0f, 0.0f}));
    canvasGroup = &panel->AddComponent<FadeGroup>();
    kit_.AddPanelBackground(*panel, kPanelSize);

    RectNode& face = kit_.AddImage(*panel, "Face", "TolvarNewUI/rate/Face", {190.0f, 190.0f}, {0.0f, 220.0f});
    eyeLeft = &kit_.AddImage(face, "eyeLeft", "TolvarNewUI/rate/Eye", {30.0f, 35.0f}, {-38.0f, 8.0f});
    eyeRight = &kit_.AddImage(face, "eyeRight", "TolvarNewUI/rate/Eye", {30.0f, 35.0f}, {38.0f, 8.0f});
    browLeft = &kit_.AddImage(face, "browLeft", "TolvarNewUI/rate/Brow", {46.0f, 15.0f}, {-40.0f, kBrowRest});
    browRight = &kit_.AddImage(face, "browRight", "TolvarNewUI/rate/Brow", {46.0f, 15.0f}, {40.0f, kBrowRest});
    // The right brow uses the left one's picture, mirrored by a negative x scale; the right hand
    // does the same.
    browRight->SetLocalScale({-1.0f, 1.0f, 1.0f});
    handLeft = &kit_.AddImage(face, "handLeft", "TolvarNewUI/rate/Hand", {70.0f, 70.0f}, {-86.0f, -62.0f});
    handRight = &kit_.AddImage(face, "handRight", "TolvarNewUI/rate/Hand", {70.0f, 70.0f}, {86.0f, -62.0f});
    handRight->SetLocalScale({-1.0f, 1.0f, 1.0f});

    txtTitle = &kit_.AddText(*panel, "txtTitle", "_invite_to_rate_title", 44, {820.0f, 64.0f}, {0.0f, 80.0f});
    txtContent = &kit_.AddText(*panel, "txtContent", "_invite_to_rate_content", 30, {800.0f, 96.0f}, {0.0f, 4.0f});
    txtContent->SetWrap(true);

    RectNode& stars = RectNode::Create(*panel, "Stars", RectLayout::Fixed({0.5f, 0.5f}, {560.0f, 110.0f}, {0.0f, -120.0f}));
    starsCanvasGroup = &stars.AddComponent<FadeGroup>();
    for (int i = 0; i < 5; ++i) {
        // The stars stand 110 apart around the middle: i from 0 to 4 gives x = -220, -110, 0, 110
        // and 220.
        RectNode& node = kit_.AddImage(stars, "Star", "TolvarNewUI/rate/Star", {kStarSize, kStarSize}, {(i - 2) * 110.0f, 0.0f});
        Button& button = node.AddComponent<Button>();
        // The index is captured by value, so each button keeps its own number after the loop has
        // moved on.
        button.Clicked().Add([this, i] { OnBtnStarOfIndexClick(i); });
        starBtns[i] = &button;
        RectNode& full = kit_.AddImage(node, "FullStar", "TolvarNewUI/rate/StarFull", {kStarSize, kStarSize});
        imgFullStars[i] = full.GetComponent<Image>();
        full.SetActive(false);
    }

    btnFeedback = &AddButton(*panel, "btnFeedback", "_feedback", {-190.0f, -290.0f}, &InviteToRatePanel::OnBtnFeedbackClick,
                             txtFeedback);
    divideImage = &RectNode::Create(*panel, "divideImage", RectLayout::Fixed({0.5f, 0.5f}, {3.0f, 80.0f}, {0.0f, -290.0f}));
    divideImage->AddComponent<Image>().SetColor({1.0f, 1.0f, 1.0f, 0.35f});
    btnCancelOrNotNow = &AddButton(*panel, "btnCancelOrNotNow", "_not_now", {0.0f, -290.0f},
                                   &InviteToRatePanel::OnBtnCancelClick, txtCancelOrNotNow);
    // Has to follow both buttons and the divider, as it uses all three pointers.
    ShowFeedbackOffer(false);
}

Button& InviteToRatePanel::AddButton(RectNode& parent, const char* name, std::string_view key, Vec2 position,
                                     void (InviteToRatePanel::*handler)(), Text*& label) {
    Button& button = kit_.AddButton(parent, name, key, {300.0f, 92.0f}, position, [this, handler] { (this->*handler)(); });
    // Takes the button's last child as its label. This relies on the kit adding the text last, and
    // on nothing being added to the button before this line.
    label = button.GetNode().Child(button.GetNode().ChildCount() - 1).GetComponent<Text>();
    return button;
}

}  // namespace tolvar
