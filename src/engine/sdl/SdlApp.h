#pragma once
// The desktop backend's window and run loop: one SDL window (or, offscreen, a software surface)
// showing one Engine's scene and UI, with the mouse and touch as the engine's one pointer, the
// keyboard's Escape as the device back key, typing forwarded to the focused UI text input, the
// toasts drawn as an in-game notice, and frame timings for `--stats`.
//
//     std::string error;
//     auto app = SdlApp::Create(options, &error);   // null and a message when it cannot start
//     Engine engine;                                 // the app outlives the engine it serves
//     app->SetUi(&ui);                               // draws it and gives it the real fonts
//     app->Run(engine);                              // until the window is closed
//
// One frame (RunFrame): the window's events go to the engine's input and the UI; the main-thread
// queue is drained; the scene's size follows the window; Engine::Step runs with the real time
// since the last frame, with this app as its draw hook for that step. The hook compares the
// frame's footprints with the last drawn frame's (FrameDamage): when nothing changed nothing is
// drawn or presented; on the software renderer a small change redraws and presents only the
// changed rectangles; otherwise the whole frame is drawn and presented.
// The frame rate follows the display (vsync) unless SetTargetFps asks for another; a frame not
// paced by vsync (the software renderer, or nothing presented) sleeps until the next is due or
// input arrives (SDL_WaitEventTimeout), so a still table costs next to nothing. Once the picture
// has been still for kStillBeforeSlowing, frames come at most kStillFrame apart (sooner when a
// tween or routine is due, at once on input); each frame's time is what passed, below the cap.
// While the picture changes at a steady pace slower than the display's (only a timer's bar
// creeping), a frame sleeps until about when the next change is due.
//
// Renderer: on a machine without a GPU render node the window draws in software from the start,
// without loading OpenGL; with one, SDL's accelerated renderer is taken, unless it turns out to
// be OpenGL rasterised on the CPU. SDL_RENDER_DRIVER, when set, decides instead.
// Lifecycle: minimising or hiding the window delivers "app goes to background", restoring it
// (or it being shown or focused again while not minimised) delivers "app returns"; closing the
// window delivers "goes to background" before Run returns, so quitting saves like leaving the
// app does. While in the background no frame runs and the loop waits for window events.
// GoHome (HomeScreen) minimises the window. A quit asked during a frame (a button's handler)
// ends that frame and delivers "goes to background" all the same.
//
// SDL is process-wide, so at most one SdlApp lives at a time (Create fails for a second one).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DrawHook.h"
#include "engine/core/DrawList.h"
#include "engine/core/Math.h"
#include "engine/io/Resources.h"
#include "engine/platform/HomeScreen.h"
#include "engine/sdl/FrameDamage.h"
#include "engine/platform/WindowPlacement.h"
#include "engine/sdl/FrameStats.h"
#include "engine/sdl/SteadyPace.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlScreenMapping.h"
#include "engine/ui/UiDrawList.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Rect;
union SDL_Event;

namespace tolvar {

class Engine;
class MainThreadQueue;
class NoticeToast;
class SdlDecodeQueue;
class SdlGlyphAtlas;
class SdlRenderer;
class SdlTextureCache;
class SoundClipPlayer;
class TextInput;
class UiSystem;

struct SdlAppOptions {
    std::string title = "Tolvar";
    // The window's icon, a sprite path under the assets folder; empty or missing: the system's.
    std::string iconSprite;
    int width = 1600;   // window size in points (the drawable may be larger on high-DPI screens)
    int height = 900;
    // Placed by WindowPlacement from `remembered` and the displays' usable areas, ignoring width
    // and height. Otherwise width and height are checked against the displays (Create fails
    // beyond them) and fitted to the usable area.
    bool fitToDisplay = false;
    std::optional<WindowPlacement::Geometry> remembered;
    bool fullscreen = false;
    // No window: draw into a software surface of width x height (screenshots, tests, no display).
    bool offscreen = false;
    bool vsync = true;
    // The aspect ratios the game lays itself out for; outside them the scene is letterboxed.
    float minAspect = 4.0f / 3.0f;
    float maxAspect = 21.0f / 9.0f;
    Color background = Color::Black();
    // A sprite path the first frame draws (the felt): decoded on a worker while SDL and the
    // window start, on the software renderer. Empty: none.
    std::string firstArt;
    // The pictures the frames after it draw (the dealt table), in the order they are needed:
    // queued at once, for the threads already decoding the icon and the felt while SDL and
    // the window start (more threads then slowed those more than they gained), and for all of
    // them once the window shows its background. What the game does not ask for is let go
    // (SdlTextureCache::DropUnclaimedAhead).
    std::vector<std::string> aheadArt;
    std::filesystem::path fontFolder = SdlFonts::kSystemFontFolder;
    // Null: found by Resources::Open (TOLVAR_ASSETS_DIR, next to the program, the install prefix).
    std::optional<std::filesystem::path> assetsFolder;
};

class SdlApp final : public DrawHook, public HomeScreen {
public:
    static std::unique_ptr<SdlApp> Create(const SdlAppOptions& options, std::string* error = nullptr);
    ~SdlApp() override;
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // ---- what the app serves (none owned; each must stay valid while frames run) ----
    // Draws the UI after the scene and forwards typing to it; gives it the real font metrics,
    // which it keeps: an app that goes before its UI unsets it first (SetUi(nullptr)). The
    // destructor does not reach the UI, so an engine (and its UI) may also go first.
    void SetUi(UiSystem* ui);
    void SetToast(NoticeToast* toast) { toast_ = toast; }
    void SetMainThreadQueue(MainThreadQueue* queue) { mainQueue_ = queue; }
    // Called (between frames) when the device back key goes down: Escape, or the system's back
    // key. While a UI text input has focus, Escape ends its editing instead.
    void SetBackKeyHandler(std::function<void()> handler) { backKey_ = std::move(handler); }
    // Called (between frames) for every other key pressed down, with the key's name as SDL
    // spells it ("Space", "Return", "Backspace", "Z", ...) and whether Ctrl is held; not for
    // auto-repeats, nor while a UI text input has focus (the keys are then its own). Tab is the
    // exception: it ends the edit and comes as "Tab", or "Shift+Tab" with Shift held, repeats
    // included, so holding it walks the controls.
    using KeyHandler = std::function<void(std::string_view keyName, bool ctrl)>;
    void SetKeyHandler(KeyHandler handler) { keyHandler_ = std::move(handler); }
    // Called (between frames) for the mouse wheel, in notches: positive turned away from the
    // player (the page shows what is further up), whatever the system's natural scrolling.
    void SetWheelHandler(std::function<void(float notches)> handler) { wheelHandler_ = std::move(handler); }
    // Called after every frame that presented a picture (for figures: when the table shows).
    void SetPresentedHandler(std::function<void()> handler) { presented_ = std::move(handler); }

