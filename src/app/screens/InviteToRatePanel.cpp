#include "app/screens/InviteToRatePanel.h"

#include <string>
#include <utility>

#include "app/WindowSpriteLoader.h"
#include "engine/core/Log.h"
#include "engine/core/TweenEngine.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTween.h"
#include "registry/IAnalyticsSystem.h"
#include "registry/ServiceRegistry.h"
#include "services/IInviteToRateSystem.h"
#include "table/TextSource.h"

namespace tolvar {
namespace {

constexpr Color kLabel{1.0f, 0.97f, 0.88f, 1.0f};
constexpr Color kDark{0.12f, 0.10f, 0.08f, 1.0f};
constexpr Color kShade{0.0f, 0.0f, 0.0f, 0.45f};
constexpr Vec2 kPanelSize{900.0f, 720.0f};
constexpr float kStarSize = 96.0f;
constexpr float kBrowRest = 37.4f;
constexpr float kBrowRaised = 35.4f;

}  // namespace

InviteToRatePanel::InviteToRatePanel(UiSystem& ui, WindowSpriteLoader& loader, TextSource& texts, TweenEngine& tweens,
                                     ServiceRegistry& registry, IReviewService& review, const UrlOpener& urls,
                                     RatingLinks links)
    : ui_(ui),
      loader_(loader),
      texts_(texts),
      tweens_(tweens),
      registry_(registry),
      review_(review),
      urls_(urls),
      links_(std::move(links)) {}

// ---- 1. Handlers --------------------------------------------------------------------------------

void InviteToRatePanel::OnEnable() {
    if (panel != nullptr) ShowPanelAnim();
}

void InviteToRatePanel::ShowPanelAnim() {
    RequestReviewTicket();
    txtCancelOrNotNow->SetText(texts_.GetString("_not_now"));
    ShowFeedbackOffer(false);
    for (Image* star : imgFullStars) star->GetNode().SetActive(false);
    isRateThenCancel_ = false;

    entrance_.Kill();
    canvasGroup->SetInteractable(false);
    canvasGroup->SetAlpha(0.0f);
    panel->SetLocalScale({1.0f, 1.0f, 1.0f});
    entrance_ = UiTween::Fade(tweens_, *canvasGroup, 1.0f, 0.2f).OnComplete([this] {
        canvasGroup->SetInteractable(true);
        PlayCry();
        PlayStarDemo();
    });
}

void InviteToRatePanel::HidePanel() {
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
    isRateThenCancel_ = true;
    for (int i = 0; i < 5; ++i) imgFullStars[i]->GetNode().SetActive(i <= index);
    if (index == 4) {
        LaunchReview();
        HidePanel();
        return;
    }
    txtCancelOrNotNow->SetText(texts_.GetString("_cancel"));
    ShowFeedbackOffer(true);
}

void InviteToRatePanel::OnBtnFeedbackClick() {
    const OpenUrlResult opened = urls_.Open(links_.FeedbackMailLink());
    if (opened) {
        LogResult("Feedback");
    } else {
        Log::Warning("[InviteToRatePanel] OnBtnFeedbackClick: " + opened.error);
    }
    HidePanel();
}

void InviteToRatePanel::OnBtnCancelClick() {
    HidePanel();
    LogResult(isRateThenCancel_ ? "Cancel" : "NotNow");
}

// ---- 3. Review flow and animations ----------------------------------------------------------------

void InviteToRatePanel::RequestReviewTicket() {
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
    const IReviewService::Ticket ticket = *playReviewInfo_;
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

void InviteToRatePanel::ShowFeedbackOffer(bool show) {
    btnFeedback->GetNode().SetActive(show);
    divideImage->SetActive(show);
    // Alone, the cancel button stands in the middle; beside the offer, on the right.
    auto& cancel = static_cast<RectNode&>(btnCancelOrNotNow->GetNode());
    cancel.SetAnchoredPosition({show ? 190.0f : 0.0f, -290.0f});
}

void InviteToRatePanel::SetStarsTakeInput(bool take) {
    for (Button* star : starBtns) star->SetInteractable(take);
    btnCancelOrNotNow->SetInteractable(take);
    starsCanvasGroup->SetInteractable(take);
}

void InviteToRatePanel::PlayCry() {
    emojiCryAnim_.Kill();
    emojiCryAnim2_.Kill();
    emojiCryAnim_ = tweens_.Sequence();
    emojiCryAnim_.Append(tweens_.Turn(*eyeLeft, {0.0f, 0.0f, 4.5f}, 0.1f))
        .Join(tweens_.Turn(*eyeRight, {0.0f, 0.0f, -4.5f}, 0.1f))
        .Append(tweens_.Turn(*eyeLeft, {0.0f, 0.0f, -4.5f}, 0.1f))
        .Join(tweens_.Turn(*eyeRight, {0.0f, 0.0f, 4.5f}, 0.1f))
        .SetLoops(-1);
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
    for (Image* star : imgFullStars) {
        star->GetNode().SetActive(true);
        star->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        star->GetNode().SetLocalScale({0.0f, 0.0f, 1.0f});
    }
    showStarsAnim_ = tweens_.Sequence();
    showStarsAnim_.AppendInterval(0.1f);
    for (Image* star : imgFullStars) {
        Node& node = star->GetNode();
        showStarsAnim_.AppendInterval(0.05f).Append(tweens_.Size(node, 1.3f, 0.05f)).Append(tweens_.Size(node, 1.0f, 0.05f));
    }
    for (const auto& [scale, seconds] : {std::pair{0.9f, 0.15f}, std::pair{1.1f, 0.3f}, std::pair{1.0f, 0.3f}}) {
        showStarsAnim_.Append(tweens_.Size(imgFullStars[0]->GetNode(), scale, seconds));
        for (int i = 1; i < 5; ++i) showStarsAnim_.Join(tweens_.Size(imgFullStars[i]->GetNode(), scale, seconds));
    }
    showStarsAnim_.Append(UiTween::Fade(tweens_, *imgFullStars[0], 0.0f, 0.2f));
    for (int i = 1; i < 5; ++i) showStarsAnim_.Join(UiTween::Fade(tweens_, *imgFullStars[i], 0.0f, 0.2f));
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
    Node& root = GetNode();
    // A screen canvas over everything, a hundredth of the window's height to a unit, like the
    // confirmation windows; its shade takes every press meant for the table below.
    CanvasSettings settings;
    settings.referenceSize = {1000.0f * 16.0f / 9.0f, 1000.0f};
    settings.scale = CanvasScale::MatchHeight;
    settings.sortOrder = 25;
    RectNode& canvas = ui_.CreateScreenCanvas(root, "Canvas", settings);
    RectNode& shade = RectNode::Create(canvas, "Shade", RectLayout::Fill());
    shade.AddComponent<Image>().SetColor(kShade);
    panel = &RectNode::Create(canvas, "Panel", RectLayout::Fixed({0.5f, 0.5f}, kPanelSize, {0.0f, 0.0f}));
    canvasGroup = &panel->AddComponent<FadeGroup>();
    AddImage(*panel, "Background", "TolvarNewUI/ui/Panel", kPanelSize, {});
    AddImage(*panel, "Background2", "TolvarNewUI/ui/Panel", kPanelSize, {});

    RectNode& face = AddImage(*panel, "Face", "TolvarNewUI/rate/Face", {190.0f, 190.0f}, {0.0f, 220.0f});
    eyeLeft = &AddImage(face, "eyeLeft", "TolvarNewUI/rate/Eye", {30.0f, 35.0f}, {-38.0f, 8.0f});
    eyeRight = &AddImage(face, "eyeRight", "TolvarNewUI/rate/Eye", {30.0f, 35.0f}, {38.0f, 8.0f});
    browLeft = &AddImage(face, "browLeft", "TolvarNewUI/rate/Brow", {46.0f, 15.0f}, {-40.0f, kBrowRest});
    browRight = &AddImage(face, "browRight", "TolvarNewUI/rate/Brow", {46.0f, 15.0f}, {40.0f, kBrowRest});
    browRight->SetLocalScale({-1.0f, 1.0f, 1.0f});
    handLeft = &AddImage(face, "handLeft", "TolvarNewUI/rate/Hand", {70.0f, 70.0f}, {-86.0f, -62.0f});
    handRight = &AddImage(face, "handRight", "TolvarNewUI/rate/Hand", {70.0f, 70.0f}, {86.0f, -62.0f});
    handRight->SetLocalScale({-1.0f, 1.0f, 1.0f});

    txtTitle = &AddText(*panel, "txtTitle", "_invite_to_rate_title", 44, {820.0f, 64.0f}, {0.0f, 80.0f});
    txtContent = &AddText(*panel, "txtContent", "_invite_to_rate_content", 30, {800.0f, 96.0f}, {0.0f, 4.0f});
    txtContent->SetWrap(true);

    RectNode& stars = RectNode::Create(*panel, "Stars", RectLayout::Fixed({0.5f, 0.5f}, {560.0f, 110.0f}, {0.0f, -120.0f}));
    starsCanvasGroup = &stars.AddComponent<FadeGroup>();
    for (int i = 0; i < 5; ++i) {
        const Vec2 at{(i - 2) * 110.0f, 0.0f};
        RectNode& node = AddImage(stars, "Star", "TolvarNewUI/rate/Star", {kStarSize, kStarSize}, at);
        Button& button = node.AddComponent<Button>();
        button.Clicked().Add([this, i] { OnBtnStarOfIndexClick(i); });
        starBtns[i] = &button;
        RectNode& full = AddImage(node, "FullStar", "TolvarNewUI/rate/StarFull", {kStarSize, kStarSize}, {});
        imgFullStars[i] = full.GetComponent<Image>();
        full.SetActive(false);
    }

    btnFeedback = &AddButton(*panel, "btnFeedback", {300.0f, 92.0f}, {-190.0f, -290.0f}, &txtFeedback);
    btnFeedback->Clicked().Add([this] { OnBtnFeedbackClick(); });
    txtFeedback->SetText(texts_.GetString("_feedback"));
    divideImage = &RectNode::Create(*panel, "divideImage", RectLayout::Fixed({0.5f, 0.5f}, {3.0f, 80.0f}, {0.0f, -290.0f}));
    divideImage->AddComponent<Image>().SetColor({1.0f, 1.0f, 1.0f, 0.35f});
    btnCancelOrNotNow = &AddButton(*panel, "btnCancelOrNotNow", {300.0f, 92.0f}, {0.0f, -290.0f}, &txtCancelOrNotNow);
    btnCancelOrNotNow->Clicked().Add([this] { OnBtnCancelClick(); });
    txtCancelOrNotNow->SetText(texts_.GetString("_not_now"));
    ShowFeedbackOffer(false);
}

RectNode& InviteToRatePanel::AddImage(RectNode& parent, const char* name, std::string_view path, Vec2 size,
                                      Vec2 position) {
    RectNode& node = RectNode::Create(parent, name, RectLayout::Fixed({0.5f, 0.5f}, size, position));
    SpriteImage sprite = loader_.Image(path, size.x);
    if (sprite.texture.empty()) sprite.texture = std::string(path);
    node.AddComponent<Image>().SetSprite(std::move(sprite));
    return node;
}

Text& InviteToRatePanel::AddText(RectNode& parent, const char* name, std::string_view key, int fontSize, Vec2 size,
                                 Vec2 position) {
    RectNode& node = RectNode::Create(parent, name, RectLayout::Fixed({0.5f, 0.5f}, size, position));
    Text& text = node.AddComponent<Text>(texts_.GetString(key));
    text.SetFontSize(fontSize);
    text.SetAlignment(TextAlignX::Center, TextAlignY::Middle);
    text.SetColor(kLabel);
    return text;
}

Button& InviteToRatePanel::AddButton(RectNode& parent, const char* name, Vec2 size, Vec2 position, Text** label) {
    RectNode& node = AddImage(parent, name, "TolvarNewUI/ui/Button", size, position);
    Button& button = node.AddComponent<Button>();
    Text& text = AddText(node, "Label", "", static_cast<int>(size.y * 0.4f), size, {});
    text.SetColor(kDark);
    *label = &text;
    return button;
}

}  // namespace tolvar
