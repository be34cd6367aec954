// Every animation's end places, its sounds and the tweening hand-over.

#include <algorithm>

#include "TableTestHelpers.h"
#include "engine/core/Random.h"
#include "engine/core/Sprite.h"
#include "table/BasicBubble.h"

namespace tolvar {
namespace {

// Starts table animations, steps frames and compares card nodes, sounds and flags with the places
// the table computes for the current card lists. For a play, a take or a discard the animation is
// queued first, while the cards are still in their old lists; the matching rules call then moves
// them, and only after both does a frame run. Settle lets the motion finish, since the fan and
// desk places hold only for cards at rest.
class AnimationTest : public TableFixture {
protected:
    void SetUp() override {
        // Seeded before the deck is made, so that random choices from here on repeat from run to
        // run.
        Random::Seed(7);
        NewDeck();
        table->ShowTrumpCard();
        Settle(0.5f);
    }

    // Each place depends on the card's index and on the hand's present size, so one card more or
    // less shifts the whole fan. Call it once the hand is complete and settled.
    void ExpectHumanFan() {
        const int n = static_cast<int>(info.Player.size());
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            ExpectPlace(NodeOf(info.Player[static_cast<std::size_t>(i)]), table->HumanFanPlace(i, n));
            EXPECT_TRUE(table->GetCard(info.Player[static_cast<std::size_t>(i)])->isFront);
        }
    }
    // The same check for a computer's hand, except that its cards must lie face down.
    void ExpectNpcFan(Seat seat) {
        const auto& hand = *info.GetPlayer(seat);
        const int n = static_cast<int>(hand.size());
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            ExpectPlace(NodeOf(hand[static_cast<std::size_t>(i)]), table->NpcFanPlace(seat, i, n));
            EXPECT_FALSE(table->GetCard(hand[static_cast<std::size_t>(i)])->isFront);
        }
    }
    // Cards from the pile straight into a hand, laid out at once (no draw animation).
    void Deal(Seat seat, std::initializer_list<Card_I> cards) {
        Give(*info.GetPlayer(seat), cards);
        if (seat == Seat::player) {
            table->AddPlayerSortCardsAnimation(false, 0.0f);
        } else {
            table->AddNpcSortCardsAnimation(seat, false, 0.01f, 0.0f);
        }
        // Finishes the layout here, so that the test's own animation starts from cards at rest and
        // with no deal motion left over.
        Settle(0.5f);
    }
};

TEST_F(AnimationTest, DealFromTheRulesEngineFliesEveryCardToItsFan) {
    Seats(3);
    // Each card drawn adds 0.1 s to this shared delay. Starting from zero, 18 cards bring it to
    // the 1.8 s checked below.
    table->drawDelay = 0.0f;
    info.BeginingDrawCard(round.bout.Player_Gaming);
    const std::size_t dealt = info.Player.size() + info.Npc_1.size() + info.Npc_2.size();
    ASSERT_EQ(dealt, 18u);
    EXPECT_NEAR(table->drawDelay, 1.8f, 1e-4f);
    backend.StepFrame();
    EXPECT_TRUE(table->tweening);
    // Has to outlast the 1.8 s of staggered starts plus the last card's flight.
    Settle(3.0f);
    EXPECT_FALSE(table->tweening);
    EXPECT_EQ(sounds.Count(Sound::deal), 18u);
    ExpectHumanFan();
    ExpectNpcFan(Seat::npc_1);
    ExpectNpcFan(Seat::npc_2);
}

TEST_F(AnimationTest, RefillCardsLeaveThePileOneTenthOfASecondApart) {
    Seats(2);
    table->drawDelay = 0.0f;
    info.DrawCard(Seat::npc_1, 6);
    const Vec3 spot = table->drawPilePosition->WorldPosition();
    auto onPile = [&] {
        int count = 0;
        // Only x and y are compared, so a card's depth within the pile does not matter.
        for (const Card_I& c : info.Npc_1) count += Distance(NodeOf(c).WorldPosition().XY(), spot.XY()) < 0.01f ? 1 : 0;
        return count;
    };
    backend.StepSeconds(0.05f, 0.01f);
    // The six cards start at 0, 0.1, 0.2, 0.3, 0.4 and 0.5 s. At 0.05 s only the first has left;
    // at 0.25 s the first three have, which leaves three.
    EXPECT_EQ(onPile(), 5);
    backend.StepSeconds(0.2f, 0.01f);
    EXPECT_EQ(onPile(), 3);
    Settle(2.0f);
    EXPECT_EQ(onPile(), 0);
    ExpectNpcFan(Seat::npc_1);
}

