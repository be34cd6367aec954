// The check a snapshot read from the file must pass before it is restored: the codec has checked
// every value's range, this checks that the values fit together as a game dealt under the
// options in force.

#include "round/SaveDataCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/CardLiterals.h"

namespace tolvar {
namespace {

// The limits that nearly all cases run under. The deck here is ranks 9 to 14 in four suits of one
// pack, so a snapshot has to account for exactly 24 cards. Cases about the length of a bout pass
// their own limits: LongBout(7) and LongBout(10) are refused under these and accepted under
// others.
const SaveDataLimits kLimits = SaveDataLimits::ForDeck(0, 3);  // 24 cards, three seats, six attack cards

// Every card of the 24-card deck not named elsewhere goes to the draw pile.
void FillDrawPile(GameData& g) {
    // The draw pile is left out of this list because it is rebuilt below. Blank defence slots are
    // copied in as well, but they match no card of ranks 9 to 14 and so withhold nothing from the
    // pile.
    std::vector<Card_I> used;
    for (const auto* list : {&g.player, &g.npc_1, &g.npc_2, &g.npc_3, &g.npc_4, &g.npc_5, &g.discardPile,
                             &g.desk_atk, &g.desk_def})
        used.insert(used.end(), list->begin(), list->end());
    g.drawPile.clear();
    // The pile is filled in rank order and then suit order, so its last card is the highest one
    // left over. In Consistent() C14 is in a hand, which makes S14 the back card that several
    // spoilers below remove or alter.
    for (int rank = 9; rank <= 14; ++rank)
        for (int suit = 0; suit < 4; ++suit) {
            const Card_I c{rank, static_cast<CardSuit>(suit), 0};
            if (std::find(used.begin(), used.end(), c) == used.end()) g.drawPile.push_back(c);
        }
}

// Three seats mid-bout: npc_1 attacked the human with H9, which the human has not beaten yet.
GameData Consistent() {
    GameData g;
    g.player_gaming = {Seat::player, Seat::npc_1, Seat::npc_2};
    g.player = {S(9), H(10)};
    g.npc_1 = {H(11), C(14)};
    g.npc_2 = {C(9), C(10)};
    g.discardPile = {D(9), D(10)};
    g.desk_atk = {H(9)};
    // The defence row runs parallel to the attack row, and a blank card marks an attack that is
    // still unbeaten.
    g.desk_def = {Card_I{}};
    g.attacker = Seat::npc_1;
    g.defender = Seat::player;
    g.roundStatus = RoundStatus::DefRound;
    // This has to come after every other list is set, since it deals out what they leave: 6 cards
    // in hands, 2 discarded and 1 on the desk leave 15 for the pile.
    FillDrawPile(g);
    return g;
}

// The human defends against every card of rank r it does not hold: a bout of `attacks` cards.
GameData LongBout(int attacks) {
    GameData g = Consistent();
    g.desk_atk.clear();
    g.desk_def.clear();
    g.player.clear();
    g.discardPile.clear();
    std::vector<Card_I> deck;
    for (int rank = 9; rank <= 14; ++rank)
        for (int suit = 0; suit < 4; ++suit) deck.push_back({rank, static_cast<CardSuit>(suit), 0});
    // The cards npc_1 and npc_2 keep from Consistent() are taken out, which leaves 20 to share
    // between the desk and the human.
    deck.erase(std::remove_if(deck.begin(), deck.end(),
                              [&](const Card_I& c) { return c == H(11) || c == C(14) || c == C(9) || c == C(10); }),
               deck.end());
    // Each attack uses two of the 20 cards, one here and one for the defender's hand below, so
    // attacks may be at most 10. At 10 the draw pile ends up empty; at 11 back() would be called
    // on an empty vector.
    for (int i = 0; i < attacks; ++i) {
        g.desk_atk.push_back(deck.back());
        g.desk_def.push_back(Card_I{});
        deck.pop_back();
    }
    for (int i = 0; i < attacks; ++i) {  // the defender can still face every card
        g.player.push_back(deck.back());
        deck.pop_back();
    }
    // The pile inherited from Consistent() still holds cards that have just been dealt to the desk
    // and the hand, so it must be rebuilt or they would appear twice.
    FillDrawPile(g);
    return g;
}

TEST(SaveDataCheck, SnapshotsAGameCanReachPass) {
    const struct {
        const char* what;
        GameData g;
        SaveDataLimits limits;
    } cases[] = {
        {"mid-bout", Consistent(), kLimits},
        {"during a deal, the turn is nobody's",
         [] {
             GameData g = Consistent();
             // Both seats are cleared together; a turn with only one of them set is refused in the
             // test below.
             g.attacker = g.defender = Seat::none;
             return g;
         }(),
         kLimits},
        {"a finished game is never resumed: its turn may name a seat that has gone out",
         [] {
             GameData g = Consistent();
             g.player_gaming = {Seat::npc_2};
             // The hands of the two seats that went out move to npc_2, because a seat out of the
             // game may not hold cards and the total must stay at 24. The attacker and defender
             // still name npc_1 and the human.
             g.npc_2.insert(g.npc_2.end(), g.player.begin(), g.player.end());
             g.npc_2.insert(g.npc_2.end(), g.npc_1.begin(), g.npc_1.end());
             g.player.clear();
             g.npc_1.clear();
             return g;
         }(),
         kLimits},
        {"six attack cards under the limit", LongBout(6), kLimits},
        {"ten attack cards without the limit", LongBout(10), SaveDataLimits::ForDeck(0, 3, false)},
        {"a transfer adds a card beyond the limit", LongBout(7), SaveDataLimits::ForDeck(0, 3, true, true)},
        {"two packs", [] {
             GameData g;
             g.player_gaming = {Seat::player, Seat::npc_1};
             g.player = {H(9, 1)};
             g.npc_1 = {H(9)};
             g.attacker = Seat::player;
             g.defender = Seat::npc_1;
             g.roundStatus = RoundStatus::AtkRound;
             // FillDrawPile only knows pack 0, so this pile is built by hand: 48 cards less the
             // two nines of hearts, which differ only in their pack number, leaves 46.
             for (int pack = 0; pack < 2; ++pack)
                 for (int rank = 9; rank <= 14; ++rank)
                     for (int suit = 0; suit < 4; ++suit) {
                         const Card_I c{rank, static_cast<CardSuit>(suit), pack};
                         if (c != H(9) && c != H(9, 1)) g.drawPile.push_back(c);
                     }
             return g;
         }(), SaveDataLimits::ForDeck(3, 2)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SaveDataCheck::Check(c.g, c.limits), std::nullopt) << c.what;
    }
}

TEST(SaveDataCheck, ImpossibleSnapshotsAreRefused) {
    const struct {
        const char* what;
        std::function<void(GameData&)> spoil;
    } cases[] = {
        {"a card in two hands", [](GameData& g) { g.npc_1.push_back(S(9)); }},
        {"a card in a hand and on the desk", [](GameData& g) { g.player.push_back(H(9)); }},
        {"a card twice in one pile", [](GameData& g) { g.discardPile.push_back(D(9)); }},
        {"a card beaten with itself", [](GameData& g) { g.desk_def[0] = H(9); }},
        {"a card of the deck missing", [](GameData& g) { g.drawPile.pop_back(); }},
        {"a card below the deck's lowest rank", [](GameData& g) { g.drawPile.back() = D(7); }},
        {"a card of a second pack in a one-pack game", [](GameData& g) { g.drawPile.back().deck_number = 1; }},
        {"no card in a hand", [](GameData& g) { g.player.push_back(Card_I{}); }},
        {"a defence row longer than the attack row", [](GameData& g) { g.desk_def.push_back(Card_I{}); }},
        {"a defence row shorter than the attack row", [](GameData& g) { g.desk_def.clear(); }},
        {"nobody seated", [](GameData& g) { g.player_gaming.clear(); }},
        {"a seat twice", [](GameData& g) { g.player_gaming.push_back(Seat::npc_1); }},
        {"none seated", [](GameData& g) { g.player_gaming.push_back(Seat::none); }},
        {"a seat beyond the table's seats", [](GameData& g) { g.player_gaming.push_back(Seat::npc_3); }},
        {"a seat out of the game holding cards",
         [](GameData& g) {
             // This unseats npc_2, which still holds C9 and C10. The attacker and defender stay
             // seated, so the turn itself remains valid.
             g.player_gaming.pop_back();
         }},
        {"an attacker who is not playing", [](GameData& g) { g.attacker = Seat::npc_4; }},
        {"a defender who is not playing", [](GameData& g) { g.defender = Seat::npc_5; }},
        {"an attacker defending against itself", [](GameData& g) { g.attacker = Seat::player; }},
        {"only the attacker set", [](GameData& g) { g.defender = Seat::none; }},
        {"more unbeaten cards than the defender holds",
         [](GameData& g) {
             // The human's two cards are moved rather than dropped, so the deck is still complete.
             // That leaves one unbeaten card, H9, against an empty hand.
             g.npc_2.push_back(g.player.back());
             g.player.pop_back();
             g.npc_2.push_back(g.player.back());
             g.player.pop_back();
         }},
        {"the attacker must lead with an empty hand",
         [](GameData& g) {
             // H9 goes to the discard pile and the human's cards to npc_2, keeping all 24 cards in
             // place. With the desk empty and an attack due, the human has nothing to lead with.
             g.desk_atk.clear();
             g.desk_def.clear();
             g.discardPile.push_back(H(9));
             g.roundStatus = RoundStatus::AtkRound;
             g.attacker = Seat::player;
             g.defender = Seat::npc_1;
             g.npc_2.insert(g.npc_2.end(), g.player.begin(), g.player.end());
             g.player.clear();
         }},
    };
    for (const auto& c : cases) {
        // Every case spoils a fresh snapshot, so no change carries over to the next one.
        GameData g = Consistent();
        c.spoil(g);
        // Any refusal satisfies this, whatever its reason, so a new spoiler should break one rule
        // and leave the rest intact, or it may pass on account of a different rule.
        EXPECT_NE(SaveDataCheck::Check(g, kLimits), std::nullopt) << c.what;
    }
    // These two snapshots have a complete deck and a defender holding as many cards as there are
    // attacks, so the length of the bout is what sets them apart from the accepted LongBout(6).
    EXPECT_NE(SaveDataCheck::Check(LongBout(10), kLimits), std::nullopt) << "ten attack cards under the limit";
    EXPECT_NE(SaveDataCheck::Check(LongBout(7), kLimits), std::nullopt) << "seven attack cards without transfers";
}

}  // namespace
}  // namespace tolvar
