/*
 * Tests the helpers that other UI tests lean on: finding nodes by path, tapping as a player would,
 * and collecting components from a tree. Lookups ignore whether a node is active, while taps go
 * through the same hit rules as real input and report a reason when they cannot reach their
 * target.
 */
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/NodeQuery.h"

namespace tolvar {
namespace {

using ui_test::UiTestScene;

TEST(UiDriverFind, PathsFromACanvasOrBelowAny) {
    UiTestScene scene;
    RectNode& settings = scene.ui.CreateScreenCanvas(scene.engine.Root(), "Settings");
    RectNode& menu = RectNode::Create(settings, "MainMenu", RectLayout::Fill());
    Button& deck = scene.MakeButton(menu, "Deck_UI", RectLayout::Fill());
    // Made inactive before the lookups, so they show that hidden nodes are found too.
    menu.SetActive(false);
    EXPECT_EQ(scene.driver.Find("Settings/MainMenu/Deck_UI"), &deck.GetNode());
    // A path need not begin at a canvas; its first name may match further down.
    EXPECT_EQ(scene.driver.Find("MainMenu/Deck_UI"), &deck.GetNode());
    EXPECT_EQ(scene.driver.FindComponent<Button>("MainMenu/Deck_UI"), &deck);
    EXPECT_EQ(scene.driver.FindByName("Deck_UI"), &deck.GetNode());
    EXPECT_EQ(scene.driver.Find("Settings"), &settings);
    EXPECT_EQ(scene.driver.Find("MainMenu/Nothing"), nullptr);
}

TEST(UiDriverTap, OnlyWhatAPlayerCouldTapResponds) {
    UiTestScene scene;
    int clicks = 0;
    Button& button = scene.MakeButton(scene.canvas, "RestartBtn", RectLayout::Fixed({0.5f, 0.5f}, {200, 100}), &clicks);
    scene.Step();
    // An empty reason means the button can be tapped.
    EXPECT_EQ(scene.driver.WhyNotTappable(button), "");
    EXPECT_TRUE(scene.driver.Tap(button));
    // Overlay is the name of the scene's own canvas.
    EXPECT_TRUE(scene.driver.Tap("Overlay/RestartBtn"));
    EXPECT_EQ(clicks, 2);

    RectNode& window = RectNode::Create(scene.canvas, "RestartConfirmWindow", RectLayout::Fill());
    // The image is what covers the button; a node without a graphic would let the tap through.
    window.AddComponent<Image>();
    scene.Step();
    EXPECT_NE(scene.driver.WhyNotTappable(button), "");
    EXPECT_FALSE(scene.driver.Tap(button));
    // The cover goes first, so that the only reason left is the button's own state.
    window.SetActive(false);
    button.SetInteractable(false);
    EXPECT_EQ(scene.driver.WhyNotTappable(button), "it is not interactable");
    EXPECT_FALSE(scene.driver.Tap(button));
    EXPECT_EQ(clicks, 2);
}

TEST(NodeQueryCollect, FindsEveryButtonHiddenOnesIncluded) {
    UiTestScene scene;
    RectNode& hidden = RectNode::Create(scene.canvas, "GameOver", RectLayout::Fill());
    scene.MakeButton(scene.canvas, "A", RectLayout::Fill());
    scene.MakeButton(hidden, "B", RectLayout::Fill());
    hidden.SetActive(false);
    EXPECT_EQ(CollectComponents<Button>(scene.engine.Root()).size(), 2u);
    // Passing false limits the search to active nodes.
    EXPECT_EQ(CollectComponents<Button>(scene.engine.Root(), false).size(), 1u);
    // Collecting by base class finds the Button, even though the search starts at an inactive
    // node.
    EXPECT_EQ(CollectComponents<UiControl>(hidden).size(), 1u);
}

}  // namespace
}  // namespace tolvar
