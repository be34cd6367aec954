#pragma once
// Where the game's window opens: a pure function of the displays' usable areas (the desktop
// minus panels and docks), what the last run left in the preference store, and a size asked for
// on the command line. No window system is reached here, so it is tested on made-up displays.
//
//   auto placed = WindowPlacement::Place(usableAreas, WindowPlacement::Load(store), request);
//   ...open the window at placed.window, fullscreen when placed.fullscreen...
//   WindowPlacement::Save(store, app.Geometry());   // at exit
//
// Rules: a remembered window keeps its size and place when it still fits the display it was
// on; a display that shrank or went away brings it back, shrunk and moved onto a display that
// is there. A first run opens at the table's 16:9 aspect, as large as fits 90 % of the usable
// area (at most 1600 x 900), centred. Never larger than the usable area; never smaller than the
// minimum, unless the display itself is smaller or that size was asked for.

#include <optional>
#include <span>
#include <string>

namespace tolvar {

class PreferenceStore;

class WindowPlacement {
public:
    struct Rect {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
        bool operator==(const Rect&) const = default;
    };
    // What is remembered across runs: the window's place while windowed (also while it is
    // fullscreen or maximised, so leaving those goes back there), and the two states.
    struct Geometry {
        Rect window;
        bool fullscreen = false;
        bool maximized = false;
        bool operator==(const Geometry&) const = default;
    };
    // Room left above the window for the title bar the window manager adds.
    static constexpr int kTitleBar = 32;
    static constexpr int kMinWidth = 800;
    static constexpr int kMinHeight = 450;
    static constexpr int kDefaultWidth = 1600;
    static constexpr int kDefaultHeight = 900;
    // The largest size a window or a screenshot may ask for (beyond it the drawing surface alone
    // takes gigabytes).
    static constexpr int kMaxSide = 7680;

    // Store keys (integers; the flags 0 or 1).
    static constexpr const char* kKeyX = "WindowX";
    static constexpr const char* kKeyY = "WindowY";
    static constexpr const char* kKeyWidth = "WindowWidth";
    static constexpr const char* kKeyHeight = "WindowHeight";
    static constexpr const char* kKeyFullscreen = "WindowFullscreen";
    static constexpr const char* kKeyMaximized = "WindowMaximized";

    // The first display (index 0) is the primary one. An empty list (no display known) places
    // the window at its default size at the origin.
    static Geometry Place(std::span<const Rect> usableAreas, const std::optional<Geometry>& remembered,
                          const std::optional<Rect>& requested = std::nullopt);
    // A requested size the display cannot show, with the message saying why; empty when fine.
    static std::string CheckRequest(int width, int height, std::span<const Rect> displayBounds);

    // Nullopt when nothing (or nothing usable: a size that is not positive, or absurdly large) is
    // stored, so a damaged store gives the first-run window.
    static std::optional<Geometry> Load(const PreferenceStore& store);
    static void Save(PreferenceStore& store, const Geometry& geometry);

private:
    static Rect FitDefault(const Rect& area);
    static int BestDisplay(std::span<const Rect> areas, const Rect& window);
};

}  // namespace tolvar
