/*
 * Runs saves on one worker thread fed through a single waiting slot. Post fills the slot and wakes
 * the worker; Run empties it, writes without holding the lock, then stores the outcome and signals
 * Wait once nothing is left.
 */
#include "round/SaveDataWriter.h"

#include <exception>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "round/SaveDataFormat.h"

namespace tolvar {

SaveDataWriter::~SaveDataWriter() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, or the worker could test its condition, miss the wake-up and sleep
        // on while join blocks.
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void SaveDataWriter::Post(const DataFolder& folder, std::string fileName, SaveData data) {
    {
        std::lock_guard lock(mutex_);
        waiting_.emplace(Job{folder, std::move(fileName), std::move(data)});
    }
    if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    wake_.notify_one();
}

void SaveDataWriter::Cancel() {
    std::lock_guard lock(mutex_);
    waiting_.reset();
    // With a write under way, Run sends this signal itself when it finishes.
    if (!writing_) idle_.notify_all();
}

void SaveDataWriter::Wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !waiting_ && !writing_; });
}

std::optional<SaveDataWriteOutcome> SaveDataWriter::TakeOutcome() {
    std::lock_guard lock(mutex_);
    return std::exchange(outcome_, std::nullopt);
}

SaveDataWriteOutcome SaveDataWriter::WriteNow(const DataFolder& folder, const std::string& fileName,
                                              const SaveData& data) {
    const auto start = std::chrono::steady_clock::now();
    SaveDataWriteOutcome outcome;
    try {
        const std::vector<std::uint8_t>& bytes = SaveDataFormat::Write(data, scratch_);
        outcome.ok = folder.WriteAtomically(fileName, bytes, &outcome.fault);
    } catch (const std::exception& e) {
        // A record out of range, or no memory: the previous file stays as it was.
        Log::Error(std::string("[SaveAndRead] WriteData: ") + e.what());
        outcome.fault = WriteFault::Other;
    }
    outcome.took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    return outcome;
}

void SaveDataWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || waiting_.has_value(); });
        if (!waiting_) return;  // stopping with nothing left to write
        Job job = std::move(*waiting_);
        waiting_.reset();
        // Set before the lock is released, so Wait never sees an empty slot while the job taken
        // from it is still unwritten.
        writing_ = true;
        lock.unlock();
        const SaveDataWriteOutcome outcome = WriteNow(job.folder, job.fileName, job.data);
        lock.lock();
        writing_ = false;
        // Replaces an outcome nobody has taken yet.
        outcome_ = outcome;
        if (!waiting_) idle_.notify_all();
    }
}

}  // namespace tolvar
