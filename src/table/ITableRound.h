#pragma once
// What the table reads of the round controller and the few fields its input writes back.
//
// The round controller implements it (or ScreenLayout adapts it); tests use a plain one. A narrow interface rather than the controller itself keeps the table below the
// round layer in the dependency order, and the bout fields come as the BoutState the rules'
// judgements already take, so CardInfo::ifDefenderCanTransfer and GetPlayableCard apply the same
// implementation the controller uses.

#include "rules/BoutState.h"
#include "rules/Card_I.h"

namespace tolvar {

class ITableRound {
public:
    virtual ~ITableRound() = default;

    // ---- read ----
    virtual RoundStatus GetRoundState() const = 0;
    // Attacker, Defender, Combo, transfer, take_flag, Player_Gaming.
    virtual const BoutState& GetBout() const = 0;
    // Fast-forward: the human has gone out and asked the rest to finish quickly.
    virtual bool GetPushOnFlag() const = 0;
    // The transfer-or-defend window and the which-card window should be open.
    virtual bool GetSelectBtnActivation() const = 0;
    virtual bool GetWhichCardDefActivation() const = 0;
    virtual Card_I GetPlayedCard() const = 0;
    virtual Card_I GetTransferDefCard() const = 0;

    // ---- written by the human's input ----
    // The which-card choice: back to DefRound with the named attack card.
    virtual void SetRoundState(RoundStatus state) = 0;
    virtual void SetWhichCardDefActivation(bool active) = 0;
    virtual void SetPlayCardFlag(bool played) = 0;
    // The which-card choice's answer: the attack card to beat.
    virtual void SetBeDfendedCard(const Card_I& card) = 0;
};

}  // namespace tolvar
