#pragma once
// A SoundEffects that plays nothing and keeps every request.
// Room for many requests is reserved up front so a game's sounds do not allocate per frame.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "table/SoundEffects.h"

namespace tolvar {

class RecordingSoundEffects final : public SoundEffects {
public:
    struct Request {
        Sound sound;
        float delay;
        bool operator==(const Request&) const = default;
    };

    RecordingSoundEffects() { requests.reserve(1024); }

    void PlaySound(Sound sound, float delay) override { requests.push_back({sound, delay}); }

    // How many requests named `sound`.
    std::size_t Count(Sound sound) const {
        return static_cast<std::size_t>(
            std::count_if(requests.begin(), requests.end(), [sound](const Request& r) { return r.sound == sound; }));
    }
    void Clear() { requests.clear(); }

    std::vector<Request> requests;
};

}  // namespace tolvar
