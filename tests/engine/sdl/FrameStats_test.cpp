/*
 * Feeds known samples to a FrameStats and checks the mean, maximum and percentiles when empty,
 * with a hundred samples, and once a capacity of four is exceeded.
 */
#include "engine/sdl/FrameStats.h"

#include <gtest/gtest.h>

namespace tolvar {
namespace {

TEST(FrameStatsTest, MeanAndNearestRankPercentiles) {
    FrameStats stats;
    EXPECT_EQ(stats.Mean(), 0.0);
    EXPECT_EQ(stats.Percentile(99), 0.0);
    for (int i = 100; i >= 1; --i) stats.Record(i * 0.001);  // 1..100 ms, recorded out of order
    EXPECT_NEAR(stats.Mean(), 0.0505, 1e-12);
    // Rank 50 of the 100 sorted samples, so a recorded value; averaging the two middle ones would
    // give 0.0505.
    EXPECT_DOUBLE_EQ(stats.Percentile(50), 0.050);
    EXPECT_DOUBLE_EQ(stats.Percentile(99), 0.099);
    EXPECT_DOUBLE_EQ(stats.Percentile(100), 0.100);
    EXPECT_DOUBLE_EQ(stats.Percentile(0), 0.001);
    EXPECT_DOUBLE_EQ(stats.Max(), 0.100);
}

TEST(FrameStatsTest, PastCapacityTheOldestSamplesGiveWay) {
    FrameStats stats(4);
    for (int i = 1; i <= 6; ++i) stats.Record(i);  // 1 and 2 are overwritten
    EXPECT_EQ(stats.Count(), 4u);
    EXPECT_EQ(stats.TotalRecorded(), 6u);
    // Only 3, 4, 5 and 6 remain: 18 / 4.
    EXPECT_DOUBLE_EQ(stats.Mean(), 4.5);
    EXPECT_DOUBLE_EQ(stats.Percentile(0), 3.0);
}

}  // namespace
}  // namespace tolvar
