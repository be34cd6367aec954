#pragma once
// The last step of every frame: a backend draws the engine's state (the SDL backend builds the
// engine's draw list and renders it, then the UI). The headless backend installs none.

namespace tolvar {

class Engine;

class DrawHook {
public:
    virtual ~DrawHook() = default;
    virtual void Draw(Engine& engine) = 0;
};

}  // namespace tolvar
