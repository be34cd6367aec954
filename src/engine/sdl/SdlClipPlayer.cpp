/*
 * Passes play and stop requests straight to the borrowed player, adding no state.
 */
#include "engine/sdl/SdlClipPlayer.h"

#include "engine/sdl/SoundClipPlayer.h"

namespace tolvar {

void SdlClipPlayer::Play(std::string_view clipPath) { player_.Play(clipPath); }

void SdlClipPlayer::Stop() { player_.StopAll(); }

}  // namespace tolvar
