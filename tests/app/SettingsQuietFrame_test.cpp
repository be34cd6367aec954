// A quiet frame of the settings screen allocates nothing: shown over the paused game, with the
// pointer at rest, and held still on a page after scrolling it.

#include <gtest/gtest.h>

#include "SavedGameTable.h"
#include "app/screens/SettingsScreen.h"
#include "shell/ButtonEvent.h"
#include "support/CountingAllocator.h"
#include "support/WindowFixture.h"

namespace tolvar {
namespace {

long AllocationsOver(WindowFixture& g, int frames) {
    gCounting = true;
    const long before = gAllocations.load();
    for (int i = 0; i < frames; ++i) g.Step();
    const long count = gAllocations.load() - before;
    gCounting = false;
    return count;
}

TEST(SettingsQuietFrame, AShownScreenAtRestAllocatesNothing) {
    WindowFixture g(5);
    ASSERT_NE(g.game.settings, nullptr);
    ASSERT_TRUE(StepToOpening(g));
    g.game.navigator.ToSetting();
    ASSERT_TRUE(g.game.settings->Showing());
    g.game.Wheel(-4.0f);
    for (int i = 0; i < 30; ++i) g.Step();  // the first showing's layout and label fitting

    gCounting = true;
    int* volatile probe = new int(1);
    delete probe;
    gCounting = false;
    ASSERT_GT(gAllocations.load(), 0) << "the counter must see allocations";
    EXPECT_EQ(AllocationsOver(g, 120), 0);

    // Held still on the page after a press: nothing either.
    g.clock.backend.PressAt({960.0f, 500.0f});
    g.Step();
    EXPECT_EQ(AllocationsOver(g, 60), 0);
    g.clock.backend.Release();
    g.Step();
}

}  // namespace
}  // namespace tolvar
