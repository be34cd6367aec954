// tolvar: the game in a window.
//
// Start-up: the data folder (TOLVAR_DATA_DIR, the XDG folder, or --data-dir), the developer log's
// file and the preference store in it, the window, then the whole game (GameAssembly: the screen
// set, the window's screens, the navigator, the sound). Without a usable data folder the game
// still runs, keeping its preferences in memory for the session and saving nothing.
//
// --screenshot renders into an offscreen surface, runs the game for the given game time at the
// display's frame pacing, writes the frame as a PNG and exits; with SDL_VIDEODRIVER=offscreen
// it needs no display. --screen starts on a menu screen instead of the table.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/DesktopServices.h"
#include "app/GameAssembly.h"
#include "engine/platform/UrlOpener.h"
#include "shell/ButtonEvent.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TweenEngine.h"
#include "engine/io/DataFolder.h"
#include "engine/io/DeferredPreferenceStore.h"
#include "engine/io/LogFile.h"
#include "engine/io/Resources.h"
#include "engine/core/PreferenceStore.h"
#include "engine/io/SqlitePreferenceStore.h"
#include "engine/platform/WindowPlacement.h"
#include "engine/platform/NoticeToast.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlClipPlayer.h"
#include "engine/sdl/SdlTextureCache.h"
#include "engine/sdl/SoundClipPlayer.h"
#include "engine/ui/UiSystem.h"
#include "round/RoundController.h"
#include "round/SaveAndRead.h"
#include "shell/LanguageChoice.h"
#include "shell/LanguageInitial.h"
#include "shell/LanguageManager.h"
#include "round/SaveAndReadNotices.h"
#include "rules/Setting.h"
#include "shell/TolvarApp.h"
#include "table/CardInteraction.h"

namespace tolvar {
namespace {

// The project's version, from the build (the package carries the same one).
#ifndef TOLVAR_VERSION
#define TOLVAR_VERSION "0.0.0"
#endif
constexpr const char* kVersion = TOLVAR_VERSION;

constexpr const char* kUsage =
    "Usage: tolvar [options]\n"
    "\n"
    "The attack-and-defend card game with a trump suit, in a window.\n"
    "\n"
    "Options:\n"
    "  --help                   show this help and exit\n"
    "  --version                show the version and exit\n"
    "  --data-dir DIR           keep preferences, the saved game and the log in DIR\n"
    "                           (default: $TOLVAR_DATA_DIR, else $XDG_DATA_HOME/tolvar,\n"
    "                           else ~/.local/share/tolvar)\n"
    "  --width N, --height N    window size in points (default: as the last run left it,\n"
    "                           else as large as fits the screen at 16:9, up to 1600 x 900)\n"
    "  --fullscreen             start in fullscreen\n"
    "  --screenshot FILE        render offscreen, write the screen after --after seconds\n"
    "                           of game time to FILE as a PNG, and exit\n"
    "  --after SECONDS          game time before the screenshot (default 3)\n"
    "  --screen NAME            start on a screen: table (default), main-menu, settings,\n"
    "                           statistics, achievements or rules\n"
    "  --stats                  print frame CPU times and the time to the first frame at exit\n"
    "\n"
    "Keys: Left and Right move the selection through your hand, Return plays the selected\n"
    "card (in defence it beats the marked attack card; Tab marks another), T transfers it;\n"
    "Space presses the take/pass button, Return or Space Next Game when a game is over;\n"
    "Backspace or Ctrl+Z undoes, T and D answer the transfer-or-defend choice, Ctrl+N restarts,\n"
    "H asks for a hint;\n"
    "Escape is the back key (it closes a menu, or asks before leaving the game); F1 shows how\n"
    "to play; F11 toggles fullscreen. Tab walks the table's buttons while no card is selected.\n"
    "In the menus and windows Tab and the arrow keys move between the buttons and Return or\n"
    "Space presses the one shown (a notice's OK at once); Page Up, Page Down and the mouse\n"
    "wheel scroll a page.\n"
    "\n"
    "Environment: TOLVAR_SEED=N deals the same cards on every run (to reproduce a game).\n"
    "The game speaks the language of LC_ALL, LC_MESSAGES or LANG (the first one set), unless\n"
    "another is chosen in the settings; English when it has no file for that language.\n";

struct Options {
    bool help = false;
    bool version = false;
    std::filesystem::path dataDir;
    int width = 1600;
    int height = 900;
    bool sizeGiven = false;
    bool fullscreen = false;
    std::filesystem::path screenshot;
    double after = 3.0;
    bool afterGiven = false;
    bool stats = false;
    std::string screen = "table";
};

bool ParseInt(std::string_view text, int low, int high, int& out) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) return false;
    out = value;
    return true;
}

