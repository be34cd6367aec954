#include "engine/sdl/SdlDecodeQueue.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "engine/io/MappedFile.h"
#include "engine/sdl/RgbaPng.h"

namespace tolvar {

SdlDecodeQueue::SdlDecodeQueue(int workers) : maxWorkers_(static_cast<std::size_t>(std::max(workers, 1))) {}

SdlDecodeQueue::~SdlDecodeQueue() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& worker : workers_) worker.join();
    for (Job& job : jobs_) {
        if (job.decoded.surface != nullptr) SDL_FreeSurface(job.decoded.surface);
    }
    for (SDL_Surface* surface : released_) SDL_FreeSurface(surface);
}

namespace {

// An 8-bit RGBA PNG (every picture the game ships) read straight into an ARGB8888 surface,
// the very bytes SDL_image's picture gives after the conversion, without decoding into a
// second picture and copying. Null for any other kind of file, or a damaged one: the general
// loader then says.
SDL_Surface* LoadRgbaPng(const std::filesystem::path& file, RgbaPng::Scratch* scratch) {
    const std::unique_ptr<MappedFile> bytes = MappedFile::Open(file);
    if (bytes == nullptr) return nullptr;
    const RgbaPng png(bytes->Data(), bytes->Size());
    if (!png.Valid()) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, png.Width(), png.Height(), 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return nullptr;
    if (!png.DecodeBgra(static_cast<unsigned char*>(surface->pixels), static_cast<std::size_t>(surface->pitch),
                        scratch)) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

}  // namespace

SDL_Surface* SdlDecodeQueue::Load(const std::filesystem::path& file, std::string* error) {
    return Load(file, error, nullptr);
}

SDL_Surface* SdlDecodeQueue::Load(const std::filesystem::path& file, std::string* error, RgbaPng::Scratch* scratch) {
    if (SDL_Surface* read = LoadRgbaPng(file, scratch)) return read;
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (surface != nullptr && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = argb;
    }
    if (surface == nullptr && error != nullptr) *error = IMG_GetError();
    return surface;
}

SdlDecodeQueue::Decoded SdlDecodeQueue::Run(const std::filesystem::path& file, RgbaPng::Scratch* scratch) {
    Decoded d;
    d.surface = Load(file, &d.error, scratch);
    if (d.surface != nullptr) {
        d.prepared = SoftwareTexture::Prepare(static_cast<const std::uint32_t*>(d.surface->pixels), d.surface->pitch / 4,
                                              d.surface->w, d.surface->h);
    }
    return d;
}

std::size_t SdlDecodeQueue::Add(std::filesystem::path file, bool claimed) {
    std::size_t ticket = 0;
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(Job{std::move(file), State::Queued, {}, claimed});
        ticket = jobs_.size();
        AddWorkers();
    }
    changed_.notify_one();
    return ticket;
}

void SdlDecodeQueue::AddWorkers() {
    // One more worker while the queue is longer than the crew, up to the most allowed.
    while (workers_.size() < maxWorkers_ && jobs_.size() - next_ > workers_.size()) {
        workers_.emplace_back([this] { Work(); });
    }
}

void SdlDecodeQueue::SetMaxWorkers(int workers) {
    {
        const std::lock_guard lock(mutex_);
        maxWorkers_ = static_cast<std::size_t>(std::max(workers, 1));
        AddWorkers();
    }
    changed_.notify_all();
}

std::size_t SdlDecodeQueue::Claim(const std::filesystem::path& file) {
    const std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < jobs_.size(); ++i) {
        Job& job = jobs_[i];
        if (!job.claimed && job.state != State::Taken && job.file == file) {
            job.claimed = true;
            return i + 1;
        }
    }
    return 0;
}

void SdlDecodeQueue::Decode(Job& job, std::unique_lock<std::mutex>& lock, RgbaPng::Scratch* scratch) {
    job.state = State::Running;
    lock.unlock();
    Decoded decoded = Run(job.file, scratch);
    lock.lock();
    job.decoded = std::move(decoded);
    job.state = State::Done;
    if (job.dropped) Drop(job);
}

void SdlDecodeQueue::Drop(Job& job) {
    if (job.decoded.surface != nullptr) released_.push_back(job.decoded.surface);
    job.decoded = {};
    job.state = State::Taken;
}

void SdlDecodeQueue::DropUnclaimed() {
    std::vector<SDL_Surface*> freeing;
    {
        const std::lock_guard lock(mutex_);
        for (Job& job : jobs_) {
            if (job.claimed || job.state == State::Taken) continue;
            job.dropped = true;
            if (job.state != State::Running) Drop(job);  // a running one goes when it is done
        }
        if (workers_.empty()) freeing.swap(released_);  // no worker to free them
    }
    changed_.notify_all();
    for (SDL_Surface* surface : freeing) SDL_FreeSurface(surface);
}

SdlDecodeQueue::Decoded SdlDecodeQueue::Take(std::size_t ticket) {
    std::unique_lock lock(mutex_);
    if (ticket == 0 || ticket > jobs_.size()) return {};
    Job& job = jobs_[ticket - 1];
    // No worker has come to it: decoding here is sooner than waiting for one.
    if (job.state == State::Queued) Decode(job, lock);
    changed_.wait(lock, [&job] { return job.state != State::Running; });
    if (job.state != State::Done) return {};
    job.state = State::Taken;
    return std::exchange(job.decoded, {});
}

void SdlDecodeQueue::Release(SDL_Surface* surface) {
    if (surface == nullptr) return;
    {
        const std::lock_guard lock(mutex_);
        if (!workers_.empty()) {
            released_.push_back(surface);
            surface = nullptr;
        }
    }
    if (surface != nullptr) {
        SDL_FreeSurface(surface);
    } else {
        changed_.notify_one();
    }
}

void SdlDecodeQueue::Work() {
    // Kept from one file to the next while more wait, let go of when the queue runs dry.
    RgbaPng::Scratch scratch;
    std::unique_lock lock(mutex_);
    while (true) {
        if (next_ == jobs_.size() && scratch.bytes != nullptr) {
            lock.unlock();
            scratch = {};
            lock.lock();
            continue;
        }
        changed_.wait(lock, [this] { return stopping_ || next_ < jobs_.size() || !released_.empty(); });
        if (!stopping_ && !released_.empty()) {
            SDL_Surface* surface = released_.back();
            released_.pop_back();
            lock.unlock();
            SDL_FreeSurface(surface);
            lock.lock();
            continue;
        }
        if (stopping_) {
            // SDL keeps an error message per thread; its own threads free theirs, this one must.
            lock.unlock();
            SDL_TLSCleanup();
            return;
        }
        Job& job = jobs_[next_++];
        if (job.state != State::Queued) continue;  // the main thread took it first
        Decode(job, lock, &scratch);
        changed_.notify_all();
    }
}

}  // namespace tolvar
