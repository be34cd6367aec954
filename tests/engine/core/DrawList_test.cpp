#include "engine/core/DrawList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteMask.h"

namespace tolvar {
namespace {

SpriteImage Image(std::string path, int w, int h) {
    SpriteImage image;
    image.texture = std::move(path);
    image.width = w;
    image.height = h;
    return image;
}

struct DrawListTest : ::testing::Test {
    Engine engine;
    DrawList list;

    Sprite& Add(const char* name, int order, float z, int w = 100, int h = 100) {
        Node& n = engine.Root().CreateChild(name);
        n.SetLocalPosition({0, 0, z});
        auto& s = n.AddComponent<Sprite>(Image(name, w, h));
        s.SetDrawOrder(order);
        return s;
    }
    std::vector<std::string> Names() {
        engine.BuildDrawList(list);
        std::vector<std::string> names;
        for (const DrawItem& item : list.Items()) names.push_back(item.image->texture);
        return names;
    }
};

void ExpectNear(Vec2 e, Vec2 a, float eps = 1e-4f) {
    EXPECT_NEAR(e.x, a.x, eps);
    EXPECT_NEAR(e.y, a.y, eps);
}

TEST_F(DrawListTest, SortsByOrderThenFartherFirstThenJoiningOrder) {
    Add("hand", 0, 9.0f);
    Add("desk", 0, 9.5f);
    Add("dragged", 3, 9.0f);
    Add("twinA", 0, 9.0f);  // same order and depth as "hand": after it
    Add("pile", 0, 11.0f);
    Add("behind", -1, 0.0f);
    EXPECT_EQ((std::vector<std::string>{"behind", "pile", "desk", "hand", "twinA", "dragged"}), Names());
}

TEST_F(DrawListTest, LeavesOutHiddenDisabledAndImagelessSprites) {
    Add("shown", 0, 0);
    Add("inactive", 0, 0).GetNode().SetActive(false);
    Add("disabled", 0, 0).SetEnabled(false);
    Add("empty", 0, 0, 0, 0);
    Add("gone", 0, 0).GetNode().Destroy();
    EXPECT_EQ((std::vector<std::string>{"shown"}), Names());
}

// Each build starts from the last one's order: what moved, came, went or showed again since
// must still land where a fresh sort puts it.
TEST_F(DrawListTest, RebuildsFollowWhatChangedSinceTheLastFrame) {
    Sprite& a = Add("a", 0, 0);
    Sprite& b = Add("b", 1, 0);
    Sprite& c = Add("c", 2, 0);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), Names());
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), Names());
    a.SetDrawOrder(5);
    EXPECT_EQ((std::vector<std::string>{"b", "c", "a"}), Names());
    c.GetNode().SetActive(false);
    Add("d", 1, 0);
    EXPECT_EQ((std::vector<std::string>{"b", "d", "a"}), Names());
    c.GetNode().SetActive(true);
    c.GetNode().SetLocalPosition({0, 0, 1});  // farther than d at the same order: before it
    c.SetDrawOrder(1);
    EXPECT_EQ((std::vector<std::string>{"c", "b", "d", "a"}), Names());
    b.GetNode().Destroy();
    Add("e", 1, 0);  // joins last: after d
    EXPECT_EQ((std::vector<std::string>{"c", "d", "e", "a"}), Names());
    DrawList fresh;
    engine.BuildDrawList(fresh);
    ASSERT_EQ(fresh.Items().size(), list.Items().size());
    for (std::size_t i = 0; i < fresh.Items().size(); ++i) EXPECT_EQ(fresh.Items()[i].sprite, list.Items()[i].sprite);
}

// With the log of changed sprites off (a world nobody draws), a kept list still follows every
// change, also one logged just before the log went off and one after it came back on.
TEST_F(DrawListTest, AKeptListFollowsChangesWhileTheLogIsOff) {
    Sprite& a = Add("a", 0, 0);
    Sprite& b = Add("b", 1, 0);
    Sprite& c = Add("c", 2, 0);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), Names());
    a.SetDrawOrder(5);
    engine.KeepSpriteChanges(false);
    c.SetDrawOrder(-1);
    EXPECT_EQ((std::vector<std::string>{"c", "b", "a"}), Names());
    b.SetDrawOrder(9);
    EXPECT_EQ((std::vector<std::string>{"c", "a", "b"}), Names());
    engine.KeepSpriteChanges(true);
    c.SetDrawOrder(7);
    EXPECT_EQ((std::vector<std::string>{"a", "c", "b"}), Names());
}

