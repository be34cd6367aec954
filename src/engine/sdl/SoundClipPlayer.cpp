/*
 * Plays short clips through a mixer library fetched on first use, and leaves closing and reopening
 * the audio device to one worker thread. A clip asked for while the device is open and the mixer
 * lock is free starts at once on the caller's thread; otherwise its path is queued and the worker
 * is woken to start it. One lock covers the mixer and the decoded clips, the other the queue and
 * the requests; code needing both takes the mixer's first, which rules out a deadlock between
 * them.
 */
#include "engine/sdl/SoundClipPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"
#include "engine/sdl/SdlMixerLibrary.h"

namespace tolvar {

SoundClipPlayer::SoundClipPlayer(std::optional<Resources> resources) : resources_(std::move(resources)) {}

void SoundClipPlayer::LoadAhead() { SdlMixerLibrary::LoadInBackground(); }

bool SoundClipPlayer::OpenDevice() const {
    if (mix_->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("audio device does not open (the game plays silent): ") + SDL_GetError());
        return false;
    }
    // SDL_mixer opens with 8 channels and forgets a larger number when it closes, so this is
    // needed after each reopening too.
    mix_->AllocateChannels(kChannels);
    return true;
}

bool SoundClipPlayer::Ready() const {
    // One attempt is made: after a failure open_ stays false, and later calls answer so without
    // trying or logging again.
    if (tried_) return open_;
    // The first sound waits for the library (loading since LoadAhead) and the device, not the
    // start-up.
    tried_ = true;
    mix_ = SdlMixerLibrary::Get();
    if (mix_ == nullptr) return false;  // logged by the loader
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no audio (the game plays silent): ") + SDL_GetError());
        return false;
    }
    mix_->Init(MIX_INIT_OGG);
    if (!OpenDevice()) return false;
    Uint16 format = 0;
    // The device may give something other than what was asked; Work compares against this after a
    // reopening to tell whether the decoded clips still fit.
    mix_->QuerySpec(&frequency_, &format, &channels_);
    format_ = format;
    open_ = true;
    return true;
}

SoundClipPlayer::~SoundClipPlayer() {
    if (worker_.joinable()) {
        {
            std::lock_guard lock(queue_);
            quit_ = true;
        }
        wake_.notify_one();
        worker_.join();
    }
    if (mix_ == nullptr) return;
    const bool open = open_ && device_ == Device::Open;
    if (open) mix_->HaltChannel(-1);
    for (auto& [path, chunk] : chunks_) {
        if (chunk != nullptr) mix_->FreeChunk(chunk);
    }
    if (open) mix_->CloseAudio();
    mix_->Quit();
}

