/*
 * Answers each query straight from a public field and writes each setter's value straight into
 * one, applying no rule, so a test sets the fields, runs the table code and then reads the fields
 * again.
 */
#pragma once
// What the table reads of the round, every field plain, for tests that set a bout by hand.

#include "table/ITableRound.h"

namespace tolvar {

// Every field plain.
class PlainTableRound final : public ITableRound {
public:
    RoundStatus RoundState = RoundStatus::idle;
    BoutState bout;
    bool pushOn_flag = false;
    bool selectBtn_Activation = false;
    bool whichCardDef_Activation = false;
    Card_I playedCard = kNoCard;
    Card_I transferDefCard = kNoCard;
    // No getter returns this or beDfendedCard, so a test reads the two fields directly to see what
    // was set.
    bool playCard_flag = false;
    // Starts as kEmptySlot, unlike the other two cards, which start as kNoCard.
    Card_I beDfendedCard = kEmptySlot;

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
};

}  // namespace tolvar
