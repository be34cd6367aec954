// Frame cost of the game in a window: the real screen set (GameAssembly, as the tolvar program
// builds it) on the SDL backend, drawn at 1920 x 1080 by SDL's offscreen video driver (the software
// renderer: no GPU, so every pixel is the CPU's).
//
// - BM_QuietFrame: a two-pack game (the Deck option 5: 104 cards, 80 of them in the draw pile)
//   dealt, the human to move, nothing moving but the turn timer.
// - BM_UndoRelayout: the same game three moves of the human in (it takes when it defends, leads
//   its first card on an empty table and passes otherwise; the computer seats play as in the
//   game, from the seeded generator). Each undo goes back from the table after the human's last
//   move to the one before it: every card of the pile, the hands and the desk is sent to its
//   place again (the discard pile's stay where they lie), and the frames are timed until the
//   last card has landed; the later table is put back outside the timing before each undo.
//   `cards_in_hands` and `cards_on_desk` are those of the table the undo goes back to;
//   `whole_frames_per_undo` counts the frames drawn whole, not as damaged rectangles.
//
// One benchmark iteration is one frame of the program: its events, the engine's step, the
// drawing, the present (SdlApp::RunFrame, with the pacing sleep turned off). Time is the wall
// clock, CPU the whole process's. `allocations` counts the operator new calls of the timed
// quiet frames (the game's own events, a notice sliding in, may make a few), the undo its calls
// per undo (restoring the snapshot, saving the game); `software_MB` is what the software
// renderer keeps beside the textures (halved copies, the felt's kept copy).
//
// TOLVAR_BENCH_IDLE=turn or =over measures what the program costs while the player thinks (see
// RunIdle); bench/figures.sh runs it in a window under Xvfb.
//
// TOLVAR_BENCH_FRAMES=undo, =glow or =turn runs TOLVAR_BENCH_FRAME_COUNT (default 300) frames of
// fixed game time (1/60 s), the same work on every run, for an instruction count: undo frames as
// BM_UndoRelayout draws them, the frames of the hand's gold glow at the human's turn, or every
// frame of that turn from its start (the markers, the timer's bar, the glow). Only
// MeasuredFrame's calls count:
//   valgrind --tool=callgrind --toggle-collect='*MeasuredFrame*' build/release/bench/window_bench
// TOLVAR_BENCH_FRAMES_SHOTS=<prefix> then saves what those frames left on screen (<prefix>-shown.png)
// and a full redraw of the same frame (<prefix>-full.png): the two pictures must be the same.
//
// Run from a release build: build/<dir>/bench/window_bench [--benchmark_filter=Quiet]
// TOLVAR_SEED picks another deal (default 7); TOLVAR_BENCH_WINDOW=1 opens a real window (under
// xvfb-run that is SDL's GL renderer) instead of drawing offscreen; TOLVAR_ASSETS_DIR names the
// card art (default: the build's generated assets).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "app/GameAssembly.h"
#include "app/KeyTextSource.h"
#include "app/screens/TableScreen.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/Camera.h"
#include "engine/core/ColliderWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/TweenEngine.h"
#include "engine/io/DataFolder.h"
#include "engine/core/PreferenceStore.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlClipPlayer.h"
#include "engine/sdl/SdlTextureCache.h"
#include "round/GameData.h"
#include "round/RoundController.h"
#include "round/SaveAndRead.h"
#include "shell/TolvarApp.h"
#include "table/Card.h"
#include "table/CardInteraction.h"

// Allocations are counted for the whole executable; only calls made while `gCounting` is set
// count.
#include "support/CountingAllocator.h"

