// Card objects and the geometry of every zone.

#include <cmath>
#include <set>
#include <tuple>

#include "TableTestHelpers.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/ColliderWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Sprite.h"

namespace tolvar {
namespace {

class LayoutTest : public TableFixture {};

TEST_F(LayoutTest, LookupByArithmeticFindsEveryCardOfEveryDeck) {
    for (int deck = 0; deck <= 5; ++deck) {
        SCOPED_TRACE(deck);
        Options({{&setting.Deck, deck}});
        NewDeck();
        ASSERT_EQ(static_cast<int>(table->cardList.size()), CardInfo::DeckCardCount(deck));
        std::set<std::tuple<int, int, int>> seen;
        for (Card* card : table->cardList) {
            EXPECT_EQ(table->GetCard(card->GetCard_I()), card);
            seen.insert({card->number, static_cast<int>(card->Suit), card->DeckNumber});
            EXPECT_TRUE(card->GetNode().ActiveSelf());
        }
        EXPECT_EQ(seen.size(), table->cardList.size());
        // Every card of the shuffled pile has its object.
        for (const Card_I& c : info.DrawPile) EXPECT_NE(table->GetCard(c), nullptr) << c;
        EXPECT_EQ(table->GetCard(kNoCard), nullptr);
        // Records no deck holds (a damaged saved game) find nothing rather than a wrong card.
        EXPECT_EQ(table->GetCard(Card_I{15, CardSuit::Spade, 0}), nullptr);
        EXPECT_EQ(table->GetCard(Card_I{9, CardSuit::empty, 0}), nullptr);
        EXPECT_EQ(table->GetCard(Card_I{9, static_cast<CardSuit>(7), 0}), nullptr);
        if (CardInfo::DeckPackCount(deck) == 2) {
            EXPECT_EQ(table->GetCard(Card_I{9, CardSuit::Spade, 2}), nullptr);
        }
        EXPECT_EQ(table->GetCard(kEmptySlot), nullptr);
        if (CardInfo::DeckPackCount(deck) == 1) {
            // One pack: the pack number is not consulted.
            EXPECT_EQ(table->GetCard(S(12, 1)), table->GetCard(S(12, 0)));
        } else {
            EXPECT_NE(table->GetCard(S(12, 1)), table->GetCard(S(12, 0)));
        }
        // Ranks below the deck's lowest have no object.
        if (CardInfo::DeckLowestRank(deck) > 2) {
            EXPECT_EQ(table->GetCard(D(2)), nullptr);
        }
    }
    // Cards of a larger earlier deck are off the table.
    Options({{&setting.Deck, 5}});
    NewDeck();
    Options({{&setting.Deck, 0}});
    NewDeck();
    int active = 0;
    for (Card* card : table->cardPool) active += card->GetNode().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, 24);
}

TEST_F(LayoutTest, CardObjectsAreNamedAndDressedFromTheirIdentity) {
    NewDeck();
    Card* queen = table->GetCard(S(12));
    ASSERT_NE(queen, nullptr);
    EXPECT_EQ(queen->GetNode().Name(), "0_s12");
    EXPECT_EQ(queen->shadow->Name(), "1_s12_shadow");
    EXPECT_EQ(queen->cardFront.texture, "newCard/1_s12");
    EXPECT_EQ(table->GetCard(H(14))->cardFront.texture, "newCard/1_h1");
    EXPECT_EQ(queen->cardBack.texture, "newCard/0_back");
    EXPECT_EQ(queen->shadow_black.texture, "newCard/0_shadow");
    EXPECT_EQ(queen->shadow_gold.texture, "TolvarNewUI/figure/GamingPage/Gold");
    Options({{&setting.Deck, 4}});
    NewDeck();
    EXPECT_EQ(table->GetCard(C(6, 1))->GetNode().Name(), "1_c6");
}

TEST_F(LayoutTest, FacingRuleTurnsTheBackBetween90And270) {
    NewDeck();
    Card& card = *table->GetCard(S(12));
    Node& node = card.GetNode();
    struct Case {
        float y;
        bool front;
    };
    for (const Case& c : {Case{0, true}, Case{90, true}, Case{90.5f, false}, Case{180, false}, Case{269.5f, false},
                          Case{270, true}, Case{300, true}}) {
        SCOPED_TRACE(c.y);
        node.SetLocalEulerAngles({0.0f, c.y, 0.0f});
        table->SetCardImage(card);
        EXPECT_EQ(card.isFront, c.front);
        EXPECT_EQ(card.cardSprite->FlipX(), !c.front);
        EXPECT_EQ(card.cardSprite->Image().texture, c.front ? "newCard/1_s12" : "newCard/0_back");
        // The shadow stays behind the card on either side.
        EXPECT_FLOAT_EQ(card.shadow->LocalPosition().z, c.front ? 0.01f : -0.01f);
    }
}

// The human fan computed independently: the marker (-400, 50) turned clockwise by alpha about
// the centre (0, -2169), in the fan's local units.
Vec2 HumanFanPoint(TableFixture& f, const Node& fan, float alpha) {
    (void)f;
    const float a = alpha * 3.14159265f / 180.0f;
    const float vx = -400.0f, vy = 50.0f + 2169.0f;
    const float rx = vx * std::cos(a) + vy * std::sin(a);
    const float ry = -vx * std::sin(a) + vy * std::cos(a);
    return fan.TransformPoint({rx, ry - 2169.0f, 0.0f}).XY();
}

TEST_F(LayoutTest, HumanFanOfOneAndTwoCards) {
    const Node& fan = *table->CardRotateCenter->Parent();
    CardPlace one = table->HumanFanPlace(0, 1);
    const Vec2 p = HumanFanPoint(*this, fan, 10.0f);
    ExpectNear(one.position, {p.x, p.y, 9.0f});
    EXPECT_FLOAT_EQ(one.euler.z, 0.0f);
    EXPECT_FLOAT_EQ(one.scale, 0.8f);

    const CardPlace left = table->HumanFanPlace(0, 2);
    const CardPlace right = table->HumanFanPlace(1, 2);
    const Vec2 l = HumanFanPoint(*this, fan, 7.5f);
    const Vec2 r = HumanFanPoint(*this, fan, 12.5f);
    ExpectNear(left.position, {l.x, l.y, 9.0f});
    ExpectNear(right.position, {r.x, r.y, 9.0f - 1.0f / 20.0f});
    EXPECT_FLOAT_EQ(left.euler.z, 2.5f);
    EXPECT_FLOAT_EQ(right.euler.z, 357.5f);
}

TEST_F(LayoutTest, HumanFanStaysWithinTwentyDegreesForAnyHand) {
    const Node& fan = *table->CardRotateCenter->Parent();
    const Vec2 leftEnd = HumanFanPoint(*this, fan, 0.0f);
    const Vec2 rightEnd = HumanFanPoint(*this, fan, 20.0f);
    for (int n = 3; n <= 24; ++n) {
        SCOPED_TRACE(n);
        float lastX = -1e9f;
        float lastZ = 1e9f;
        for (int i = 0; i < n; ++i) {
            const CardPlace place = table->HumanFanPlace(i, n);
            const float alpha = 20.0f * static_cast<float>(i + 1) / static_cast<float>(n + 1);
            const Vec2 expected = HumanFanPoint(*this, fan, alpha);
            EXPECT_NEAR(place.position.x, expected.x, 1e-3f);
            EXPECT_NEAR(place.position.y, expected.y, 1e-3f);
            EXPECT_GT(place.position.x, leftEnd.x);
            EXPECT_LT(place.position.x, rightEnd.x);
            EXPECT_GT(place.position.x, lastX);
            EXPECT_LT(place.position.z, lastZ);  // later cards in front
            ExpectAngle(place.euler.z, 10.0f - alpha);
            lastX = place.position.x;
            lastZ = place.position.z;
        }
        // The last card's lean is written as a positive angle.
        EXPECT_GT(table->HumanFanPlace(n - 1, n).euler.z, 350.0f);
    }
}

// A point of the card's face (fractions of its width and height from the top-left corner) on
// the table, for a card lying at its place.
Vec2 FacePoint(const CardPlace& place, const CardArt& art, float fx, float fy) {
    const float w = static_cast<float>(art.cardWidth) / 100.0f * place.scale;
    const float h = static_cast<float>(art.cardHeight) / 100.0f * place.scale;
    const float lx = (fx - 0.5f) * w;
    const float ly = (0.5f - fy) * h;
    const float a = place.euler.z * 3.14159265f / 180.0f;
    return {place.position.x + lx * std::cos(a) - ly * std::sin(a), place.position.y + lx * std::sin(a) + ly * std::cos(a)};
}

// Up to two packs can end in one hand. Whatever its size, the corner index of every card (the
// rank and the small pip in a column at the left edge) is on screen and is not covered by
// another card, so the card can be read and pressed there.
TEST_F(LayoutTest, EveryCardOfAnyHandShowsItsIndexAndCanBePressed) {
    const CardArt art = DefaultTableSceneValues().art;
    const float halfW = 5.0f * 16.0f / 9.0f;
    const float line = table->playCardLine->WorldPosition().y;
    Options({{&setting.Deck, 5}});
    backend.Root().CreateChild("poller").AddComponent<Poller>(*table);
    Seats(2);
    round.RoundState = RoundStatus::AtkRound;
    // The index column: the rank's left and right edge and centre, the pip below it.
    const Vec2 indexPoints[] = {{0.05f, 0.10f}, {0.18f, 0.10f}, {0.11f, 0.10f}, {0.11f, 0.22f}};
    for (const int n : {6, 25, 26, 37, 50, 51, 80, 104}) {
        SCOPED_TRACE(n);
        NewDeck();
        info.Player.clear();
        for (int i = 0; i < n; ++i) info.Player.push_back(info.DrawPile[static_cast<std::size_t>(i)]);
        info.DrawPile.erase(info.DrawPile.begin(), info.DrawPile.begin() + n);
        info.CardSort(0);
        table->AddPlayerSortCardsAnimation(false, 0.0f);
        Settle(1.0f);
        for (int i = 0; i < n; ++i) {
            const Card_I& c = info.Player[static_cast<std::size_t>(i)];
            const CardPlace place = table->HumanFanPlace(i, n);
            ExpectPlace(NodeOf(c), place);
            const BoxCollider* box = table->GetCard(c)->GetNode().GetComponent<BoxCollider>();
            for (const Vec2& f : indexPoints) {
                const Vec2 p = FacePoint(place, art, f.x, f.y);
                EXPECT_LT(std::abs(p.x), halfW - 0.5f) << "card " << i;
                EXPECT_GT(p.y, -5.0f) << "card " << i;
                // Clear of the play line, so a press there is never taken for a drop.
                EXPECT_LT(p.y, line) << "card " << i;
                EXPECT_EQ(engine().Colliders().OverlapPoint(p), box) << "card " << i << " at " << f.x << "," << f.y;
            }
        }
        if (n <= CardInteraction::kFanCardsMax) continue;
        // A tap on the index lifts the card, wherever it lies in the hand.
        for (const int i : {0, n / 2, n - 1}) {
            const Vec2 p = FacePoint(table->HumanFanPlace(i, n), art, 0.11f, 0.15f);
            TapWorld({p.x, p.y, 0.0f});
            EXPECT_EQ(table->reconfirmCard, info.Player[static_cast<std::size_t>(i)]) << "card " << i;
            Settle(0.3f);
        }
        table->ReconfirmCardClear();
        Settle(0.5f);
    }
}

TEST_F(LayoutTest, ComputerFansHangFaceDownBelowTheSeat) {
    const Vec3 seat = table->SeatPosition(Seat::npc_2);
    const float u = DefaultTableSceneValues().seatUnit;
    auto expected = [&](float alpha) {
        const float a = alpha * 3.14159265f / 180.0f;
        const float x = 15.0f * u, y = -35.0f * u;
        return Vec2{seat.x + x * std::cos(a) + y * std::sin(a), seat.y - x * std::sin(a) + y * std::cos(a)};
    };
    const CardPlace one = table->NpcFanPlace(Seat::npc_2, 0, 1);
    EXPECT_NEAR(one.position.x, expected(25.0f).x, 1e-4f);
    EXPECT_NEAR(one.position.y, expected(25.0f).y, 1e-4f);
    EXPECT_FLOAT_EQ(one.euler.z, 180.0f);
    EXPECT_FLOAT_EQ(one.euler.y, 180.0f);
    EXPECT_FLOAT_EQ(one.scale, 0.25f);
    EXPECT_FLOAT_EQ(table->NpcFanPlace(Seat::npc_2, 0, 2).euler.z, 175.0f);
    EXPECT_FLOAT_EQ(table->NpcFanPlace(Seat::npc_2, 1, 2).euler.z, 185.0f);
    for (int i = 0; i < 5; ++i) {
        const CardPlace place = table->NpcFanPlace(Seat::npc_2, i, 5);
        const float alpha = 50.0f * static_cast<float>(i + 1) / 6.0f;
        EXPECT_NEAR(place.position.x, expected(alpha).x, 1e-4f);
        EXPECT_NEAR(place.position.y, expected(alpha).y, 1e-4f);
        EXPECT_NEAR(place.position.z, 9.01f + static_cast<float>(i) / 52.0f, 1e-5f);
        EXPECT_FLOAT_EQ(place.euler.z, 150.0f + alpha);
    }
}

TEST_F(LayoutTest, EdistantCalculateSpacesARow) {
    EXPECT_FLOAT_EQ(CardInteraction::EdistantCalculate(570, 1, 0), 285);
    EXPECT_FLOAT_EQ(CardInteraction::EdistantCalculate(570, 2, 0), 95);
    EXPECT_FLOAT_EQ(CardInteraction::EdistantCalculate(570, 2, 1), 475);
    EXPECT_FLOAT_EQ(CardInteraction::EdistantCalculate(570, 2, 2), -1);
    EXPECT_FLOAT_EQ(CardInteraction::EdistantCalculate(570, 3, 2), 570);
    EXPECT_FLOAT_EQ(CardInteraction::EdistantCalculate(570, 5, 1), 142.5f);
}

TEST_F(LayoutTest, DeskSlotsFillOneRowThenTwo) {
    const TableSceneValues v = DefaultTableSceneValues();
    // World x, y of a desk offset (dx, dy) from the first row's left end.
    auto at = [&](float dx, float dy) {
        return Vec2{v.deskParentPosition.x + (-300.0f + dx) * v.deskUnitX,
                    v.deskParentPosition.y + (242.0f + dy) * v.deskUnit};
    };
    struct Case {
        int k, n;
        float dx, dy;
    };
    const float w = 570.0f, g = -424.0f;
    for (const Case& c : {
             Case{0, 1, w / 2, 0},                                          // a single card centred
             Case{0, 2, w / 6, 0}, Case{1, 2, 5 * w / 6, 0},                // two: a sixth in from each end
             Case{0, 3, 0, 0}, Case{1, 3, w / 2, 0}, Case{2, 3, w, 0},      // three across the row
             Case{2, 4, w, 0}, Case{3, 4, w / 2, g},                        // a fourth centred below
             Case{4, 6, w / 2, g}, Case{5, 6, w, g},                        // six: three over three
             Case{3, 7, w, 0}, Case{4, 7, 0, g}, Case{6, 7, w, g},          // seven: four over three
             Case{4, 8, 0, g},                                              // eight: four over four
         }) {
        SCOPED_TRACE(testing::Message() << "k=" << c.k << " n=" << c.n);
        const Vec2 slot = table->DeskSlot(c.k, c.n);
        const Vec2 expected = at(c.dx, c.dy);
        EXPECT_NEAR(slot.x, expected.x, 1e-4f);
        EXPECT_NEAR(slot.y, expected.y, 1e-4f);
    }
    const CardPlace atk = table->DeskAtkPlace(2, 3);
    const CardPlace def = table->DeskDefPlace(2, 3);
    ExpectNear(atk.position, {at(w, 0).x, at(w, 0).y, 9.5f - 2.0f / 32.0f}, 1e-4f);
    ExpectNear(def.position, {at(w, 0).x + 0.2f, at(w, 0).y - 0.34f, 9.5f - 2.0f / 32.0f - 0.02f}, 1e-4f);
    EXPECT_FLOAT_EQ(atk.euler.z, 5.0f);
    EXPECT_FLOAT_EQ(def.euler.z, -5.0f);
    EXPECT_FLOAT_EQ(def.scale, 0.55f);
}

TEST_F(LayoutTest, ResetDrawPileStacksEveryCardFaceDownAndOnlyTheTopTwoCastShadows) {
    NewDeck();
    const Vec3 spot = table->drawPilePosition->WorldPosition();
    const float n = static_cast<float>(table->cardList.size());
    for (std::size_t j = 0; j < table->cardList.size(); ++j) {
        const Card& card = *table->cardList[j];
        ExpectNear(card.GetNode().WorldPosition(), {spot.x, spot.y, 11.0f - (n - static_cast<float>(j)) / 108.0f});
        EXPECT_FALSE(card.isFront);
        EXPECT_TRUE(card.cardSprite->FlipX());
    }
    EXPECT_EQ(table->GetDrawPlieCount(), 36);
    for (std::size_t k = 0; k < info.DrawPile.size(); ++k) {
        EXPECT_EQ(table->GetCard(info.DrawPile[k])->shadow->ActiveSelf(), k < 2) << k;
    }
    // A card that leaves the spot casts its shadow again.
    Node& deep = NodeOf(info.DrawPile[10]);
    deep.SetWorldPosition({0.0f, 0.0f, 5.0f});
    EXPECT_EQ(table->GetDrawPlieCount(), 35);
    EXPECT_TRUE(table->GetCard(info.DrawPile[10])->shadow->ActiveSelf());
}

// A fan marker's turn, remembered or not, lands where turning the marker itself does, and a
// parent that moves or turns is not answered from memory.
TEST(TurnedMarkerTest, ARememberedTurnIsTheTurnItselfAndFollowsTheParent) {
    Node root;
    Node& parent = root.CreateChild("Fan");
    parent.SetLocalPosition({1.5f, -2.0f, 0.0f});
    parent.SetLocalScale({0.02f, 0.02f, 1.0f});
    Node& marker = parent.CreateChild("cardPosition");
    Node& scratch = parent.CreateChild("scratch");
    const auto turned = [&](Vec3 local, Vec3 centre, float degrees) {
        scratch.SetLocalPosition(local);
        scratch.SetLocalEulerAngles({});
        scratch.RotateAround(centre, {0.0f, 0.0f, 1.0f}, degrees);
        return scratch.WorldPosition();
    };
    const struct {
        Vec3 local;
        Vec3 centre;
        float degrees;
    } cases[] = {
        {{15.0f, -35.0f, 0.0f}, {1.5f, -2.0f, 0.0f}, -12.5f},
        {{15.0f, -35.0f, 0.0f}, {1.5f, -2.0f, 0.0f}, -37.5f},
        {{-400.0f, 50.0f, 0.0f}, {1.5f, -45.38f, 0.0f}, -3.3333333f},
        {{-400.0f, 50.0f, 0.0f}, {1.5f, -45.38f, 0.0f}, 0.0f},
    };
    const auto expectSame = [](Vec3 a, Vec3 b) {
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.y, b.y);
        EXPECT_EQ(a.z, b.z);
    };
    for (const int pass : {0, 1, 2}) {
        SCOPED_TRACE(pass);
        if (pass == 1) parent.SetLocalPosition({-3.0f, 0.75f, 0.0f});
        if (pass == 2) parent.SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
        for (const auto& c : cases) {
            const Vec3 expected = turned(c.local, c.centre, c.degrees);
            expectSame(CardInteraction::TurnedMarker(marker, c.local, c.centre, c.degrees), expected);
            expectSame(CardInteraction::TurnedMarker(marker, c.local, c.centre, c.degrees), expected);  // remembered
        }
    }
}

