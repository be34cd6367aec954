// The check a snapshot read from the file must pass before it is restored: the codec has checked
// every value's range, this checks that the values fit together as a game.

#include "round/SaveAndRead.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "support/CardLiterals.h"

namespace tolvar {
namespace {

// Three seats mid-bout: npc_1 attacked the human with H7, which the human has not beaten yet.
GameData Consistent() {
    GameData g;
    g.player_gaming = {Seat::player, Seat::npc_1, Seat::npc_2};
    g.player = {S(7), H(9)};
    g.npc_1 = {H(10), C(14)};
    g.npc_2 = {C(8), C(8, 1)};  // the same card of the other pack
    g.drawPile = {D(6), S(14)};
    g.discardPile = {D(9), D(10)};
    g.desk_atk = {H(7)};
    g.desk_def = {Card_I{}};
    g.attacker = Seat::npc_1;
    g.defender = Seat::player;
    return g;
}

TEST(SaveAndRead, AConsistentSnapshotPasses) {
    EXPECT_EQ(SaveAndRead::CheckSnapshot(Consistent()), std::nullopt);
    // During a deal the turn is nobody's.
    GameData deal = Consistent();
    deal.attacker = deal.defender = Seat::none;
    EXPECT_EQ(SaveAndRead::CheckSnapshot(deal), std::nullopt);
    // A finished game is never resumed: its turn may name a seat that has gone out.
    GameData over = Consistent();
    over.player_gaming = {Seat::npc_2};
    EXPECT_EQ(SaveAndRead::CheckSnapshot(over), std::nullopt);
}

TEST(SaveAndRead, ImpossibleSnapshotsAreRefused) {
    const struct {
        const char* what;
        std::function<void(GameData&)> spoil;
    } cases[] = {
        {"a card in two hands", [](GameData& g) { g.npc_1.push_back(H(9)); }},
        {"a card in a hand and on the desk", [](GameData& g) { g.player.push_back(H(7)); }},
        {"a card twice in one pile", [](GameData& g) { g.discardPile.push_back(D(9)); }},
        {"a card beaten with itself", [](GameData& g) { g.desk_def[0] = H(7); }},
        {"no card in a hand", [](GameData& g) { g.player.push_back(Card_I{}); }},
        {"a defence row longer than the attack row", [](GameData& g) { g.desk_def.push_back(Card_I{}); }},
        {"a defence row shorter than the attack row", [](GameData& g) { g.desk_def.clear(); }},
        {"a seat twice", [](GameData& g) { g.player_gaming.push_back(Seat::npc_1); }},
        {"none seated", [](GameData& g) { g.player_gaming.push_back(Seat::none); }},
        {"an attacker who is not playing", [](GameData& g) { g.attacker = Seat::npc_4; }},
        {"a defender who is not playing", [](GameData& g) { g.defender = Seat::npc_5; }},
    };
    for (const auto& c : cases) {
        GameData g = Consistent();
        c.spoil(g);
        EXPECT_NE(SaveAndRead::CheckSnapshot(g), std::nullopt) << c.what;
    }
}

}  // namespace
}  // namespace tolvar
