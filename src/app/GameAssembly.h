#pragma once
// The window game, put together in one place: the UI system, the sound player, the statistics and
// the round's records, the screen set (ScreenLayout), the sprite loader, the navigator and the
// window's screens (the table, the main menu, the statistics, the achievements), and the update
// order with the UI first. The program, the window benchmark and the window tests build the game
// through it, so what they run is what a player gets.
//
//     GameAssembly game({engine, tweens, store, TolvarApp::Instance(), texts, describe, &clips, app});
//     game.layout.saveAndRead->SetDataFolder(folder);  // optional, before the first frame
//     app->SetUi(&game.ui);
//     app->SetBackKeyHandler([&] { game.navigator.BackKey(); });
//     app->SetKeyHandler([&](std::string_view key, bool ctrl) { game.PressKey(key, ctrl); });
//
// The tween engine must be attached to the engine before, and detached after, the assembly; it
// outlives the engine, as components reach it while they are destroyed. Members are built in
// the order they are declared and torn down in reverse.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/RegistryRoundRecords.h"
#include "app/ScreenLayout.h"
#include "app/WindowSpriteLoader.h"
#include "app/screens/ScreenContext.h"
#include "app/screens/ScreenKit.h"
#include "round/StatisticsAndAchievment.h"

namespace tolvar {

class AchievementsScreen;
class Ad;
class ADManager;
class AdOverlay;
class AudioManager;
class ButtonEvent;
class IAdLibrary;
class InviteToRatePanel;
class IReviewService;
class LanguageChoice;
class LocalAdLibrary;
class MainThreadQueue;
class UiThread;
class UrlOpener;
class ClipPlayer;
class Engine;
class HomeScreen;
class MainMenuScreen;
class PreferenceStore;
class RulesScreen;
class Screen;
class SettingsScreen;
class ServiceRegistry;
class StatisticsScreen;
class TableScreen;
class TextSource;
class TweenEngine;
class UiSystem;
class UrlOpener;

// The outside services the window reaches: the advert library (through its bridge), the store's
// review flow and the desktop's link handler. Everything referenced must outlive the assembly.
struct OutsideServices {
    UiThread& uiThread;
    MainThreadQueue& mainThread;
    IReviewService& review;
    const UrlOpener& urls;
    IAdLibrary* ads = nullptr;               // null: no advert library (the bridge's failure paths)
    LocalAdLibrary* testAdverts = nullptr;   // the stand-in whose test adverts the window draws
};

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
    // Null: no rating panel and no adverts (the simulator, tests that do not need them).
    const OutsideServices* outside = nullptr;
    // Quitting from the main menu (null: it goes home); the privacy policy's opener (null: none).
    std::function<void()> quit{};
    const UrlOpener* urlOpener = nullptr;
    // The settings' language row (null: no row).
    LanguageChoice* languageChoice = nullptr;
};

class GameAssembly {
public:
    // The privacy policy's address, a setting of the build (TOLVAR_PRIVACY_URL).
    static const char* const kPrivacyUrl;
    // The names `tolvar --screen` takes.
    static constexpr std::string_view kScreenNames[] = {"table", "main-menu", "settings", "statistics",
                                                        "achievements", "rules"};
    static bool IsScreenName(std::string_view name);

    explicit GameAssembly(const GameParts& parts);
    ~GameAssembly();
    GameAssembly(const GameAssembly&) = delete;
    GameAssembly& operator=(const GameAssembly&) = delete;

    // The art the table shows as it deals, in the order it needs it: the table's own sprites
    // (the felt first), then DeckArt of the deck chosen, then the hand's gold flash.
    std::vector<std::string> DealArt() const;
    // The part of it known before the table is built: its bars' and buttons' art, the card back
    // and shadow, and the faces of a deck (`Setting::Deck`'s values) in the order the dealt
    // table draws them, the top of the pile first.
    static std::vector<std::string> DeckArt(int deck);
    // Goes to the named screen once the start-up has shown the table; "table" stays there.
    void StartOn(std::string_view screen);
    // A key of the window: the showing screen's, else the table's.
    bool PressKey(std::string_view keyName, bool ctrl);
    // The back key: a test advert closes, then the rating panel answers "not now" (or "cancel"),
    // else the navigator's order.
    void BackKey();
    void Wheel(float notches);

    Engine& engine;
    UiSystem& ui;
    AudioManager& audio;
    StatisticsAndAchievment staAndAch;
    RegistryRoundRecords records;
    ScreenLayout layout;
    WindowSpriteLoader loader;
    ScreenKit kit;
    ButtonEvent& navigator;
    TableScreen& table;
    ScreenContext context;
    MainMenuScreen& mainMenu;
    StatisticsScreen& statistics;
    AchievementsScreen& achievements;
    RulesScreen& rules;
    SettingsScreen* settings = nullptr;
    // Built when the parts name outside services, else null.
    InviteToRatePanel* ratePanel = nullptr;
    ADManager* adManager = nullptr;
    Ad* ad = nullptr;
    AdOverlay* adOverlay = nullptr;

private:
    // The UI system first, so button handlers run before the game reads the frame's input; the
    // screen set's own order follows unchanged.
    void PutUiFirst();
    void BuildOutsideServices(const GameParts& parts);
};

}  // namespace tolvar