class RecordingSeat final : public ISeatStatus {
public:
    int status = -1;
    int count = -1;
    int countCalls = 0;
    void SetStatus(int s) override { status = s; }
    void SetCardsCount(int c) override {
        count = c;
        ++countCalls;
    }
};

TEST_F(LayoutTest, RefreshFollowsTheListsAndTheRound) {
    Options({{&setting.NumberofPlayers, 3}, {&setting.DisplayCardCount, 1}});
    NewDeck();
    RecordingSeat seats[6];
    for (int s = 0; s < 6; ++s) table->PlayerStatusDictionary[static_cast<std::size_t>(s)].status = &seats[s];
    Seats(3, Seat::npc_2, Seat::player);
    Give(info.Npc_1, {S(9), S(10)});
    round.RoundState = RoundStatus::DefRound;
    backend.StepFrame();
    EXPECT_EQ(seats[2].status, 1);
    EXPECT_EQ(seats[0].status, 2);
    EXPECT_EQ(seats[1].status, 0);
    EXPECT_EQ(seats[3].status, -1);  // beyond the number of players: left alone
    EXPECT_EQ(seats[1].count, 2);
    EXPECT_TRUE(table->PlayerStatusDictionary[1].countBox->ActiveSelf());
    EXPECT_TRUE(table->TakePassBtn == nullptr || table->TakePassBtn->ActiveSelf());
    EXPECT_EQ(table->takePassLabel, "Take");
    // Unchanged lists set no text again.
    const int calls = seats[1].countCalls;
    backend.StepFrames(3);
    EXPECT_EQ(seats[1].countCalls, calls);
    Give(info.Npc_1, {S(11)});
    backend.StepFrame();
    EXPECT_EQ(seats[1].count, 3);

    // With the option off the count box hides.
    Options({{&setting.DisplayCardCount, 0}});
    backend.StepFrame();
    EXPECT_FALSE(table->PlayerStatusDictionary[1].countBox->ActiveSelf());

    // A seat out of cards with the pile empty keeps its win mark.
    info.DrawPile.clear();
    info.Npc_1.clear();
    table->PlayerStatusDictionary[1].WinMark->SetActive(true);
    backend.StepFrame();
    EXPECT_TRUE(table->PlayerStatusDictionary[1].WinMark->ActiveSelf());
}

