/*
 * Checks the flat list of drawable items built from the UI tree: its order, its pixel geometry and
 * clipping, and its reuse between builds. World canvases come first, then screen canvases by sort
 * order, and inside a canvas a parent precedes its children and siblings keep their order. Taps
 * resolve against the same order, so the last item drawn is the first one reached. A list that is
 * built again may keep its items if nothing changed, and the randomized test compares such a list
 * with a fresh one after each frame.
 */
#include "engine/ui/UiDrawList.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/ScrollPage.h"
#include "engine/ui/Text.h"

namespace tolvar {
namespace {

// Reduces the list to node names in draw order, so one comparison covers both the order and which
// elements were left out.
std::vector<std::string> Names(const UiDrawList& list) {
    std::vector<std::string> out;
    for (const UiDrawItem& item : list.Items()) out.push_back(item.graphic->GetNode().Name());
    return out;
}

TEST(UiDrawOrder, DrawnOnTopIsWhatATapReaches) {
    ui_test::UiTestScene scene;
    // Created before the other content, yet its higher sort order must put its dialog last.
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
    // Hidden is missing because its node is inactive, and Faded because its group's alpha is 0.
    EXPECT_EQ(Names(list), (std::vector<std::string>{"PlayerName", "Panel", "First", "Label", "Second", "Dialog"}));
    EXPECT_EQ(list.Items()[0].kind, UiDrawKind::Text);

    // The last-drawn screen item is the one a tap at the centre reaches. (A fully faded element
    // is not drawn but still catches taps until its group lets input through.)
    popup.SetActive(false);
    faded.GetComponent<FadeGroup>()->SetBlocksInput(false);
    list.Build(scene.ui);
    EXPECT_EQ(Names(list).back(), "Second");
    // ElementAt walks the UI for input and the list walks it for drawing, so comparing the two
    // nodes catches any drift between these orders.
    EXPECT_EQ(&scene.ui.ElementAt({540, 960})->GetNode(), &list.Items().back().graphic->GetNode());
}

TEST(UiDrawOrder, CanvasesFollowTheirSortOrderBetweenBuilds) {
    ui_test::UiTestScene scene;
    RectNode& popup = scene.ui.CreateScreenCanvas(scene.engine.Root(), "Popup", {.sortOrder = 1});
    RectNode::Create(popup, "Dialog", RectLayout::Fill()).AddComponent<Image>();
    RectNode::Create(scene.canvas, "Panel", RectLayout::Fill()).AddComponent<Image>();
    // The same list object is used for all three builds, so a stale order kept from an earlier
    // build would show up here.
    UiDrawList list;
    list.Build(scene.ui);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Panel", "Dialog"}));
    popup.GetComponent<Canvas>()->SetSortOrder(-1);
    list.Build(scene.ui);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Dialog", "Panel"}));
    // A canvas made after the earlier builds has to be picked up as well.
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
    // The anchored position (100, 50) halves to (50, 25).
    EXPECT_EQ(item.transform.origin, Vec2(50, 25));
    EXPECT_EQ(item.transform.axisX, Vec2(1, 0));  // scale 2 at half size
    // Corners are final pixel positions with scale and origin applied. The icon is 200 x 100, so
    // 100 x 50 at half size and 200 wide after its own scale: 50 - 100 = -50 to 50 + 100 = 150,
    // and 25 - 25 = 0 to 25 + 25 = 50.
    EXPECT_EQ(item.corners[0], Vec2(-50, 0));
    EXPECT_EQ(item.corners[2], Vec2(150, 50));
    EXPECT_EQ(item.color, Color(1, 0, 0, 0.5f));
    // -1 means no clip; other values index into Clips().
    EXPECT_EQ(item.clip, -1);
    const UiDrawItem& row = list.Items()[1];
    ASSERT_EQ(row.clip, 0);
    // The view is 200 pixels square around the screen centre (270, 480). The row's own corners are
    // not cut, it only refers to this rectangle.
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
    // The 2:1 sprite fills the width of 100 and is 50 high, so 25 is left free below and above it.
    EXPECT_EQ(list.Items()[0].corners[0], Vec2(0, 25));
    EXPECT_EQ(list.Items()[0].corners[2], Vec2(100, 75));
    image.SizeToSprite();
    EXPECT_EQ(star.Size(), Vec2(200, 100));
}

// A build with no UI change since the last keeps its list: whatever a frame changed (a node's
// move or size, looks, text, activity, a fade, a control's state, a scroll, a new parent or
// node, a canvas's order, the camera under a world canvas), it must come out as a fresh walk.
TEST(UiDrawKept, KeptListsMatchAFreshBuildFrameAfterFrame) {
    ui_test::UiTestScene scene;
    RectNode& popup = scene.ui.CreateScreenCanvas(scene.engine.Root(), "Popup", {.sortOrder = 1});
    Node& seat = scene.engine.Root().CreateChild("Seat");
    RectNode& label = scene.ui.CreateWorldCanvas(seat, "Label", {300, 60});
    // Canvas units are large next to world units, so the label is scaled down to 3 x 0.6.
    label.SetLocalScale({0.01f, 0.01f, 1.0f});
    RectNode& view = RectNode::Create(scene.canvas, "View", RectLayout::Fixed({0.5f, 0.5f}, {400, 400}));
    ScrollPage& page = view.AddComponent<ScrollPage>();
    RectNode& content = RectNode::Create(view, "Content", RectLayout::Fixed({0.5f, 1.0f}, {400, 1200}, {0.5f, 1.0f}));
    page.SetContent(&content);
    // Nodes made by add are never put in this list. Reparenting only ever picks from these four,
    // so no cycle can arise.
    std::vector<RectNode*> parents{&scene.canvas, &popup, &label, &content};
    std::vector<RectNode*> nodes;
    std::vector<UiGraphic*> graphics;
    std::vector<Button*> buttons;
    // The index decides the make-up: multiples of 3 are texts, the rest are images, and those with
    // remainder 1 are also buttons. Multiples of 4 get a fade group. Node 4, for example, is an
    // image with a button and a group.
    const auto add = [&](RectNode& parent, int i) {
        RectNode& n = RectNode::Create(parent, "n" + std::to_string(i),
                                       RectLayout::Fixed({0.1f * static_cast<float>(i % 10), 0.5f}, {120, 60}));
        if (i % 3 == 0) {
            graphics.push_back(&n.AddComponent<Text>("label " + std::to_string(i)));
        } else {
            graphics.push_back(&n.AddComponent<Image>());
            if (i % 3 == 1) buttons.push_back(&n.AddComponent<Button>());
        }
        if (i % 4 == 0) n.AddComponent<FadeGroup>();
        nodes.push_back(&n);
    };
    for (int i = 0; i < 16; ++i) add(*parents[static_cast<std::size_t>(i % 4)], i);

    // The fixed seed makes each run replay the same changes, so a failing frame number can be
    // reproduced.
    std::uint64_t state = 2024;
    // Gives a number from 0 to n - 1, so n must be above 0. The unsigned overflow is intended, and
    // the shift uses the high bits because the low bits of such a generator repeat after short
    // periods.
    const auto next = [&state](int n) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(n));
    };
    UiDrawList list;
    list.Build(scene.ui);
    int keptFrames = 0;
    for (int frame = 0; frame < 400; ++frame) {
        // 0, 1 or 2 changes, so about a third of the frames leave the UI alone and exercise the
        // kept path.
        const int changes = next(3);
        for (int change = 0; change < changes; ++change) {
            // These refer to the objects, not to slots in the vectors, so they stay valid when the
            // default case appends a node. The graphic and the button are drawn separately and
            // usually belong to other nodes than n.
            RectNode& n = *nodes[static_cast<std::size_t>(next(static_cast<int>(nodes.size())))];
            UiGraphic& g = *graphics[static_cast<std::size_t>(next(static_cast<int>(graphics.size())))];
            Button& b = *buttons[static_cast<std::size_t>(next(static_cast<int>(buttons.size())))];
            RectNode& parent = *parents[static_cast<std::size_t>(next(static_cast<int>(parents.size())))];
            const float v = static_cast<float>(next(100)) * 0.01f;
            FadeGroup* group = n.GetComponent<FadeGroup>();
            switch (next(16)) {
                case 0: n.SetAnchoredPosition({v * 300.0f, -v * 100.0f}); break;
                case 1: n.SetSizeOffset({40.0f + v * 200.0f, 60.0f}); break;
                case 2: n.SetPivot({v, 1.0f - v}); break;
                case 3: g.SetColor({1, v, 1, v}); break;
                case 4: n.SetActive(!n.ActiveSelf()); break;
                case 5: g.SetEnabled(!g.Enabled()); break;
                // Values up to 0.5 become 0 so that elements often drop out of the list
                // altogether, not just change colour. Nodes without a group make this a no-op.
                case 6: if (group != nullptr) group->SetAlpha(v > 0.5f ? v : 0.0f); break;
                case 7: if (group != nullptr) group->SetInteractable(!group->Interactable()); break;
                case 8: b.SetInteractable(!b.Interactable()); break;
                case 9: n.SetParent(parent, next(2) == 0); break;
                case 10: page.SetOffset({0, v * 800.0f}); break;
                // Gives -1, 0 or 1, so the popup moves both below and above other canvases.
                case 11: popup.GetComponent<Canvas>()->SetSortOrder(next(3) - 1); break;
                // Only the world canvas depends on the camera, and no node is touched by this
                // change.
                case 12: scene.engine.GetCamera().SetPosition({v, -v, -10}); break;
                case 13: seat.SetLocalPosition({v * 2.0f, 1.0f, 0}); break;
                case 14: n.SetLocalEulerAngles({0, 0, v * 90.0f}); break;
                default: add(parent, static_cast<int>(nodes.size())); break;
            }
        }
        // Made() stands still when Build keeps its list. It is checked only on frames without
        // changes, because a drawn change can have no effect, such as a fade on a node without a
        // group.
        const std::uint64_t made = list.Made();
        list.Build(scene.ui);
        if (changes == 0) {
            EXPECT_EQ(list.Made(), made) << "frame " << frame << ": nothing changed, yet the UI was walked";
            ++keptFrames;
        }
        // A new list has nothing to keep, so it must walk the whole UI and serves as the
        // reference.
        UiDrawList fresh;
        fresh.Build(scene.ui);
        // Fatal on purpose: the loop below indexes both lists by the same i.
        ASSERT_EQ(fresh.Items().size(), list.Items().size()) << "frame " << frame;
        for (std::size_t i = 0; i < fresh.Items().size(); ++i) {
            const UiDrawItem& a = fresh.Items()[i];
            const UiDrawItem& b = list.Items()[i];
            ASSERT_EQ(a.graphic, b.graphic) << "frame " << frame << ", item " << i;
            for (int k = 0; k < 4; ++k) EXPECT_EQ(a.corners[k], b.corners[k]) << "frame " << frame << ", item " << i;
            EXPECT_EQ(a.transform.origin, b.transform.origin);
            EXPECT_EQ(a.transform.axisX, b.transform.axisX);
            EXPECT_EQ(a.color, b.color);
            EXPECT_EQ(a.clip, b.clip);
        }
        // The items' clip values are indices, so they agree only if the rectangles behind them do.
        EXPECT_EQ(fresh.Clips(), list.Clips());
        // Stops at the first bad frame, before later frames bury it under follow-on failures.
        ASSERT_FALSE(HasFailure()) << "frame " << frame;
    }
    // Guards the test itself: about 133 of 400 frames should be unchanged, and far fewer would
    // mean the kept path was hardly tested.
    EXPECT_GT(keptFrames, 100);
}

}  // namespace
}  // namespace tolvar