namespace tolvar {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr float kSetupFrame = 1.0f / 30.0f;  // game time per untimed set-up step

#ifdef TOLVAR_BENCH_ASSETS
constexpr const char* kBuildAssets = TOLVAR_BENCH_ASSETS;
#else
constexpr const char* kBuildAssets = "";
#endif

// A fresh folder for the saved game (the program writes it on every undo), removed at the end.
class TempDataFolder {
public:
    TempDataFolder() {
        std::string pattern = (fs::temp_directory_path() / "tolvar-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~TempDataFolder() {
        std::error_code ignored;
        if (!path.empty()) fs::remove_all(path, ignored);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;
    fs::path path;
};

// The program's scene, built through the same assembly as tolvar_main (and torn down in the reverse
// order on the way out).
class WindowGame {
public:
    WindowGame(std::uint64_t seed, bool window, std::string& error) {
        // Two packs: the most cards the table ever holds.
        store_.SetInt("Deck", 5);
        store_.SetInt(TableScreen::kFirstStartHintKey, 1);  // a returning player: no hint open
        TolvarApp::UseProcessStore(store_);
        Random::Seed(seed);

        SdlAppOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.offscreen = !window;
        options.vsync = false;
        const char* assets = std::getenv("TOLVAR_ASSETS_DIR");
        if (assets != nullptr && *assets != '\0') {
            options.assetsFolder = fs::path(assets);
        } else if (*kBuildAssets != '\0') {
            options.assetsFolder = fs::path(kBuildAssets);
        }
        app = SdlApp::Create(options, &error);
        if (app == nullptr) return;
        app->SetTargetFps(1000);  // a frame as fast as it goes: the pacing sleep is not the frame's work
        clips_ = std::make_unique<SdlClipPlayer>(app->Sounds());

        tweens_ = std::make_unique<TweenEngine>();
        engine = std::make_unique<Engine>();
        tweens_->AttachTo(*engine);
        ScreenLayoutValues values = DefaultScreenLayoutValues();
        values.table.trumpIconPath = "TolvarNewUI/ui/Suit_";
        values.table.winMarkPath = "TolvarNewUI/ui/WinMark";
        game_ = std::make_unique<GameAssembly>(
            GameParts{*engine, *tweens_, store_, TolvarApp::Instance(), texts_,
                      [this](std::string_view path) { return app->Textures().Describe(path); }, clips_.get(), app.get(),
                      values});
        layout = &game_->layout;
        if (!folder_.path.empty()) layout->saveAndRead->SetDataFolder(DataFolder(folder_.path));
        app->SetUi(&game_->ui);
        // As the program does: the table's art decodes on worker threads during the set-up.
        for (const std::string& path : game_->DealArt()) app->Textures().DecodeAhead(app->Textures().Handle(path));
    }

    ~WindowGame() {
        if (app == nullptr) return;
        app->SetUi(nullptr);
        game_.reset();
        tweens_->Detach();
        engine.reset();
        tweens_.reset();
    }
    WindowGame(const WindowGame&) = delete;
    WindowGame& operator=(const WindowGame&) = delete;

    RoundController& round() { return *layout->round; }
    CardInteraction& table() { return layout->cardInteraction(); }
    CardInfo& cards() { return layout->cardInfo; }

    bool HumanAttacks() { return round().RoundState == RoundStatus::AtkRound && round().Attacker == Seat::player; }
    bool HumanDefends() { return round().RoundState == RoundStatus::DefRound && round().Defender == Seat::player; }
    bool HumanMayAct() { return (HumanAttacks() || HumanDefends()) && !table().tweening; }

    // One untimed step of game time without drawing (the set-up plays fast and the same way
    // every run); the window's size reaches the camera first.
    void Step() { engine->Step(kSetupFrame); }

    template <class Cond>
    bool StepUntil(Cond cond, int maxSteps) {
        for (int i = 0; i < maxSteps; ++i) {
            Step();
            if (cond()) return true;
        }
        return false;
    }

    // Drags a hand card above the play line through the pointer, as a player does.
    bool DragToTable(const Card_I& card) {
        Vec2 at;
        if (!VisiblePoint(card, at)) return false;
        const Node* line = table().playCardLine;
        const Vec2 to{0.0f, (line != nullptr ? line->WorldPosition().y : 0.0f) + 2.0f};
        Input& input = engine->GetInput();
        input.QueuePress(ScreenOf(at));
        Step();
        for (int i = 1; i <= 6; ++i) {
            input.QueueMove(ScreenOf(Lerp(at, to, static_cast<float>(i) / 6.0f)));
            Step();
        }
        input.QueueRelease(ScreenOf(to));
        Step();
        return true;
    }

    // Plays the human seat simply until it has made `moves` undoable moves and may act again
    // with every card settled: it takes when it defends, leads its first card on an empty
    // table and passes otherwise. The computer seats play themselves.
    // With `until`, it plays on as long as that is false, then stops (true) whatever the moves.
    bool PlayHumanMoves(int moves, int maxSteps, const std::function<bool()>& until = nullptr) {
        int made = 0;
        for (int i = 0; i < maxSteps; ++i) {
            Step();
            if (until && until()) return true;
            RoundController& r = round();
            if (r.selectBtn_Activation) {
                r.Select_Defend();
                continue;
            }
            if (!HumanMayAct() || r.playCard_flag) continue;
            if (made >= moves && !until) return true;
            if (HumanDefends()) {
                if (r.take_flag) continue;
                r.TakeAndPass();
            } else if (cards().Desk_Atk.empty() && !cards().Player.empty()) {
                if (!DragToTable(cards().Player.front())) return false;
            } else {
                if (r.pass_flag) continue;
                r.TakeAndPass();
            }
            ++made;
        }
        return false;
    }

    std::size_t CardsInHands() {
        std::size_t n = 0;
        for (int s = 0; s < 6; ++s) {
            if (const std::vector<Card_I>* hand = cards().GetPlayer(s)) n += hand->size();
        }
        return n;
    }

    std::unique_ptr<SdlApp> app;
    std::unique_ptr<Engine> engine;
    ScreenLayout* layout = nullptr;

private:
    Vec2 ScreenOf(Vec2 world) const { return engine->GetCamera().WorldToScreen(Vec3{world, 0.0f}).XY(); }

    // A point of the card's box where the card itself is the nearest hit (hand cards overlap).
    bool VisiblePoint(const Card_I& record, Vec2& out) {
        Card* card = table().GetCard(record);
        const BoxCollider* box = card != nullptr ? card->GetNode().GetComponent<BoxCollider>() : nullptr;
        if (box == nullptr) return false;
        const Bounds b = box->WorldBounds();
        for (int iy = 1; iy <= 3; ++iy) {
            for (int ix = 1; ix <= 9; ++ix) {
                const Vec2 p{b.min.x + (b.max.x - b.min.x) * static_cast<float>(ix) / 10.0f,
                             b.min.y + (b.max.y - b.min.y) * static_cast<float>(iy) / 4.0f};
                if (engine->Colliders().OverlapPoint(p) == box) {
                    out = p;
                    return true;
                }
            }
        }
        return false;
    }

    MemoryPreferenceStore store_;
    TempDataFolder folder_;
    std::unique_ptr<SdlClipPlayer> clips_;
    KeyTextSource texts_;
    std::unique_ptr<TweenEngine> tweens_;
    std::unique_ptr<GameAssembly> game_;
};

// The scene both benchmarks share (SDL allows one window per process), with the states they
// start from, prepared once on first use.
class Scene {
public:
    explicit Scene(std::uint64_t seed, bool window) : game_(seed, window, error_) {}

    WindowGame* Game() { return game_.app != nullptr ? &game_ : nullptr; }
    const std::string& Error() const { return error_; }

    // Dealt and settled, the human to move.
    bool Dealt() {
        if (dealt_) return true;
        game_.app->RunFrame(*game_.engine);  // sizes the camera to the window
        dealt_ = game_.StepUntil([this] { return game_.HumanMayAct() && game_.round().GetRetractCount() >= 1; }, 3000);
        if (!dealt_) error_ = "the deal never ended on the human's turn";
        return dealt_;
    }

    // A few moves in, with two undo steps above the opening: `later` is the table now, the
    // stack's top the table before the human's last move.
    bool Played() {
        if (played_) return true;
        if (!Dealt()) return false;
        if (!game_.PlayHumanMoves(3, 6000)) {
            error_ = "the human seat could not make its moves";
            return false;
        }
        RoundController& r = game_.round();
        if (r.GetRetractCount() < 3) {
            error_ = "fewer than two undo steps above the opening";
            return false;
        }
        stack_ = r.retractStack;
        r.SaveGameData();
        later_ = r.retractStack.back();
        r.retractStack = stack_;
        played_ = true;
        return true;
    }

    // The game played to its end by the same simple human, the game-over panel up and every
    // card landed.
    bool Over() {
        if (!Dealt()) return false;
        auto over = [this] { return game_.layout->GameOver != nullptr && game_.layout->GameOver->ActiveInHierarchy(); };
        if (!game_.PlayHumanMoves(0, 200000, over)) {
            error_ = "the game never ended";
            return false;
        }
        game_.StepUntil([this] { return !game_.table().tweening; }, 600);
        for (int i = 0; i < 150; ++i) game_.Step();  // the panel's own entrance settles
        return true;
    }

    // Puts the later table back on screen with every card landed, so the undo that follows
    // moves every card from there to the earlier table.
    void ArmUndo() {
        RoundController& r = game_.round();
        r.retractStack = stack_;
        r.retractStack.push_back(later_);
        r.Retract();
        game_.StepUntil([this] { return !game_.table().tweening && !game_.table().retracting; }, 300);
        // One drawn frame, so the first timed frame's time step is one frame, not the set-up.
        game_.app->RunFrame(*game_.engine);
    }

private:
    std::string error_;
    WindowGame game_;
    bool dealt_ = false;
    bool played_ = false;
    std::vector<GameData> stack_;
    GameData later_;
};

void BM_QuietFrame(benchmark::State& state, Scene* scene) {
    WindowGame* g = scene->Game();
    if (g == nullptr || !scene->Dealt()) {
        state.SkipWithError(scene->Error().c_str());
        return;
    }
    for (int i = 0; i < 5; ++i) g->app->RunFrame(*g->engine);  // every buffer and cache grown
    gAllocations = 0;
    gCounting = true;
    for (auto _ : state) g->app->RunFrame(*g->engine);
    gCounting = false;
    state.counters["allocations"] = static_cast<double>(gAllocations.load());
    state.counters["cards"] = static_cast<double>(g->table().cardList.size());
    state.counters["software_MB"] = static_cast<double>(g->app->Textures().SoftwareBytes()) / (1024.0 * 1024.0);
}

void BM_UndoRelayout(benchmark::State& state, Scene* scene) {
    WindowGame* g = scene->Game();
    if (g == nullptr || !scene->Played()) {
        state.SkipWithError(scene->Error().c_str());
        return;
    }
    RoundController& r = g->round();
    CardInteraction& table = g->table();
    bool moving = false;
    long relayouts = 0;
    long frames = 0;
    long whole = 0;  // frames redrawn whole
    gAllocations = 0;
    for (auto _ : state) {
        if (!moving) {
            state.PauseTiming();
            gCounting = false;
            scene->ArmUndo();
            gCounting = true;
            state.ResumeTiming();
            r.Retract();  // the undo button's work belongs to the first frame
            ++relayouts;
        }
        g->app->RunFrame(*g->engine);
        ++frames;
        if (g->app->LastFrameDrawing() == FrameDamage::Result::Full) ++whole;
        moving = table.tweening || table.retracting;
    }
    gCounting = false;
    const double undos = relayouts > 0 ? static_cast<double>(relayouts) : 1.0;
    state.counters["allocations_per_undo"] = static_cast<double>(gAllocations.load()) / undos;
    state.counters["frames_per_undo"] = static_cast<double>(frames) / undos;
    state.counters["whole_frames_per_undo"] = static_cast<double>(whole) / undos;
    state.counters["software_MB"] = static_cast<double>(g->app->Textures().SoftwareBytes()) / (1024.0 * 1024.0);
    state.counters["cards_in_hands"] = static_cast<double>(g->CardsInHands());
    state.counters["cards_on_desk"] = static_cast<double>(g->cards().Desk_Atk.size() + g->cards().Desk_Def.size());
}

}  // namespace
}  // namespace tolvar

// TOLVAR_BENCH_IDLE=turn|over: instead of the benchmarks, the program's own loop (paced to the
// display, as tolvar runs) for TOLVAR_BENCH_IDLE_SECONDS (default 10) of wall time at the human's
// turn (only the timer and the hand's glow move) or on the game-over panel (nothing moves), and
// the process's CPU time over it as a share of one core.
int RunIdle(tolvar::Scene& scene, const std::string& where) {
    using namespace tolvar;
    WindowGame* g = scene.Game();
    const bool ready = where == "over" ? scene.Over() : scene.Dealt();
    if (!ready) {
        std::fprintf(stderr, "window_bench: %s\n", scene.Error().c_str());
        return 1;
    }
    const char* text = std::getenv("TOLVAR_BENCH_IDLE_SECONDS");
    const double seconds = text != nullptr && std::atof(text) > 0.0 ? std::atof(text) : 10.0;
    g->app->SetTargetFps(0);
    for (int i = 0; i < 30; ++i) g->app->RunFrame(*g->engine);  // the first frames draw everything
    const auto cpu = [] {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
               static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
    };
    const auto wall = [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); };
    const std::uint64_t framesBefore = g->app->FramesPresented();
    const double cpu0 = cpu(), wall0 = wall();
    long frames = 0;
    double drawnCpu = 0.0;  // of the frames that presented something
    long full = 0;          // of them, redrawn whole
    for (double c = cpu(); wall() - wall0 < seconds; ++frames) {
        const std::uint64_t presented = g->app->FramesPresented();
        if (!g->app->RunFrame(*g->engine)) break;
        const double now = cpu();
        if (g->app->FramesPresented() != presented) drawnCpu += now - c;
        if (g->app->LastFrameDrawing() == FrameDamage::Result::Full) ++full;
        c = now;
    }
    const double used = cpu() - cpu0, elapsed = wall() - wall0;
    const auto drawn = static_cast<long>(g->app->FramesPresented() - framesBefore);
    std::printf("idle %s: %.2f %% of one core over %.1f s (%ld frames, %ld presented (%ld whole) at %.3f ms CPU "
                "each, the others %.3f ms)\n",
                where == "over" ? "on the game-over panel" : "at the human's turn", 100.0 * used / elapsed, elapsed,
                frames, drawn, full, drawn > 0 ? drawnCpu / static_cast<double>(drawn) * 1e3 : 0.0,
                frames > drawn ? (used - drawnCpu) / static_cast<double>(frames - drawn) * 1e3 : 0.0);
    return 0;
}

