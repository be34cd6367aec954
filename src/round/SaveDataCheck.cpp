#include "round/SaveDataCheck.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>


namespace tolvar {

namespace {

constexpr std::size_t kSeats = 6;

const std::vector<Card_I>& Hand(const GameData& g, std::size_t seat) {
    switch (seat) {
        case 1: return g.npc_1;
        case 2: return g.npc_2;
        case 3: return g.npc_3;
        case 4: return g.npc_4;
        case 5: return g.npc_5;
        default: return g.player;
    }
}

std::size_t Unbeaten(const GameData& g) {
    std::size_t n = 0;
    for (const Card_I& c : g.desk_def) n += c.card_number == 0 ? 1 : 0;
    return n;
}

}  // namespace

std::optional<std::string> SaveDataCheck::Check(const GameData& g, const SaveDataLimits& limits) {
    // ---- Seats: distinct, at the table; a seat out of the game holds nothing.
    if (g.player_gaming.empty()) return "player_gaming is empty";
    std::array<bool, kSeats> seated{};
    for (const Seat seat : g.player_gaming) {
        const auto s = static_cast<std::size_t>(seat);
        if (s >= kSeats || static_cast<int>(s) >= limits.seats) return "player_gaming holds a seat that is not at the table";
        if (seated[s]) return "player_gaming holds a seat twice";
        seated[s] = true;
    }
    for (std::size_t s = 0; s < kSeats; ++s) {
        if (!seated[s] && !Hand(g, s).empty()) return "a seat out of the game holds cards";
    }
    if (g.desk_def.size() != g.desk_atk.size()) return "desk_def is not as long as desk_atk";

    // ---- Cards: each card of the chosen deck exactly once; only the defence row has empty slots.
    const int lowest = limits.lowestRank;
    const int packs = limits.packs;
    std::array<bool, 2 * 4 * 15> seen{};
    std::size_t count = 0;
    const std::array<std::pair<const std::vector<Card_I>*, const char*>, 10> lists{{
        {&g.player, "player"},
        {&g.npc_1, "npc_1"},
        {&g.npc_2, "npc_2"},
        {&g.npc_3, "npc_3"},
        {&g.npc_4, "npc_4"},
        {&g.npc_5, "npc_5"},
        {&g.drawPile, "drawPile"},
        {&g.discardPile, "discardPile"},
        {&g.desk_atk, "desk_atk"},
        {&g.desk_def, "desk_def"},
    }};
    for (const auto& [list, name] : lists) {
        for (const Card_I& c : *list) {
            if (c.card_number == 0) {
                if (list == &g.desk_def) continue;
                return std::string(name) + " holds an empty card";
            }
            const auto suit = static_cast<int>(c.card_suit);
            if (c.card_number < lowest || c.card_number > 14 || suit < 0 || suit > 3 || c.deck_number < 0 ||
                c.deck_number >= packs) {
                return std::string(name) + " holds a card that is not in the deck";
            }
            const auto index = static_cast<std::size_t>((c.deck_number * 4 + suit) * 15 + c.card_number);
            if (seen[index]) return std::string(name) + " repeats a card";
            seen[index] = true;
            ++count;
        }
    }
    if (count != static_cast<std::size_t>(limits.DeckCards())) return "cards of the deck are missing";

    // ---- The bout. A finished game (one seat left) is never resumed, so only its cards count.
    if (g.player_gaming.size() < 2) return std::nullopt;
    const bool dealing = g.attacker == Seat::none && g.defender == Seat::none;
    if (dealing) return std::nullopt;  // saved during a deal: the game opens anew on these cards
    const auto seatedSeat = [&seated](Seat seat) {
        const auto s = static_cast<std::size_t>(seat);
        return s < kSeats && seated[s];
    };
    if (!seatedSeat(g.attacker) || !seatedSeat(g.defender)) return "the attacker or defender is not in the game";
    if (g.attacker == g.defender) return "the attacker defends against itself";
    // Six attack cards under the limit; a transfer adds its card beyond it, and a bout holds at
    // most one transfer per other card of the rank that was led.
    const std::size_t transfers = limits.transfers ? static_cast<std::size_t>(4 * packs - 1) : 0;
    if (limits.maximumOfAtk && g.desk_atk.size() > 6 + transfers) return "desk_atk holds more attack cards than the limit";
    const std::size_t defenderCards = Hand(g, static_cast<std::size_t>(g.defender)).size();
    const std::size_t unbeaten = Unbeaten(g);
    // Cards are added only while fewer lie unbeaten than the defender holds.
    if (unbeaten > defenderCards) return "more attack cards lie unbeaten than the defender holds";
    if (g.roundStatus == RoundStatus::AtkRound && g.desk_atk.empty() &&
        Hand(g, static_cast<std::size_t>(g.attacker)).empty()) {
        return "the attacker must lead but holds no card";
    }
    return std::nullopt;
}

}  // namespace tolvar
