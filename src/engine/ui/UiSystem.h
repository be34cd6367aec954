#pragma once
// The UI of one engine: its canvases, the font metrics every label measures with, and the
// dispatch of the pointer and the keyboard to the controls. One per engine, a component on the
// root node; ScreenLayout puts it first in the update order, so button handlers run before the
// game's components look at the frame's input (as taps are handled before game logic on the
// platforms we target).
//
// Pointer (each frame, from the engine's Input):
// - Down: the topmost element under the pointer is found (Canvas.h gives the order; inactive
//   nodes, disabled components and subtrees of fade groups that let input through are passed
//   over). The first control at or above it is pressed, if it is interactable.
// - Held: the pressed control shows its pressed look while the pointer is over it. A press that
//   began inside a scroll page and moves further than DragThreshold() becomes a drag of the page
//   and releases the control (no click).
// - Up: the pressed control is clicked if the pointer is still over it (the topmost control
//   there) and it is still interactable. So a click needs the press and the release on the same
//   control, and a control that became inactive, disabled or covered meanwhile gets none.
// Input is never consumed: the raw pointer stays visible to all game code. Game code that must
// ignore presses on the UI (the table) asks PointerOverUi() or PressBeganOverUi().
//
// Keyboard: text and keys go to the focused text input. A press anywhere but on the focused input
// ends its editing, as does the input going inactive or non-interactable.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DestroyListener.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HeadlessFontMetrics.h"
#include "engine/ui/RectNode.h"

namespace tolvar {

class Node;
class ScrollPage;
class TextInput;
class UiControl;
class UiElement;

enum class UiKey : std::uint8_t { Backspace, Enter, Escape };

class UiSystem final : public Component, private DestroyListener {
public:
    UiSystem();
    ~UiSystem() override;

    // ---- canvases ----
    // A screen canvas whose root is a new child of `parent` (normally the engine's root).
    RectNode& CreateScreenCanvas(Node& parent, std::string name, const CanvasSettings& settings = {});
    // A world canvas of `size` canvas units whose root is a new child of `parent`, pivot centred;
    // scale the root to map canvas units to world units.
    RectNode& CreateWorldCanvas(Node& parent, std::string name, Vec2 size, int sortOrder = 0);
    // In creation order.
    const std::vector<Canvas*>& Canvases() const { return canvases_; }
    // The canvas whose root node has this name, or null.
    Canvas* FindCanvas(std::string_view name) const;
    // Lays the screen canvases out for the camera's screen size now (Update does it by itself
    // whenever the size changes).
    void RefreshScreenSize();

    // ---- fonts ----
    const FontMetrics& Metrics() const { return *metrics_; }
    // Not owned; must outlive the system. Null returns to the headless metrics.
    void SetMetrics(const FontMetrics* metrics) {
        metrics_ = metrics != nullptr ? metrics : &headless_;
        Component::NoteUiChanged();  // every label's lines
    }
    HeadlessFontMetrics& HeadlessMetrics() { return headless_; }

    // ---- pointer ----
    // The topmost element catching the pointer at a screen point, or null.
    UiElement* ElementAt(Vec2 screen) const;
    // The first control at or above that element, or null.
    UiControl* ControlAt(Vec2 screen) const;
    // Is the pointer over an element that catches it, now?
    bool PointerOverUi() const;
    // Did the current press (or the last one, once released) begin over such an element?
    bool PressBeganOverUi() const;
    UiControl* PressedControl() const { return pressed_; }
    // Clicks delivered so far, and the control that took the last one (compare it, do not use
    // it: the click may have destroyed it).
    std::uint64_t ClicksDelivered() const { return clicks_; }
    const UiControl* LastClicked() const { return lastClicked_; }
    ScrollPage* DraggedPage() const { return dragging_ ? page_ : nullptr; }
    // How far (screen pixels) a press must move to become a drag of a scroll page.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // ---- keyboard ----
    TextInput* FocusedInput() const { return focused_; }
    // Focuses a text input (null: none); the one that loses focus ends its edit.
    void Focus(TextInput* input);
    void TypeText(std::string_view utf8);
    void PressKey(UiKey key);

protected:
    void Update() override;
    void OnAttach(Engine& engine) override;
    void OnDetach(Engine& engine) override;

private:
    friend class Canvas;

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void OnComponentDestroyed(Component& component) override;

    Vec2 CurrentScreenSize() const;
    void HandlePointer();
    void CancelPress();
    UiElement* Visit(const Node& node, Vec2 screen) const;
    static UiControl* OwningControl(const UiElement& element);
    static ScrollPage* OwningPage(const UiElement& element);

    std::vector<Canvas*> canvases_;
    mutable std::vector<Canvas*> hitOrder_;  // scratch for ElementAt; capacity kept
    std::uint64_t nextSerial_ = 1;
    Vec2 screenSize_;

    HeadlessFontMetrics headless_;
    const FontMetrics* metrics_ = &headless_;

    UiControl* pressed_ = nullptr;
    ScrollPage* page_ = nullptr;
    TextInput* focused_ = nullptr;
    const UiControl* lastClicked_ = nullptr;  // identity only
    std::uint64_t clicks_ = 0;
    Vec2 downPosition_;
    Vec2 lastPosition_;
    float dragThreshold_ = 12.0f;
    bool dragging_ = false;
    mutable bool pressOverUi_ = false;
    mutable std::uint64_t pressFrame_ = 0;  // frame whose press pressOverUi_ describes
};

}  // namespace tolvar
