#include "engine/platform/WindowPlacement.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/PreferenceStore.h"

namespace tolvar {

namespace {

using Rect = WindowPlacement::Rect;

std::int64_t Overlap(const Rect& a, const Rect& b) {
    const std::int64_t w = std::min<std::int64_t>(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const std::int64_t h = std::min<std::int64_t>(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// The part of the usable area a window's client area may take: the title bar stays on screen.
Rect ClientArea(const Rect& area) {
    const int bar = area.h > 2 * WindowPlacement::kTitleBar ? WindowPlacement::kTitleBar : 0;
    return {area.x, area.y + bar, area.w, area.h - bar};
}

Rect Centred(int w, int h, const Rect& area) { return {area.x + (area.w - w) / 2, area.y + (area.h - h) / 2, w, h}; }

// Keeps the window's size within [minimum, area] and its rectangle inside the area.
Rect Inside(Rect window, const Rect& area) {
    window.w = std::clamp(window.w, std::min(WindowPlacement::kMinWidth, area.w), area.w);
    window.h = std::clamp(window.h, std::min(WindowPlacement::kMinHeight, area.h), area.h);
    window.x = std::clamp(window.x, area.x, area.x + area.w - window.w);
    window.y = std::clamp(window.y, area.y, area.y + area.h - window.h);
    return window;
}

// Shrinks a window larger than the area, keeping its aspect.
Rect ShrunkToFit(Rect window, const Rect& area) {
    if (window.w <= area.w && window.h <= area.h) return window;
    const double scale = std::min(static_cast<double>(area.w) / window.w, static_cast<double>(area.h) / window.h);
    window.w = static_cast<int>(window.w * scale);
    window.h = static_cast<int>(window.h * scale);
    return window;
}

}  // namespace

Rect WindowPlacement::FitDefault(const Rect& area) {
    // 90 % of the room, at 16:9, no larger than the table's design size.
    int w = std::min(kDefaultWidth, area.w * 9 / 10);
    int h = w * 9 / 16;
    if (h > area.h * 9 / 10) {
        h = area.h * 9 / 10;
        w = h * 16 / 9;
    }
    w = std::max(w, std::min(kMinWidth, area.w));
    h = std::max(h, std::min(kMinHeight, area.h));
    return Centred(w, h, area);
}

int WindowPlacement::BestDisplay(std::span<const Rect> areas, const Rect& window) {
    int best = -1;
    std::int64_t most = 0;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const std::int64_t o = Overlap(areas[i], window);
        if (o > most) {
            most = o;
            best = static_cast<int>(i);
        }
    }
    return best;
}

WindowPlacement::Geometry WindowPlacement::Place(std::span<const Rect> usableAreas,
                                                 const std::optional<Geometry>& remembered,
                                                 const std::optional<Rect>& requested) {
    Geometry out;
    if (usableAreas.empty()) {
        out.window = {0, 0, requested ? requested->w : kDefaultWidth, requested ? requested->h : kDefaultHeight};
        return out;
    }
    if (requested) {
        // A size asked for by hand: that size (shrunk to fit the display, not grown to the
        // minimum), centred on the primary one.
        const Rect area = ClientArea(usableAreas[0]);
        const Rect fitted = ShrunkToFit(*requested, area);
        out.window = Centred(fitted.w, fitted.h, area);
        return out;
    }
    if (!remembered) {
        out.window = FitDefault(ClientArea(usableAreas[0]));
        return out;
    }
    // Back on the display it mostly lay on, else on the primary one; a window that no longer
    // fits there is shrunk (keeping its aspect) and moved fully onto it.
    const int display = BestDisplay(usableAreas, remembered->window);
    const Rect area = ClientArea(usableAreas[static_cast<std::size_t>(std::max(display, 0))]);
    Rect window = ShrunkToFit(remembered->window, area);
    if (display < 0) window = Centred(window.w, window.h, area);
    out.window = Inside(window, area);
    out.fullscreen = remembered->fullscreen;
    out.maximized = remembered->maximized;
    return out;
}

std::string WindowPlacement::CheckRequest(int width, int height, std::span<const Rect> displayBounds) {
    if (width > kMaxSide || height > kMaxSide) {
        return "a window of " + std::to_string(width) + " x " + std::to_string(height) + " is larger than " +
               std::to_string(kMaxSide) + " points on a side";
    }
    int widest = 0, tallest = 0;
    for (const Rect& d : displayBounds) {
        widest = std::max(widest, d.w);
        tallest = std::max(tallest, d.h);
    }
    if (!displayBounds.empty() && (width > widest || height > tallest)) {
        return "a window of " + std::to_string(width) + " x " + std::to_string(height) +
               " does not fit the display (" + std::to_string(widest) + " x " + std::to_string(tallest) + ")";
    }
    return {};
}

std::optional<WindowPlacement::Geometry> WindowPlacement::Load(const PreferenceStore& store) {
    if (!store.HasKey(kKeyWidth) || !store.HasKey(kKeyHeight)) return std::nullopt;
    Geometry g;
    g.window = {store.GetInt(kKeyX, 0), store.GetInt(kKeyY, 0), store.GetInt(kKeyWidth, 0), store.GetInt(kKeyHeight, 0)};
    // Positions of a few displays side by side stay well inside this; anything else is damage.
    constexpr int kFar = 1 << 20;
    if (g.window.w <= 0 || g.window.h <= 0 || g.window.w > kMaxSide || g.window.h > kMaxSide ||
        g.window.x < -kFar || g.window.x > kFar || g.window.y < -kFar || g.window.y > kFar) {
        return std::nullopt;
    }
    g.fullscreen = store.GetInt(kKeyFullscreen, 0) == 1;
    g.maximized = store.GetInt(kKeyMaximized, 0) == 1;
    return g;
}

void WindowPlacement::Save(PreferenceStore& store, const Geometry& g) {
    // Only what changed: every write is made durable on its own.
    const auto put = [&store](const char* key, int value) {
        if (!store.HasKey(key) || store.GetInt(key, value + 1) != value) store.SetInt(key, value);
    };
    put(kKeyX, g.window.x);
    put(kKeyY, g.window.y);
    put(kKeyWidth, g.window.w);
    put(kKeyHeight, g.window.h);
    put(kKeyFullscreen, g.fullscreen ? 1 : 0);
    put(kKeyMaximized, g.maximized ? 1 : 0);
}

}  // namespace tolvar
