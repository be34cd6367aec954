#include "engine/sdl/SdlApp.h"

// Sections: creation and teardown; the run loop; events; drawing and screenshots; window.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/NoticeToast.h"
#include "engine/sdl/PixelBuffer.h"
#include "engine/sdl/SdlDecodeQueue.h"
#include "engine/sdl/SdlGlyphAtlas.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlTextureCache.h"
#include "engine/sdl/SoundClipPlayer.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiSystem.h"

namespace tolvar {

namespace {

// The one documented single instance: SDL's state is process-wide.
std::atomic<bool> gAppLive{false};

// SDL's own allocator, under the one below.
SDL_malloc_func gSdlMalloc = nullptr;
SDL_calloc_func gSdlCalloc = nullptr;
SDL_realloc_func gSdlRealloc = nullptr;
SDL_free_func gSdlFree = nullptr;

// A picture SDL makes (a glyph page, 4 MB) is cleared as soon as it is allocated: its pages,
// faulted in one by one by that clear, took a third of the first dealt frame. They are taken
// on a few threads first.
void* SdlMalloc(std::size_t size) {
    constexpr std::size_t kTakenFrom = std::size_t{2} << 20;
    void* p = gSdlMalloc(size);
    if (p != nullptr && size >= kTakenFrom) PixelBuffer::TakePages(p, size);
    return p;
}

}  // namespace

// ---- creation and teardown -------------------------------------------------------------------

SdlApp::SdlApp() = default;

std::unique_ptr<SdlApp> SdlApp::Create(const SdlAppOptions& options, std::string* error) {
    bool expected = false;
    if (!gAppLive.compare_exchange_strong(expected, true)) {
        if (error != nullptr) *error = "an SDL window already exists in this process";
        return nullptr;
    }
    std::unique_ptr<SdlApp> app(new SdlApp());
    if (!app->Init(options, error)) return nullptr;  // the destructor undoes what Init did
    return app;
}

bool SdlApp::Init(const SdlAppOptions& options, std::string* error) {
    auto fail = [&](std::string message) {
        Log::Error(message);
        if (error != nullptr) *error = std::move(message);
        return false;
    };
    options_ = options;
    options_.width = std::max(options_.width, 1);
    options_.height = std::max(options_.height, 1);
    createdAt_ = SDL_GetPerformanceCounter();
    if (gSdlMalloc == nullptr) {
        SDL_GetMemoryFunctions(&gSdlMalloc, &gSdlCalloc, &gSdlRealloc, &gSdlFree);
        // Before SDL starts; what SDL allocated before is freed alike (the same allocator below).
        if (SDL_SetMemoryFunctions(SdlMalloc, gSdlCalloc, gSdlRealloc, gSdlFree) != 0) gSdlMalloc = nullptr;
    }
#if defined(__GLIBC__)
    // Pictures are let go once they are held at the size shown (SdlTextureCache): a fixed
    // threshold keeps every block that large in a mapping of its own, given back to the system
    // when freed; glibc's moving threshold put them on the heap, where freed ones stay resident.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif

    if (options_.assetsFolder) {
        resources_.emplace(*options_.assetsFolder);
    } else {
        resources_ = Resources::Open();
    }
    // The window's icon and the first frame's picture decode while SDL connects to the display
    // and the window opens.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // On no more threads until the window shows its background: more would take the cores SDL's
    // start and the display need on a busy machine.
    std::unique_ptr<SdlDecodeQueue> ahead;
    int aheadWorkers = 0;
    const auto queue = [&](const std::string& sprite, bool claimed) -> std::size_t {
        const std::optional<std::filesystem::path> file = resources_ ? resources_->FindSprite(sprite) : std::nullopt;
        if (!file) return 0;
        if (ahead == nullptr) {
            ahead = SdlTextureCache::MakeDecodeQueue();
            aheadWorkers = ahead->MaxWorkers();
            ahead->SetMaxWorkers(kWorkersBeforeWindow);
        }
        return ahead->Add(*file, claimed);
    };
    const std::size_t icon = !options_.offscreen && !options_.iconSprite.empty() ? queue(options_.iconSprite, true) : 0;
    if (!options_.firstArt.empty()) queue(options_.firstArt, false);

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // linear filtering: scaled cards stay smooth
    // Touches arrive as finger events; mouse events made up from them are ignored. Mouse events
    // must not also turn into touches (the default on phones), or a click would press twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        if (!options_.offscreen || SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
            return fail(std::string("SDL does not start: ") + SDL_GetError());
        }
    }
    if (TTF_Init() != 0) return fail(std::string("SDL_ttf does not start: ") + TTF_GetError());
    if (options_.offscreen) {
        offscreenSurface_ =
            SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (offscreenSurface_ == nullptr) return fail(std::string("offscreen surface: ") + SDL_GetError());
        renderer_ = SDL_CreateSoftwareRenderer(offscreenSurface_);
    } else {
        WindowPlacement::Geometry placed;
        std::string placeError;
        if (!PlaceWindow(placed, &placeError)) return fail(placeError);
        windowed_ = placed.window;
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options_.fullscreen || placed.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        if (placed.maximized) flags |= SDL_WINDOW_MAXIMIZED;
        window_ = SDL_CreateWindow(options_.title.c_str(), placed.window.x, placed.window.y, placed.window.w,
                                   placed.window.h, flags);
        if (window_ == nullptr) return fail(std::string("the window does not open: ") + SDL_GetError());
        // Below this nothing on the table is readable; a display smaller still gets all of itself.
        SDL_SetWindowMinimumSize(window_, std::min(WindowPlacement::kMinWidth, placed.window.w),
                                 std::min(WindowPlacement::kMinHeight, placed.window.h));
        SetWindowIcon(ahead.get(), icon);
        const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        const bool named = asked != nullptr && *asked != '\0';
        if (!named && !HasRenderNode(kRenderNodeFolder)) {
            // No GPU: asking SDL for an accelerated renderer would load OpenGL (and a CPU
            // rasteriser) only to find it slow, and remake the window for it.
            Log::Info("no GPU render node; using the software renderer");
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (renderer_ == nullptr) {
            renderer_ = SDL_CreateRenderer(window_, -1,
                                           SDL_RENDERER_ACCELERATED | (options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
        }
        if (renderer_ == nullptr) {
            Log::Info(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        } else if (const std::string driver = SoftwareGlDriver(); !driver.empty()) {
            // An OpenGL that rasterises on the CPU spends several cores on what our own software
            // path draws on a fraction of one; a renderer the user asked for by name is kept.
            Log::Info("OpenGL draws in software here (" + driver + "); using the software renderer");
            SDL_DestroyRenderer(renderer_);
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
            if (renderer_ == nullptr) {
                Log::Info(std::string("no software renderer (") + SDL_GetError() + "); back to OpenGL");
                renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED |
                                                                (options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
            }
        }
    }
    if (renderer_ == nullptr) return fail(std::string("no renderer: ") + SDL_GetError());
    if (window_ != nullptr) {
        SDL_RendererInfo made;
        if (SDL_GetRendererInfo(renderer_, &made) == 0 && SDL_strcmp(made.name, "software") == 0) {
            if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
                // Its shared pages, faulted in one by one as the background fills them, took
                // most of the time the window's first picture took.
                PixelBuffer::TakePages(surface->pixels,
                                       static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h));
            }
        }
        // The window shows its background at once; fonts and art load behind it.
        const auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        SDL_SetRenderDrawColor(renderer_, channel(options_.background.r), channel(options_.background.g),
                               channel(options_.background.b), 255);
        SDL_RenderClear(renderer_);
        SDL_RenderPresent(renderer_);
    }
    // The dealt table's art once the window shows its background: queued before SDL started,
    // its decoding slowed the window's mapping more than it sped the dealt table (measured).
    for (const std::string& sprite : options_.aheadArt) queue(sprite, false);
    if (ahead != nullptr) ahead->SetMaxWorkers(aheadWorkers);
    fonts_ = std::make_unique<SdlFonts>(options_.fontFolder,
                                        resources_ ? std::optional(resources_->Root()) : std::nullopt);
    std::string fontError;
    if (!fonts_->CheckDefault(&fontError)) return fail(fontError);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        // The software renderer reports vsync but presents at once, so it is paced by sleeping.
        softwareRenderer_ = SDL_strcmp(info.name, "software") == 0;
        vsyncActive_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !softwareRenderer_;
        Log::Info(std::string("renderer: ") + info.name + (vsyncActive_ ? ", vsync" : ""));
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    textures_ = std::make_unique<SdlTextureCache>(renderer_, resources_, std::move(ahead));
    glyphs_ = std::make_unique<SdlGlyphAtlas>(renderer_, *fonts_);
    drawer_ = std::make_unique<SdlRenderer>(renderer_, *textures_, *fonts_, *glyphs_);
    sounds_ = std::make_unique<SoundClipPlayer>(resources_);
    // Desktop SDL starts with text input on; it is turned on only while a field has focus.
    SDL_StopTextInput();
    RefreshMapping(nullptr);
    return true;
}

SdlApp::~SdlApp() {
    if (textInputOn_) SDL_StopTextInput();
    sounds_.reset();
    drawer_.reset();
    glyphs_.reset();
    textures_.reset();
    fonts_.reset();  // closes the fonts before TTF_Quit
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (offscreenSurface_ != nullptr) SDL_FreeSurface(offscreenSurface_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    IMG_Quit();
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
    gAppLive = false;
}

void SdlApp::SetUi(UiSystem* ui) {
    if (ui_ != nullptr && ui_ != ui) ui_->SetMetrics(nullptr);
    ui_ = ui;
    if (ui_ != nullptr) ui_->SetMetrics(fonts_.get());
}

// ---- the run loop ----------------------------------------------------------------------------

double SdlApp::Seconds(std::uint64_t from, std::uint64_t to) const {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlApp::SetTargetFps(int fps) { targetFps_ = fps <= 0 ? 0 : std::clamp(fps, 1, 1000); }

int SdlApp::DisplayRefreshRate() const {
    SDL_DisplayMode mode;
    const int display = window_ != nullptr ? std::max(SDL_GetWindowDisplayIndex(window_), 0) : 0;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        return mode.refresh_rate;
    }
    return 60;
}

void SdlApp::Run(Engine& engine) {
    while (RunFrame(engine)) {
        if (engine.InBackground()) {
            // Nothing runs in the background: sleep until the window says something.
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, 250) != 0) HandleEvent(engine, event);
        }
    }
}

bool SdlApp::RunFrame(Engine& engine) {
    const std::uint64_t start = SDL_GetPerformanceCounter();
    RefreshMapping(&engine);
    SDL_Event event;
    if (waited_) {
        // The wait that ended the last frame read the window system's events on its way out:
        // what came since is in SDL's queue, and asking the display again costs a round of
        // system calls on every frame.
        waited_ = false;
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) HandleEvent(engine, event);
    } else {
        while (SDL_PollEvent(&event) != 0) HandleEvent(engine, event);
    }
    if (quitRequested_) {
        engine.NotifyAppBackground();
        return false;
    }
    if (engine.InBackground()) {
        lastFrame_ = 0;  // the time away is no frame's time: the next frame counts as a fresh one
        steadyPace_.Reset();
        damage_.Invalidate();
        return true;
    }
    if (mainQueue_ != nullptr) mainQueue_->Drain();
    if (sounds_ != nullptr) sounds_->Tick(Seconds(createdAt_, start));
    SyncTextInput();
    UpdateNotice();

    const double delta = fixedFrame_ > 0.0 ? fixedFrame_
                         : lastFrame_ == 0  ? 1.0 / DisplayRefreshRate()
                                            : Seconds(lastFrame_, start);
    lastFrame_ = start;
    drew_ = false;
    changed_ = FrameDamage::Result::None;
    engine.SetDrawHook(this);
    engine.Step(static_cast<float>(delta));
    engine.SetDrawHook(nullptr);
    // A quit asked during the step (a button's handler) leaves like a closed window.
    if (quitRequested_) {
        engine.NotifyAppBackground();
        return false;
    }
    if (!drew_) return true;

    if (changed_ != FrameDamage::Result::None) {
        stats_.Record(Seconds(start, SDL_GetPerformanceCounter()));
        Present();
        ++framesPresented_;
        if (timeToFirstFrame_ < 0.0) {
            timeToFirstFrame_ = Seconds(createdAt_, SDL_GetPerformanceCounter());
            // The window's own figure leaves out what ran before it (the data folder, the store);
            // the log also has the one from the process's start, what a player waits for.
            char line[96];
            std::snprintf(line, sizeof line,
                          "first frame shown %.3f s after start (%.3f s after the window was asked for)",
                          Time::RealTimeSinceStartup(), timeToFirstFrame_);
            Log::Info(line);
        }
        if (presented_) presented_();
    }
    // The first picture is the felt alone; the table is built and dealt in the frame after it,
    // which starts at once instead of at the display's next frame.
    const bool firstShown = framesPresented_ == 1 && changed_ != FrameDamage::Result::None;
    if (fixedFrame_ == 0.0 && !firstShown) Pace(engine, start, changed_ != FrameDamage::Result::None);
    return true;
}

