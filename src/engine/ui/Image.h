#pragma once
// An image stretched over its rectangle: a sprite region from the resources, tinted by the
// graphic's colour. Blocks the pointer by default (a panel's background keeps presses from the
// table behind it).

#include <string>

#include "engine/core/Sprite.h"
#include "engine/ui/UiGraphic.h"

namespace tolvar {

class Image : public UiGraphic {
public:
    Image() : UiGraphic(UiDrawKind::Image, true) {}
    // A whole texture named by resource path (no extension); its region is filled in by the
    // resource loader or the backend when the texture is loaded.
    explicit Image(std::string spritePath) : UiGraphic(UiDrawKind::Image, true) { sprite_.texture = std::move(spritePath); }

    const SpriteImage& GetSprite() const { return sprite_; }
    void SetSprite(SpriteImage sprite) {
        sprite_ = std::move(sprite);
        NoteChanged();
    }
    const std::string& SpritePath() const { return sprite_.texture; }
    void SetSpritePath(std::string path);

    // Draw the sprite as large as fits inside the rectangle at its own aspect ratio, centred,
    // instead of stretching it.
    bool KeepAspect() const { return keepAspect_; }
    void SetKeepAspect(bool keep) {
        keepAspect_ = keep;
        NoteChanged();
    }
    // The part of the rectangle the sprite covers, in the node's local units.
    Bounds DrawnRect() const;

    // Makes the rectangle the sprite's size in texture pixels (one pixel per canvas unit); does
    // nothing while the region is unknown.
    void SizeToSprite();

private:
    SpriteImage sprite_;
    bool keepAspect_ = false;
};

}  // namespace tolvar