TEST_F(DrawListTest, CornersFollowTheNodeAndFlipsSwapTexturePixels) {
    Sprite& card = Add("card", 0, 9);
    card.GetNode().SetLocalPosition({1, 2, 9});
    card.GetNode().SetLocalScale({0.5f, 0.5f, 1});
    SpriteImage img = card.Image();
    img.x = 10;
    img.y = 20;
    img.width = 200;   // 2 x 1.4 world units at 100 px per unit
    img.height = 140;
    card.SetImage(img);
    card.SetColor({1, 0.5f, 0.25f, 0.75f});
    engine.BuildDrawList(list);
    ASSERT_EQ(1u, list.Items().size());
    const DrawItem& item = list.Items()[0];
    ExpectNear({0.5f, 1.65f}, item.corners[0]);
    ExpectNear({1.5f, 2.35f}, item.corners[2]);
    EXPECT_FLOAT_EQ(0.75f, item.color.a);
    ExpectNear({10, 160}, item.uv[0]);   // bottom-left shows the texture's bottom-left
    ExpectNear({210, 20}, item.uv[2]);

    card.SetFlipX(true);
    engine.BuildDrawList(list);
    ExpectNear({210, 160}, list.Items()[0].uv[0]);
    ExpectNear({10, 20}, list.Items()[0].uv[2]);

    // Turned over (y = 180) the rectangle is mirrored on screen, so the facing code's flip
    // shows the back the right way round.
    card.GetNode().SetLocalEulerAngles({0, 180, 0});
    engine.BuildDrawList(list);
    ExpectNear({1.5f, 1.65f}, list.Items()[0].corners[0]);
}

TEST_F(DrawListTest, MaskedSpritesListTheirMasksAndClipToThem) {
    Sprite& bar = Add("bar", 0, 0, 400, 100);  // 4 x 1 units, centred at the origin
    bar.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    Add("plain", 0, 1);
    Node& maskNode = engine.Root().CreateChild("mask");
    auto& mask = maskNode.AddComponent<SpriteMask>();
    mask.SetSize({4, 2});
    EXPECT_NEAR(2.0f, mask.WorldBounds().Extents().x, 1e-5f);

    // Sliding the mask half off to the left leaves the bar's left half visible.
    maskNode.SetLocalPosition({-2, 0, 0});
    engine.BuildDrawList(list);
    ASSERT_EQ(2u, list.Items().size());
    const DrawItem& masked = list.Items()[1];
    ASSERT_EQ("bar", masked.image->texture);
    ASSERT_EQ(1, masked.maskCount);
    EXPECT_EQ(0, list.Items()[0].maskCount);
    ClippedPolygon part = DrawList::ClipToMask(masked, list.MaskOf(masked, 0));
    ASSERT_EQ(4, part.count);
    Bounds b = CornersBounds(part.points);
    ExpectNear({-2, -0.5f}, b.min);
    ExpectNear({0, 0.5f}, b.max);
    for (int i = 0; i < part.count; ++i) {
        // Texture pixels follow the position: x = 0 is the middle of the 400 px image.
        EXPECT_NEAR((part.points[i].x + 2) * 100, part.uv[i].x, 1e-2f);
        EXPECT_NEAR((0.5f - part.points[i].y) * 100, part.uv[i].y, 1e-2f);
    }

    // Slid fully off: nothing left; a mask for other orders does not apply at all.
    maskNode.SetLocalPosition({-4.5f, 0, 0});
    engine.BuildDrawList(list);
    EXPECT_EQ(0, DrawList::ClipToMask(list.Items()[1], list.MaskOf(list.Items()[1], 0)).count);
    mask.SetAffectedOrders(5, 10);
    EXPECT_EQ((std::vector<std::string>{"plain"}), Names());
}

