/*
 * Checks angle wrapping, conversion between Euler angles and quaternions, slerp and affine
 * inversion against fixed numbers. Expected rotations come from the plain axis matrices below, so
 * a wrong sign or order in the quaternion code can't cancel itself out. Where several Euler
 * triples name one rotation, the angle between the two quaternions is tested as well.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace tolvar {
namespace {

// The tolerance is absolute and knows nothing of wrap-around: 359.9999 and 0 count as far apart,
// so expected angles must be written in the range the code returns.
void ExpectNear(Vec3 expected, Vec3 actual, float eps = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, eps);
    EXPECT_NEAR(expected.y, actual.y, eps);
    EXPECT_NEAR(expected.z, actual.z, eps);
}

// Plain rotation matrices, written out independently of the quaternion code.
Vec3 RotX(Vec3 v, float deg) {
    float c = std::cos(deg * kDegToRad), s = std::sin(deg * kDegToRad);
    return {v.x, c * v.y - s * v.z, s * v.y + c * v.z};
}
// The signs of s are swapped compared with the other two axes: a positive quarter turn takes +z to
// +x, and +x to -z.
Vec3 RotY(Vec3 v, float deg) {
    float c = std::cos(deg * kDegToRad), s = std::sin(deg * kDegToRad);
    return {c * v.x + s * v.z, v.y, -s * v.x + c * v.z};
}
Vec3 RotZ(Vec3 v, float deg) {
    float c = std::cos(deg * kDegToRad), s = std::sin(deg * kDegToRad);
    return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
}

TEST(Math, NormalizeAngleMapsIntoZeroTo360) {
    struct Case {
        float in, out;
    } cases[] = {{0, 0}, {360, 0}, {720, 0}, {-360, 0}, {-0.0f, 0}, {370, 10},
                 {-10, 350}, {-340, 20}, {-730, 350}, {359.5f, 359.5f}, {1e-8f - 360.0f, 0}};
    for (const auto& c : cases) {
        float r = NormalizeAngle(c.in);
        EXPECT_NEAR(c.out, r, 1e-4f) << "in " << c.in;
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, 360.0f);
        // -0.0f >= 0.0f is true, so only the sign bit shows a negative zero.
        EXPECT_FALSE(std::signbit(r)) << "in " << c.in;
    }
}

TEST(Math, DeltaAngleIsTheShortTurn) {
    EXPECT_FLOAT_EQ(20.0f, DeltaAngle(350, 10));
    EXPECT_FLOAT_EQ(-20.0f, DeltaAngle(10, 350));
    EXPECT_FLOAT_EQ(180.0f, DeltaAngle(0, 180));
    EXPECT_FLOAT_EQ(180.0f, DeltaAngle(0, -180));  // a half turn is (-180, 180]
    EXPECT_FLOAT_EQ(-90.0f, DeltaAngle(720, -90));
    // The result is not wrapped: 350 plus three quarters of the 20 degree turn is 365, hence the
    // subtraction.
    EXPECT_FLOAT_EQ(5.0f, LerpAngle(350, 10, 0.75f) - 360.0f);
}

TEST(Math, EulerAppliesZThenXThenY) {
    const Vec3 v{0.3f, -1.2f, 0.7f};
    const Vec3 angles[] = {{30, 40, 50}, {-70, 200, 15}, {0, 180, -340}, {89, 10, 20}};
    for (Vec3 e : angles) {
        Vec3 expected = RotY(RotX(RotZ(v, e.z), e.x), e.y);
        ExpectNear(expected, Quaternion::FromEuler(e) * v);
        ExpectNear(expected, Matrix4::TRS({}, Quaternion::FromEuler(e), Vec3::One()).MultiplyVector(v));
    }
    // A positive z turn is counter-clockwise: +x goes to +y.
    ExpectNear({0, 1, 0}, Quaternion::FromEuler(0, 0, 90) * Vec3::Right());
}

TEST(Math, ToEulerGivesXWithinNinetyThenNormalises) {
    struct Case {
        Vec3 in;
        Vec3 out;  // normalised, x from [-90, 90]
    } cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{100, 0, 0}, {80, 180, 180}},     // x beyond 90 comes back the other way round
        {{0, 180, -340}, {0, 180, 20}},
        {{0, 180, 180}, {0, 180, 180}},
        {{-45, -90, 400}, {315, 270, 40}},
        {{190, 10, 10}, {350, 190, 190}},
    };
    // (x, y, z) and (180 - x, y + 180, z + 180) are the same rotation. For {190, 10, 10} that
    // gives x = -10, which normalises to 350, with y and z both 190.
    for (const auto& c : cases) {
        Quaternion q = Quaternion::FromEuler(c.in);
        Vec3 raw = q.ToEulerRaw();
        EXPECT_GE(raw.x, -90.0f);
        EXPECT_LE(raw.x, 90.0f);
        ExpectNear(c.out, q.ToEuler(), 2e-3f);
        // Same rotation either way.
        EXPECT_LT(AngleBetween(q, Quaternion::FromEuler(q.ToEuler())), 0.05f);
    }
}

TEST(Math, ToEulerAtGimbalLockKeepsTheRotation) {
    // With x at 90 or -90 the y and z turns share an axis, so only their sum or difference
    // survives and z is reported as 0. {90, 30, 40} is the same rotation as {90, -10, 0}, and
    // {-90, 10, 70} the same as {-90, 80, 0}.
    for (Vec3 e : {Vec3{90, 30, 40}, Vec3{-90, 10, 70}}) {
        Quaternion q = Quaternion::FromEuler(e);
        Vec3 back = q.ToEuler();
        EXPECT_EQ(0.0f, back.z);
        EXPECT_LT(AngleBetween(q, Quaternion::FromEuler(back)), 0.1f);
    }
}

TEST(Math, SlerpRunsTheShortArcAtConstantSpeed) {
    Quaternion a = Quaternion::FromEuler(0, 0, 10);
    Quaternion b = Quaternion::FromEuler(0, 0, 350);
    ExpectNear({0, 0, 10}, Slerp(a, b, 0).ToEuler(), 1e-3f);
    ExpectNear({0, 0, 350}, Slerp(a, b, 1).ToEuler(), 1e-3f);
    ExpectNear({0, 0, 0}, Slerp(a, b, 0.5f).ToEuler() - Vec3{0, 0, 0}, 1e-3f);  // through 0, not 180
    // The half turn makes uneven speed visible: a normalised straight blend would reach only about
    // 36.9 degrees at a quarter of the way, not 45.
    Quaternion c = Quaternion::FromEuler(0, 180, 0);
    Quaternion quarter = Slerp(Quaternion::Identity(), c, 0.25f);
    EXPECT_NEAR(45.0f, AngleBetween(Quaternion::Identity(), quarter), 1e-2f);
}

TEST(Math, AffineInverseUndoesTheTransformAndRefusesZeroScale) {
    Matrix4 m = Matrix4::TRS({1, -2, 3}, Quaternion::FromEuler(20, 30, 40), {2, 0.5f, 3});
    Matrix4 inv;
    ASSERT_TRUE(m.InverseAffine(inv));
    Vec3 p{0.25f, 7, -1};
    ExpectNear(p, inv.MultiplyPoint(m.MultiplyPoint(p)));
    // A zero y scale flattens all points onto one plane, so no matrix can bring them back.
    Matrix4 flat = Matrix4::TRS({}, Quaternion::Identity(), {1, 0, 1});
    EXPECT_FALSE(flat.InverseAffine(inv));
}

}  // namespace
}  // namespace tolvar
