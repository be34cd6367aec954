#pragma once
// The saved game the save benchmarks measure: 200 snapshots of a six-seat game of two packs of 52
// (hands, a half-beaten table, discards, the rest in the pile), the same every run.

#include <algorithm>
#include <cstddef>
#include <random>
#include <utility>
#include <vector>

#include "round/SaveData.h"
#include "round/SaveDataCheck.h"

namespace tolvar {

// Two packs of 52, six seats.
inline constexpr SaveDataLimits kBigStackLimits{2, 2, 6, true, false};

inline SaveData BigSaveStack() {
    std::mt19937 rng(104);
    SaveData data;
    for (int s = 0; s < 200; ++s) {
        std::vector<Card_I> deck;
        for (int d = 0; d < 2; ++d)
            for (int suit = 0; suit < 4; ++suit)
                for (int n = 2; n <= 14; ++n) deck.push_back({n, static_cast<CardSuit>(suit), d});
        std::shuffle(deck.begin(), deck.end(), rng);
        GameData g;
        std::vector<Card_I>* hands[] = {&g.player, &g.npc_1, &g.npc_2, &g.npc_3, &g.npc_4, &g.npc_5};
        std::size_t pos = 0;
        for (auto* hand : hands)
            for (int k = 0; k < 6; ++k) hand->push_back(deck[pos++]);
        for (int k = 0; k < 4; ++k) {
            g.desk_atk.push_back(deck[pos++]);
            g.desk_def.push_back(k % 2 ? deck[pos++] : kEmptySlot);
        }
        for (int k = 0; k < 20; ++k) g.discardPile.push_back(deck[pos++]);
        g.drawPile.assign(deck.begin() + static_cast<std::ptrdiff_t>(pos), deck.end());
        g.player_gaming = {Seat::player, Seat::npc_1, Seat::npc_2, Seat::npc_3, Seat::npc_4, Seat::npc_5};
        g.Trumpsuit = CardSuit::Spade;
        g.attacker = Seat::npc_2;
        g.defender = Seat::npc_3;
        g.roundStatus = RoundStatus::AtkRound;
        g.transferFrameAlpha = 1;
        g.transferFramePos_x = -3.5f;
        g.transferFramePos_y = 1.25f;
        data.retractStack.push_back(std::move(g));
    }
    return data;
}

}  // namespace tolvar
