// Snapshots of the whole game onto the undo stack, undo (Retract), and resuming the saved game
// at start-up.

#include "round/RoundController.h"

#include "round/ProgressBar.h"
#include "round/SaveAndRead.h"

namespace tolvar {

namespace {
template <class Snapshot>
auto& SeatList(Snapshot& g, Seat seat) {
    switch (seat) {
        case Seat::npc_1: return g.npc_1;
        case Seat::npc_2: return g.npc_2;
        case Seat::npc_3: return g.npc_3;
        case Seat::npc_4: return g.npc_4;
        case Seat::npc_5: return g.npc_5;
        default: return g.player;
    }
}

// Lists are refilled, never replaced: the opponents and the table hold references to them.
void Refill(std::vector<Card_I>& list, const std::vector<Card_I>& from) { list.assign(from.begin(), from.end()); }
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

    if (retractStack.size() > 1) SetBeginningFlag(false);
    if (retractStack.size() >= 2 && Player_Gaming.size() >= 2) scene.SetUndoButtonVisible(true);
    // A crash then loses at most the move this snapshot protects.
    if (saveAndRead != nullptr) saveAndRead->SaveSoon();
}

void RoundController::SavingPop() {
    if (!retractStack.empty()) retractStack.pop_back();
    if (retractStack.size() <= 1) SetBeginningFlag(true);
    scene.SetUndoButtonVisible(retractStack.size() >= 2 && Player_Gaming.size() >= 2);
}

void RoundController::SetBeginningFlag(bool value) {
    records.SetBeginningFlag(value);
    if (saveAndRead != nullptr) saveAndRead->beginning_flag = value;
}

void RoundController::Retract() {
    scene.SetGameOverVisible(false);
    if (progressBar != nullptr) progressBar->Initialized();
    if (!Card_Ctr.DrawPile.empty()) {
        scene.HideTrumpSuitDisplay();
        scene.ShowTrumpCard();
    }
    if (retractStack.empty()) return;
    // A seat's win mark still waiting for the cards to settle belongs to the move being taken
    // back; left running it would mark (and cheer) a seat that is back in the game.
    StopAllRoutines();
    // The opening of the game is read but never popped.
    GameData popped;
    const GameData* read = &retractStack.back();
    if (retractStack.size() > 1) {
        popped = std::move(retractStack.back());
        retractStack.pop_back();
        read = &popped;
    }
    const GameData& g = *read;
    // Back at the opening nothing is left to undo, so a restart needs no confirmation.
    if (retractStack.size() <= 1) SetBeginningFlag(true);

    Player_Gaming.assign(g.player_gaming.begin(), g.player_gaming.end());
    // Seats out of the game hold nothing; clearing all six keeps a stale hand from surviving.
    for (int s = 0; s < static_cast<int>(kSeatCount); ++s) {
        if (std::vector<Card_I>* hand = Card_Ctr.GetPlayer(s)) hand->clear();
    }
    for (const Player seat : Player_Gaming) {
        if (std::vector<Card_I>* hand = Card_Ctr.GetPlayer(seat)) Refill(*hand, SeatList(g, seat));
    }
    Refill(Card_Ctr.DrawPile, g.drawPile);
    Refill(Card_Ctr.DiscardPile, g.discardPile);
    Refill(Card_Ctr.Desk_Atk, g.desk_atk);
    Refill(Card_Ctr.Desk_Def, g.desk_def);
    Card_Ctr.trumpSuit = g.Trumpsuit;

    lastLosser = g.lastLosser;
    ifPlayerWin = g.ifPlayerWin;
    Attacker = g.attacker;
    Defender = g.defender;
    RoundState = g.roundStatus;
    playCard_flag = g.playCard_flag;
    playedCard = g.playedCard;
    beDfendedCard = g.beDefendedCard;
    pass_flag = g.pass_flag;
    passflag_count = g.passflag_count;
    take_flag = g.take_flag;
    Combo = g.Combo;
    transfer = g.transfer;
    firstRound = g.firstRound;
    transferDefCard = g.transferDefCard;
    noTranfer = g.noTranfer;
    noDefend = g.noDefend;
    noDefSelect = g.noDefSelect;
    selectBtn_Activation = g.selectBtn_Activation;
    whichCardDef_Activation = g.whichCardDef_Activation;
    HoldYourHorse_flag = g.HoldYourHorse_flag;
    Unstoppable_Count = g.Unstoppable_Count;
    Nothanks_flag = g.Nothanks_flag;
    UnequalFight_flag = g.UnequalFight_flag;
    Unbroken_flag = g.Unbroken_flag;
    Cycle_Count = g.Cycle_Count;
    pushOn_flag = g.pushOn_flag;
    playerRound_flag = g.playerRound_flag;
    DontSave_flag = g.DontSave_flag;
    const Vec3 framePosition{g.transferFramePos_x, g.transferFramePos_y, 10.0f};
    const float frameAlpha = g.transferFrameAlpha;

    ActivateNpcStatusDisplay();
    beDfendedCard = Card_I{};
    scene.SetUndoButtonVisible(retractStack.size() >= 2 && Player_Gaming.size() >= 2);
    Card_Ctr.CardSort(0);
    // Written on the keeper's worker in this frame: the undo must not wait for the disk.
    if (saveAndRead != nullptr) saveAndRead->SaveSoon();
    scene.RetractAnimation();
    scene.MoveTransferFrame(framePosition, 0.2f);
    scene.FadeTransferFrame(frameAlpha, 0.1f);
}

void RoundController::RestoreSavedGame() {
    if (retractStack.empty()) return;
    Retract();
    // Saved during a deal: the deal is not a move, so the game opens anew on the restored cards.
    if (Attacker == Player::none && Defender == Player::none) {
        SavingPop();
        OnStart();
    }
}

}  // namespace tolvar
