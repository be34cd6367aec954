#pragma once
// Fire-and-forget sound clips through SDL_mixer (loaded at run time, SdlMixerLibrary): Play starts a clip once on a free channel, so
// clips requested together overlap. Clips are named by resource path without extension (WAV or
// OGG, through the resources' lookup), decoded on first use and kept for the player's life.
// When every channel is busy the one playing longest gives way (the newest sound is the one
// the player just caused). Timing (delays, pausing) is the caller's: this plays now.
//
// Failing to open the audio device is logged and the player stays silent; a missing or broken
// clip is logged once and plays nothing. The game never notices either.
//
// Opens the mixer itself on first use and closes it (the SDL audio subsystem must be initialised, as SdlApp
// does); at most one player at a time.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/io/Resources.h"

struct Mix_Chunk;

namespace tolvar {

class SdlMixerLibrary;

class SoundClipPlayer {
public:
    static constexpr int kChannels = 16;

    explicit SoundClipPlayer(std::optional<Resources> resources);
    ~SoundClipPlayer();
    SoundClipPlayer(const SoundClipPlayer&) = delete;
    SoundClipPlayer& operator=(const SoundClipPlayer&) = delete;

    // The device opens with the first use (this, Play or Preload).
    bool IsOpen() const { return Ready(); }
    // Starts loading the sound library on a thread of its own, so the first use need not wait
    // for it: once the start-up has shown what it must (loading alongside slowed it down).
    static void LoadAhead();

    // True when the clip started.
    bool Play(std::string_view clipPath);
    // Decodes a clip ahead of its first Play; true when it is ready.
    bool Preload(std::string_view clipPath);
    void StopAll();
    // Channels sounding now.
    int Playing() const;
    std::size_t LoadedCount() const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    Mix_Chunk* Chunk(std::string_view clipPath);
    // Opens the library and the device the first time; whether they are open.
    bool Ready() const;

    std::optional<Resources> resources_;
    std::unordered_map<std::string, Mix_Chunk*, Hash, std::equal_to<>> chunks_;  // null: failed
    // Mutable: opened on first use, which a const query may be.
    mutable const SdlMixerLibrary* mix_ = nullptr;  // null: no sound library (or not opened yet)
    mutable bool tried_ = false;
    mutable bool open_ = false;
};

}  // namespace tolvar
