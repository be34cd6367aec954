/*
 * Checks when adverts may appear, with a fake library, a calendar clock set by hand and simulated
 * frames. Two kinds of time are in play and do not move each other: the calendar decides whether
 * the four days since the first start are over, while summed frame time drives banner retries and
 * the gap between interstitials. Tests that need the grace period to be over put an old first date
 * in the store before the manager is made.
 */
#include "services/ADManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/ui/RectNode.h"
#include "services/Ad.h"
#include "services/AdTestDoubles.h"

namespace tolvar {
namespace {

constexpr std::time_t kDay = 24 * 60 * 60;

// The clock handed to the manager reads now through this object each time it is asked, so a test
// can move the date after Make. For the same reason the fixture has to stay where it is once Make
// has run.
struct Pacing : AdFrames {
    FakeAdLibrary library;
    MemoryPreferenceStore store;
    std::time_t now = 1'800'000'000;
    ADManager* adm = nullptr;

    ADManager& Make() {
        adm = &engine.Root().CreateChild("ads").AddComponent<ADManager>(&library, ui, main, store, [this] { return now; });
        return *adm;
    }
};

TEST(ADManagerTest, TheBannerWaitsFourDaysFromTheFirstStart) {
    struct Case {
        std::time_t since;
        bool over;
    };
    // The limit is strict: four days are 345600 seconds, and exactly that many still count as
    // inside the grace period. One minute more ends it.
    for (const Case c : {Case{4 * kDay + 60, true}, Case{4 * kDay - 60, false}, Case{4 * kDay, false}}) {
        Pacing p;
        ADManager& adm = p.Make();
        const std::time_t first = p.now;
        EXPECT_FALSE(adm.CheckDate());  // the first query writes the date
        const std::string written = p.store.GetString(ADManager::kFirstProgressDateKey);
        EXPECT_EQ(written, ADManager::FormatLocal(first));
        p.now = first + c.since;
        EXPECT_EQ(adm.CheckDate(), c.over) << c.since;
        EXPECT_EQ(p.store.GetString(ADManager::kFirstProgressDateKey), written) << "never rewritten";
    }
}

TEST(ADManagerTest, ADateThatDoesNotParseStartsTheGracePeriodAgain) {
    // The whole text has to fit the date format. Month 13, a T between date and time, and a valid
    // date with trailing text are all turned down, and the current time is stored in their place.
    for (const char* bad : {"yesterday", "2026-13-01 00:00:00", "2026-01-01T00:00:00", "", "2026-01-01 00:00:00 extra"}) {
        Pacing p;
        p.store.SetString(ADManager::kFirstProgressDateKey, bad);
        ADManager& adm = p.Make();
        EXPECT_FALSE(adm.CheckDate()) << bad;
        EXPECT_EQ(p.store.GetString(ADManager::kFirstProgressDateKey), ADManager::FormatLocal(p.now)) << bad;
    }
}

TEST(ADManagerTest, AFailingBannerIsRetriedAtAGrowingDelay) {
    Pacing p;
    p.library.bannerLoads = false;
    p.Make();
    LogCapture log;
    p.Seconds(60.0f, 0.05f);
    // 1 + 2 + 4 + 8 + 16 + 32 s: the first load and five retries in a minute, not one a frame.
    EXPECT_GE(p.library.bannerLoadCalls.load(), 5);
    EXPECT_LE(p.library.bannerLoadCalls.load(), 7);
    // Five retries use up 1 + 2 + 4 + 8 + 16 = 31 seconds, and the next is due at 63, just past
    // the minute. The delay reads 60 here, where one more doubling of 32 would give 64.
    EXPECT_FLOAT_EQ(p.adm->NextBannerRetryDelay(), 60.0f);
    EXPECT_TRUE(log.Contains("Banner Failure!"));
}

TEST(ADManagerTest, ALoadedBannerIsShownOnlyAfterTheGracePeriod) {
    for (bool over : {false, true}) {
        Pacing p;
        // Must be in the store before Make and the first frames, or the current time would be
        // written as the first date. The banner is loaded in both passes; the grace period holds
        // back only its display.
        if (over) p.store.SetString(ADManager::kFirstProgressDateKey, ADManager::FormatLocal(p.now - 5 * kDay));
        p.Make();
        p.Seconds(1.0f);
        EXPECT_EQ(p.library.bannerLoadCalls.load(), 1);
        EXPECT_EQ(p.library.bannerVisible.load(), over);
    }
}

TEST(AdTest, InterstitialsAtMostEveryThirtySecondsOfPlay) {
    Pacing p;
    ADManager& adm = p.Make();
    Ad& ad = p.engine.Root().CreateChild("table").AddComponent<Ad>(adm, nullptr);
    p.Seconds(1.0f);
    ad.onShowInterAd();
    EXPECT_EQ(p.library.showInterCalls.load(), 0) << "the timer starts at 0 with the table";
    // Brings play time to 30.5 seconds, just past the limit, so the next request goes through.
    p.Seconds(29.5f);
    LogCapture log;
    ad.onShowInterAd();
    // Three frames give the routine time to reach the library and bring the answer back.
    p.Seconds(0.3f);
    EXPECT_EQ(p.library.showInterCalls.load(), 1);
    EXPECT_TRUE(log.Contains("show inter result True"));
    p.Seconds(29.0f);
    ad.onShowInterAd();
    // The request made at 29.3 seconds was dropped and not queued: the count stays at 1 even
    // though these two seconds carry the timer past 30. A new request is needed to show the next
    // advert.
    p.Seconds(2.0f);
    EXPECT_EQ(p.library.showInterCalls.load(), 1) << "29 s after the attempt";
    ad.onShowInterAd();
    p.Seconds(0.3f);
    EXPECT_EQ(p.library.showInterCalls.load(), 2) << "31 s after it";
}

TEST(AdTest, TimeInTheBackgroundIsNotPlay) {
    Pacing p;
    ADManager& adm = p.Make();
    Ad& ad = p.engine.Root().CreateChild("table").AddComponent<Ad>(adm, nullptr);
    p.Seconds(29.0f);
    p.engine.NotifyAppBackground();
    // Counted in full, this one frame would lift the interval from 29 to 629 seconds and allow an
    // advert straight away.
    p.Frame(600.0f);  // ten minutes away: the first frame back counts a capped frame time only
    p.engine.NotifyAppReturn();
    EXPECT_LT(ad.interADInterval(), 30.0f);
    ad.onShowInterAd();
    p.Seconds(0.3f);
    EXPECT_EQ(p.library.showInterCalls.load(), 0);
}

TEST(AdTest, TheBannerFollowsTheTableOnlyAfterFourDays) {
    for (bool over : {false, true}) {
        Pacing p;
        if (over) p.store.SetString(ADManager::kFirstProgressDateKey, ADManager::FormatLocal(p.now - 5 * kDay));
        ADManager& adm = p.Make();
        RectNode& bar = RectNode::Create(p.engine.Root(), "BottomMenu");
        Ad& ad = p.engine.Root().CreateChild("table").AddComponent<Ad>(adm, &bar);
        p.Seconds(1.0f);
        EXPECT_EQ(ad.ifOver4Days(), over);
        // The menu bar moves up by 274 only when a banner may be shown; during the grace period it
        // keeps its place.
        EXPECT_EQ(bar.AnchoredPosition().y, over ? 274.0f : 0.0f);
        ad.toggleBanner(false, false);  // the settings open
        EXPECT_EQ(p.library.bannerVisible.load(), false);
        // Asking for the banner is not enough on its own: within the four days it stays hidden
        // although the table wants it back.
        ad.toggleBanner(true, true);  // the table again
        EXPECT_EQ(p.library.bannerVisible.load(), over);
    }
}

}  // namespace
}  // namespace tolvar
