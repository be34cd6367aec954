#pragma once
// The card record and the enumerations every layer shares. They live here, apart from CardInfo,
// so that the snapshot record and the opponents can use them without the rules engine.
// The table's card object exposes the suit as Card::suit, the round controller the seats and
// states as RoundController::Player and RoundController::Status (aliases of these).

#include <cstdint>

namespace tolvar {

// Stored as a 32-bit integer in saved games.
enum class CardSuit : std::int32_t { Diamond = 0, Heart = 1, Spade = 2, Club = 3, empty = 4 };

// Seats: the human is always seat 0.
enum class Seat : std::int32_t { player = 0, npc_1 = 1, npc_2 = 2, npc_3 = 3, npc_4 = 4, npc_5 = 5, none = 6 };

enum class RoundStatus : std::int32_t { idle = 0, Begin = 1, AtkRound = 2, DefRound = 3, EndingRound = 4 };

struct Card_I {
    std::int32_t card_number = 0;  // 2..14, ace 14; 0 means no card
    CardSuit card_suit = CardSuit::Diamond;
    std::int32_t deck_number = 0;  // 0 or 1: which pack of a double deck

    // The same card only when all three fields agree (the two packs' copies differ).
    friend bool operator==(const Card_I&, const Card_I&) = default;
};

// Fills a defence slot whose attack card is not beaten yet.
inline constexpr Card_I kEmptySlot{0, CardSuit::Diamond, 0};
// Returned by the opponents to pass (attacking) or take (defending).
inline constexpr Card_I kNoCard{0, CardSuit::empty, 0};

}  // namespace tolvar
