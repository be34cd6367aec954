#pragma once
// The human seat played like a player on a built screen set: a card is dragged from the hand
// above the play line with the scripted pointer (the table's CardDrag path), the take/pass
// button's handler is pressed. The fixtures derive from it and bind their clock and layout.

#include <functional>

#include "app/ScreenLayout.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "round/RoundController.h"
#include "support/GameClock.h"
#include "table/Card.h"
#include "table/CardInteraction.h"

namespace tolvar {

class TablePlayer {
public:
    RoundController& round() { return *layout_->round; }
    CardInteraction& table() { return layout_->cardInteraction(); }
    CardInfo& cards() { return layout_->cardInfo; }

    void Step() { clock_->Step(); }
    bool StepUntil(const std::function<bool()>& cond, int maxFrames) { return clock_->StepUntil(cond, maxFrames); }

    bool HumanAttacks() { return round().RoundState == RoundStatus::AtkRound && round().Attacker == Seat::player; }
    bool HumanDefends() { return round().RoundState == RoundStatus::DefRound && round().Defender == Seat::player; }
    // The human may act now: its turn, and no card moving (a press while cards move is ignored).
    bool HumanMayAct() { return (HumanAttacks() || HumanDefends()) && !table().tweening; }

    // Drags the card from the hand to above the play line (dropped in empty space: no target).
    // False when the card has no object or no visible point to press.
    bool DragCardToTable(const Card_I& card) {
        Card* object = table().GetCard(card);
        if (object == nullptr) return false;
        Vec2 at;
        if (!VisiblePoint(*object, at)) return false;
        const float line = table().playCardLine != nullptr ? table().playCardLine->WorldPosition().y : 0.0f;
        HeadlessBackend& b = clock_->backend;
        b.PressAtWorld({at.x, at.y, 0.0f});
        Step();
        const Vec3 to{0.0f, line + 2.0f, 0.0f};
        for (int i = 1; i <= 6; ++i) {
            const float t = static_cast<float>(i) / 6.0f;
            b.MoveToWorld({at.x + (to.x - at.x) * t, at.y + (to.y - at.y) * t, 0.0f});
            Step();
        }
        b.Release();
        Step();
        return true;
    }

    // Press and release on the card (the which-card choice).
    bool TapCard(const Card_I& card) {
        Card* object = table().GetCard(card);
        Vec2 at;
        if (object == nullptr || !VisiblePoint(*object, at)) return false;
        clock_->backend.PressAtWorld({at.x, at.y, 0.0f});
        Step();
        clock_->backend.Release();
        Step();
        return true;
    }

    // The take/pass button.
    void PressTakePass() { round().TakeAndPass(); }

private:
    // A point of the card's box where the card itself is the nearest hit (hand cards overlap).
    bool VisiblePoint(Card& card, Vec2& out) {
        const BoxCollider* box = card.GetNode().GetComponent<BoxCollider>();
        if (box == nullptr) return false;
        const Bounds b = box->WorldBounds();
        for (int iy = 1; iy <= 3; ++iy) {
            for (int ix = 1; ix <= 9; ++ix) {
                const Vec2 p{b.min.x + (b.max.x - b.min.x) * static_cast<float>(ix) / 10.0f,
                             b.min.y + (b.max.y - b.min.y) * static_cast<float>(iy) / 4.0f};
                if (clock_->engine().Colliders().OverlapPoint(p) == box) {
                    out = p;
                    return true;
                }
            }
        }
        return false;
    }

protected:
    // Once, in the fixture's constructor, before any other call.
    void BindPlayer(GameClock& clock, ScreenLayout& layout) {
        clock_ = &clock;
        layout_ = &layout;
    }

private:
    GameClock* clock_ = nullptr;
    ScreenLayout* layout_ = nullptr;
};

}  // namespace tolvar
