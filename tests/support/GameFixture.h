#pragma once
// The game fixture: the whole screen set built through ScreenLayout on the headless backend with a
// seeded generator and an in-memory preference store, stepped with a chosen frame time, and the
// human seat played like a player: a card is dragged from the hand above the play line with the
// scripted pointer (the table's CardDrag path), the take/pass button's handler is pressed.
//
// Header-only: the targets that use it link the app library (ScreenLayout) themselves, while the
// support library stays linkable by every test.

#include <cstdint>
#include <functional>

#include "app/ScreenLayout.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "round/RoundController.h"
#include "support/GameClock.h"
#include "table/Card.h"
#include "table/CardInteraction.h"
#include "table/RecordingSoundEffects.h"

namespace tolvar {

class GameFixture {
public:
    // records: where the round reports (the app's services in a test of them); null for none.
    // storeBefore: writes the preference store as an earlier launch left it, before the screen
    // set reads it.
    explicit GameFixture(std::uint64_t seed, float frameTime = HeadlessBackend::kDefaultFrameTime,
                         RoundRecords* records = nullptr,
                         const ScreenLayoutValues& values = DefaultScreenLayoutValues(),
                         const std::function<void(PreferenceStore&)>& storeBefore = nullptr)
        : clock(seed, frameTime),
          storeWritten_(storeBefore ? (storeBefore(clock.store), true) : false),
          screen(clock.engine(), clock.tweens, clock.store, values, records != nullptr ? records : &silentRecords,
                 &sounds) {}

    GameClock clock;

private:
    bool storeWritten_ = false;

public:
    RoundRecords silentRecords;
    RecordingSoundEffects sounds;
    ScreenLayout screen;

    RoundController& round() { return *screen.round; }
    CardInteraction& table() { return screen.cardInteraction(); }
    CardInfo& cards() { return screen.cardInfo; }

    // Options as the settings screen leaves them: applied and stored (they reach the rules
    // engine when the round resumes, which GameStart does at start-up).
    void Option(SettingOption& option, int value) { option.Apply(value); }

    void Step() { clock.Step(); }
    bool StepUntil(const std::function<bool()>& cond, int maxFrames) { return clock.StepUntil(cond, maxFrames); }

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
        HeadlessBackend& b = clock.backend;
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
        clock.backend.PressAtWorld({at.x, at.y, 0.0f});
        Step();
        clock.backend.Release();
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
                if (clock.engine().Colliders().OverlapPoint(p) == box) {
                    out = p;
                    return true;
                }
            }
        }
        return false;
    }
};

}  // namespace tolvar
