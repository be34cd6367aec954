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

float EaseValue(Ease ease, float t);

// "OutQuad" and so on, for logs and test names.
std::string_view EaseName(Ease ease);

}  // namespace tolvar
