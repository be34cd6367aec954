// The human's input through a scripted pointer: taps, drags, drops and their flags, the
// which-card choice, the take/pass button and the not-your-turn notice.

#include "TableTestHelpers.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/ColliderWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace tolvar {
namespace {

class InputTest : public TableFixture {
protected:
    Poller* poller = nullptr;

    void SetUp() override {
        Random::Seed(11);
        Options({{&setting.Transfer, 1}, {&setting.FirstTurnTransfer, 1}});
        NewDeck();
        // A fixed trump, so which card beats which does not depend on the shuffle.
        info.trumpSuit = CardSuit::Diamond;
        poller = &backend.Root().CreateChild("poller").AddComponent<Poller>(*table);
        Seats(3, Seat::player, Seat::npc_1);
        round.RoundState = RoundStatus::AtkRound;
        Give(info.Player, {S(9), H(10), C(11)});
        Give(info.Npc_1, {S(12), H(12), C(12)});
        Give(info.Npc_2, {D(12), D(13), D(14)});
        table->AddPlayerSortCardsAnimation(false, 0.0f);
        Settle(0.5f);
    }

    Vec3 At(const Card_I& c) { return NodeOf(c).WorldPosition(); }

    void TapCard(const Card_I& c) {
        TapWorld(At(c));
        Settle(0.3f);
    }

