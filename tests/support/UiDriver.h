#pragma once
// Operating the UI like a player, for tests and the headless game fixture: find controls by path,
// tap them, type into fields and pick entries, all through the real pointer and keyboard
// dispatch (queued pointer events and whole frames), so a control that a player could not reach
// (hidden, covered, disabled, not interactable) does not respond to the driver either.
//
// The driver steps frames through the function it is given (the headless backend's step, or by
// default the engine's own Step at 1/60 s). A tap is a press in one frame and a release in the
// next, at the control's centre.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace tolvar {

class ChoiceControl;
class Engine;
class TextInput;
class Toggle;
class UiControl;
class UiSystem;

class UiDriver {
public:
    using StepFunction = std::function<void()>;

    UiDriver(Engine& engine, UiSystem& ui, StepFunction step = {});

    // ---- finding ----
    // A node by path: either from a canvas root ("Settings/MainMenu/Deck_UI", the first part
    // naming the canvas) or below any canvas root ("MainMenu/Deck_UI"). Inactive nodes count.
    Node* Find(std::string_view path) const;
    // The first node of that name under any canvas, depth first.
    Node* FindByName(std::string_view name) const;
    template <class T>
    T* FindComponent(std::string_view path) const {
        Node* node = Find(path);
        return node != nullptr ? node->GetComponent<T>() : nullptr;
    }

    // ---- pointer ----
    // Taps a screen point; true when some control was clicked.
    bool TapAt(Vec2 screen);
    // Taps the control's centre; true when that control was clicked.
    bool Tap(const UiControl& control);
    // Taps the first control on the node at `path`; false when there is none.
    bool Tap(std::string_view path);
    // Press at `from`, move to `to` over `frames` frames, release there.
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    // The screen centre of a control's rectangle.
    static Vec2 CentreOf(const UiControl& control);
    // Empty when the control would take a tap at its centre now, else why not (for messages).
    std::string WhyNotTappable(const UiControl& control) const;

    // ---- keyboard and entries ----
    // Taps the field to focus it, optionally deletes what it holds, types the text and, when
    // asked, presses Enter. True when the field was focused.
    bool Type(TextInput& input, std::string_view text, bool clearFirst = true, bool submit = false);
    // Taps the entry's toggle when it has one; a text-only control is set by code. True when the
    // index is selected afterwards.
    bool Choose(ChoiceControl& choice, int index);
    // Taps the toggle if it is not in the wanted state; true when it is afterwards.
    bool SetToggle(Toggle& toggle, bool on);

    void StepFrame();

private:
    Engine& engine_;
    UiSystem& ui_;
    StepFunction step_;
};

}  // namespace tolvar
