// The menu screens fit every window shape the game supports (16:9, 4:3, 21:9, 800 x 600): the
// panel lies inside the window, everything on it inside the panel, and every label's text inside
// its box once fitted.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/screens/AchievementsScreen.h"
#include "app/screens/MainMenuScreen.h"
#include "app/screens/StatisticsScreen.h"
#include "engine/core/Camera.h"
#include "engine/ui/NodeQuery.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "shell/ButtonEvent.h"
#include "support/WindowFixture.h"

namespace tolvar {
namespace {

// Each window size gets its own game, in which the main menu, statistics and achievements screens
// are shown in turn and their rectangles compared. The camera takes the new size, a frame runs,
// and the interface then refreshes its screen size before a screen is measured. Inside does the
// containment checks, panel in window and then child in panel; it counts touching edges as inside
// and forgives slack on each side, so with the default of 1 a left edge at -1 passes against 0 and
// one at -1.5 fails.
bool Inside(const Bounds& inner, const Bounds& outer, float slack = 1.0f) {
    return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
           inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
}

TEST(MenuLayout, EveryScreenFitsEveryWindowShape) {
    struct Size {
        int w, h;
    };
    for (const Size size : {Size{1920, 1080}, Size{1024, 768}, Size{2560, 1080}, Size{800, 600}}) {
        WindowFixture g(7, 1.0f / 30.0f);
        g.clock.engine().GetCamera().SetScreenSize(size.w, size.h);
        g.Step();
        g.game.ui.RefreshScreenSize();
        ButtonEvent& nav = g.game.navigator;
        nav.ToMainMenu();
        for (MenuScreen* screen : std::vector<MenuScreen*>{&g.game.mainMenu, &g.game.statistics, &g.game.achievements}) {
            SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h) + " " + screen->GetNode().Name());
            screen->Show();
            g.Step();
            const Bounds window{{0.0f, 0.0f}, {static_cast<float>(size.w), static_cast<float>(size.h)}};
            const Bounds panel = screen->Panel()->ScreenRect();
            // At 1080 high the panel must exceed 864, so one still sized for a 600 high window
            // fails here although it would lie inside the window.
            EXPECT_GT(panel.max.y - panel.min.y, static_cast<float>(size.h) * 0.8f);  // laid out for this window
            EXPECT_TRUE(Inside(panel, window));
            for (std::size_t i = 0; i < screen->Panel()->ChildCount(); ++i) {
                const auto* child = dynamic_cast<const RectNode*>(&screen->Panel()->Child(i));
                // Only direct children of the panel are measured, and one that is not a RectNode
                // is passed over.
                if (child != nullptr) EXPECT_TRUE(Inside(child->ScreenRect(), panel)) << child->Name();
            }
            for (Text* text : CollectComponents<Text>(screen->GetNode(), false)) {
                const auto* box = dynamic_cast<const RectNode*>(&text->GetNode());
                // The box is dereferenced below, so a label without one ends the whole test,
                // remaining sizes included.
                ASSERT_NE(box, nullptr);
                const Vec2 wanted = text->PreferredSize();
                EXPECT_LE(wanted.x, box->Size().x + 0.5f) << text->GetText();
                EXPECT_LE(wanted.y, box->Size().y + 0.5f) << text->GetText();
            }
            if (screen != &g.game.mainMenu) screen->Hide();
        }
    }
}

}  // namespace
}  // namespace tolvar
