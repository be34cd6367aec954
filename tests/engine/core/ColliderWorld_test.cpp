/*
 * Builds small scenes of card-sized boxes and asks the engine's collider world which of them cover
 * a point. The fixture's Card makes a node with a sprite and an unsized box, and Hit turns the
 * colliders found into node names, so a test can compare order as well as membership. No frame is
 * ever stepped here: queries must see moves, turns, disabling and destruction at once.
 */
#include "engine/core/ColliderWorld.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/BoxCollider.h"
#include "engine/core/Engine.h"
#include "engine/core/Sprite.h"

namespace tolvar {
namespace {

struct Colliders : ::testing::Test {
    Engine engine;
    std::vector<BoxCollider*> hits;

    // A card: a 140 x 190 px sprite (1.4 x 1.9 units) at scale 0.5 with a sprite-sized box.
    BoxCollider& Card(const char* name, Vec3 position) {
        Node& n = engine.Root().CreateChild(name);
        n.SetLocalPosition(position);
        n.SetLocalScale({0.5f, 0.5f, 1});
        SpriteImage img;
        img.texture = name;
        img.width = 140;
        img.height = 190;
        n.AddComponent<Sprite>(img);
        return n.AddComponent<BoxCollider>();
    }
    // The hits vector is reused from call to call, so the counts below hold only if each query
    // replaces its old contents.
    std::vector<std::string> Hit(Vec2 p) {
        engine.Colliders().OverlapPointAll(p, hits);
        std::vector<std::string> names;
        for (auto* c : hits) names.push_back(c->GetNode().Name());
        return names;
    }
};

TEST_F(Colliders, HitsComeNearestFirst) {
    Card("desk", {0, 0, 9.5f});
    Card("dragged", {0.2f, 0, 8.9f});
    Card("pile", {0.1f, 0.1f, 11});
    Card("far away", {5, 5, 0});
    Card("twin", {0, 0, 9.5f});  // same depth as "desk", joined later: first
    EXPECT_EQ((std::vector<std::string>{"dragged", "twin", "desk", "pile"}), Hit({0.1f, 0.0f}));
    EXPECT_EQ("dragged", engine.Colliders().OverlapPoint({0.1f, 0})->GetNode().Name());
    EXPECT_EQ(nullptr, engine.Colliders().OverlapPoint({2, 2}));
}

TEST_F(Colliders, BoxFollowsTheSpriteAndTheTransform) {
    BoxCollider& box = Card("card", {0, 0, 0});
    // Half extents at scale 0.5: 0.35 x 0.475.
    EXPECT_EQ(1u, Hit({0.34f, 0.47f}).size());
    EXPECT_EQ(0u, Hit({0.36f, 0}).size());
    EXPECT_EQ(0u, Hit({0, 0.48f}).size());

    // The half extents are now 0.475 across and 0.35 up, so x = 0.47 hits while y = 0.4 misses.
    box.GetNode().SetLocalEulerAngles({0, 0, 90});  // lying across: the extents swap
    EXPECT_EQ(1u, Hit({0.47f, 0}).size());
    EXPECT_EQ(0u, Hit({0, 0.4f}).size());

    box.GetNode().SetLocalEulerAngles({0, 180, 0});  // turned over: same area
    EXPECT_EQ(1u, Hit({-0.34f, 0.4f}).size());
    box.GetNode().SetLocalEulerAngles({0, 90, 0});   // edge-on: nothing to hit
    EXPECT_EQ(0u, Hit({0, 0}).size());
    box.GetNode().SetLocalEulerAngles({0, 0, 0});

    // The size is local: 4 units at scale 0.5 give a half extent of 1, which takes in 0.9.
    box.SetSize({4, 4});  // its own size wins over the sprite's
    EXPECT_EQ(1u, Hit({0.9f, 0.9f}).size());
    // The offset is scaled too: 4 becomes 2, so the box spans x from 1 to 3, missing the origin
    // and covering 2.5.
    box.SetOffset({4, 0});
    EXPECT_EQ(0u, Hit({0, 0}).size());
    EXPECT_EQ(1u, Hit({2.5f, 0}).size());
    EXPECT_NEAR(3.0f, box.WorldBounds().max.x, 1e-5f);
    box.UseSpriteSize();
    box.SetOffset({});
    EXPECT_EQ(0u, Hit({0.9f, 0.9f}).size());
}

TEST_F(Colliders, OnlyEnabledCollidersOnActiveNodesTakePart) {
    BoxCollider& a = Card("a", {0, 0, 1});
    BoxCollider& b = Card("b", {0, 0, 2});
    // Destroyed without a frame to free it, yet it must already be missing from the first query.
    Card("c", {0, 0, 3}).GetNode().Destroy();
    a.SetEnabled(false);
    EXPECT_EQ((std::vector<std::string>{"b"}), Hit({0, 0}));
    b.GetNode().SetActive(false);
    EXPECT_TRUE(Hit({0, 0}).empty());
    a.SetEnabled(true);
    EXPECT_EQ((std::vector<std::string>{"a"}), Hit({0, 0}));
    Node& bare = engine.Root().CreateChild("bare");
    bare.AddComponent<BoxCollider>();  // no sprite, no size: covers nothing
    EXPECT_EQ((std::vector<std::string>{"a"}), Hit({0, 0}));
}

}  // namespace
}  // namespace tolvar
