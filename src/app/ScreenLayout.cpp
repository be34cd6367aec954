#include "app/ScreenLayout.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteMask.h"
#include "engine/core/TweenEngine.h"
#include "round/PlayerStatus.h"
#include "round/ProgressBar.h"
#include "round/RoundController.h"
#include "round/SaveAndRead.h"
#include "shell/GameStart.h"
#include "table/BasicBubble.h"
#include "table/BasicMessageBar.h"
#include "table/CardInteraction.h"

namespace tolvar {

ScreenLayoutValues DefaultScreenLayoutValues() { return ScreenLayoutValues{}; }

ScreenLayout::ScreenLayout(Engine& engine, TweenEngine& tweens, PreferenceStore& store,
                           const ScreenLayoutValues& values, RoundRecords* records, SoundEffects* sounds)
    : setting(store), cardInfo(setting) {
    setting.Start();
    cardInfo.GetSetting();
    RoundRecords& recordsRef = records != nullptr ? *records : silentRecords_;
    SoundEffects& soundsRef = sounds != nullptr ? *sounds : silentSounds_;

    Node& root = engine.Root();
    screen = &root.CreateChild("Screen");
    gameProcessing = &root.CreateChild("GameProcessing");
    game = &root.CreateChild("Game");
    gameProcessing->SetActive(false);
    game->SetActive(false);

    // The table, its card objects, seats and bubbles.
    table = BuildTableScene(*game, values.table, tweens, cardInfo, setting);
    CardInteraction& cards = *table.table;
    cardInfo.Card_Interaction = &cards;
    cards.sounds = &soundsRef;

    // Panels and windows, hidden until the round shows them.
    GameOver = &game->CreateChild("GameOver");
    for (const char* name : {"loserText", "Win", "Lose", "Draw", "Buttons"}) GameOver->CreateChild(name);
    GameOver->SetActive(false);
    UndoBtn = &game->CreateChild("UndoBtn");
    SelectBtn = &game->CreateChild("SelectBtn");
    WhichCardDefendWindow = &game->CreateChild("WhichCardDefendWindow");
    inviteToRatePanel = &game->CreateChild("inviteToRatePanel");
    Crownhat = &game->CreateChild("Crownhat");
    Crownhat->AddComponent<Sprite>();
    for (Node* node : {UndoBtn, SelectBtn, WhichCardDefendWindow, inviteToRatePanel, Crownhat}) node->SetActive(false);
    cards.TransferSelect = SelectBtn;
    cards.whichCardDefWindow = WhichCardDefendWindow;

    roundScene = std::make_unique<TableRoundScene>(cards, tweens);
    roundScene->MsgBar = cards.MsgBar;
    roundScene->sounds = &soundsRef;
    for (std::size_t s = 0; s < table.bubbles.size(); ++s) roundScene->bubbles[s] = table.bubbles[s].get();
    roundScene->UndoBtn = UndoBtn;
    roundScene->SelectBtn = SelectBtn;
    roundScene->WhichCardDefendWindow = WhichCardDefendWindow;
    roundScene->GameOver = GameOver;
    roundScene->inviteToRatePanel = inviteToRatePanel;
    roundScene->Crownhat = Crownhat;

    // The round controller and the opponents.
    round = &gameProcessing->CreateChild("RoundController")
                 .AddComponent<RoundController>(cardInfo, setting, *roundScene, recordsRef);
    round->intervalTime = values.table.intervalTime;
    ai = std::make_unique<AI>(cardInfo, *round, setting);
    round->AI_system = ai.get();
    // A fixed seed: the expert keeps its own generator, so the game's draws stay as they were.
    expert = std::make_unique<ExpertOpponent>(cardInfo, *round, 0x70A7E5ULL);
    expertWorker = std::make_unique<ExpertWorker>(*expert, cardInfo, *round);
    opponents = std::make_unique<OpponentSwitch>(setting, *ai, *expertWorker);
    for (std::size_t s = 1; s < round->seatOpponents.size(); ++s) round->seatOpponents[s] = opponents.get();
    hint = std::make_unique<ExpertHint>(*expertWorker, cardInfo, *round);
    cards.round_Ctrl = round;
    if (auto* bar = dynamic_cast<BasicMessageBar*>(cards.MsgBar)) bar->r_Controller = round;

    // The seat markers ride on the table's seat objects.
    for (std::size_t s = 0; s < markers.size(); ++s) {
        TableSeat& seat = cards.PlayerStatusDictionary[s];
        if (seat.seat == nullptr) continue;
        PlayerStatus& marker = seat.seat->AddComponent<PlayerStatus>();
        marker.displayPosition = table.displayPosition[s];
        marker.cardPosition = seat.cardPosition;
        marker.WinMark = seat.WinMark;
        marker.cardsCountDisplay = seat.countBox;
        seat.status = &marker;
        markers[s] = &marker;
        round->Npcs_status[s] = &marker;
    }

    // The turn timer: the bar and the mask that slides across it.
    Node& bar = gameProcessing->CreateChild("ProgressBar");
    bar.SetWorldPosition(values.progressBarPosition);
    bar.AddComponent<Sprite>();
    Node& mask = bar.CreateChild("Mask");
    mask.AddComponent<SpriteMask>().SetSize(values.progressBarSize);
    bar.SetActive(false);
    progressBar =
        &gameProcessing->CreateChild("ProgressBarCtrl").AddComponent<ProgressBar>(*round, *roundScene, &tweens);
    progressBar->progressBar = &bar;
    progressBar->mask = mask.GetComponent<SpriteMask>();
    round->progressBar = progressBar;

    gameStart = &screen->AddComponent<GameStart>(*round);
    gameStart->layers = {gameProcessing, game, cards.Cards};

    // On the always-active screen node, so the saved stack is read a frame before the controller
    // (inactive until GameStart shows the table) starts and restores it.
    saveAndRead = &screen->AddComponent<SaveAndRead>(cardInfo, *round, *roundScene, store);
    round->saveAndRead = saveAndRead;

    // The controller decides a frame's move before the table catches its cards up and the timer
    // reads the new state.
    engine.SetUpdateOrder({round, &cards, progressBar, saveAndRead, gameStart});
}

ScreenLayout::~ScreenLayout() = default;

}  // namespace tolvar
