#pragma once
// Checks the search's fast model against the rules engine and the round controller while whole
// games are played: it stands in front of every computer seat's opponent and, at each decision,
//   - reads the game into a FastModel and compares the model's legal moves with the rules
//     engine's (AtkJudge for an attacker; for a defender, a card accepted as a transfer, or one
//     that beats the first unbeaten attack card), each with its kind;
//   - compares the position the model reached on its own from the previous computer decision
//     (the move played, then everything the controller ran until now: defences, bout ends, the
//     refill, seats going out) with the position read now, whenever no decision of seat 0 lay
//     between the two.
// Then it asks the seat's real opponent and plays its answer on its own copy.

#include <array>
#include <string>

#include "opponents/FastModel.h"
#include "opponents/FastRules.h"
#include "opponents/IOpponent.h"
#include "opponents/IRoundView.h"

namespace tolvar {

class AI;
class CardInfo;

class ModelCheck final : public IOpponent {
public:
    ModelCheck(const CardInfo& cards, const IRoundView& round, AI& ai);

    bool TryJudge(Seat seat, Card_I& card) override;
    // Opponents asked in place of the standard one, per seat (null: the standard one).
    std::array<IOpponent*, 6> inner{};

    long long positions = 0;
    long long followed = 0;
    long long legalMismatches = 0;
    long long positionMismatches = 0;
    std::string firstMismatch;
    // A new game: the previous position is no longer followed.
    void Forget() { haveShadow_ = false; }

private:
    void Mismatch(long long& counter, const std::string& what);
    std::string Describe(const FastModel& m) const;

    const CardInfo& cards_;
    const IRoundView& round_;
    AI& ai_;
    FastRules rules_;
    FastModel now_;
    FastModel shadow_;
    bool haveShadow_ = false;
};

}  // namespace tolvar
