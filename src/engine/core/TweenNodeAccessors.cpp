/*
 * Lets tween code read and write node and sprite properties as plain float arrays. Each accessor
 * pairs a float count and the channels it claims with a reader and a writer, which cast the
 * untyped object back and convert between floats and a vector or colour. No value is cached here:
 * a read asks the object for its present state, and a write goes to its setter.
 */
#include "engine/core/TweenNodeAccessors.h"

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"

namespace tolvar {

namespace {

namespace ch = TweenChannel;

// A void pointer carries no type, so these casts are unchecked: the object must have been passed
// as exactly the type its accessor expects.
const Node& N(const void* o) { return *static_cast<const Node*>(o); }
Node& N(void* o) { return *static_cast<Node*>(o); }
const Sprite& S(const void* o) { return *static_cast<const Sprite*>(o); }
Sprite& S(void* o) { return *static_cast<Sprite*>(o); }

void Put(Vec3 v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
Vec3 Get(const float* v) { return {v[0], v[1], v[2]}; }

// One axis of a position: the other two are read back as they are.
template <int Axis>
Vec3 WithAxis(Vec3 v, float value) {
    (Axis == 0 ? v.x : Axis == 1 ? v.y : v.z) = value;
    // v is a copy, so the caller's vector stays as it was: WithAxis<1>({1, 2, 3}, 9) gives {1, 9,
    // 3}.
    return v;
}
template <int Axis>
float AxisOf(Vec3 v) {
    return Axis == 0 ? v.x : Axis == 1 ? v.y : v.z;
}

template <int Axis>
void ReadWorldAxis(const void* o, float* out) { out[0] = AxisOf<Axis>(N(o).WorldPosition()); }
// The position is read afresh on each write rather than remembered, so whatever moved the other
// two axes since the last write is kept.
template <int Axis>
void WriteWorldAxis(void* o, const float* v) { N(o).SetWorldPosition(WithAxis<Axis>(N(o).WorldPosition(), v[0])); }
template <int Axis>
void ReadLocalAxis(const void* o, float* out) { out[0] = AxisOf<Axis>(N(o).LocalPosition()); }
template <int Axis>
void WriteLocalAxis(void* o, const float* v) { N(o).SetLocalPosition(WithAxis<Axis>(N(o).LocalPosition(), v[0])); }

}  // namespace

const TweenAccessor TweenNodeAccessors::WorldPosition{
    3, {ch::PositionX, ch::PositionY, ch::PositionZ, ch::kNoClaim},
    [](const void* o, float* out) { Put(N(o).WorldPosition(), out); },
    [](void* o, const float* v) { N(o).SetWorldPosition(Get(v)); }};

// Claims are listed by float index, not by axis: the single float sits at index 0 whichever axis
// it drives, and WorldZ likewise reads v[0].
const TweenAccessor TweenNodeAccessors::WorldX{
    1, {ch::PositionX, ch::kNoClaim, ch::kNoClaim, ch::kNoClaim}, ReadWorldAxis<0>, WriteWorldAxis<0>};
const TweenAccessor TweenNodeAccessors::WorldY{
    1, {ch::PositionY, ch::kNoClaim, ch::kNoClaim, ch::kNoClaim}, ReadWorldAxis<1>, WriteWorldAxis<1>};
const TweenAccessor TweenNodeAccessors::WorldZ{
    1, {ch::PositionZ, ch::kNoClaim, ch::kNoClaim, ch::kNoClaim}, ReadWorldAxis<2>, WriteWorldAxis<2>};

const TweenAccessor TweenNodeAccessors::LocalPosition{
    3, {ch::PositionX, ch::PositionY, ch::PositionZ, ch::kNoClaim},
    [](const void* o, float* out) { Put(N(o).LocalPosition(), out); },
    [](void* o, const float* v) { N(o).SetLocalPosition(Get(v)); }};

const TweenAccessor TweenNodeAccessors::LocalX{
    1, {ch::PositionX, ch::kNoClaim, ch::kNoClaim, ch::kNoClaim}, ReadLocalAxis<0>, WriteLocalAxis<0>};
const TweenAccessor TweenNodeAccessors::LocalY{
    1, {ch::PositionY, ch::kNoClaim, ch::kNoClaim, ch::kNoClaim}, ReadLocalAxis<1>, WriteLocalAxis<1>};
const TweenAccessor TweenNodeAccessors::LocalZ{
    1, {ch::PositionZ, ch::kNoClaim, ch::kNoClaim, ch::kNoClaim}, ReadLocalAxis<2>, WriteLocalAxis<2>};

// A turn about one axis still claims and writes all three angles, so v must hold valid values for
// the others.
const TweenAccessor TweenNodeAccessors::LocalEuler{
    3, {ch::RotationX, ch::RotationY, ch::RotationZ, ch::kNoClaim},
    [](const void* o, float* out) { Put(N(o).LocalEulerAngles(), out); },
    [](void* o, const float* v) { N(o).SetLocalEulerAngles(Get(v)); }};

const TweenAccessor TweenNodeAccessors::LocalScale{
    3, {ch::ScaleX, ch::ScaleY, ch::ScaleZ, ch::kNoClaim},
    [](const void* o, float* out) { Put(N(o).LocalScale(), out); },
    [](void* o, const float* v) { N(o).SetLocalScale(Get(v)); }};

// The fourth float claims the same Alpha channel as SpriteAlpha, so a colour tween and a fade
// overlap there and nowhere else.
const TweenAccessor TweenNodeAccessors::SpriteColour{
    4, {ch::ColourR, ch::ColourG, ch::ColourB, ch::Alpha},
    [](const void* o, float* out) {
        const Color c = S(o).GetColor();
        out[0] = c.r;
        out[1] = c.g;
        out[2] = c.b;
        out[3] = c.a;
    },
    [](void* o, const float* v) { S(o).SetColor(Color{v[0], v[1], v[2], v[3]}); }};

const TweenAccessor TweenNodeAccessors::SpriteAlpha{
    1, {ch::Alpha, ch::kNoClaim, ch::kNoClaim, ch::kNoClaim},
    [](const void* o, float* out) { out[0] = S(o).Alpha(); },
    [](void* o, const float* v) { S(o).SetAlpha(v[0]); }};

}  // namespace tolvar
