#pragma once
// The expert's search, apart from the game so that it can run on any thread: from a position as
// one seat sees it, deal the hidden cards again many times in ways consistent with what that seat
// knows (its hand, the table, the discard pile, the turned-up card, the cards seen taken, every
// hand's size), play every legal move out on each deal with the playout policy, and keep the
// move that lost least often. Every move is played on the same deals, so they are compared on
// equal luck. The work is capped by a count of playout decisions, not by time, so a seed gives
// the same answer on any machine.

#include <array>
#include <cstdint>

#include "opponents/FastModel.h"
#include "opponents/FastRandom.h"
#include "opponents/FastRules.h"

namespace tolvar {

class ExpertSearch {
public:
    struct Budget {
        // Deals per decision: at least min, at most max, fewer once the decisions played in
        // playouts pass maxSteps.
        int minDeals = 12;
        int maxDeals = 160;
        long maxSteps = 30000;
        // A playout still going after this many decisions counts as half a loss.
        int playoutLimit = 1500;
    };

    // One decision's input: a copy, so the search reads nothing the game may change meanwhile.
    struct Job {
        FastRules rules;
        FastModel root;
        int seat = 0;
        std::array<std::int8_t, FastCardSet::kMaxCards> owners{};
        std::uint64_t seed = 1;
    };

    struct Result {
        FastModel::Move move;
        int moves = 0;
        int deals = 0;
        long steps = 0;
        // The chosen move's share of playouts not lost.
        double score = 0.0;
    };

    // The root must be at a decision of job.seat. job.root.rules is pointed at job.rules.
    static Result Search(Job& job, const Budget& budget);
    // Deals the cards job.seat cannot see into world (its hands of the other seats and its pile),
    // keeping every hand's size and the known cards where they are.
    static void Deal(const Job& job, FastModel& world, FastRandom& rng);
};

}  // namespace tolvar