    // Press on `c`, move in a few frames to `world`, let the card catch up, release there.
    void DragCardTo(const Card_I& c, Vec3 world) {
        const Vec2 from = backend.ScreenPointOf(At(c));
        const Vec2 to = backend.ScreenPointOf(world);
        backend.PressAt(from);
        backend.StepFrame();
        for (int i = 1; i <= 6; ++i) {
            backend.MoveTo(Lerp(from, to, static_cast<float>(i) / 6.0f));
            backend.StepFrame();
        }
        backend.StepSeconds(0.2f);
        backend.Release();
        backend.StepFrame();
    }
};

TEST_F(InputTest, FirstTapLiftsSecondTapPlays) {
    const Vec3 rest = At(H(10));
    TapCard(H(10));
    EXPECT_EQ(table->reconfirmCard, H(10));
    EXPECT_NEAR(At(H(10)).y, rest.y + 0.49f, 1e-3f);
    EXPECT_NEAR(At(H(10)).x, rest.x, 1e-4f);
    EXPECT_TRUE(poller->played.empty());
    TapCard(H(10));
    ASSERT_EQ(poller->played.size(), 1u);
    EXPECT_EQ(poller->played[0], H(10));
    EXPECT_EQ(table->reconfirmCard, kNoCard);
}

TEST_F(InputTest, TappingAnotherCardMovesTheLiftAndTappingTheTableDropsIt) {
    const Vec3 restH = At(H(10));
    const Vec3 restC = At(C(11));
    TapCard(H(10));
    TapCard(C(11));
    EXPECT_EQ(table->reconfirmCard, C(11));
    EXPECT_NEAR(At(H(10)).y, restH.y, 1e-3f);
    EXPECT_NEAR(At(C(11)).y, restC.y + 0.49f, 1e-3f);
    TapWorld({0.0f, 0.5f, 0.0f});
    Settle(0.3f);
    EXPECT_EQ(table->reconfirmCard, kNoCard);
    EXPECT_NEAR(At(C(11)).y, restC.y, 1e-3f);
    EXPECT_TRUE(poller->played.empty());
}

TEST_F(InputTest, DragAboveTheLinePlaysTheCardAsAPlainDrop) {
    DragCardTo(S(9), {0.0f, 0.5f, 0.0f});
    ASSERT_EQ(poller->drops.size(), 1u);
    const CardDrop& drop = poller->drops[0];
    EXPECT_EQ(drop.card, S(9));
    EXPECT_TRUE(drop.dropped);
    EXPECT_FALSE(drop.noTranfer);
    EXPECT_FALSE(drop.noDefend);
    EXPECT_FALSE(drop.noDefSelect);
    EXPECT_FALSE(drop.beDfendedCard.has_value());  // not a defence: the round's stays
    EXPECT_NEAR(At(S(9)).y, 0.5f, 0.05f);  // it followed the pointer
    EXPECT_EQ(table->draggingCard, kNoCard);
    EXPECT_FALSE(table->dragCardMove_flag);
    EXPECT_EQ(table->GetCard(S(9))->cardSprite->DrawOrder(), 0);
}

// A quick drag let go just past the line, before the drawn card (which trails the pointer and
// floats over the desk) has caught up: it is a drop all the same.
TEST_F(InputTest, AQuickReleaseJustPastTheLineIsADrop) {
    const Vec2 from = backend.ScreenPointOf(At(S(9)));
    const Vec2 to = backend.ScreenPointOf({At(S(9)).x, table->playCardLine->WorldPosition().y + 0.3f, 0.0f});
    backend.PressAt(from);
    backend.StepFrame();
    for (int i = 1; i <= 3; ++i) {
        backend.MoveTo(Lerp(from, to, static_cast<float>(i) / 3.0f));
        backend.StepFrame();
    }
    backend.Release();
    backend.StepFrame();
    ASSERT_EQ(poller->drops.size(), 1u);
    EXPECT_EQ(poller->drops[0].card, S(9));
    EXPECT_TRUE(poller->drops[0].dropped);
}

TEST_F(InputTest, ADragStartsOnlyBeyond35Pixels) {
    const Vec2 from = backend.ScreenPointOf(At(S(9)));
    backend.PressAt(from);
    backend.StepFrame();
    backend.MoveTo({from.x + 35.0f, from.y});
    backend.StepSeconds(0.1f);
    EXPECT_FALSE(table->dragCardMove_flag);
    backend.MoveTo({from.x, from.y + 36.0f});
    backend.StepSeconds(0.1f);
    EXPECT_TRUE(table->dragCardMove_flag);
    EXPECT_EQ(table->GetCard(S(9))->cardSprite->DrawOrder(), 3);
    backend.Release();
    backend.StepFrame();
}

TEST_F(InputTest, ADragLetGoBelowTheLineReturnsEveryCardToTheFan) {
    TapCard(H(10));  // a lift is dropped when the drag starts
    const Vec3 below{At(S(9)).x + 2.0f, table->playCardLine->WorldPosition().y - 0.6f, 0.0f};
    DragCardTo(S(9), below);
    EXPECT_TRUE(poller->played.empty());
    EXPECT_EQ(table->reconfirmCard, kNoCard);
    Settle(0.5f);
    for (int i = 0; i < 3; ++i) ExpectPlace(NodeOf(info.Player[static_cast<std::size_t>(i)]), table->HumanFanPlace(i, 3));
}

TEST_F(InputTest, PressesDuringAnAnimationStartNothing) {
    table->AddPlayerSortCardsAnimation(false, 0.0f);
    backend.StepFrame();
    table->tweening = true;
    TapWorld(At(S(9)));
    EXPECT_EQ(table->reconfirmCard, kNoCard);
    EXPECT_EQ(table->preconfirmCard, kNoCard);
}

class DefenceInputTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        // npc_2 attacks the human with the nine of hearts; the human holds S9, H10, C11.
        Seats(3, Seat::npc_2, Seat::player);
        round.bout.transfer = true;
        Give(info.Npc_2, {H(9)});
        ASSERT_TRUE(info.Attack(2, H(9)));
        round.RoundState = RoundStatus::DefRound;
        table->AddDeskCardMoveAnimation_transfer();
        Settle(0.5f);
        ASSERT_TRUE(table->transferFrame->ActiveSelf());
    }
};

TEST_F(DefenceInputTest, DropOnABeatableAttackCardNamesIt) {
    DragCardTo(H(10), At(H(9)));
    ASSERT_EQ(poller->drops.size(), 1u);
    const CardDrop& drop = poller->drops[0];
    EXPECT_EQ(drop.beDfendedCard, H(9));
    EXPECT_TRUE(drop.noTranfer);
    EXPECT_TRUE(drop.noDefSelect);
    EXPECT_FALSE(drop.noDefend);
    // The desk glows were put out.
    EXPECT_EQ(table->GetCard(H(9))->ShadowColor(), Card::kShadowBlack);
}

