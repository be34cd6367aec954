#pragma once
// Picture files decoded on worker threads, in the order they were added: the art a screen is
// about to draw is decoded side by side while the main thread builds and draws, instead of one
// file after another inside the frame that first shows it.
//
// A decoded picture is an ARGB8888 surface, what the software renderer's textures hold, the
// same to the bit as the main thread's loader and conversion make of the file (an 8-bit RGBA
// PNG, as all the game's art is, is read straight into that order, without the second copy),
// with what the software raster works out from it (SoftwareTexture::Prepare). Take()
// hands one over, waiting for its worker if it is under way, or decoding it on
// the calling thread if no worker has reached it yet. Workers start with the first file and
// sleep while nothing is queued; the destructor stops them and frees what was never taken.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdl/RgbaPng.h"
#include "engine/sdl/SoftwareTexture.h"

struct SDL_Surface;

namespace tolvar {

class SdlDecodeQueue {
public:
    // At most `workers` threads (at least one).
    explicit SdlDecodeQueue(int workers);
    ~SdlDecodeQueue();
    SdlDecodeQueue(const SdlDecodeQueue&) = delete;
    SdlDecodeQueue& operator=(const SdlDecodeQueue&) = delete;

    struct Decoded {
        SDL_Surface* surface = nullptr;  // ARGB8888, the caller's to free; null when it did not load
        SoftwareTexture::Prepared prepared;
        std::string error;  // the loader's message when it did not load
    };

    // Queues a file; the ticket (from 1) takes it back. One added unclaimed waits for Claim.
    std::size_t Add(std::filesystem::path file, bool claimed = true);
    // The ticket of a file added earlier and not claimed yet (claimed now), else 0: what was
    // queued before its owner knew of it.
    std::size_t Claim(const std::filesystem::path& file);
    // The file decoded. A ticket is taken once (later, or unknown ones, give nothing).
    Decoded Take(std::size_t ticket);
    // Lets go of every file added unclaimed and not claimed since: what was guessed ahead and
    // not needed after all is not decoded, or not kept.
    void DropUnclaimed();
    // Changes the most threads allowed (at least one), starting more at once for what is queued;
    // threads already running stay.
    void SetMaxWorkers(int workers);
    int MaxWorkers() const { return static_cast<int>(maxWorkers_); }
    // Frees a surface on a worker (at once when there is none): giving a large picture's memory
    // back to the system takes the main thread a while.
    void Release(SDL_Surface* surface);

    // Decodes a file into an ARGB8888 surface on the calling thread; null with the loader's
    // message when it does not load.
    static SDL_Surface* Load(const std::filesystem::path& file, std::string* error);

private:
    enum class State { Queued, Running, Done, Taken };
    struct Job {
        std::filesystem::path file;
        State state = State::Queued;
        Decoded decoded;
        bool claimed = false;
        bool dropped = false;  // let go of as soon as it is decoded
    };

    static Decoded Run(const std::filesystem::path& file, RgbaPng::Scratch* scratch);
    static SDL_Surface* Load(const std::filesystem::path& file, std::string* error, RgbaPng::Scratch* scratch);
    // A queued job decoded with the lock let go meanwhile; done when it returns (lock held).
    void Decode(Job& job, std::unique_lock<std::mutex>& lock, RgbaPng::Scratch* scratch = nullptr);
    // A job's picture handed to the workers to free, the job taken (lock held).
    void Drop(Job& job);
    void Work();
    // Starts workers while more files wait than workers run, up to the most allowed (lock held).
    void AddWorkers();

    std::size_t maxWorkers_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;  // by ticket - 1; a deque keeps each job in place as more are added
    std::size_t next_ = 0;  // the first job no worker has looked at
    std::vector<SDL_Surface*> released_;  // to be freed by a worker
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace tolvar
