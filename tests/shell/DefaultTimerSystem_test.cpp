/*
 * Checks how played time is added up from a clock that the tests set by hand. Make builds the app
 * at a chosen time, a test then moves `now` and calls Update, and TimePlayed reads the total back
 * from the statistics model. Stored totals have to be written before Make, because the new app
 * starts from them.
 */
#include "shell/DefaultTimerSystem.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "engine/core/PreferenceStore.h"
#include "round/IStatisticsModel.h"
#include "shell/TolvarApp.h"

namespace tolvar {
namespace {

class DefaultTimerSystemTest : public ::testing::Test {
protected:
    // The registry (and so the timer) is made when the clock reads `now`.
    void Make(double startTime) {
        // Set before Create, since the clock is already read while the app is being built.
        now = startTime;
        app = TolvarApp::Create(store, [this] { return now; });
    }
    int TimePlayed() { return app->GetModel<IStatisticsModel>().TimePlayed().Value(); }
    void Update() { app->GetSystem<ITimerSystem>().UpdateTimePlayed(); }

    // The app uses the store and its clock reads `now`, so both are declared before it and
    // destroyed after it.
    MemoryPreferenceStore store;
    double now = 0.0;
    std::unique_ptr<TolvarApp> app;
};

TEST_F(DefaultTimerSystemTest, WholeSecondsSinceConstructionThenSinceLastCallFractionsLost) {
    Make(100.0);  // the process has run a while before the registry is made
    now = 110.9;
    Update();
    EXPECT_EQ(TimePlayed(), 10);
    EXPECT_EQ(store.GetInt("GeneralStats.TimePlayed", -1), 10) << "saved through the model at once";

    now = 111.8;
    Update();
    EXPECT_EQ(TimePlayed(), 10) << "0.9 s adds nothing";
    now = 112.7;
    Update();
    EXPECT_EQ(TimePlayed(), 10) << "and is not carried: 1.8 s since 110.9, but 0.9 s since the last check";

    now = 115.75;
    Update();
    // 115.75 - 112.7 = 3.05 s, cut to 3 and added to 10.
    EXPECT_EQ(TimePlayed(), 13);
}

TEST_F(DefaultTimerSystemTest, SaturatesAtIntMaxAndStaysThere) {
    store.SetInt("GeneralStats.TimePlayed", INT_MAX - 50);
    Make(0.0);
    ASSERT_EQ(TimePlayed(), INT_MAX - 50);
    // Only 50 s of room is left, so adding 100 would overflow an int; the total must stop at the
    // maximum.
    now = 100.0;
    Update();
    EXPECT_EQ(TimePlayed(), INT_MAX);
    now = 5000.0;
    Update();
    EXPECT_EQ(TimePlayed(), INT_MAX);
    EXPECT_EQ(store.GetInt("GeneralStats.TimePlayed", -1), INT_MAX);
}

TEST_F(DefaultTimerSystemTest, ExactlyAtTheLimitAndOddClocks) {
    store.SetInt("GeneralStats.TimePlayed", INT_MAX - 50);
    Make(0.0);
    // 50.5 s is cut to 50, which lands on INT_MAX with nothing to clamp.
    now = 50.5;
    Update();
    EXPECT_EQ(TimePlayed(), INT_MAX) << "reaching the maximum exactly";

    store.SetInt("GeneralStats.TimePlayed", 7);
    Make(1000.0);
    now = 990.0;  // a clock that stepped back takes nothing away
    Update();
    EXPECT_EQ(TimePlayed(), 7);
    // Converting a double this large to int is undefined in C++, so the limit has to apply before
    // any such conversion.
    now = 1e13;  // far beyond INT_MAX seconds
    Update();
    EXPECT_EQ(TimePlayed(), INT_MAX);
}

}  // namespace
}  // namespace tolvar
