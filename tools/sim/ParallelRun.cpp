/*
 * Plays a run of games in several forked processes and merges their results as if one process had
 * played them in order. Run cuts the games into consecutive slices, and each child plays its own
 * in PlaySlice, leaving a JSON result and, if wanted, a trace in a temporary folder. The parent
 * reaps the children, kills slices that no longer matter, and only then appends results and traces
 * in slice order. A small shared mapping tells it which game a dead worker was playing. With a
 * single worker no process is forked.
 */
#include "ParallelRun.h"

#include <sched.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tolvar {

namespace {

// The handler does no more than set this flag, which is all that is needed: the loops in Run look
// at it and do the killing and cleaning up outside signal context.
volatile std::sig_atomic_t gStopSignal = 0;
void OnStopSignal(int signal) { gStopSignal = signal; }

struct Worker {
    pid_t pid = -1;
    int first = 0;
    int games = 0;
    bool reaped = false;
    int status = 0;
    std::string tracePath;
    std::string resultPath;
};

// The parts of a result a worker hands back (the run's time is the parent's own).
nlohmann::json ToJson(const SimResult& r) {
    // One array of times for each seat, in seat order; Append relies on that order to put them
    // back.
    nlohmann::json times = nlohmann::json::array();
    for (int seat = 0; seat < DecisionTimes::kSeats; ++seat) times.push_back(r.expertTimes.Of(seat));
    return {{"games", r.games},
            {"losses", r.losses},
            {"draws", r.draws},
            {"unfinished", r.unfinished},
            {"endedWithoutProgress", r.endedWithoutProgress},
            {"bouts", r.bouts},
            {"frames", r.frames},
            {"failed", r.failed},
            {"failure", r.failure},
            {"broken", r.broken},
            {"failures", r.failures},
            {"humanDrags", r.humanDrags},
            {"humanDoubleTaps", r.humanDoubleTaps},
            {"humanTaps", r.humanTaps},
            {"humanTransferAnswers", r.humanTransferAnswers},
            {"humanDefendAnswers", r.humanDefendAnswers},
            {"quietFrames", r.quietFrames},
            {"allocatingQuietFrames", r.allocatingQuietFrames},
            {"expertTimes", times},
            {"modelPositions", r.modelPositions},
            {"modelFollowed", r.modelFollowed},
            {"modelLegalMismatches", r.modelLegalMismatches},
            {"modelPositionMismatches", r.modelPositionMismatches},
            {"modelFirstMismatch", r.modelFirstMismatch}};
}

// Adds a later slice's result to the run's so far, as one process would have counted on.
void Append(SimResult& run, const nlohmann::json& j) {
    // A missing key or a wrong type throws here, possibly after some fields were already added;
    // Run catches it and reports the slice as unreadable.
    run.games += j.at("games").get<int>();
    const auto losses = j.at("losses").get<std::array<int, 6>>();
    for (std::size_t seat = 0; seat < losses.size(); ++seat) run.losses[seat] += losses[seat];
    run.draws += j.at("draws").get<int>();
    run.unfinished += j.at("unfinished").get<int>();
    run.endedWithoutProgress += j.at("endedWithoutProgress").get<int>();
    run.bouts += j.at("bouts").get<long long>();
    run.frames += j.at("frames").get<long long>();
    // Slices arrive in game order, so keeping the first failure keeps that of the earliest failing
    // slice.
    if (j.at("failed").get<bool>() && !run.failed) {
        run.failed = true;
        run.failure = j.at("failure").get<std::string>();
    }
    run.broken += j.at("broken").get<int>();
    for (const auto& failure : j.at("failures")) {
        // The list is capped over the whole run, not per slice, while broken goes on counting.
        if (run.failures.size() < SimResult::kFailuresKept) run.failures.push_back(failure.get<std::string>());
    }
    run.humanDrags += j.at("humanDrags").get<int>();
    run.humanDoubleTaps += j.at("humanDoubleTaps").get<int>();
    run.humanTaps += j.at("humanTaps").get<int>();
    run.humanTransferAnswers += j.at("humanTransferAnswers").get<int>();
    run.humanDefendAnswers += j.at("humanDefendAnswers").get<int>();
    run.quietFrames += j.at("quietFrames").get<long long>();
    run.allocatingQuietFrames += j.at("allocatingQuietFrames").get<long long>();
    DecisionTimes times;
    const auto& seats = j.at("expertTimes");
    for (int seat = 0; seat < DecisionTimes::kSeats; ++seat) {
        for (const auto& ms : seats.at(static_cast<std::size_t>(seat))) times.Add(seat, ms.get<double>());
    }
    run.expertTimes.Append(times);
    run.modelPositions += j.at("modelPositions").get<long long>();
    run.modelFollowed += j.at("modelFollowed").get<long long>();
    run.modelLegalMismatches += j.at("modelLegalMismatches").get<long long>();
    run.modelPositionMismatches += j.at("modelPositionMismatches").get<long long>();
    if (run.modelFirstMismatch.empty()) run.modelFirstMismatch = j.at("modelFirstMismatch").get<std::string>();
}

// The worker's whole life: its slice of the games, its trace and result into its files.
[[noreturn]] void PlaySlice(const SimConfig& config, const Worker& worker, bool traced, std::atomic<int>* current,
                            pid_t parent) {
    // The fork inherits the parent's handlers, which would merely set a flag nobody reads here;
    // the default action lets a signal end the worker.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
#ifdef __linux__
    // No orphans: a parent that dies however it dies takes its workers along.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have died between the fork and the prctl call, in which case no death signal
    // would come. A changed parent pid reveals that.
    if (getppid() != parent) _exit(1);
#else
    (void)parent;
#endif
    SimConfig slice = config;
    slice.firstGame = worker.first;
    slice.games = worker.games;
    slice.jobs = 1;
    // Publishes the game number before calling the configured hook, so a crash inside the hook is
    // also blamed on the right game. Relaxed order is enough, as no other data depends on the
    // value.
    slice.gameStarted = [current, outer = config.gameStarted](int game) {
        current->store(game, std::memory_order_relaxed);
        if (outer) outer(game);
    };
    std::ofstream trace;
    if (traced) trace.open(worker.tracePath, std::ios::binary | std::ios::trunc);
    // The inner scope destroys the simulator before the trace it writes to is closed.
    SimResult result;
    {
        Simulator sim(slice, traced ? &trace : nullptr);
        result = sim.Run();
    }
    bool written = true;
    if (traced) {
        trace.close();
        // Checked after close, since buffered data may fail to reach the disk only then. A failed
        // trace or result makes the exit status 3, which the parent treats like a death.
        written = !trace.fail();
    }
    std::ofstream out(worker.resultPath, std::ios::binary | std::ios::trunc);
    out << ToJson(result).dump();
    out.close();
    // Straight out: the parent's state copied into this process is not this process's to tear down.
    _exit(written && out ? 0 : 3);
}

// Decodes a waitpid status; the WTERMSIG and WEXITSTATUS values mean something only after their
// matching WIF test.
std::string HowItDied(int status) {
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        return "the worker process was killed by signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
    }
    if (WIFEXITED(status)) return "the worker process exited with status " + std::to_string(WEXITSTATUS(status));
    return "the worker process stopped";
}

