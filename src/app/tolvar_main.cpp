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
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameAssembly.h"
#include "app/KeyTextSource.h"
#include "engine/platform/UrlOpener.h"
#include "shell/ButtonEvent.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TweenEngine.h"
#include "engine/io/DataFolder.h"
#include "engine/io/LogFile.h"
#include "engine/core/PreferenceStore.h"
#include "engine/io/SqlitePreferenceStore.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlClipPlayer.h"
#include "engine/sdl/SdlTextureCache.h"
#include "engine/ui/UiSystem.h"
#include "round/SaveAndRead.h"
#include "shell/TolvarApp.h"

namespace tolvar {
namespace {

constexpr const char* kVersion = "0.1.0";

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
    "  --width N, --height N    window size in points (default 1600 x 900)\n"
    "  --fullscreen             start in fullscreen\n"
    "  --screenshot FILE        render offscreen, write the screen after --after seconds\n"
    "                           of game time to FILE as a PNG, and exit\n"
    "  --after SECONDS          game time before the screenshot (default 3)\n"
    "  --screen NAME            start on a screen: table (default), main-menu, settings,\n"
    "                           statistics or achievements\n"
    "  --stats                  print frame CPU times and the time to the first frame at exit\n"
    "\n"
    "Keys: Space or Return presses the take/pass button (Next Game when a game is over),\n"
    "Backspace or Ctrl+Z undoes, T and D answer the transfer-or-defend choice; Escape is the\n"
    "back key (it closes a menu, or asks before leaving the game); F11 toggles fullscreen.\n"
    "In the menus and windows Tab and the arrow keys move between the buttons and Return or\n"
    "Space presses the one shown; Page Up, Page Down and the mouse wheel scroll a page.\n"
    "\n"
    "Environment: TOLVAR_SEED=N deals the same cards on every run (to reproduce a game).\n";

struct Options {
    bool help = false;
    bool version = false;
    std::filesystem::path dataDir;
    int width = 1600;
    int height = 900;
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
            if (!ParseInt(v, 320, 16384, target)) {
                error = std::string(arg) + " takes a whole number of points from 320 to 16384, not '" + std::string(v) +
                        "'";
                return std::nullopt;
            }
        } else if (arg == "--screen") {
            if (!value(v)) return std::nullopt;
            if (!GameAssembly::IsScreenName(v)) {
                error = "--screen takes table, main-menu, settings, statistics or achievements, not '" +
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
         const std::optional<DataFolder>& folder, ClipPlayer& clips, TextSource& texts) {
    const UrlOpener urls;
    GameParts parts{engine, tweens, store, TolvarApp::Instance(), texts,
                    [&app](std::string_view path) { return app.Textures().Describe(path); }, &clips, &app};
    parts.quit = [&app] { app.RequestQuit(); };
    parts.urlOpener = &urls;
    GameAssembly game(parts);
    game.layout.saveAndRead->SetDataFolder(folder);
    game.StartOn(options.screen);

    app.SetUi(&game.ui);
    app.SetBackKeyHandler([&game] { game.navigator.BackKey(); });
    app.SetKeyHandler([&game](std::string_view key, bool ctrl) { game.PressKey(key, ctrl); });
    app.SetWheelHandler([&game](float notches) { game.Wheel(notches); });

    int status = 0;
    if (options.screenshot.empty()) {
        app.Run(engine);
    } else {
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
    app.SetUi(nullptr);
    app.SetBackKeyHandler({});
    app.SetKeyHandler({});
    app.SetWheelHandler({});
    return status;
}

int Run(const Options& options) {
    std::optional<DataFolder> folder = DataFolder::Open(options.dataDir);
    std::optional<LogFile> logFile;
    std::unique_ptr<PreferenceStore> store;
    if (folder) {
        logFile.emplace(*folder);
        if (!logFile->IsOpen()) Log::Warning("no log file: " + logFile->Error());
        store = SqlitePreferenceStore::OpenIn(*folder);
    }
    if (store == nullptr) {
        Log::Warning("no preference store on disk: preferences last for this session only");
        store = std::make_unique<MemoryPreferenceStore>();
    }
    TolvarApp::UseProcessStore(*store);
    // A fixed seed repeats the deals, for reproducing what a player reports.
    if (const std::optional<std::uint64_t> seed = Random::SeedFromEnvironment()) {
        Log::Info("random seed from TOLVAR_SEED: " + std::to_string(*seed));
    }

    SdlAppOptions appOptions;
    appOptions.width = options.width;
    appOptions.height = options.height;
    appOptions.fullscreen = options.fullscreen;
    appOptions.offscreen = !options.screenshot.empty();
    appOptions.iconSprite = "TolvarNewUI/ui/AppIcon";
    std::string error;
    std::unique_ptr<SdlApp> app = SdlApp::Create(appOptions, &error);
    if (app == nullptr) {
        std::fprintf(stderr, "tolvar: cannot open the game's window: %s\n", error.c_str());
        if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
            std::fprintf(stderr, "tolvar: no display found (DISPLAY and WAYLAND_DISPLAY are unset)\n");
        }
        return 1;
    }
    // The sound source and the texts outlive the engine, whose components hold them to the end.
    SdlClipPlayer clips(app->Sounds());
    KeyTextSource texts;
    int status = 0;
    {
        // The tween engine outlives the engine: components reach it while they are destroyed.
        TweenEngine tweens;
        Engine engine;
        tweens.AttachTo(engine);
        status = Play(options, *app, engine, tweens, *store, folder, clips, texts);
        tweens.Detach();
    }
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
