#pragma once
// Shared by the undo and saved-game tests: a game fixture saving into a temporary data folder,
// positions laid out by hand on a dealt table, and list comparisons that ignore hand order.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/DataFolder.h"
#include "round/SaveAndRead.h"
#include "support/CardLiterals.h"
#include "support/GameFixture.h"

namespace tolvar {

// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tolvar-save-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    DataFolder Folder() const { return DataFolder(path); }
    std::filesystem::path path;
};

// One launch of the game: the fixture saving into folder, with the options every launch of a
// test uses (the preference store is per fixture, so a relaunch sets them again).
inline std::unique_ptr<GameFixture> Launch(std::uint64_t seed, const TempFolder* folder, int seats,
                                           const std::function<void(GameFixture&)>& options = {}) {
    auto g = std::make_unique<GameFixture>(seed, 1.0f / 30.0f);
    g->Option(g->screen.setting.NumberofPlayers, seats);
    if (options) options(*g);
    if (folder != nullptr) g->screen.saveAndRead->SetDataFolder(folder->Folder());
    return g;
}

// Steps until the game is open (the first snapshot is on the stack) and no card moves.
inline bool StepToOpening(TablePlayer& g) {
    return g.StepUntil(
        [&] {
            const RoundStatus s = g.round().RoundState;
            return s != RoundStatus::idle && s != RoundStatus::Begin && g.round().GetRetractCount() >= 1 &&
                   !g.table().tweening;
        },
        900);
}

inline bool StepUntilSettled(GameFixture& g, int maxFrames = 300) {
    return g.StepUntil([&] { return !g.table().tweening; }, maxFrames);
}

inline std::vector<Card_I> Sorted(std::vector<Card_I> cards) {
    std::sort(cards.begin(), cards.end(), [](const Card_I& a, const Card_I& b) {
        return std::tie(a.deck_number, a.card_suit, a.card_number) < std::tie(b.deck_number, b.card_suit, b.card_number);
    });
    return cards;
}

// A position laid out by hand on an opened game: the named hands and desk, the trump suit, every
// other card of the deck in the draw pile (a trump turned up at its end), and the turn. The
// stack is replaced by one snapshot of it, so it is the opening undo goes back to, and the table
// is re-laid as after an undo.
struct Position {
    std::vector<std::vector<Card_I>> hands;  // seat 0 first
    std::vector<Card_I> desk_atk;
    std::vector<Card_I> desk_def;  // empty slots as Card_I{}
    CardSuit trump = CardSuit::Spade;
    Seat attacker = Seat::npc_1;
    Seat defender = Seat::player;
    RoundStatus state = RoundStatus::DefRound;
};

inline void LayOut(GameFixture& g, const Position& p) {
    CardInfo& c = g.cards();
    std::vector<Card_I> rest;
    for (auto* list : {&c.Player, &c.Npc_1, &c.Npc_2, &c.Npc_3, &c.Npc_4, &c.Npc_5, &c.DrawPile, &c.DiscardPile,
                       &c.Desk_Atk, &c.Desk_Def}) {
        for (const Card_I& card : *list) {
            if (card.card_number != 0) rest.push_back(card);
        }
        list->clear();
    }
    const auto take = [&rest](const Card_I& card) {
        const auto it = std::find(rest.begin(), rest.end(), card);
        ASSERT_NE(it, rest.end()) << card << " is not in the deck";
        rest.erase(it);
    };
    for (std::size_t s = 0; s < p.hands.size(); ++s) {
        for (const Card_I& card : p.hands[s]) {
            take(card);
            c.GetPlayer(static_cast<int>(s))->push_back(card);
        }
    }
    for (const Card_I& card : p.desk_atk) take(card);
    for (const Card_I& card : p.desk_def) {
        if (card.card_number != 0) take(card);
    }
    c.Desk_Atk = p.desk_atk;
    c.Desk_Def = p.desk_def;
    const auto trump = std::find_if(rest.begin(), rest.end(), [&](const Card_I& x) { return x.card_suit == p.trump; });
    if (trump != rest.end()) std::rotate(trump, trump + 1, rest.end());
    c.DrawPile = rest;
    c.trumpSuit = p.trump;

    RoundController& r = g.round();
    r.Attacker = p.attacker;
    r.Defender = p.defender;
    r.RoundState = p.state;
    r.firstRound = false;
    r.take_flag = r.pass_flag = r.Combo = r.playCard_flag = false;
    r.passflag_count = 0;
    r.retractStack.clear();
    r.SaveGameData();
    g.table().RetractAnimation();
    StepUntilSettled(g);
}

}  // namespace tolvar
