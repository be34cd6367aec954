/*
 * Runs the rating panel on a real engine in steps of 1/60 second and checks what the player sees,
 * which links are opened and which analytics results are sent. Each test, or each pass of its
 * loop, builds a new Panel, shows it and lets the fade and the star demonstration run for as long
 * as the case needs. The review service answers only as the test scripts it, so the cases with and
 * without a review ticket can be told apart.
 */
#include "app/screens/InviteToRatePanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/WindowSpriteLoader.h"
#include "app/screens/ScreenKit.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/TweenEngine.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/UiDriver.h"
#include "engine/ui/UiSystem.h"
#include "services/AnalyticsSystemProxy.h"
#include "services/IInviteToRateSystem.h"
#include "services/ServicePlatform.h"
#include "shell/TolvarApp.h"
#include "support/RecordingAnalyticsService.h"
#include "table/TextSource.h"

namespace tolvar {
namespace {

// Returns the key as the text, so labels can be compared with keys such as "_cancel" in no
// particular language.
class Keys final : public TextSource {
public:
    std::string GetString(std::string_view key) const override { return std::string(key); }
};

// A review service whose answers the test gives.
class ScriptedReview final : public IReviewService {
public:
    // Only stores the callback. The panel has no ticket until a test calls pending itself, while a
    // launch below is answered at once, inside the call.
    void RequestReviewFlow(TicketAnswer answer) override { pending = std::move(answer); }
    void LaunchReviewFlow(const Ticket&, LaunchAnswer answer) override {
        ++launches;
        answer(launchError);
    }
    TicketAnswer pending;
    int launchError = 0;
    int launches = 0;
};

// Member order matters: ui is initialised from engine, and kit and driver use members declared
// above them. The image loader finds no picture for any path, and the app's clock stands at 0.
struct Panel {
    TweenEngine tweens;
    Engine engine;
    UiSystem& ui;
    WindowSpriteLoader loader{tweens, [](std::string_view) { return std::optional<SpriteImage>{}; }};
    Keys keys;
    MemoryPreferenceStore store;
    RecordingAnalyticsService analytics{"available"};
    AnalyticsSystemProxy proxy{analytics};
    std::unique_ptr<TolvarApp> app;
    ScriptedReview review;
    std::vector<std::string> opened;
    bool openFails = false;
    UrlOpener urls{[this](const std::vector<std::string>& argv) {
        // Recorded before the result is chosen, so a failed opening also leaves its link in
        // opened.
        opened.push_back(argv.back());
        return openFails ? OpenUrlResult{false, "no handler"} : OpenUrlResult{true, {}};
    }};
    ScreenKit kit;
    InviteToRatePanel* panel = nullptr;
    UiDriver driver;

    Panel()
        : ui(Init(engine).Root().AddComponent<UiSystem>()),
          app(TolvarApp::Create(store, [] { return 0.0; }, ServicePlatform{&proxy, &analytics, &analytics})),
          kit(ui, loader, keys),
          driver(engine, ui) {
        tweens.AttachTo(engine);
        Node& node = engine.Root().CreateChild("inviteToRatePanel");
        // Inactive while the panel is added and built, so the entry is timed from Show() and not
        // from construction.
        node.SetActive(false);
        panel = &node.AddComponent<InviteToRatePanel>(kit, tweens, *app, review, urls,
                                                       RatingLinks{"mailto:team@example.org", "https://example.org/store"});
        panel->Build();
        Seconds(0.1f);
    }
    // engine is declared after tweens and so destroyed first; detaching here happens while both
    // still exist.
    ~Panel() { tweens.Detach(); }

