#pragma once
// The game's sound source in the window: ClipPlayer over the backend's mixer player. Stop halts
// what sounds now; later clips play again (the mixer player keeps no paused state of its own).

#include <string_view>

#include "engine/platform/ClipPlayer.h"

namespace tolvar {

class SoundClipPlayer;

class SdlClipPlayer final : public ClipPlayer {
public:
    // `player` must outlive this adapter (SdlApp owns it).
    explicit SdlClipPlayer(SoundClipPlayer& player) : player_(player) {}

    void Play(std::string_view clipPath) override;
    void Stop() override;

private:
    SoundClipPlayer& player_;
};

}  // namespace tolvar
