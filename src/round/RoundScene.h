#pragma once
// What the round controller drives on screen: the table's card animations and fields, the
// message bar, the seats' speech bubbles, the choice windows, the game-over panel, the loser's
// hat and the sounds it plays itself.
//
// The controller talks to the presentation only through this class; ScreenLayout binds it to the
// table (CardInteraction, MessageBar, Bubble) and the panels. Every operation does nothing by
// default, so a headless rules run (the simulator's fast path, the round tests) overrides only
// what it observes. We chose one seam over holding the table's classes directly because the
// controller's flow must be testable without card objects, and because the table's own tests
// should not depend on the round layer.
//
// Sections:
//   1. The animation hand-over flag
//   2. Card animations and table set-up
//   3. Table fields the controller writes
//   4. Human input polled by the controller
//   5. Message bar, bubbles and sounds
//   6. Windows, panels and the hat

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "rules/CardDrop.h"
#include "rules/Card_I.h"

namespace tolvar {

// The sounds the controller plays itself (the table plays its own).
enum class RoundSound { pop, lose, win_dlg, lose_dlg };

class RoundScene {
public:
    virtual ~RoundScene() = default;

    // ---- 1. The animation hand-over flag -------------------------------------------------------
    // True while a card move runs; the table clears it whenever a card move completes. The
    // controller sets it itself just before it waits on it.
    virtual bool Tweening() const { return false; }
    virtual void SetTweening(bool) {}

    // ---- 2. Card animations and table set-up ---------------------------------------------------
    virtual void AddPlayAtkCardAnimation(const Card_I&, Seat) {}
    virtual void AddPlayDefCardAnimation(const Card_I& /*card*/, const Card_I& /*atkCard*/, Seat) {}
    // The card returns to the human's hand.
    virtual void AddCancelPlayCardAnimation(const Card_I&) {}
    virtual void AddDeskCardMoveAnimation() {}
    virtual void AddNpcSortCardsAnimation(Seat, bool /*ifOnTop*/, float /*duration*/, float /*delay*/) {}
    virtual void AddPlayerSortCardsAnimation(bool /*ifOnTop*/, float /*delay*/) {}
    virtual void WhichCardToDefend_SetCardDiplay(const std::vector<Card_I>&, bool /*ifOnTop*/) {}
    virtual void DeskCardGlowAnimation(const Card_I&) {}
    virtual void PlayerFeedBackCardsAnimation() {}
    virtual void NpcFeedBackCardsAnimation(Seat) {}
    virtual void AddDisCardAnimation() {}
    // Shows the winner mark of a seat that has gone out.
    virtual void WinMarkAnimation(Seat, bool /*ifPlayer*/) {}
    virtual void DestroyCards() {}
    virtual void CreateDrawpile() {}
    virtual void ShowTrumpCard() {}
    virtual void ResetDrawPile() {}
    // Undo: every tween stops and every card is re-laid from the restored piles.
    virtual void RetractAnimation() {}
    // Every running animation (tweens and delayed calls) is killed.
    virtual void KillAllAnimations() {}
    // The animation engine's global time scale: 0 freezes every animation and delayed call.
    virtual void SetAnimationTimeScale(float) {}

    // ---- 3. Table fields the controller writes -------------------------------------------------
    virtual void SetDrawDelay(float) {}
    virtual void SetReconfirmCard(const Card_I&) {}
    virtual void SetDraggingCard(const Card_I&) {}
    virtual void SetTransdefendCard(const Card_I&) {}
    virtual void HideTransferFrame() {}
    virtual void FadeTransferFrame(float /*alpha*/, float /*duration*/) {}
    virtual void MoveTransferFrame(Vec3 /*worldPosition*/, float /*duration*/) {}
    // Alpha and world x, y of the transfer frame, for the snapshot record.
    virtual void GetTransferFrame(float& alpha, float& x, float& y) const { alpha = x = y = 0.0f; }
    virtual void HideTrumpSuitDisplay() {}

    // ---- 4. Human input polled by the controller ----------------------------------------------
    // The card the human played this frame (card_number 0 for none) and where it was dropped.
    virtual CardDrop CardDrag() { return {}; }
    // Called every frame while the which-card choice is open.
    virtual void WhichCardToDefendUpdate() {}

    // ---- 5. Message bar, bubbles and sounds -----------------------------------------------------
    virtual void MsgBarInitialize() {}
    virtual void StopSentAtkDefMsg() {}
    // Starts the your-turn notice and the hand-card flash.
    virtual void OnPlayerTurn() {}
    // A short notice; the text is a localisation key.
    virtual void Appear_msg2(std::string_view /*key*/) {}
    // txtMode 0 "Pass", 1 "Take", 2 "Done"; duration < 0 keeps it until it is told to go.
    virtual void BubbleAppear(Seat, int /*txtMode*/, float /*duration*/) {}
    virtual void BubbleDisappear(Seat, float /*delay*/) {}
    virtual void BubbleDisappearImmediately(Seat) {}
    virtual void PlaySound(RoundSound) {}

    // ---- 6. Windows, panels and the hat ---------------------------------------------------------
    virtual void SetUndoButtonVisible(bool) {}
    virtual void SetSelectButtonsVisible(bool) {}
    virtual void SetWhichCardWindowVisible(bool) {}
    virtual void SetGameOverVisible(bool) {}
    // Only the panel image whose name equals key ("Win", "Lose", "Draw") is shown.
    virtual void ShowGameOverImage(std::string_view /*key*/) {}
    virtual void SetLoserText(std::string_view) {}
    // Activates the rating panel and starts its appearing animation.
    virtual void ShowInviteRatePanel() {}
    // The hat back at the world origin, scale 1, hidden.
    virtual void ResetCrownhat() {}
    // Shows the hat and moves it to target over 1 s, turning it to (0, 0, 720) through both
    // turns, growing to scale 2 when grow is set; onArrived runs when the move completes. A scene
    // without a hat calls onArrived at once.
    virtual void AnimateCrownhat(Vec3 /*target*/, bool /*grow*/, std::function<void()> onArrived) {
        if (onArrived) onArrived();
    }
};

}  // namespace tolvar
