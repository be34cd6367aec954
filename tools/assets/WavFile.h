#pragma once
// 16-bit PCM WAV: the writer for the generator and a strict reader for checking its output.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tolvar::assets {

inline constexpr int kSampleRate = 44100;

// Mono samples in [-1, 1] (clamped) to a canonical 44-byte-header WAV file.
std::vector<std::uint8_t> EncodeWav(std::span<const float> samples, int sampleRate);

struct WavData {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples;  // interleaved
};
// Nullopt for anything but a well-formed RIFF/WAVE file with a PCM 16-bit "fmt " and a "data"
// chunk inside the file's length.
std::optional<WavData> ParseWav(std::span<const std::uint8_t> bytes);

}  // namespace tolvar::assets
