#pragma once
// Up to four floats handed to the engine by value: end values, shake strengths.
// Brace lists pass straight in (`{x, y, z}`); std::span cannot take them before C++26.

#include <algorithm>
#include <initializer_list>

#include "engine/core/TweenAccessor.h"

namespace tolvar {

struct TweenValues {
    float value[TweenAccessor::kMaxChannels] = {};
    int count = 0;

    TweenValues() = default;
    TweenValues(float single) : count(1) { value[0] = single; }  // NOLINT: implicit
    TweenValues(std::initializer_list<float> list)                // NOLINT: implicit
        : count(static_cast<int>(std::min<std::size_t>(list.size(), TweenAccessor::kMaxChannels))) {
        std::copy_n(list.begin(), count, value);
    }
    TweenValues(const float* values, int n) : count(std::clamp(n, 0, TweenAccessor::kMaxChannels)) {
        std::copy_n(values, count, value);
    }
};

}  // namespace tolvar
