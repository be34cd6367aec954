#pragma once
// A set of cards of one game as a 128-bit mask: the search model's hands, table ranks and
// discard pile. A card is a small id, pack * 52 + suit * 13 + (rank - 2), so every deck up to two
// packs of 52 fits, and membership, union and counting are a few instructions with no allocation.

#include <bit>
#include <cstdint>

#include "rules/Card_I.h"

namespace tolvar {

class FastCardSet {
public:
    static constexpr int kMaxCards = 104;
    static constexpr std::uint8_t kNone = 0xFF;

    static constexpr std::uint8_t Id(int rank, int suit, int pack) {
        return static_cast<std::uint8_t>(pack * 52 + suit * 13 + (rank - 2));
    }
    static std::uint8_t Id(const Card_I& card) {
        return Id(card.card_number, static_cast<int>(card.card_suit), card.deck_number);
    }
    static constexpr int Rank(std::uint8_t id) { return id % 13 + 2; }
    static constexpr int Suit(std::uint8_t id) { return (id / 13) % 4; }
    static constexpr int Pack(std::uint8_t id) { return id / 52; }
    static Card_I ToCard(std::uint8_t id) {
        return Card_I{Rank(id), static_cast<CardSuit>(Suit(id)), Pack(id)};
    }
    // A real card of a deck of up to two packs (rank 2..14, a real suit, pack 0 or 1).
    static bool Valid(const Card_I& card) {
        return card.card_number >= 2 && card.card_number <= 14 && static_cast<int>(card.card_suit) >= 0 &&
               static_cast<int>(card.card_suit) <= 3 && (card.deck_number == 0 || card.deck_number == 1);
    }

    constexpr void Add(std::uint8_t id) { w_[id >> 6] |= std::uint64_t{1} << (id & 63); }
    constexpr void Remove(std::uint8_t id) { w_[id >> 6] &= ~(std::uint64_t{1} << (id & 63)); }
    constexpr bool Has(std::uint8_t id) const { return (w_[id >> 6] >> (id & 63)) & 1U; }
    constexpr int Count() const { return std::popcount(w_[0]) + std::popcount(w_[1]); }
    constexpr bool Empty() const { return (w_[0] | w_[1]) == 0; }
    constexpr void Clear() { w_[0] = w_[1] = 0; }

    constexpr FastCardSet operator&(const FastCardSet& o) const { return FastCardSet{w_[0] & o.w_[0], w_[1] & o.w_[1]}; }
    constexpr FastCardSet operator|(const FastCardSet& o) const { return FastCardSet{w_[0] | o.w_[0], w_[1] | o.w_[1]}; }
    constexpr FastCardSet Without(const FastCardSet& o) const { return FastCardSet{w_[0] & ~o.w_[0], w_[1] & ~o.w_[1]}; }
    constexpr FastCardSet& operator|=(const FastCardSet& o) {
        w_[0] |= o.w_[0];
        w_[1] |= o.w_[1];
        return *this;
    }
    friend constexpr bool operator==(const FastCardSet&, const FastCardSet&) = default;

    // The lowest id in the set, or kNone.
    constexpr std::uint8_t First() const {
        if (w_[0] != 0) return static_cast<std::uint8_t>(std::countr_zero(w_[0]));
        if (w_[1] != 0) return static_cast<std::uint8_t>(64 + std::countr_zero(w_[1]));
        return kNone;
    }
    // Calls f(id) for every card, lowest id first.
    template <typename F>
    constexpr void ForEach(F&& f) const {
        for (int word = 0; word < 2; ++word) {
            std::uint64_t bits = w_[word];
            while (bits != 0) {
                f(static_cast<std::uint8_t>(word * 64 + std::countr_zero(bits)));
                bits &= bits - 1;
            }
        }
    }

    constexpr FastCardSet() = default;

private:
    constexpr FastCardSet(std::uint64_t a, std::uint64_t b) : w_{a, b} {}
    std::uint64_t w_[2]{0, 0};
};

}  // namespace tolvar
