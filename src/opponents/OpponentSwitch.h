#pragma once
// The computer seats' opponent as the player has chosen it: the expert while the ExpertOpponents
// preference is on, otherwise the standard opponent at its stored level. Read at every decision,
// so the choice made in the settings applies from the next move on, without a new game.

#include "opponents/IOpponent.h"

namespace tolvar {

class AI;
class Setting;

class OpponentSwitch final : public IOpponent {
public:
    OpponentSwitch(const Setting& setting, AI& standard, IOpponent& expert);

    bool TryJudge(Seat seat, Card_I& card) override;
    bool LastWasTransfer() const override { return lastFromExpert_ && expert_.LastWasTransfer(); }

private:
    const Setting& setting_;
    AI& standard_;
    IOpponent& expert_;
    bool lastFromExpert_ = false;
};

}  // namespace tolvar