    // Called from ui's initialiser, so the screen size is set before the UiSystem is added.
    static Engine& Init(Engine& e) {
        e.GetCamera().SetScreenSize(1600, 900);
        return e;
    }
    void Show() { panel->GetNode().SetActive(true); }
    void Seconds(float s) {
        // Whole frames only, so a time between two frames is rounded up.
        for (float t = 0; t < s; t += 1.0f / 60.0f) engine.Step(1.0f / 60.0f);
    }
    std::vector<std::string> Results() const {
        std::vector<std::string> out;
        for (const auto& e : analytics.SentEvents()) {
            // Keeps the first parameter's value of each matching event, in sending order; such an
            // event must carry at least one parameter.
            if (e.name == "Popover-Rate") out.push_back(e.parameters->front().second);
        }
        return out;
    }
};

// Times add up from Show(): at 0.1 s the panel is fading in, at 0.25 s the group takes input but
// the star buttons do not, and by 2.15 s the demonstration is over and the stars are empty again.
TEST(InviteToRatePanelTest, FadesInThenDemonstratesTheStarsWithoutTakingInput) {
    Panel p;
    p.Show();
    p.Seconds(0.1f);
    EXPECT_FALSE(p.panel->canvasGroup->Interactable()) << "entering";
    p.Seconds(0.15f);
    EXPECT_TRUE(p.panel->canvasGroup->Interactable());
    EXPECT_FALSE(p.panel->starBtns[0]->Interactable()) << "the demonstration runs";
    EXPECT_TRUE(p.panel->imgFullStars[0]->GetNode().ActiveSelf());
    p.Seconds(1.9f);
    EXPECT_TRUE(p.panel->starBtns[0]->Interactable());
    EXPECT_TRUE(p.panel->btnCancelOrNotNow->Interactable());
    for (Image* star : p.panel->imgFullStars) EXPECT_FALSE(star->GetNode().ActiveSelf());
    EXPECT_EQ(p.panel->txtCancelOrNotNow->GetText(), "_not_now");
    EXPECT_FALSE(p.panel->btnFeedback->GetNode().ActiveSelf());
}

TEST(InviteToRatePanelTest, CancelAfterAStarLogsCancelAndWithoutOneNotNow) {
    for (const bool tapStar : {true, false}) {
        Panel p;
        p.Show();
        p.Seconds(2.3f);
        if (tapStar) {
            // Index 2 is the third star, so the fourth must stay empty.
            ASSERT_TRUE(p.driver.Tap(*p.panel->starBtns[2]));
            EXPECT_TRUE(p.panel->imgFullStars[2]->GetNode().ActiveSelf());
            EXPECT_FALSE(p.panel->imgFullStars[3]->GetNode().ActiveSelf());
            EXPECT_TRUE(p.panel->btnFeedback->GetNode().ActiveSelf());
            EXPECT_EQ(p.panel->txtCancelOrNotNow->GetText(), "_cancel");
        }
        ASSERT_TRUE(p.driver.Tap(*p.panel->btnCancelOrNotNow));
        EXPECT_FALSE(p.panel->GetNode().ActiveSelf());
        EXPECT_EQ(p.Results(), (std::vector<std::string>{tapStar ? "Cancel" : "NotNow"}));
    }
}

TEST(InviteToRatePanelTest, FiveStarsBeforeTheTicketOpenTheStorePageAndCountNothing) {
    Panel p;
    p.Show();
    p.Seconds(2.3f);
    // pending was never answered, so there is no ticket and the fifth star, index 4, goes straight
    // to the store page.
    p.panel->OnBtnStarOfIndexClick(4);
    EXPECT_EQ(p.opened, (std::vector<std::string>{"https://example.org/store"}));
    EXPECT_FALSE(p.app->GetSystem<IInviteToRateSystem>().IsAlreadyRate5Stars().Value());
    EXPECT_TRUE(p.Results().empty());
    EXPECT_FALSE(p.panel->GetNode().ActiveSelf());
}

TEST(InviteToRatePanelTest, FiveStarsThroughTheReviewFlowCountEvenWhenItFails) {
    for (const int error : {0, 7}) {
        Panel p;
        p.review.launchError = error;
        p.Show();
        p.Seconds(2.3f);
        ASSERT_TRUE(p.review.pending);
        // With this ticket the fifth star launches the review flow. Error 7 adds a log line and
        // the store page as a fallback, yet the rating counts either way and the ticket is used
        // up.
        p.review.pending(IReviewService::Ticket{1}, 0);
        LogCapture log;
        p.panel->OnBtnStarOfIndexClick(4);
        EXPECT_EQ(p.review.launches, 1);
        EXPECT_EQ(p.opened.size(), error != 0 ? 1u : 0u) << error;
        EXPECT_EQ(log.Contains("launchFlowOperation Error: 7"), error != 0);
        EXPECT_TRUE(p.app->GetSystem<IInviteToRateSystem>().IsAlreadyRate5Stars().Value());
        EXPECT_EQ(p.Results(), (std::vector<std::string>{"5Stars"}));
        EXPECT_FALSE(p.panel->HasReviewTicket());
    }
}

TEST(InviteToRatePanelTest, NumberKeysTapTheStarsOnceTheyTakeInput) {
    Panel p;
    p.Show();
    p.Seconds(0.5f);
    // At 0.5 s the stars are still being demonstrated, so the key is refused; at 2.3 s "3" acts on
    // index 2.
    EXPECT_FALSE(p.panel->PressKey("3")) << "during the demonstration";
    p.Seconds(1.8f);
    EXPECT_TRUE(p.panel->PressKey("3"));
    EXPECT_TRUE(p.panel->imgFullStars[2]->GetNode().ActiveSelf());
    EXPECT_TRUE(p.panel->PressKey("F"));
    EXPECT_EQ(p.Results(), (std::vector<std::string>{"Feedback"}));
}

TEST(InviteToRatePanelTest, FeedbackOpensTheEscapedMailLink) {
    for (const bool fails : {false, true}) {
        Panel p;
        p.openFails = fails;
        p.Show();
        p.Seconds(2.3f);
        // Choosing a star below five is what brings up the feedback button tapped next.
        p.panel->OnBtnStarOfIndexClick(1);
        LogCapture log;
        ASSERT_TRUE(p.driver.Tap(*p.panel->btnFeedback));
        EXPECT_EQ(p.opened, (std::vector<std::string>{"mailto:team@example.org?subject=Tolvar%20Feedback"}));
        // Only a link that opened is counted as feedback, though the panel closes in both cases.
        EXPECT_EQ(p.Results(), fails ? std::vector<std::string>{} : std::vector<std::string>{"Feedback"});
        EXPECT_EQ(log.Contains("[InviteToRatePanel] OnBtnFeedbackClick: no handler"), fails);
        EXPECT_FALSE(p.panel->GetNode().ActiveSelf());
    }
}

}  // namespace
}  // namespace tolvar
