#pragma once
// The hint for the player: what the expert would play for seat 0 now. The table polls it after
// the player asks (the hint control or the H key) until it is ready, then lifts the card or
// lights the take/pass button.

#include "opponents/IOpponent.h"
#include "opponents/IRoundView.h"
#include "rules/Card_I.h"

namespace tolvar {

class CardInfo;

class ExpertHint {
public:
    enum class Kind { None, Thinking, Card, TakeOrPass };
    struct Answer {
        Kind kind = Kind::None;
        Card_I card = kNoCard;
        // The card is meant as a transfer.
        bool transfer = false;
    };

    // source answers for seat 0 (the expert, or its worker in the window).
    ExpertHint(IOpponent& source, const CardInfo& cards, const IRoundView& round);

    // None when seat 0 has nothing to decide now; Thinking until the answer is ready.
    Answer Ask();
    // Seat 0 must attack, add, beat, transfer or take now.
    bool PlayerDecides() const;

private:
    IOpponent& source_;
    const CardInfo& cards_;
    const IRoundView& round_;
};

}  // namespace tolvar
