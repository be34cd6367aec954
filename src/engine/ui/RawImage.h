#pragma once
// A whole texture (or a part of it, by texture coordinates) stretched over the rectangle: for
// textures that are not sprite regions, such as a picture made at run time.

#include <string>

#include "engine/ui/UiGraphic.h"

namespace tolvar {

class RawImage : public UiGraphic {
public:
    RawImage() : UiGraphic(UiDrawKind::RawImage, true) {}
    explicit RawImage(std::string texture) : UiGraphic(UiDrawKind::RawImage, true), texture_(std::move(texture)) {}

    const std::string& Texture() const { return texture_; }
    void SetTexture(std::string texture) {
        texture_ = std::move(texture);
        NoteChanged();
    }
    // The part of the texture shown, in 0..1 of its width and height from the bottom left.
    Bounds UvRect() const { return uv_; }
    void SetUvRect(Bounds uv) {
        uv_ = uv;
        NoteChanged();
    }

private:
    std::string texture_;
    Bounds uv_{{0.0f, 0.0f}, {1.0f, 1.0f}};
};

}  // namespace tolvar
