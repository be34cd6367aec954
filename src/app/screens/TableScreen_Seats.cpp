// The table's own looks: the felt, the seat markers and the indicators around the piles.

#include <string>

#include "app/ScreenLayout.h"
#include "app/screens/TableScreen.h"
#include "app/screens/ScreenKit.h"
#include "app/WindowSpriteLoader.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/Text.h"
#include "round/PlayerStatus.h"
#include "round/ProgressBar.h"
#include "table/CardInteraction.h"

namespace tolvar {

namespace {

// The felt reaches past the widest and the tallest window shapes the camera fits (21:9, 4:3).
constexpr float kFeltWidth = 24.0f;
constexpr float kFeltHeight = 14.0f;
constexpr int kFeltOrder = -1000;

// Name bars: world size and where they sit from the seat. Six seats stand 2 units apart, so a
// wider bar would run into its neighbour's.
constexpr float kNameBarWidth = 1.9f;
// The human's bar and count stand left of the widest hand (the fan, or the rows of a big hand,
// whose front row reaches lowest at its left end), the count outermost.
const Vec3 kHumanNameBar{-5.65f, -0.05f, 0.5f};
const Vec3 kNpcNameBar{0.0f, 1.15f, 0.5f};
const Vec3 kHumanCount{-7.0f, -0.05f, -0.1f};
// Seats beyond the number of players are parked off the left edge; their bars would show.
constexpr float kParkedX = -8.5f;
// Names are measured at PlayerStatus::kNameFontSize; this canvas unit makes that size fit
// the bar.
constexpr float kNameUnit = 0.0055f;

}  // namespace

void TableScreen::BuildFelt() {
    felt = &layout_.screen->CreateChild("Felt");
    felt->SetWorldPosition({0.0f, 0.0f, 50.0f});
    Sprite& sprite = felt->AddComponent<Sprite>(kit_.Loader().Image("TolvarNewUI/table/Felt", 1.0f));
    sprite.SetDrawOrder(kFeltOrder);
    const Vec2 size = sprite.LocalSize();
    if (size.x > 0.0f && size.y > 0.0f) felt->SetLocalScale({kFeltWidth / size.x, kFeltHeight / size.y, 1.0f});
}

void TableScreen::BuildSeats() {
    CardInteraction& cards = layout_.cardInteraction();
    const SpriteImage attack = kit_.Loader().Image("TolvarNewUI/ui/NameBar_Attack", kNameBarWidth);
    const SpriteImage defend = kit_.Loader().Image("TolvarNewUI/ui/NameBar_Defend", kNameBarWidth);
    const SpriteImage neutral = kit_.Loader().Image("TolvarNewUI/ui/NameBar_Neutral", kNameBarWidth);
    const float barUnits = kNameBarWidth / kNameUnit;
    const float barHeightUnits = neutral.WorldSize().y / kNameUnit;

    for (std::size_t s = 0; s < layout_.markers.size(); ++s) {
        PlayerStatus* marker = layout_.markers[s];
        TableSeat& seat = cards.PlayerStatusDictionary[s];
        if (marker == nullptr || seat.seat == nullptr) continue;

        // The name bar, and the name two levels below its renderer.
        Node& bar = seat.seat->CreateChild("NameBar");
        bar.SetLocalPosition(s == 0 ? kHumanNameBar : kNpcNameBar);
        Sprite& barSprite = bar.AddComponent<Sprite>(neutral);
        barSprite.SetDrawOrder(-10);
        RectNode& nameCanvas = LocalPanel(bar, "NameCanvas", {barUnits, barHeightUnits}, kNameUnit, 1);
        Text& name = kit_.AddText(nameCanvas, "PlayerName", "", PlayerStatus::kNameFontSize,
                             {barUnits * 0.88f, barHeightUnits});
        name.SetText("");
        marker->AttackNameBar = attack;
        marker->DefendNameBar = defend;
        marker->NameBar = neutral;
        marker->nameBarRenderer = &barSprite;
        marker->PlayerName = &name;
        marker->nameBoxWidth = barUnits * 0.84f;
        nameBars_[s] = &bar;

        // The card count, two levels below the count box the table shows and hides.
        if (seat.countBox != nullptr) {
            RectNode& countCanvas = LocalPanel(*seat.countBox, "CountCanvas", {64.0f, 64.0f}, kCanvasUnit, 2);
            kit_.SetArt(countCanvas.AddComponent<Image>(), "TolvarNewUI/ui/Panel", 64.0f);
            kit_.AddText(countCanvas, "CardsCount", "", 34, {64.0f, 64.0f});
            marker->CardsCount = countCanvas.GetComponentInChildren<Text>(true);
            // The human's count goes beside the name, clear of every card of the hand.
            if (s == 0) seat.countBox->SetLocalPosition(kHumanCount);
        }
    }
}

void TableScreen::BuildIndicators() {
    CardInteraction& cards = layout_.cardInteraction();
    if (cards.drawPile_count != nullptr) {
        RectNode& canvas = LocalPanel(*cards.drawPile_count, "Canvas", {160.0f, 60.0f}, kCanvasUnit, 2);
        drawPileText = &kit_.AddText(canvas, "Count", "", 36, {160.0f, 60.0f});
        cards.drawPileCountText = drawPileText;
    }
    if (ProgressBar* timer = layout_.progressBar) {
        const Vec2 size = DefaultScreenLayoutValues().progressBarSize;
        timer->red = kit_.Loader().Strip("TolvarNewUI/ui/NameBar_Attack", size);
        timer->blue = kit_.Loader().Strip("TolvarNewUI/ui/NameBar_Defend", size);
        // The bar drains by the mask sliding off it.
        if (timer->progressBar != nullptr) {
            if (auto* bar = timer->progressBar->GetComponent<Sprite>()) {
                bar->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
            }
        }
    }
    if (layout_.Crownhat != nullptr) {
        if (auto* hat = layout_.Crownhat->GetComponent<Sprite>()) {
            hat->SetImage(kit_.Loader().Image("TolvarNewUI/ui/LoserHat", 1.3f));
            hat->SetDrawOrder(500);
        }
    }
}

}  // namespace tolvar

namespace tolvar {

void TableScreen::HideParkedSeats() {
    const CardInteraction& cards = layout_.cardInteraction();
    for (std::size_t s = 1; s < nameBars_.size(); ++s) {
        Node* bar = nameBars_[s];
        const Node* seat = cards.PlayerStatusDictionary[s].seat;
        if (bar == nullptr || seat == nullptr) continue;
        const bool shown = seat->WorldPosition().x > kParkedX;
        if (bar->ActiveSelf() != shown) bar->SetActive(shown);
        // A parked seat counts as finished, and its mark would show at the edge.
        Node* mark = cards.PlayerStatusDictionary[s].WinMark;
        if (!shown && mark != nullptr && mark->ActiveSelf()) mark->SetActive(false);
    }
}

}  // namespace tolvar