// Held over the attack card it is about to beat, the dragged card floats up and to the right of
// it: the attack card's corner index and lower half stay in sight (no other card is nearest
// there), and letting go still names it.
TEST_F(DefenceInputTest, TheCardHeldOverItsTargetLeavesTheTargetInSight) {
    const Vec3 target = At(H(9));
    const Vec2 from = backend.ScreenPointOf(At(H(10)));
    const Vec2 to = backend.ScreenPointOf(target);
    backend.PressAt(from);
    backend.StepFrame();
    for (int i = 1; i <= 6; ++i) {
        backend.MoveTo(Lerp(from, to, static_cast<float>(i) / 6.0f));
        backend.StepFrame();
    }
    backend.StepSeconds(0.2f);
    const CardPlace atk = table->DeskAtkPlace(0, 1);
    const float w = 1.8f * atk.scale;
    const float h = 2.5f * atk.scale;
    const BoxCollider* targetBox = table->GetCard(H(9))->GetNode().GetComponent<BoxCollider>();
    // The rank at the top-left corner, the middle of the lower half.
    for (const Vec2 p : {Vec2{target.x - 0.39f * w, target.y + 0.38f * h}, Vec2{target.x, target.y - 0.3f * h}}) {
        EXPECT_EQ(engine().Colliders().OverlapPoint(p), targetBox) << p.x << "," << p.y;
    }
    EXPECT_GT(At(H(10)).y, target.y);
    backend.Release();
    backend.StepFrame();
    ASSERT_EQ(poller->drops.size(), 1u);
    EXPECT_EQ(poller->drops[0].beDfendedCard, H(9));
    // Let go, it is down where it dropped.
    EXPECT_NEAR(At(H(10)).x, target.x, 0.05f);
    EXPECT_NEAR(At(H(10)).y, target.y, 0.05f);
}

TEST_F(DefenceInputTest, DropOnACardItCannotBeatNamesNone) {
    DragCardTo(C(11), At(H(9)));
    ASSERT_EQ(poller->drops.size(), 1u);
    const CardDrop& drop = poller->drops[0];
    EXPECT_EQ(drop.beDfendedCard, kEmptySlot);
    EXPECT_FALSE(drop.noTranfer);
    EXPECT_FALSE(drop.noDefend);
    EXPECT_FALSE(drop.noDefSelect);
}

TEST_F(DefenceInputTest, DropOnTheTransferFrame) {
    // The human's nine of spades may transfer the nine of hearts.
    const Vec3 frame = table->transferFrame->WorldPosition();
    DragCardTo(S(9), frame);
    ASSERT_EQ(poller->drops.size(), 1u);
    EXPECT_TRUE(poller->drops[0].noDefend);
    EXPECT_TRUE(poller->drops[0].noDefSelect);
    EXPECT_FALSE(poller->drops[0].noTranfer);
    EXPECT_EQ(poller->drops[0].beDfendedCard, kEmptySlot);
    // A card of another rank is a plain drop.
    table->AddPlayerSortCardsAnimation(false, 0.0f);
    Settle(0.5f);
    DragCardTo(C(11), table->transferFrame->WorldPosition());
    ASSERT_EQ(poller->drops.size(), 2u);
    EXPECT_FALSE(poller->drops[1].noDefend);
    EXPECT_FALSE(poller->drops[1].noDefSelect);
}

TEST_F(DefenceInputTest, DraggingShowsWhichAttackCardsItBeatsAndWhetherItTransfers) {
    const Vec2 from = backend.ScreenPointOf(At(C(11)));
    backend.PressAt(from);
    backend.StepFrame();
    backend.MoveTo({from.x, from.y + 100.0f});
    backend.StepSeconds(0.5f);
    const bool beats = info.DefJudge(C(11), H(9));
    EXPECT_EQ(table->GetCard(H(9))->ShadowColor(), beats ? Card::kShadowGreen : Card::kShadowRed);
    // A club cannot transfer a nine: the refusal glow shows.
    EXPECT_NEAR(table->transferGlowRefuse->Alpha(), 1.0f, 1e-3f);
    EXPECT_NEAR(table->transferGlowAccept->Alpha(), 0.0f, 1e-3f);
    backend.Release();
    backend.StepFrame();
    Settle(0.5f);
    EXPECT_EQ(table->GetCard(H(9))->ShadowColor(), Card::kShadowBlack);
    EXPECT_NEAR(table->transferGlowRefuse->Alpha(), 0.0f, 1e-3f);
}

