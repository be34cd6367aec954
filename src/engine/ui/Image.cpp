/*
 * Swaps an image's sprite by path and relates the sprite's pixel size to the layout rectangle,
 * reading the node's current rectangle on each call so that resizing the node leaves nothing stale
 * here.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectNode.h"

namespace tolvar {

void Image::SetSpritePath(std::string path) {
    if (path == sprite_.texture) return;
    sprite_ = SpriteImage{};
    sprite_.texture = std::move(path);
    NoteChanged();
}

Bounds Image::DrawnRect() const {
    const RectNode* rect = Rect();
    if (rect == nullptr) return {};
    const Bounds r = rect->LocalRect();
    if (!keepAspect_ || sprite_.Empty()) return r;
    const Vec2 size = r.Size();
    if (size.x <= 0.0f || size.y <= 0.0f) return r;
    const float aspect = static_cast<float>(sprite_.width) / static_cast<float>(sprite_.height);
    Vec2 drawn = size;
    // A square sprite in a 200 x 100 rectangle: 2 > 1, so the height limits it and the width
    // becomes 100 x 1 = 100.
    if (size.x / size.y > aspect) {
        drawn.x = size.y * aspect;
    } else {
        drawn.y = size.x / aspect;
    }
    const Vec2 c = r.Center();
    return {c - drawn * 0.5f, c + drawn * 0.5f};
}

void Image::SizeToSprite() {
    RectNode* rect = Rect();
    if (rect == nullptr || sprite_.Empty()) return;
    rect->SetSize({static_cast<float>(sprite_.width), static_cast<float>(sprite_.height)});
}

}  // namespace tolvar
