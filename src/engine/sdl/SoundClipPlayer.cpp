#include "engine/sdl/SoundClipPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"
#include "engine/sdl/SdlMixerLibrary.h"

namespace tolvar {

SoundClipPlayer::SoundClipPlayer(std::optional<Resources> resources) : resources_(std::move(resources)) {}

void SoundClipPlayer::LoadAhead() { SdlMixerLibrary::LoadInBackground(); }

bool SoundClipPlayer::Ready() const {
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
    if (mix_->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("audio device does not open (the game plays silent): ") + SDL_GetError());
        return false;
    }
    mix_->AllocateChannels(kChannels);
    open_ = true;
    return true;
}

SoundClipPlayer::~SoundClipPlayer() {
    if (mix_ == nullptr) return;
    if (open_) mix_->HaltChannel(-1);
    for (auto& [path, chunk] : chunks_) {
        if (chunk != nullptr) mix_->FreeChunk(chunk);
    }
    if (open_) mix_->CloseAudio();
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
    chunks_.emplace(std::string(clipPath), chunk);
    return chunk;
}

bool SoundClipPlayer::Preload(std::string_view clipPath) { return Ready() && Chunk(clipPath) != nullptr; }

bool SoundClipPlayer::Play(std::string_view clipPath) {
    if (!Ready()) return false;
    Mix_Chunk* chunk = Chunk(clipPath);
    if (chunk == nullptr) return false;
    if (mix_->PlayChannelTimed(-1, chunk, 0, -1) >= 0) return true;
    const int oldest = mix_->GroupOldest(-1);
    if (oldest < 0) return false;
    return mix_->PlayChannelTimed(oldest, chunk, 0, -1) >= 0;
}

void SoundClipPlayer::StopAll() {
    if (open_) mix_->HaltChannel(-1);  // nothing plays before it opens
}

int SoundClipPlayer::Playing() const { return open_ ? mix_->Playing(-1) : 0; }

std::size_t SoundClipPlayer::LoadedCount() const {
    std::size_t n = 0;
    for (const auto& [path, chunk] : chunks_) n += chunk != nullptr ? 1 : 0;
    return n;
}

}  // namespace tolvar
