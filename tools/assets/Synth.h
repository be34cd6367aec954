#pragma once
// Small building blocks for the sound clips: a seeded noise source, filters and voices that
// add into a mono buffer. Everything is a pure function of its arguments and seeds, so the
// clips come out byte for byte the same on every run.

#include <cstdint>
#include <vector>

namespace tolvar::assets {

using Buffer = std::vector<float>;

// xorshift32: tiny, seeded, and the same everywhere (std::minstd or std::mt19937 with
// std::uniform_real_distribution is not guaranteed identical across standard libraries).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float Next();  // uniform in [-1, 1)

private:
    std::uint32_t state_;
};

// RBJ biquad, used as low-pass, high-pass or band-pass.
class Biquad {
public:
    static Biquad LowPass(float hz, float q);
    static Biquad HighPass(float hz, float q);
    static Biquad BandPass(float hz, float q);
    float Step(float x);
    // Takes `other`'s coefficients and keeps this filter's state, so a moving filter stays smooth.
    void Retune(const Biquad& other);

private:
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

Buffer Silence(float seconds);
int SampleAt(float seconds);

// A filtered noise burst starting at `start`: attack `attack` s, then exponential decay with
// time constant `decay` s, band-passed round `hz`.
void AddBurst(Buffer& out, float start, float length, float hz, float q, float attack, float decay, float gain,
              std::uint32_t seed);
// A swish: band-passed noise whose centre glides from `fromHz` to `toHz`, shaped by a rise and fall.
void AddSwish(Buffer& out, float start, float length, float fromHz, float toHz, float gain, std::uint32_t seed);
// A plucked tone: harmonics that decay faster the higher they are.
void AddPluck(Buffer& out, float start, float hz, float decay, float gain, int harmonics = 6);
// A bell: inharmonic partials, long ring.
void AddBell(Buffer& out, float start, float hz, float decay, float gain);
// A tone gliding exponentially from `fromHz` to `toHz` over `length`, soft attack and release;
// `brightness` mixes in odd harmonics (0 pure sine).
void AddGlide(Buffer& out, float start, float length, float fromHz, float toHz, float gain, float brightness);
// A low thump: a sine that drops in pitch and dies fast.
void AddThump(Buffer& out, float start, float hz, float decay, float gain);

// Scales the clip so its peak is `peak` (0..1), then fades the edges with raised-cosine ramps.
void Finish(Buffer& out, float peak, float fadeIn, float fadeOut);

}  // namespace tolvar::assets
