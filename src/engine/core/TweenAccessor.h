#pragma once
// How a tween reads and writes the property it animates: the extension point for new target
// types.
//
// An accessor is a static description of one property of one kind of object (a node's world
// position, a sprite's alpha, a UI rectangle's anchored position): how many floats it has, how to
// read them from an object and how to write them back, and which "claim channel" each float
// occupies on its object. The engine holds a pointer to the accessor and to the object; it keeps
// no per-type code. To animate a new kind of object, define the accessor once and a small
// creation function next to the type (TweenNodeAccessors.h and TweenEngine_Nodes.cpp do this
// for nodes and sprites):
//
//     const TweenAccessor kAnchoredPosition{
//         2, {TweenChannel::AnchoredX, TweenChannel::AnchoredY},
//         [](const void* o, float* v) { Vec2 p = static_cast<const RectNode*>(o)->AnchoredPosition();
//                                       v[0] = p.x; v[1] = p.y; },
//         [](void* o, const float* v) { static_cast<RectNode*>(o)->SetAnchoredPosition({v[0], v[1]}); }};
//
//     Tween AnchorMove(TweenEngine& tweens, RectNode& rect, Vec2 to, float seconds) {
//         return tweens.To(&rect, kAnchoredPosition, {to.x, to.y}, seconds);
//     }
//     // and a shake of it: tweens.Shake(&rect, kAnchoredPosition, 0.15f, 1.5f, 10, 90.0f, true)
//
// Pass the object itself (`&rect`, not a member or a base), so that its address is the one the
// engine hears about when a node or component is destroyed: its tweens are then dropped instead
// of writing to freed memory. Turns of such a property use TweenEngine::Turn with the accessor.
//
// Claim channels decide which tweens fight: two running tweens on the same object whose
// accessors share a channel are on "the same property", and the one started later wins that
// channel (TweenEngine.h). World and local position share the position channels because both end
// up in the node's one position. A property that must never be overridden uses kNoClaim.
//
// read and write must not call back into the tween engine; they run inside its update.

#include <cstdint>

namespace tolvar {

namespace TweenChannel {
inline constexpr std::uint8_t PositionX = 0, PositionY = 1, PositionZ = 2;
inline constexpr std::uint8_t RotationX = 3, RotationY = 4, RotationZ = 5;
inline constexpr std::uint8_t ScaleX = 6, ScaleY = 7, ScaleZ = 8;
inline constexpr std::uint8_t ColourR = 9, ColourG = 10, ColourB = 11, Alpha = 12;
inline constexpr std::uint8_t AnchoredX = 13, AnchoredY = 14;
inline constexpr std::uint8_t SizeX = 15, SizeY = 16;
// 17 to 31 are free for new properties of new target types.
inline constexpr std::uint8_t FirstFree = 17;
inline constexpr std::uint8_t Last = 31;
// A channel that claims nothing: never overridden, never overrides.
inline constexpr std::uint8_t kNoClaim = 0xFF;
}  // namespace TweenChannel

struct TweenAccessor {
    static constexpr int kMaxChannels = 4;

    int channels = 1;                                   // floats per value, 1 to 4
    std::uint8_t claim[kMaxChannels] = {TweenChannel::kNoClaim, TweenChannel::kNoClaim,
                                        TweenChannel::kNoClaim, TweenChannel::kNoClaim};
    void (*read)(const void* object, float* out) = nullptr;    // out[0 .. channels)
    void (*write)(void* object, const float* values) = nullptr;  // values[0 .. channels)
};

}  // namespace tolvar
