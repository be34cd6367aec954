// Every curve lands exactly on its ends, in-out curves pass the middle, and the families keep
// their shape (in starts slow, out starts fast, back and elastic overshoot, bounce does not).

#include "engine/core/TweenEase.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

namespace tolvar {
namespace {

class EaseCurves : public ::testing::TestWithParam<int> {
protected:
    Ease E() const { return static_cast<Ease>(GetParam()); }
    std::string Name() const { return std::string(EaseName(E())); }
};

TEST_P(EaseCurves, HitZeroAndOneExactlyAtTheEnds) {
    EXPECT_EQ(EaseValue(E(), 0.0f), 0.0f);
    EXPECT_EQ(EaseValue(E(), 1.0f), 1.0f);
    EXPECT_EQ(EaseValue(E(), -0.5f), 0.0f);  // clamped outside
    EXPECT_EQ(EaseValue(E(), 1.5f), 1.0f);
    EXPECT_EQ(EaseValue(E(), std::nanf("")), 0.0f);
}

TEST_P(EaseCurves, KeepTheirFamilyShape) {
    const std::string name = Name();
    const bool overshoots = name.find("Back") != std::string::npos || name.find("Elastic") != std::string::npos;
    float lo = 0.0f, hi = 1.0f;
    for (int i = 1; i < 1000; ++i) {
        const float v = EaseValue(E(), static_cast<float>(i) / 1000.0f);
        ASSERT_TRUE(std::isfinite(v)) << name;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    if (overshoots) {
        EXPECT_TRUE(lo < -0.01f || hi > 1.01f) << name;
    } else {
        EXPECT_GE(lo, 0.0f) << name;
        EXPECT_LE(hi, 1.0f) << name;
    }
    if (name.rfind("InOut", 0) == 0) {
        EXPECT_NEAR(EaseValue(E(), 0.5f), 0.5f, 1e-5f) << name;
    } else if (name.rfind("In", 0) == 0 && !overshoots) {
        EXPECT_LT(EaseValue(E(), 0.25f), 0.25f) << name;
    } else if (name.rfind("Out", 0) == 0 && !overshoots) {
        EXPECT_GT(EaseValue(E(), 0.25f), 0.25f) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(All, EaseCurves, ::testing::Range(0, kEaseCount),
                         [](const auto& info) { return std::string(EaseName(static_cast<Ease>(info.param))); });

TEST(Ease, DefaultIsOutQuad) {
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::Linear, 0.3f), 0.3f);
}

// The default curve's inline path gives the very bits of the full one: a tween's values (and
// so a replayed game) must not depend on which path ran.
TEST(EaseDefault, InlinePathMatchesTheFullCurveBitForBit) {
    for (int i = -10; i <= 4106; ++i) {
        const float t = static_cast<float>(i) / 4096.0f;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(EaseCurve(Ease::OutQuad, t)),
                  std::bit_cast<std::uint32_t>(EaseValue(Ease::OutQuad, t)))
            << "t = " << t;
    }
    for (const float t : {1e-30f, 0.1f, 0.3333333f, 0.7f, 0.99999994f, std::nanf("")}) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(EaseCurve(Ease::OutQuad, t)),
                  std::bit_cast<std::uint32_t>(EaseValue(Ease::OutQuad, t)))
            << "t = " << t;
    }
}

}  // namespace
}  // namespace tolvar
