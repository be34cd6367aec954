#pragma once
// The expert: a computer player that plans ahead by search (ExpertSearch) instead of scoring one
// move at a time. The round controller asks it in place of the standard opponent for the seats
// it is given; the hint asks it for seat 0's move.
//
// Judge reads the game, prepares a search job and runs it at once, on the calling thread.
// Prepare and ExpertSearch::Search are the two halves, for a caller that runs the search
// elsewhere (ExpertWorker). Every decision's seed comes from the expert's seed and a count of
// the decisions prepared, so the same seed gives the same game.

#include <cstdint>

#include "opponents/CardTracker.h"
#include "opponents/DecisionTimes.h"
#include "opponents/ExpertSearch.h"
#include "opponents/IOpponent.h"
#include "opponents/IRoundView.h"
#include "rules/Card_I.h"

namespace tolvar {

class CardInfo;

class ExpertOpponent final : public IOpponent {
public:
    ExpertOpponent(const CardInfo& cards, const IRoundView& round, std::uint64_t seed = 1);

    bool TryJudge(Seat seat, Card_I& card) override {
        card = Judge(static_cast<int>(seat));
        return true;
    }
    bool LastWasTransfer() const override { return last_.move.kind == FastModel::MoveKind::Transfer; }
    // The card seat plays now, or kNoCard to pass or take. Changes nothing in the game.
    Card_I Judge(int seat);

    // Fills job for seat's decision now; false when the game is not at a decision of that seat
    // (then answer holds what the seat can only do: kNoCard, or the card it must lead).
    bool Prepare(int seat, ExpertSearch::Job& job, Card_I& answer);
    static Card_I ToCard(const FastModel::Move& move);

    void Seed(std::uint64_t seed) {
        seed_ = seed;
        decisions_ = 0;
    }
    ExpertSearch::Budget budget;
    DecisionTimes& Times() { return times_; }
    const DecisionTimes& Times() const { return times_; }
    const ExpertSearch::Result& LastResult() const { return last_; }

private:
    const CardInfo& cards_;
    const IRoundView& round_;
    CardTracker tracker_;
    DecisionTimes times_;
    std::uint64_t seed_;
    std::uint64_t decisions_ = 0;
    ExpertSearch::Job job_;
    ExpertSearch::Result last_;
};

}  // namespace tolvar
