#pragma once
// A small UI scene for the UI tests: an engine with a portrait window, its UI system first in the
// update order, one screen canvas, and helpers that build buttons and step frames.

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "support/UiDriver.h"
#include "engine/ui/UiSystem.h"

namespace tolvar::ui_test {

struct UiTestScene {
    Engine engine;
    UiSystem& ui;
    RectNode& canvas;
    UiDriver driver;

    explicit UiTestScene(int width = 1080, int height = 1920)
        : ui(InitEngine(engine, width, height).Root().AddComponent<UiSystem>()),
          canvas(ui.CreateScreenCanvas(engine.Root(), "Overlay")),
          driver(engine, ui) {
        Step();
    }

    void Step(float dt = 1.0f / 60.0f) { engine.Step(dt); }

    // A button with an image over the given rectangle, and a counter of its clicks.
    Button& MakeButton(Node& parent, std::string name, const RectLayout& layout, int* clicks = nullptr) {
        RectNode& node = RectNode::Create(parent, std::move(name), layout);
        node.AddComponent<Image>();
        Button& button = node.AddComponent<Button>();
        if (clicks != nullptr) button.Clicked().Add([clicks] { ++*clicks; });
        return button;
    }

    // Press in one frame, release in the next.
    void TapAt(Vec2 press, Vec2 release) {
        engine.GetInput().QueuePress(press);
        Step();
        engine.GetInput().QueueRelease(release);
        Step();
    }
    void TapAt(Vec2 p) { TapAt(p, p); }

private:
    static Engine& InitEngine(Engine& e, int width, int height) {
        e.GetCamera().SetScreenSize(width, height);
        return e;
    }
};

}  // namespace tolvar::ui_test