TEST_F(AnimationTest, HumanAttackLandsOnTheDeskAndOpensTheTransferFrame) {
    Seats(3, Seat::player, Seat::npc_1);
    // Transfer has to be open in the bout for the frame to appear beside the attack card.
    round.bout.transfer = true;
    Deal(Seat::player, {S(9), H(10)});
    Deal(Seat::npc_1, {S(11), S(12)});
    Deal(Seat::npc_2, {C(11), C(12), C(13)});
    // Drops what the deals recorded, so the first request read below belongs to the attack.
    sounds.Clear();
    table->AddPlayAtkCardAnimation(S(9), Seat::player);
    ASSERT_TRUE(info.Attack(0, S(9)));
    backend.StepFrame();
    EXPECT_TRUE(table->tweening);
    EXPECT_TRUE(table->transferFrame->ActiveSelf());
    EXPECT_EQ(sounds.requests.front(), (RecordingSoundEffects::Request{Sound::playCard, 0.15f}));
    // The frame waits 0.3 s, then fades in at the centre while the card flies there.
    EXPECT_FLOAT_EQ(table->transferFrameSprite->Alpha(), 0.0f);
    // Slot 0 of a row of one is the middle of the desk.
    const Vec2 centre = table->DeskSlot(0, 1);
    EXPECT_NEAR(table->transferFrame->WorldPosition().x, centre.x, 1e-4f);
    // The card lands, the defender may transfer: the card moves to a sixth, the frame to five
    // sixths of the row.
    Settle(1.5f);
    EXPECT_FALSE(table->tweening);
    // The open frame counts as a second slot: the card takes slot 0 of 2 and the frame slot 1 of
    // 2.
    ExpectPlace(NodeOf(S(9)), table->DeskAtkPlace(0, 2));
    const Vec2 frameSlot = table->DeskSlot(1, 2);
    ExpectNear(table->transferFrame->WorldPosition(), {frameSlot.x, frameSlot.y, 10.0f});
    EXPECT_FLOAT_EQ(table->transferFrameSprite->Alpha(), 1.0f);
}

TEST_F(AnimationTest, ComputerAttackGathersAtTheSeatThenFliesToTheDesk) {
    Seats(2, Seat::npc_1, Seat::player);
    Deal(Seat::npc_1, {S(9), H(10)});
    Deal(Seat::player, {S(11), S(12)});
    sounds.Clear();
    table->AddPlayAtkCardAnimation(H(10), Seat::npc_1);
    ASSERT_TRUE(info.Attack(1, H(10)));
    // The card first gathers at the seat for about 0.3 s and only then leaves for the desk. The
    // sound belongs to the second leg, so it is missing at 0.30 s and there at 0.32 s; by 0.62 s
    // the card has landed.
    const Vec3 seat = table->SeatPosition(Seat::npc_1);
    backend.StepSeconds(0.3f, 0.01f);
    ExpectNear(NodeOf(H(10)).WorldPosition(), {seat.x, seat.y, 3.0f}, 2e-2f);
    EXPECT_EQ(sounds.Count(Sound::playCard), 0u);
    backend.StepSeconds(0.02f, 0.01f);
    EXPECT_EQ(sounds.Count(Sound::playCard), 1u);
    backend.StepSeconds(0.3f, 0.01f);
    ExpectPlace(NodeOf(H(10)), table->DeskAtkPlace(0, 1));
    EXPECT_FALSE(table->tweening);
    // It was dealt face down, so the flight must have turned it over.
    EXPECT_TRUE(table->GetCard(H(10))->isFront);
}

