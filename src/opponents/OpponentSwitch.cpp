/*
 * Passes each decision to the expert or the standard opponent; the standard one always answers
 * within the call.
 */
#include "opponents/OpponentSwitch.h"

#include "opponents/AI.h"
#include "rules/Setting.h"

namespace tolvar {

OpponentSwitch::OpponentSwitch(const Setting& setting, AI& standard, IOpponent& expert)
    : setting_(setting), standard_(standard), expert_(expert) {}

bool OpponentSwitch::TryJudge(Seat seat, Card_I& card) {
    // Remembered so that LastWasTransfer refers to the opponent asked here, even if the setting
    // changes afterwards.
    lastFromExpert_ = setting_.ExpertOpponents.IsOn();
    if (lastFromExpert_) return expert_.TryJudge(seat, card);
    card = standard_.AI_Judge(seat);
    return true;
}

}  // namespace tolvar
