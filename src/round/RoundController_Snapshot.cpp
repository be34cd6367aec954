// Snapshots of the whole game onto the undo stack. Restoring them (undo, the saved game at
// start-up) is built with the saved-game keeper.

#include "round/RoundController.h"

namespace tolvar {

namespace {
std::vector<Card_I>& SeatList(GameData& g, Seat seat) {
    switch (seat) {
        case Seat::npc_1: return g.npc_1;
        case Seat::npc_2: return g.npc_2;
        case Seat::npc_3: return g.npc_3;
        case Seat::npc_4: return g.npc_4;
        case Seat::npc_5: return g.npc_5;
        default: return g.player;
    }
}
}  // namespace

void RoundController::SaveGameData() {
    records.UpdateTimePlayed();
    GameData g;
    g.player_gaming = Player_Gaming;
    for (const Player seat : Player_Gaming) {
        if (const std::vector<Card_I>* hand = Card_Ctr.GetPlayer(seat)) SeatList(g, seat) = *hand;
    }
    g.drawPile = Card_Ctr.DrawPile;
    g.discardPile = Card_Ctr.DiscardPile;
    g.desk_atk = Card_Ctr.Desk_Atk;
    g.desk_def = Card_Ctr.Desk_Def;
    g.Trumpsuit = Card_Ctr.trumpSuit;
    g.lastLosser = lastLosser;
    g.ifPlayerWin = ifPlayerWin;
    g.attacker = Attacker;
    g.defender = Defender;
    g.roundStatus = RoundState;
    g.playCard_flag = playCard_flag;
    g.playedCard = playedCard;
    g.beDefendedCard = beDfendedCard;
    g.pass_flag = pass_flag;
    g.passflag_count = passflag_count;
    g.take_flag = take_flag;
    g.Combo = Combo;
    g.transfer = transfer;
    g.firstRound = firstRound;
    g.transferDefCard = transferDefCard;
    g.noTranfer = noTranfer;
    g.noDefend = noDefend;
    g.noDefSelect = noDefSelect;
    g.selectBtn_Activation = selectBtn_Activation;
    g.whichCardDef_Activation = whichCardDef_Activation;
    g.HoldYourHorse_flag = HoldYourHorse_flag;
    g.Unstoppable_Count = Unstoppable_Count;
    g.Nothanks_flag = Nothanks_flag;
    g.UnequalFight_flag = UnequalFight_flag;
    g.Unbroken_flag = Unbroken_flag;
    g.Cycle_Count = Cycle_Count;
    g.pushOn_flag = pushOn_flag;
    g.playerRound_flag = playerRound_flag;
    scene.GetTransferFrame(g.transferFrameAlpha, g.transferFramePos_x, g.transferFramePos_y);
    g.DontSave_flag = DontSave_flag;
    retractStack.push_back(std::move(g));

    if (retractStack.size() > 1) records.SetBeginningFlag(false);
    if (retractStack.size() >= 2 && Player_Gaming.size() >= 2) scene.SetUndoButtonVisible(true);
}

void RoundController::SavingPop() {
    if (!retractStack.empty()) retractStack.pop_back();
    if (retractStack.size() <= 1) records.SetBeginningFlag(true);
    scene.SetUndoButtonVisible(retractStack.size() >= 2 && Player_Gaming.size() >= 2);
}

}  // namespace tolvar
