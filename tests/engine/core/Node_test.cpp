#include "engine/core/Node.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Sprite.h"

namespace tolvar {
namespace {

void ExpectNear(Vec3 expected, Vec3 actual, float eps = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, eps);
    EXPECT_NEAR(expected.y, actual.y, eps);
    EXPECT_NEAR(expected.z, actual.z, eps);
}

TEST(Node, WorldComposesScaleRotateTranslateUpTheTree) {
    Node root("root");
    Node& parent = root.CreateChild("parent");
    parent.SetLocalPosition({10, 0, 1});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 1});
    Node& child = parent.CreateChild("child");
    child.SetLocalPosition({1, 0, 0.5f});

    // (1, 0) scaled to (2, 0), turned a quarter counter-clockwise to (0, 2), moved by (10, 0).
    ExpectNear({10, 2, 1.5f}, child.WorldPosition());
    ExpectNear({2, 2, 1}, child.WorldScale());
    ExpectNear({0, 0, 90}, child.WorldEulerAngles());

    // Moving the parent moves the cached child.
    parent.SetLocalPosition({0, 0, 0});
    ExpectNear({0, 2, 0.5f}, child.WorldPosition());
    child.SetLocalScale({0.5f, 1, 1});
    ExpectNear({1, 2, 1}, child.WorldScale());
}

TEST(Node, TurnsApplyZThenXThenYToChildren) {
    Node root("root");
    Node& turned = root.CreateChild("turned");
    turned.SetLocalEulerAngles({90, 0, 90});
    Node& probe = turned.CreateChild("probe");
    probe.SetLocalPosition({1, 0, 0});
    // z first: +x -> +y; then x by 90: +y -> +z. (x first would have left +x alone, then z
    // would give +y.)
    ExpectNear({0, 0, 1}, probe.WorldPosition());

    turned.SetLocalEulerAngles({0, 180, 0});
    ExpectNear({-1, 0, 0}, probe.WorldPosition());  // a card turned over shows mirrored
}

TEST(Node, EulerAnglesAreStoredAsSetAndReadNormalised) {
    Node n("n");
    n.SetLocalEulerAngles({-30, 400, -340});
    ExpectNear({-30, 400, -340}, n.LocalEulerAnglesAsSet());
    ExpectNear({330, 40, 20}, n.LocalEulerAngles());
    // With no rotated ancestor the world angles are the same numbers, not a quaternion round
    // trip (which would turn x = 100 into (80, 180, 180)).
    n.SetLocalEulerAngles({100, 0, 0});
    ExpectNear({100, 0, 0}, n.WorldEulerAngles());

    // A rotation set as a quaternion reads back with x in [-90, 90], then normalised.
    n.SetLocalRotation(Quaternion::FromEuler(100, 0, 0));
    ExpectNear({80, 180, 180}, n.LocalEulerAngles(), 2e-3f);
}

TEST(Node, WorldSettersRoundTripUnderTurnedScaledParents) {
    Node root("root");
    Node& a = root.CreateChild("a");
    a.SetLocalPosition({3, -1, 2});
    a.SetLocalEulerAngles({10, 20, 30});
    a.SetLocalScale({2, 0.5f, 1.5f});
    Node& b = a.CreateChild("b");
    b.SetLocalEulerAngles({0, 0, -45});
    b.SetLocalScale({0.8f, 0.8f, 1});
    Node& c = b.CreateChild("c");

    c.SetWorldPosition({1.5f, 2.5f, 9});
    ExpectNear({1.5f, 2.5f, 9}, c.WorldPosition());

    Quaternion target = Quaternion::FromEuler(0, 180, 250);
    c.SetWorldRotation(target);
    EXPECT_LT(AngleBetween(target, c.WorldRotation()), 0.05f);
    c.SetWorldEulerAngles({5, 15, 25});
    EXPECT_LT(AngleBetween(Quaternion::FromEuler(5, 15, 25), c.WorldRotation()), 0.05f);

    c.SetWorldScale({0.6f, 0.6f, 1});
    ExpectNear({0.6f, 0.6f, 1}, c.WorldScale());

    ExpectNear({0.25f, -4, 1}, c.InverseTransformPoint(c.TransformPoint({0.25f, -4, 1})), 1e-3f);
}

