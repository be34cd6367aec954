#pragma once
// An IRoundView that is just data: for tests, benchmarks and tools that set a position by hand.

#include "opponents/IRoundView.h"

namespace tolvar {

struct PlainRoundView final : IRoundView {
    RoundStatus state = RoundStatus::AtkRound;
    BoutState bout;

    RoundStatus GetRoundState() const override { return state; }
    const BoutState& GetBout() const override { return bout; }
};

}  // namespace tolvar
