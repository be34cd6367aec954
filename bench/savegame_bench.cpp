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

#include "app/ScreenLayout.h"
#include "engine/core/TweenEngine.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PreferenceStore.h"
#include "round/RoundController.h"
#include "round/SaveAndRead.h"

namespace tolvar {
namespace {

std::vector<GameData> BigStack() {
    std::mt19937 rng(104);
    std::vector<GameData> stack;
    for (int s = 0; s < 200; ++s) {
        std::vector<Card_I> deck;
        for (int d = 0; d < 2; ++d)
            for (int suit = 0; suit < 4; ++suit)
                for (int n = 2; n <= 14; ++n) deck.push_back({n, static_cast<CardSuit>(suit), d});
        std::shuffle(deck.begin(), deck.end(), rng);
        GameData g;
        std::vector<Card_I>* hands[] = {&g.player, &g.npc_1, &g.npc_2, &g.npc_3, &g.npc_4, &g.npc_5};
        std::size_t pos = 0;
        for (auto* hand : hands)
            for (int k = 0; k < 6; ++k) hand->push_back(deck[pos++]);
        for (int k = 0; k < 4; ++k) {
            g.desk_atk.push_back(deck[pos++]);
            g.desk_def.push_back(k % 2 ? deck[pos++] : Card_I{});
        }
        for (int k = 0; k < 20; ++k) g.discardPile.push_back(deck[pos++]);
        g.drawPile.assign(deck.begin() + static_cast<std::ptrdiff_t>(pos), deck.end());
        g.player_gaming = {Seat::player, Seat::npc_1, Seat::npc_2, Seat::npc_3, Seat::npc_4, Seat::npc_5};
        g.Trumpsuit = CardSuit::Spade;
        g.attacker = Seat::npc_2;
        g.defender = Seat::npc_3;
        g.roundStatus = RoundStatus::AtkRound;
        stack.push_back(std::move(g));
    }
    return stack;
}

// The screen set on the headless backend, its keeper saving into a fresh temporary folder.
class Game {
public:
    Game() : backend(1920, 1080) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tolvar-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) root = pattern;
        tweens.AttachTo(backend.GetEngine());
        screen = std::make_unique<ScreenLayout>(backend.GetEngine(), tweens, store);
        screen->saveAndRead->SetDataFolder(DataFolder(root));
        backend.StepFrame(1.0f / 60.0f);  // the keeper's creation and start
        screen->round->retractStack = BigStack();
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
    const std::vector<GameData> stack = BigStack();
    for (auto _ : state) {
        bool ok = true;
        for (const GameData& g : stack) ok = ok && !SaveAndRead::CheckSnapshot(g);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_CheckSnapshots)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tolvar

BENCHMARK_MAIN();
