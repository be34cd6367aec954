// tolvar-sim: whole games on the headless backend (see Simulator.h), a summary on standard output.

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "ParallelRun.h"
#include "SimConfig.h"
#include "Simulator.h"
#include "engine/core/Log.h"

// Every heap allocation of the process is counted, so --count-allocations can tell which quiet
// frames allocated. A relaxed increment costs next to nothing next to the allocation itself.
namespace {
// Constant-initialized, so allocations made by static constructors before main can already count.
// Atomic because several threads may allocate at once; relaxed order is enough since only the
// number matters, not its order with other memory.
std::atomic<unsigned long long> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like exhausted memory here, so a zero-byte
    // request asks for one byte.
    if (void* p = std::malloc(size != 0 ? size : 1)) return p;
    throw std::bad_alloc();
}
// Forwards to the single-object form, so an array allocation is counted once and not twice.
void* operator new[](std::size_t size) { return operator new(size); }
// The replaced forms of new take memory from malloc, so each matching delete must hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

// Exit status: 0 for a finished run or the help text, 1 for a broken invariant or a dead worker, 2
// for bad arguments or a trace that cannot be written.
int main(int argc, char** argv) {
    using namespace tolvar;
    std::vector<std::string_view> args;
    // The views point into argv, which lives as long as the process, so no copies are needed.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    std::string error;
    const std::optional<SimConfig> config = ParseSimArgs(args, error);
    if (!config) {
        std::cerr << "tolvar-sim: " << error << "\n";
        return 2;
    }
    if (config->help) {
        std::cout << SimUsage();
        return 0;
    }

    // A copy, because the parsed configuration is const and the counter's address can only be
    // filled in here, where the counter is visible.
    SimConfig run = *config;
    if (run.countAllocations) run.allocationCounter = &gAllocations;

    std::ofstream traceFile;
    // Opened before any game runs, so a bad path fails at once. Binary mode keeps the line ends as
    // written on every platform.
    if (!config->tracePath.empty()) {
        traceFile.open(config->tracePath, std::ios::binary | std::ios::trunc);
        if (!traceFile) {
            std::cerr << "tolvar-sim: cannot write the trace to '" << config->tracePath << "'\n";
            return 2;
        }
    }
    // The summary is the output; the developer log's lines are still seen by the simulator.
    Log::SetStderrEnabled(false);

    // Forked here, before anything of a game is built.
    const int jobs = run.jobs == 0 ? ParallelRun::Cores() : run.jobs;
    const SimResult result = ParallelRun::Run(run, jobs, traceFile.is_open() ? &traceFile : nullptr);
    if (traceFile.is_open()) {
        // Flushing pushes out what is still buffered. A stream's error state sticks, so this one
        // test also catches writes that failed during the run. It comes before the result is
        // looked at, so a failed trace gives status 2 even if an invariant broke.
        traceFile.flush();
        if (!traceFile) {
            std::cerr << "tolvar-sim: writing the trace to '" << config->tracePath << "' failed\n";
            return 2;
        }
    }

    // Games after the dead worker's were not played, so the totals would be partial; no summary is
    // printed.
    if (!result.workerDied.empty()) {
        std::cerr << "tolvar-sim: " << result.workerDied << "\n";
        std::cerr << "tolvar-sim: replay that game with --games 1 --seed <its seed> and the same options\n";
        return 1;
    }

    std::printf("games: %d\n", result.games);
    std::printf("losses per seat:");
    for (std::size_t seat = 0; seat < result.losses.size(); ++seat) std::printf(" %zu:%d", seat, result.losses[seat]);
    std::printf("\ndraws: %d\n", result.draws);
    std::printf("unfinished: %d\n", result.unfinished);
    std::printf("ended without progress: %d\n", result.endedWithoutProgress);
    // The guard avoids dividing by zero when no game was counted; 40 bouts in 8 games print 5.00.
    std::printf("mean bouts per game: %.2f\n",
                result.games > 0 ? static_cast<double>(result.bouts) / result.games : 0.0);
    std::printf("frames: %lld\n", result.frames);
    std::printf("games per second: %.2f\n", result.seconds > 0.0 ? result.games / result.seconds : 0.0);
    for (int seat = 0; seat < DecisionTimes::kSeats; ++seat) {
        const DecisionTimes& t = result.expertTimes;
        // Seats without recorded expert decisions are left out, so their mean and percentiles are
        // never asked for.
        if (t.Count(seat) == 0) continue;
        std::printf("expert decision times seat %d (CPU time of its thread): %d decisions, mean %.2f ms, p50 %.2f ms, p99 %.2f ms, max %.2f ms\n",
                    seat, t.Count(seat), t.Mean(seat), t.Percentile(seat, 50.0), t.Percentile(seat, 99.0), t.Max(seat));
    }
    if (run.checkModel) {
        std::printf("model check: %lld decisions, %lld followed from the previous one, %lld legal-move mismatches, "
                    "%lld position mismatches\n",
                    result.modelPositions, result.modelFollowed, result.modelLegalMismatches,
                    result.modelPositionMismatches);
        if (!result.modelFirstMismatch.empty()) std::printf("first mismatch: %s\n", result.modelFirstMismatch.c_str());
    }
    if (run.countAllocations) {
        std::printf("quiet frames: %lld, of which allocating: %lld\n", result.quietFrames, result.allocatingQuietFrames);
    }
    if (run.keepGoing) std::printf("broken games: %d\n", result.broken);
    if (result.failed) {
        for (const std::string& failure : result.failures) std::printf("invariant broken: %s\n", failure.c_str());
        // The failures list is capped while broken counts on: 25 broken games with 20 texts kept
        // print "and 5 more".
        if (result.broken > static_cast<int>(result.failures.size())) {
            std::printf("(and %d more broken games)\n", result.broken - static_cast<int>(result.failures.size()));
        }
        // Repeats the first failure on standard error, so it still shows when the summary is
        // redirected.
        std::cerr << "tolvar-sim: invariant broken: " << result.failure << "\n";
        // One game is enough because a run's first game is dealt from the run's own seed.
        std::cerr << "tolvar-sim: replay that game with --games 1 --seed <its seed> and the same options\n";
        return 1;
    }
    // Unfinished games and model mismatches are printed above, but this function does not turn
    // those counts into a failing status.
    return 0;
}
