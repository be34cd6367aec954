#pragma once
// The record of one opponent decision: the phase, the base score and every score given to a hand
// card, the candidates and the card chosen. AI fills it on every call, so a test or
// `tolvar-sim --explain` can show why a seat played what it played without a second, separate
// scoring pass (which would consume random numbers of its own and change the game).

#include <cstddef>
#include <vector>

#include "rules/Card_I.h"

namespace tolvar {

// A1..A3 attack and D1..D3 defence: cards left in the draw pile, draw pile empty with three or
// more seats, draw pile empty heads-up.
enum class AIPhase : int { None = 0, A1, A2, A3, D1, D2, D3 };

// Which scoring a score comes from.
enum class AIScoreKind : int { Attack = 0, Defence, Transfer };

struct AIDecision {
    struct CardScore {
        Card_I card;
        AIScoreKind kind = AIScoreKind::Attack;
        float score = 0.0f;
    };

    Seat seat = Seat::none;
    AIPhase phase = AIPhase::None;
    // The phase's base score (for a defence, before a failed simulation lowers it).
    float base = 0.0f;
    // The full-defence simulation ran, and whether it covered every attack card.
    bool simulated = false;
    bool simulationCovered = false;
    // Every card scored, in the order scored; in phase D3 a card may be scored twice (defence,
    // then transfer).
    std::vector<CardScore> scores;
    // The cards sharing the best score, when that score is above 0.
    std::vector<Card_I> candidates;
    float bestScore = 0.0f;
    // The answer: a card of the hand, or kNoCard (pass or take).
    Card_I chosen = kNoCard;

    // Empties the record but keeps the capacity of its lists.
    void Clear() {
        seat = Seat::none;
        phase = AIPhase::None;
        base = 0.0f;
        simulated = false;
        simulationCovered = false;
        scores.clear();
        candidates.clear();
        bestScore = 0.0f;
        chosen = kNoCard;
    }

    // The score of the first entry for card of that kind, or nullptr.
    const CardScore* Find(const Card_I& card, AIScoreKind kind) const {
        for (const CardScore& entry : scores) {
            if (entry.card == card && entry.kind == kind) return &entry;
        }
        return nullptr;
    }

    static const char* PhaseName(AIPhase phase) {
        static const char* const kNames[] = {"none", "A1", "A2", "A3", "D1", "D2", "D3"};
        const int i = static_cast<int>(phase);
        return i >= 0 && i <= 6 ? kNames[i] : "?";
    }
    static const char* KindName(AIScoreKind kind) {
        static const char* const kNames[] = {"attack", "defence", "transfer"};
        const int i = static_cast<int>(kind);
        return i >= 0 && i <= 2 ? kNames[i] : "?";
    }
};

}  // namespace tolvar