TEST_F(LayoutTest, DrawPileCounterAddsTheTrumpAndHidesWhenOnlyTheTrumpIsLeft) {
    NewDeck();
    table->ShowTrumpCard();
    Settle(0.5f);
    backend.StepFrame();
    ASSERT_NE(info.trumpSuit, CardSuit::empty);
    EXPECT_TRUE(table->drawPile_count->ActiveSelf());
    // 35 on the spot, the trump apart: the counter shows 36 (no text node in this scene).
    EXPECT_EQ(table->GetDrawPlieCount(), 35);
    // Leave the trump alone in the pile: nothing lies on the spot.
    const Card_I trump = info.DrawPile.back();
    for (std::size_t k = 0; k + 1 < info.DrawPile.size(); ++k) {
        NodeOf(info.DrawPile[k]).SetWorldPosition({0.0f, 0.0f, 5.0f});
    }
    info.DrawPile.assign(1, trump);
    backend.StepFrame();
    EXPECT_FALSE(table->drawPile_count->ActiveSelf());
    // The trump is drawn too and the pile runs out: the trump suit's icon shows.
    info.DrawPile.clear();
    NodeOf(trump).SetWorldPosition({0.0f, -3.0f, 9.0f});
    backend.StepFrame();
    ASSERT_TRUE(table->trumpsuitDisplay->ActiveSelf());
    const int slot = info.trumpSuit == CardSuit::Diamond ? 0
                     : info.trumpSuit == CardSuit::Club  ? 1
                     : info.trumpSuit == CardSuit::Heart ? 2
                                                         : 3;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(table->trumpsuitDisplay->Child(static_cast<std::size_t>(i)).ActiveSelf(), i == slot);
}

}  // namespace
}  // namespace tolvar

