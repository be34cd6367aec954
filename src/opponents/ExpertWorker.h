#pragma once
// Runs the expert's search on a worker thread, for the window: the frame that asks only reads
// the game into a job (a copy) and hands it over; the answer is picked up by a later ask. The
// controller asks a computer seat again after each of its short waits, and the hint polls every
// frame, so a search never holds a frame up.
//
// One job at a time. An ask for another position (another seat, a move made meanwhile, an undo)
// replaces the pending job; a result is used only for the position it was searched for. Each
// position is prepared once, so its seed, and so the answer, does not depend on frame timing.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "opponents/ExpertOpponent.h"
#include "opponents/IOpponent.h"

namespace tolvar {

class CardInfo;

class ExpertWorker final : public IOpponent {
public:
    ExpertWorker(ExpertOpponent& expert, const CardInfo& cards, const IRoundView& round);
    ~ExpertWorker() override;
    ExpertWorker(const ExpertWorker&) = delete;
    ExpertWorker& operator=(const ExpertWorker&) = delete;

    // The answer for seat in the current position once searched; false until then.
    bool TryJudge(Seat seat, Card_I& card) override;
    // After a true TryJudge: the answer was a transfer (the card also beats, but is meant to
    // pass the attack on).
    bool LastWasTransfer() const override { return lastTransfer_; }
    // The searches' times on the worker, per seat.
    DecisionTimes Times();

private:
    std::uint64_t Fingerprint(int seat) const;
    void Run();

    ExpertOpponent& expert_;
    const CardInfo& cards_;
    const IRoundView& round_;
    bool lastTransfer_ = false;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::thread thread_;
    bool stop_ = false;
    // The position asked for (0: none), whether a job for it waits for the thread, and the
    // result once there.
    std::uint64_t asked_ = 0;
    bool queued_ = false;
    bool done_ = false;
    ExpertSearch::Job job_;
    ExpertSearch::Result result_;
    // The position the thread is searching now, and for which seat.
    std::uint64_t running_ = 0;
    int runningSeat_ = 0;
    DecisionTimes times_;
};

}  // namespace tolvar
