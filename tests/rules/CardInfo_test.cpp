// Deck building, shuffle, trump choice, the first deal, drawing, hand orders, lowest trump.

#include "rules/CardInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "RulesTestHelpers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace tolvar {
namespace {

// The deck in build order, then the swap-with-anywhere shuffle, drawn from the generator the
// same way the engine must: a change of either changes every seeded game.
std::vector<Card_I> ReferenceShuffledDeck(int deckOption) {
    // Options 0 to 2 pick a pack size and 3 to 5 pick the same sizes again with two packs, so both
    // tables are indexed by deckOption % 3. Option 4 gives 4 % 3 = 1: 36 cards from rank 6, built
    // twice, 72 in all.
    const int perPack[] = {24, 36, 52};
    const int lowest[] = {9, 6, 2};
    const CardSuit suits[] = {CardSuit::Club, CardSuit::Diamond, CardSuit::Heart, CardSuit::Spade};
    std::vector<Card_I> pile;
    for (int pack = 0; pack < (deckOption >= 3 ? 2 : 1); ++pack) {
        // The four suits of a rank come before the next rank. With option 1, i = 5 gives rank 6 +
        // 5 / 4 = 7 and suit 5 % 4 = Diamond, and the last i, 35, gives the ace (14) of spades.
        for (int i = 0; i < perPack[deckOption % 3]; ++i) pile.push_back({lowest[deckOption % 3] + i / 4, suits[i % 4], pack});
    }
    const int n = static_cast<int>(pile.size());
    // Range's upper bound must be exclusive here, since n itself would index past the pile. Each
    // step draws from the whole pile and not only from the part still ahead, so a deck of n cards
    // uses exactly n random numbers. Callers that go on drawing after this function depend on that
    // count.
    for (int i = 0; i < n; ++i) std::swap(pile[i], pile[Random::Range(0, n)]);
    return pile;
}

// Drops order and merges equal cards, so two piles can be compared by content, and a set smaller
// than its list reveals a duplicate. The pack number is part of the key because a double deck
// holds each rank and suit twice.
std::set<std::tuple<int, int, int>> AsSet(const std::vector<Card_I>& cards) {
    std::set<std::tuple<int, int, int>> out;
    for (const Card_I& c : cards) out.insert({c.card_number, static_cast<int>(c.card_suit), c.deck_number});
    return out;
}

// The fixture's members (store, setting, draws, info) are inherited, so tests name them directly.
// GoogleTest builds a new object for each test, but the loops inside a test keep using the same
// one and must reset whatever the previous pass left behind.
class CardInfoTest : public ::testing::Test, public RulesFixture {};

// ---- Deck and shuffle ----------------------------------------------------------------------

TEST_F(CardInfoTest, EveryDeckHoldsEachCardOnceAndShufflesByTheFixedSequence) {
    // Here packs is an exclusive upper bound for deck_number: one pack allows only 0, two packs
    // allow 0 and 1.
    struct Row {
        int deck, cards, lowest, packs;
    };
    for (const Row row : {Row{0, 24, 9, 1}, Row{1, 36, 6, 1}, Row{2, 52, 2, 1}, Row{3, 48, 9, 2},
                          Row{4, 72, 6, 2}, Row{5, 104, 2, 2}}) {
        SCOPED_TRACE(row.deck);
        Options({{&setting.Deck, row.deck}, {&setting.TrumpAlwaysDiamond, 1}});  // no trump swap
        // SetUp uses up the random sequence, so the same seed is set again before the reference
        // replays it. Any extra random call before or during the engine's shuffle would shift the
        // two apart.
        Random::Seed(1000 + row.deck);
        info.SetUp();
        Random::Seed(1000 + row.deck);
        EXPECT_EQ(info.DrawPile, ReferenceShuffledDeck(row.deck));

        ASSERT_EQ(static_cast<int>(info.DrawPile.size()), row.cards);
        // The count and the bounds below work together: option 0 allows ranks 9 to 14 in four
        // suits, which is 6 * 4 = 24 cards, so 24 different cards within those bounds leave none
        // out.
        EXPECT_EQ(static_cast<int>(AsSet(info.DrawPile).size()), row.cards) << "a card appears twice";
        for (const Card_I& c : info.DrawPile) {
            EXPECT_GE(c.card_number, row.lowest);
            EXPECT_LE(c.card_number, 14);
            EXPECT_LT(c.deck_number, row.packs);
            EXPECT_NE(c.card_suit, CardSuit::empty);
        }
        EXPECT_EQ(info.LowestRank(), row.lowest);
        EXPECT_EQ(info.HalfDeck(), row.cards / 2);
    }
}

TEST_F(CardInfoTest, SetUpClearsEveryListButKeepsTheSameListObjects) {
    info.SetUp();
    // Taken after the first SetUp and compared after the second. The address holds only if the six
    // cards drawn in between fit the space already reserved and SetUp empties the list in place
    // instead of assigning a new one.
    const Card_I* storage = info.Player.data();
    info.DrawCard(0, 6);
    info.Desk_Atk.push_back(D(9));
    info.DiscardPile.push_back(C(9));
    info.SetUp();
    // The draw pile is the exception among the lists: SetUp refills it, here with the 36 cards of
    // the default deck.
    EXPECT_TRUE(info.Player.empty() && info.Desk_Atk.empty() && info.DiscardPile.empty());
    EXPECT_EQ(info.DrawPile.size(), 36u);
    EXPECT_EQ(info.Player.data(), storage) << "list storage was replaced";
    EXPECT_GE(info.DrawPile.capacity(), CardInfo::kListCapacity);
}

TEST_F(CardInfoTest, OutOfRangeDeckOptionFallsBackToTheDefaultDeck) {
    // Valid options run from 0 to 5. The bad value is checked on its way from the setting into the
    // engine, so info.deck already reads 1 before SetUp builds anything.
    Options({{&setting.Deck, 9}});
    EXPECT_EQ(info.deck, 1);
    info.SetUp();
    EXPECT_EQ(info.DrawPile.size(), 36u);
}

// ---- Trump choice --------------------------------------------------------------------------

TEST_F(CardInfoTest, TrumpAlwaysDiamondLeavesThePileAndIgnoresTheBottomSuit) {
    // SpadesBySpades is switched on as well to show that TrumpAlwaysDiamond takes precedence over
    // it.
    Options({{&setting.TrumpAlwaysDiamond, 1}, {&setting.SpadesBySpades, 1}});
    // Guards against an empty proof: if each bottom card happened to be a diamond, the trump check
    // would also pass for an engine that reads the suit from the bottom card.
    bool sawOtherBottom = false;
    for (int seed = 0; seed < 50; ++seed) {
        Random::Seed(seed);
        info.SetUp();
        Random::Seed(seed);
        EXPECT_EQ(info.DrawPile, ReferenceShuffledDeck(1));
        EXPECT_EQ(info.trumpSuit, CardSuit::Diamond);
        sawOtherBottom |= info.DrawPile.back().card_suit != CardSuit::Diamond;
    }
    EXPECT_TRUE(sawOtherBottom);
}

TEST_F(CardInfoTest, PlainTrumpChoiceSwapsTheBottomOnceAndAcesMayShow) {
    Options({{&setting.AceCantDetermine, 1}});  // no effect without SpadesBySpades
    std::set<CardSuit> trumps;
    bool sawAce = false;
    for (int seed = 0; seed < 300; ++seed) {
        Random::Seed(seed);
        info.SetUp();
        Random::Seed(seed);
        // The reference has to be built before the extra swap is drawn. It uses the first 36
        // random numbers, so the next Range(0, 36) is the 37th, the one the engine spends on the
        // trump card.
        std::vector<Card_I> expected = ReferenceShuffledDeck(1);
        // The index may be 35, the bottom itself. The swap then changes nothing, yet the random
        // number is still used.
        std::swap(expected.back(), expected[Random::Range(0, 36)]);
        ASSERT_EQ(info.DrawPile, expected);
        EXPECT_EQ(info.trumpSuit, info.DrawPile.back().card_suit);
        trumps.insert(info.trumpSuit);
        sawAce |= info.DrawPile.back().card_number == 14;
    }
    // Enough seeds are run for each suit to turn up as trump and for an ace to lie at the bottom
    // at least once, which shows that AceCantDetermine alone has no influence.
    EXPECT_EQ(trumps.size(), 4u);
    EXPECT_TRUE(sawAce);
}

TEST_F(CardInfoTest, SpadesBySpadesTrumpCases) {
    struct Case {
        const char* name;
        int ifTrumpIsSpades;
        int aceCantDetermine;
        // Both flags are compared for equality after the loop, so true means "seen at least once
        // in 400 seeds" and false means "not seen in any of them".
        bool spadeMayTurnUp;  // else never a spade bottom
        bool aceMayTurnUp;
    };
    // With IfTrumpIsSpades at 0, a spade may not stay at the bottom. With any other value it may
    // stay, and the game is then played without a trump. The last row uses 3 so that a comparison
    // with 1 in place of a test for nonzero would fail.
    for (const Case c : {Case{"no spade", 0, 0, false, true}, Case{"no spade, no ace", 0, 1, false, false},
                         Case{"spade means no trump", 1, 0, true, true},
                         Case{"spade means no trump, no ace", 1, 1, true, false},
                         Case{"any nonzero value", 3, 0, true, true}}) {
        SCOPED_TRACE(c.name);
        Options({{&setting.SpadesBySpades, 1},
                 {&setting.IfTrumpIsSpades, c.ifTrumpIsSpades},
                 {&setting.AceCantDetermine, c.aceCantDetermine}});
        bool sawSpade = false, sawAce = false, sawTrumpless = false;
        for (int seed = 0; seed < 400; ++seed) {
            Random::Seed(seed);
            info.SetUp();
            const Card_I bottom = info.DrawPile.back();
            // Holds in each row: a spade at the bottom either gets replaced or leaves trumpSuit
            // empty, so spades do not become trump while SpadesBySpades is on.
            EXPECT_NE(info.trumpSuit, CardSuit::Spade);
            if (bottom.card_suit == CardSuit::Spade) {
                EXPECT_EQ(info.trumpSuit, CardSuit::empty);
            } else {
                EXPECT_EQ(info.trumpSuit, bottom.card_suit);
            }
            sawSpade |= bottom.card_suit == CardSuit::Spade;
            sawAce |= bottom.card_number == 14;
            sawTrumpless |= info.trumpSuit == CardSuit::empty;
        }
        EXPECT_EQ(sawSpade, c.spadeMayTurnUp);
        // Uses the spade flag on purpose, because a trumpless game comes about only through a
        // spade at the bottom.
        EXPECT_EQ(sawTrumpless, c.spadeMayTurnUp);
        EXPECT_EQ(sawAce, c.aceMayTurnUp);
    }
}

TEST_F(CardInfoTest, TrumplessCaseWithoutAceRuleKeepsTheShuffledPile) {
    // With spades accepted and aces allowed, no bottom card has to be replaced. Unlike the plain
    // trump choice, this path must not make its one swap either, so the pile equals the bare
    // shuffle.
    Options({{&setting.SpadesBySpades, 1}, {&setting.IfTrumpIsSpades, 1}});
    Random::Seed(7);
    info.SetUp();
    Random::Seed(7);
    EXPECT_EQ(info.DrawPile, ReferenceShuffledDeck(1));
}

// ---- First deal ----------------------------------------------------------------------------

TEST_F(CardInfoTest, FirstDealGivesSixEachStartingWithARandomTrumpThatIsNotTheTurnedUpCard) {
    // The seats are listed in the order of their numeric values, which lets the test convert a
    // seat to an index into this list further down.
    const std::vector<Seat> seats{Seat::player, Seat::npc_1, Seat::npc_2, Seat::npc_3};
    std::set<Seat> firstSeats;
    for (int seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE(seed);
        Random::Seed(seed);
        // The recorder collects draws across deals. Without clearing it, front() would still
        // return the first card of seed 0.
        draws.Clear();
        info.SetUp();
        const Card_I bottom = info.DrawPile.back();
        // Captured before the deal, as the reference for the check that no card gets lost.
        const auto deck = AsSet(info.DrawPile);
        info.BeginingDrawCard(seats);

        ASSERT_EQ(draws.Draws().size(), 24u);
        const auto& first = draws.Draws().front();
        firstSeats.insert(first.seat);
        // The first card dealt is a trump from pack 0 whose rank differs from that of the bottom
        // card. In this single deck the difference in rank is what keeps the turned-up card in the
        // pile.
        EXPECT_EQ(first.card.card_suit, info.trumpSuit);
        EXPECT_EQ(first.card.deck_number, 0);
        EXPECT_NE(first.card.card_number, bottom.card_number);
        EXPECT_EQ(info.DrawPile.back(), bottom);

        // Round the table from the seat after the first one.
        const int k = static_cast<int>(first.seat);
        // Cards go out one at a time, not six at once. If npc_2 starts, k = 2: draw 1 goes to
        // seats[3], npc_3, and draw 2 wraps round to seats[0], the player.
        for (std::size_t i = 1; i < 24; ++i) {
            EXPECT_EQ(draws.Draws()[i].seat, seats[(k + i) % 4]);
        }
        // The 12 cards left in the pile plus four hands of six make 36 again. The size check
        // catches a duplicate that the set would merge, and the set check catches a card that was
        // exchanged for another.
        std::vector<Card_I> all = info.DrawPile;
        for (Seat s : seats) {
            EXPECT_EQ(info.GetPlayer(s)->size(), 6u);
            all.insert(all.end(), info.GetPlayer(s)->begin(), info.GetPlayer(s)->end());
        }
        EXPECT_EQ(all.size(), 36u);
        EXPECT_EQ(AsSet(all), deck) << "cards were lost or duplicated";
        // Sorting a copy once more must change nothing. This works as a test because cards with
        // equal scores keep their order in the human sort.
        std::vector<Card_I> sorted = info.Player;
        info.CardSortPlayer(sorted);
        EXPECT_EQ(info.Player, sorted) << "the human hand ends sorted";
    }
    EXPECT_EQ(firstSeats.size(), 4u);
}

TEST_F(CardInfoTest, FirstDealWithADoubleDeckMayGiveTheOtherCopyOfTheTurnedUpCard) {
    // Option 3 is two packs of 24, so each rank and suit exists as a pack 0 card and a pack 1
    // card.
    Options({{&setting.Deck, 3}});
    bool sawOtherCopy = false;
    // Stops at the first seed that shows the case. The flag is checked after the loop, so a run
    // that does not meet it fails.
    for (int seed = 0; seed < 300 && !sawOtherCopy; ++seed) {
        Random::Seed(seed);
        draws.Clear();
        info.SetUp();
        const Card_I bottom = info.DrawPile.back();
        info.BeginingDrawCard({Seat::player, Seat::npc_1});
        const Card_I first = draws.Draws().front().card;
        // The first card comes from pack 0. If the bottom card is from pack 0 too, the same rank
        // in the trump suit would be the bottom card itself and has to be avoided. If the bottom
        // card is from pack 1, its pack 0 twin is a different card and may be dealt.
        if (bottom.deck_number == 0) {
            EXPECT_NE(first.card_number, bottom.card_number);
        } else if (first.card_number == bottom.card_number && first.card_suit == bottom.card_suit) {
            sawOtherCopy = true;
            EXPECT_EQ(first.deck_number, 0);
            EXPECT_EQ(info.DrawPile.back(), bottom);
        }
    }
    EXPECT_TRUE(sawOtherCopy);
}

TEST_F(CardInfoTest, TrumplessFirstDealUsesARandomSuit) {
    Options({{&setting.SpadesBySpades, 1}, {&setting.IfTrumpIsSpades, 1}});
    std::set<CardSuit> suits;
    for (int seed = 0; seed < 400; ++seed) {
        Random::Seed(seed);
        draws.Clear();
        info.SetUp();
        // Only deals with a spade at the bottom are trumpless; other seeds are skipped.
        if (info.trumpSuit != CardSuit::empty) continue;
        const Card_I bottom = info.DrawPile.back();
        // A new seed separates the deal from SetUp, so the replay below need not know how many
        // random numbers the shuffle and the trump choice used.
        Random::Seed(seed + 1000);
        info.BeginingDrawCard({Seat::player, Seat::npc_1, Seat::npc_2});
        const Card_I first = draws.Draws().front().card;
        EXPECT_NE(first.card_number, bottom.card_number);  // the rank alone is redrawn
        suits.insert(first.card_suit);

        // The draws come in a fixed order: the seat, then the suit from this list.
        Random::Seed(seed + 1000);
        const int k = Random::Range(0, 3);
        // The order of this list is part of the rule: a draw of 0 means diamonds and 1 means
        // clubs. It differs from the suit order used to build the deck, and rearranging it would
        // change seeded games.
        const CardSuit order[] = {CardSuit::Diamond, CardSuit::Club, CardSuit::Heart, CardSuit::Spade};
        EXPECT_EQ(static_cast<int>(draws.Draws().front().seat), k);
        // This must remain the second random number after the seed, with the seat drawn first.
        EXPECT_EQ(first.card_suit, order[Random::Range(0, 4)]);
    }
    EXPECT_EQ(suits.size(), 4u);
}

TEST_F(CardInfoTest, ShortDeckRunsOutAndTheTurnedUpCardIsDealtLast) {
    Options({{&setting.Deck, 0}});
    // Five seats want 5 * 6 = 30 cards, but this deck has 24, so the deal has to stop early
    // without reading an empty pile.
    const std::vector<Seat> seats{Seat::player, Seat::npc_1, Seat::npc_2, Seat::npc_3, Seat::npc_4};
    Random::Seed(11);
    info.SetUp();
    const Card_I bottom = info.DrawPile.back();
    info.BeginingDrawCard(seats);
    EXPECT_TRUE(info.DrawPile.empty());
    ASSERT_EQ(draws.Draws().size(), 24u);
    EXPECT_EQ(draws.Draws().back().card, bottom);
    // The hands are added up because the test does not fix which seats fall short, only that the
    // 24 cards are all held and at least one hand has fewer than six.
    std::size_t held = 0, shortHands = 0;
    for (Seat s : seats) {
        held += info.GetPlayer(s)->size();
        shortHands += info.GetPlayer(s)->size() < 6 ? 1 : 0;
    }
    EXPECT_EQ(held, 24u);
    EXPECT_GT(shortHands, 0u);
}

// ---- Drawing -------------------------------------------------------------------------------

TEST_F(CardInfoTest, DrawingTakesFromTheTopSortsOnlyTheHumanAndReportsEachCard) {
    info.trumpSuit = CardSuit::Heart;
    // Index 0 is the top of the pile, the next card to be drawn. The last element is the bottom.
    CardInfo::CardListCopy(info.DrawPile, {D(9), H(6), C(14), S(7), D(12), H(10), C(9), S(11)});

    info.DrawCard(2, 3);
    EXPECT_EQ(info.Npc_2, (std::vector<Card_I>{D(9), H(6), C(14)})) << "computer hands are not sorted";
    info.DrawCard(0, 2);
    EXPECT_EQ(info.Player, (std::vector<Card_I>{S(7), D(12)}));  // by suit: spade before diamond
    ASSERT_EQ(draws.Draws().size(), 5u);
    EXPECT_EQ(draws.Draws()[0], (DrawCardAnimationRecorder::Draw{D(9), Seat::npc_2}));
    // Entry 3 is the first card of the second call, after the three that went to npc_2. The
    // recorder keeps the order of drawing, whatever the hand's sorting does later.
    EXPECT_EQ(draws.Draws()[3], (DrawCardAnimationRecorder::Draw{S(7), Seat::player}));

    // Of the eight cards, 3 + 2 are gone, so this request for ten yields three. The hand grows to
    // 2 + 3 = 5 and the recorder to 5 + 3 = 8, where it stays after the draw from the empty pile.
    info.DrawCard(0, 10);  // more than the pile holds
    EXPECT_TRUE(info.DrawPile.empty());
    EXPECT_EQ(info.Player.size(), 5u);
    info.DrawCard(1, 2);  // empty pile: nothing
    EXPECT_TRUE(info.Npc_1.empty());
    EXPECT_EQ(draws.Draws().size(), 8u);
}

TEST_F(CardInfoTest, DrawingUpToSix) {
    info.trumpSuit = CardSuit::Heart;
    // Ten cards are shared out in sequence: npc_1 needs two (8 left), npc_3 none, npc_4 six (2
    // left), and npc_5 wants six but gets two. The order of the calls below matters for these
    // numbers.
    for (int i = 0; i < 10; ++i) info.DrawPile.push_back(C(i + 2));
    CardInfo::CardListCopy(info.Npc_1, {D(9), D(10), D(11), D(12)});
    CardInfo::CardListCopy(info.Npc_3, {S(6), S(7), S(8), S(9), S(10), S(11), S(12)});
    info.DrawCard(1);
    EXPECT_EQ(info.Npc_1.size(), 6u);
    // Seven cards give 6 - 7 = -1 missing, which must count as zero.
    info.DrawCard(3);
    EXPECT_EQ(info.Npc_3.size(), 7u) << "a hand above six draws nothing";
    info.DrawCard(4);
    EXPECT_EQ(info.Npc_4.size(), 6u);
    info.DrawCard(5);
    EXPECT_EQ(info.Npc_5.size(), 2u) << "takes what is left";
    EXPECT_TRUE(info.DrawPile.empty());
}

TEST_F(CardInfoTest, DrawingWorksWithoutATable) {
    // No recorder is passed here, so the draw has to skip its report and still move the card.
    CardInfo bare(setting);
    bare.DrawPile.push_back(D(9));
    bare.DrawCard(0);
    EXPECT_EQ(bare.Player.size(), 1u);
}

TEST_F(CardInfoTest, LuckBias) {
    // Trump hearts; the pile's last card is the turned-up card.
    struct Case {
        const char* name;
        int luck;
        std::vector<Card_I> pile;
        Card_I drawn;
        std::vector<Card_I> pileAfter;
    };
    // In the first row the trump H(9) trades places with the card just above the bottom, giving
    // D(7), C(6), H(9), S(8), and then D(7) is drawn. Luck 2 instead trades a top card that is not
    // a trump for one further down. With three cards that can only be index 1, and with just two
    // it is the bottom card.
    const std::vector<Case> cases = {
        {"0 moves a trump above the turned-up card", 0, {H(9), C(6), D(7), S(8)}, D(7), {C(6), H(9), S(8)}},
        {"0 leaves a non-trump", 0, {C(9), H(6), D(7)}, C(9), {H(6), D(7)}},
        {"0 with two cards left changes nothing", 0, {H(9), C(6)}, H(9), {C(6)}},
        {"1 never changes the pile", 1, {H(9), C(6), D(7)}, H(9), {C(6), D(7)}},
        {"2 leaves a trump on top", 2, {H(9), C(6), D(7)}, H(9), {C(6), D(7)}},
        {"2 with two cards left takes the turned-up card", 2, {C(9), H(6)}, H(6), {C(9)}},
        {"2 with three cards left swaps with the only card between", 2, {C(9), D(6), H(7)}, D(6), {C(9), H(7)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hand is emptied for each case because the comparison below expects exactly one card
        // in it.
        info.Player.clear();
        info.trumpSuit = CardSuit::Heart;
        info.playerLuck = c.luck;
        CardInfo::CardListCopy(info.DrawPile, c.pile);
        // The bias is tested through PlayerDrawCard, which rearranges the pile first and then
        // takes its top card.
        info.PlayerDrawCard(1);
        EXPECT_EQ(info.Player, std::vector<Card_I>{c.drawn});
        EXPECT_EQ(info.DrawPile, c.pileAfter);
    }
}

TEST_F(CardInfoTest, LuckTwoNeverHandsOverTheTurnedUpCardWhileMoreThanTwoRemain) {
    info.trumpSuit = CardSuit::Heart;
    info.playerLuck = 2;
    std::set<int> drawnRanks;
    for (int seed = 0; seed < 200; ++seed) {
        Random::Seed(seed);
        info.Player.clear();
        // The top card C(2) is not a trump, so a swap takes place for each seed. With s = 5, j is
        // 1, 2 or 3, which brings up rank 3, 4 or 5. C(2) itself is not drawn, and index 4 stays
        // out of reach.
        CardInfo::CardListCopy(info.DrawPile, {C(2), C(3), C(4), C(5), H(14)});
        info.PlayerDrawCard(1);
        ASSERT_EQ(info.Player.size(), 1u);
        EXPECT_EQ(info.DrawPile.back(), H(14));
        drawnRanks.insert(info.Player.front().card_number);
    }
    EXPECT_EQ(drawnRanks, (std::set<int>{3, 4, 5})) << "j is drawn from [1, s - 2]";
}

TEST_F(CardInfoTest, BadSeatsYieldNoListAndLog) {
    LogCapture log;
    EXPECT_EQ(info.GetPlayer(6), nullptr);
    EXPECT_EQ(info.GetPlayer(-1), nullptr);
    EXPECT_EQ(info.GetPlayer(Seat::none), nullptr);
    EXPECT_TRUE(log.Contains("对象数值超出阈值"));
    info.DrawPile.push_back(D(9));
    // The seat has to be checked before a card leaves the pile. Otherwise the single card would be
    // taken and lost, and the size check below would fail.
    info.DrawCard(7, 1);
    info.DrawCard(7);
    info.CardSort(9);
    EXPECT_EQ(info.DrawPile.size(), 1u);
    EXPECT_EQ(info.GetPlayer(3), &info.Npc_3);
}

TEST_F(CardInfoTest, CardListCopyKeepsTheTargetObject) {
    std::vector<Card_I> target{D(9)};
    const std::vector<Card_I> input{C(6), H(7)};
    CardInfo::CardListCopy(target, input);
    EXPECT_EQ(target, input);
    // Clearing the target before reading the source would destroy the data when both are the same
    // list.
    CardInfo::CardListCopy(target, target);
    EXPECT_EQ(target, input) << "copying a list onto itself must not empty it";
}

// ---- Hand orders ---------------------------------------------------------------------------

TEST_F(CardInfoTest, HumanOrderForEverySortingCombination) {
    // Three nines in different suits show how ties in rank are settled, and two hearts show where
    // trumps go.
    const std::vector<Card_I> hand{D(9), C(14), H(6), S(9), H(12), C(9)};  // trump hearts
    struct Case {
        // A basical value of 0 orders by rank and then suit, 1 by suit and then rank. In trumps, 0
        // leaves trumps among the other cards, 1 puts them first, and another value puts them
        // last.
        int basical, trumps;
        std::vector<Card_I> expected;
    };
    // Suits rank spade, heart, club, diamond. That is why the nines come out as S(9), C(9), D(9)
    // when sorting by rank, and why the hearts stand between spades and clubs in the row {1, 0}.
    const std::vector<Case> cases = {
        {0, 0, {C(14), H(12), S(9), C(9), D(9), H(6)}},
        {0, 1, {H(12), H(6), C(14), S(9), C(9), D(9)}},
        {0, 2, {C(14), S(9), C(9), D(9), H(12), H(6)}},
        {0, 7, {C(14), S(9), C(9), D(9), H(12), H(6)}},  // any other value acts as "last"
        {1, 0, {S(9), H(12), H(6), C(14), C(9), D(9)}},
        {1, 1, {H(12), H(6), S(9), C(14), C(9), D(9)}},
        {1, 2, {S(9), C(14), C(9), D(9), H(12), H(6)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "basical " << c.basical << " trumps " << c.trumps);
        Options({{&setting.BasicalSorting, c.basical}, {&setting.TrumpsSorting, c.trumps}});
        info.trumpSuit = CardSuit::Heart;
        // Sorting works in place, so each case starts again from the unsorted hand.
        CardInfo::CardListCopy(info.Player, hand);
        info.CardSort(0);
        EXPECT_EQ(info.Player, c.expected);

        // Equal scores (the two packs' copies) keep their order: only a higher score moves.
        CardInfo::CardListCopy(info.Player, {C(9), C(9, 1), D(6)});
        info.CardSort(0);
        EXPECT_EQ(info.Player, (std::vector<Card_I>{C(9), C(9, 1), D(6)}));
    }
}

TEST_F(CardInfoTest, HumanOrderLogsACardWithoutARealSuit) {
    LogCapture log;
    info.trumpSuit = CardSuit::Heart;
    // One card has the empty suit and one a value outside the enumeration. Both are reported, yet
    // the sort must neither drop them nor stop.
    CardInfo::CardListCopy(info.Player, {D(9), {10, CardSuit::empty, 0}, {11, static_cast<CardSuit>(7), 0}});
    info.CardSort(0);
    EXPECT_TRUE(log.Contains("卡牌花色错误"));
    EXPECT_EQ(info.Player.size(), 3u);

    // Without clearing, the message from the first sort would still be found and the second check
    // would fail.
    log.Clear();
    CardInfo::CardListCopy(info.Player, {{10, CardSuit::empty, 0}});
    info.CardSort(0);  // fewer than two cards: untouched
    EXPECT_FALSE(log.Contains("卡牌花色错误"));
}

TEST_F(CardInfoTest, ComputerOrderTrumpsFirstThenRankWithSwapOrderForTies) {
    struct Case {
        const char* name;
        CardSuit trump;
        std::vector<Card_I> expected;
    };
    const std::vector<Card_I> hand{D(9), C(14), H(6), S(9), H(12), C(9)};
    // The nines arrive as D, S, C and leave as S, D, C, so this order is neither stable nor by
    // suit. It is what results from exchanging position i with each later card that scores higher:
    // moving C(14) forward puts D(9) behind S(9). Replacing it with std::sort or a stable sort
    // could change these results.
    for (const Case& c : {Case{"hearts", CardSuit::Heart, {H(12), H(6), C(14), S(9), D(9), C(9)}},
                          Case{"no trump", CardSuit::empty, {C(14), H(12), S(9), D(9), C(9), H(6)}}}) {
        SCOPED_TRACE(c.name);
        info.trumpSuit = c.trump;
        CardInfo::CardListCopy(info.Npc_4, hand);
        info.CardSort(4);
        EXPECT_EQ(info.Npc_4, c.expected);
    }
}

// ---- Lowest trump --------------------------------------------------------------------------

TEST_F(CardInfoTest, LowestTrumpHolder) {
    // The result is an index into this list, not a seat number. An expected value of 1 therefore
    // means the player, who stands second here.
    const std::vector<Seat> seats{Seat::npc_2, Seat::player, Seat::npc_1};
    struct Case {
        const char* name;
        CardSuit trump;
        std::vector<Card_I> npc2, player, npc1;
        int expected;
    };
    // Only a strictly lower trump replaces the one found so far, so in a tie the seat listed first
    // wins, whichever pack its card is from. If nobody holds a trump, or the game has none, the
    // answer falls back to index 0.
    const std::vector<Case> cases = {
        {"lowest in the middle seat", CardSuit::Heart, {H(10), C(6)}, {H(12), H(7)}, {H(8)}, 1},
        {"tie of a double deck: first seat met", CardSuit::Heart, {S(6), H(7, 1)}, {H(9)}, {H(7)}, 0},
        {"tie, later seat in list order", CardSuit::Heart, {H(9)}, {H(7, 1)}, {H(7)}, 1},
        {"no trump held", CardSuit::Heart, {C(6)}, {D(7)}, {S(8)}, 0},
        {"trumpless game", CardSuit::empty, {C(9)}, {D(6)}, {H(7)}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        info.trumpSuit = c.trump;
        // All three hands are overwritten for each case, so no card from the previous one can be
        // taken for the lowest trump.
        CardInfo::CardListCopy(info.Npc_2, c.npc2);
        CardInfo::CardListCopy(info.Player, c.player);
        CardInfo::CardListCopy(info.Npc_1, c.npc1);
        EXPECT_EQ(info.GetMinTrumpSuitPlayer(seats), c.expected);
    }
}

}  // namespace
}  // namespace tolvar
