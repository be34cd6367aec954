#pragma once
// A run's games played by worker processes, merged into the result and trace of one process.
//
// Processes, not threads: the game stack has process-wide singletons (the random generator, the
// log, the frame clock). The workers are forked before any game is built; worker k plays the
// k-th contiguous slice of game numbers with each game's own seed (Simulator::GameSeed), so
// every game is the one a single process plays. The parent merges the slices in game order and
// stops where one process would: at the first broken game (without --keep-going) or at a
// worker that died, whose game it names. A worker dies with its parent; SIGINT or SIGTERM to
// the parent ends every worker before the parent goes.

#include <ostream>

#include "SimConfig.h"
#include "Simulator.h"

namespace tolvar {

class ParallelRun {
public:
    // Plays config.games games in up to `jobs` processes (never more than the games); trace may
    // be null. One job plays in this process.
    static SimResult Run(const SimConfig& config, int jobs, std::ostream* trace);
    // The processors this process may run on (at least 1): what --jobs 0 means.
    static int Cores();
};

}  // namespace tolvar
