/*
 * Drives the UI system with queued pointer input and checks clicks, hit testing, press tracking
 * and control looks. Input is queued first and takes effect in the next step, where the system
 * finds the topmost element, remembers the pressed control and clicks it on a release over it.
 * Buttons may be disabled, hidden or destroyed between those steps, so the pressed control has to
 * be checked again each frame. Tests build a fresh scene for each case, so no press carries over.
 */
#include "engine/ui/UiSystem.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Text.h"

namespace tolvar {
namespace {

using ui_test::UiTestScene;

// Covers x 340 to 740 and y 860 to 1060 on the test canvas, so kInside is its centre and kOutside
// is well clear of it.
const RectLayout kMiddle = RectLayout::Fixed({0.5f, 0.5f}, {400, 200});
constexpr Vec2 kInside{540, 960};
constexpr Vec2 kOutside{100, 100};

TEST(UiClick, NeedsThePressAndTheReleaseOverTheSameButton) {
    UiTestScene scene;
    int clicks = 0;
    Button& button = scene.MakeButton(scene.canvas, "B", kMiddle, &clicks);
    scene.Step();

    scene.TapAt(kInside);
    EXPECT_EQ(clicks, 1);
    // The second point is where the release happens.
    scene.TapAt(kInside, kOutside);
    EXPECT_EQ(clicks, 1) << "released outside";
    scene.TapAt(kOutside, kInside);
    EXPECT_EQ(clicks, 1) << "pressed outside";

    // Out and back in while held: the pressed look follows the pointer, and the release clicks.
    Input& input = scene.engine.GetInput();
    input.QueuePress(kInside);
    scene.Step();
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(button.Look(), ControlLook::Pressed);
    input.QueueMove(kOutside);
    scene.Step();
    EXPECT_FALSE(button.IsPressed());
    input.QueueMove(kInside);
    scene.Step();
    EXPECT_TRUE(button.IsPressed());
    input.QueueRelease(kInside);
    scene.Step();
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks, 2);
}

TEST(UiClick, EveryListenerRunsOnceInOrder) {
    UiTestScene scene;
    std::vector<std::string> calls;
    Button& button = scene.MakeButton(scene.canvas, "B", kMiddle);
    // Listeners run in the order in which they were added, so the sound follows the handler.
    button.Clicked().Add([&] { calls.push_back("handler"); });
    button.Clicked().Add([&] { calls.push_back("sound"); });
    scene.Step();
    scene.TapAt(kInside);
    EXPECT_EQ(calls, (std::vector<std::string>{"handler", "sound"}));
}

TEST(UiClick, TheTopmostElementTakesThePress) {
    UiTestScene scene;
    int back = 0, front = 0, child = 0;
    Button& backButton = scene.MakeButton(scene.canvas, "Back", kMiddle, &back);
    scene.MakeButton(scene.canvas, "Front", kMiddle, &front);  // later sibling: drawn over Back
    scene.Step();
    scene.TapAt(kInside);
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);

    // A child is over its parent; an image without a control passes the press to the control
    // above it in the tree (a button's label or icon).
    RectNode& holder = RectNode::Create(scene.canvas, "Holder", kMiddle);
    Button& childButton = scene.MakeButton(holder, "Child", RectLayout::Fill(), &child);
    RectNode& icon = RectNode::Create(childButton.GetNode(), "Icon", RectLayout::Fill());
    icon.AddComponent<Image>();
    scene.Step();
    scene.TapAt(kInside);
    EXPECT_EQ(child, 1);

    // A panel's background image over everything swallows the press.
    RectNode& panel = RectNode::Create(scene.canvas, "Panel", RectLayout::Fill());
    panel.AddComponent<Image>();
    scene.Step();
    scene.TapAt(kInside);
    // Still one click for Front and one for Child: the panel has no control, and the press does
    // not fall through to the buttons below.
    EXPECT_EQ(back + front + child, 2);
    EXPECT_TRUE(scene.ui.PressBeganOverUi());

    // A label does not block by default.
    panel.SetActive(false);
    RectNode& label = RectNode::Create(scene.canvas, "Label", RectLayout::Fill());
    label.AddComponent<Text>("Press here");
    scene.Step();
    scene.TapAt(kInside);
    EXPECT_EQ(child, 2);
    EXPECT_EQ(backButton.PointerClicks(), 0);
}

