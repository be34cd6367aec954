#pragma once
// The round state machine: runs one game at a time for the human (seat 0) and one to five
// computer seats, one step per frame. It never decides a computer seat's card (it asks AI), never
// judges a card itself (it asks CardInfo) and never moves a sprite (it starts the scene's
// animations and waits for the scene's tweening flag to fall).
//
// Sections and their files:
//   1. Creation, start-up, the per-frame step, opening a game, turn order, waits, bubbles,
//      pause and resume, the button handlers (RoundController.cpp)
//   2. The attack and defence turns (RoundController_Turns.cpp)
//   3. The end of a bout, seats going out and the end of a game (RoundController_Ending.cpp)
//   4. Snapshots, undo and the start-up restore (RoundController_Snapshot.cpp)
//
// It is the opponents' IRoundView and the table's ITableRound: both read the round through it,
// and the table's input writes the human's drop flags back through the latter.
//
// The bout fields the rules and the opponents read (Attacker, Defender, Player_Gaming, the
// pass/take/combo flags) live in one BoutState; the members of the same names below are
// references into it, so the controller's code reads as its design names them while CardInfo's
// bout judgements and the opponents see the same object.
//
// A quiet frame allocates nothing: GetPlayableCard fills a reserved member list, the seat list is
// reserved for six, and snapshots (which copy the lists) are pushed only before a move.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "opponents/IRoundView.h"
#include "round/GameData.h"
#include "round/RoundRecords.h"
#include "round/RoundScene.h"
#include "table/ITableRound.h"
#include "rules/BoutState.h"
#include "rules/CardInfo.h"
#include "rules/Card_I.h"
#include "rules/Setting.h"

namespace tolvar {

class AI;
class IOpponent;
class ProgressBar;
class RoundObserver;
class PlayerStatus;
class SaveAndRead;

class RoundController final : public Component, public IRoundView, public ITableRound {
public:
    using Player = Seat;
    using Status = RoundStatus;

    static constexpr std::size_t kSeatCount = 6;
    // A computer seat acts once no card has moved for this long (frame time).
    static constexpr float kComputerWait = 0.1f;

    RoundController(CardInfo& cardCtr, Setting& setting, RoundScene& scene, RoundRecords& records);

    // ---- IRoundView and ITableRound: what the opponents and the table read and write ----------
    RoundStatus GetRoundState() const override { return RoundState; }
    const BoutState& GetBout() const override { return bout; }
    bool GetPushOnFlag() const override { return pushOn_flag; }
    bool GetSelectBtnActivation() const override { return selectBtn_Activation; }
    bool GetWhichCardDefActivation() const override { return whichCardDef_Activation; }
    Card_I GetPlayedCard() const override { return playedCard; }
    Card_I GetTransferDefCard() const override { return transferDefCard; }
    void SetRoundState(RoundStatus state) override { RoundState = state; }
    void SetWhichCardDefActivation(bool active) override { whichCardDef_Activation = active; }
    void SetPlayCardFlag(bool played) override { playCard_flag = played; }
    void SetBeDfendedCard(const Card_I& card) override { beDfendedCard = card; }

    // ---- 1. Operations -------------------------------------------------------------------------

    // The human's playable cards now, in hand order (attack cards when ifAtk). The list is a
    // member refilled on each call: valid until the next call.
    const std::vector<Card_I>& GetPlayableCard(bool ifAtk);
    Player NextPlayer(Player nowPlayer) const { return bout.NextPlayer(nowPlayer); }
    // The entry n places after nowPlayer, wrapping; a seat not in the game logs and gives player.
    Player NextPlayer(Player nowPlayer, int n) const;
    // 1..5 unchanged, any other value player.
    static Player GetPlayer(int ply);
    // The attacker role moves on, skipping the defender.
    void AttackerPush();
    bool ifEndingRound() const { return Card_Ctr.ifEndingRound(bout); }
    bool ifDefenderCanTransfer() const { return Card_Ctr.ifDefenderCanTransfer(bout); }
    // The one shared wait: true once more than `time` seconds of frame time have been added
    // since the wait began. The first call's duration holds until the wait elapses.
    bool Sleep(float time);
    // 0 "Pass" for 2 s, 1 "Take" until the bout ends (with the pop sound), 2 "Done" for 2 s,
    // anything else hides the bubble at once.
    void BubbleAnimation(Player player, int mode);
    // New-game reset and the opening of a game.
    void Initialize();
    void OnStart();
    void PauseGame();
    void ResumeGame();
    // Seat markers for the chosen number of seats.
    void ActivateNpcStatusDisplay();
    // A seat that has gone out leaves the game (nothing happens while it still has cards).
    void RemoveWinner(Player player, bool IsAttacker);
    // The loser's hat, then the game-over panel.
    void GameOverAnimation(Player loser);

    // Snapshots: push the current state; drop the newest; how many there are.
    void SaveGameData();
    void SavingPop();
    // Undo: restores the newest snapshot, popping it unless it is the opening of the game; the
    // saved game follows at once and the table is re-laid.
    void Retract();
    int GetRetractCount() const { return static_cast<int>(retractStack.size()); }

    // The handlers the buttons call (take/pass, transfer, defend, next game, restart).
    void TakeAndPass();
    void Select_Transfer();
    void Select_Defend();
    void NextGame();
    void RestartGame();

