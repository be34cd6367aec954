#pragma once
// The one place that builds the screen set: every node of the table screen, every reference
// between its components and their update order. The programs and the game test fixture build
// the game through it, so what a test plays is what the window shows.
//
//     ScreenLayout screen(engine, tweens, store);   // under engine.Root(); nothing runs yet
//     engine.Step(dt) ...                           // frame 1: start steps; frame 2: GameStart
//
// Layers: "GameProcessing" (the round controller and the turn timer) and "Game" (the table) are
// built inactive; GameStart (always active) shows them one frame after start-up and resumes the
// round, so the controller first becomes active after that resume, as its start-up expects.
//
// Sections: 1. scene values, 2. the objects built, 3. construction (ScreenLayout.cpp).

#include <array>
#include <memory>

#include "opponents/AI.h"
#include "round/RoundRecords.h"
#include "app/TableRoundScene.h"
#include "rules/CardInfo.h"
#include "rules/Setting.h"
#include "table/SoundEffects.h"
#include "table/TableScene.h"
#include "table/TableSceneValues.h"

namespace tolvar {

class Engine;
class GameStart;
class Node;
class PlayerStatus;
class PreferenceStore;
class ProgressBar;
class RoundController;
class SaveAndRead;
class TweenEngine;

// ---- 1. Scene values -----------------------------------------------------------------------------

struct ScreenLayoutValues {
    TableSceneValues table = DefaultTableSceneValues();
    // Where the turn timer sits (world) and its size in world units.
    Vec3 progressBarPosition{0.0f, -1.9f, 1.0f};
    Vec2 progressBarSize{6.0f, 0.12f};
};

ScreenLayoutValues DefaultScreenLayoutValues();

class ScreenLayout {
public:
    // Builds under engine.Root(). records and sounds may be null: the game then reports to no
    // one and plays no sound. All referenced objects must outlive the layout.
    ScreenLayout(Engine& engine, TweenEngine& tweens, PreferenceStore& store,
                 const ScreenLayoutValues& values = DefaultScreenLayoutValues(), RoundRecords* records = nullptr,
                 SoundEffects* sounds = nullptr);
    ~ScreenLayout();
    ScreenLayout(const ScreenLayout&) = delete;
    ScreenLayout& operator=(const ScreenLayout&) = delete;

    // ---- 2. The objects built --------------------------------------------------------------------
    Setting setting;
    CardInfo cardInfo;
    TableScene table;
    CardInteraction& cardInteraction() const { return *table.table; }
    std::unique_ptr<TableRoundScene> roundScene;
    RoundController* round = nullptr;
    std::unique_ptr<AI> ai;
    ProgressBar* progressBar = nullptr;
    std::array<PlayerStatus*, 6> markers{};
    GameStart* gameStart = nullptr;
    // The saved-game keeper. It saves nothing until the program gives it the data folder
    // (saveAndRead->SetDataFolder, before the first frame); tests give it a temporary one.
    SaveAndRead* saveAndRead = nullptr;

    Node* screen = nullptr;          // always active: GameStart
    Node* gameProcessing = nullptr;  // the round controller, the turn timer
    Node* game = nullptr;            // the table and the panels
    Node* GameOver = nullptr;        // children: "loserText", "Win", "Lose", "Draw", "Buttons"
    Node* UndoBtn = nullptr;
    Node* SelectBtn = nullptr;
    Node* WhichCardDefendWindow = nullptr;
    Node* inviteToRatePanel = nullptr;
    Node* Crownhat = nullptr;

private:
    RoundRecords silentRecords_;
    class SilentSounds final : public SoundEffects {
    public:
        void PlaySound(Sound, float) override {}
    };
    SilentSounds silentSounds_;
};

}  // namespace tolvar
