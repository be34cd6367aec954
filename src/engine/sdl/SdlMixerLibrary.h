#pragma once
// SDL_mixer, loaded at run time instead of linked: the library and the codecs it brings (a
// dozen more shared objects) took the process several milliseconds to map and relocate
// before main, ahead of the window. It loads on a thread of its own once the start-up has shown
// the table (LoadInBackground) and is waited for only when the sound player opens.
//
// The functions are SDL_mixer's own, with its types; one process-wide copy, never unloaded
// before exit. Missing (the library is not installed or lacks a function): Get() is null,
// said once in the log, and the game plays silent.

#include <SDL.h>
#include <SDL_mixer.h>

namespace tolvar {

class SdlMixerLibrary {
public:
    // Starts loading, once; later calls do nothing.
    static void LoadInBackground();
    // The loaded library, waiting for the load if it is under way (starting it if it was not).
    static const SdlMixerLibrary* Get();

    int(SDLCALL* Init)(int flags) = nullptr;
    void(SDLCALL* Quit)() = nullptr;
    int(SDLCALL* OpenAudio)(int frequency, Uint16 format, int channels, int chunksize) = nullptr;
    void(SDLCALL* CloseAudio)() = nullptr;
    int(SDLCALL* AllocateChannels)(int channels) = nullptr;
    Mix_Chunk*(SDLCALL* LoadWAV_RW)(SDL_RWops* src, int freesrc) = nullptr;
    void(SDLCALL* FreeChunk)(Mix_Chunk* chunk) = nullptr;
    int(SDLCALL* PlayChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks) = nullptr;
    int(SDLCALL* GroupOldest)(int tag) = nullptr;
    int(SDLCALL* HaltChannel)(int channel) = nullptr;
    int(SDLCALL* Playing)(int channel) = nullptr;
    int(SDLCALL* QuerySpec)(int* frequency, Uint16* format, int* channels) = nullptr;

private:
    SdlMixerLibrary() = default;
    // The library's functions resolved; false (with why) when one is missing.
    bool Load(void*& handle, const char*& missing);
};

}  // namespace tolvar