    // Frame time of the current frame (0 outside an engine).
    float DeltaTime() const;

    // ---- Fields --------------------------------------------------------------------------------

    // The bout the rules and the opponents read; the references below name its members.
    BoutState bout;
    std::vector<Player>& Player_Gaming = bout.Player_Gaming;
    Player& Attacker = bout.Attacker;
    Player& Defender = bout.Defender;
    bool& firstRound = bout.firstRound;
    bool& transfer = bout.transfer;
    bool& take_flag = bout.take_flag;
    bool& Combo = bout.Combo;
    int& passflag_count = bout.passflag_count;

    Status RoundState = Status::Begin;
    // The state to return to after a pause; idle when not paused. Not saved.
    Status lastRoundStatus = Status::idle;
    // Seat of the previous game's loser; -1 when there is none.
    int lastLosser = -1;
    // -1 while a game runs; 0 the human lost; 1 the human did not lose.
    int ifPlayerWin = -1;
    bool playCard_flag = false;
    Card_I playedCard{};
    Card_I beDfendedCard{};
    bool pass_flag = false;
    Card_I transferDefCard{};
    bool noTranfer = false;
    bool noDefend = false;
    bool noDefSelect = false;
    bool selectBtn_Activation = false;
    bool whichCardDef_Activation = false;
    bool pushOn_flag = false;
    bool playerRound_flag = false;
    bool DontSave_flag = false;
    // The pause at a bout's end; twice it is the automatic pass or take delay. Set with the
    // scene; not saved.
    float intervalTime = 0.5f;
    // The shared wait (Sleep). Not saved.
    float idleTime = 0.0f;
    float timer = 0.0f;
    // Achievement trackers.
    bool HoldYourHorse_flag = false;
    int Unstoppable_Count = 0;
    bool Nothanks_flag = true;
    bool UnequalFight_flag = true;
    bool Unbroken_flag = false;
    int Cycle_Count = 0;
    // Bouts in a row that were taken with no card drawn after them (the pile empty, or every hand
    // full). Such bouts keep every card in play, so a run of them can go round the table for
    // ever; once it reaches kNoProgressBouts the game ends and the seat holding the most cards
    // loses. Not saved: a restored game starts counting again.
    static constexpr int kNoProgressBouts = 60;
    int boutsWithoutProgress = 0;
    // The game just ended by that bound rather than by the seats going out.
    bool endedWithoutProgress = false;
    // The undo stack: back() is the newest snapshot.
    std::vector<GameData> retractStack;
    // The game-over caption as last set.
    std::string loserText;

    // References set with the screen set.
    CardInfo& Card_Ctr;
    Setting& setting;
    RoundScene& scene;
    RoundRecords& records;
    AI* AI_system = nullptr;            // must be set before the first game is played
    // A seat with an entry here is asked that opponent instead of AI_system (the expert).
    std::array<IOpponent*, kSeatCount> seatOpponents{};
    ProgressBar* progressBar = nullptr;  // optional
    RoundObserver* observer = nullptr;   // optional: told of every game event
    SaveAndRead* saveAndRead = nullptr;  // optional: without it nothing is saved
    // The seat markers by seat number (index 0 the human's); entries may be null.
    std::array<PlayerStatus*, kSeatCount> Npcs_status{};

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    // 1.
    void BeginGame();
    Routine WaitForStart();
    int Option(const SettingOption& option) const;
    int UnbeatenCount() const { return Card_Ctr.UnbeatenCount(); }
    int BeatenCount() const { return Card_Ctr.BeatenCount(); }
    int AtkCardCount() const { return static_cast<int>(Card_Ctr.Desk_Atk.size()); }
    int DefenderHandCount() const;
    // One more attack card fits: U < H.
    bool RoomForAttack() const { return UnbeatenCount() < DefenderHandCount(); }
    bool ComputerMayAct();
    // The computer seat's card (kNoCard: pass or take); false while its opponent still thinks.
    bool AskOpponent(Player seat, Card_I& card);
    // Reads where the human dropped a card into the move flags; the card played, if any.
    Card_I TakeDrop(const CardDrop& drop);
    void RemoveFromGame(Player seat);
    void RefreshSeatNames();
    // The saved-game keeper's beginning_flag (and the records' view of it).
    void SetBeginningFlag(bool value);
    // Start-up: resumes the saved game the keeper loaded, if any.
    void RestoreSavedGame();

    // 2.
    void AtkRoundStep();
    void DefRoundStep();
    void AttackCard();
    void DefendCard();
    void HumanBeatsChosenCard();
    void AfterDefence();

    // 3.
    void EndingRoundStep();
    void DrawAfterBout();
    void ExamineSeats();
    void GameEndDraw();
    void GameEndLoser(Player loser);
    void GameEndWithoutProgress();
    // After a game the human did not lose: the rating rules may show the rating panel.
    void RatingCheck(bool draw);
    // The seat's name as its marker shows it (the option's name without a marker).
    std::string_view SeatDisplayName(Player seat) const;
    Routine IWinMarkAnimUntil(Player seat);
    Routine GameOverAnimWaitUntil(Player loser);

    std::vector<Card_I> playable_;
    std::vector<Card_I> candidates_;
    std::vector<Player> rotation_;
};

}  // namespace tolvar
