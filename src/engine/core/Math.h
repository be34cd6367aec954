#pragma once
// Small value types of the platform layer: vectors, colours, rotations and the affine matrix that
// node transforms compose into. Everything is inline and float: the table needs a few hundred
// transforms a frame at most, and float matches what the drawing backends take.
//
// Conventions (shared by nodes, sprites, colliders and the camera):
// - x to the right, y up, z into the screen (a smaller z is nearer the viewer).
// - Angles are degrees at every public surface; radians only inside the maths.
// - Euler angles (x, y, z) apply the z turn first, then x, then y: R = Ry * Rx * Rz, acting on
//   column vectors. A positive z turn is counter-clockwise on screen.
// - Converting a rotation back to Euler angles gives x in [-90, 90]; NormalizeEuler then maps each
//   angle into [0, 360). Near x = +-90 (gimbal lock) the z angle is taken as 0.
//
// Sections: scalar helpers, Vec2, Vec3, Color, Quaternion, Matrix4, Bounds.

#include <algorithm>
#include <cmath>

namespace tolvar {

// ---- scalar helpers --------------------------------------------------------------------------

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline bool Approximately(float a, float b, float epsilon = 1e-5f) { return std::fabs(a - b) <= epsilon; }

// Moves current towards target by at most maxStep (never overshoots).
inline float MoveTowards(float current, float target, float maxStep) {
    if (std::fabs(target - current) <= maxStep) return target;
    return current + (target > current ? maxStep : -maxStep);
}

// Any angle in degrees mapped into [0, 360). -0 and values that round up to 360 give 0.
inline float NormalizeAngle(float degrees) {
    // Most angles are in range already, and fmod of one is the angle itself.
    if (degrees > 0.0f && degrees < 360.0f) return degrees;
    if (!std::isfinite(degrees)) return 0.0f;
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    return r == 0.0f ? 0.0f : r;  // folds -0 into +0
}

// The shortest signed turn from one angle to another, in (-180, 180].
inline float DeltaAngle(float from, float to) {
    float d = NormalizeAngle(to - from);
    return d > 180.0f ? d - 360.0f : d;
}

// Interpolates angles the short way round; the result is not normalised.
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * t; }

// ---- Vec2 ------------------------------------------------------------------------------------

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrLength() const { return x * x + y * y; }
    Vec2 Normalized() const {
        float len = Length();
        return len > 1e-8f ? Vec2{x / len, y / len} : Vec2{};
    }
};

inline constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
inline constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

// ---- Vec3 ------------------------------------------------------------------------------------

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 xy, float z_ = 0.0f) : x(xy.x), y(xy.y), z(z_) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr Vec2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    Vec3 Normalized() const {
        float len = Length();
        return len > 1e-8f ? Vec3{x / len, y / len, z / len} : Vec3{};
    }

    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }  // into the screen
};

inline constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
inline constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Component-wise product (scales).
inline constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    Vec3 d = target - current;
    float len = d.Length();
    if (len <= maxStep || len < 1e-8f) return target;
    return current + d * (maxStep / len);
}
// Each angle normalised into [0, 360).
inline Vec3 NormalizeEuler(Vec3 e) { return {NormalizeAngle(e.x), NormalizeAngle(e.y), NormalizeAngle(e.z)}; }
inline bool Approximately(Vec3 a, Vec3 b, float epsilon = 1e-5f) {
    return Approximately(a.x, b.x, epsilon) && Approximately(a.y, b.y, epsilon) && Approximately(a.z, b.z, epsilon);
}

// ---- Color -----------------------------------------------------------------------------------

// Linear channels in [0, 1]; a is the alpha (1 opaque). Default white, opaque.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// ---- Quaternion ------------------------------------------------------------------------------

// Unit quaternion (x, y, z imaginary, w real). Operations assume unit length and renormalise
// where drift could build up (slerp, from-Euler).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

    // Rotation by an angle (degrees) about an axis (need not be unit length).
    static Quaternion AngleAxis(float degrees, Vec3 axis) {
        Vec3 n = axis.Normalized();
        float half = degrees * kDegToRad * 0.5f;
        float s = std::sin(half);
        return {n.x * s, n.y * s, n.z * s, std::cos(half)};
    }

    // Euler angles in degrees, applied z first, then x, then y.
    static Quaternion FromEuler(Vec3 degrees);
    static Quaternion FromEuler(float x, float y, float z) { return FromEuler(Vec3{x, y, z}); }

    // Back to Euler angles: x in [-90, 90], y and z in (-180, 180]. Use NormalizeEuler for
    // [0, 360).
    Vec3 ToEulerRaw() const;
    // Euler angles each in [0, 360) (ToEulerRaw, normalised).
    Vec3 ToEuler() const { return NormalizeEuler(ToEulerRaw()); }

    // Hamilton product: (a * b) applies b first, then a.
    constexpr Quaternion operator*(const Quaternion& b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y,
                w * b.y - x * b.z + y * b.w + z * b.x,
                w * b.z + x * b.y - y * b.x + z * b.w,
                w * b.w - x * b.x - y * b.y - z * b.z};
    }
    // Rotates a vector.
    constexpr Vec3 operator*(Vec3 v) const {
        Vec3 u{x, y, z};
        Vec3 t = Cross(u, v) * 2.0f;
        return v + t * w + Cross(u, t);
    }
    constexpr bool operator==(const Quaternion&) const = default;

    constexpr Quaternion Conjugate() const { return {-x, -y, -z, w}; }
    // For unit quaternions the inverse is the conjugate; this one also handles drifted lengths.
    Quaternion Inverse() const {
        float n = x * x + y * y + z * z + w * w;
        if (n < 1e-12f) return Identity();
        return {-x / n, -y / n, -z / n, w / n};
    }
    Quaternion Normalized() const {
        float n = std::sqrt(x * x + y * y + z * z + w * w);
        if (n < 1e-12f) return Identity();
        return {x / n, y / n, z / n, w / n};
    }
    // True when this rotation turns nothing (either sign of w).
    bool IsIdentity(float epsilon = 1e-6f) const { return std::fabs(w) >= 1.0f - epsilon; }
};

