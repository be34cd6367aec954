/*
 * Drives the UI through queued pointer input and UI key calls, stepping frames so the engine
 * handles them. Nodes are looked up by path or name across the canvases, and a control is tapped
 * at the centre of its rect. The typing, choice and toggle helpers build on Tap and judge success
 * by the state the control or UI system ends in, not by Tap's result.
 */
#include "support/UiDriver.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ChoiceControl.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf8.h"

namespace tolvar {

UiDriver::UiDriver(Engine& engine, UiSystem& ui, StepFunction step)
    : engine_(engine), ui_(ui), step_(std::move(step)) {
    // The default step captures this, so the driver must stay at the same address while it is in
    // use.
    if (!step_) step_ = [this] { engine_.Step(1.0f / 60.0f); };
}

void UiDriver::StepFrame() { step_(); }

// ---- finding -----------------------------------------------------------------------------------

Node* UiDriver::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // For "/Menu/Play" the slash is gone by now, first is "Menu" and the canvas of that name is
    // searched for "Play"; plain "Menu" gives the canvas node itself.
    const std::string_view first = path.substr(0, path.find('/'));
    for (const Canvas* canvas : ui_.Canvases()) {
        const Node& root = canvas->GetNode();
        if (root.Name() == first) {
            if (first.size() == path.size()) return const_cast<Node*>(&root);
            if (Node* found = root.Find(path.substr(first.size() + 1))) return found;
        }
    }
    // Tried only after no canvas matched by name: the whole path is now taken as relative to each
    // canvas root, and the first hit wins.
    for (const Canvas* canvas : ui_.Canvases()) {
        if (Node* found = canvas->GetNode().Find(path)) return found;
    }
    return nullptr;
}

Node* UiDriver::FindByName(std::string_view name) const {
    for (const Canvas* canvas : ui_.Canvases()) {
        if (Node* found = canvas->GetNode().FindInDescendants(name)) return found;
    }
    return nullptr;
}

// ---- pointer -----------------------------------------------------------------------------------

Vec2 UiDriver::CentreOf(const UiControl& control) {
    const RectNode* rect = control.Rect();
    if (rect == nullptr) return {};
    Vec2 corners[4];
    rect->ScreenCorners(corners);
    return (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
}

// Gives the first obstacle found, or an empty string if there is none. The rect check comes first
// because CentreOf has no real point to offer without one.
std::string UiDriver::WhyNotTappable(const UiControl& control) const {
    if (control.Rect() == nullptr) return "it is not on a rect node";
    if (!control.GetNode().ActiveInHierarchy()) return "its node is inactive";
    if (!control.Enabled()) return "it is disabled";
    if (!control.IsInteractableInHierarchy()) return "it is not interactable";
    const UiControl* top = ui_.ControlAt(CentreOf(control));
    if (top != &control) {
        return top != nullptr ? "another control is over it: " + top->GetNode().Name()
                              : "something that is not a control covers it, or it has no area";
    }
    return {};
}

// Press and release go into separate frames. True means some click was delivered during them,
// whichever control received it.
bool UiDriver::TapAt(Vec2 screen) {
    const std::uint64_t before = ui_.ClicksDelivered();
    Input& input = engine_.GetInput();
    input.QueuePress(screen);
    StepFrame();
    input.QueueRelease(screen);
    StepFrame();
    return ui_.ClicksDelivered() > before;
}

bool UiDriver::Tap(const UiControl& control) {
    // Compared by identity only: the click may destroy the control.
    const UiControl* target = &control;
    const std::uint64_t before = ui_.ClicksDelivered();
    const Vec2 centre = CentreOf(control);
    Input& input = engine_.GetInput();
    input.QueuePress(centre);
    StepFrame();
    // Read while the pointer is still held, before the release frame can change it.
    const bool pressed = ui_.PressedControl() == target;
    input.QueueRelease(centre);
    StepFrame();
    // The count must have grown as well, because LastClicked could still name this control from an
    // earlier tap.
    return pressed && ui_.ClicksDelivered() > before && ui_.LastClicked() == target;
}

bool UiDriver::Tap(std::string_view path) {
    Node* node = Find(path);
    const UiControl* control = node != nullptr ? node->GetComponent<UiControl>() : nullptr;
    // An unknown path or a node without a control gives false, and no frame is stepped.
    return control != nullptr && Tap(*control);
}

void UiDriver::Drag(Vec2 from, Vec2 to, int frames) {
    // Also keeps the division below away from zero. With 4 frames the moves land at 0.25, 0.5,
    // 0.75 and exactly at the end point, and the whole drag takes 6 steps.
    if (frames < 1) frames = 1;
    Input& input = engine_.GetInput();
    input.QueuePress(from);
    StepFrame();
    for (int i = 1; i <= frames; ++i) {
        input.QueueMove(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        StepFrame();
    }
    input.QueueRelease(to);
    StepFrame();
}

// ---- keyboard and entries ----------------------------------------------------------------------

bool UiDriver::Type(TextInput& input, std::string_view text, bool clearFirst, bool submit) {
    if (ui_.FocusedInput() != &input) Tap(input);
    // Without focus the keys would not reach this input, so nothing is typed.
    if (ui_.FocusedInput() != &input) return false;
    if (clearFirst) {
        // One Backspace per code point, not per byte: a two-byte "é" needs one press.
        for (std::size_t n = Utf8::CountCodePoints(input.GetText()); n > 0; --n) ui_.PressKey(UiKey::Backspace);
    }
    ui_.TypeText(text);
    if (submit) ui_.PressKey(UiKey::Enter);
    StepFrame();
    return true;
}

bool UiDriver::Choose(ChoiceControl& choice, int index) {
    // Taps the entry when it has a toggle; otherwise the index is set directly, with no pointer
    // input and no frame stepped.
    if (Toggle* toggle = choice.EntryToggle(index)) {
        Tap(*toggle);
    } else {
        choice.SetSelectedIndex(index);
    }
    return choice.SelectedIndex() == index;
}

bool UiDriver::SetToggle(Toggle& toggle, bool on) {
    // A tap is sent only when the state differs, since it would flip a toggle that is already
    // right.
    if (toggle.IsOn() != on) Tap(toggle);
    return toggle.IsOn() == on;
}

}  // namespace tolvar
