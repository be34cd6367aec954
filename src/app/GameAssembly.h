#pragma once
// The window game, put together in one place: the UI system, the sound player, the statistics and
// the round's records, the screen set (ScreenLayout), the sprite loader and the window's screens,
// and the update order with the UI first. The program, the window benchmark and the window tests
// build the game through it, so what they run is what a player gets.
//
//     GameAssembly game({engine, tweens, store, TolvarApp::Instance(), texts, describe, &clips, app});
//     game.layout.saveAndRead->SetDataFolder(folder);  // optional, before the first frame
//     app->SetUi(&game.ui);
//
// The tween engine must be attached to the engine before, and detached after, the assembly; it
// outlives the engine, as components reach it while they are destroyed. Members are built in
// the order they are declared and torn down in reverse.

#include <memory>

#include "app/RegistryRoundRecords.h"
#include "app/ScreenLayout.h"
#include "app/WindowSpriteLoader.h"
#include "round/StatisticsAndAchievment.h"

namespace tolvar {

class AudioManager;
class ClipPlayer;
class Engine;
class HomeScreen;
class PreferenceStore;
class ServiceRegistry;
class TableScreen;
class TextSource;
class TweenEngine;
class UiSystem;

// What the assembly is built from; everything referenced must outlive it.
struct GameParts {
    Engine& engine;
    TweenEngine& tweens;
    PreferenceStore& store;
    ServiceRegistry& services;
    TextSource& texts;
    // The window's art for a resource path; returning nullopt for everything runs without art.
    WindowSpriteLoader::Describe describe;
    ClipPlayer* clips = nullptr;  // null: no sound
    HomeScreen* home = nullptr;   // null: going home only closes the window asking for it
    ScreenLayoutValues values = DefaultScreenLayoutValues();
};

class GameAssembly {
public:
    explicit GameAssembly(const GameParts& parts);
    ~GameAssembly();
    GameAssembly(const GameAssembly&) = delete;
    GameAssembly& operator=(const GameAssembly&) = delete;

    Engine& engine;
    UiSystem& ui;
    AudioManager& audio;
    StatisticsAndAchievment staAndAch;
    RegistryRoundRecords records;
    ScreenLayout layout;
    WindowSpriteLoader loader;
    TableScreen& table;

private:
    // The UI system first, so button handlers run before the game reads the frame's input; the
    // screen set's own order follows unchanged.
    void PutUiFirst();
};

}  // namespace tolvar