// A moved node's position is read without building its whole world matrix, and the parent's
// inverse is kept between writes: both must give exactly what the full matrices give, and the
// kept inverse must follow the parent when it moves.
TEST(Node, QuickPositionsAndKeptInversesMatchTheWholeMatrices) {
    const auto same = [](Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    Node root("root");
    Node& a = root.CreateChild("a");
    a.SetLocalPosition({3, -1, 2});
    a.SetLocalEulerAngles({10, 20, 30});
    a.SetLocalScale({2, 0.5f, 1.5f});
    Node& c = a.CreateChild("c");
    for (const Vec3 local : {Vec3{0.1f, 0.2f, 0.3f}, Vec3{-7.5f, 3.25f, 9.0f}, Vec3{1e-3f, -2e4f, 0.7f}}) {
        c.SetLocalPosition(local);
        const Vec3 quick = c.WorldPosition();  // c is stale here
        EXPECT_TRUE(same(quick, c.LocalToWorld().Translation()));
        EXPECT_TRUE(same(quick, a.LocalToWorld().MultiplyPoint(local)));
    }
    root.SetLocalPosition({1, 1, 1});  // every world below is stale, the root's included
    EXPECT_TRUE(same(a.WorldPosition(), a.LocalToWorld().Translation()));

    c.SetWorldPosition({4, 5, 6});
    ExpectNear({4, 5, 6}, c.WorldPosition());
    a.SetLocalEulerAngles({0, 0, 90});  // the kept inverse of a is stale now
    c.SetWorldPosition({4, 5, 6});
    ExpectNear({4, 5, 6}, c.WorldPosition());
    a.SetLocalScale({1, 1, 1});
    c.SetWorldPosition({-1, 2, 0});
    ExpectNear({-1, 2, 0}, c.WorldPosition());
    ExpectNear({0.25f, -4, 1}, a.InverseTransformPoint(a.TransformPoint({0.25f, -4, 1})), 1e-3f);
}

TEST(Node, WorldPositionUnderAZeroScaleParentIsLeftAlone) {
    Node root("root");
    Node& flat = root.CreateChild("flat");
    flat.SetLocalScale({0, 1, 1});
    Node& c = flat.CreateChild("c");
    c.SetLocalPosition({1, 2, 3});
    c.SetWorldPosition({5, 5, 5});
    ExpectNear({1, 2, 3}, c.LocalPosition());
    c.SetWorldScale({2, 2, 2});
    ExpectNear({1, 2, 2}, c.LocalScale());  // x cannot be reached under a zero x scale
}

TEST(Node, RotateAroundTurnsPositionAndRotation) {
    Node root("root");
    Node& seat = root.CreateChild("seat");
    seat.SetLocalPosition({0, 10, 0});
    Node& marker = seat.CreateChild("marker");
    marker.SetLocalPosition({-4, 0.5f, 0});
    // Clockwise on screen is a negative turn about +z.
    const Vec3 centre{0, -11.69f, 0};
    const Vec3 before = marker.WorldPosition();
    marker.RotateAround(centre, Vec3::Forward(), -10);
    Vec3 offset = before - centre;
    float c = std::cos(-10 * kDegToRad), s = std::sin(-10 * kDegToRad);
    ExpectNear(centre + Vec3{c * offset.x - s * offset.y, s * offset.x + c * offset.y, 0}, marker.WorldPosition(), 1e-3f);
    ExpectNear({0, 0, 350}, marker.WorldEulerAngles(), 1e-3f);
}

TEST(Node, SetParentKeepsTheWorldTransformOrTheLocalOne) {
    Node root("root");
    Node& a = root.CreateChild("a");
    a.SetLocalPosition({5, 0, 0});
    a.SetLocalScale({2, 2, 2});
    Node& b = root.CreateChild("b");
    b.SetLocalPosition({0, 3, 0});
    b.SetLocalEulerAngles({0, 0, 90});
    Node& n = a.CreateChild("n");
    n.SetLocalPosition({1, 0, 0});
    n.SetLocalEulerAngles({0, 0, 10});

    ASSERT_TRUE(n.SetParent(b));
    EXPECT_EQ(&b, n.Parent());
    ExpectNear({7, 0, 0}, n.WorldPosition());
    ExpectNear({2, 2, 2}, n.WorldScale());
    ExpectNear({0, 0, 10}, n.WorldEulerAngles(), 1e-3f);

    ExpectNear({0, 0, -80}, n.LocalEulerAnglesAsSet(), 1e-3f);  // 10 in world under b's 90

    ExpectNear({-3, -7, 0}, n.LocalPosition(), 1e-3f);

    ASSERT_TRUE(n.SetParent(a, /*keepWorldTransform=*/false));
    ExpectNear({0, 0, -80}, n.LocalEulerAnglesAsSet(), 1e-3f);
    ExpectNear({0, 0, 280}, n.WorldEulerAngles(), 1e-3f);
    ExpectNear({-1, -14, 0}, n.WorldPosition(), 1e-3f);  // (-3, -7) under a at 5 with scale 2
    EXPECT_EQ(1u, a.ChildCount());
    EXPECT_EQ(0u, b.ChildCount());

    LogCapture log;
    EXPECT_FALSE(a.SetParent(n));       // under its own subtree
    EXPECT_FALSE(root.SetParent(a));    // a root
    EXPECT_EQ(&root, a.Parent());
}

TEST(Node, FindsChildrenByNameAndPath) {
    Node root("root");
    Node& table = root.CreateChild("Table");
    Node& cards = table.CreateChild("Cards");
    Node& card = cards.CreateChild("0_s12");
    cards.CreateChild("0_s12");  // a second of the same name is not found first
    EXPECT_EQ(&table, root.FindChild("Table"));
    EXPECT_EQ(&card, root.Find("Table/Cards/0_s12"));
    EXPECT_EQ(&card, root.Find("/Table//Cards/0_s12/"));
    EXPECT_EQ(nullptr, root.Find("Table/Nope"));
    EXPECT_EQ(nullptr, root.Find(""));
    EXPECT_EQ(&card, root.FindInDescendants("0_s12"));
    EXPECT_EQ(0u, card.SiblingIndex());
}

TEST(Node, ActiveInHierarchyFollowsEveryAncestor) {
    Node root("root");
    Node& a = root.CreateChild("a");
    Node& b = a.CreateChild("b");
    a.SetActive(false);
    EXPECT_TRUE(b.ActiveSelf());
    EXPECT_FALSE(b.ActiveInHierarchy());
    Node& c = b.CreateChild("c");  // born under an inactive parent
    EXPECT_FALSE(c.ActiveInHierarchy());
    const Sprite& onC = c.AddComponent<Sprite>();  // added while inactive
    EXPECT_FALSE(onC.IsActiveAndEnabled());
    a.SetActive(true);
    EXPECT_TRUE(c.ActiveInHierarchy());
    EXPECT_TRUE(onC.IsActiveAndEnabled());
    b.SetActive(false);
    EXPECT_FALSE(c.ActiveInHierarchy());
    EXPECT_FALSE(onC.IsActiveAndEnabled());
    // Moved out from under the inactive node, its components follow it.
    ASSERT_TRUE(c.SetParent(root, false));
    EXPECT_TRUE(onC.IsActiveAndEnabled());
    ASSERT_TRUE(c.SetParent(b, false));
    EXPECT_FALSE(onC.IsActiveAndEnabled());
}

TEST(Node, DestroyOutsideAnEngineFreesTheSubtreeAtOnce) {
    Node root("root");
    Node& a = root.CreateChild("a");
    a.CreateChild("b");
    a.Destroy();
    EXPECT_EQ(0u, root.ChildCount());
    LogCapture log;
    root.Destroy();  // a root stays
    EXPECT_TRUE(log.Contains("root node"));
}

}  // namespace
}  // namespace tolvar