    // ---- running ----
    void Run(Engine& engine);
    // One frame; false once quitting was asked for (the engine has then been sent to the
    // background).
    bool RunFrame(Engine& engine);
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // 0 (the default) follows the display's refresh rate; otherwise at most this many frames a
    // second (values are clamped to 1..1000).
    void SetTargetFps(int fps);
    int TargetFps() const { return targetFps_; }
    // Above 0: every frame steps the game by this many seconds and none waits, whatever the
    // clock says, so that a picture taken at a given game time is the same on every run.
    void SetFixedFrameTime(double seconds) { fixedFrame_ = seconds > 0.0 ? seconds : 0.0; }
    int DisplayRefreshRate() const;
    bool VsyncActive() const { return vsyncActive_; }

    // Where the system lists its GPUs' render nodes (renderD128, ...). With none there the
    // window draws in software without loading OpenGL, unless SDL_RENDER_DRIVER names one.
    static constexpr const char* kRenderNodeFolder = "/dev/dri";
    // Threads decoding art ahead while SDL starts and the window opens.
    static constexpr int kWorkersBeforeWindow = 2;
    static bool HasRenderNode(const std::filesystem::path& folder);

    // ---- window ----
    // The window's place while windowed (kept while it is fullscreen or maximised) and its state
    // now: what the next run opens with.
    WindowPlacement::Geometry Geometry() const;
    void ToggleFullscreen();
    bool IsFullscreen() const;
    bool IsOffscreen() const { return window_ == nullptr; }
    void GoHome() override;  // minimises the window
    const SdlScreenMapping& Mapping() const { return mapping_; }

    // Renders the engine's current state (without stepping it or presenting) and writes it as a
    // PNG. False with a message when the pixels cannot be read or the file not written.
    bool SaveScreenshot(const Engine& engine, const std::filesystem::path& file, std::string* error = nullptr);
    // Writes the picture as the last frame left it (on the software renderer: the redrawn parts
    // over what earlier frames drew), without drawing.
    bool SaveShownPicture(const std::filesystem::path& file, std::string* error = nullptr);

    // Software renderer: whether pixels a later opaque sprite covers are left out (see
    // SdlRenderer::SetSkipCovered).
    void SetSkipCoveredPixels(bool on);

    // ---- figures ----
    const FrameStats& Stats() const { return stats_; }
    // Seconds from Create to the first presented frame; negative before it.
    double TimeToFirstFrame() const { return timeToFirstFrame_; }
    std::uint64_t FramesPresented() const { return framesPresented_; }
    // What the last frame redrew: nothing (it was not presented), the changed parts, or all.
    FrameDamage::Result LastFrameDrawing() const { return changed_; }

    // ---- services of the backend ----
    SdlTextureCache& Textures() { return *textures_; }
    SdlFonts& Fonts() { return *fonts_; }
    SoundClipPlayer& Sounds() { return *sounds_; }
    const std::optional<Resources>& GetResources() const { return resources_; }

