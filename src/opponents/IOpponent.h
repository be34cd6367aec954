#pragma once
// A player for one computer seat that the round controller asks in place of the standard
// opponent. It may need more than one frame: TryJudge answers false while it is still thinking,
// and the controller asks again after its next wait.

#include "rules/Card_I.h"

namespace tolvar {

class IOpponent {
public:
    virtual ~IOpponent() = default;
    // The card seat plays now, or kNoCard to pass or take; false when the answer is not ready.
    virtual bool TryJudge(Seat seat, Card_I& card) = 0;
    // After a true TryJudge: the card is meant as a transfer (where it could also beat).
    virtual bool LastWasTransfer() const { return false; }
};

}  // namespace tolvar