// An upper button over a lower one, with one thing done to the upper one (or its group).
TEST(UiClick, InactiveNodesGroupsAndNonInteractableControls) {
    struct Case {
        const char* name;
        std::function<void(Button& upper)> apply;
        int upperClicks;
        int lowerClicks;
    };
    // The last two numbers are the clicks expected on the upper and the lower button. Both 0 means
    // the upper one still catches the press without responding. Groups are added to the upper
    // button's parent, so they do not affect the lower button.
    const Case cases[] = {
        {"nothing", [](Button&) {}, 1, 0},
        {"node inactive: the press falls through", [](Button& b) { b.GetNode().SetActive(false); }, 0, 1},
        {"group lets input through",
         [](Button& b) { b.GetNode().Parent()->AddComponent<FadeGroup>().SetBlocksInput(false); }, 0, 1},
        {"group not interactable: caught, not clicked",
         [](Button& b) { b.GetNode().Parent()->AddComponent<FadeGroup>().SetInteractable(false); }, 0, 0},
        {"button not interactable", [](Button& b) { b.SetInteractable(false); }, 0, 0},
        {"button component disabled: its image still covers", [](Button& b) { b.SetEnabled(false); }, 0, 0},
        {"disabled group counts as absent",
         [](Button& b) {
             auto& g = b.GetNode().Parent()->AddComponent<FadeGroup>();
             g.SetBlocksInput(false);
             g.SetEnabled(false);
         },
         1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiTestScene scene;
        int lower = 0, upper = 0;
        scene.MakeButton(scene.canvas, "Lower", kMiddle, &lower);
        // This window has no graphic, so it catches nothing itself. It gives the upper button a
        // parent of its own to carry a group.
        RectNode& window = RectNode::Create(scene.canvas, "Window", RectLayout::Fill());
        Button& upperButton = scene.MakeButton(window, "Upper", kMiddle, &upper);
        c.apply(upperButton);
        scene.Step();
        scene.TapAt(kInside);
        EXPECT_EQ(upper, c.upperClicks);
        EXPECT_EQ(lower, c.lowerClicks);
        // Checked in each case, so no path may leave the button stuck in its pressed state after
        // the release.
        EXPECT_FALSE(upperButton.IsPressed());
    }
}

TEST(UiClick, AButtonThatStopsRespondingWhileHeldIsNotClicked) {
    // Three ways to stop responding: the control itself, its node, and a group above it.
    const std::function<void(Button&)> changes[] = {
        [](Button& b) { b.SetInteractable(false); },
        [](Button& b) { b.GetNode().SetActive(false); },
        [](Button& b) { b.GetNode().Parent()->AddComponent<FadeGroup>().SetInteractable(false); },
    };
    for (const auto& change : changes) {
        UiTestScene scene;
        int clicks = 0;
        RectNode& window = RectNode::Create(scene.canvas, "Window", RectLayout::Fill());
        Button& button = scene.MakeButton(window, "B", kMiddle, &clicks);
        scene.Step();
        scene.engine.GetInput().QueuePress(kInside);
        scene.Step();
        ASSERT_TRUE(button.IsPressed());
        change(button);
        // The press is dropped in this frame already, before any release arrives.
        scene.Step();
        EXPECT_FALSE(button.IsPressed());
        scene.engine.GetInput().QueueRelease(kInside);
        scene.Step();
        EXPECT_EQ(clicks, 0);
    }
}

TEST(UiClick, ButtonsDestroyedWhilePressedOrByTheirOwnClickAreSafe) {
    UiTestScene scene;
    int clicks = 0;
    Button& first = scene.MakeButton(scene.canvas, "First", kMiddle, &clicks);
    scene.Step();
    scene.engine.GetInput().QueuePress(kInside);
    scene.Step();
    ASSERT_EQ(scene.ui.PressedControl(), &first);
    // From here on the reference must not be used, so the test asks the system about the pressed
    // control instead.
    first.GetNode().Destroy();
    scene.Step();
    EXPECT_EQ(scene.ui.PressedControl(), nullptr);
    // The release of a press whose button is gone must find nothing to click.
    scene.engine.GetInput().QueueRelease(kInside);
    scene.Step();

    Button& second = scene.MakeButton(scene.canvas, "Second", kMiddle, &clicks);
    // Runs after the counting listener that MakeButton added, so the click is counted before the
    // node is destroyed from inside its own click.
    second.Clicked().Add([&second] { second.GetNode().Destroy(); });
    scene.Step();
    EXPECT_TRUE(scene.driver.TapAt(kInside));
    // The single click is the second button's; the first was destroyed before its release.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(scene.engine.Root().Find("Overlay/Second"), nullptr);
}

TEST(UiPointer, RawInputStaysVisibleAndTheTableCanAskWhetherTheUiHasIt) {
    UiTestScene scene;
    scene.MakeButton(scene.canvas, "B", kMiddle);
    RectNode& label = RectNode::Create(scene.canvas, "Hint", RectLayout::Fixed({0.5f, 0.1f}, {600, 100}));
    label.AddComponent<Text>("Attack with any card");
    scene.Step();
    Input& input = scene.engine.GetInput();

    input.QueuePress(kInside);
    scene.Step();
    EXPECT_TRUE(input.PointerDown()) << "the UI never swallows the pointer";
    // These two answers differ once the pointer moves: one is fixed for the press where it began,
    // the other follows the pointer.
    EXPECT_TRUE(scene.ui.PressBeganOverUi());
    EXPECT_TRUE(scene.ui.PointerOverUi());
    input.QueueMove(kOutside);
    scene.Step();
    EXPECT_FALSE(scene.ui.PointerOverUi());
    EXPECT_TRUE(scene.ui.PressBeganOverUi()) << "the press began on the button";
    input.QueueRelease(kOutside);
    scene.Step();
    EXPECT_TRUE(input.PointerUp());

    // Over the label only: the table gets the press.
    input.QueuePress(label.ScreenRect().Center());
    scene.Step();
    EXPECT_FALSE(scene.ui.PressBeganOverUi());
    input.QueueRelease(label.ScreenRect().Center());
    scene.Step();
}

TEST(UiPointer, PressBeganOverUiIsRightEvenWhenAskedBeforeTheUiUpdates) {
    // A component ahead of the UI system in the update order asks on the frame of the press.
    struct Asker : Component {
        UiSystem* ui = nullptr;
        std::vector<bool> answers;
        void Update() override {
            // PointerDown holds only on the frame of the press, so each tap adds one answer.
            if (GetEngine()->GetInput().PointerDown()) answers.push_back(ui->PressBeganOverUi());
        }
    };
    UiTestScene scene;
    scene.MakeButton(scene.canvas, "B", kMiddle);
    Asker& asker = scene.engine.Root().AddComponent<Asker>();
    asker.ui = &scene.ui;
    // With the asker first, the system has not yet handled this frame's press when it is asked, so
    // it cannot just return what its last update stored.
    scene.engine.SetUpdateOrder({&asker, &scene.ui});
    scene.Step();
    // Hits and misses alternate so that an answer left over from the previous press would be wrong
    // each time.
    scene.TapAt(kInside);
    scene.TapAt(kOutside);
    scene.TapAt(kInside);
    EXPECT_EQ(asker.answers, (std::vector<bool>{true, false, true}));
}

TEST(UiPointer, AResetPointerCancelsThePress) {
    UiTestScene scene;
    int clicks = 0;
    Button& button = scene.MakeButton(scene.canvas, "B", kMiddle, &clicks);
    scene.Step();
    scene.engine.GetInput().QueuePress(kInside);
    scene.Step();
    ASSERT_TRUE(button.IsPressed());
    scene.engine.GetInput().Reset();  // the window lost focus
    scene.Step();
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(scene.ui.PressedControl(), nullptr);
    // Just this tap counts. The cancelled press adds no click and does not block the next one.
    scene.TapAt(kInside);
    EXPECT_EQ(clicks, 1);
}

TEST(UiLook, DisabledAndPressedLooksTintTheButtonsImage) {
    UiTestScene scene;
    Button& button = scene.MakeButton(scene.canvas, "B", kMiddle);
    Image& image = *button.GetNode().GetComponent<Image>();
    // On the canvas, so its alpha of 0.5 multiplies into whatever the button draws.
    FadeGroup& group = scene.canvas.AddComponent<FadeGroup>();
    group.SetAlpha(0.5f);
    scene.Step();
    EXPECT_EQ(image.TintSource(), &button);
    EXPECT_FLOAT_EQ(image.DrawnColor().a, 0.5f);

    button.SetInteractable(false);
    EXPECT_EQ(button.Look(), ControlLook::Disabled);
    // The disabled tint multiplies with the group: 0.5 x 0.5 = 0.25. No step is needed, as the
    // colour is worked out when asked for.
    EXPECT_FLOAT_EQ(image.DrawnColor().a, 0.25f);
    EXPECT_FLOAT_EQ(image.DrawnColor().r, 0.78f);
    button.SetUsesDisabledLook(false);  // a control that draws its own inactive state
    EXPECT_EQ(button.Look(), ControlLook::Normal);

    // An explicit target takes the look instead of the button's own image.
    RectNode& frame = RectNode::Create(scene.canvas, "Frame", kMiddle);
    Image& frameImage = frame.AddComponent<Image>();
    button.SetInteractable(true);
    // Moves the link from the button's own image to the frame's, so a control tints one image at a
    // time.
    button.SetTintTarget(&frameImage);
    EXPECT_EQ(frameImage.TintSource(), &button);
    EXPECT_EQ(image.TintSource(), nullptr);
    frame.Destroy();  // the link goes with it
    scene.Step();
    // Destroying the target clears the button's pointer to it, so it is not left dangling.
    EXPECT_EQ(button.ExplicitTintTarget(), nullptr);
}

}  // namespace
}  // namespace tolvar