bool CopyInto(const std::string& path, std::ostream& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out << in.rdbuf();
    return true;
}

}  // namespace

int ParallelRun::Cores() {
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    // Counts the processors this process may run on, not those of the machine: pinned to 4 of 16,
    // it answers 4. The online count below is the fallback, and the result is at least 1.
    if (sched_getaffinity(0, sizeof(set), &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
#endif
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<int>(online) : 1;
}

SimResult ParallelRun::Run(const SimConfig& config, int jobs, std::ostream* trace) {
    // No more workers than games, so that no slice is empty, and at least one even when jobs or
    // games is zero or less.
    const int workers = std::max(1, std::min(jobs, config.games));
    if (workers == 1) {
        Simulator sim(config, trace);
        return sim.Run();
    }
    const char* tmp = std::getenv("TMPDIR");
    std::string dirTemplate = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/tolvar-sim-XXXXXX";
    SimResult run;
    if (mkdtemp(dirTemplate.data()) == nullptr) {
        run.workerDied = "game " + std::to_string(config.firstGame) +
                         ": no folder for the workers' files (" + std::strerror(errno) + ")";
        return run;
    }
    // mkdtemp has replaced the XXXXXX in place, so the name must be copied after the call.
    const std::string dir = dirTemplate;
    // Which game each worker is playing, seen by the parent when a worker dies.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>) * static_cast<std::size_t>(workers), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    // Without the mapping the run still works; a dead worker is then reported with the first game
    // of its slice.
    auto* current = static_cast<std::atomic<int>*>(shared == MAP_FAILED ? nullptr : shared);

    std::vector<Worker> slices(static_cast<std::size_t>(workers));
    for (int k = 0; k < workers; ++k) {
        Worker& w = slices[static_cast<std::size_t>(k)];
        // Both ends use the same formula, so slices meet without gaps or overlaps and differ by at
        // most one game: 10 games over 3 workers split at 0, 3, 6 and 10, giving 3, 3 and 4. The
        // product is taken in long long because games times k could overflow an int.
        const int from = static_cast<int>(static_cast<long long>(config.games) * k / workers);
        const int to = static_cast<int>(static_cast<long long>(config.games) * (k + 1) / workers);
        w.first = config.firstGame + from;
        w.games = to - from;
        w.tracePath = dir + "/" + std::to_string(k) + ".jsonl";
        w.resultPath = dir + "/" + std::to_string(k) + ".json";
        // Starts at the slice's first game, so a worker that dies before it begins one is still
        // reported with a sensible number.
        if (current != nullptr) new (&current[k]) std::atomic<int>(w.first);
    }

    gStopSignal = 0;
    struct sigaction stop {};
    stop.sa_handler = OnStopSignal;
    sigemptyset(&stop.sa_mask);
    stop.sa_flags = 0;  // no restart: a signal wakes the wait below
    struct sigaction oldInt {};
    struct sigaction oldTerm {};
    // The old handlers are kept and put back once all children are reaped. They are replaced
    // before the first fork, so a signal during start-up is noticed too.
    sigaction(SIGINT, &stop, &oldInt);
    sigaction(SIGTERM, &stop, &oldTerm);

    std::fflush(nullptr);  // nothing buffered is written twice by the workers
    const pid_t parent = getpid();
    const auto started = std::chrono::steady_clock::now();
    int running = 0;
    // A stop signal ends the forking; the wait loop then deals with the workers already started.
    for (int k = 0; k < workers && gStopSignal == 0; ++k) {
        Worker& w = slices[static_cast<std::size_t>(k)];
        // Stands in when there is no shared mapping. The child stores into its own copy of it, so
        // the parent sees nothing.
        std::atomic<int> unused{0};
        const pid_t pid = fork();
        // PlaySlice never returns, so no child gets past this line into the parent's loop.
        if (pid == 0) PlaySlice(config, w, trace != nullptr, current != nullptr ? &current[k] : &unused, parent);
        if (pid < 0) {
            // This slice and those after it keep pid -1. They are not counted in running, and the
            // merge stops at the first of them.
            w.reaped = true;
            w.status = -1;
            break;
        }
        w.pid = pid;
        ++running;
    }
    // Skips reaped workers because their pid may already belong to another process.
    const auto killFrom = [&](std::size_t first) {
        for (std::size_t k = first; k < slices.size(); ++k) {
            if (slices[k].pid > 0 && !slices[k].reaped) kill(slices[k].pid, SIGKILL);
        }
    };
    // A worker whose slice ends the run (it died, or broke a game without --keep-going) makes the
    // later slices moot.
    std::size_t endsAt = slices.size();
    // running counts the children started but not yet reaped, so leaving the loop this way means
    // none is left behind.
    while (running > 0) {
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0) {
            if (errno == EINTR) {
                // The wait was interrupted. After a stop signal every live worker is killed, but
                // the loop carries on until each has been reaped.
                if (gStopSignal != 0) killFrom(0);
                continue;
            }
            break;
        }
        for (std::size_t k = 0; k < slices.size(); ++k) {
            Worker& w = slices[k];
            if (w.pid != pid || w.reaped) continue;
            w.reaped = true;
            w.status = status;
            --running;
            bool ends = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
            if (!ends && !config.keepGoing) {
                std::ifstream in(w.resultPath, std::ios::binary);
                // With exceptions turned off, bad JSON comes back as a discarded value, which
                // counts as ending the run.
                const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
                ends = j.is_discarded() || !j.is_object() || j.value("failed", false);
            }
            // Only an earlier slice can move the end forward. If slice 2 fails, slices 3 and up
            // are killed while 0 and 1 play on, since one of them may still fail first; the killed
            // ones arrive here with k above endsAt and change nothing.
            if (ends && k < endsAt) {
                endsAt = k;
                killFrom(k + 1);
            }
        }
    }
    // Wall time from before the first fork to the last reaping, not the sum of the workers' times.
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGTERM, &oldTerm, nullptr);

    const int stopSignal = gStopSignal;
    // Merging in slice order, whatever order the workers finished in, keeps counts, failures and
    // trace the same as in a single process. It stops at the slice that ended the run, so slices
    // killed after it are never read as deaths of their own. After a stop signal nothing is
    // merged.
    for (std::size_t k = 0; k < slices.size() && stopSignal == 0; ++k) {
        const Worker& w = slices[k];
        const bool exited = w.pid > 0 && WIFEXITED(w.status) && WEXITSTATUS(w.status) == 0;
        nlohmann::json j;
        if (exited) {
            std::ifstream in(w.resultPath, std::ios::binary);
            j = nlohmann::json::parse(in, nullptr, false);
        }
        if (!exited || j.is_discarded() || !j.is_object()) {
            // The shared counter outlives the worker, so it still holds the last game that was
            // started.
            const int game = current != nullptr ? current[k].load() : w.first;
            std::string how = w.pid <= 0              ? std::string("no worker process (") + std::strerror(errno) + ")"
                              : !exited               ? HowItDied(w.status)
                                                      : std::string("the worker process left no readable result");
            run.workerDied = "game " + std::to_string(game) + " (seed " +
                             std::to_string(Simulator::GameSeed(config.seed, game)) + "): " + how;
            // The partial trace is kept because it leads up to the game in which the worker died.
            if (trace != nullptr && w.pid > 0) CopyInto(w.tracePath, *trace);
            break;
        }
        try {
            Append(run, j);
        } catch (const nlohmann::json::exception& e) {
            run.workerDied = "game " + std::to_string(w.first) + ": the worker's result is unreadable (" + e.what() + ")";
            break;
        }
        // A trace that cannot be copied marks the caller's stream as failed, which is how the
        // caller learns of it; the results are still merged.
        if (trace != nullptr && !CopyInto(w.tracePath, *trace)) trace->setstate(std::ios::failbit);
        if (run.failed && !config.keepGoing) break;
    }
    // Runs for every outcome, including a stop signal. Files that were never created are simply
    // not found, and the folder must be empty before rmdir can remove it.
    for (const Worker& w : slices) {
        std::remove(w.tracePath.c_str());
        std::remove(w.resultPath.c_str());
    }
    rmdir(dir.c_str());
    if (current != nullptr) munmap(shared, sizeof(std::atomic<int>) * static_cast<std::size_t>(workers));
    if (stopSignal != 0) {
        // Gone the way the signal would have taken this process, its workers already ended.
        std::signal(stopSignal, SIG_DFL);
        // Raised last, after the files and the mapping are gone, because the default action ends
        // the process here. Whoever started it sees a death by that signal rather than an ordinary
        // exit.
        std::raise(stopSignal);
    }
    return run;
}

}  // namespace tolvar
