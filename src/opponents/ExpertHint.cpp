/*
 * Sorts the present moment into one of four answers, cheapest test first: PlayerDecides, then the
 * room left for attack cards, and the source last. Ask stores nothing between calls, so it can be
 * repeated while the answer is Thinking.
 */
#include "opponents/ExpertHint.h"

#include "rules/CardInfo.h"

namespace tolvar {

ExpertHint::ExpertHint(IOpponent& source, const CardInfo& cards, const IRoundView& round)
    : source_(source), cards_(cards), round_(round) {}

bool ExpertHint::PlayerDecides() const {
    const BoutState& bout = round_.GetBout();
    if (!bout.IsGaming(Seat::player)) return false;
    switch (round_.GetRoundState()) {
        case RoundStatus::AtkRound: return bout.Attacker == Seat::player;
        case RoundStatus::DefRound: return bout.Defender == Seat::player && !bout.take_flag;
        default: return false;
    }
}

ExpertHint::Answer ExpertHint::Ask() {
    Answer answer;
    if (!PlayerDecides()) return answer;
    // No room for another attack card: the pass is all there is (and needs no search).
    if (round_.GetRoundState() == RoundStatus::AtkRound && !cards_.Desk_Atk.empty() &&
        !cards_.AttackGate(round_.GetBout())) {
        answer.kind = Kind::TakeOrPass;
        return answer;
    }
    Card_I card = kNoCard;
    if (!source_.TryJudge(Seat::player, card)) {
        answer.kind = Kind::Thinking;
        return answer;
    }
    answer.card = card;
    answer.kind = card.card_number == 0 ? Kind::TakeOrPass : Kind::Card;
    // LastWasTransfer speaks of the source's latest answer, so it is asked for only after TryJudge
    // has succeeded with a real card.
    answer.transfer = answer.kind == Kind::Card && source_.LastWasTransfer();
    return answer;
}

}  // namespace tolvar
