// AI: the defence phases D1, D2, D3 (transfer, beat the first unbeaten card, or take) and the
// full-defence simulation DefendALL.

#include <algorithm>

#include "engine/core/Random.h"
#include "opponents/AI.h"

namespace tolvar {

namespace {

bool Filled(const Card_I& c) { return c.card_number != 0; }

}  // namespace

// ---- Phases --------------------------------------------------------------------------------

void AI::DefendD1() {
    decision_.phase = AIPhase::D1;
    const std::size_t t = Desk_Atk.size();
    const float byTable = t < 2 ? 0.0f : t == 2 ? 1.0f : t == 3 ? 2.0f : t == 4 ? 3.0f : 5.0f;
    const float base = (handcard_->size() >= 9 ? 1.0f : 0.0f) + byTable;
    DefendWithTransferFirst(base, 0);
}

void AI::DefendD2() {
    decision_.phase = AIPhase::D2;
    const std::size_t t = Desk_Atk.size();
    // An empty table never reaches a defender; it scores as nothing to answer.
    const float base = t == 0 ? 0.0f : t == 1 ? 1.0f : t <= 3 ? 2.0f : t == 4 ? 3.0f : 4.0f;
    DefendWithTransferFirst(base, 1);
}

void AI::DefendD3() {
    decision_.phase = AIPhase::D3;
    const std::size_t t = Desk_Atk.size();
    const float base = t == 0 ? 0.0f : t == 1 ? 2.0f : t <= 3 ? 3.0f : t <= 5 ? 4.0f : 5.0f;
    decision_.base = base;

    // Heads-up the bout decides the game: a defence that cannot be seen through is not started,
    // and a transfer (which hands the whole table back to the attacker) is the fallback.
    bool defend = Card_ctrl.BeatenCount() > 0 || t < 2;
    if (!defend) {
        decision_.simulated = true;
        decision_.simulationCovered = DefendALL(base, 2);
        defend = decision_.simulationCovered;
    }
    if (defend) ScoreDefence(base, 2);
    if (decision_.candidates.empty() && TransferConditions()) ScoreTransfers(base);
}

void AI::DefendWithTransferFirst(float base, int state) {
    decision_.base = base;
    if (TransferConditions()) {
        ScoreTransfers(base);
        if (!decision_.candidates.empty()) return;
    }
    if (Desk_Atk.size() >= 2 && Card_ctrl.BeatenCount() == 0) {
        decision_.simulated = true;
        decision_.simulationCovered = DefendALL(base, state);
        // A bout that cannot be defended through is taken at once: every card drops below 0.
        if (!decision_.simulationCovered) base -= 100.0f;
    }
    ScoreDefence(base, state);
}

bool AI::TransferConditions() const {
    const BoutState& bout = Bout();
    return bout.transfer && Card_ctrl.BeatenCount() == 0 && Card_ctrl.ifDefenderCanTransfer(bout) &&
           bout.SeatCount() >= 2;
}

// ---- Scoring -------------------------------------------------------------------------------

void AI::ScoreTransfers(float base) {
    for (const Card_I& card : *handcard_) {
        float s = base;
        if (Card_ctrl.TransferJudge(card)) {
            s += IsTrump(card) ? cardNumberScore(card.card_number, 3) : 1.0f;
        } else {
            s -= 200.0f;
        }
        Offer(card, AIScoreKind::Transfer, s);
    }
}

float AI::DefenceValue(const Card_I& card, int state) const {
    const bool trump = IsTrump(card);
    if (state == 0) {
        return trump ? cardNumberScore(card.card_number, 2) - 2.0f : cardNumberScore(card.card_number, 1);
    }
    float value = cardNumberScore(card.card_number, trump ? 2 : 1);
    if (ifCanRemainTrump(card, false)) value += 5.0f;
    return value;
}

void AI::ScoreDefence(float base, int state) {
    const int first = Card_ctrl.FirstUnbeatenIndex();
    // Rank 0 matches no card.
    const int firstRank = first >= 0 ? Desk_Atk[static_cast<std::size_t>(first)].card_number : 0;
    for (const Card_I& card : *handcard_) {
        float s = base + SameNumberScore(card, AI_lvl_);
        if (!Card_ctrl.DefJudge(card)) {
            s -= 200.0f;
        } else {
            s += DefenceValue(card, state);
        }
        if (card.card_number == firstRank) s += 1.0f;
        Offer(card, AIScoreKind::Defence, s);
    }
}

// ---- Simulation ----------------------------------------------------------------------------

bool AI::DefJudge_AI(const Card_I& card, const std::vector<Card_I>& deskATK,
                     const std::vector<Card_I>& deskDEF) const {
    const std::size_t position = static_cast<std::size_t>(std::count_if(deskDEF.begin(), deskDEF.end(), Filled));
    if (position >= deskATK.size()) return false;
    return Beats(card, deskATK[position], setting.SpadesBySpades.IsOn());
}

bool AI::DefendALL(float baseScore_t, int state) {
    atkCopy_.assign(Desk_Atk.begin(), Desk_Atk.end());
    defCopy_.assign(Desk_Def.begin(), Desk_Def.end());
    handCopy_.assign(handcard_->begin(), handcard_->end());
    // The scores read the real table: the first unbeaten card there stays the same throughout.
    const int first = Card_ctrl.FirstUnbeatenIndex();
    const int firstRank = first >= 0 ? Desk_Atk[static_cast<std::size_t>(first)].card_number : 0;

    for (std::size_t round = 0; round < atkCopy_.size(); ++round) {
        stepCandidates_.clear();
        float stepBest = 0.0f;
        for (const Card_I& card : handCopy_) {
            float s = baseScore_t + SameNumberScore(card, AI_lvl_);
            if (DefJudge_AI(card, atkCopy_, defCopy_)) {
                s += DefenceValue(card, state);
                if (card.card_number == firstRank) s += 1.0f;
            } else {
                s -= 200.0f;
            }
            if (s > stepBest) {
                stepCandidates_.clear();
                stepCandidates_.push_back(card);
                stepBest = s;
            } else if (s == stepBest && s > 0.0f) {
                stepCandidates_.push_back(card);
            }
        }
        if (stepCandidates_.empty()) return false;

        const std::size_t pick =
            stepCandidates_.size() == 1
                ? 0
                : static_cast<std::size_t>(Random::Range(0, static_cast<int>(stepCandidates_.size())));
        const Card_I chosen = stepCandidates_[pick];
        // DefJudge_AI held for this slot, so it lies inside both rows.
        const std::size_t slot = static_cast<std::size_t>(std::count_if(defCopy_.begin(), defCopy_.end(), Filled));
        if (slot < defCopy_.size()) defCopy_[slot] = chosen;
        handCopy_.erase(std::find(handCopy_.begin(), handCopy_.end(), chosen));
    }
    return true;
}

}  // namespace tolvar
