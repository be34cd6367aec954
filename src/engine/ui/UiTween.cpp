/*
 * Lets the tween engine animate rectangles, graphics and fade groups it knows only as untyped
 * addresses. Each accessor pairs a reader and a writer that copy between an object and a small
 * float array, and lists the channels it claims. The UiTween functions pass the object's address,
 * the matching accessor and the target values to the engine, which hands that address back to the
 * accessor. Address and accessor must therefore belong to the same type, as the compiler cannot
 * check this.
 */
#include "engine/ui/UiTween.h"

#include "engine/core/TweenEngine.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiGraphic.h"

namespace tolvar {

namespace {

using namespace TweenChannel;

// Objects are held by their whole address, as the tween engine's own bindings and its destroy
// notices see them.
void* Whole(RectNode& rect) { return dynamic_cast<void*>(&rect); }
void* Whole(UiGraphic& graphic) { return dynamic_cast<void*>(&graphic); }
void* Whole(FadeGroup& group) { return dynamic_cast<void*>(&group); }

// Casting straight back from the whole address requires the RectNode part to start where the
// object starts. A derived class with another polymorphic base placed first would break this; the
// same holds for graphics and fade groups.
RectNode& AsRect(void* o) { return *static_cast<RectNode*>(o); }
const RectNode& AsRect(const void* o) { return *static_cast<const RectNode*>(o); }
UiGraphic& AsGraphic(void* o) { return *static_cast<UiGraphic*>(o); }
const UiGraphic& AsGraphic(const void* o) { return *static_cast<const UiGraphic*>(o); }

void ReadAnchored(const void* o, float* v) {
    const Vec2 p = AsRect(o).AnchoredPosition();
    v[0] = p.x;
    v[1] = p.y;
}
void WriteAnchored(void* o, const float* v) { AsRect(o).SetAnchoredPosition({v[0], v[1]}); }
void ReadAnchoredX(const void* o, float* v) { v[0] = AsRect(o).AnchoredPosition().x; }
void WriteAnchoredX(void* o, const float* v) {
    RectNode& r = AsRect(o);
    // The other axis is read afresh at each write, so separate X and Y tweens can run together:
    // from (10, 20), X writing 50 gives (50, 20), then Y writing 30 gives (50, 30).
    r.SetAnchoredPosition({v[0], r.AnchoredPosition().y});
}
void ReadAnchoredY(const void* o, float* v) { v[0] = AsRect(o).AnchoredPosition().y; }
void WriteAnchoredY(void* o, const float* v) {
    RectNode& r = AsRect(o);
    r.SetAnchoredPosition({r.AnchoredPosition().x, v[0]});
}
void ReadSize(const void* o, float* v) {
    const Vec2 s = AsRect(o).Size();
    v[0] = s.x;
    v[1] = s.y;
}
void WriteSize(void* o, const float* v) { AsRect(o).SetSize({v[0], v[1]}); }

void ReadColour(const void* o, float* v) {
    // Reads the graphic's own colour, not DrawnColor(), so control tints and group fades are not
    // written back into it.
    const Color c = AsGraphic(o).GetColor();
    v[0] = c.r;
    v[1] = c.g;
    v[2] = c.b;
    v[3] = c.a;
}
void WriteColour(void* o, const float* v) { AsGraphic(o).SetColor({v[0], v[1], v[2], v[3]}); }
void ReadAlpha(const void* o, float* v) { v[0] = AsGraphic(o).Alpha(); }
void WriteAlpha(void* o, const float* v) { AsGraphic(o).SetAlpha(v[0]); }

void ReadGroupAlpha(const void* o, float* v) { v[0] = static_cast<const FadeGroup*>(o)->Alpha(); }
void WriteGroupAlpha(void* o, const float* v) { static_cast<FadeGroup*>(o)->SetAlpha(v[0]); }

// Must stay constexpr for the constinit definitions below. The number of claims should equal
// channels, which is not checked here.
constexpr TweenAccessor Make(int channels, std::initializer_list<std::uint8_t> claims, void (*read)(const void*, float*),
                   void (*write)(void*, const float*)) {
    TweenAccessor a;
    a.channels = channels;
    int i = 0;
    for (std::uint8_t c : claims) a.claim[i++] = c;
    a.read = read;
    a.write = write;
    return a;
}

}  // namespace

// Constant-initialised, so other files' static objects may use them.
constinit const TweenAccessor UiTweenAccessors::AnchoredPosition = Make(2, {PositionX, PositionY}, ReadAnchored, WriteAnchored);
constinit const TweenAccessor UiTweenAccessors::AnchoredX = Make(1, {PositionX}, ReadAnchoredX, WriteAnchoredX);
constinit const TweenAccessor UiTweenAccessors::AnchoredY = Make(1, {PositionY}, ReadAnchoredY, WriteAnchoredY);
constinit const TweenAccessor UiTweenAccessors::Size = Make(2, {SizeX, SizeY}, ReadSize, WriteSize);
constinit const TweenAccessor UiTweenAccessors::GraphicColour =
    Make(4, {ColourR, ColourG, ColourB, Alpha}, ReadColour, WriteColour);
// Claims the same Alpha channel as GraphicColour, since both write the graphic's alpha.
constinit const TweenAccessor UiTweenAccessors::GraphicAlpha = Make(1, {Alpha}, ReadAlpha, WriteAlpha);
constinit const TweenAccessor UiTweenAccessors::GroupAlpha = Make(1, {Alpha}, ReadGroupAlpha, WriteGroupAlpha);

Tween UiTween::AnchorMove(TweenEngine& tweens, RectNode& rect, Vec2 p, float duration) {
    return tweens.To(Whole(rect), UiTweenAccessors::AnchoredPosition, {p.x, p.y}, duration);
}

Tween UiTween::AnchorMoveX(TweenEngine& tweens, RectNode& rect, float x, float duration) {
    return tweens.To(Whole(rect), UiTweenAccessors::AnchoredX, x, duration);
}

Tween UiTween::AnchorMoveY(TweenEngine& tweens, RectNode& rect, float y, float duration) {
    return tweens.To(Whole(rect), UiTweenAccessors::AnchoredY, y, duration);
}

// Shakes through the two-axis accessor, so it claims X and Y even when one strength is zero.
Tween UiTween::AnchorShake(TweenEngine& tweens, RectNode& rect, float duration, Vec2 strength, int vibrations,
                           float randomness, bool fadeOut) {
    return tweens.Shake(Whole(rect), UiTweenAccessors::AnchoredPosition, duration, {strength.x, strength.y},
                        vibrations, randomness, fadeOut);
}

Tween UiTween::Resize(TweenEngine& tweens, RectNode& rect, Vec2 size, float duration) {
    return tweens.To(Whole(rect), UiTweenAccessors::Size, {size.x, size.y}, duration);
}

// Changes alpha only: a graphic faded to 0 still catches the pointer if it is set to block it.
Tween UiTween::Fade(TweenEngine& tweens, UiGraphic& graphic, float alpha, float duration) {
    return tweens.To(Whole(graphic), UiTweenAccessors::GraphicAlpha, alpha, duration);
}

// Alpha is animated too, so c.a must hold the wanted final alpha; pass the graphic's Alpha() to
// keep it.
Tween UiTween::Colour(TweenEngine& tweens, UiGraphic& graphic, Color c, float duration) {
    return tweens.To(Whole(graphic), UiTweenAccessors::GraphicColour, {c.r, c.g, c.b, c.a}, duration);
}

Tween UiTween::Fade(TweenEngine& tweens, FadeGroup& group, float alpha, float duration) {
    return tweens.To(Whole(group), UiTweenAccessors::GroupAlpha, alpha, duration);
}

}  // namespace tolvar
