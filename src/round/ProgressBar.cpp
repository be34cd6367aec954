/*
 * Watches the round state each frame and starts or ends the human's turn bar when the turn
 * changes. Update works out the mode and calls PlayProgressAnim only on a change, so the drain
 * starts once per turn. The drain is a tween that slides the mask, held in drain_ so that a new
 * turn or a new game can stop it.
 */
#include "round/ProgressBar.h"

#include "engine/core/Node.h"
#include "engine/core/SpriteMask.h"
#include "engine/core/TweenEngine.h"
#include "round/RoundController.h"
#include "round/RoundScene.h"

namespace tolvar {

ProgressBar::ProgressBar(RoundController& roundCtrl, RoundScene& msgbar_, TweenEngine* tweens)
    : round_Ctrl(roundCtrl), msgbar(msgbar_), tweens_(tweens) {}

void ProgressBar::OnCreate() {
    if (progressBar != nullptr) sR = progressBar->GetComponent<Sprite>();
}

float ProgressBar::MaskHalfWidth() const { return mask != nullptr ? mask->WorldBounds().Extents().x : 0.0f; }

void ProgressBar::Update() {
    const RoundStatus s = round_Ctrl.RoundState;
    const bool attacking = s == RoundStatus::AtkRound && round_Ctrl.Attacker == Seat::player;
    const bool defending = s == RoundStatus::DefRound && round_Ctrl.Defender == Seat::player;
    int mode = ifPlayerRound;
    // A running mode is left only in a frame when the human has neither turn; it never goes
    // straight from 1 to 2 or back.
    if (ifPlayerRound != 0) {
        if (!attacking && !defending) mode = 0;
    } else if (attacking) {
        mode = 1;
    } else if (defending) {
        mode = 2;
    }
    if (mode == ifPlayerRound) return;
    ifPlayerRound = mode;
    PlayProgressAnim(mode);
}

void ProgressBar::Initialized() {
    ifPlayerRound = 0;
    drain_.Kill();
    if (mask != nullptr) {
        Node& m = mask->GetNode();
        // The mask is parked to the left, clear of its full position: a half width of 0.7 gives x
        // = -2.
        m.SetLocalPosition({2.0f * MaskHalfWidth() / -0.7f, m.LocalPosition().y, 0.0f});
    }
    if (progressBar != nullptr) progressBar->SetActive(false);
}

void ProgressBar::PlayProgressAnim(int mode) {
    // The old tween must stop first, or it would go on moving the mask after it is put back to
    // full.
    drain_.Kill();
    if (mask != nullptr) mask->GetNode().SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (mode != 1 && mode != 2) {
        if (progressBar != nullptr) progressBar->SetActive(false);
        msgbar.StopSentAtkDefMsg();
        return;
    }
    if (sR != nullptr) sR->SetImage(mode == 2 ? blue : red);
    if (progressBar != nullptr) progressBar->SetActive(true);
    msgbar.OnPlayerTurn();
    if (mask != nullptr && tweens_ != nullptr) {
        Node& m = mask->GetNode();
        // The drain ends one full mask width to the left: a half width of 1.5 gives x = -3.
        const Vec3 target{-2.0f * MaskHalfWidth(), m.WorldPosition().y, 0.0f};
        drain_ = tweens_->Move(m, target, kTurnSeconds);
        drain_.SetEase(Ease::Linear);
    }
}

}  // namespace tolvar
