#include "opponents/PlayoutPolicy.h"

namespace tolvar {

namespace {

// One move in this many is a random legal one.
constexpr int kNoise = 10;

}  // namespace

FastModel::Move PlayoutPolicy::Choose(const FastModel& m, FastRandom& rng, FastModel::Move* moves) {
    using Kind = FastModel::MoveKind;
    const int n = m.LegalMoves(moves);
    if (n <= 1) return moves[0];
    if (rng.Below(kNoise) == 0) return moves[rng.Below(n)];

    const bool pileLeft = m.PileSize() > 0;
    int best = -1;
    int bestValue = 1000;
    if (m.Attacking()) {
        const bool lead = m.atkCount == 0;
        for (int i = 0; i < n; ++i) {
            if (moves[i].kind != Kind::Attack) continue;
            const int v = Value(m, moves[i].card);
            // While the pile lasts, only cheap cards are added (a lead is always made).
            if (!lead && pileLeft && v > 11) continue;
            if (v < bestValue) {
                bestValue = v;
                best = i;
            }
        }
        return best >= 0 ? moves[best] : moves[n - 1];
    }

    // Defending: a transfer with a plain card first, then the cheapest beater.
    int transfer = -1;
    int transferValue = 1000;
    for (int i = 0; i < n; ++i) {
        const int v = moves[i].kind == Kind::Take ? 1000 : Value(m, moves[i].card);
        if (moves[i].kind == Kind::Transfer) {
            if (v < transferValue) {
                transferValue = v;
                transfer = i;
            }
        } else if (moves[i].kind == Kind::Defend && v < bestValue) {
            bestValue = v;
            best = i;
        }
    }
    if (transfer >= 0 && (transferValue <= 13 || !pileLeft)) return moves[transfer];
    if (best < 0) return moves[n - 1];
    // A high trump is kept rather than spent on a small bout while the pile is long.
    if (pileLeft && bestValue >= 13 + 12 && m.PileSize() > 6 && m.atkCount <= 2) return moves[n - 1];
    return moves[best];
}

int PlayoutPolicy::PlayOut(FastModel& m, FastRandom& rng, int maxDecisions) {
    FastModel::Move moves[FastModel::kMaxMoves];
    int played = 0;
    while (!m.Over() && played < maxDecisions) {
        m.Apply(Choose(m, rng, moves));
        ++played;
    }
    return played;
}

}  // namespace tolvar
