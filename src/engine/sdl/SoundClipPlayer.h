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
//
// Silence costs nothing: after kCloseAfterSeconds with nothing sounding (Tick, once a frame)
// the device closes on a thread of the player's own, so its audio thread stops waking; input
// (Wake) or the next clip opens it again there. A clip asked for meanwhile plays as soon as the
// device is open; the frame never waits for the device either way.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/io/Resources.h"

struct Mix_Chunk;

namespace tolvar {

class SdlMixerLibrary;

class SoundClipPlayer {
public:
    static constexpr int kChannels = 16;
    static constexpr double kCloseAfterSeconds = 2.0;

    explicit SoundClipPlayer(std::optional<Resources> resources);
    ~SoundClipPlayer();
    SoundClipPlayer(const SoundClipPlayer&) = delete;
    SoundClipPlayer& operator=(const SoundClipPlayer&) = delete;

    // The device opens with the first use (this, Play or Preload).
    bool IsOpen() const { return Ready(); }
    // Starts loading the sound library on a thread of its own, so the first use need not wait
    // for it: once the start-up has shown what it must (loading alongside slowed it down).
    static void LoadAhead();

    // True when the clip started, or will as soon as the device is open again.
    bool Play(std::string_view clipPath);
    // Decodes a clip ahead of its first Play; true when it is ready.
    bool Preload(std::string_view clipPath);
    void StopAll();
    // Channels sounding now (or clips waiting for the device).
    int Playing() const;
    std::size_t LoadedCount() const;

    // Once a frame, `now` in seconds: closes the device after kCloseAfterSeconds of silence.
    void Tick(double now);
    // A sound may come soon (the player pressed something): a closed device opens again.
    void Wake();
    // Whether the device is open now (not closed for silence, nor opening or closing).
    bool DeviceOpen() const { return device_ == Device::Open; }
    // Waits until no open or close is under way.
    void Settle();

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    enum class Device { Open, Closing, Closed, Opening };

    Mix_Chunk* Chunk(std::string_view clipPath);
    // Opens the library and the device the first time; whether they are open.
    bool Ready() const;
    bool OpenDevice() const;
    // Starts a clip on a free channel, or the oldest one's (the mixer lock held, device open).
    bool Start(std::string_view clipPath);
    // Tells the worker to open or close the device, starting it the first time.
    void Ask(Device next);
    void Work();
    // On the worker, the mixer lock held: the clips asked for while the device was not open.
    void PlayWaiting();

    std::optional<Resources> resources_;
    std::unordered_map<std::string, Mix_Chunk*, Hash, std::equal_to<>> chunks_;  // null: failed
    // Mutable: opened on first use, which a const query may be.
    mutable const SdlMixerLibrary* mix_ = nullptr;  // null: no sound library (or not opened yet)
    mutable bool tried_ = false;
    mutable bool open_ = false;  // opened once: the library and SDL's audio are up
    mutable int frequency_ = 0, channels_ = 0;
    mutable unsigned format_ = 0;

    // Every mixer call and chunks_ once the worker runs; the frame only ever tries it.
    mutable std::mutex mixer_;
    std::atomic<Device> device_{Device::Open};
    // The worker's requests: guarded by queue_.
    mutable std::mutex queue_;
    std::condition_variable wake_;
    std::vector<std::string> waiting_;
    bool wantOpen_ = false;
    bool stopAsked_ = false;
    bool quit_ = false;
    std::thread worker_;
    double lastTick_ = 0.0;
    double lastSounding_ = 0.0;
    double lastLook_ = -1.0;
};

}  // namespace tolvar
