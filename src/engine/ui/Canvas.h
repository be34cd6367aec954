#pragma once
// A canvas: the root of one tree of UI rectangles, and the mapping between its units and the
// screen. A Canvas component sits on the root RectNode of its tree; UiSystem creates both.
//
// Screen canvases lie over the whole window. Their layout is authored for a reference
// resolution and scaled to the window by one factor (screen pixels per canvas unit), so shapes
// never stretch:
// - MatchWidth (the default): the factor is window width / reference width. The canvas is always
//   exactly the reference width; its height follows the window's aspect ratio. The screens are
//   laid out for a portrait phone 1080 units wide, and the scrollable pages measure themselves
//   in that width, so keeping the width fixed keeps every page's layout as authored; anchoring
//   to the top or bottom edge absorbs taller or shorter windows.
// - MatchHeight: window height / reference height (the height is fixed instead).
// - FitInside: the smaller of the two factors (the whole reference area stays visible).
// - Cover: the larger (the reference area fills the window, the overflow is cut off).
// Canvas units have their origin at the bottom-left corner of the window with y up, like the
// camera's screen pixels: canvas point p shows at pixel p x factor.
//
// World canvases lie in the game world (a seat's name label, a bubble's word): their root is a
// child of a world node, has a fixed size in canvas units, and its node transform (usually a
// small scale, such as 0.01) maps canvas units to world units. Screen pixels come from the
// camera.
//
// Order: screen canvases are over world canvases; among each, a higher sort order is over a
// lower one, and equal orders put the later-created canvas on top. Inside a canvas, later
// siblings are over earlier ones and children over their parent.

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/ui/UiElement.h"

namespace tolvar {

class RectNode;
class UiSystem;

enum class CanvasSpace : std::uint8_t { Screen, World };

enum class CanvasScale : std::uint8_t { MatchWidth, MatchHeight, FitInside, Cover };

struct CanvasSettings {
    Vec2 referenceSize{1080.0f, 1920.0f};
    CanvasScale scale = CanvasScale::MatchWidth;
    int sortOrder = 0;
};

class Canvas : public UiElement {
public:
    // Use UiSystem::CreateScreenCanvas / CreateWorldCanvas, which also set up the root node.
    Canvas(UiSystem& system, CanvasSpace space, const CanvasSettings& settings);
    ~Canvas() override;

    CanvasSpace Space() const { return space_; }
    UiSystem* System() const { return system_; }
    RectNode& Root() const;

    int SortOrder() const { return settings_.sortOrder; }
    void SetSortOrder(int order) {
        settings_.sortOrder = order;
        NoteChanged();
    }
    Vec2 ReferenceSize() const { return settings_.referenceSize; }
    CanvasScale ScaleMode() const { return settings_.scale; }
    // Both re-lay the canvas at once (screen canvases).
    void SetReferenceSize(Vec2 size);
    void SetScaleMode(CanvasScale mode);

    // Screen pixels per canvas unit. For a world canvas: pixels per unit of its root, at the
    // camera's current zoom (what a text renderer needs for crisp glyphs).
    float ScaleFactor() const;
    // The canvas's size in canvas units (the root's size).
    Vec2 Size() const;
    // The window size the canvas was last laid out for.
    Vec2 ScreenSize() const { return screenSize_; }

    // Screen pixels of a world point (on a screen canvas, "world" is what the UI nodes' world
    // transforms give: canvas units placed by the root's own transform).
    Vec2 WorldToScreen(Vec3 world) const;
    // The world point on the canvas's plane that shows at a screen pixel.
    Vec3 ScreenToWorld(Vec2 screen) const;
    // Canvas units of the root and screen pixels (screen canvases: p x ScaleFactor()).
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;
    Vec2 ScreenToCanvas(Vec2 screen) const;

    // Lays a screen canvas out for a window size (UiSystem calls this when the window changes).
    void SetScreenSize(Vec2 pixels);
    // The size of a world canvas in canvas units.
    void SetWorldSize(Vec2 size);

    // Creation order among canvases (the tie-break of the drawing and hit order).
    std::uint64_t Serial() const { return serial_; }

protected:
    void OnDetach(Engine& engine) override;

private:
    friend class UiSystem;

    void Layout();

    UiSystem* system_;  // cleared by the system when it goes first
    CanvasSpace space_;
    CanvasSettings settings_;
    Vec2 screenSize_;
    float factor_ = 1.0f;
    std::uint64_t serial_ = 0;
};

}  // namespace tolvar