bool ParseSeconds(std::string_view text, double& out) {
    // from_chars for floating point: locale-independent, unlike strtod.
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !(value >= 0.0) || value > 3600.0) return false;
    out = value;
    return true;
}

// Nullopt with a message for an unknown option, a missing or bad value.
std::optional<Options> ParseArgs(const std::vector<std::string_view>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        auto value = [&](std::string_view& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--stats") {
            o.stats = true;
        } else if (arg == "--data-dir") {
            if (!value(v)) return std::nullopt;
            o.dataDir = std::filesystem::path(v);
        } else if (arg == "--width" || arg == "--height") {
            if (!value(v)) return std::nullopt;
            int& target = arg == "--width" ? o.width : o.height;
            if (!ParseInt(v, 320, WindowPlacement::kMaxSide, target)) {
                error = std::string(arg) + " takes a whole number of points from 320 to " +
                        std::to_string(WindowPlacement::kMaxSide) + ", not '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.sizeGiven = true;
        } else if (arg == "--screen") {
            if (!value(v)) return std::nullopt;
            if (!GameAssembly::IsScreenName(v)) {
                error = "--screen takes table, main-menu, settings, statistics, achievements or rules, not '" +
                        std::string(v) + "'";
                return std::nullopt;
            }
            o.screen = std::string(v);
        } else if (arg == "--screenshot") {
            if (!value(v)) return std::nullopt;
            o.screenshot = std::filesystem::path(v);
        } else if (arg == "--after") {
            if (!value(v)) return std::nullopt;
            if (!ParseSeconds(v, o.after)) {
                error = "--after takes seconds from 0 to 3600, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.afterGiven = true;
        } else {
            error = "unknown option '" + std::string(arg) + "'";
            return std::nullopt;
        }
    }
    if (o.afterGiven && o.screenshot.empty()) {
        error = "--after needs --screenshot";
        return std::nullopt;
    }
    if (o.fullscreen && !o.screenshot.empty()) {
        error = "--fullscreen and --screenshot do not go together";
        return std::nullopt;
    }
    return o;
}

// The deck the table will deal, as its setting reads the store (the default without one).
int StoredDeck(PreferenceStore* store) {
    MemoryPreferenceStore none;
    PreferenceStore& from = store != nullptr ? *store : none;
    const Setting setting(from);
    const SettingOption& deck = setting.Deck;
    return deck.Range.Repair(from.GetInt(deck.Name, deck.DefaultValue()));
}

// The store's writes from here to EndGroup commit together, whichever kind of store it is.
void BeginGroup(PreferenceStore& store) {
    if (auto* sqlite = dynamic_cast<SqlitePreferenceStore*>(&store)) sqlite->BeginGroup();
    if (auto* deferred = dynamic_cast<DeferredPreferenceStore*>(&store)) deferred->BeginGroup();
}

void EndGroup(PreferenceStore& store) {
    if (auto* sqlite = dynamic_cast<SqlitePreferenceStore*>(&store)) sqlite->EndGroup();
    if (auto* deferred = dynamic_cast<DeferredPreferenceStore*>(&store)) deferred->EndGroup();
}

void PrintStats(const SdlApp& app) {
    const FrameStats& s = app.Stats();
    std::printf("frames: %zu\n", s.TotalRecorded());
    std::printf("frame cpu mean: %.3f ms\n", s.Mean() * 1000.0);
    std::printf("frame cpu p99: %.3f ms\n", s.Percentile(99.0) * 1000.0);
    std::printf("frame cpu max: %.3f ms\n", s.Max() * 1000.0);
    std::printf("time to first frame: %.3f s\n", app.TimeToFirstFrame());
}

// The game on an engine with the tween engine attached, until the window closes (or the
// screenshot is taken); the exit status.
int Play(const Options& options, SdlApp& app, Engine& engine, TweenEngine& tweens, PreferenceStore& store,
         const std::optional<DataFolder>& folder, ClipPlayer& clips, const OutsideServices& outside) {
    // The texts of every screen: the language chosen in the settings, else the desktop's locale.
    LanguageManager& texts = engine.Root().CreateChild("LanguageManager").AddComponent<LanguageManager>(
        LanguageManager::AssetsReader(Resources::Open()));
    texts.languagelist.assign(MySystemLanguageNames::Shipped().begin(), MySystemLanguageNames::Shipped().end());
    texts.waitForFirstLoad = true;
    LanguageChoice languageChoice(store, texts);
    languageChoice.Load();
    GameParts parts{engine, tweens, store, TolvarApp::Instance(), texts,
                    [&app](std::string_view path) { return app.Textures().Describe(path); }, &clips, &app};
    parts.quit = [&app] { app.RequestQuit(); };
    parts.urlOpener = &outside.urls;
    parts.outside = &outside;
    parts.languageChoice = &languageChoice;
    GameAssembly game(parts);
    // The table's art decodes on worker threads while the first frames are built and drawn.
    if (options.screen == "table") {
        for (const std::string& path : game.DealArt()) app.Textures().DecodeAhead(app.Textures().Handle(path));
    }
    app.Textures().DropUnclaimedAhead();
    game.layout.saveAndRead->SetDataFolder(folder);
    game.StartOn(options.screen);
    // Every label built above shows its key now; the pass binds each to that key.
    engine.Root().AddComponent<LanguageInitial>(texts);

    // What could not be read or saved is said on screen, once each, and play goes on.
    NoticeToast toast;
    app.SetToast(&toast);
    SaveAndReadNotices& notices =
        game.layout.screen->AddComponent<SaveAndReadNotices>(*game.layout.saveAndRead, toast, &texts);
    if (const auto* sqlite = dynamic_cast<const SqlitePreferenceStore*>(&store)) {
        notices.storeFault = [sqlite] { return sqlite->Fault(); };
    } else if (const auto* deferred = dynamic_cast<const DeferredPreferenceStore*>(&store)) {
        notices.storeFault = [deferred] { return deferred->Fault(); };
    }
    if (!folder) game.layout.saveAndRead->ReportWriteFault(WriteFault::NoAccess);

    app.SetUi(&game.ui);
    app.SetBackKeyHandler([&game] { game.BackKey(); });
    app.SetKeyHandler([&game](std::string_view key, bool ctrl) { game.PressKey(key, ctrl); });
    app.SetWheelHandler([&game](float notches) { game.Wheel(notches); });
    // The start-up figures. "dealt table shown": the first presented frame after the deal began
    // (or a saved game was restored), which draws the dealt cards' art; the deal's own animation
    // is still under way. "deal finished": the first presented frame at the human's turn with no
    // card moving; a first-start hint window holds the round before that until it is closed.
    bool dealtShown = false;
    bool dealFinished = false;
    const bool onTable = options.screen == "table";
    auto* deferred = dynamic_cast<DeferredPreferenceStore*>(&store);
    app.SetPresentedHandler([&game, &store, &dealtShown, &dealFinished, onTable, deferred] {
        // A first run's store, made meanwhile, takes what was written as soon as it is there.
        if (deferred != nullptr) deferred->Arrived();
        if (!onTable) {
            EndGroup(store);
            SoundClipPlayer::LoadAhead();
        }
        if (dealFinished || !onTable) return;
        const RoundController& r = *game.layout.round;
        char line[64];
        if (!dealtShown) {
            if (r.RoundState == RoundStatus::Begin) return;
            std::snprintf(line, sizeof line, "dealt table shown %.3f s after start", Time::RealTimeSinceStartup());
            Log::Info(line);
            dealtShown = true;
            EndGroup(store);
            SoundClipPlayer::LoadAhead();
        }
        const bool turn = (r.RoundState == RoundStatus::AtkRound && r.Attacker == Seat::player) ||
                          (r.RoundState == RoundStatus::DefRound && r.Defender == Seat::player);
        if (!turn || game.layout.cardInteraction().tweening) return;
        std::snprintf(line, sizeof line, "deal finished %.3f s after start", Time::RealTimeSinceStartup());
        Log::Info(line);
        dealFinished = true;
    });

    int status = 0;
    if (options.screenshot.empty()) {
        app.Run(engine);
    } else {
        // Steps of one display frame, not the clock: the same picture on every run.
        app.SetFixedFrameTime(1.0 / 60.0);
        while (engine.GetTime().TimeSinceStart() < options.after && app.RunFrame(engine)) {
        }
        std::string error;
        if (!app.SaveScreenshot(engine, options.screenshot, &error)) {
            std::fprintf(stderr, "tolvar: the screenshot was not written: %s\n", error.c_str());
            status = 1;
        }
        // Leaving saves the game, as closing the window does.
        engine.NotifyAppBackground();
    }
    EndGroup(store);
    app.SetUi(nullptr);
    app.SetBackKeyHandler({});
    app.SetKeyHandler({});
    app.SetWheelHandler({});
    app.SetPresentedHandler({});
    app.SetToast(nullptr);
    return status;
}

int Run(const Options& options) {
    std::optional<DataFolder> folder = DataFolder::Open(options.dataDir);
    std::optional<LogFile> logFile;
    if (folder) {
        logFile.emplace(*folder);
        if (!logFile->IsOpen()) Log::Warning("no log file: " + logFile->Error());
    }
    // Before the registry is first used; they outlive the engine, whose advert manager cleans up
    // through them.
    DesktopServices services(folder);
    TolvarApp::UseProcessPlatform(services.Platform());
    // A fixed seed repeats the deals, for reproducing what a player reports.
    if (const std::optional<std::uint64_t> seed = Random::SeedFromEnvironment()) {
        Log::Info("random seed from TOLVAR_SEED: " + std::to_string(*seed));
    }

    // Before the window, which opens where the last run left it; later runs open it in a
    // millisecond. A first run creates it (a few disk syncs, longer on a busy disk) while the
    // game starts: there is no place remembered yet, and until it is made the new store's
    // values (none) are kept in memory.
    std::unique_ptr<PreferenceStore> store;
    std::future<std::unique_ptr<SqlitePreferenceStore>> created;
    std::error_code noFile;
    if (folder && !std::filesystem::exists(folder->Root() / SqlitePreferenceStore::kFileName, noFile)) {
        created = std::async(std::launch::async, [&folder] { return SqlitePreferenceStore::OpenIn(*folder); });
    } else if (folder) {
        store = SqlitePreferenceStore::OpenIn(*folder);
    }

    SdlAppOptions appOptions;
    appOptions.width = options.width;
    appOptions.height = options.height;
    appOptions.fitToDisplay = !options.sizeGiven;
    if (store != nullptr) appOptions.remembered = WindowPlacement::Load(*store);
    appOptions.fullscreen = options.fullscreen;
    appOptions.offscreen = !options.screenshot.empty();
    appOptions.iconSprite = "TolvarNewUI/ui/AppIcon";
    // The felt's own colour: the window opens on it while the art loads (the felt covers it after).
    appOptions.background = Color{24.0f / 255.0f, 103.0f / 255.0f, 65.0f / 255.0f, 1.0f};
    if (options.screen == "table") {
        appOptions.firstArt = "TolvarNewUI/table/Felt";
        // Guessed from the stored deck (a first run has none yet); the table claims what it needs.
        appOptions.aheadArt = GameAssembly::DeckArt(StoredDeck(store.get()));
    }
    std::string error;
    std::unique_ptr<SdlApp> app = SdlApp::Create(appOptions, &error);
    if (app == nullptr) {
        std::fprintf(stderr, "tolvar: cannot open the game's window: %s\n", error.c_str());
        if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
            std::fprintf(stderr, "tolvar: no display found (DISPLAY and WAYLAND_DISPLAY are unset)\n");
        }
        return 1;
    }
    if (created.valid()) store = std::make_unique<DeferredPreferenceStore>(std::move(created));
    if (store == nullptr) {
        Log::Warning("no preference store on disk: preferences last for this session only");
        store = std::make_unique<MemoryPreferenceStore>();
    }
    TolvarApp::UseProcessStore(*store);
    // The start-up's first writes (a first run's defaults) are synced once, with the dealt table.
    BeginGroup(*store);
    app->SetMainThreadQueue(&services.mainThread);
    // The sound source outlives the engine, whose components hold it to the end.
    SdlClipPlayer clips(app->Sounds());
    int status = 0;
    {
        // The tween engine outlives the engine: components reach it while they are destroyed.
        TweenEngine tweens;
        Engine engine;
        tweens.AttachTo(engine);
        status = Play(options, *app, engine, tweens, *store, folder, clips, services.Outside());
        tweens.Detach();
    }
    app->SetMainThreadQueue(nullptr);
    // The next run opens where this one was left.
    if (!app->IsOffscreen()) WindowPlacement::Save(*store, app->Geometry());
    if (options.stats) PrintStats(*app);
    return status;
}

}  // namespace
}  // namespace tolvar

int main(int argc, char** argv) {
    using namespace tolvar;
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    std::string error;
    const std::optional<Options> options = ParseArgs(args, error);
    if (!options) {
        std::fprintf(stderr, "tolvar: %s\nTry 'tolvar --help'.\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (options->version) {
        std::printf("tolvar %s\n", kVersion);
        return 0;
    }
    return Run(*options);
}
