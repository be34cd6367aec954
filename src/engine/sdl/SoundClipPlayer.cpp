#include "engine/sdl/SoundClipPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"

namespace tolvar {

SoundClipPlayer::SoundClipPlayer(std::optional<Resources> resources) : resources_(std::move(resources)) {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no audio (the game plays silent): ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("audio device does not open (the game plays silent): ") + Mix_GetError());
        return;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

SoundClipPlayer::~SoundClipPlayer() {
    if (open_) Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_) {
        if (chunk != nullptr) Mix_FreeChunk(chunk);
    }
    if (open_) Mix_CloseAudio();
    Mix_Quit();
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
            chunk = Mix_LoadWAV_RW(stream, 0);
            SDL_RWclose(stream);
        }
        if (chunk == nullptr) Log::Warning("sound clip \"" + file->string() + "\" does not load: " + Mix_GetError());
    }
    chunks_.emplace(std::string(clipPath), chunk);
    return chunk;
}

bool SoundClipPlayer::Preload(std::string_view clipPath) { return open_ && Chunk(clipPath) != nullptr; }

bool SoundClipPlayer::Play(std::string_view clipPath) {
    if (!open_) return false;
    Mix_Chunk* chunk = Chunk(clipPath);
    if (chunk == nullptr) return false;
    if (Mix_PlayChannel(-1, chunk, 0) >= 0) return true;
    const int oldest = Mix_GroupOldest(-1);
    if (oldest < 0) return false;
    return Mix_PlayChannel(oldest, chunk, 0) >= 0;
}

void SoundClipPlayer::StopAll() {
    if (open_) Mix_HaltChannel(-1);
}

int SoundClipPlayer::Playing() const { return open_ ? Mix_Playing(-1) : 0; }

std::size_t SoundClipPlayer::LoadedCount() const {
    std::size_t n = 0;
    for (const auto& [path, chunk] : chunks_) n += chunk != nullptr ? 1 : 0;
    return n;
}

}  // namespace tolvar
