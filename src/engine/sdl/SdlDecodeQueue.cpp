#include "engine/sdl/SdlDecodeQueue.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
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

namespace {

void IgnoreWarning(png_structp, png_const_charp) {}

// An 8-bit RGBA PNG, not interlaced (every picture the game ships), read straight into an
// ARGB8888 surface: libpng puts each pixel's bytes in that order as it reads, the very bytes
// SDL_image's picture gives after the conversion, without decoding into a second picture and
// copying. Null for any other kind of file, or on a read error: the general loader then says.
// Only plain values live across setjmp, which a read error returns to.
SDL_Surface* LoadRgbaPng(const char* file) {
    std::FILE* in = std::fopen(file, "rb");
    if (in == nullptr) return nullptr;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, IgnoreWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    SDL_Surface* volatile surface = nullptr;
    if (png == nullptr || info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_read_struct(png != nullptr ? &png : nullptr, info != nullptr ? &info : nullptr, nullptr);
        std::fclose(in);
        SDL_FreeSurface(surface);
        return nullptr;
    }
    png_init_io(png, in);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    if (png_get_bit_depth(png, info) == 8 && png_get_color_type(png, info) == PNG_COLOR_TYPE_RGBA &&
        png_get_interlace_type(png, info) == PNG_INTERLACE_NONE && w > 0 && h > 0 && w <= 16384 && h <= 16384) {
        png_set_bgr(png);
        png_read_update_info(png, info);
        surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(w), static_cast<int>(h), 32,
                                                 SDL_PIXELFORMAT_ARGB8888);
        if (surface != nullptr) {
            auto* row = static_cast<png_bytep>(surface->pixels);
            for (png_uint_32 y = 0; y < h; ++y, row += surface->pitch) png_read_row(png, row, nullptr);
            png_read_end(png, nullptr);
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(in);
    return surface;
}

}  // namespace

SDL_Surface* SdlDecodeQueue::Load(const std::filesystem::path& file, std::string* error) {
    if (SDL_Surface* read = LoadRgbaPng(file.c_str())) return read;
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
