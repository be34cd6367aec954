#pragma once
// The 24 sound clips: which synthesis makes each one. Paths come from SoundClipList.h.

#include <cstdint>
#include <string>
#include <vector>

#include "Synth.h"

namespace tolvar::assets {

struct SoundClip {
    std::string path;  // resource path without extension
    Buffer samples;    // mono, kSampleRate, peak below -1 dBFS, faded edges
};

// Every clip of SoundClipList.h, in its order.
std::vector<SoundClip> DesignSounds();

// "name index path" per line, for the sound player and for people: which file each name plays.
std::vector<std::uint8_t> ClipListText();

}  // namespace tolvar::assets
