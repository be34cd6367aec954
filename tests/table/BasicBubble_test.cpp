// The bubbles' state and timings.

#include "TableTestHelpers.h"
#include "table/BasicBubble.h"

namespace tolvar {
namespace {

// Makes the table's bubbles appear and steps the headless backend to chosen moments, where word,
// body, alpha and the node's scale are read. A bubble is reused within a test, so a later Appear
// also has to replace the earlier state.
class BubbleTest : public TableFixture {};

TEST_F(BubbleTest, PopsFadesAndKeepsItsWord) {
    BasicBubble& bubble = *scene.bubbles[1];
    bubble.Appear(Bubble::kTake);
    EXPECT_EQ(bubble.Word(), "Take");
    EXPECT_EQ(bubble.GetBody(), BasicBubble::Body::yellow);
    backend.StepSeconds(0.4f);
    EXPECT_TRUE(bubble.Showing());
    backend.StepSeconds(5.0f);
    EXPECT_TRUE(bubble.Showing());  // a "Take" stays

    bubble.Appear(Bubble::kPass, 2.0f);
    EXPECT_EQ(bubble.Word(), "Pass");
    EXPECT_EQ(bubble.GetBody(), BasicBubble::Body::white);
    backend.StepSeconds(1.9f);
    EXPECT_TRUE(bubble.Showing());
    // 1.9 + 0.5 = 2.4 s, past the two seconds asked for and the fade after them.
    backend.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(bubble.Alpha(), 0.0f);

    // A number with no word of its own gives an empty one.
    bubble.Appear(7);
    EXPECT_EQ(bubble.Word(), "");
    bubble.DisappearImmediately();
    backend.StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(bubble.Alpha(), 0.0f);
}

TEST_F(BubbleTest, ThePopAnimatesTheBubbleNode) {
    BasicBubble& bubble = *scene.bubbles[2];
    Node& node = *scene.seats[2]->FindChild("Bubble");
    bubble.Appear(Bubble::kTake);
    EXPECT_FLOAT_EQ(node.LocalScale().y, 1.5f);
    backend.StepSeconds(0.4f);
    EXPECT_NEAR(node.LocalScale().x, 0.6f, 1e-5f);
    EXPECT_NEAR(node.LocalScale().y, 0.6f, 1e-5f);
    bubble.Appear(Bubble::kDone, 2.0f);
    EXPECT_FLOAT_EQ(node.LocalScale().y, 1.0f);
}

}  // namespace
}  // namespace tolvar
