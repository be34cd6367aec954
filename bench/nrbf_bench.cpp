// The saved game at its largest: 200 snapshots of a six-seat, 104-card (double-deck) game,
// written to and read from MS-NRBF bytes, as the game does when it goes to the background and
// when it starts.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "BigSaveStack.h"
#include "round/SaveDataFormat.h"

namespace tolvar {
namespace {

void BM_WriteSaveData(benchmark::State& state) {
    const SaveData data = BigSaveStack();
    std::size_t size = 0;
    for (auto _ : state) {
        const auto bytes = SaveDataFormat::Write(data);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["file_bytes"] = static_cast<double>(size);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_WriteSaveData)->Unit(benchmark::kMillisecond);

// What a save after a move costs: the writer keeps the last file's object graph and refills it.
void BM_WriteSaveDataReused(benchmark::State& state) {
    const SaveData data = BigSaveStack();
    SaveDataScratch scratch;
    std::size_t size = 0;
    for (auto _ : state) {
        const auto& bytes = SaveDataFormat::Write(data, scratch);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["file_bytes"] = static_cast<double>(size);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_WriteSaveDataReused)->Unit(benchmark::kMillisecond);

void BM_ReadSaveData(benchmark::State& state) {
    const auto bytes = SaveDataFormat::Write(BigSaveStack());
    for (auto _ : state) {
        SaveData data = SaveDataFormat::Read(bytes);
        benchmark::DoNotOptimize(data.retractStack.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadSaveData)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvar

BENCHMARK_MAIN();
