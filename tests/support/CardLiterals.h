#pragma once
// Short card literals for positions built by hand (H(12) is the queen of hearts, S(9, 1) the
// nine of spades of the second pack) and printers so failed expectations read as cards.

#include <ostream>

#include "rules/Card_I.h"

namespace tolvar {

inline Card_I D(int rank, int pack = 0) { return {rank, CardSuit::Diamond, pack}; }
inline Card_I H(int rank, int pack = 0) { return {rank, CardSuit::Heart, pack}; }
inline Card_I S(int rank, int pack = 0) { return {rank, CardSuit::Spade, pack}; }
inline Card_I C(int rank, int pack = 0) { return {rank, CardSuit::Club, pack}; }

inline std::ostream& operator<<(std::ostream& os, const Card_I& c) {
    static const char* kSuits = "DHSCE";
    const int suit = static_cast<int>(c.card_suit);
    os << (suit >= 0 && suit <= 4 ? kSuits[suit] : '?') << c.card_number;
    if (c.deck_number != 0) os << "/" << c.deck_number;
    return os;
}

inline std::ostream& operator<<(std::ostream& os, Seat s) { return os << "seat" << static_cast<int>(s); }

}  // namespace tolvar
