/*
 * Routes pointer and keyboard input to the controls of all registered canvases. Each frame the
 * screen size is checked first, then the pointer is handled, then focus is dropped if its input
 * can no longer be used. A press is remembered as a control and a scroll page side by side, and
 * later movement decides between click and drag. Hit tests sort the canvases and walk each node
 * tree from the top down. The remembered pointers are not owned; destroy notices clear them.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/ScrollPage.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiElement.h"

namespace tolvar {

UiSystem::UiSystem() : Component(FrameSteps::Update) { hitOrder_.reserve(8); }

UiSystem::~UiSystem() {
    // Canvases that outlive us (engine teardown frees nodes in any order) must not call back.
    for (Canvas* canvas : canvases_) canvas->system_ = nullptr;
}

void UiSystem::OnAttach(Engine& engine) {
    engine.AddDestroyListener(*this);
    RefreshScreenSize();
}

void UiSystem::OnDetach(Engine& engine) {
    engine.RemoveDestroyListener(*this);
    // With the listener removed, no destroy notice would clear these pointers any more, so they
    // are dropped here without calling the controls.
    pressed_ = nullptr;
    page_ = nullptr;
    focused_ = nullptr;
}

// ---- canvases ----------------------------------------------------------------------------------

RectNode& UiSystem::CreateScreenCanvas(Node& parent, std::string name, const CanvasSettings& settings) {
    RectNode& root = RectNode::Create(parent, std::move(name));
    Canvas& canvas = root.AddComponent<Canvas>(*this, CanvasSpace::Screen, settings);
    root.SetCanvasRoot(&canvas);
    // Update lays canvases out only when the screen size changes, so one created in between must
    // be given the current size here.
    canvas.SetScreenSize(CurrentScreenSize());
    return root;
}

RectNode& UiSystem::CreateWorldCanvas(Node& parent, std::string name, Vec2 size, int sortOrder) {
    RectNode& root = RectNode::Create(parent, std::move(name));
    CanvasSettings settings;
    settings.referenceSize = size;
    settings.sortOrder = sortOrder;
    Canvas& canvas = root.AddComponent<Canvas>(*this, CanvasSpace::World, settings);
    root.SetCanvasRoot(&canvas);
    root.SetLayout(RectLayout::Fixed({0.5f, 0.5f}, size));
    return root;
}

Canvas* UiSystem::FindCanvas(std::string_view name) const {
    for (Canvas* canvas : canvases_) {
        if (canvas->GetNode().Name() == name) return canvas;
    }
    return nullptr;
}

void UiSystem::Register(Canvas& canvas) {
    // Serials only rise, which lets ElementAt put the newer of two canvases with equal sort order
    // on top.
    canvas.serial_ = nextSerial_++;
    canvases_.push_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) {
    std::erase(canvases_, &canvas);
    canvas.system_ = nullptr;
}

Vec2 UiSystem::CurrentScreenSize() const {
    if (const Engine* engine = GetEngine()) {
        const Camera& camera = engine->GetCamera();
        return {static_cast<float>(camera.ScreenWidth()), static_cast<float>(camera.ScreenHeight())};
    }
    // Without an engine the last size taken stands in, or 1080 by 1920 when there is none yet.
    return screenSize_.x > 0.0f ? screenSize_ : Vec2{1080.0f, 1920.0f};
}

void UiSystem::RefreshScreenSize() {
    screenSize_ = CurrentScreenSize();
    for (Canvas* canvas : canvases_) {
        if (canvas->Space() == CanvasSpace::Screen && canvas->ScreenSize() != screenSize_) canvas->SetScreenSize(screenSize_);
    }
}

// ---- frame -------------------------------------------------------------------------------------

void UiSystem::Update() {
    if (CurrentScreenSize() != screenSize_) RefreshScreenSize();
    HandlePointer();
    // Checked after the pointer, since a click handler may just have disabled or hidden the
    // focused input.
    if (focused_ != nullptr && !focused_->IsInteractableInHierarchy()) Focus(nullptr);
}

void UiSystem::HandlePointer() {
    const Engine* engine = GetEngine();
    if (engine == nullptr) return;
    const Input& input = engine->GetInput();
    const Vec2 position = input.PointerPosition();

    if (input.PointerDown()) {
        // Drops what is left of an earlier press whose release was not seen.
        CancelPress();
        UiElement* element = ElementAt(position);
        pressOverUi_ = element != nullptr;
        pressFrame_ = engine->GetTime().FrameCount();
        UiControl* control = element != nullptr ? OwningControl(*element) : nullptr;
        // A press on empty space gives a null control, so it ends the edit as well.
        if (focused_ != nullptr && control != focused_) Focus(nullptr);
        // A control that is not interactable still absorbs the press: the search has already
        // stopped at it and no control further up is tried.
        if (control != nullptr && control->IsInteractableInHierarchy()) {
            pressed_ = control;
            pressed_->SetPressed(true);
        }
        ScrollPage* page = element != nullptr ? OwningPage(*element) : nullptr;
        // The page is kept along with the pressed control, so a press on a button inside a list
        // can still turn into a scroll.
        if (page != nullptr && page->Draggable() && FadeGroup::InteractableAt(page->GetNode())) page_ = page;
        downPosition_ = lastPosition_ = position;
        return;
    }

    if (input.PointerHeld()) {
        if (pressed_ != nullptr && !pressed_->IsInteractableInHierarchy()) {
            pressed_->SetPressed(false);
            pressed_ = nullptr;
        }
        // A still pointer costs no hit test. In return, the pressed look does not react to
        // elements moving beneath it until the pointer itself moves.
        if (position == lastPosition_) return;
        // With the default threshold of 12, a move of exactly 12 pixels is still a press. For a
        // pointer at y 100, 110, then 115, the drag starts in the third frame and the page is
        // given only the step from 110 to 115.
        if (page_ != nullptr && !dragging_ && Distance(position, downPosition_) > dragThreshold_) {
            dragging_ = true;
            if (pressed_ != nullptr) pressed_->SetPressed(false);
            pressed_ = nullptr;
        }
        if (dragging_ && page_ != nullptr) page_->DragScreen(lastPosition_, position);
        // Leaving the control only turns its pressed look off; the press is kept, so coming back
        // turns it on again.
        if (pressed_ != nullptr) pressed_->SetPressed(ControlAt(position) == pressed_);
        lastPosition_ = position;
        return;
    }

    if (input.PointerUp()) {
        // The press state is cleared before the handler runs, so code called from the click finds
        // no press in progress.
        UiControl* control = pressed_;
        pressed_ = nullptr;
        page_ = nullptr;
        dragging_ = false;
        if (control == nullptr) return;
        control->SetPressed(false);
        if (control->IsInteractableInHierarchy() && ControlAt(position) == control) {
            ++clicks_;
            // Recorded before delivery, because the click may destroy the control; nothing after
            // DeliverClick touches it.
            lastClicked_ = control;
            control->DeliverClick();
        }
        return;
    }

    // Neither held nor released: the pointer was reset (focus lost) without a release.
    CancelPress();
}

void UiSystem::CancelPress() {
    if (pressed_ != nullptr) pressed_->SetPressed(false);
    pressed_ = nullptr;
    page_ = nullptr;
    dragging_ = false;
}

void UiSystem::OnComponentDestroyed(Component& component) {
    // The component is going away, so its pointer is only compared and cleared, and no method is
    // called on it.
    if (pressed_ != nullptr && static_cast<Component*>(pressed_) == &component) pressed_ = nullptr;
    if (page_ != nullptr && static_cast<Component*>(page_) == &component) {
        page_ = nullptr;
        dragging_ = false;
    }
    if (focused_ != nullptr && static_cast<Component*>(focused_) == &component) focused_ = nullptr;
}

// ---- hit tests ---------------------------------------------------------------------------------

UiElement* UiSystem::ElementAt(Vec2 screen) const {
    // Sorts a copy, because Canvases() promises creation order.
    hitOrder_.assign(canvases_.begin(), canvases_.end());
    std::sort(hitOrder_.begin(), hitOrder_.end(), [](const Canvas* a, const Canvas* b) {
        // Screen canvases come before world ones whatever their sort order: a screen canvas at 0
        // is tested before a world canvas at 10. Within one space the higher order wins, then the
        // higher serial.
        if (a->Space() != b->Space()) return a->Space() == CanvasSpace::Screen;
        if (a->SortOrder() != b->SortOrder()) return a->SortOrder() > b->SortOrder();
        return a->Serial() > b->Serial();
    });
    for (const Canvas* canvas : hitOrder_) {
        if (!canvas->IsActiveAndEnabled()) continue;
        if (UiElement* hit = Visit(canvas->GetNode(), screen)) return hit;
    }
    return nullptr;
}

UiElement* UiSystem::Visit(const Node& node, Vec2 screen) const {
    if (!node.ActiveInHierarchy()) return nullptr;
    // A group that lets input through hides its own node as well as everything below it.
    if (const FadeGroup* group = FadeGroup::On(node); group != nullptr && !group->BlocksInput()) return nullptr;

    // Content may reach past a clipping page, so a point outside the page rules out the children.
    // The node's own components are still tested below.
    bool childrenShown = true;
    for (std::size_t i = 0; i < node.ComponentCount() && childrenShown; ++i) {
        const auto* page = UiElement::Live<ScrollPage>(node.ComponentAt(i), UiRole::Page);
        if (page != nullptr && page->IsActiveAndEnabled() && page->ClipsContent() && page->Rect() != nullptr &&
            !page->Rect()->ContainsScreenPoint(screen)) {
            childrenShown = false;
        }
    }
    if (childrenShown) {
        // Children are tested before their parent and the last child first, so a later sibling
        // counts as lying above an earlier one.
        for (std::size_t i = node.ChildCount(); i-- > 0;) {
            if (UiElement* hit = Visit(node.Child(i), screen)) return hit;
        }
    }
    // Whether the node is active was settled on entry, so only the component's own state is
    // checked. If several on one node qualify, the first added to the list wins.
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        auto* element = UiElement::Of(node.ComponentAt(i));
        if (element != nullptr && element->Enabled() && !element->IsDestroyed() && element->CatchesPointer() &&
            element->Rect() != nullptr && element->Rect()->ContainsScreenPoint(screen)) {
            return element;
        }
    }
    return nullptr;
}

UiControl* UiSystem::OwningControl(const UiElement& element) {
    // Starts at the element's own node and does not climb past its canvas. Disabled controls are
    // skipped, so unlike a non-interactable one they let the press reach a control higher up.
    for (const Node* n = &element.GetNode(); n != nullptr; n = n->Parent()) {
        for (std::size_t i = 0; i < n->ComponentCount(); ++i) {
            UiElement* e = UiElement::Of(n->ComponentAt(i));
            if (e == nullptr) continue;
            if (auto* control = UiElement::Live<UiControl>(*e, UiRole::Control)) return control;
            if (e->Is(UiRole::Canvas)) return nullptr;
        }
    }
    return nullptr;
}

ScrollPage* UiSystem::OwningPage(const UiElement& element) {
    // The same climb for pages: with nested pages the innermost enabled one takes the drag.
    for (const Node* n = &element.GetNode(); n != nullptr; n = n->Parent()) {
        for (std::size_t i = 0; i < n->ComponentCount(); ++i) {
            UiElement* e = UiElement::Of(n->ComponentAt(i));
            if (e == nullptr) continue;
            if (auto* page = UiElement::Live<ScrollPage>(*e, UiRole::Page)) return page;
            if (e->Is(UiRole::Canvas)) return nullptr;
        }
    }
    return nullptr;
}

UiControl* UiSystem::ControlAt(Vec2 screen) const {
    const UiElement* element = ElementAt(screen);
    return element != nullptr ? OwningControl(*element) : nullptr;
}

bool UiSystem::PointerOverUi() const {
    const Engine* engine = GetEngine();
    return engine != nullptr && ElementAt(engine->GetInput().PointerPosition()) != nullptr;
}

bool UiSystem::PressBeganOverUi() const {
    const Engine* engine = GetEngine();
    if (engine == nullptr) return false;
    const Input& input = engine->GetInput();
    // Asked before this frame's Update ran: look now, so the answer is about this press.
    if (input.PointerDown() && pressFrame_ != engine->GetTime().FrameCount()) {
        // HandlePointer has not seen this press yet. The answer is stored with its frame number,
        // so asking again in the same frame needs no second hit test.
        pressOverUi_ = ElementAt(input.PointerPosition()) != nullptr;
        pressFrame_ = engine->GetTime().FrameCount();
    }
    return pressOverUi_;
}

// ---- keyboard ----------------------------------------------------------------------------------

void UiSystem::Focus(TextInput* input) {
    if (input == focused_) return;
    TextInput* previous = focused_;
    // Switched before either input is told, so code run by those calls already sees the new focus.
    focused_ = input;
    if (previous != nullptr) previous->SetFocusedState(false);
    if (input != nullptr) input->SetFocusedState(true);
}

void UiSystem::TypeText(std::string_view utf8) {
    if (focused_ != nullptr && focused_->IsInteractableInHierarchy()) focused_->Insert(utf8);
}

void UiSystem::PressKey(UiKey key) {
    if (focused_ == nullptr) return;
    switch (key) {
        case UiKey::Backspace:
            if (focused_->IsInteractableInHierarchy()) focused_->DeleteBack();
            break;
        case UiKey::Enter: {
            TextInput* input = focused_;
            input->Submit();
            // Submit may move the focus, for example to the next field, or destroy the input,
            // which clears focused_. Focus is dropped only if this input still holds it.
            if (focused_ == input) Focus(nullptr);
            break;
        }
        case UiKey::Escape:
            Focus(nullptr);
            break;
    }
}

}  // namespace tolvar
