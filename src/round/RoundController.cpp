/*
 * Carries a game from the deal to its first attack, then runs one step per frame according to
 * RoundState. BeginGame resets and deals, leaves the state idle and starts WaitForStart; once the
 * cards have stopped moving, OnStart picks the attacker and enters AtkRound. The take, pass,
 * transfer and defend buttons do not move cards themselves: they push a snapshot, then set flags
 * or the state for the per-frame steps. Pausing also uses idle, with the interrupted state kept in
 * lastRoundStatus. Sleep has a single timer, so only one wait can run at a time.
 */
#include "round/RoundController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "opponents/AI.h"
#include "round/PlayerStatus.h"
#include "round/ProgressBar.h"
#include "round/RoundObserver.h"
#include "round/SeatLayout.h"

namespace tolvar {

RoundController::RoundController(CardInfo& cardCtr, Setting& setting_, RoundScene& scene_, RoundRecords& records_)
    : Card_Ctr(cardCtr), setting(setting_), scene(scene_), records(records_) {
    playable_.reserve(CardInfo::kListCapacity);
    candidates_.reserve(CardInfo::kListCapacity);
    rotation_.reserve(kSeatCount);
}

int RoundController::Option(const SettingOption& option) const { return option.TempData(); }

float RoundController::DeltaTime() const {
    // Outside an engine the frame time is 0, so a wait in Sleep never elapses there.
    const Engine* engine = GetEngine();
    return engine != nullptr ? engine->GetTime().DeltaTime() : 0.0f;
}

// ---- Creation and start-up ---------------------------------------------------------------------

void RoundController::OnCreate() {
    RoundState = Status::Begin;
    // The stack starts empty with the object. It is not emptied here: the controller is created
    // when its layer is first shown, after the saved-game keeper has put the saved stack in it.
    scene.SetGameOverVisible(false);
    lastLosser = -1;
    firstRound = true;
    transfer = setting.Transfer.IsOn();
}

void RoundController::Start() {
    RestoreSavedGame();
    // No saved game, or a finished one: a new game is dealt on the next frame. A game cut short
    // for going round without progress is finished with seats still in play; its known result
    // tells it apart.
    if (Player_Gaming.size() <= 1 || ifPlayerWin != -1) {
        RoundState = Status::Begin;
        scene.SetGameOverVisible(false);
    }
}

// ---- The per-frame step ------------------------------------------------------------------------

void RoundController::Update() {
    // Worked out anew each frame, so a changed option takes effect at once. While firstRound
    // holds, a FirstTurnTransfer of 0 turns transfers off even if the Transfer option is on.
    transfer = (firstRound && Option(setting.FirstTurnTransfer) == 0) ? false : setting.Transfer.IsOn();
    switch (RoundState) {
        case Status::idle:
            // Idle covers the deal, a pause and the human's choice of a card to beat; only the
            // last has work to do each frame.
            if (whichCardDef_Activation) scene.WhichCardToDefendUpdate();
            break;
        case Status::Begin:
            BeginGame();
            break;
        case Status::AtkRound:
            AtkRoundStep();
            break;
        case Status::DefRound:
            DefRoundStep();
            break;
        case Status::EndingRound:
            EndingRoundStep();
            break;
    }
}

void RoundController::BeginGame() {
    records.onShowInterAd();
    // Must come before StartRoutine below, because it stops all running routines and would end the
    // new wait too.
    Initialize();

    const int n = Option(setting.NumberofPlayers);
    Player_Gaming.clear();
    // The seats are numbered from 0 without gaps: 3 players gives seats 0, 1 and 2. A number
    // outside 2 to 6 is logged and the game is played with four.
    if (n >= 2 && n <= static_cast<int>(kSeatCount)) {
        for (int i = 0; i < n; ++i) Player_Gaming.push_back(static_cast<Player>(i));
    } else {
        for (int i = 0; i < 4; ++i) Player_Gaming.push_back(static_cast<Player>(i));
        Log::Error("最大游戏人数错误");
    }

    // Must run while the state is still Begin, since only then does it hide the previous game's
    // card counts and winner marks.
    ActivateNpcStatusDisplay();
    Card_Ctr.SetUp();
    if (observer) observer->OnGameSetUp();

    scene.DestroyCards();
    scene.CreateDrawpile();
    if (Option(setting.TrumpAlwaysDiamond) == 0 && Card_Ctr.trumpSuit != CardSuit::empty) scene.ShowTrumpCard();
    scene.ResetDrawPile();

    Card_Ctr.BeginingDrawCard(Player_Gaming);
    records.TreasureHunter_Ach_Judge();

    scene.SetDrawDelay(0.0f);
    scene.HideTrumpSuitDisplay();
    scene.SetSelectButtonsVisible(false);
    scene.SetWhichCardWindowVisible(false);
    selectBtn_Activation = false;
    whichCardDef_Activation = false;
    scene.SetReconfirmCard(Card_I{});
    scene.SetDraggingCard(Card_I{});

    Attacker = Player::none;
    Defender = Player::none;
    // Idle keeps the turn steps from running while there is no attacker or defender; OnStart sets
    // both when the deal has finished moving.
    RoundState = Status::idle;

    StartRoutine(WaitForStart());

    // Initialize set this flag to true, so it can be cleared only after that call and after the
    // deal this check looks at.
    if (Card_Ctr.ifMoreThanOneTrump()) UnequalFight_flag = false;
    if (progressBar != nullptr) progressBar->Initialized();
}

Routine RoundController::WaitForStart() {
    // The flag is raised first so that the wait below cannot pass before the scene lowers it.
    scene.SetTweening(true);
    co_await WaitUntil([this] { return !scene.Tweening(); });
    OnStart();
}

// Clears what belongs to one game. lastLosser is left alone, because OnStart needs it to choose
// who opens the next game.
void RoundController::Initialize() {
    SetBeginningFlag(true);
    firstRound = true;
    playCard_flag = false;
    pass_flag = false;
    take_flag = false;
    Combo = false;
    passflag_count = 0;
    idleTime = 0.0f;
    timer = 0.0f;
    retractStack.clear();
    scene.SetUndoButtonVisible(false);
    scene.SetReconfirmCard(kNoCard);
    // -1 marks a game as running; Start takes any other value as a finished game and deals a new
    // one.
    ifPlayerWin = -1;
    Nothanks_flag = true;
    UnequalFight_flag = true;
    Unbroken_flag = false;
    Cycle_Count = 0;
    boutsWithoutProgress = 0;
    endedWithoutProgress = false;
    pushOn_flag = false;
    HoldYourHorse_flag = false;
    scene.ResetCrownhat();
    scene.HideTransferFrame();
    scene.MsgBarInitialize();
    scene.KillAllAnimations();
    // The previous game's waits (deal, win marks, the hat) must not reach into this one: a
    // second WaitForStart would open the game twice.
    StopAllRoutines();
}

void RoundController::OnStart() {
    RoundState = Status::AtkRound;
    const int n = static_cast<int>(Player_Gaming.size());
    if (n == 0) {
        Log::Error("RoundController: no seat to open the game");
        return;
    }
    // With no previous loser the trump decides: a random seat opens when there is no trump suit,
    // otherwise the seat CardInfo names.
    if (lastLosser == -1) {
        if (Card_Ctr.trumpSuit == CardSuit::empty) {
            Attacker = Player_Gaming[static_cast<std::size_t>(Random::Range(0, n))];
        } else {
            const int index = Card_Ctr.GetMinTrumpSuitPlayer(Player_Gaming);
            // An index outside the seat list falls back to the first seat in it.
            Attacker = Player_Gaming[static_cast<std::size_t>(index >= 0 && index < n ? index : 0)];
        }
    } else {
        const Player loser = GetPlayer(lastLosser);
        // FirstRoundPlayer only takes 0 and 1; any other value opens like 0 rather than leaving
        // no attacker, which no later step could recover from.
        Attacker = Option(setting.FirstRoundPlayer) == 1 ? NextPlayer(loser, n - 1) : NextPlayer(loser);
    }
    Defender = NextPlayer(Attacker);
    if (observer) observer->OnOpen(Attacker, Defender);
    // The first snapshot is pushed only after both roles are set, so undoing to the opening finds
    // an attacker and a defender.
    SaveGameData();
    records.LogStartGame();
}

// ---- Turn order --------------------------------------------------------------------------------

RoundController::Player RoundController::NextPlayer(Player nowPlayer, int n) const {
    const auto it = std::find(Player_Gaming.begin(), Player_Gaming.end(), nowPlayer);
    if (it == Player_Gaming.end()) {
        Log::Error("错误当前玩家");
        return Player::player;
    }
    const int size = static_cast<int>(Player_Gaming.size());
    const int index = static_cast<int>(it - Player_Gaming.begin());
    // The second modulo makes negative steps work: with four seats, index 0 and n = -1, the inner
    // remainder is -1 and the result is 3.
    const int next = ((index + n) % size + size) % size;
    return Player_Gaming[static_cast<std::size_t>(next)];
}

RoundController::Player RoundController::GetPlayer(int ply) {
    return ply >= 1 && ply <= 5 ? static_cast<Player>(ply) : Player::player;
}

void RoundController::AttackerPush() {
    // With seats 0 to 3, attacker 0 and defender 1, the role goes to seat 2. With two seats left,
    // two places on is the attacker again, so the role stays put.
    Attacker = NextPlayer(Attacker) == Defender ? NextPlayer(Attacker, 2) : NextPlayer(Attacker);
}

int RoundController::DefenderHandCount() const {
    // A missing hand counts as 0 cards, which leaves RoomForAttack false.
    const std::vector<Card_I>* hand = Card_Ctr.GetPlayer(Defender);
    return hand != nullptr ? static_cast<int>(hand->size()) : 0;
}

const std::vector<Card_I>& RoundController::GetPlayableCard(bool ifAtk) {
    Card_Ctr.GetPlayableCard(bout, ifAtk, playable_);
    return playable_;
}

void RoundController::RemoveFromGame(Player seat) {
    const auto it = std::find(Player_Gaming.begin(), Player_Gaming.end(), seat);
    // The observer is told while the seat is still in the list. A seat that is not in it is
    // ignored, so a second call does nothing.
    if (observer && it != Player_Gaming.end()) observer->OnOut(seat);
    if (it != Player_Gaming.end()) Player_Gaming.erase(it);
}

// ---- Waits and bubbles -------------------------------------------------------------------------

bool RoundController::Sleep(float time) {
    // An idleTime of 0 means no wait is running, so this call's duration is taken; later calls
    // cannot change it until the wait ends.
    if (idleTime == 0.0f) idleTime = time;
    // The test comes before the frame is added and is strict: with frames of 0.04 s and a wait of
    // 0.1 s, three calls bring the timer to 0.12 and the fourth returns true.
    if (timer > idleTime) {
        idleTime = 0.0f;
        timer = 0.0f;
        return true;
    }
    timer += DeltaTime();
    return false;
}

bool RoundController::ComputerMayAct() {
    // Once the human has asked to push on, computer seats wait neither for moving cards nor for
    // the timer.
    if (pushOn_flag) return true;
    // While a card moves the wait does not advance.
    if (scene.Tweening()) return false;
    return Sleep(kComputerWait);
}

void RoundController::BubbleAnimation(Player player, int mode) {
    switch (mode) {
        case 0:
            scene.BubbleAppear(player, 0, 2.0f);
            break;
        case 1:
            scene.BubbleAppear(player, 1, -1.0f);
            scene.PlaySound(RoundSound::pop);
            break;
        case 2:
            scene.BubbleAppear(player, 2, 2.0f);
            break;
        default:
            scene.BubbleDisappearImmediately(player);
            break;
    }
}

// ---- Pause and resume --------------------------------------------------------------------------

void RoundController::PauseGame() {
    // The state must be recorded before idle replaces it. Each pause needs its ResumeGame before
    // the next one, or idle itself would be recorded.
    lastRoundStatus = RoundState;
    RoundState = Status::idle;
    scene.SetReconfirmCard(Card_I{});
    scene.SetAnimationTimeScale(0.0f);
}

void RoundController::ResumeGame() {
    RoundState = lastRoundStatus;
    lastRoundStatus = Status::idle;
    Card_Ctr.GetSetting();
    scene.SetAnimationTimeScale(1.0f);
    // setting.sort is a one-time request, cleared once served. In Begin it stays set, as the new
    // game has not been dealt yet.
    if (setting.sort && RoundState != Status::Begin) {
        setting.sort = false;
        Card_Ctr.CardSort(0);
        scene.AddPlayerSortCardsAnimation(false, 0.0f);
    }
    // Names are applied again here, so one edited during the pause shows at once.
    RefreshSeatNames();
}

void RoundController::RefreshSeatNames() {
    for (std::size_t j = 0; j < kSeatCount; ++j) {
        if (Npcs_status[j] != nullptr) {
            Npcs_status[j]->SetPlayerName(setting.PlayerNames[j], Setting::DefaultPlayerName(static_cast<int>(j)));
        }
    }
}

// ---- Seat markers ------------------------------------------------------------------------------

void RoundController::ActivateNpcStatusDisplay() {
    const int n = Option(setting.NumberofPlayers);
    for (std::size_t j = 0; j < kSeatCount; ++j) {
        PlayerStatus* status = Npcs_status[j];
        if (status != nullptr) {
            if (static_cast<int>(j) < n) {
                status->GetNode().SetActive(true);
                status->SetPlayerName(setting.PlayerNames[j], Setting::DefaultPlayerName(static_cast<int>(j)));
            } else {
                status->GetNode().SetActive(false);
                // An unused seat's marker is also moved away, so it does not keep its place from a
                // game with more players.
                status->GetNode().SetLocalPosition({-9.0f, 0.0f, 0.0f});
            }
        }
        scene.BubbleDisappear(static_cast<Player>(j), 0.0f);
    }
    if (PlayerStatus* human = Npcs_status[0]; human != nullptr && human->displayPosition != nullptr) {
        // The human's marker goes where its display node already stands; the other seats' display
        // nodes are first moved to suit the number of players.
        human->GetNode().SetWorldPosition(human->displayPosition->WorldPosition());
    }
    for (int i = 1; i < n && i < static_cast<int>(kSeatCount); ++i) {
        PlayerStatus* status = Npcs_status[static_cast<std::size_t>(i)];
        if (status == nullptr || status->displayPosition == nullptr) continue;
        const Vec2 p = SeatLayout::MarkerPosition(n, i);
        status->displayPosition->SetLocalPosition({p.x, p.y, 0.0f});
        // Read back after the local move, so the marker, which may have another parent, lands on
        // the same spot in the world.
        Vec3 world = status->displayPosition->WorldPosition();
        world.z = 5.0f;
        status->GetNode().SetWorldPosition(world);
    }
    // In any other state a game is already under way, so its counts and winner marks are left as
    // they are.
    if (RoundState == Status::Begin) {
        for (PlayerStatus* status : Npcs_status) {
            if (status == nullptr) continue;
            status->SetCardCountVisible(false);
            status->SetWinMarkVisible(false);
        }
    }
}

// ---- Button handlers ---------------------------------------------------------------------------

void RoundController::TakeAndPass() {
    // One button serves three purposes: take when the human defends, pass when the human attacks,
    // and push on once the human is out of the bout. At other times a press does nothing.
    if (RoundState == Status::DefRound && Defender == Player::player) {
        // Pushed before the flag is set, so undo returns to the moment before the take.
        SaveGameData();
        if (observer) observer->OnTake(Defender);
        take_flag = true;
    } else if (RoundState == Status::AtkRound && Attacker == Player::player) {
        SaveGameData();
        pass_flag = true;
    } else if (!bout.IsGaming(Player::player)) {
        pushOn_flag = true;
    }
}

void RoundController::Select_Transfer() {
    // A press while the choice is not on offer is ignored; both handlers clear this flag, so one
    // offer is answered once.
    if (!selectBtn_Activation) return;
    // The snapshot comes before the changes below, so it holds the position as it was before the
    // choice.
    SaveGameData();
    playCard_flag = true;
    RoundState = Status::DefRound;
    // noTranfer and noDefend are set as a pair: after either choice exactly one is true, and it
    // rules out the option not taken.
    noTranfer = false;
    noDefend = true;
    DontSave_flag = true;
    transferDefCard = kNoCard;
    selectBtn_Activation = false;
}

void RoundController::Select_Defend() {
    if (!selectBtn_Activation) return;
    SaveGameData();
    scene.SetTransdefendCard(kNoCard);
    playCard_flag = true;
    RoundState = Status::DefRound;
    // The reverse of the pair in Select_Transfer. transferDefCard is not cleared here, while
    // Select_Transfer empties it.
    noTranfer = true;
    noDefend = false;
    DontSave_flag = true;
    selectBtn_Activation = false;
}

void RoundController::NextGame() {
    scene.SetGameOverVisible(false);
    // The next Update sees Begin and deals; nothing is reset here. lastLosser is kept, so the
    // loser's place decides who opens.
    RoundState = Status::Begin;
    records.WinsRecord();
}

void RoundController::RestartGame() {
    NextGame();
    // Forgetting the loser makes OnStart choose the opener by trump, as in a first game. Setting
    // it after NextGame is in time, because the deal waits for the next Update.
    lastLosser = -1;
}

}  // namespace tolvar