TEST_F(DrawListTest, ClippingWorksForMirroredMasksAndItems) {
    Sprite& s = Add("s", 0, 0, 200, 200);
    s.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    s.GetNode().SetLocalEulerAngles({0, 180, 45});
    Node& maskNode = engine.Root().CreateChild("mask");
    maskNode.SetLocalEulerAngles({0, 180, 0});  // corners run clockwise now
    maskNode.AddComponent<SpriteMask>().SetSize({10, 10});
    engine.BuildDrawList(list);
    ClippedPolygon all = DrawList::ClipToMask(list.Items()[0], list.MaskOf(list.Items()[0], 0));
    EXPECT_EQ(4, all.count);  // the mask covers the whole item
}

// A list kept between frames reuses the items of sprites that did not change: whatever a
// frame changed (a parent's move, a sprite's looks, activity, a new parent, a masked bar), it
// must come out as a fresh list built from scratch does.
TEST_F(DrawListTest, KeptItemsMatchAFreshBuildFrameAfterFrame) {
    std::vector<Node*> groups;
    std::vector<Sprite*> sprites;
    for (int g = 0; g < 3; ++g) groups.push_back(&engine.Root().CreateChild("group" + std::to_string(g)));
    for (int i = 0; i < 12; ++i) {
        Node& n = groups[static_cast<std::size_t>(i % 3)]->CreateChild("s" + std::to_string(i));
        n.SetLocalPosition({static_cast<float>(i) * 0.3f, 0.1f * static_cast<float>(i), static_cast<float>(i % 4)});
        auto& s = n.AddComponent<Sprite>(Image("s" + std::to_string(i), 80 + i, 100));
        s.SetDrawOrder(i % 3);
        if (i % 5 == 0) s.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
        sprites.push_back(&s);
    }
    Node& maskNode = groups[0]->CreateChild("mask");
    maskNode.AddComponent<SpriteMask>().SetSize({2, 2});

    std::uint64_t state = 12345;
    const auto next = [&state](int n) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(n));
    };
    for (int frame = 0; frame < 300; ++frame) {
        for (int change = next(4); change > 0; --change) {
            Sprite& s = *sprites[static_cast<std::size_t>(next(static_cast<int>(sprites.size())))];
            Node& group = *groups[static_cast<std::size_t>(next(3))];
            const float v = static_cast<float>(next(100)) * 0.01f;
            switch (next(11)) {
                case 0: group.SetLocalPosition({v, -v, 0}); break;
                case 1: group.SetLocalEulerAngles({0, 0, v * 90.0f}); break;
                case 2: s.GetNode().SetLocalScale({v + 0.5f, 1, 1}); break;
                case 3: s.SetColor({1, v, 1, v}); break;
                case 4: s.SetFlipX(!s.FlipX()); break;
                case 5: s.SetDrawOrder(next(3)); break;
                case 6: s.GetNode().SetActive(!s.GetNode().ActiveSelf()); break;
                case 7: s.SetEnabled(!s.Enabled()); break;
                case 8: s.GetNode().SetParent(group, next(2) == 0); break;
                case 9: s.SetImage(Image(s.Image().texture, 60 + next(60), 90)); break;
                default: maskNode.SetLocalPosition({v * 3.0f, 0, 0}); break;
            }
        }
        engine.BuildDrawList(list);
        DrawList fresh;
        engine.BuildDrawList(fresh);
        ASSERT_EQ(fresh.Items().size(), list.Items().size()) << "frame " << frame;
        for (std::size_t i = 0; i < fresh.Items().size(); ++i) {
            const DrawItem& a = fresh.Items()[i];
            const DrawItem& b = list.Items()[i];
            ASSERT_EQ(a.sprite, b.sprite) << "frame " << frame << ", item " << i;
            EXPECT_EQ(a.image, b.image);
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(a.corners[k], b.corners[k]) << "frame " << frame << ", item " << i;
                EXPECT_EQ(a.uv[k], b.uv[k]);
            }
            EXPECT_EQ(a.color, b.color);
            EXPECT_EQ(a.z, b.z);
            EXPECT_EQ(a.order, b.order);
            EXPECT_EQ(a.maskCount, b.maskCount);
            EXPECT_EQ(a.sequence, b.sequence);
        }
        ASSERT_FALSE(HasFailure()) << "frame " << frame;
    }
}

}  // namespace
}  // namespace tolvar
