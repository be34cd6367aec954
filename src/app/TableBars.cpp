#include "app/TableBars.h"

#include <algorithm>

#include "app/ScreenLayout.h"
#include "app/WindowSpriteLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/TweenEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "table/BasicBubble.h"
#include "table/BasicMessageBar.h"
#include "table/CardInteraction.h"
#include "table/TextSource.h"

namespace tolvar {

namespace {

constexpr Color kLabel{1.0f, 0.97f, 0.88f, 1.0f};
constexpr Color kWhiteBody{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kYellowBody{1.0f, 0.84f, 0.32f, 1.0f};
constexpr Color kWord{0.0f, 0.0f, 0.0f, 1.0f};

// The bubble in canvas units (0.01 world units each, before the pop's scale).
constexpr Vec2 kBubbleSize{200.0f, 90.0f};
// The panel art's corners are rounded over 40 of its 256 pixels, inside a 4-pixel margin; the
// fill is inset by a third of that radius so its square corners stay inside the rim.
constexpr float kRimMargin = 4.0f / 256.0f;
constexpr float kCornerRadius = 40.0f / 256.0f;

float EaseOutQuad(float t) { return t * (2.0f - t); }

Color WithAlpha(Color c, float a) {
    c.a = a;
    return c;
}

}  // namespace

TableBars::TableBars(ScreenLayout& layout, UiSystem& ui, WindowSpriteLoader& loader, TextSource& texts)
    : Component(FrameSteps::Update),
      layout_(layout),
      ui_(ui),
      loader_(loader),
      texts_(texts),
      tweens_(layout.cardInteraction().tweens) {}

void TableBars::SetArt(Image& image, const char* path, float width) const {
    SpriteImage sprite = loader_.Image(path, width);
    // Missing art keeps its path, so the image draws nothing rather than a blank box.
    if (sprite.texture.empty()) sprite.texture = path;
    image.SetSprite(std::move(sprite));
}

RectNode& TableBars::MakeBar(RectNode& canvas, const char* name, Text*& label) {
    // Pivot on the left side at the right edge: at x = 0 the bar lies just out of view.
    RectNode& bar =
        RectNode::Create(canvas, name, RectLayout::Fixed({1.0f, 0.5f}, kBarSize, {0.0f, kRestY}, {0.0f, 0.5f}));
    for (const char* layer : {"Background", "Background2"}) {
        // The panel art is translucent; two layers keep the cards from showing through the text.
        RectNode& back = RectNode::Create(bar, layer, RectLayout::Fill());
        Image& image = back.AddComponent<Image>();
        SetArt(image, "TolvarNewUI/ui/Panel", kBarSize.x);
        image.SetBlocksPointer(false);  // a bar over the table must not swallow presses
    }
    RectNode& textNode = RectNode::Create(bar, "Text", RectLayout::Fill({24.0f, 0.0f}, {24.0f, 0.0f}));
    label = &textNode.AddComponent<Text>();
    // Two lines of this size fit the bar, which the longest hints need.
    label->SetFontSize(32);
    // A translation longer than two lines shrinks until it fits.
    label->SetMinFontSize(20);
    label->SetWrap(true);
    label->SetAlignment(TextAlignX::Center, TextAlignY::Middle);
    label->SetColor(kLabel);
    return bar;
}

void TableBars::Build() {
    bar_ = dynamic_cast<const BasicMessageBar*>(layout_.cardInteraction().MsgBar);

    // Landscape first: the height is fixed, so the bars keep their size at any window width.
    CanvasSettings settings;
    settings.referenceSize = {1920.0f, 1080.0f};
    // Fit inside, as the camera fits the table: a narrower window shows the table smaller and
    // taller, and bars matched to the height would grow over the desk and the piles.
    settings.scale = CanvasScale::FitInside;
    settings.sortOrder = 5;
    RectNode& canvas = ui_.CreateScreenCanvas(*layout_.game, "MessageBars", settings);
    hintBar = &MakeBar(canvas, "msgBar_1", hintText);
    noticeBar = &MakeBar(canvas, "msgBar_2", noticeText);

    CardInteraction& cards = layout_.cardInteraction();
    for (std::size_t s = 0; s < bubbles.size(); ++s) {
        BubbleLook& look = bubbles[s];
        look.state = s < layout_.table.bubbles.size() ? layout_.table.bubbles[s].get() : nullptr;
        Node* seat = cards.PlayerStatusDictionary[s].seat;
        Node* node = seat != nullptr ? seat->FindChild("Bubble") : nullptr;
        if (look.state == nullptr || node == nullptr) continue;

        RectNode& root = ui_.CreateWorldCanvas(*node, "BubbleCanvas", kBubbleSize, 30);
        root.SetLocalScale({0.01f, 0.01f, 1.0f});
        root.SetLocalPosition({0.0f, 0.0f, 0.0f});
        RectNode& rim = RectNode::Create(root, "img", RectLayout::Fill());
        look.rim = &rim.AddComponent<Image>();
        SetArt(*look.rim, "TolvarNewUI/ui/Panel", kBubbleSize.x * 0.01f);
        const Vec2 inset{kBubbleSize.x * (kRimMargin + kCornerRadius / 3.0f),
                         kBubbleSize.y * (kRimMargin + kCornerRadius / 3.0f)};
        RectNode& body = RectNode::Create(root, "Body", RectLayout::Fill(inset, inset));
        look.body = &body.AddComponent<Image>();  // no texture: a plain fill of its colour
        RectNode& word = RectNode::Create(root, "txt", RectLayout::Fill());
        look.word = &word.AddComponent<Text>();
        look.word->SetFontSize(44);
        look.word->SetMinFontSize(24);  // a longer word in another language still fits the bubble
        look.word->SetAlignment(TextAlignX::Center, TextAlignY::Middle);
        for (UiGraphic* g : {static_cast<UiGraphic*>(look.rim), static_cast<UiGraphic*>(look.body),
                             static_cast<UiGraphic*>(look.word)}) {
            g->SetBlocksPointer(false);
        }
        look.canvas = &root;
        root.SetActive(false);
    }
}

void TableBars::Update() { Refresh(); }

void TableBars::Refresh() {
    const Engine* engine = GetEngine();
    // The slides run on animation time, so a pause holds them just as it holds the notice's timer.
    const float dt = engine != nullptr ? engine->GetTime().DeltaTime() * tweens_.TimeScale() : 0.0f;
    if (bar_ != nullptr && hintBar != nullptr) UpdateBars(dt);
    for (BubbleLook& look : bubbles) {
        if (look.canvas != nullptr) UpdateBubble(look);
    }
}

void TableBars::Step(Slide& slide, bool wantOut, float dt) {
    const float step = dt / kSlideSeconds;
    slide.out = wantOut ? std::min(1.0f, slide.out + step) : std::max(0.0f, slide.out - step);
}

void TableBars::Place(RectNode& bar, Slide& slide, float y) {
    if (slide.placed == slide.out && slide.placedY == y) return;
    slide.placed = slide.out;
    slide.placedY = y;
    bar.SetAnchoredPosition({-kBarSize.x * EaseOutQuad(slide.out), y});
}

void TableBars::UpdateBars(float dt) {
    // A new game or an undo: both bars back to rest at once, whatever they were doing.
    if (bar_->InitializeCount() != initializeSeen_) {
        initializeSeen_ = bar_->InitializeCount();
        hint_.out = 0.0f;
        notice_.out = 0.0f;
        noticeWasShown_ = false;
    }

    // Hint: out while the state says so. Sent in again while sliding, it starts over from rest.
    if (bar_->HintCount() != hintSeen_) {
        hintSeen_ = bar_->HintCount();
        if (hint_.out > 0.0f && hint_.out < 1.0f) hint_.out = 0.0f;
    }
    if (bar_->HintShown() && hintText->GetText() != bar_->HintText()) hintText->SetText(bar_->HintText());
    Step(hint_, bar_->HintShown(), dt);
    Place(*hintBar, hint_, kRestY);

    // Notice: each new one (even with the same text) snaps the bar back to rest and slides in
    // again; it leaves after its 2 s on show, so it is back at rest when the state's 2.62 s end.
    const bool shown = bar_->NoticeShown();
    const bool raised = bar_->NoticeRaised();
    if (shown && bar_->NoticeCount() != noticeSeen_) {
        noticeText->SetText(bar_->NoticeText());
        notice_.out = 0.0f;
        noticeAge_ = 0.0f;
        // The drawn hint may still be sliding out after the state has let it go.
        noticeShifted_ = raised || hint_.out > 0.0f;
    } else if (shown) {
        noticeAge_ += dt;
    } else if (noticeWasShown_) {
        // Ended by the state: at its natural end the bar is already back; cut short (a hint sent
        // in stops the notice) it goes back to rest at once rather than sliding out.
        notice_.out = 0.0f;
    }
    noticeSeen_ = bar_->NoticeCount();
    noticeWasShown_ = shown;
    const bool comingIn = noticeAge_ >= kSnapSeconds && noticeAge_ < kSnapSeconds + kSlideSeconds + kNoticeShowSeconds;
    Step(notice_, shown && comingIn, shown && noticeAge_ < kSnapSeconds ? 0.0f : dt);
    Place(*noticeBar, notice_, noticeShifted_ ? kRestY + kNoticeShift : kRestY);
}

void TableBars::UpdateBubble(BubbleLook& look) {
    const BasicBubble& state = *look.state;
    const float alpha = state.Alpha();
    const bool visible = alpha > 0.0f;
    if (look.canvas->ActiveSelf() != visible) look.canvas->SetActive(visible);
    if (!visible) return;
    if (look.shownWord != state.Word()) {
        look.shownWord = state.Word();
        look.word->SetText(look.shownWord.empty() ? std::string() : texts_.GetString(look.shownWord));
    }
    const int body = state.GetBody() == BasicBubble::Body::yellow ? 1 : 0;
    if (alpha == look.shownAlpha && body == look.shownBody) return;
    look.shownAlpha = alpha;
    look.shownBody = body;
    look.rim->SetColor(WithAlpha({1.0f, 1.0f, 1.0f, 1.0f}, alpha));
    look.body->SetColor(WithAlpha(body == 1 ? kYellowBody : kWhiteBody, alpha));
    look.word->SetColor(WithAlpha(kWord, alpha));
}

}  // namespace tolvar
