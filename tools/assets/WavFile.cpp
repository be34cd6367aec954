/*
 * Turns float samples into a 16-bit mono WAV file and reads such files back. EncodeWav writes a
 * fixed header and then the samples, with the Put helpers laying down every number low byte first
 * whatever the host's byte order. ParseWav walks the chunks with the matching Get helpers; these
 * check no bounds themselves, so each size test in it has to come before the reads it covers.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tolvar::assets {

namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xff));
}
// Byte by byte: GCC 12 misreads a 4-byte range insert after reserve() as an overflow.
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

std::uint32_t Get32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t Get16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
bool Tag(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(std::span<const float> samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: the 44 header bytes less 8 give 36,
    // plus the samples.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, at two bytes a mono sample: 44100 Hz gives 88200.
    Put32(out, static_cast<std::uint32_t>(sampleRate * 2));
    Put16(out, 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float s : samples) {
        // Clamping first keeps the product inside int16 range. The scale is symmetric: 1 becomes
        // 32767, -1 becomes -32767, and 0.5 becomes 16384 as lround rounds 16383.5 away from zero.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        Put16(out, static_cast<std::uint16_t>(v));
    }
    return out;
}

std::optional<WavData> ParseWav(std::span<const std::uint8_t> b) {
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return std::nullopt;
    WavData wav;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::uint32_t size = Get32(b, at + 4);
        const std::size_t body = at + 8;
        // The loop condition guarantees body <= b.size(), so this subtraction cannot wrap, while
        // adding an untrusted size to body might.
        if (size > b.size() - body) return std::nullopt;
        if (Tag(b, at, "fmt ")) {
            // The fields read below end at body + 15, hence at least 16 bytes; longer format
            // chunks are accepted and their tail is skipped.
            if (size < 16 || Get16(b, body) != 1) return std::nullopt;
            wav.channels = Get16(b, body + 2);
            wav.sampleRate = static_cast<int>(Get32(b, body + 4));
            wav.bitsPerSample = Get16(b, body + 14);
            if (wav.bitsPerSample != 16 || wav.channels < 1) return std::nullopt;
            haveFormat = true;
        } else if (Tag(b, at, "data")) {
            if (!haveFormat) return std::nullopt;
            // An odd trailing byte is dropped: 7 bytes give 3 samples.
            wav.samples.resize(size / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i)
                wav.samples[i] = static_cast<std::int16_t>(Get16(b, body + 2 * i));
            return wav;
        }
        // RIFF pads chunks to an even length without counting the pad byte: a chunk of size 5
        // moves on by 6. If the pad is absent at the end of the file, the loop condition stops the
        // walk.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace tolvar::assets