void SdlApp::Present() {
    const bool partial = changed_ == FrameDamage::Result::Partial && window_ != nullptr && softwareRenderer_;
    if (!partial) {
        SDL_RenderPresent(renderer_);
        return;
    }
    // Only what was redrawn goes to the screen (SDL's present would send the whole surface).
    SDL_RenderFlush(renderer_);
    presentRects_.clear();
    for (const PixelRect& r : damage_.Rects()) presentRects_.push_back({r.x, r.y, r.w, r.h});
    if (SDL_UpdateWindowSurfaceRects(window_, presentRects_.data(), static_cast<int>(presentRects_.size())) != 0) {
        SDL_RenderPresent(renderer_);
    }
}

void SdlApp::Pace(Engine& engine, std::uint64_t frameStart, bool presented) {
    int fps = targetFps_;
    // A presented frame waits for the display with vsync; one that showed nothing new does not.
    if (fps == 0 && (!vsyncActive_ || !presented)) fps = DisplayRefreshRate();
    if (fps == 0) return;  // vsync paces
    double frame = 1.0 / fps;
    const double events = targetFps_ == 0 ? static_cast<double>(engine.SecondsToNextDeadline(true)) : 0.0;
    if (!presented && targetFps_ == 0) {
        // Something plays but this frame showed nothing new (a timer's bar between two pixels):
        // the next may come a frame later, never past a tween's or a routine's next event. Just
        // after a frame slept until a change was due, it comes at the next display frame.
        const double quiet = changeDue_ ? 1.0 : kQuietFrames;
        if (changeDue_) steadyPace_.Missed();
        frame = std::max(frame, std::min(quiet * frame, events));
    }
    changeDue_ = false;
    if (presented) {
        // A picture changing at a steady pace slower than the display's (a timer's bar creeping
        // a pixel at a time) changes next about one period on: the frame sleeps until a little
        // before that instead of looking every frame or two; never past a tween's or a
        // routine's next event.
        const double next = targetFps_ == 0 ? steadyPace_.Presented(Seconds(createdAt_, frameStart), frame) : 0.0;
        if (next > 0.0) {
            const double due = std::min({next, kStillFrame, events});
            if (due > frame) {
                frame = due;
                changeDue_ = true;
            }
        }
    }
    stillSeconds_ = presented ? 0.0 : stillSeconds_ + Seconds(lastPaced_ != 0 ? lastPaced_ : frameStart, frameStart);
    lastPaced_ = frameStart;
    if (targetFps_ == 0 && stillSeconds_ >= kStillBeforeSlowing) {
        // A still picture for a while: frames come at most kStillFrame apart, sooner when a tween
        // or a routine is due; input ends the wait at once.
        const double longest = stillSeconds_ >= kLongStill ? kLongStillFrame : kStillFrame;
        frame = std::max(frame, std::min(longest, static_cast<double>(engine.SecondsToNextDeadline())));
    }
    const double remaining = frame - Seconds(frameStart, SDL_GetPerformanceCounter());
    if (remaining <= 0.001) return;
    // Asleep until the frame is due, or until input arrives: then the next frame starts at once
    // (its measured time is what passed, so the game's clock is not disturbed).
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(remaining * 1000.0)) != 0) HandleEvent(engine, event);
    waited_ = true;
}

