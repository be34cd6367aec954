/*
 * Runs work on a UiThread worker and carries results back through a MainThreadQueue, whose
 * callbacks run on the thread that calls Drain. The tests pin down the order of work, the thread
 * it runs on, what happens when it throws, and what is refused after shutdown. Most of them share
 * plain variables with the worker without a lock, and rely on RunAndWait or Drain to say when
 * those may be read.
 */
#include "engine/platform/UiThread.h"

#include "engine/core/Log.h"
#include "engine/platform/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace tolvar {
namespace {

TEST(UiThread, RunsPostedWorkInOrderOnItsOwnThread) {
    UiThread ui;
    std::vector<int> seen;  // touched by the worker only until RunAndWait returns
    std::thread::id workerId;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(ui.Post([&seen, &workerId, &ui, i] {
            seen.push_back(i);
            if (ui.IsCurrentThread()) workerId = std::this_thread::get_id();
        }));
    }
    // An empty RunAndWait acts as a barrier: work runs in posting order, so once this returns the
    // 1000 earlier items have finished and seen can be read here.
    ASSERT_TRUE(ui.RunAndWait([] {}));
    ASSERT_EQ(seen.size(), 1000u);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(seen[i], i);
    EXPECT_NE(workerId, std::this_thread::get_id());
    EXPECT_FALSE(ui.IsCurrentThread());
}

TEST(UiThread, ResultsReachTheGameOnlyWhenTheFrameDrainsThem) {
    UiThread ui;
    MainThreadQueue main;
    std::vector<int> delivered;
    std::vector<std::thread::id> deliveredOn;
    for (int i = 0; i < 5; ++i) {
        // The first lambda runs on the worker; the second waits in main until Drain, so delivered
        // is touched by this thread alone.
        ui.PostForResult([i] { return i * 10; }, main,
                         [&](int r) {
                             delivered.push_back(r);
                             deliveredOn.push_back(std::this_thread::get_id());
                         });
    }
    ASSERT_TRUE(ui.RunAndWait([] {}));
    EXPECT_TRUE(delivered.empty());  // nothing touches game state between frames
    EXPECT_EQ(main.Pending(), 5u);
    EXPECT_EQ(main.Drain(), 5u);
    EXPECT_EQ(delivered, (std::vector<int>{0, 10, 20, 30, 40}));
    for (auto id : deliveredOn) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(main.Drain(), 0u);
}

TEST(UiThread, BlockingQueryAnswersAndSurvivesFailures) {
    UiThread ui;
    LogCapture log;
    bool loaded = false;
    EXPECT_TRUE(ui.RunAndWait([&] { loaded = true; }));
    EXPECT_TRUE(loaded);
    // Work that throws neither kills the worker nor leaves the caller waiting.
    EXPECT_FALSE(ui.RunAndWait([] { throw std::runtime_error("view gone"); }));
    // No caller waits for this post, so its log entry is checked only after the later RunAndWait,
    // by which time the worker has passed it.
    ui.Post([] { throw std::runtime_error("posted failure"); });
    EXPECT_TRUE(log.Contains("view gone"));
    // From the worker itself a blocking query runs inline instead of deadlocking.
    bool inner = false;
    EXPECT_TRUE(ui.RunAndWait([&] { ui.RunAndWait([&] { inner = true; }); }));
    EXPECT_TRUE(inner);
    EXPECT_TRUE(log.Contains("posted failure"));
}

TEST(UiThread, ShutdownFinishesQueuedWorkThenRefusesMore) {
    // Declared before ui so that it outlives the worker that increments it.
    std::atomic<int> ran{0};
    UiThread ui;
    for (int i = 0; i < 100; ++i) ui.Post([&] { ++ran; });
    ui.Shutdown();
    EXPECT_EQ(ran.load(), 100);
    EXPECT_FALSE(ui.Post([&] { ++ran; }));
    EXPECT_FALSE(ui.RunAndWait([&] { ++ran; }));
    EXPECT_EQ(ran.load(), 100);
    ui.Shutdown();  // twice is fine, and so is the destructor after it
}

TEST(MainThreadQueue, DrainRunsWhatWasPostedBeforeItInOrder) {
    MainThreadQueue main;
    LogCapture log;
    std::vector<int> order;
    main.Post([&] {
        order.push_back(1);
        main.Post([&] { order.push_back(4); });  // lands in the next frame
        EXPECT_EQ(main.Drain(), 0u);             // a nested drain does nothing
    });
    main.Post([] { throw std::runtime_error("bad result"); });
    main.Post([&] { order.push_back(2); });

    // Three items were queued when the drain began, and the one that throws still counts. The
    // nested post is left for the next drain, so callbacks that post again cannot keep a frame
    // from ending.
    EXPECT_EQ(main.Drain(), 3u);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.Contains("bad result"));
    EXPECT_EQ(main.Drain(), 1u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 4}));
}

TEST(MainThreadQueue, KeepsEachProducersOrder) {
    MainThreadQueue main;
    std::vector<std::pair<int, int>> got;
    std::vector<std::thread> producers;
    for (int p = 0; p < 4; ++p) {
        producers.emplace_back([&, p] {
            for (int i = 0; i < 250; ++i) main.Post([&got, p, i] { got.emplace_back(p, i); });
        });
    }
    // The target is 4 producers times 250 posts. A lost post would make the loop spin forever, not
    // fail.
    std::size_t drained = 0;
    while (drained < 1000) drained += main.Drain();  // the frame loop, while producers run
    for (auto& t : producers) t.join();
    // Producers may interleave freely, so only the order within each is checked: next[p] is the
    // number due next from producer p.
    int next[4] = {0, 0, 0, 0};
    for (auto [p, i] : got) EXPECT_EQ(i, next[p]++);
}

}  // namespace
}  // namespace tolvar
