/*
 * Answers a seat's ask from a background search, keyed by a hash of the whole position. TryJudge
 * hashes the game on the caller's thread: a known key returns the stored result or false, and a
 * new key is prepared into a job and queued. Run takes the job, searches with the mutex released,
 * and stores the result if the key is still wanted. The mutex guards what both threads share: the
 * key, job, flags, result and times.
 */
#include "opponents/ExpertWorker.h"

#include "rules/CardInfo.h"

namespace tolvar {

namespace {
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) { return (h ^ v) * 0x100000001B3ULL; }
std::uint64_t MixList(std::uint64_t h, const std::vector<Card_I>& list) {
    h = Mix(h, list.size());
    for (const Card_I& c : list) {
        // For valid cards the suit and pack terms reach at most 3 * 7 + 1 = 22, below the rank
        // step of 31, so two different cards never give the same value.
        h = Mix(h, static_cast<std::uint64_t>(c.card_number) * 31 + static_cast<std::uint64_t>(c.card_suit) * 7 +
                       static_cast<std::uint64_t>(c.deck_number));
    }
    return h;
}
}  // namespace

ExpertWorker::ExpertWorker(ExpertOpponent& expert, const CardInfo& cards, const IRoundView& round)
    : expert_(expert), cards_(cards), round_(round) {
    // Started in the body, not the initialiser list: thread_ is declared before stop_, queued_ and
    // the job, which Run reads at once.
    thread_ = std::thread([this] { Run(); });
}

ExpertWorker::~ExpertWorker() {
    {
        // Setting the flag under the lock keeps Run from missing the wake-up between its test and
        // its sleep. A search already under way is finished before join returns.
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

std::uint64_t ExpertWorker::Fingerprint(int seat) const {
    const BoutState& bout = round_.GetBout();
    std::uint64_t h = 0xcbf29ce484222325ULL;
    h = Mix(h, static_cast<std::uint64_t>(seat) + 1);
    h = Mix(h, static_cast<std::uint64_t>(round_.GetRoundState()));
    h = Mix(h, static_cast<std::uint64_t>(bout.Attacker) * 8 + static_cast<std::uint64_t>(bout.Defender));
    h = Mix(h, (bout.take_flag ? 1U : 0U) | (bout.Combo ? 2U : 0U) | (bout.firstRound ? 4U : 0U));
    h = Mix(h, static_cast<std::uint64_t>(bout.passflag_count));
    for (const Seat s : bout.Player_Gaming) h = Mix(h, static_cast<std::uint64_t>(s));
    for (int s = 0; s < 6; ++s) h = MixList(h, *cards_.GetPlayer(s));
    h = MixList(h, cards_.Desk_Atk);
    h = MixList(h, cards_.Desk_Def);
    h = MixList(h, cards_.DrawPile);
    h = MixList(h, cards_.DiscardPile);
    return h == 0 ? 1 : h;
}

bool ExpertWorker::TryJudge(Seat seat, Card_I& card) {
    const int s = static_cast<int>(seat);
    const std::uint64_t key = Fingerprint(s);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (asked_ == key) {
            if (!done_) return false;
            card = ExpertOpponent::ToCard(result_.move);
            lastTransfer_ = result_.move.kind == FastModel::MoveKind::Transfer;
            return true;
        }
    }
    // A new position: read it here, on the game's thread, and hand the copy over.
    ExpertSearch::Job job;
    Card_I answer = kNoCard;
    if (!expert_.Prepare(s, job, answer)) {
        card = answer;
        lastTransfer_ = false;
        return true;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        asked_ = key;
        job_ = job;
        queued_ = true;
        done_ = false;
    }
    wake_.notify_one();
    return false;
}

DecisionTimes ExpertWorker::Times() {
    std::lock_guard<std::mutex> lock(mutex_);
    return times_;
}

void ExpertWorker::Run() {
    ExpertSearch::Job job;
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stop_ || queued_; });
        if (stop_) return;
        job = job_;
        running_ = asked_;
        runningSeat_ = job.seat;
        queued_ = false;
        lock.unlock();
        const double start = DecisionTimes::ThreadCpuMilliseconds();
        const ExpertSearch::Result result = ExpertSearch::Search(job, expert_.budget);
        const double took = DecisionTimes::ThreadCpuMilliseconds() - start;
        lock.lock();
        times_.Add(runningSeat_, took);
        // Only for the position still asked for.
        if (running_ == asked_ && !queued_) {
            // If the asks went A, B and back to A during one search, the key matches again but a
            // new job for A is queued; this result is dropped and that job is searched.
            result_ = result;
            done_ = true;
        }
    }
}

}  // namespace tolvar
