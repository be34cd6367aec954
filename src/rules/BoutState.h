#pragma once
// The state of the bout in progress that the round-level rules read: who attacks and defends,
// which seats are still in, and the pass/take/combo flags.
//
// The round controller owns one and writes it; the opponents and the input read the same object
// and hand it to CardInfo's bout judgements (ifDefenderCanTransfer, ifEndingRound,
// GetPlayableCard), so every caller applies one implementation. A plain struct rather than the
// controller itself keeps the rules and the opponents free of the round layer.

#include <cstddef>
#include <vector>

#include "rules/Card_I.h"

namespace tolvar {

struct BoutState {
    static constexpr std::size_t kMaxSeats = 6;

    BoutState() { Player_Gaming.reserve(kMaxSeats); }

    Seat Attacker = Seat::none;
    Seat Defender = Seat::none;
    // True from the start of a game until its first bout ends.
    bool firstRound = true;
    // Transfers are allowed this frame (CardInfo::TransferAllowed; recomputed every frame).
    bool transfer = false;
    // The defender has declared that it takes; stays set until the bout ends.
    bool take_flag = false;
    // With transfers on, the attacker is still adding cards before the defender's first answer.
    bool Combo = false;
    // Consecutive attacker passes since the last accepted attack card.
    int passflag_count = 0;
    // Seats still holding cards, in table order. Capacity for six is reserved, so rebuilding
    // it for a new game never allocates.
    std::vector<Seat> Player_Gaming;

    // The entry after p, wrapping; the first entry when p is not in the list; none when the
    // list is empty.
    Seat NextPlayer(Seat p) const;
    int SeatCount() const { return static_cast<int>(Player_Gaming.size()); }
    bool IsGaming(Seat p) const;
};

}  // namespace tolvar
