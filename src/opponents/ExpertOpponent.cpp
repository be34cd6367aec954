#include "opponents/ExpertOpponent.h"

#include "rules/CardInfo.h"

namespace tolvar {

ExpertOpponent::ExpertOpponent(const CardInfo& cards, const IRoundView& round, std::uint64_t seed)
    : cards_(cards), round_(round), seed_(seed) {}

Card_I ExpertOpponent::ToCard(const FastModel::Move& move) {
    return move.card == FastCardSet::kNone ? kNoCard : FastCardSet::ToCard(move.card);
}

bool ExpertOpponent::Prepare(int seat, ExpertSearch::Job& job, Card_I& answer) {
    answer = kNoCard;
    const BoutState& bout = round_.GetBout();
    tracker_.Observe(cards_, bout);
    job.rules.Load(cards_);
    if (!job.root.Import(cards_, bout, round_.GetRoundState(), job.rules) || job.root.Over() ||
        job.root.Actor() != seat) {
        // Not this seat's decision in the model: it can only pass or take, or lead some card.
        const std::vector<Card_I>* hand = cards_.GetPlayer(seat);
        if (round_.GetRoundState() == RoundStatus::AtkRound && cards_.Desk_Atk.empty() && hand != nullptr &&
            !hand->empty()) {
            answer = hand->front();
        }
        return false;
    }
    job.seat = seat;
    job.owners = tracker_.Owners();
    // A seed per decision: the same game gives the same answers whoever runs the search.
    ++decisions_;
    job.seed = seed_ * 0x9E3779B97F4A7C15ULL + decisions_;
    return true;
}

Card_I ExpertOpponent::Judge(int seat) {
    const double start = DecisionTimes::ThreadCpuMilliseconds();
    Card_I answer = kNoCard;
    last_ = ExpertSearch::Result{};
    if (Prepare(seat, job_, answer)) {
        last_ = ExpertSearch::Search(job_, budget);
        answer = ToCard(last_.move);
    }
    times_.Add(seat, DecisionTimes::ThreadCpuMilliseconds() - start);
    return answer;
}

}  // namespace tolvar