inline constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// Angle in degrees between two rotations (0..180).
inline float AngleBetween(const Quaternion& a, const Quaternion& b) {
    float d = std::fabs(Dot(a, b));
    return d >= 1.0f ? 0.0f : 2.0f * std::acos(d) * kRadToDeg;
}

// Spherical interpolation along the shorter arc; t is clamped to [0, 1].
inline Quaternion Slerp(const Quaternion& a, Quaternion b, float t) {
    t = Clamp01(t);
    float d = Dot(a, b);
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    if (d > 0.9995f) {  // nearly parallel: a normalised lerp is exact enough and stable
        Quaternion r{Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t), Lerp(a.w, b.w, t)};
        return r.Normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

inline Quaternion Quaternion::FromEuler(Vec3 e) {
    Quaternion qx = AngleAxis(e.x, Vec3::Right());
    Quaternion qy = AngleAxis(e.y, Vec3::Up());
    Quaternion qz = AngleAxis(e.z, Vec3::Forward());
    return (qy * qx * qz).Normalized();
}

inline Vec3 Quaternion::ToEulerRaw() const {
    // Entries of R = Ry * Rx * Rz (row, column) as they follow from the quaternion:
    //   m12 = -sin(ax); m02 = sin(ay)cos(ax); m22 = cos(ay)cos(ax);
    //   m10 = cos(ax)sin(az); m11 = cos(ax)cos(az).
    float m12 = 2.0f * (y * z - w * x);
    float sx = Clamp(-m12, -1.0f, 1.0f);
    float ax = std::asin(sx);
    float ay, az;
    if (std::fabs(sx) < 0.99999f) {
        float m02 = 2.0f * (x * z + w * y);
        float m22 = 1.0f - 2.0f * (x * x + y * y);
        float m10 = 2.0f * (x * y + w * z);
        float m11 = 1.0f - 2.0f * (x * x + z * z);
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // Gimbal lock: y and z turn about the same axis; give the whole turn to y.
        float m20 = 2.0f * (x * z - w * y);
        float m00 = 1.0f - 2.0f * (y * y + z * z);
        ay = std::atan2(-m20, m00);
        az = 0.0f;
    }
    return {ax * kRadToDeg, ay * kRadToDeg, az * kRadToDeg};
}

// ---- Matrix4 ---------------------------------------------------------------------------------

// Affine transform as a 4x4 matrix, m[row][column], acting on column vectors (p' = M * p).
// The bottom row stays (0, 0, 0, 1) for everything the nodes build.
struct Matrix4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static constexpr Matrix4 Identity() { return {}; }

    // Scale, then rotate, then translate.
    static Matrix4 TRS(Vec3 t, const Quaternion& q, Vec3 s) {
        float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        Matrix4 r;
        r.m[0][0] = (1 - 2 * (yy + zz)) * s.x;
        r.m[0][1] = (2 * (xy - wz)) * s.y;
        r.m[0][2] = (2 * (xz + wy)) * s.z;
        r.m[1][0] = (2 * (xy + wz)) * s.x;
        r.m[1][1] = (1 - 2 * (xx + zz)) * s.y;
        r.m[1][2] = (2 * (yz - wx)) * s.z;
        r.m[2][0] = (2 * (xz - wy)) * s.x;
        r.m[2][1] = (2 * (yz + wx)) * s.y;
        r.m[2][2] = (1 - 2 * (xx + yy)) * s.z;
        r.m[0][3] = t.x;
        r.m[1][3] = t.y;
        r.m[2][3] = t.z;
        return r;
    }

    Matrix4 operator*(const Matrix4& b) const {
        Matrix4 r;
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                r.m[i][j] = m[i][0] * b.m[0][j] + m[i][1] * b.m[1][j] + m[i][2] * b.m[2][j] + m[i][3] * b.m[3][j];
            }
        }
        return r;
    }

    Vec3 MultiplyPoint(Vec3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    }
    Vec3 MultiplyVector(Vec3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
                m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    Vec3 Translation() const { return {m[0][3], m[1][3], m[2][3]}; }

    float Determinant3() const {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
               m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    }

    // Inverse of an affine matrix. A singular matrix (a zero scale somewhere up the tree) has
    // none: the result is false and out is left alone.
    bool InverseAffine(Matrix4& out) const {
        float det = Determinant3();
        if (std::fabs(det) < 1e-12f) return false;
        float inv = 1.0f / det;
        Matrix4 r;
        r.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * inv;
        r.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * inv;
        r.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * inv;
        r.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * inv;
        r.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * inv;
        r.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * inv;
        r.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * inv;
        r.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * inv;
        r.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * inv;
        Vec3 t = Translation();
        Vec3 it = r.MultiplyVector(t);
        r.m[0][3] = -it.x;
        r.m[1][3] = -it.y;
        r.m[2][3] = -it.z;
        out = r;
        return true;
    }
};

// ---- Bounds ----------------------------------------------------------------------------------

// Axis-aligned rectangle in the x/y plane (world units unless said otherwise).
struct Bounds {
    Vec2 min;
    Vec2 max;

    constexpr Vec2 Center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
    constexpr Vec2 Size() const { return {max.x - min.x, max.y - min.y}; }
    constexpr Vec2 Extents() const { return {(max.x - min.x) * 0.5f, (max.y - min.y) * 0.5f}; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace tolvar
