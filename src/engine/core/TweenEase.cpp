/*
 * Maps linear progress to eased progress. EaseCurve settles both ends first, so the formulas
 * behind its switch see t strictly between 0 and 1. In and out curves of a family mirror each
 * other through the point (0.5, 0.5), and an in-out curve joins a half-size in curve to a
 * half-size out curve at t = 0.5. No state is kept, so calls may come in any order.
 */
#include "engine/core/TweenEase.h"

#include <cmath>
#include <numbers>

namespace tolvar {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Overshoot of the back curves (about 10 % past the end) and its in-out variant.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Repeated multiplication keeps the float operations fixed. PowOut(t, 2) comes down to u = 1 - t
// and 1 - u * u, exactly what EaseValue does inline, so a change to either must be made in both.
float PowIn(float t, int power) {
    float r = t;
    for (int i = 1; i < power; ++i) r *= t;
    return r;
}

float PowOut(float t, int power) { return 1.0f - PowIn(1.0f - t, power); }

// With power 2, t = 0.25 gives 0.5 * 0.25 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875; both
// halves meet at 0.5.
float PowInOut(float t, int power) {
    if (t < 0.5f) return 0.5f * PowIn(2.0f * t, power);
    return 1.0f - 0.5f * PowIn(2.0f - 2.0f * t, power);
}

float BounceOut(float t) {
    // Four parabolic hops of shrinking height.
    constexpr float k = 7.5625f;
    // k is d squared, so the first hop reaches exactly 1 at t = 1 / d. Each later hop shifts t to
    // its own middle and adds its lowest value: at t = 2 / d the second gives 0.25 + 0.75 = 1.
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return k * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

float ElasticOut(float t) {
    constexpr float period = 2.0f * kPi / 3.0f;
    // At t = 0 the sine is -1 and the sum 0, but at t = 1 about 0.0005 of the swing is left, which
    // is why EaseCurve pins the end.
    return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * period) + 1.0f;
}

float ElasticIn(float t) { return 1.0f - ElasticOut(1.0f - t); }

float ElasticInOut(float t) {
    if (t < 0.5f) return 0.5f * ElasticIn(2.0f * t);
    return 0.5f + 0.5f * ElasticOut(2.0f * t - 1.0f);
}

float BackIn(float t) { return (kBack + 1.0f) * t * t * t - kBack * t * t; }

float BackOut(float t) { return 1.0f - BackIn(1.0f - t); }

float BackInOut(float t) {
    auto in = [](float u) { return ((kBackInOut + 1.0f) * u - kBackInOut) * u * u; };
    if (t < 0.5f) return 0.5f * in(2.0f * t);
    return 1.0f - 0.5f * in(2.0f - 2.0f * t);
}

// The fmax keeps a negative number, which would turn into NaN, out of the root.
float CircIn(float t) { return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t)); }

float ExpoIn(float t) { return std::exp2(10.0f * t - 10.0f); }

}  // namespace

float EaseCurve(Ease ease, float t) {
    // Pinned ends: the formulas of expo and elastic only approach them.
    if (!(t > 0.0f)) return 0.0f;  // also NaN
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return PowIn(t, 2);
        case Ease::OutQuad: return PowOut(t, 2);
        case Ease::InOutQuad: return PowInOut(t, 2);
        case Ease::InCubic: return PowIn(t, 3);
        case Ease::OutCubic: return PowOut(t, 3);
        case Ease::InOutCubic: return PowInOut(t, 3);
        case Ease::InQuart: return PowIn(t, 4);
        case Ease::OutQuart: return PowOut(t, 4);
        case Ease::InOutQuart: return PowInOut(t, 4);
        case Ease::InQuint: return PowIn(t, 5);
        case Ease::OutQuint: return PowOut(t, 5);
        case Ease::InOutQuint: return PowInOut(t, 5);
        case Ease::InSine: return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine: return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(t * kPi);
        case Ease::InExpo: return ExpoIn(t);
        case Ease::OutExpo: return 1.0f - ExpoIn(1.0f - t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * ExpoIn(2.0f * t) : 1.0f - 0.5f * ExpoIn(2.0f - 2.0f * t);
        case Ease::InCirc: return CircIn(t);
        case Ease::OutCirc: return 1.0f - CircIn(1.0f - t);
        case Ease::InOutCirc:
            return t < 0.5f ? 0.5f * CircIn(2.0f * t) : 1.0f - 0.5f * CircIn(2.0f - 2.0f * t);
        case Ease::InBack: return BackIn(t);
        case Ease::OutBack: return BackOut(t);
        case Ease::InOutBack: return BackInOut(t);
        case Ease::InElastic: return ElasticIn(t);
        case Ease::OutElastic: return ElasticOut(t);
        case Ease::InOutElastic: return ElasticInOut(t);
        case Ease::InBounce: return 1.0f - BounceOut(1.0f - t);
        case Ease::OutBounce: return BounceOut(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f - 0.5f * BounceOut(1.0f - 2.0f * t)
                            : 0.5f + 0.5f * BounceOut(2.0f * t - 1.0f);
    }
    // Reached for a value that is no enumerator; it eases linearly.
    return t;
}

std::string_view EaseName(Ease ease) {
    // Indexed by the enum's value, so the names must stay in the order of the enumerators.
    static constexpr std::string_view kNames[kEaseCount] = {
        "Linear",
        "InQuad", "OutQuad", "InOutQuad",
        "InCubic", "OutCubic", "InOutCubic",
        "InQuart", "OutQuart", "InOutQuart",
        "InQuint", "OutQuint", "InOutQuint",
        "InSine", "OutSine", "InOutSine",
        "InExpo", "OutExpo", "InOutExpo",
        "InCirc", "OutCirc", "InOutCirc",
        "InBack", "OutBack", "InOutBack",
        "InElastic", "OutElastic", "InOutElastic",
        "InBounce", "OutBounce", "InOutBounce",
    };
    const int index = static_cast<int>(ease);
    return index >= 0 && index < kEaseCount ? kNames[index] : std::string_view("Unknown");
}

}  // namespace tolvar
