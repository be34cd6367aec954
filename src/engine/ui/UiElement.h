#pragma once
// The base of every UI component: something that lives on a RectNode and may catch the pointer.
//
// The pointer hits the topmost element that catches it (UiSystem): graphics that block the
// pointer (an image, a text marked so) and every control (a control catches presses over its own
// rectangle even with no image). Walking up from the element hit, the first control found is the
// one pressed; an image over a button with no control of its own therefore passes the press to
// the button, and a panel's background image swallows presses meant for the table below it.
//
// UI components belong on RectNodes; one on a plain node has no rectangle and catches nothing
// (a fade group is the exception: it works on any node).
//
// Each element declares its roles, so walks over the tree (hit tests, drawing, fade groups) tell
// what a component is with one type test instead of one per kind.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tolvar {

class Canvas;
class RectNode;
class UiSystem;

namespace UiRole {
inline constexpr std::uint8_t Graphic = 1;  // UiGraphic
inline constexpr std::uint8_t Control = 2;  // UiControl
inline constexpr std::uint8_t Page = 4;     // ScrollPage
inline constexpr std::uint8_t Group = 8;    // FadeGroup
inline constexpr std::uint8_t Canvas = 16;  // Canvas
}  // namespace UiRole

class UiElement : public Component {
public:
    // The component as a UI element, or null.
    static const UiElement* Of(const Component& component) {
        return component.IsUiElement() ? static_cast<const UiElement*>(&component) : nullptr;
    }
    static UiElement* Of(Component& component) {
        return component.IsUiElement() ? static_cast<UiElement*>(&component) : nullptr;
    }
    // The component as the UI type with that role (T must be the type the role names), or null;
    // destroyed and disabled components count as absent.
    template <class T>
    static T* Live(Component& component, std::uint8_t role) {
        UiElement* e = Of(component);
        return e != nullptr && e->Is(role) && e->Enabled() && !e->IsDestroyed() ? static_cast<T*>(e) : nullptr;
    }
    template <class T>
    static const T* Live(const Component& component, std::uint8_t role) {
        const UiElement* e = Of(component);
        return e != nullptr && e->Is(role) && e->Enabled() && !e->IsDestroyed() ? static_cast<const T*>(e) : nullptr;
    }
    bool Is(std::uint8_t role) const { return (roles_ & role) != 0; }

    // The node as a RectNode, or null when the component sits on a plain node.
    RectNode* Rect() const;
    Canvas* GetCanvas() const;
    UiSystem* System() const;

    // Takes part in hit tests (and so, while it is hit, keeps the pointer from what lies below).
    virtual bool CatchesPointer() const { return false; }
    // Enabled, on an active node, catching, and the screen point is inside its rectangle.
    bool HitsScreenPoint(Vec2 pixels) const;

protected:
    explicit UiElement(std::uint8_t roles = 0, FrameSteps steps = FrameSteps::None) : Component(steps), roles_(roles) {
        MarkUiElement();
    }

private:
    std::uint8_t roles_;
    mutable RectNode* rect_ = nullptr;
    mutable bool rectResolved_ = false;
};

}  // namespace tolvar