namespace tolvar {
namespace {

// Every zone of the default values lies on a 16:9 screen with an orthographic size of 5, and
// the human's hand stays clear of the desk's lower row.
TEST_F(LayoutTest, DefaultValuesFitASixteenByNineScreen) {
    const float halfW = 5.0f * 16.0f / 9.0f;
    const float halfH = 5.0f;
    const CardArt art = DefaultTableSceneValues().art;
    auto halfSize = [&](float scale) {
        return Vec2{art.cardWidth / 200.0f * scale, art.cardHeight / 200.0f * scale};
    };
    auto onScreen = [&](const CardPlace& place) {
        // A card turned in the plane covers at most its half diagonal around the centre.
        const Vec2 h = halfSize(place.scale);
        const float r = std::sqrt(h.x * h.x + h.y * h.y);
        return std::abs(place.position.x) + r <= halfW && std::abs(place.position.y) + r <= halfH + 0.3f;
    };
    float handTop = -1e9f;
    for (int n = 1; n <= 20; ++n) {
        for (int i = 0; i < n; ++i) {
            const CardPlace place = table->HumanFanPlace(i, n);
            EXPECT_TRUE(onScreen(place)) << n << " " << i;
            if (n <= 8) handTop = std::max(handTop, place.position.y + halfSize(0.8f).y);
        }
    }
    float deskBottom = 1e9f;
    for (int n = 1; n <= 12; ++n) {
        for (int k = 0; k < n; ++k) {
            EXPECT_TRUE(onScreen(table->DeskAtkPlace(k, n))) << n << " " << k;
            EXPECT_TRUE(onScreen(table->DeskDefPlace(k, n))) << n << " " << k;
            deskBottom = std::min(deskBottom, table->DeskDefPlace(k, n).position.y - halfSize(0.55f).y);
        }
    }
    EXPECT_LT(handTop, deskBottom + 0.35f);  // at most a slight overlap at the fan's crown
    EXPECT_TRUE(onScreen(table->DrawPilePlace(0)));
    const Vec3 discard = table->discardPilePosition->WorldPosition();
    EXPECT_TRUE(onScreen({{discard.x, discard.y + 0.3f, 11.0f}, {}, 0.6f}));
    for (int s = 1; s < 6; ++s) {
        for (int i = 0; i < 8; ++i) EXPECT_TRUE(onScreen(table->NpcFanPlace(static_cast<Seat>(s), i, 8)));
    }
    // The drop line lies between the hand and the desk.
    const float line = table->playCardLine->WorldPosition().y;
    EXPECT_GT(line, table->HumanFanPlace(0, 1).position.y + 0.49f);
    EXPECT_LT(line, table->DeskAtkPlace(0, 1).position.y);
}

}  // namespace
}  // namespace tolvar
