/*
 * Opens the sound library at run time and fills a table of function pointers from it, on a
 * background thread. LoadInBackground starts that work once, and Get starts it if needed, then
 * blocks until the result is there. Callers share one outcome, a complete table or null, and a
 * failed load is not tried again.
 */
#include "engine/sdl/SdlMixerLibrary.h"

#include <future>
#include <mutex>
#include <string>

#include "engine/core/Log.h"

namespace tolvar {

namespace {

constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

// The one load: started once, its result shared by every caller.
struct Loading {
    std::once_flag started;
    std::shared_future<const SdlMixerLibrary*> result;
};

// Built on first use. As the future comes from std::async, destroying its last copy at exit waits
// for a load still running.
Loading& TheLoading() {
    static Loading loading;
    return loading;
}

template <class F>
bool Resolve(void* handle, const char* name, F& function, const char*& missing) {
    // Keeps the first absent name only, so the log names one function even if several are lacking.
    function = reinterpret_cast<F>(SDL_LoadFunction(handle, name));
    if (function == nullptr && missing == nullptr) missing = name;
    return function != nullptr;
}

}  // namespace

// On failure a null handle means the library did not open; otherwise missing names the function.
bool SdlMixerLibrary::Load(void*& handle, const char*& missing) {
    handle = SDL_LoadObject(kLibraryName);
    if (handle == nullptr) return false;
    bool ok = Resolve(handle, "Mix_Init", Init, missing);
    // Resolve stands left of && so that it runs even after an earlier failure.
    ok = Resolve(handle, "Mix_Quit", Quit, missing) && ok;
    ok = Resolve(handle, "Mix_OpenAudio", OpenAudio, missing) && ok;
    ok = Resolve(handle, "Mix_CloseAudio", CloseAudio, missing) && ok;
    ok = Resolve(handle, "Mix_AllocateChannels", AllocateChannels, missing) && ok;
    ok = Resolve(handle, "Mix_LoadWAV_RW", LoadWAV_RW, missing) && ok;
    ok = Resolve(handle, "Mix_FreeChunk", FreeChunk, missing) && ok;
    ok = Resolve(handle, "Mix_PlayChannelTimed", PlayChannelTimed, missing) && ok;
    ok = Resolve(handle, "Mix_GroupOldest", GroupOldest, missing) && ok;
    ok = Resolve(handle, "Mix_HaltChannel", HaltChannel, missing) && ok;
    ok = Resolve(handle, "Mix_Playing", Playing, missing) && ok;
    ok = Resolve(handle, "Mix_QuerySpec", QuerySpec, missing) && ok;
    return ok;
}

void SdlMixerLibrary::LoadInBackground() {
    Loading& loading = TheLoading();
    // If starting the thread throws, the flag stays unset and a later call tries again.
    std::call_once(loading.started, [&loading] {
        loading.result = std::async(std::launch::async, [] {
            // Kept to the process's end: the mixer's threads and callbacks live in it.
            static SdlMixerLibrary library;
            void* handle = nullptr;
            const char* missing = nullptr;
            if (library.Load(handle, missing)) return static_cast<const SdlMixerLibrary*>(&library);
            if (handle == nullptr) {
                Log::Warning(std::string("no sound library (the game plays silent): ") + SDL_GetError());
            } else {
                Log::Warning(std::string("the sound library lacks ") + missing + " (the game plays silent)");
            }
            // SDL keeps an error message per thread; its own threads free theirs, this one must.
            SDL_TLSCleanup();
            return static_cast<const SdlMixerLibrary*>(nullptr);
        }).share();
    });
}

const SdlMixerLibrary* SdlMixerLibrary::Get() {
    // Makes sure the future is valid before it is waited on.
    LoadInBackground();
    return TheLoading().result.get();
}

}  // namespace tolvar
