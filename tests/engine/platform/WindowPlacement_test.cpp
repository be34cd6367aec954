// Where the window opens, on made-up displays: first runs, remembered windows on displays that
// changed, sizes asked for, and the remembered state in the preference store.

#include "engine/platform/WindowPlacement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/core/PreferenceStore.h"

namespace tolvar {
namespace {

using Rect = WindowPlacement::Rect;
using Geometry = WindowPlacement::Geometry;

}  // namespace

void PrintTo(const WindowPlacement::Rect& r, std::ostream* os) { *os << "(" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ")"; }

namespace {

bool Contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// A 1366 x 768 laptop with a 32-point panel at the bottom; a 1920 x 1080 monitor to its right.
const Rect kLaptop{0, 0, 1366, 736};
const Rect kMonitor{1366, 0, 1920, 1080};

TEST(WindowPlacementTest, AFirstRunFitsTheUsableAreaAtTheTablesAspectCentred) {
    struct Case {
        Rect area;
        Rect expected;
    };
    const Case cases[] = {
        // Room to spare: the design size, centred below the title bar's room.
        {{0, 0, 2560, 1400}, {480, 266, 1600, 900}},
        // The small laptop that put the window at (-116, -46) before.
        {kLaptop, {120, 67, 1125, 633}},
        // A display smaller than the minimum: the whole of it, never more.
        {{0, 0, 640, 480}, {0, 32, 640, 448}},
    };
    for (const Case& c : cases) {
        const std::vector<Rect> areas{c.area};
        const Geometry g = WindowPlacement::Place(areas, std::nullopt);
        EXPECT_EQ(g.window, c.expected) << c.area.w << " x " << c.area.h;
        EXPECT_TRUE(Contains(c.area, g.window));
        EXPECT_FALSE(g.fullscreen);
    }
    // 16:9 within a point of rounding, wherever the minimum does not take over.
    const Geometry laptop = WindowPlacement::Place(std::vector<Rect>{kLaptop}, std::nullopt);
    EXPECT_NEAR(laptop.window.w * 9.0 / 16.0, laptop.window.h, 1.0);
}

TEST(WindowPlacementTest, ARememberedWindowComesBackWhereItWasOrOntoADisplayThatIsThere) {
    const std::vector<Rect> both{kLaptop, kMonitor};
    const std::vector<Rect> laptopOnly{kLaptop};
    struct Case {
        const char* what;
        std::vector<Rect> areas;
        Geometry remembered;
        Rect expected;
    };
    const Case cases[] = {
        {"fits where it was", both, {{1500, 100, 1280, 720}, false, false}, {1500, 100, 1280, 720}},
        {"half off the monitor's right edge: pulled back on", both, {{2800, 100, 1280, 720}, false, false},
         {2006, 100, 1280, 720}},
        {"the monitor is gone: centred on the laptop, shrunk at its aspect", laptopOnly,
         {{1500, 100, 1600, 900}, true, false}, {57, 32, 1251, 704}},
        {"the title bar above the top edge: moved down", laptopOnly, {{100, -20, 1000, 560}, false, false},
         {100, 32, 1000, 560}},
        {"smaller than the minimum: grown to it", laptopOnly, {{10, 40, 300, 200}, false, true}, {10, 40, 800, 450}},
    };
    for (const Case& c : cases) {
        const Geometry g = WindowPlacement::Place(c.areas, c.remembered);
        EXPECT_EQ(g.window, c.expected) << c.what;
        EXPECT_EQ(g.fullscreen, c.remembered.fullscreen) << c.what;
        EXPECT_EQ(g.maximized, c.remembered.maximized) << c.what;
        bool onSome = false;
        for (const Rect& a : c.areas) onSome = onSome || Contains(a, g.window);
        EXPECT_TRUE(onSome) << c.what;
    }
}

TEST(WindowPlacementTest, ASizeAskedForIsCheckedAgainstTheDisplayAndFitted) {
    const std::vector<Rect> displays{{0, 0, 1366, 768}};
    EXPECT_EQ(WindowPlacement::CheckRequest(1280, 720, displays), "");
    EXPECT_NE(WindowPlacement::CheckRequest(1600, 900, displays).find("does not fit the display (1366 x 768)"),
              std::string::npos);
    EXPECT_NE(WindowPlacement::CheckRequest(16384, 16384, {}).find("larger than 7680"), std::string::npos);
    EXPECT_EQ(WindowPlacement::CheckRequest(3840, 2160, {}), "");  // no display known: offscreen

    // Within the display but taller than its usable area: shrunk at its aspect, centred.
    const Geometry g = WindowPlacement::Place(std::vector<Rect>{kLaptop}, std::nullopt, Rect{0, 0, 1366, 768});
    EXPECT_TRUE(Contains(kLaptop, g.window));
    EXPECT_NEAR(static_cast<double>(g.window.w) / g.window.h, 1366.0 / 768.0, 0.01);
}

TEST(WindowPlacementTest, TheStoreKeepsTheGeometryAndDamageGivesTheFirstRunWindow) {
    MemoryPreferenceStore store;
    EXPECT_FALSE(WindowPlacement::Load(store).has_value());
    const Geometry saved{{-1200, 40, 1280, 720}, true, false};
    WindowPlacement::Save(store, saved);
    ASSERT_TRUE(WindowPlacement::Load(store).has_value());
    EXPECT_EQ(*WindowPlacement::Load(store), saved);

    for (auto [key, value] : {std::pair{WindowPlacement::kKeyWidth, 0}, std::pair{WindowPlacement::kKeyHeight, -5},
                              std::pair{WindowPlacement::kKeyWidth, 16384}, std::pair{WindowPlacement::kKeyX, 1 << 30}}) {
        WindowPlacement::Save(store, saved);
        store.SetInt(key, value);
        EXPECT_FALSE(WindowPlacement::Load(store).has_value()) << key << " = " << value;
    }
    store.SetString(WindowPlacement::kKeyWidth, "wide");  // another type reads as missing
    EXPECT_FALSE(WindowPlacement::Load(store).has_value());
}

}  // namespace
}  // namespace tolvar
