#pragma once
// Easing curves: progress in [0, 1] to eased progress. Every curve returns exactly 0 at 0 and
// exactly 1 at 1 (clamped outside), so a tween lands bit-exactly on its end value. Back and
// elastic overshoot in between; bounce stays within [0, 1].

#include <cstdint>
#include <string_view>

namespace tolvar {

enum class Ease : std::uint8_t {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The engine's default curve: decelerating, which suits cards that fly in and settle.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Any curve at t; the ends are pinned to 0 and 1.
float EaseCurve(Ease ease, float t);
// EaseCurve with the default curve inline: it runs for most tweens on every frame.
inline float EaseValue(Ease ease, float t) {
    if (ease != Ease::OutQuad || !(t > 0.0f) || t >= 1.0f) return EaseCurve(ease, t);
    const float u = 1.0f - t;  // EaseCurve's very operations, so the same bits
    return 1.0f - u * u;
}

// "OutQuad" and so on, for logs and test names.
std::string_view EaseName(Ease ease);

}  // namespace tolvar
