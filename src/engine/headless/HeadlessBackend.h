#pragma once
// The backend with no window: the caller chooses each frame's time and scripts the pointer.
// Tests, the simulator and tools run the whole game on it; it draws nothing, but the sorted
// draw list is there to inspect.
//
//     HeadlessBackend backend;               // 1920 x 1080 pixels, camera 10 units tall
//     auto& c = backend.Root().CreateChild("x").AddComponent<Thing>();
//     backend.PressAtWorld({0, -3, 0});      // applied at the start of the next frame
//     backend.StepFrame();                   // down + held in this frame
//     backend.MoveTo({900, 300});
//     backend.StepFrames(3);                 // held
//     backend.Release();
//     backend.StepFrame();                   // up in this frame
//
// Pointer events queue into the engine's input and are applied when the next frame starts, one
// press or release per frame (see Input), exactly as a device's events would be.

#include <algorithm>
#include <functional>

#include "engine/core/DrawList.h"
#include "engine/core/Engine.h"

namespace tolvar {

class HeadlessBackend {
public:
    static constexpr float kDefaultFrameTime = 1.0f / 60.0f;

    explicit HeadlessBackend(int screenWidth = 1920, int screenHeight = 1080);

    Engine& GetEngine() { return engine_; }
    Node& Root() { return engine_.Root(); }
    Camera& GetCamera() { return engine_.GetCamera(); }

    // ---- time ----
    void StepFrame(float frameTime = kDefaultFrameTime) { engine_.Step(frameTime); }
    void StepFrames(int count, float frameTime = kDefaultFrameTime);
    // Frames of frameTime until at least `seconds` of frame time have passed; returns how many.
    int StepSeconds(float seconds, float frameTime = kDefaultFrameTime);
    // Frames until the condition holds after a frame, at most maxFrames; true when it held.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames, float frameTime = kDefaultFrameTime);

    // ---- pointer script (screen pixels, origin bottom left, y up) ----
    void PressAt(Vec2 screen);
    void MoveTo(Vec2 screen);
    void Release();  // where the pointer is
    void ReleaseAt(Vec2 screen);
    void PressAtWorld(Vec3 world) { PressAt(ScreenPointOf(world)); }
    void MoveToWorld(Vec3 world) { MoveTo(ScreenPointOf(world)); }
    // The script's view: pressed and not yet released.
    bool Pressed() const { return pressed_; }
    Vec2 PointerAt() const { return pointer_; }
    Vec2 ScreenPointOf(Vec3 world) const { return engine_.GetCamera().WorldToScreen(world).XY(); }

    // ---- lifecycle ----
    void GoToBackground() { engine_.NotifyAppBackground(); }
    void ReturnFromBackground() { engine_.NotifyAppReturn(); }

    // The sprites as they would be drawn now.
    const DrawList& BuildDrawList();

private:
    Engine engine_;
    DrawList drawList_;
    Vec2 pointer_;
    bool pressed_ = false;
};

}  // namespace tolvar
