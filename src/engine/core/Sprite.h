#pragma once
// A sprite: an image region drawn on its node's plane, centred on the node (pivot in the
// middle), at 100 texture pixels per world unit unless the image says otherwise. Data only: the
// engine gathers sprites into a sorted draw list (DrawList) that a backend renders.
//
// Draw order (the sorting order) decides first, ascending; equal orders draw the larger z
// (farther) first; ties keep the order in which the sprites joined the engine. Colour
// multiplies the image; its alpha is the sprite's opacity. Flips mirror the image within its
// rectangle without moving it. A sprite that is masked (MaskInteraction) shows only where a
// SpriteMask covers it.

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tolvar {

// A region of a texture. The resource loader fills it (path, pixel size); the core never opens
// a file. Coordinates are texture pixels from the texture's top-left corner.
struct SpriteImage {
    std::string texture;  // resource path without extension, e.g. "newCard/1_s12"
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 100.0f;
    // A backend's cache slot for the texture; 0 means "look it up by path". Not compared.
    std::uint32_t textureHandle = 0;

    bool Empty() const { return width <= 0 || height <= 0 || pixelsPerUnit <= 0.0f; }
    // Size in world units before any node scale.
    Vec2 WorldSize() const {
        if (Empty()) return {};
        return {static_cast<float>(width) / pixelsPerUnit, static_cast<float>(height) / pixelsPerUnit};
    }
    bool operator==(const SpriteImage& o) const {
        return texture == o.texture && x == o.x && y == o.y && width == o.width && height == o.height &&
               pixelsPerUnit == o.pixelsPerUnit;
    }
};

enum class MaskInteraction : std::uint8_t {
    None,              // drawn whole
    VisibleInsideMask  // drawn only where a mask whose order range includes this sprite covers it
};

class Sprite : public Component {
public:
    Sprite() : Component(FrameSteps::None) { MarkSprite(); }
    explicit Sprite(SpriteImage image) : Component(FrameSteps::None), image_(std::move(image)) {
        MarkSprite();
        NoteImageSet();
    }

    const SpriteImage& Image() const { return image_; }
    void SetImage(SpriteImage image) {
        image_ = std::move(image);
        NoteImageSet();
        NoteChanged();
    }
    // Counts the images given to any sprite: a resource loader that saw the same count last
    // time knows no sprite holds an image it has not seen.
    static std::uint64_t ImagesSet() { return imagesSet_.load(std::memory_order_relaxed); }

    Color GetColor() const { return color_; }
    void SetColor(Color color) {
        color_ = color;
        NoteChanged();
    }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) {
        color_.a = alpha;
        NoteChanged();
    }

    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) {
        flipX_ = flip;
        NoteChanged();
    }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) {
        flipY_ = flip;
        NoteChanged();
    }

    int DrawOrder() const { return drawOrder_; }
    void SetDrawOrder(int order) {
        drawOrder_ = order;
        NoteChanged();
    }

    MaskInteraction GetMaskInteraction() const { return maskInteraction_; }
    void SetMaskInteraction(MaskInteraction interaction) {
        maskInteraction_ = interaction;
        NoteChanged();
    }

    // The image's size in world units before the node's scale.
    Vec2 LocalSize() const { return image_.WorldSize(); }
    const Sprite* AsSprite() const override { return this; }
    // World x/y of the rectangle's corners: bottom-left, bottom-right, top-right, top-left (in
    // the sprite's own frame; a mirrored node swaps them on screen).
    void WorldCorners(Vec2 out[4]) const;
    // Axis-aligned box around the drawn rectangle.
    Bounds WorldBounds() const;
    // Active, enabled and with an image.
    bool IsDrawn() const { return IsActiveAndEnabled() && !image_.Empty(); }
    // Its place in its engine's list of sprites (-1 outside one).
    int EngineIndex() const { return engineIndex_; }

protected:
    void OnAttach(Engine& engine) override;
    void OnDetach(Engine& engine) override;

private:
    friend class Engine;

    static void NoteImageSet() { imagesSet_.fetch_add(1, std::memory_order_relaxed); }

    static inline std::atomic<std::uint64_t> imagesSet_{0};  // sprites live on several threads' engines
    SpriteImage image_;
    Color color_;
    bool flipX_ = false;
    bool flipY_ = false;
    int drawOrder_ = 0;
    MaskInteraction maskInteraction_ = MaskInteraction::None;
    int engineIndex_ = -1;
};

// Corners of a centred rectangle of the given local size through a node's world matrix.
void CentredRectCorners(const Matrix4& world, Vec2 localSize, Vec2 offset, Vec2 out[4]);
Bounds CornersBounds(const Vec2 corners[4]);

}  // namespace tolvar