TEST_F(DefenceInputTest, WhichCardChoiceTakesOnlyABeatableCard) {
    // Two unbeaten nines; the ten of hearts beats only the heart one.
    poller->polling = false;
    Give(info.Npc_2, {C(9)});
    ASSERT_TRUE(info.Attack(2, C(9)));
    table->AddDeskCardMoveAnimation();
    Settle(0.5f);
    round.playedCard = H(10);
    round.whichCardDef_Activation = true;
    round.RoundState = RoundStatus::idle;
    auto releaseOn = [&](const Card_I& c) {
        backend.PressAtWorld(At(c));
        backend.StepFrame();
        backend.Release();
        backend.StepFrame();
        // The round calls the update in its frame step; the release frame is the last one here.
        table->WhichCardToDefendUpdate();
    };
    releaseOn(C(9));
    EXPECT_FALSE(round.playCard_flag);
    EXPECT_TRUE(round.whichCardDef_Activation);
    releaseOn(H(9));
    EXPECT_TRUE(round.playCard_flag);
    EXPECT_EQ(round.beDfendedCard, H(9));
    EXPECT_EQ(round.RoundState, RoundStatus::DefRound);
    EXPECT_FALSE(round.whichCardDef_Activation);
}

TEST_F(InputTest, TakePassButtonFollowsTheTurn) {
    Node& button = backend.Root().CreateChild("TakePassBtn");
    table->TakePassBtn = &button;
    struct Case {
        RoundStatus state;
        Seat attacker, defender;
        bool desk, combo, humanOut, pushOn;
        bool shown;
        const char* label;
    };
    const Case cases[] = {
        {RoundStatus::DefRound, Seat::npc_1, Seat::player, true, false, false, false, true, "Take"},
        {RoundStatus::AtkRound, Seat::player, Seat::npc_1, true, false, false, false, true, "Pass"},
        {RoundStatus::AtkRound, Seat::player, Seat::npc_1, true, true, false, false, true, "Done"},
        {RoundStatus::AtkRound, Seat::player, Seat::npc_1, false, false, false, false, false, "Done"},  // unchanged
        {RoundStatus::AtkRound, Seat::npc_1, Seat::npc_2, true, false, false, false, false, ""},
        {RoundStatus::AtkRound, Seat::npc_1, Seat::npc_2, true, false, true, false, true, "Push On"},
        {RoundStatus::AtkRound, Seat::npc_1, Seat::npc_2, true, false, true, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Seats(3, c.attacker, c.defender);
        if (c.humanOut) round.bout.Player_Gaming.erase(round.bout.Player_Gaming.begin());
        round.RoundState = c.state;
        round.bout.Combo = c.combo;
        round.pushOn_flag = c.pushOn;
        info.Desk_Atk.clear();
        info.Desk_Def.clear();
        if (c.desk) {
            info.Desk_Atk.push_back(D(14));
            info.Desk_Def.push_back(kEmptySlot);
        }
        backend.StepFrame();
        EXPECT_EQ(button.ActiveSelf(), c.shown);
        EXPECT_EQ(table->takePassLabel, c.label);
    }
    info.Desk_Atk.clear();
    info.Desk_Def.clear();
}

TEST_F(InputTest, PressingAHandCardOutOfTurnSaysSo) {
    Seats(3, Seat::npc_1, Seat::npc_2);
    poller->polling = false;
    Give(info.Npc_1, {H(9)});
    ASSERT_TRUE(info.Attack(1, H(9)));
    table->AddDeskCardMoveAnimation();
    Settle(0.5f);
    // A desk card: nothing.
    TapWorld(At(H(9)));
    EXPECT_FALSE(bar->NoticeShown());
    TapWorld(At(S(9)));
    EXPECT_TRUE(bar->NoticeShown());
    EXPECT_EQ(bar->NoticeText(), "It's NOT your turn");
    // Paused (idle): nothing.
    bar->Initialize();
    round.RoundState = RoundStatus::idle;
    TapWorld(At(S(9)));
    EXPECT_FALSE(bar->NoticeShown());
}

TEST_F(InputTest, CardDragStopEndsALiftAndReFans) {
    const Vec3 rest = At(H(10));
    TapCard(H(10));
    table->CardDragStop();
    Settle(0.5f);
    EXPECT_EQ(table->reconfirmCard, kNoCard);
    EXPECT_NEAR(At(H(10)).y, rest.y, 1e-3f);
    TapCard(H(10));  // a fresh first tap: lifts again rather than playing
    EXPECT_TRUE(poller->played.empty());
}

}  // namespace
}  // namespace tolvar
