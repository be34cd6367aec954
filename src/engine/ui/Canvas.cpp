/*
 * Keeps one factor between canvas units and window pixels, and sizes the root rectangle to match
 * it. A new window size, reference size or scale mode ends in Layout, which sets the factor and
 * the root's size together. The conversions then use that factor on a screen canvas, and the
 * root's transform and the camera on a world canvas. The canvas stays registered with its system
 * from construction until it is detached or destroyed.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/UiSystem.h"

namespace tolvar {

Canvas::Canvas(UiSystem& system, CanvasSpace space, const CanvasSettings& settings)
    : UiElement(UiRole::Canvas), system_(&system), space_(space), settings_(settings),
      screenSize_(settings.referenceSize) {
    system.Register(*this);
}

Canvas::~Canvas() {
    if (system_ != nullptr) system_->Unregister(*this);
}

void Canvas::OnDetach(Engine&) {
    if (system_ != nullptr) system_->Unregister(*this);
    // Cleared so that the destructor, running later, does not unregister the canvas a second time.
    system_ = nullptr;
    // The canvas alone was destroyed and its tree lives on: the tree must stop pointing at it.
    // (When the node goes too, the whole tree goes; and in the destructor the node may already
    // be half torn down, so this is the only safe place.)
    if (!GetNode().IsDestroyed()) Root().SetCanvasRoot(nullptr);
}

RectNode& Canvas::Root() const { return static_cast<RectNode&>(GetNode()); }

void Canvas::SetReferenceSize(Vec2 size) {
    settings_.referenceSize = size;
    Layout();
}

void Canvas::SetScaleMode(CanvasScale mode) {
    settings_.scale = mode;
    Layout();
}

void Canvas::SetScreenSize(Vec2 pixels) {
    // At least one pixel each way, which keeps the factor above zero: Layout and the screen
    // conversions divide by it.
    screenSize_ = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
    Layout();
}

void Canvas::SetWorldSize(Vec2 size) {
    if (space_ != CanvasSpace::World) return;
    Root().SetSize(size);
}

void Canvas::Layout() {
    if (space_ != CanvasSpace::Screen) return;
    NoteChanged();  // the scale from canvas units to pixels
    const Vec2 ref{std::max(settings_.referenceSize.x, 1.0f), std::max(settings_.referenceSize.y, 1.0f)};
    const float byWidth = screenSize_.x / ref.x;
    const float byHeight = screenSize_.y / ref.y;
    switch (settings_.scale) {
        case CanvasScale::MatchWidth: factor_ = byWidth; break;
        case CanvasScale::MatchHeight: factor_ = byHeight; break;
        case CanvasScale::FitInside: factor_ = std::min(byWidth, byHeight); break;
        case CanvasScale::Cover: factor_ = std::max(byWidth, byHeight); break;
    }
    RectLayout layout;
    layout.anchorMin = layout.anchorMax = layout.pivot = {0.0f, 0.0f};
    layout.anchoredPosition = {0.0f, 0.0f};
    // The root takes the window's size in canvas units. A 540 x 1200 window with reference 1080 x
    // 1920 and MatchWidth has factor 0.5, so the root becomes 1080 x 2400.
    layout.sizeOffset = screenSize_ / factor_;
    Root().SetLayout(layout);
}

float Canvas::ScaleFactor() const {
    if (space_ == CanvasSpace::Screen) return factor_;
    const Matrix4& m = Root().LocalToWorld();
    // Taking the length of both entries keeps the scale the same when the root is turned in the
    // plane; one entry alone would shrink with the angle.
    const float unitsPerCanvasUnit = std::sqrt(m.m[0][0] * m.m[0][0] + m.m[1][0] * m.m[1][0]);
    const Engine* engine = GetEngine();
    // Without an engine there is no camera, and one world unit counts as one pixel, as in the
    // conversions below. A root scale of 0.01 at 100 pixels per unit gives a factor of 1.
    return unitsPerCanvasUnit * (engine != nullptr ? engine->GetCamera().PixelsPerUnit() : 1.0f);
}

Vec2 Canvas::Size() const { return Root().Size(); }

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    if (space_ == CanvasSpace::Screen) {
        Vec2 local;
        if (!RectNode::WorldToLocal2D(Root(), world.XY(), local)) local = world.XY();
        return local * factor_;
    }
    const Engine* engine = GetEngine();
    return engine != nullptr ? engine->GetCamera().WorldToScreen(world).XY() : world.XY();
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
    if (space_ == CanvasSpace::Screen) return Root().TransformPoint({screen / factor_, 0.0f});
    const Engine* engine = GetEngine();
    const Vec2 xy = engine != nullptr ? engine->GetCamera().ScreenToWorld(screen).XY() : screen;
    // The screen point fixes only x and y; the depth is taken from the root's position.
    return {xy, Root().WorldPosition().z};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint) const {
    if (space_ == CanvasSpace::Screen) return canvasPoint * factor_;
    return WorldToScreen(Root().TransformPoint({canvasPoint, 0.0f}));
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
    if (space_ == CanvasSpace::Screen) return screen / factor_;
    Vec2 local;
    if (!RectNode::WorldToLocal2D(Root(), ScreenToWorld(screen).XY(), local)) return {};
    return local;
}

}  // namespace tolvar