TEST_F(AnimationTest, DefenceFlightsLieOverTheirAttackCard) {
    Seats(2, Seat::npc_1, Seat::player);
    Deal(Seat::npc_1, {S(9), H(9)});
    Deal(Seat::player, {S(11), H(12)});
    info.Attack(1, S(9));
    info.Attack(1, H(9));
    // One desk move after both attacks lays them out together, as slots 0 and 1 of a row of two.
    table->AddDeskCardMoveAnimation();
    Settle(0.5f);
    // The human beats the second card.
    sounds.Clear();
    table->AddPlayDefCardAnimation(H(12), H(9), Seat::player);
    ASSERT_TRUE(info.Defend(0, H(12), H(9)));
    Settle(1.0f);
    // H(9) was attacked second, so its defence card belongs over slot 1 of 2, not over the first
    // card.
    ExpectPlace(NodeOf(H(12)), table->DeskDefPlace(1, 2));
    ExpectPlace(NodeOf(H(9)), table->DeskAtkPlace(1, 2));
    EXPECT_FALSE(table->tweening);
    EXPECT_EQ(sounds.Count(Sound::playCard), 1u);
}

TEST_F(AnimationTest, RefusedPlaySlidesBackAndSaysSo) {
    Seats(2);
    Deal(Seat::player, {S(9), H(10), C(11)});
    // Takes the card out of the fan, as a drag would, so that the slide back has a distance to
    // cover.
    NodeOf(H(10)).SetWorldPosition({0.0f, 1.0f, 5.0f});
    table->reconfirmCard = H(10);
    table->AddCancelPlayCardAnimation(H(10));
    // Sound, notice and the cleared lift come from the call itself: no frame has been stepped yet.
    EXPECT_EQ(sounds.Count(Sound::wrong), 1u);
    EXPECT_EQ(table->reconfirmCard, kNoCard);
    EXPECT_TRUE(bar->NoticeShown());
    EXPECT_EQ(bar->NoticeText(), "It's against rule");
    Settle(1.0f);
    ExpectHumanFan();
}

TEST_F(AnimationTest, HumanTakesTheTableIntoTheFan) {
    Seats(2, Seat::npc_1, Seat::player);
    Deal(Seat::npc_1, {S(9), H(9)});
    Deal(Seat::player, {S(11), C(12), D(13)});
    ASSERT_TRUE(info.Attack(1, S(9)));
    ASSERT_TRUE(info.Defend(0, S(11), S(9)));
    ASSERT_TRUE(info.Attack(1, H(9)));
    table->AddDeskCardMoveAnimation();
    Settle(0.5f);
    sounds.Clear();
    table->PlayerFeedBackCardsAnimation();
    info.FeedBackCard(0);
    backend.StepFrame();
    EXPECT_TRUE(table->tweening);
    EXPECT_EQ(sounds.Count(Sound::take), 1u);
    Settle(1.5f);
    EXPECT_FALSE(table->tweening);
    // Three cards were dealt and S(11) was played, leaving two; the desk's S(9), S(11) and H(9)
    // make it five.
    EXPECT_EQ(info.Player.size(), 5u);
    ExpectHumanFan();
}

TEST_F(AnimationTest, ComputerTakesThreePairsFaceUpThenFlipsThemDown) {
    Seats(2, Seat::player, Seat::npc_1);
    Deal(Seat::player, {S(9), H(9), C(12)});
    Deal(Seat::npc_1, {S(12), H(11), C(13)});
    ASSERT_TRUE(info.Attack(0, S(9)));
    ASSERT_TRUE(info.Defend(1, S(12), S(9)));
    ASSERT_TRUE(info.Attack(0, H(9)));
    ASSERT_TRUE(info.Defend(1, H(11), H(9)));
    ASSERT_TRUE(info.Attack(0, C(12)));
    ASSERT_TRUE(info.Defend(1, C(13), C(12)));
    table->AddDeskCardMoveAnimation();
    Settle(0.5f);
    // Written out beforehand because FeedBackCard empties the desk into the hand. The computer has
    // played all three of its cards, so these six are its whole hand afterwards.
    const std::vector<Card_I> desk{S(9), S(12), H(9), H(11), C(12), C(13)};
    table->NpcFeedBackCardsAnimation(Seat::npc_1);
    info.FeedBackCard(1);
    // At 0.15 s the cards wait face up, one unit below the seat; by 0.31 s they have been turned
    // down, still before the final fan is checked.
    backend.StepSeconds(0.15f, 0.01f);
    const Vec3 seat = table->SeatPosition(Seat::npc_1);
    for (const Card_I& c : desk) {
        SCOPED_TRACE(testing::Message() << c);
        EXPECT_NEAR(NodeOf(c).WorldPosition().y, seat.y - 1.0f, 2e-2f);
        EXPECT_TRUE(table->GetCard(c)->isFront);
    }
    backend.StepSeconds(0.16f, 0.01f);
    for (const Card_I& c : desk) EXPECT_FALSE(table->GetCard(c)->isFront) << c;
    Settle(1.0f);
    EXPECT_FALSE(table->tweening);
    ExpectNpcFan(Seat::npc_1);
}