void SdlApp::RefreshMapping(Engine* engine) {
    int ww = options_.width, wh = options_.height, dw = ww, dh = wh;
    if (window_ != nullptr) SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &dw, &dh);
    if (window_ == nullptr) {
        ww = dw;
        wh = dh;
    }
    mapping_.Update(ww, wh, dw, dh, options_.minAspect, options_.maxAspect);
    if (engine != nullptr) {
        Camera& camera = engine->GetCamera();
        const PixelRect& vp = mapping_.Viewport();
        if (camera.ScreenWidth() != vp.w || camera.ScreenHeight() != vp.h) camera.SetScreenSize(vp.w, vp.h);
    }
}

void SdlApp::SyncTextInput() {
    const TextInput* focused = ui_ != nullptr ? ui_->FocusedInput() : nullptr;
    if (focused != caretInput_) {
        caretInput_ = focused;
        caretSince_ = SDL_GetPerformanceCounter();
    }
    const bool want = focused != nullptr;
    if (want == textInputOn_) return;
    textInputOn_ = want;
    if (want) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

// ---- events ----------------------------------------------------------------------------------

void SdlApp::HandleEvent(Engine& engine, const SDL_Event& event) {
    Input& input = engine.GetInput();
    // A press may bring a sound: a device closed for silence starts opening now.
    if (sounds_ != nullptr &&
        (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN || event.type == SDL_KEYDOWN)) {
        sounds_->Wake();
    }
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            quitRequested_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            engine.NotifyAppBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            engine.NotifyAppReturn();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    input.Reset();
                    engine.NotifyAppBackground();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    engine.NotifyAppReturn();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    // A window manager that never reports the restore still focuses the window.
                    if (window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) == 0) {
                        engine.NotifyAppReturn();
                    }
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    input.Reset();  // the release may never reach us
                    finger_ = -1;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    RefreshMapping(&engine);
                    damage_.Invalidate();
                    TrackWindowedPlace();
                    break;
                case SDL_WINDOWEVENT_MOVED:
                    TrackWindowedPlace();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    damage_.Invalidate();  // the system may have lost what the window showed
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                input.QueuePress(mapping_.FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                input.QueueRelease(mapping_.FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                input.QueueMove(mapping_.FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            }
            break;
        case SDL_FINGERDOWN:
            if (finger_ < 0) {  // the first finger is the pointer; others are ignored
                finger_ = event.tfinger.fingerId;
                input.QueuePress(mapping_.FromTouch(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            if (event.tfinger.fingerId == finger_) input.QueueMove(mapping_.FromTouch(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (event.tfinger.fingerId == finger_) {
                input.QueueRelease(mapping_.FromTouch(event.tfinger.x, event.tfinger.y));
                finger_ = -1;
            }
            break;
        case SDL_KEYDOWN:
            HandleKey(engine, event);
            break;
        case SDL_MOUSEWHEEL:
            if (wheelHandler_ && event.wheel.which != SDL_TOUCH_MOUSEID) {
                const float notches = event.wheel.preciseY;
                wheelHandler_(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
            }
            break;
        case SDL_TEXTINPUT:
            if (ui_ != nullptr && ui_->FocusedInput() != nullptr) {
                ui_->TypeText(event.text.text);
                caretSince_ = SDL_GetPerformanceCounter();
            }
            break;
        default:
            break;
    }
}

bool SdlApp::HasRenderNode(const std::filesystem::path& folder) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().starts_with("renderD")) return true;
    }
    return false;
}

std::string SdlApp::SoftwareGlDriver() const {
    SDL_RendererInfo info;
    if (renderer_ == nullptr || SDL_GetRendererInfo(renderer_, &info) != 0) return {};
    if (SDL_strncmp(info.name, "opengl", 6) != 0) return {};
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (asked != nullptr && *asked != '\0') return {};
    // The renderer's context is current once it is made; GL_RENDERER names the driver.
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) return {};
    const unsigned char* name = getString(0x1F01);  // GL_RENDERER
    if (name == nullptr) return {};
    const std::string driver(reinterpret_cast<const char*>(name));
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
        if (driver.find(soft) != std::string::npos) return driver;
    }
    return {};
}

void SdlApp::SetWindowIcon(SdlDecodeQueue* ahead, std::size_t ticket) {
    if (options_.iconSprite.empty() || !resources_) return;
    SDL_Surface* icon = nullptr;
    if (ahead != nullptr && ticket != 0) {
        icon = ahead->Take(ticket).surface;
    } else if (const std::optional<std::filesystem::path> file = resources_->FindSprite(options_.iconSprite)) {
        icon = IMG_Load(file->c_str());
    }
    if (icon == nullptr) {
        Log::Info("no window icon: " + options_.iconSprite + " not found");
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

void SdlApp::HandleKey(Engine& engine, const SDL_Event& event) {
    (void)engine;
    const SDL_Keycode key = event.key.keysym.sym;
    const bool repeat = event.key.repeat != 0;
    const bool editing = ui_ != nullptr && ui_->FocusedInput() != nullptr;
    if (key == SDLK_F11) {
        if (!repeat) ToggleFullscreen();
    } else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        if (repeat) return;  // one back step per press
        if (editing) {
            ui_->PressKey(UiKey::Escape);
        } else if (backKey_) {
            backKey_();
        }
    } else if (editing && key == SDLK_BACKSPACE) {
        ui_->PressKey(UiKey::Backspace);
        caretSince_ = SDL_GetPerformanceCounter();
    } else if (editing && (key == SDLK_RETURN || key == SDLK_KP_ENTER) && !repeat) {
        ui_->PressKey(UiKey::Enter);
    } else if (key == SDLK_TAB && keyHandler_) {
        // Tab leaves a field being edited, so the keyboard alone can walk a form.
        if (editing) ui_->Focus(nullptr);
        const bool shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
        keyHandler_(shift ? "Shift+Tab" : "Tab", (event.key.keysym.mod & KMOD_CTRL) != 0);
    } else if (!editing && !repeat && keyHandler_) {
        keyHandler_(SDL_GetKeyName(key), (event.key.keysym.mod & KMOD_CTRL) != 0);
    }
}

// ---- drawing and screenshots -----------------------------------------------------------------

bool SdlApp::CaretVisible(double elapsed) {
    // Solid for a moment after each change (so it never vanishes mid-word), then on and off.
    constexpr double kSolid = 0.5;
    constexpr double kPeriod = 1.0;
    if (elapsed < kSolid) return true;
    return std::fmod(elapsed - kSolid, kPeriod) >= kPeriod * 0.5;
}

float SdlApp::NoticeAlpha(double elapsed, float seconds) {
    constexpr double kFadeIn = 0.15;
    constexpr double kFadeOut = 0.4;
    if (elapsed < 0.0 || elapsed >= seconds) return 0.0f;
    double a = 1.0;
    if (elapsed < kFadeIn) a = elapsed / kFadeIn;
    const double left = seconds - elapsed;
    if (left < kFadeOut) a = std::min(a, left / kFadeOut);
    return static_cast<float>(std::clamp(a, 0.0, 1.0));
}

void SdlApp::UpdateNotice() {
    if (toast_ == nullptr) return;
    if (std::optional<ToastNotice> latest = toast_->TakeLatest()) {
        notice_.text = std::move(latest->text);
        notice_.shownAt = SDL_GetPerformanceCounter();
        notice_.seconds = ToastSeconds(latest->length);
        notice_.active = true;
    }
}

SDL_Surface* SdlApp::SoftwareTarget() const {
    if (!softwareRenderer_) return nullptr;
    if (offscreenSurface_ != nullptr) return offscreenSurface_;
    // The surface the software renderer of a window draws into (SDL remakes it on a resize).
    return window_ != nullptr ? SDL_GetWindowSurface(window_) : nullptr;
}

namespace {

std::uint64_t MixState(std::uint64_t h, std::uint64_t v) { return (h ^ v) * 0x100000001B3ull + 0x9E37ull; }

}  // namespace

FrameDamage::Result SdlApp::RenderContent(const Engine& engine) {
    engine.BuildDrawList(drawList_);
    if (ui_ != nullptr) uiDrawList_.Build(*ui_);
    const bool caret = ui_ != nullptr && ui_->FocusedInput() != nullptr &&
                       CaretVisible(Seconds(caretSince_, SDL_GetPerformanceCounter()));
    float noticeAlpha = 0.0f;
    if (notice_.active) {
        const double elapsed = Seconds(notice_.shownAt, SDL_GetPerformanceCounter());
        noticeAlpha = NoticeAlpha(elapsed, notice_.seconds);
        if (noticeAlpha <= 0.0f && elapsed >= notice_.seconds) notice_.active = false;
    }

    // The frame-wide state: a change of any of it redraws everything.
    const PixelRect& vp = mapping_.Viewport();
    std::uint64_t global = 0xCBF29CE484222325ull;
    for (int v : {vp.x, vp.y, vp.w, vp.h, mapping_.DrawableWidth(), mapping_.DrawableHeight()}) {
        global = MixState(global, static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)));
    }
    global = MixState(global, std::bit_cast<std::uint64_t>(std::array<float, 2>{options_.background.r, options_.background.g}));
    global = MixState(global, std::bit_cast<std::uint64_t>(std::array<float, 2>{options_.background.b, options_.background.a}));
    global = MixState(global, caret ? reinterpret_cast<std::uintptr_t>(ui_->FocusedInput()) : 0u);
    if (notice_.active) {
        global = MixState(global, std::hash<std::string>{}(notice_.text));
        global = MixState(global, std::bit_cast<std::uint32_t>(noticeAlpha));
    }
    damage_.Begin(global);
    drawer_->RecordFootprints(engine, drawList_, ui_ != nullptr ? &uiDrawList_ : nullptr, mapping_, damage_);
    FrameDamage::Result result = damage_.Finish(vp);
    if (result == FrameDamage::Result::None) return result;
    // Only the software renderer keeps its picture between frames; other renderers redraw it all.
    SDL_Surface* target = SoftwareTarget();
    if (result == FrameDamage::Result::Partial && target == nullptr) result = FrameDamage::Result::Full;

    const bool full = result == FrameDamage::Result::Full;
    const int regions = full ? 1 : static_cast<int>(damage_.Rects().size());
    const PixelRect bounds = damage_.Bounds();
    drawer_->SetPassBounds(full ? nullptr : &bounds);
    // The scene over all the rectangles at once, then the UI and the notice in each.
    drawer_->BeginFrame(mapping_, options_.background, target, full ? nullptr : damage_.Rects().data(), regions);
    drawer_->DrawBuiltScene(engine, drawList_);
    for (int i = 0; i < regions && (ui_ != nullptr || notice_.active); ++i) {
        drawer_->SelectRegion(i);
        if (ui_ != nullptr) drawer_->DrawBuiltUi(*ui_, uiDrawList_, caret);
        if (notice_.active) drawer_->DrawNotice(notice_.text, noticeAlpha);
    }
    return result;
}

void SdlApp::SetSkipCoveredPixels(bool on) {
    drawer_->SetSkipCovered(on);
    damage_.Invalidate();
}

void SdlApp::Draw(Engine& engine) {
    changed_ = RenderContent(engine);
    drew_ = true;
}

bool SdlApp::SaveScreenshot(const Engine& engine, const std::filesystem::path& file, std::string* error) {
    damage_.Invalidate();  // the whole picture, whatever the last frame drew
    RenderContent(engine);
    return SaveShownPicture(file, error);
}

bool SdlApp::SaveShownPicture(const std::filesystem::path& file, std::string* error) {
    auto fail = [&](std::string message) {
        Log::Warning(message);
        if (error != nullptr) *error = std::move(message);
        return false;
    };
    SDL_RenderFlush(renderer_);
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        return fail(std::string("screenshot: no output size: ") + SDL_GetError());
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (shot == nullptr) return fail(std::string("screenshot: ") + SDL_GetError());
    SDL_RenderSetClipRect(renderer_, nullptr);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    std::string message;
    if (!ok) {
        message = std::string("screenshot: pixels not read: ") + SDL_GetError();
    } else if (IMG_SavePNG(shot, file.c_str()) != 0) {
        ok = false;
        message = "screenshot: " + file.string() + " not written: " + IMG_GetError();
    }
    SDL_FreeSurface(shot);
    return ok ? true : fail(message);
}

// ---- window ----------------------------------------------------------------------------------

bool SdlApp::PlaceWindow(WindowPlacement::Geometry& placed, std::string* error) const {
    std::vector<WindowPlacement::Rect> usable, bounds;
    const int displays = SDL_GetNumVideoDisplays();
    for (int i = 0; i < displays; ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayBounds(i, &r) != 0) continue;
        bounds.push_back({r.x, r.y, r.w, r.h});
        if (SDL_GetDisplayUsableBounds(i, &r) != 0) r = {bounds.back().x, bounds.back().y, bounds.back().w, bounds.back().h};
        usable.push_back({r.x, r.y, r.w, r.h});
    }
    std::optional<WindowPlacement::Rect> requested;
    if (!options_.fitToDisplay) {
        if (std::string refused = WindowPlacement::CheckRequest(options_.width, options_.height, bounds);
            !refused.empty()) {
            if (error != nullptr) *error = refused;
            return false;
        }
        requested = WindowPlacement::Rect{0, 0, options_.width, options_.height};
    }
    placed = WindowPlacement::Place(usable, options_.remembered, requested);
    return true;
}

void SdlApp::TrackWindowedPlace() {
    if (window_ == nullptr) return;
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if ((flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) != 0) return;
    // The position a window is created at is its frame's (the window manager puts its title
    // bar there), while SDL reports the inside's: the frame's is kept, or every run would
    // open a title bar lower than the last.
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) != 0) top = left = 0;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    windowed_.x -= left;
    windowed_.y -= top;
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
}

WindowPlacement::Geometry SdlApp::Geometry() const {
    WindowPlacement::Geometry g;
    g.window = windowed_;
    if (window_ != nullptr) {
        const Uint32 flags = SDL_GetWindowFlags(window_);
        g.fullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
        g.maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    }
    return g;
}

bool SdlApp::IsFullscreen() const {
    return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlApp::ToggleFullscreen() {
    if (window_ == nullptr) return;
    if (SDL_SetWindowFullscreen(window_, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning(std::string("fullscreen not switched: ") + SDL_GetError());
    }
}

void SdlApp::GoHome() {
    if (window_ != nullptr) SDL_MinimizeWindow(window_);
}

}  // namespace tolvar
