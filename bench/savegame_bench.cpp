// The saved game through the keeper, at its largest: 200 snapshots of a six-seat, 104-card
// (double-deck) game. The write is what happens while the app goes to the background (encode,
// temporary file, fsync, rename), where the phone gives little time; the load is the start-up
// read (read with a cap, decode, consistency check, hand-over to the round controller).
//
//     build/h-save-rel/bench/savegame_bench   (the folder is a fresh one under $TMPDIR)

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>

#include "BigSaveStack.h"
#include "app/ScreenLayout.h"
#include "engine/core/TweenEngine.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/io/DataFolder.h"
#include "engine/core/PreferenceStore.h"
#include "round/RoundController.h"
#include "round/SaveAndRead.h"

namespace tolvar {
namespace {

// The screen set on the headless backend, its keeper saving into a fresh temporary folder.
class Game {
public:
    Game() : backend(1920, 1080) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tolvar-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) root = pattern;
        tweens.AttachTo(backend.GetEngine());
        // The options the big stack was dealt under, or its load is refused.
        store.SetInt("Deck", 5);  // two packs of 52
        store.SetInt("NumberofPlayers", kBigStackLimits.seats);
        screen = std::make_unique<ScreenLayout>(backend.GetEngine(), tweens, store);
        screen->saveAndRead->SetDataFolder(DataFolder(root));
        backend.StepFrame(1.0f / 60.0f);  // the keeper's creation and start
        screen->round->retractStack = BigSaveStack().retractStack;
    }
    ~Game() {
        screen.reset();
        tweens.Detach();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    HeadlessBackend backend;
    TweenEngine tweens;
    MemoryPreferenceStore store;
    std::filesystem::path root;
    std::unique_ptr<ScreenLayout> screen;
};

void BM_BackgroundWrite(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        if (!game.screen->saveAndRead->WriteData(SaveAndRead::kFileName)) state.SkipWithError("write failed");
    }
    state.counters["file_bytes"] =
        static_cast<double>(std::filesystem::file_size(game.root / std::string(SaveAndRead::kFileName)));
}
BENCHMARK(BM_BackgroundWrite)->Unit(benchmark::kMillisecond);

void BM_StartUpLoad(benchmark::State& state) {
    Game game;
    game.screen->saveAndRead->WriteData(SaveAndRead::kFileName);
    for (auto _ : state) {
        if (!game.screen->saveAndRead->LoadData(SaveAndRead::kFileName)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(game.screen->round->retractStack.data());
    }
    state.counters["snapshots"] = static_cast<double>(game.screen->round->retractStack.size());
}
BENCHMARK(BM_StartUpLoad)->Unit(benchmark::kMillisecond);

void BM_CheckSnapshots(benchmark::State& state) {
    const std::vector<GameData> stack = BigSaveStack().retractStack;
    for (auto _ : state) {
        bool ok = true;
        for (const GameData& g : stack) ok = ok && !SaveAndRead::CheckSnapshot(g, kBigStackLimits);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_CheckSnapshots)->Unit(benchmark::kMicrosecond);

// The save after a move of the human: what the frame pays (the copy of the stack handed to the
// keeper's worker) and the whole of it (the worker's encode and atomic write, waited for).
void BM_MoveSaveInTheFrame(benchmark::State& state) {
    Game game;
    SaveAndRead& keeper = *game.screen->saveAndRead;
    for (auto _ : state) {
        keeper.SaveSoon();
        game.backend.StepFrame(1.0f / 60.0f);
        state.PauseTiming();
        keeper.WaitForWrites();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MoveSaveInTheFrame)->Unit(benchmark::kMillisecond);

void BM_MoveSaveOnTheWorker(benchmark::State& state) {
    Game game;
    SaveAndRead& keeper = *game.screen->saveAndRead;
    for (auto _ : state) {
        keeper.SaveSoon();
        keeper.WaitForWrites();
    }
    state.counters["worker_ms"] = static_cast<double>(keeper.LastWriteTime().count()) / 1000.0;
}
BENCHMARK(BM_MoveSaveOnTheWorker)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvar

BENCHMARK_MAIN();
