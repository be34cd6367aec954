#include "engine/sdl/SdlDecodeQueue.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <utility>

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

SDL_Surface* SdlDecodeQueue::Load(const std::filesystem::path& file, std::string* error) {
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (surface != nullptr && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = argb;
    }
    if (surface == nullptr && error != nullptr) *error = IMG_GetError();
    return surface;
}

SdlDecodeQueue::Decoded SdlDecodeQueue::Run(const std::filesystem::path& file) {
    Decoded d;
    d.surface = Load(file, &d.error);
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
        // One more worker while the queue is longer than the crew, up to the most allowed.
        if (workers_.size() < maxWorkers_ && jobs_.size() - next_ > workers_.size()) {
            workers_.emplace_back([this] { Work(); });
        }
    }
    changed_.notify_one();
    return ticket;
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

void SdlDecodeQueue::Decode(Job& job, std::unique_lock<std::mutex>& lock) {
    job.state = State::Running;
    lock.unlock();
    Decoded decoded = Run(job.file);
    lock.lock();
    job.decoded = std::move(decoded);
    job.state = State::Done;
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
    std::unique_lock lock(mutex_);
    while (true) {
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
        Decode(job, lock);
        changed_.notify_all();
    }
}

}  // namespace tolvar
