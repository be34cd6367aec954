#pragma once
// What the table reads of the round controller and the few fields its input writes back.
//
// The round controller implements it (or ScreenLayout adapts it); tests and tools use a
// PlainTableRound. A narrow interface rather than the controller itself keeps the table below the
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
    // A drop above the play line: the attack card named (kEmptySlot for none) and the three
    // "do not treat it as" flags.
    virtual void SetBeDfendedCard(const Card_I& card) = 0;
    virtual void SetNoTranfer(bool value) = 0;
    virtual void SetNoDefend(bool value) = 0;
    virtual void SetNoDefSelect(bool value) = 0;
};

// Every field plain, for tests and tools.
class PlainTableRound final : public ITableRound {
public:
    RoundStatus RoundState = RoundStatus::idle;
    BoutState bout;
    bool pushOn_flag = false;
    bool selectBtn_Activation = false;
    bool whichCardDef_Activation = false;
    Card_I playedCard = kNoCard;
    Card_I transferDefCard = kNoCard;
    bool playCard_flag = false;
    Card_I beDfendedCard = kEmptySlot;
    bool noTranfer = false;
    bool noDefend = false;
    bool noDefSelect = false;

    RoundStatus GetRoundState() const override { return RoundState; }
    const BoutState& GetBout() const override { return bout; }
    bool GetPushOnFlag() const override { return pushOn_flag; }
    bool GetSelectBtnActivation() const override { return selectBtn_Activation; }
    bool GetWhichCardDefActivation() const override { return whichCardDef_Activation; }
    Card_I GetPlayedCard() const override { return playedCard; }
    Card_I GetTransferDefCard() const override { return transferDefCard; }
    void SetRoundState(RoundStatus state) override { RoundState = state; }
    void SetWhichCardDefActivation(bool active) override { whichCardDef_Activation = active; }
    void SetPlayCardFlag(bool played) override { playCard_flag = played; }
    void SetBeDfendedCard(const Card_I& card) override { beDfendedCard = card; }
    void SetNoTranfer(bool value) override { noTranfer = value; }
    void SetNoDefend(bool value) override { noDefend = value; }
    void SetNoDefSelect(bool value) override { noDefSelect = value; }
};

}  // namespace tolvar
