// The card object's shadow looks and sides.

#include "TableTestHelpers.h"
#include "engine/core/Sprite.h"

namespace tolvar {
namespace {

// Drives one card of a fresh deck, the twelve of spades, through its shadow, side, draw-order and
// set-up calls and reads the outcome back from its sprites and fields. The deck is built before a
// test body runs, because card() dereferences the table's lookup without a null check. Fades
// advance only when a test steps the backend's time, so the order of change, step and check
// matters.
class CardTest : public TableFixture {
protected:
    void SetUp() override { NewDeck(); }
    Card& card() { return *table->GetCard(S(12)); }
};

TEST_F(CardTest, ShadowLooksFadeInOnlyWhenTheLookChanges) {
    Card& c = card();
    c.ChangeShadow(Card::kShadowGreen);
    EXPECT_EQ(c.ShadowColor(), Card::kShadowGreen);
    EXPECT_EQ(c.shadowSprite->Image().texture, "TolvarNewUI/figure/GamingPage/Green");
    EXPECT_FLOAT_EQ(c.shadowSprite->Alpha(), 0.0f);
    // Catches the fade part way; together with the later 0.2 s it must be complete after 0.35 s.
    backend.StepSeconds(0.15f);
    const float half = c.shadowSprite->Alpha();
    EXPECT_GT(half, 0.0f);
    // The same look again restarts nothing.
    c.ChangeShadow(Card::kShadowGreen);
    EXPECT_FLOAT_EQ(c.shadowSprite->Alpha(), half);
    backend.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(c.shadowSprite->Alpha(), 1.0f);
    // Unknown codes are ignored.
    c.ChangeShadow(4);
    c.ChangeShadow(-1);
    EXPECT_EQ(c.ShadowColor(), Card::kShadowGreen);
    c.ChangeShadow(Card::kShadowRed);
    EXPECT_EQ(c.shadowSprite->Image().texture, "TolvarNewUI/figure/GamingPage/Red");
    backend.StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(c.shadowSprite->Alpha(), 1.0f);
}

TEST_F(CardTest, TurnSwapsTheSpriteOnlyWhenTheSideChanges) {
    Card& c = card();
    c.Turn(true);
    EXPECT_TRUE(c.isFront);
    EXPECT_EQ(c.cardSprite->Image().texture, "newCard/1_s12");
    c.Turn(false);
    c.Turn(false);
    EXPECT_FALSE(c.isFront);
    EXPECT_EQ(c.cardSprite->Image().texture, "newCard/0_back");
    EXPECT_FLOAT_EQ(c.shadow->LocalPosition().z, -0.01f);
}

TEST_F(CardTest, DrawOrderCoversCardAndShadow) {
    Card& c = card();
    c.SetDrawOrder(3);
    EXPECT_EQ(c.cardSprite->DrawOrder(), 3);
    EXPECT_EQ(c.shadowSprite->DrawOrder(), 3);
    // kNoCard stands beside the real card, so the call must also cope with an empty entry.
    table->WhichCardToDefend_SetCardDiplay(std::vector<Card_I>{S(12), kNoCard}, false);
    EXPECT_EQ(c.cardSprite->DrawOrder(), 0);
}

TEST_F(CardTest, AnAceGivenAsOneIsStoredAsFourteen) {
    Card& c = card();
    c.SetUp(1, CardSuit::Heart, 0, table->art);
    EXPECT_EQ(c.number, 14);
    // The node's name keeps the rank 1 that was passed in.
    EXPECT_EQ(c.GetNode().Name(), "0_h1");
    EXPECT_EQ(c.GetCard_I(), H(14));
}

}  // namespace
}  // namespace tolvar
