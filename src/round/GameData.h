#pragma once
// The snapshot record of a whole game in progress. The undo stack and the saved game are stacks
// of it. Member names are written into the saved file and its JSON form, so they stay exactly as
// declared, odd spellings included.

#include <cstdint>
#include <vector>

#include "rules/Card_I.h"

namespace tolvar {

struct GameData {
    std::vector<Card_I> player;  // the human's hand; empty when the seat is not in the game
    std::vector<Card_I> npc_1;
    std::vector<Card_I> npc_2;
    std::vector<Card_I> npc_3;
    std::vector<Card_I> npc_4;
    std::vector<Card_I> npc_5;
    std::vector<Card_I> drawPile;  // entry 0 is the next card drawn
    std::vector<Card_I> discardPile;
    std::vector<Card_I> desk_atk;
    std::vector<Card_I> desk_def;  // parallel to desk_atk, empty slots included
    CardSuit Trumpsuit = CardSuit::Diamond;
    std::vector<Seat> player_gaming;
    std::int32_t lastLosser = 0;
    std::int32_t ifPlayerWin = 0;
    Seat attacker = Seat::player;
    Seat defender = Seat::player;
    RoundStatus roundStatus = RoundStatus::idle;
    bool playCard_flag = false;
    Card_I playedCard;
    Card_I beDefendedCard;
    bool pass_flag = false;
    std::int32_t passflag_count = 0;
    bool take_flag = false;
    bool Combo = false;
    bool transfer = false;
    bool firstRound = false;
    Card_I transferDefCard;
    bool noTranfer = false;
    bool noDefend = false;
    bool noDefSelect = false;
    bool selectBtn_Activation = false;
    bool whichCardDef_Activation = false;
    bool HoldYourHorse_flag = false;
    std::int32_t Unstoppable_Count = 0;
    bool Nothanks_flag = false;
    bool UnequalFight_flag = false;
    bool Unbroken_flag = false;
    std::int32_t Cycle_Count = 0;
    bool pushOn_flag = false;
    bool playerRound_flag = false;
    float transferFrameAlpha = 0;  // the table's transfer frame: colour alpha and world position
    float transferFramePos_x = 0;
    float transferFramePos_y = 0;
    bool DontSave_flag = false;

    // Member-wise; floats compare with ==, so a NaN never equals itself.
    friend bool operator==(const GameData&, const GameData&) = default;
};

inline constexpr int kGameDataMemberCount = 44;

// Calls visit(name, member) for every member of g in declared order: the one list the saved-game
// codecs walk, so a member cannot be added to one form and forgotten in another.
// G is GameData or const GameData.
template <class G, class Visit>
void ForEachGameDataMember(G& g, Visit&& visit) {
    visit("player", g.player);
    visit("npc_1", g.npc_1);
    visit("npc_2", g.npc_2);
    visit("npc_3", g.npc_3);
    visit("npc_4", g.npc_4);
    visit("npc_5", g.npc_5);
    visit("drawPile", g.drawPile);
    visit("discardPile", g.discardPile);
    visit("desk_atk", g.desk_atk);
    visit("desk_def", g.desk_def);
    visit("Trumpsuit", g.Trumpsuit);
    visit("player_gaming", g.player_gaming);
    visit("lastLosser", g.lastLosser);
    visit("ifPlayerWin", g.ifPlayerWin);
    visit("attacker", g.attacker);
    visit("defender", g.defender);
    visit("roundStatus", g.roundStatus);
    visit("playCard_flag", g.playCard_flag);
    visit("playedCard", g.playedCard);
    visit("beDefendedCard", g.beDefendedCard);
    visit("pass_flag", g.pass_flag);
    visit("passflag_count", g.passflag_count);
    visit("take_flag", g.take_flag);
    visit("Combo", g.Combo);
    visit("transfer", g.transfer);
    visit("firstRound", g.firstRound);
    visit("transferDefCard", g.transferDefCard);
    visit("noTranfer", g.noTranfer);
    visit("noDefend", g.noDefend);
    visit("noDefSelect", g.noDefSelect);
    visit("selectBtn_Activation", g.selectBtn_Activation);
    visit("whichCardDef_Activation", g.whichCardDef_Activation);
    visit("HoldYourHorse_flag", g.HoldYourHorse_flag);
    visit("Unstoppable_Count", g.Unstoppable_Count);
    visit("Nothanks_flag", g.Nothanks_flag);
    visit("UnequalFight_flag", g.UnequalFight_flag);
    visit("Unbroken_flag", g.Unbroken_flag);
    visit("Cycle_Count", g.Cycle_Count);
    visit("pushOn_flag", g.pushOn_flag);
    visit("playerRound_flag", g.playerRound_flag);
    visit("transferFrameAlpha", g.transferFrameAlpha);
    visit("transferFramePos_x", g.transferFramePos_x);
    visit("transferFramePos_y", g.transferFramePos_y);
    visit("DontSave_flag", g.DontSave_flag);
}

}  // namespace tolvar
