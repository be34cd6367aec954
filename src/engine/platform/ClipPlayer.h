#pragma once
// A sound source that plays short clips once, overlapping whatever already sounds. Clips are
// named by resource path without extension ("Audio/click"). The window backend plays them through
// the mixer; headless runs record them. Playing never blocks the frame; a clip that cannot be
// loaded is logged once by the backend and skipped.

#include <string>
#include <string_view>
#include <vector>

namespace tolvar {

class ClipPlayer {
public:
    virtual ~ClipPlayer() = default;
    virtual void Play(std::string_view clipPath) = 0;
    // Pauses the source: what is sounding stops; later clips play again.
    virtual void Stop() = 0;
};

// Keeps what was played, for tests and headless runs.
class RecordingClipPlayer final : public ClipPlayer {
public:
    void Play(std::string_view clipPath) override { played.emplace_back(clipPath); }
    void Stop() override { ++stops; }

    std::vector<std::string> played;
    int stops = 0;
};

}  // namespace tolvar