TEST_F(AnimationTest, DiscardedCardsScatterFaceDownOnTopOfEarlierBouts) {
    Seats(2, Seat::player, Seat::npc_1);
    Deal(Seat::player, {S(9), H(9), C(9)});
    Deal(Seat::npc_1, {S(12), H(11), C(10)});
    // The human is player 0 and attacks, npc_1 is player 1 and beats that same card, so each call
    // leaves one finished pair on the desk.
    auto bout = [&](Card_I a, Card_I d) {
        ASSERT_TRUE(info.Attack(0, a));
        ASSERT_TRUE(info.Defend(1, d, a));
    };
    bout(S(9), S(12));
    bout(H(9), H(11));
    sounds.Clear();
    table->AddDisCardAnimation();
    info.DisCard();
    EXPECT_EQ(sounds.requests.size(), 0u);  // the sounds start with the moves
    backend.StepFrame();
    // Two sounds for four cards.
    EXPECT_EQ(sounds.Count(Sound::discard), 2u);
    EXPECT_EQ(sounds.requests.front().delay, 0.1f);
    Settle(1.0f);
    // A second discard is needed to show that a later bout lands above the cards already lying
    // there, not level with them.
    bout(C(9), C(10));
    table->AddDisCardAnimation();
    info.DisCard();
    Settle(1.0f);
    EXPECT_FALSE(table->tweening);
    const Vec3 spot = table->discardPilePosition->WorldPosition();
    // Starts deeper than the pile lies, so the first card passes; after that each z must be
    // smaller than the one before, smaller being nearer the viewer.
    float lastZ = 100.0f;
    for (const Card_I& c : info.DiscardPile) {
        SCOPED_TRACE(testing::Message() << c);
        const Node& node = NodeOf(c);
        EXPECT_NEAR(node.WorldPosition().x, spot.x, 1e-4f);
        EXPECT_LE(std::abs(node.WorldPosition().y - spot.y), 0.3f + 1e-4f);
        // The scatter is random, so ranges are checked: 90 degrees give or take 10, and 0.3 up or
        // down from the spot, with a little room for rounding.
        const float tilt = node.LocalEulerAngles().z;
        EXPECT_GE(tilt, 80.0f - 1e-3f);
        EXPECT_LE(tilt, 100.0f + 1e-3f);
        EXPECT_FALSE(table->GetCard(c)->isFront);
        EXPECT_LT(node.WorldPosition().z, lastZ);  // each later card on top
        lastZ = node.WorldPosition().z;
    }
}

