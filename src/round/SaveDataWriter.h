#pragma once
// Writes the saved game on a worker thread, so that saving after every move of the human never
// stalls a frame: encoding a long game and the fsync of an atomic write take far longer than a
// frame on a slow disk.
//
// The main thread hands over a copy of the stack (Post); the worker encodes it and writes it
// atomically. Only the newest copy matters: one posted while another is still waiting replaces
// it, and one worker writes them in order, so two writes never race and an older stack never
// lands after a newer one. A kill at any moment leaves the previous file or the new one whole.
//
// Wait() is for the writes that must be done when the call returns (going to the background,
// removing the file, quitting); the destructor finishes what was posted before it joins.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/io/DataFolder.h"
#include "engine/io/FileIo.h"
#include "round/SaveData.h"
#include "round/SaveDataFormat.h"

namespace tolvar {

// How one write ended, handed back to the main thread.
struct SaveDataWriteOutcome {
    bool ok = false;
    WriteFault fault = WriteFault::None;
    std::chrono::microseconds took{0};  // encoding and writing, on the worker
};

class SaveDataWriter {
public:
    SaveDataWriter() = default;
    ~SaveDataWriter();
    SaveDataWriter(const SaveDataWriter&) = delete;
    SaveDataWriter& operator=(const SaveDataWriter&) = delete;

    // Main thread. Replaces a copy still waiting; the worker starts at the first post.
    void Post(const DataFolder& folder, std::string fileName, SaveData data);
    // Drops a copy still waiting (the write under way, if any, finishes).
    void Cancel();
    // Blocks until nothing is waiting and nothing is being written.
    void Wait();
    // The outcome of the newest finished write that was not taken yet.
    std::optional<SaveDataWriteOutcome> TakeOutcome();

    // Encodes and writes on the calling thread; what the worker runs for each copy. Only while
    // the worker is idle (after Wait), since both use the same encoding scratch.
    SaveDataWriteOutcome WriteNow(const DataFolder& folder, const std::string& fileName, const SaveData& data);

private:
    struct Job {
        DataFolder folder;
        std::string fileName;
        SaveData data;
    };
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;  // a job was posted, or the writer stops
    std::condition_variable idle_;  // nothing waiting and nothing being written
    std::optional<Job> waiting_;                 // guarded by mutex_
    bool writing_ = false;                       // guarded by mutex_
    bool stopping_ = false;                      // guarded by mutex_
    std::optional<SaveDataWriteOutcome> outcome_;  // guarded by mutex_
    std::thread worker_;                         // main thread only
    // The bytes of the last file written, whose buffer the next reuses: the worker's, or the
    // caller's of WriteNow while the worker idles.
    SaveDataScratch scratch_;
};

}  // namespace tolvar