Mix_Chunk* SoundClipPlayer::Chunk(std::string_view clipPath) {
    if (auto it = chunks_.find(clipPath); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    std::optional<std::filesystem::path> file;
    if (resources_ && Resources::IsSafePath(clipPath)) file = resources_->FindClip(clipPath);
    if (!file) {
        Log::Warning("sound clip not found: \"" + std::string(clipPath) + "\"");
    } else {
        // The stream is closed here rather than by the mixer: on some malformed files the mixer
        // returns without closing a stream it was told to close.
        SDL_RWops* stream = SDL_RWFromFile(file->c_str(), "rb");
        if (stream != nullptr) {
            chunk = mix_->LoadWAV_RW(stream, 0);
            SDL_RWclose(stream);
        }
        if (chunk == nullptr) Log::Warning("sound clip \"" + file->string() + "\" does not load: " + SDL_GetError());
    }
    // A failure is kept as null, so a bad clip is not searched for and logged again on each Play.
    chunks_.emplace(std::string(clipPath), chunk);
    return chunk;
}

// Does not wait for the worker: false may also mean that the mixer is busy now. Without an open
// device it can only report an earlier decode, since SDL_mixer converts clips to the device's
// format as it loads them.
bool SoundClipPlayer::Preload(std::string_view clipPath) {
    if (!Ready()) return false;
    std::unique_lock lock(mixer_, std::try_to_lock);
    if (!lock) return false;
    if (device_ != Device::Open) {
        const auto it = chunks_.find(clipPath);
        return it != chunks_.end() && it->second != nullptr;
    }
    return Chunk(clipPath) != nullptr;
}

bool SoundClipPlayer::Start(std::string_view clipPath) {
    Mix_Chunk* chunk = Chunk(clipPath);
    if (chunk == nullptr) return false;
    // Channel -1 means any free one, 0 no repeats, the last -1 no time limit. With all 16 sounding
    // this fails, and the 17th clip takes the channel that started longest ago.
    if (mix_->PlayChannelTimed(-1, chunk, 0, -1) >= 0) return true;
    const int oldest = mix_->GroupOldest(-1);
    if (oldest < 0) return false;
    return mix_->PlayChannelTimed(oldest, chunk, 0, -1) >= 0;
}

bool SoundClipPlayer::Play(std::string_view clipPath) {
    if (!Ready()) return false;
    // Play has no clock, so it uses the last Tick's time. Even a clip that ends between two looks
    // of Tick restarts the silence: asked for at 11.9, it keeps the device open until 13.9 at
    // least.
    lastSounding_ = lastTick_;
    {
        std::unique_lock lock(mixer_, std::try_to_lock);
        if (lock && device_ == Device::Open) return Start(clipPath);
        if (lock) {
            // Closed: a clip known not to load stays silent without opening the device.
            const auto it = chunks_.find(clipPath);
            if (it != chunks_.end() && it->second == nullptr) return false;
        }
    }
    {
        std::lock_guard lock(queue_);
        // No more clips can sound at once than there are channels, so a 17th waiting clip pushes
        // out the first.
        if (waiting_.size() >= static_cast<std::size_t>(kChannels)) waiting_.erase(waiting_.begin());
        waiting_.emplace_back(clipPath);
    }
    Ask(Device::Opening);
    return true;
}

void SoundClipPlayer::StopAll() {
    if (!open_) return;  // nothing plays before it opens
    std::unique_lock lock(mixer_, std::try_to_lock);
    if (lock && device_ == Device::Open) mix_->HaltChannel(-1);
    std::lock_guard queue(queue_);
    waiting_.clear();
    // Busy, the worker may be starting what waited: it stops it.
    stopAsked_ = !lock;
}

int SoundClipPlayer::Playing() const {
    if (!open_) return 0;
    {
        std::unique_lock lock(mixer_, std::try_to_lock);
        if (lock && device_ == Device::Open) return mix_->Playing(-1);
    }
    std::lock_guard lock(queue_);
    return static_cast<int>(waiting_.size());
}

std::size_t SoundClipPlayer::LoadedCount() const {
    std::lock_guard lock(mixer_);
    std::size_t n = 0;
    for (const auto& [path, chunk] : chunks_) n += chunk != nullptr ? 1 : 0;
    return n;
}

void SoundClipPlayer::Tick(double now) {
    lastTick_ = now;
    if (!open_ || device_ != Device::Open || now - lastLook_ < 0.25) return;
    lastLook_ = now;
    {
        std::unique_lock lock(mixer_, std::try_to_lock);
        if (!lock || device_ != Device::Open) return;
        if (mix_->Playing(-1) > 0) {
            lastSounding_ = now;
            return;
        }
    }
    if (now - lastSounding_ >= kCloseAfterSeconds) Ask(Device::Closing);
}

void SoundClipPlayer::Wake() {
    if (!open_ || device_ == Device::Open) return;
    Ask(Device::Opening);
}

void SoundClipPlayer::Ask(Device next) {
    {
        std::lock_guard lock(queue_);
        if (next == Device::Closing) {
            if (device_ != Device::Open || !waiting_.empty()) return;
            // Set here and not by the worker, so that from this moment Play queues clips instead
            // of starting them on a device about to close.
            device_ = Device::Closing;
        } else {
            wantOpen_ = true;
        }
        // Asked to open while open: a clip queued while the worker held the mixer.
        if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
    }
    wake_.notify_one();
}

void SoundClipPlayer::Work() {
    for (;;) {
        std::unique_lock queue(queue_);
        wake_.wait(queue, [this] {
            const Device d = device_;
            return quit_ || d == Device::Closing || (d == Device::Closed && (wantOpen_ || !waiting_.empty())) ||
                   (d == Device::Open && !waiting_.empty());
        });
        if (quit_) return;
        // The step is chosen under the queue lock and carried out under the mixer's, so the frame
        // can go on queueing during a slow open.
        const Device was = device_;
        if (was == Device::Closed) device_ = Device::Opening;
        wantOpen_ = false;
        queue.unlock();

        std::lock_guard lock(mixer_);
        if (was == Device::Closing) {
            mix_->HaltChannel(-1);
            mix_->CloseAudio();
            device_ = Device::Closed;
            continue;  // a clip asked for meanwhile opens it again at once
        }
        if (was == Device::Closed) {
            if (!OpenDevice()) {
                std::lock_guard again(queue_);
                // The queue has to be emptied: left filled, it would satisfy the wait at once and
                // the worker would try the failing device over and over.
                waiting_.clear();
                device_ = Device::Closed;
                continue;
            }
            // The chunks are in the device's format: another one (not seen with the same
            // request) decodes them again.
            int frequency = 0, channels = 0;
            Uint16 format = 0;
            mix_->QuerySpec(&frequency, &format, &channels);
            if (frequency != frequency_ || channels != channels_ || format != format_) {
                for (auto& [path, chunk] : chunks_) {
                    if (chunk != nullptr) mix_->FreeChunk(chunk);
                }
                chunks_.clear();
                frequency_ = frequency;
                channels_ = channels;
                format_ = format;
            }
            device_ = Device::Open;
        }
        PlayWaiting();
    }
}

void SoundClipPlayer::PlayWaiting() {
    // Goes round until a batch comes up empty, so a StopAll made while clips were being started is
    // seen on the next round.
    for (;;) {
        std::vector<std::string> clips;
        bool stop = false;
        {
            std::lock_guard lock(queue_);
            clips.swap(waiting_);
            stop = stopAsked_;
            stopAsked_ = false;
        }
        // StopAll emptied the queue as it set the flag, so this batch was asked for later and must
        // start after the halt, not before.
        if (stop) mix_->HaltChannel(-1);
        if (clips.empty()) return;
        for (const std::string& clip : clips) Start(clip);
    }
}

void SoundClipPlayer::Settle() {
    for (;;) {
        {
            std::lock_guard lock(queue_);
            const Device d = device_;
            // Closed counts as settled only without a pending request, which the worker may not
            // have picked up yet. Clips already taken off the queue may still be starting.
            if (waiting_.empty() && (d == Device::Open || (d == Device::Closed && !wantOpen_))) return;
        }
        SDL_Delay(1);
    }
}

}  // namespace tolvar