    // Applies one window event (RunFrame polls them; tests push their own).
    void HandleEvent(Engine& engine, const SDL_Event& event);
    // Whether the caret shows `elapsed` seconds after the field was focused or last typed in.
    static bool CaretVisible(double elapsed);
    // The notice's opacity `elapsed` seconds into a notice shown for `seconds`.
    static float NoticeAlpha(double elapsed, float seconds);

    void Draw(Engine& engine) override;

private:
    SdlApp();
    bool Init(const SdlAppOptions& options, std::string* error);
    void RefreshMapping(Engine* engine);
    void SyncTextInput();
    // Draws what changed since the last drawn frame (everything after an Invalidate).
    FrameDamage::Result RenderContent(const Engine& engine);
    // The surface the software renderer draws into; null on other renderers.
    SDL_Surface* SoftwareTarget() const;
    void UpdateNotice();
    // Taken from the decode queue when it was queued there (ticket), else decoded here.
    void SetWindowIcon(SdlDecodeQueue* ahead, std::size_t ticket);
    // The OpenGL driver's name when the renderer is OpenGL on a CPU rasteriser (and no renderer
    // was asked for by name), else empty.
    std::string SoftwareGlDriver() const;
    void HandleKey(Engine& engine, const SDL_Event& event);
    // After this long without a change on screen (and following the display's rate), frames
    // come at most kStillFrame apart. The game's own waits that count frame time in Update (a
    // computer seat's pause after the cards stop) fall well inside the first stretch, so they
    // keep their timing; the frame time stays below the engine's cap, so game time keeps up.
    // Still for longer (a panel waiting for a click), they come kLongStillFrame apart, still
    // below the cap: a wait counted in Update is then at most that late.
    static constexpr double kStillBeforeSlowing = 0.5;
    static constexpr double kStillFrame = 0.1;
    static constexpr double kLongStill = 3.0;
    // After a frame that presented nothing, the next comes up to this many display frames later.
    static constexpr double kQuietFrames = 2.0;
    static constexpr double kLongStillFrame = 0.3;
    // Presents at a steady pace (SteadyPace): the next frame sleeps until a little before the
    // next change is due (at most kStillFrame).
    // Sleeps until the next frame is due or input arrives (handled at once).
    void Pace(Engine& engine, std::uint64_t frameStart, bool presented);
    void Present();
    // Where the window opens; false with a message when a requested size does not fit.
    bool PlaceWindow(WindowPlacement::Geometry& placed, std::string* error) const;
    void TrackWindowedPlace();
    double Seconds(std::uint64_t from, std::uint64_t to) const;

    SdlAppOptions options_;
    WindowPlacement::Rect windowed_;  // the last place and size while neither fullscreen nor maximised
    SDL_Window* window_ = nullptr;
    SDL_Surface* offscreenSurface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::optional<Resources> resources_;
    std::unique_ptr<SdlFonts> fonts_;
    std::unique_ptr<SdlTextureCache> textures_;
    std::unique_ptr<SdlGlyphAtlas> glyphs_;
    std::unique_ptr<SdlRenderer> drawer_;
    std::unique_ptr<SoundClipPlayer> sounds_;
    SdlScreenMapping mapping_;
    DrawList drawList_;
    UiDrawList uiDrawList_;
    FrameDamage damage_;
    FrameDamage::Result changed_ = FrameDamage::Result::None;  // by the last frame's drawing
    std::vector<SDL_Rect> presentRects_;

    UiSystem* ui_ = nullptr;
    NoticeToast* toast_ = nullptr;
    MainThreadQueue* mainQueue_ = nullptr;
    std::function<void()> backKey_;
    KeyHandler keyHandler_;
    std::function<void(float)> wheelHandler_;
    std::function<void()> presented_;

    struct Notice {
        std::string text;
        std::uint64_t shownAt = 0;
        float seconds = 0.0f;
        bool active = false;
    };
    Notice notice_;

    const TextInput* caretInput_ = nullptr;  // identity only: restarts the blink on a change
    std::uint64_t caretSince_ = 0;           // the caret shows solid from here, then blinks
    std::int64_t finger_ = -1;  // the touch that is the pointer; -1: none
    bool textInputOn_ = false;
    bool quitRequested_ = false;
    bool vsyncActive_ = false;
    bool softwareRenderer_ = false;
    bool drew_ = false;
    bool waited_ = false;  // the last frame ended in SDL_WaitEventTimeout
    int targetFps_ = 0;
    double fixedFrame_ = 0.0;
    std::uint64_t createdAt_ = 0;
    std::uint64_t lastFrame_ = 0;
    std::uint64_t lastPaced_ = 0;
    double stillSeconds_ = 0.0;  // since a frame last presented anything
    SteadyPace steadyPace_;
    bool changeDue_ = false;           // this frame slept until a change was due
    double timeToFirstFrame_ = -1.0;
    std::uint64_t framesPresented_ = 0;
    FrameStats stats_;
};

}  // namespace tolvar
