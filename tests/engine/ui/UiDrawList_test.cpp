#include "engine/ui/UiDrawList.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/ScrollPage.h"
#include "engine/ui/Text.h"

namespace tolvar {
namespace {

std::vector<std::string> Names(const UiDrawList& list) {
    std::vector<std::string> out;
    for (const UiDrawItem& item : list.Items()) out.push_back(item.graphic->GetNode().Name());
    return out;
}

TEST(UiDrawOrder, DrawnOnTopIsWhatATapReaches) {
    ui_test::UiTestScene scene;
    RectNode& popup = scene.ui.CreateScreenCanvas(scene.engine.Root(), "Popup", {.sortOrder = 1});
    Node& seat = scene.engine.Root().CreateChild("Seat");
    RectNode& seatLabel = scene.ui.CreateWorldCanvas(seat, "SeatLabel", {300, 60});
    RectNode::Create(seatLabel, "PlayerName", RectLayout::Fill()).AddComponent<Text>("Caesar");
    RectNode::Create(popup, "Dialog", RectLayout::Fill()).AddComponent<Image>();
    RectNode& panel = RectNode::Create(scene.canvas, "Panel", RectLayout::Fill());
    panel.AddComponent<Image>();
    RectNode& first = RectNode::Create(panel, "First", RectLayout::Fill());
    first.AddComponent<Image>();
    RectNode::Create(first, "Label", RectLayout::Fill()).AddComponent<Text>("OK");
    RectNode::Create(panel, "Second", RectLayout::Fill()).AddComponent<Image>();
    RectNode& hidden = RectNode::Create(panel, "Hidden", RectLayout::Fill());
    hidden.AddComponent<Image>();
    hidden.SetActive(false);
    RectNode& faded = RectNode::Create(panel, "Faded", RectLayout::Fill());
    faded.AddComponent<Image>();
    faded.AddComponent<FadeGroup>().SetAlpha(0);

    UiDrawList list;
    list.Build(scene.ui);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"PlayerName", "Panel", "First", "Label", "Second", "Dialog"}));
    EXPECT_EQ(list.Items()[0].kind, UiDrawKind::Text);

    // The last-drawn screen item is the one a tap at the centre reaches. (A fully faded element
    // is not drawn but still catches taps until its group lets input through.)
    popup.SetActive(false);
    faded.GetComponent<FadeGroup>()->SetBlocksInput(false);
    list.Build(scene.ui);
    EXPECT_EQ(Names(list).back(), "Second");
    EXPECT_EQ(&scene.ui.ElementAt({540, 960})->GetNode(), &list.Items().back().graphic->GetNode());
}

TEST(UiDrawOrder, CanvasesFollowTheirSortOrderBetweenBuilds) {
    ui_test::UiTestScene scene;
    RectNode& popup = scene.ui.CreateScreenCanvas(scene.engine.Root(), "Popup", {.sortOrder = 1});
    RectNode::Create(popup, "Dialog", RectLayout::Fill()).AddComponent<Image>();
    RectNode::Create(scene.canvas, "Panel", RectLayout::Fill()).AddComponent<Image>();
    UiDrawList list;
    list.Build(scene.ui);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Panel", "Dialog"}));
    popup.GetComponent<Canvas>()->SetSortOrder(-1);
    list.Build(scene.ui);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Dialog", "Panel"}));
    RectNode& toast = scene.ui.CreateScreenCanvas(scene.engine.Root(), "Toast", {.sortOrder = 0});
    RectNode::Create(toast, "Note", RectLayout::Fill()).AddComponent<Image>();
    list.Build(scene.ui);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Dialog", "Panel", "Note"}));
}

TEST(UiDrawGeometry, CornersAndTransformInPixelsAndPagesClip) {
    ui_test::UiTestScene scene(540, 960);  // half scale
    RectNode& icon = RectNode::Create(scene.canvas, "Icon", RectLayout::Fixed({0, 0}, {200, 100}, {100, 50}));
    icon.AddComponent<Image>().SetColor({1, 0, 0, 0.5f});
    icon.SetLocalScale({2, 1, 1});
    RectNode& view = RectNode::Create(scene.canvas, "View", RectLayout::Fixed({0.5f, 0.5f}, {400, 400}));
    view.AddComponent<ScrollPage>();
    RectNode::Create(view, "Row", RectLayout::Fixed({0.5f, 0.5f}, {800, 100})).AddComponent<Image>();

    UiDrawList list;
    list.Build(scene.ui);
    ASSERT_EQ(list.Items().size(), 2u);
    const UiDrawItem& item = list.Items()[0];
    EXPECT_EQ(item.transform.origin, Vec2(50, 25));
    EXPECT_EQ(item.transform.axisX, Vec2(1, 0));  // scale 2 at half size
    EXPECT_EQ(item.corners[0], Vec2(-50, 0));
    EXPECT_EQ(item.corners[2], Vec2(150, 50));
    EXPECT_EQ(item.color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(item.clip, -1);
    const UiDrawItem& row = list.Items()[1];
    ASSERT_EQ(row.clip, 0);
    EXPECT_EQ(list.Clips()[0], (Bounds{{170, 380}, {370, 580}}));
}

TEST(UiDrawGeometry, AnImageKeepingItsAspectIsCentredInItsRectangle) {
    ui_test::UiTestScene scene;
    RectNode& star = RectNode::Create(scene.canvas, "Star", RectLayout::Fixed({0, 0}, {100, 100}, {50, 50}));
    SpriteImage sprite;
    sprite.texture = "ui/star";
    sprite.width = 200;
    sprite.height = 100;
    Image& image = star.AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetKeepAspect(true);
    UiDrawList list;
    list.Build(scene.ui);
    ASSERT_EQ(list.Items().size(), 1u);
    EXPECT_EQ(list.Items()[0].corners[0], Vec2(0, 25));
    EXPECT_EQ(list.Items()[0].corners[2], Vec2(100, 75));
    image.SizeToSprite();
    EXPECT_EQ(star.Size(), Vec2(200, 100));
}

}  // namespace
}  // namespace tolvar
