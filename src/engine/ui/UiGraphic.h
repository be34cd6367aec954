#pragma once
// The base of what a UI draws (Text, Image, RawImage): a colour with alpha, and whether it
// blocks the pointer.
//
// The drawn colour is the graphic's own colour, times the look tint of the control it shows
// (normal, pressed or disabled; see UiControl), times the alphas of the fade groups above it.
// The drawing backend reads DrawnColor(); game code and tweens set the own colour.

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/ui/UiElement.h"

namespace tolvar {

class UiControl;

// What a graphic draws as, so the drawing backend needs no type tests.
enum class UiDrawKind : std::uint8_t { Image, RawImage, Text };

class UiGraphic : public UiElement {
public:
    ~UiGraphic() override;

    Color GetColor() const { return color_; }
    void SetColor(Color color) {
        if (color == color_) return;  // a tween holding its value
        color_ = color;
        NoteChanged();
    }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { SetColor({color_.r, color_.g, color_.b, alpha}); }

    bool BlocksPointer() const { return blocksPointer_; }
    void SetBlocksPointer(bool blocks) { blocksPointer_ = blocks; }
    bool CatchesPointer() const override { return blocksPointer_; }

    // The control whose look this graphic shows: the one that named it (SetTintTarget), else a
    // control on the same node that named no other graphic; null when none.
    const UiControl* TintSource() const;
    Color DrawnColor() const;
    UiDrawKind DrawKind() const { return kind_; }

protected:
    UiGraphic(UiDrawKind kind, bool blocksPointer)
        : UiElement(UiRole::Graphic), kind_(kind), blocksPointer_(blocksPointer) {}

private:
    friend class UiControl;

    Color color_;
    UiDrawKind kind_;
    bool blocksPointer_;
    UiControl* tintSource_ = nullptr;  // set only by an explicit SetTintTarget; unlinked by both sides
};

}  // namespace tolvar