namespace tolvar {

// One frame of RunFrames (its own function, so callgrind can count only these).
[[gnu::noinline]] void MeasuredFrame(WindowGame& g, RoundController* undo) {
    if (undo != nullptr) undo->Retract();
    g.app->RunFrame(*g.engine);
}

}  // namespace tolvar

int RunFrames(tolvar::Scene& scene, const std::string& what) {
    using namespace tolvar;
    WindowGame* g = scene.Game();
    const bool undo = what == "undo";
    if (!(undo ? scene.Played() : scene.Dealt())) {
        std::fprintf(stderr, "window_bench: %s\n", scene.Error().c_str());
        return 1;
    }
    const char* text = std::getenv("TOLVAR_BENCH_FRAME_COUNT");
    const long count = text != nullptr && std::atol(text) > 0 ? std::atol(text) : 300;
    g->app->SetFixedFrameTime(1.0 / 60.0);
    CardInteraction& table = g->table();
    // Any hand card glowing gold.
    const auto glowing = [g] {
        for (const Card* card : g->table().cardList) {
            if (card != nullptr && card->ShadowColor() == Card::kShadowGold) return true;
        }
        return false;
    };
    const bool turn = what == "turn";  // the whole turn from its first frames on, glowing or not
    if (!undo) {
        for (int i = 0; i < 30; ++i) g->app->RunFrame(*g->engine);  // the first frames draw everything
        for (int i = 0; i < 60 * 20 && !turn && !glowing(); ++i) g->app->RunFrame(*g->engine);
        if (!turn && !glowing()) {
            std::fprintf(stderr, "window_bench: the hand never glowed\n");
            return 1;
        }
    }
    const auto cpu = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    long frames = 0, partial = 0;
    double used = 0.0;
    bool moving = false;
    while (frames < count) {
        if (undo && !moving) scene.ArmUndo();
        const double before = cpu();
        MeasuredFrame(*g, undo && !moving ? &g->round() : nullptr);
        used += cpu() - before;
        ++frames;
        if (g->app->LastFrameDrawing() == FrameDamage::Result::Partial) ++partial;
        moving = table.tweening || table.retracting;
        if (!undo && !turn && !glowing()) break;
    }
    std::printf("%s: %ld frames (%ld partial), %.3f ms CPU each\n", what.c_str(), frames, partial,
                frames > 0 ? used / static_cast<double>(frames) * 1e3 : 0.0);
    if (const char* shots = std::getenv("TOLVAR_BENCH_FRAMES_SHOTS"); shots != nullptr && *shots != '\0') {
        std::string error;
        if (!g->app->SaveShownPicture(std::string(shots) + "-shown.png", &error) ||
            !g->app->SaveScreenshot(*g->engine, std::string(shots) + "-full.png", &error)) {
            std::fprintf(stderr, "window_bench: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}

int main(int argc, char** argv) {
    using namespace tolvar;
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const char* windowed = std::getenv("TOLVAR_BENCH_WINDOW");
    const bool window = windowed != nullptr && std::string(windowed) == "1";
    if (!window) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::uint64_t seed = Random::SeedFromEnvironment().value_or(7);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Scene scene(seed, window);
    if (scene.Game() == nullptr) {
        std::fprintf(stderr, "window_bench: no SDL app: %s\n", scene.Error().c_str());
        return 1;
    }
    if (const char* idle = std::getenv("TOLVAR_BENCH_IDLE"); idle != nullptr && *idle != '\0') {
        return RunIdle(scene, idle);
    }
    if (const char* frames = std::getenv("TOLVAR_BENCH_FRAMES"); frames != nullptr && *frames != '\0') {
        return RunFrames(scene, frames);
    }
    // Process CPU time: with SDL's GL renderer (TOLVAR_BENCH_WINDOW=1) the drawing runs in the
    // driver's threads as well.
    for (auto* b : {benchmark::RegisterBenchmark("BM_QuietFrame", BM_QuietFrame, &scene),
                    benchmark::RegisterBenchmark("BM_UndoRelayout", BM_UndoRelayout, &scene)}) {
        b->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
