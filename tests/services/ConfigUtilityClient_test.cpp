/*
 * Follows advert start-up from initialize to the one ready callback, with a library that answers
 * at once, stays silent or is absent. The client is started on a host component, and its waits
 * advance only as the test runs frames, so time-outs of several seconds cost no real waiting.
 * Ready is promised in each of these cases, which is why the tests count the callbacks and not
 * just look for one.
 */
#include "services/ConfigUtilityClient.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "services/AdTestDoubles.h"

namespace tolvar {
namespace {

// Empty on purpose: it is only a live component for routines to run on.
class Host final : public Component {};

// The library is declared before the client and so is destroyed after it, which keeps the client's
// pointer valid to the end.
struct Bridge : AdFrames {
    FakeAdLibrary library;
    Host& host = engine.Root().CreateChild("host").AddComponent<Host>();
    std::unique_ptr<ConfigUtilityClient> client;
    int readyCalls = 0;

    // One frame runs first, so the host has been through a step before initialize uses it. A null
    // library is allowed and plays a platform without adverts.
    void Start(IAdLibrary* lib) {
        Frame();
        client = std::make_unique<ConfigUtilityClient>(lib, ui, main);
        client->initialize(&host, [this] { ++readyCalls; });
    }
};

TEST(ConfigUtilityClientTest, ReadyAsSoonAsSetUpAndMediationReport) {
    Bridge b;
    b.Start(&b.library);
    b.Seconds(0.5f);
    EXPECT_EQ(b.readyCalls, 1);
    EXPECT_TRUE(b.client->adCreatingFinished());
    EXPECT_TRUE(b.client->maxFinished());
    // Told everything on the way: the test devices, the banner size, the local configuration.
    EXPECT_EQ(b.library.testDevices.size(), 4u);
    EXPECT_EQ(b.library.bannerSize, 6);
    const auto config = nlohmann::json::parse(b.library.localConfig);
    EXPECT_EQ(config["ad"]["banner"]["ad"].size(), 2u);
    EXPECT_EQ(config["ad"]["banner"]["ad"][0]["valid"], 30);
    EXPECT_EQ(config["ad"]["inter"]["ad"].size(), 1u);
    EXPECT_EQ(config["ad"]["_rewarded"]["ad"].size(), 2u);
    // An absent key differs from a zero here. The test uses contains because reading a missing key
    // with [] from a const json object is not allowed.
    EXPECT_FALSE(config["ad"]["_rewarded"]["ad"][0].contains("valid"));
}

TEST(ConfigUtilityClientTest, AMediationLayerThatNeverAnswersIsGivenUpOnAfterTheTimeOuts) {
    struct Case {
        bool updatePending;
        float before, after;  // no callback at `before` seconds, one by `after`
    };
    // With no update pending, only the wait for mediation runs out, at about 3 seconds. A pending
    // update that never comes adds a wait of the same length before it, which gives about 6.
    for (const Case c : {Case{false, 2.9f, 3.3f}, Case{true, 5.9f, 6.3f}}) {
        Bridge b;
        b.library.mediationAnswers = false;
        b.library.updatePending = c.updatePending;
        LogCapture log;
        b.Start(&b.library);
        b.Seconds(c.before);
        EXPECT_EQ(b.readyCalls, 0) << c.updatePending;
        b.Seconds(c.after - c.before);
        EXPECT_EQ(b.readyCalls, 1) << c.updatePending;
        EXPECT_TRUE(b.client->maxFinished());
        EXPECT_TRUE(log.Contains("final timeout for wait initialAdManager"));
        EXPECT_EQ(log.Contains("timeout for wait config update"), true);
        // Runs well beyond both time-outs, so a second callback from a leftover wait would show up
        // in the count.
        b.Seconds(5.0f);
        EXPECT_EQ(b.readyCalls, 1) << "exactly once";
    }
}

TEST(ConfigUtilityClientTest, ALateConfigurationEventDoesNotRunTheSetUpTwice) {
    Bridge b;
    b.library.updatePending = true;
    b.library.mediationAnswers = false;
    b.Start(&b.library);
    b.Seconds(3.5f);  // the routine has started the set-up by now
    // Stops the test if no listener was registered, as calling an empty std::function would throw.
    // The event then comes after the time-out has already begun the set-up, and both counts must
    // stay at 1.
    ASSERT_TRUE(b.library.configListener);
    b.library.configListener();
    b.Seconds(0.5f);
    EXPECT_EQ(b.client->SetUpRuns(), 1);
    EXPECT_EQ(b.library.creates.load(), 1);
}

TEST(ConfigUtilityClientTest, WithoutALibraryEverythingAnswersNoAndReadyStillComes) {
    Bridge b;
    b.Start(nullptr);
    b.Seconds(3.5f);
    EXPECT_EQ(b.readyCalls, 1);
    EXPECT_FALSE(b.client->IsBannerLoaded());
    b.client->ShowBanner(0, BannerPosition::Bottom);
    // Starts as true so that the false seen below can only come from the routine's answer.
    bool shown = true;
    LogCapture log;
    b.host.StartRoutine(b.client->ShowInterstitialCo(0, [&shown](bool s) { shown = s; }));
    b.Frame();
    EXPECT_FALSE(shown);
    EXPECT_TRUE(log.Contains("initial error"));
    // Cleaning up must also cope with the null library; the test passes if this returns normally.
    b.client->CleanUp();
}

TEST(ConfigUtilityClientTest, InterstitialAnswerArrivesThroughTheRoutine) {
    Bridge b;
    b.Start(&b.library);
    b.Seconds(0.5f);
    int answers = 0;
    bool shown = false;
    // The callback holds references to these locals, so the frames that deliver the answer must
    // run before the test returns.
    b.host.StartRoutine(b.client->ShowInterstitialCo(0, [&](bool s) {
        ++answers;
        shown = s;
    }));
    b.Seconds(0.3f);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(shown);
    EXPECT_EQ(b.library.showInterCalls.load(), 1);
}

}  // namespace
}  // namespace tolvar
