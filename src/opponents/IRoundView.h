#pragma once
// What the opponents read of the round in progress: the round machine's state and the bout.
//
// The round controller implements it; tests and tools hand the opponents a PlainRoundView. A
// narrow interface rather than a reference to the controller keeps the opponents below the round
// layer (they link the rules only), and the controller already keeps the bout fields in the
// BoutState that the rules' judgements take, so nothing is duplicated.

#include "rules/BoutState.h"
#include "rules/Card_I.h"

namespace tolvar {

class IRoundView {
public:
    virtual ~IRoundView() = default;

    // The controller's RoundState: AtkRound while a seat attacks; any other state means the asked
    // seat defends. (Get- names leave the controller free to keep its fields' own names.)
    virtual RoundStatus GetRoundState() const = 0;
    // Defender, take_flag, Combo, transfer, firstRound and Player_Gaming of the bout.
    virtual const BoutState& GetBout() const = 0;
};

}  // namespace tolvar
