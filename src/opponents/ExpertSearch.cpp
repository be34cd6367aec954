/*
 * Search turns a job into one chosen move: it lists the legal moves, and only when there are at
 * least two does it call Deal for a fresh world, play each move on its own copy and add up the
 * results. Dealing and playouts draw from one random generator seeded from the job, so the order
 * of the draws is part of the answer.
 */
#include "opponents/ExpertSearch.h"

#include "opponents/PlayoutPolicy.h"

namespace tolvar {

void ExpertSearch::Deal(const Job& job, FastModel& world, FastRandom& rng) {
    const int me = job.seat;
    FastCardSet seen = world.hand[me] | world.discard;
    for (int i = 0; i < world.atkCount; ++i) {
        seen.Add(world.atk[i]);
        if (world.def[i] != FastCardSet::kNone) seen.Add(world.def[i]);
    }
    const bool bottomKnown = job.rules.bottomVisible && world.PileSize() > 0;
    const std::uint8_t bottom = bottomKnown ? world.pile[world.pileEnd - 1] : FastCardSet::kNone;
    if (bottomKnown) seen.Add(bottom);

    // Hidden cards: in some other hand or in the pile.
    const FastCardSet hidden = job.rules.deckCards.Without(seen);
    std::uint8_t pool[FastCardSet::kMaxCards];
    int poolSize = 0;
    int need[FastModel::kSeats]{};
    for (int s = 0; s < FastModel::kSeats; ++s) {
        if (s == me) continue;
        need[s] = world.hand[s].Count();
        world.hand[s].Clear();
    }
    // Known cards go back to their holders (as far as the hand's size allows).
    hidden.ForEach([&](std::uint8_t c) {
        const int owner = job.owners[c];
        // A card whose recorded holder has no room left, or is this seat, joins the pool instead,
        // so hand sizes stay as they were.
        if (owner >= 0 && owner != me && need[owner] > 0) {
            world.hand[owner].Add(c);
            --need[owner];
        } else {
            pool[poolSize++] = c;
        }
    });
    for (int i = poolSize - 1; i > 0; --i) {
        const int j = rng.Below(i + 1);
        const std::uint8_t t = pool[i];
        pool[i] = pool[j];
        pool[j] = t;
    }
    int next = 0;
    for (int s = 0; s < FastModel::kSeats; ++s) {
        if (s == me) continue;
        while (need[s] > 0 && next < poolSize) {
            world.hand[s].Add(pool[next++]);
            --need[s];
        }
    }
    // The turned-up card keeps its place at pileEnd - 1: a pile of 10 with a known bottom has 9
    // slots to fill, from pileTop on.
    const int pileSlots = world.PileSize() - (bottomKnown ? 1 : 0);
    for (int i = 0; i < pileSlots && next < poolSize; ++i) world.pile[world.pileTop + i] = pool[next++];
}

ExpertSearch::Result ExpertSearch::Search(Job& job, const Budget& budget) {
    job.root.rules = &job.rules;
    Result result;
    FastModel::Move moves[FastModel::kMaxMoves];
    const int n = job.root.LegalMoves(moves);
    result.moves = n;
    if (n == 0) return result;
    result.move = moves[0];
    if (n == 1) return result;

    FastRandom rng(job.seed);
    double score[FastModel::kMaxMoves]{};
    long steps = 0;
    int deals = 0;
    // The step cap is tested between deals, so a started deal is finished for all moves and their
    // scores stay comparable. By default 12 deals run whatever they cost, then the loop ends at
    // 30000 steps or 160 deals.
    while (deals < budget.maxDeals && (deals < budget.minDeals || steps < budget.maxSteps)) {
        FastModel world = job.root;
        Deal(job, world, rng);
        for (int i = 0; i < n; ++i) {
            FastModel line = world;
            line.Apply(moves[i]);
            steps += PlayoutPolicy::PlayOut(line, rng, budget.playoutLimit) + 1;
            if (!line.Over()) {
                score[i] += 0.5;
            } else if (line.loser != job.seat) {
                score[i] += 1.0;
            }
        }
        ++deals;
    }

    // Ties go to the move the plain player would make.
    FastRandom quiet(job.seed ^ 0x5bd1e995ULL);
    FastModel::Move scratch[FastModel::kMaxMoves];
    const FastModel::Move plain = PlayoutPolicy::Choose(job.root, quiet, scratch);
    int best = 0;
    for (int i = 1; i < n; ++i) {
        if (score[i] > score[best] || (score[i] == score[best] && moves[i] == plain)) best = i;
    }
    result.move = moves[best];
    result.deals = deals;
    result.steps = steps;
    // Over 100 deals, 60 playouts not lost and 10 cut off by the limit give 60 + 5 = 65, a score
    // of 0.65.
    result.score = score[best] / deals;
    return result;
}

}  // namespace tolvar
