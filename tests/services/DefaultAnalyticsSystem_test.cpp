/*
 * Runs the analytics and attribution systems inside a complete app whose outside services are
 * played by a recorder. Events logged before the availability answer are cached; a good answer
 * sends them on in order, and a bad one leaves them unsent. The answer travels through the proxy,
 * either by way of a main-thread queue or directly on the answering thread, and a test picks the
 * route by giving the fixture a queue or not. Whatever the app must find at start-up has to be in
 * the store before it is created.
 */
#include "services/DefaultAnalyticsSystem.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/PreferenceStore.h"
#include "engine/platform/MainThreadQueue.h"
#include "services/AnalyticsSystemProxy.h"
#include "services/DefaultAttributionSystem.h"
#include "services/IInviteToRateSystem.h"
#include "services/ServicePlatform.h"
#include "round/IStatisticsModel.h"
#include "shell/TolvarApp.h"
#include "support/RecordingAnalyticsService.h"

namespace tolvar {
namespace {

using Sent = RecordingAnalyticsService::Sent;

// The app is declared last because it uses the store, the service and the proxy: they exist before
// it is created and are destroyed after it.
struct Fixture {
    explicit Fixture(MainThreadQueue* queue = nullptr) : proxy(service, queue) {
        app = TolvarApp::Create(store, [] { return 0.0; }, ServicePlatform{&proxy, &service, &service});
    }
    // The cast reaches members that the interface does not offer, such as CachedCount. If the app
    // registers another implementation, it throws std::bad_cast and the test fails at once.
    DefaultAnalyticsSystem& Analytics() { return dynamic_cast<DefaultAnalyticsSystem&>(app->GetSystem<IAnalyticsSystem>()); }

    MemoryPreferenceStore store;
    RecordingAnalyticsService service;
    AnalyticsSystemProxy proxy;
    std::unique_ptr<TolvarApp> app;
};

TEST(DefaultAnalyticsSystemTest, EventsBeforeALateAnswerGoOutInOrderFirst) {
    MainThreadQueue mainThread;
    Fixture f(&mainThread);
    f.Analytics().LogStartGame();
    f.Analytics().LogGameResult(true);
    f.Analytics().LogEvent("custom");
    EXPECT_TRUE(f.service.SentEvents().empty());
    EXPECT_EQ(f.Analytics().CachedCount(), 3u);

    f.service.AnswerOnThread("available");
    // Joining makes sure the answer has been posted, so Drain is certain to find its one task.
    f.service.Join();
    // Handed over to the main thread: nothing changes until the frame loop drains the queue.
    EXPECT_FALSE(f.Analytics().IsAnalyticsReady());
    EXPECT_EQ(mainThread.Drain(), 1u);
    // Logged after the cache has been sent, so it must come out last. A win is sent as the text 1
    // and a loss as 0.
    f.Analytics().LogGameResult(false);

    EXPECT_EQ(f.service.SentEvents(), (std::vector<Sent>{
                                          {"start_game", std::nullopt},
                                          {"end_game", AnalyticsParameters{{"win", "1"}}},
                                          {"custom", std::nullopt},
                                          {"end_game", AnalyticsParameters{{"win", "0"}}},
                                      }));
    EXPECT_EQ(f.service.defaultApps, 1);
}

TEST(DefaultAnalyticsSystemTest, AFailedCheckDropsEveryEventCachedOrLater) {
    Fixture f;
    f.Analytics().LogStartGame();
    f.service.AnswerOnThread("missing");
    f.service.Join();
    f.Analytics().LogStartGame();
    EXPECT_TRUE(f.Analytics().IsAnalyticsFail());
    EXPECT_TRUE(f.service.SentEvents().empty());
    // Of the two events only the one from before the answer is in the cache; once the check has
    // failed, new events are not added.
    EXPECT_EQ(f.Analytics().CachedCount(), 1u);  // kept, never sent
}

TEST(DefaultAnalyticsSystemTest, EventsLoggedWhileTheAnswerArrivesAreNeitherLostNorDoubled) {
    Fixture f;  // delivered on the answering thread itself: the lock is all that orders them
    std::atomic<bool> go{false};
    std::thread logger([&] {
        // Spins until released, so that logging and the answer begin close together and overlap as
        // much as possible.
        while (!go.load()) {
        }
        for (int i = 0; i < 2000; ++i) f.Analytics().LogEvent("e" + std::to_string(i));
    });
    go = true;
    f.service.AnswerOnThread("available");
    // Both threads must be finished before the record is read, and the logger must end before the
    // fixture it uses is destroyed.
    logger.join();
    f.service.Join();

    const std::vector<Sent> sent = f.service.SentEvents();
    // A lost event makes the count too low and a doubled one too high. The loop then checks order:
    // an event sent directly while older ones were still cached would be out of place.
    ASSERT_EQ(sent.size(), 2000u);
    for (int i = 0; i < 2000; ++i) EXPECT_EQ(sent[i].name, "e" + std::to_string(i));
}

TEST(DefaultAnalyticsSystemTest, RatingEventCarriesTheInvitationCount) {
    Fixture f;
    // Answered before anything is logged, so the event goes straight out without passing through
    // the cache.
    f.service.AnswerNow("available");
    f.app->GetSystem<IInviteToRateSystem>().InviteRatePanelShowCnt().SetValue(4);
    f.Analytics().LogInviteToRateResult("5Stars");
    EXPECT_EQ(f.service.SentEvents(),
              (std::vector<Sent>{{"Popover-Rate", AnalyticsParameters{{"Select", "5Stars"}, {"User-Count", "4"}}}}));
}

TEST(DefaultAttributionSystemTest, EachMilestoneFiresWhenTheCountFirstReachesIt) {
    MemoryPreferenceStore store;
    store.SetInt("GeneralStats.GameWin", 10);  // loaded at start-up: fires nothing
    RecordingAnalyticsService service("available");
    AnalyticsSystemProxy proxy(service);
    auto app = TolvarApp::Create(store, [] { return 0.0; }, ServicePlatform{&proxy, &service, &service});
    auto& wins = app->GetModel<IStatisticsModel>().GameWin();
    EXPECT_TRUE(service.tokens.empty());
    wins.SetValue(11);
    EXPECT_TRUE(service.tokens.empty());
    // 19 is still short of the milestone and 20 reaches it, so exactly one token is expected from
    // the whole run 10, 11, 19, 20.
    wins.SetValue(19);
    wins.SetValue(20);
    const auto tokens = DefaultAttributionSystem::MilestoneTokens();
    EXPECT_EQ(service.tokens, (std::vector<std::string>{tokens.at(20)}));
    EXPECT_EQ(tokens.size(), 6u);
    for (const auto& [count, token] : tokens) EXPECT_FALSE(token.empty()) << count;
}

}  // namespace
}  // namespace tolvar