TEST_F(AnimationTest, WinMarkShrinksInAndHidesTheCount) {
    TableSeat& seat = table->PlayerStatusDictionary[2];
    // Switched on first, so that finding it off below proves the animation hid it.
    seat.countBox->SetActive(true);
    table->WinMarkAnimation(Seat::npc_2, false);
    EXPECT_EQ(sounds.Count(Sound::win), 1u);
    EXPECT_TRUE(seat.WinMark->ActiveSelf());
    EXPECT_FALSE(seat.countBox->ActiveSelf());
    // Read before any frame: the mark starts at 0.6 and invisible, then shrinks to 0.4 while it
    // fades in.
    EXPECT_NEAR(seat.WinMark->LocalScale().x, 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(seat.winMarkSprite->Alpha(), 0.0f);
    Settle(0.5f);
    EXPECT_NEAR(seat.WinMark->LocalScale().x, 0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(seat.winMarkSprite->Alpha(), 1.0f);
    table->WinMarkAnimation(Seat::player, true);
    Settle(0.5f);
    EXPECT_NEAR(table->PlayerStatusDictionary[0].WinMark->LocalScale().x, 0.7f, 1e-5f);
}

TEST_F(AnimationTest, TweeningIsSetWhileAHandMovesAndClearedWhenItArrives) {
    Seats(2);
    Give(info.Player, {S(9), H(10)});
    // The hand waits 0.2 s before moving. At 0.1 s the flag is still down, at 0.25 s it is up, and
    // it drops once the cards arrive.
    table->AddPlayerSortCardsAnimation(false, 0.2f);
    backend.StepSeconds(0.1f, 0.02f);
    EXPECT_FALSE(table->tweening);  // still in the delay: nothing moved yet
    backend.StepSeconds(0.15f, 0.02f);
    EXPECT_TRUE(table->tweening);
    Settle(0.5f);
    EXPECT_FALSE(table->tweening);
    ExpectHumanFan();
    // A computer re-fan does not carry the flag.
    Give(info.Npc_1, {C(9), C(10)});
    table->AddNpcSortCardsAnimation(Seat::npc_1, false, 0.3f, 0.0f);
    backend.StepFrames(3);
    EXPECT_FALSE(table->tweening);
    Settle(0.5f);
    ExpectNpcFan(Seat::npc_1);
}

TEST_F(AnimationTest, SingleComputerCardTakesOneMoverStepFirst) {
    Seats(2);
    Give(info.Npc_1, {C(9)});
    // Sets the length of the latest frame, which the mover step below uses: 30 units/s over 0.02 s
    // is 0.6 units.
    backend.StepFrame(0.02f);
    const Vec3 before = NodeOf(C(9)).WorldPosition();
    table->AddNpcSortCardsAnimation(Seat::npc_1, false, 0.3f, 0.0f);
    // Read with no frame in between, so the step must have been made inside the call above.
    const Vec3 after = NodeOf(C(9)).WorldPosition();
    // Far from the seat: a straight step of 30 units/s over the frame.
    EXPECT_NEAR(Distance(before.XY(), after.XY()), 30.0f * 0.02f, 1e-3f);
    Settle(0.5f);
    ExpectNpcFan(Seat::npc_1);
}

TEST_F(AnimationTest, UndoReLaysEverythingAndRestoresMarks) {
    Options({{&setting.NumberofPlayers, 3}});
    Seats(3, Seat::npc_1, Seat::player);
    Deal(Seat::player, {S(9), S(10), H(9)});
    Deal(Seat::npc_1, {S(12), C(13)});
    // A discarded pair already on the spot keeps its scatter.
    info.Attack(1, S(12));
    info.Defend(0, S(10), S(12));
    table->AddDisCardAnimation();
    info.DisCard();
    Settle(1.0f);
    // The scatter place is random, so it is noted here and compared after the undo instead of
    // being computed.
    const Vec3 kept = NodeOf(S(12)).WorldPosition();
    const float keptTilt = NodeOf(S(12)).LocalEulerAngles().z;
    // Mid-animation state of another kind: a card flying, shadows lit, a card on top.
    table->AddPlayAtkCardAnimation(C(13), Seat::npc_1);
    info.Attack(1, C(13));
    table->GetCard(S(9))->ChangeShadow(Card::kShadowGold);
    table->GetCard(H(9))->ChangeShadow(Card::kShadowGreen);
    // Long enough for the attack to be under way but not finished, so the undo has to cut it
    // short.
    backend.StepFrames(20);
    table->GetCard(H(9))->ChangeShadow(Card::kShadowBlack);  // fading back when the undo comes
    table->GetCard(H(9))->SetDrawOrder(3);
    scene.bubbles[1]->Appear(Bubble::kTake);
    backend.StepFrames(5);
    // With this set, the undo has to bring back the taker's "Take" at the defender's seat, and to
    // put out the bubble shown at seat 1 above.
    round.bout.take_flag = true;
    // The pile is out and seat 2 holds nothing: it has gone out.
    info.DrawPile.clear();
    info.Npc_2.clear();

    table->RetractAnimation();
    EXPECT_TRUE(table->retracting);
    Settle(1.0f);
    EXPECT_FALSE(table->retracting);
    EXPECT_FALSE(table->tweening);
    ExpectHumanFan();
    ExpectNpcFan(Seat::npc_1);
    // The interrupted card ends at its desk place, because the rules had already moved it there.
    ExpectPlace(NodeOf(C(13)), table->DeskAtkPlace(0, 1));
    ExpectNear(NodeOf(S(12)).WorldPosition(), kept);
    EXPECT_FLOAT_EQ(NodeOf(S(12)).LocalEulerAngles().z, keptTilt);
    // Goes through the whole deck, not just the cards lit above, so a shadow or draw order left
    // over anywhere is caught.
    for (Card* card : table->cardList) {
        EXPECT_EQ(card->ShadowColor(), Card::kShadowBlack);
        EXPECT_FLOAT_EQ(card->shadowSprite->Alpha(), 1.0f);
        EXPECT_EQ(card->cardSprite->DrawOrder(), 0);
    }
    EXPECT_TRUE(table->PlayerStatusDictionary[2].WinMark->ActiveSelf());
    // The taker's bubble says "Take" again (the defender is the human here).
    EXPECT_EQ(scene.bubbles[0]->Word(), "Take");
    EXPECT_FLOAT_EQ(scene.bubbles[1]->Alpha(), 0.0f);
}

TEST_F(AnimationTest, FullReLayoutStacksThePileAndTurnsTheTrump) {
    Seats(2);
    // Scatter the pile, then lay it out again.
    for (const Card_I& c : info.DrawPile) NodeOf(c).SetWorldPosition({1.0f, 1.0f, 5.0f});
    table->DisplayCards();
    Settle(1.0f);
    // Stops before the last card, the trump, which lies face up at a spot of its own. Writing k +
    // 1 < size keeps the unsigned sum from wrapping on an empty pile.
    for (std::size_t k = 0; k + 1 < info.DrawPile.size(); ++k) {
        ExpectPlace(NodeOf(info.DrawPile[k]), table->DrawPilePlace(static_cast<int>(k)));
        EXPECT_FALSE(table->GetCard(info.DrawPile[k])->isFront);
    }
    const Vec3 spot = table->trumpCardPosition->WorldPosition();
    ExpectPlace(NodeOf(info.DrawPile.back()), CardPlace{{spot.x, spot.y, 11.0f}, {0.0f, 0.0f, 250.0f}, 0.6f});
    EXPECT_TRUE(table->GetCard(info.DrawPile.back())->isFront);
    EXPECT_TRUE(table->drawPile_count->ActiveSelf());
}

TEST_F(AnimationTest, PlayableCardsFlashGoldAndReturnToBlack) {
    // The human attacks onto an empty desk, so every card in the hand is playable and flashes.
    Seats(2, Seat::player, Seat::npc_1);
    Deal(Seat::player, {S(9), H(10)});
    Deal(Seat::npc_1, {C(9), C(10)});
    table->HandCardFlash(true);
    EXPECT_EQ(table->GetCard(S(9))->ShadowColor(), Card::kShadowGold);
    backend.StepSeconds(0.5f, 0.01f);
    // One pulse takes a second: the glow is full at 0.5 s and gone at 1.0 s. The colour stays gold
    // through the dark point and is black again by 3.5 s.
    EXPECT_NEAR(table->GetCard(S(9))->shadowSprite->Alpha(), 1.0f, 1e-3f);
    backend.StepSeconds(0.5f, 0.01f);
    EXPECT_NEAR(table->GetCard(S(9))->shadowSprite->Alpha(), 0.0f, 1e-3f);
    Settle(2.5f);
    EXPECT_EQ(table->GetCard(S(9))->ShadowColor(), Card::kShadowBlack);
    EXPECT_EQ(table->GetCard(S(9))->shadowSprite->Image().texture, "newCard/0_shadow");
    EXPECT_FLOAT_EQ(table->GetCard(S(9))->shadowSprite->Alpha(), 1.0f);
    // Cancelled mid-flash: black at once.
    table->HandCardFlash(true);
    backend.StepSeconds(0.3f);
    table->HandCardFlashCancel();
    // No frame is stepped after the cancel, so the colour must have changed within the call and
    // not by a fade.
    EXPECT_EQ(table->GetCard(H(10))->ShadowColor(), Card::kShadowBlack);
}

}  // namespace
}  // namespace tolvar
