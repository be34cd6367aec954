/*
 * Builds mono sound effects by addition. Each Add function wraps its formula in a per-sample
 * lambda, and AddVoice sums that into a buffer the caller has already sized. Oscillator phase,
 * noise and filter memory are locals of one call, so voices share nothing but the buffer. A clip
 * starts as Silence, collects its voices and goes through Finish last, because the raw sum has no
 * fixed ceiling until Finish rescales it.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

#include "WavFile.h"

namespace tolvar::assets {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kRate = static_cast<float>(kSampleRate);
}  // namespace

float Noise::Next() {
    // Zero would map to itself for ever. The constructor swaps out seed 0, and these invertible
    // steps cannot turn a non-zero state into zero.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly: 0 gives -1 and 0xffffff gives just under 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

// Coefficients are divided by a0 here so that Step needs no division. Their sums give a gain of 1
// for a constant input.
Biquad Biquad::LowPass(float hz, float q) {
    const float w = 2 * kPi * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    Biquad f;
    const float a0 = 1 + alpha;
    f.b0_ = (1 - c) / 2 / a0;
    f.b1_ = (1 - c) / a0;
    f.b2_ = (1 - c) / 2 / a0;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

// The three b terms add up to zero, so a constant offset dies away.
Biquad Biquad::HighPass(float hz, float q) {
    const float w = 2 * kPi * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    Biquad f;
    const float a0 = 1 + alpha;
    f.b0_ = (1 + c) / 2 / a0;
    f.b1_ = -(1 + c) / a0;
    f.b2_ = (1 + c) / 2 / a0;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

// Gain at `hz` is 1 whatever `q` is; a larger `q` only narrows the band.
Biquad Biquad::BandPass(float hz, float q) {
    const float w = 2 * kPi * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    Biquad f;
    const float a0 = 1 + alpha;
    f.b0_ = alpha / a0;
    f.b1_ = 0;
    f.b2_ = -alpha / a0;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - alpha) / a0;
    return f;
}

// Plain assignment would also copy the other filter's history, which is zero when freshly built,
// and break the wave.
void Biquad::Retune(const Biquad& other) {
    b0_ = other.b0_;
    b1_ = other.b1_;
    b2_ = other.b2_;
    a1_ = other.a1_;
    a2_ = other.a2_;
}

float Biquad::Step(float x) {
    // The output must be computed before the history shifts, and the older slots are overwritten
    // first.
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

Buffer Silence(float seconds) { return Buffer(static_cast<std::size_t>(SampleAt(seconds)), 0.0f); }
int SampleAt(float seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

namespace {
// Adds `voice(t)` for t in [0, length) at `start`, clipped to the buffer.
template <class Voice>
void AddVoice(Buffer& out, float start, float length, Voice&& voice) {
    const int first = SampleAt(start);
    const int count = SampleAt(length);
    for (int i = 0; i < count; ++i) {
        const int at = first + i;
        // Skipped samples never call the voice, so its phase or noise starts at the first sample
        // inside the buffer, while t already counts from `start`.
        if (at < 0) continue;
        if (at >= static_cast<int>(out.size())) break;
        out[static_cast<std::size_t>(at)] += voice(static_cast<float>(i) / kRate);
    }
}
float Attack(float t, float attack) { return attack > 0 ? std::min(1.0f, t / attack) : 1.0f; }
}  // namespace

void AddBurst(Buffer& out, float start, float length, float hz, float q, float attack, float decay, float gain,
              std::uint32_t seed) {
    Noise noise(seed);
    Biquad band = Biquad::BandPass(hz, q);
    AddVoice(out, start, length,
             [&](float t) { return band.Step(noise.Next()) * gain * Attack(t, attack) * std::exp(-t / decay); });
}

void AddSwish(Buffer& out, float start, float length, float fromHz, float toHz, float gain, std::uint32_t seed) {
    Noise noise(seed);
    // The centre moves, so the filter is rebuilt every 32 samples; its state carries over.
    Biquad band = Biquad::BandPass(fromHz, 1.2f);
    int n = 0;
    AddVoice(out, start, length, [&](float t) {
        const float u = t / length;
        if (n++ % 32 == 0) band.Retune(Biquad::BandPass(fromHz * std::pow(toHz / fromHz, u), 1.2f));
        // The squared sine peaks where u^0.6 is 0.5, at about u = 0.31, so the swish rises faster
        // than it falls.
        const float shape = std::sin(kPi * std::pow(u, 0.6f));
        return band.Step(noise.Next()) * gain * shape * shape;
    });
}

void AddPluck(Buffer& out, float start, float hz, float decay, float gain, int harmonics) {
    AddVoice(out, start, decay * 6.0f, [&](float t) {
        float s = 0;
        for (int k = 1; k <= harmonics; ++k) {
            // With hz = 3000 the fifth harmonic, 15000, stays and the sixth, 18000, ends the sum.
            if (hz * k > 16000.0f) break;
            s += std::sin(2 * kPi * hz * k * t) * std::exp(-t * k * 0.8f / decay) /
                 std::pow(static_cast<float>(k), 1.3f);
        }
        return s * gain * Attack(t, 0.003f);
    });
}

void AddBell(Buffer& out, float start, float hz, float decay, float gain) {
    static constexpr float ratios[] = {1.0f, 2.0f, 2.76f, 4.07f};
    static constexpr float levels[] = {1.0f, 0.45f, 0.3f, 0.15f};
    AddVoice(out, start, decay * 5.0f, [&](float t) {
        float s = 0;
        for (int k = 0; k < 4; ++k)
            s += std::sin(2 * kPi * hz * ratios[k] * t) * levels[k] * std::exp(-t * (1.0f + k) / decay);
        return s * gain * Attack(t, 0.002f);
    });
}

void AddGlide(Buffer& out, float start, float length, float fromHz, float toHz, float gain, float brightness) {
    float phase = 0;
    AddVoice(out, start, length, [&](float t) {
        const float u = t / length;
        const float hz = fromHz * std::pow(toHz / fromHz, u);
        // Phase is summed step by step because the pitch moves; sin(2 * pi * hz * t) would run off
        // the intended frequency.
        phase += 2 * kPi * hz / kRate;
        const float s = std::sin(phase) + brightness * (std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5);
        const float env = Attack(t, 0.01f) * std::min(1.0f, (length - t) / 0.04f);
        return s * gain * env;
    });
}

void AddThump(Buffer& out, float start, float hz, float decay, float gain) {
    float phase = 0;
    AddVoice(out, start, decay * 6.0f, [&](float t) {
        // Pitch starts at 1.6 times `hz` and sinks towards it: for 150 Hz, 240 at the start and
        // about 183 after 10 ms.
        phase += 2 * kPi * hz * (1.0f + 0.6f * std::exp(-t / 0.01f)) / kRate;
        return std::sin(phase) * gain * Attack(t, 0.001f) * std::exp(-t / decay);
    });
}

void Finish(Buffer& out, float peak, float fadeIn, float fadeOut) {
    float top = 0;
    for (float s : out) top = std::max(top, std::fabs(s));
    // A silent clip is left alone, which avoids dividing by zero.
    if (top > 0)
        for (float& s : out) s *= peak / top;
    const int n = static_cast<int>(out.size());
    // Each fade gets at most half the clip so the two cannot overlap: a 65 ms clip cuts a 50 ms
    // fade to about 32 ms.
    const int in = std::min(SampleAt(fadeIn), n / 2), outLen = std::min(SampleAt(fadeOut), n / 2);
    for (int i = 0; i < in; ++i) out[static_cast<std::size_t>(i)] *= 0.5f - 0.5f * std::cos(kPi * i / in);
    for (int i = 0; i < outLen; ++i)
        out[static_cast<std::size_t>(n - 1 - i)] *= 0.5f - 0.5f * std::cos(kPi * i / outLen);
}

}  // namespace tolvar::assets
