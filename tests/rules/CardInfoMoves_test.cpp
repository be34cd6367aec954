// Beating and rank rules, the table judgements and the moves on the card lists.

#include <gtest/gtest.h>

#include <vector>

#include "RulesTestHelpers.h"
#include "rules/CardInfo.h"

namespace tolvar {
namespace {

// Checks single cards against the rules, then the moves that carry cards between the hands, the
// table and the piles. The judgements decide whether a card beats another, fits a rank on the
// table or may transfer; the moves are expected to obey them and to leave the lists alone when
// they refuse. Desk_Atk and Desk_Def are parallel rows, in which an index pairs an attack card
// with its answer and kEmptySlot marks one still unbeaten. Tests set trumpSuit themselves wherever
// trumps affect the result.
class CardInfoMovesTest : public ::testing::Test, public RulesFixture {
protected:
    // Every list, to check that a refused move changed nothing.
    std::vector<std::vector<Card_I>> Lists() const {
        // The braces copy the ten lists by value, so the result is a snapshot that later moves
        // cannot alter.
        return {info.Player, info.Npc_1, info.Npc_2, info.Npc_3, info.Npc_4, info.Npc_5,
                info.Desk_Atk, info.Desk_Def, info.DrawPile, info.DiscardPile};
    }
};

TEST_F(CardInfoMovesTest, BeatingRule) {
    struct Case {
        const char* name;
        CardSuit trump;
        bool spadesBySpades;
        Card_I def, atk;
        bool beats;
    };
    const CardSuit h = CardSuit::Heart, none = CardSuit::empty;
    // A card wins by a higher rank in the same suit or as a trump on a plain card. With
    // spadesBySpades a spade gives way only to a higher spade, so H14 fails on S6 while S7
    // succeeds. C(9, 1) is the other pack's nine, and an equal rank is not higher.
    const std::vector<Case> cases = {
        {"higher of the suit", h, false, C(10), C(9), true},
        {"lower of the suit", h, false, C(8), C(9), false},
        {"higher of another suit", h, false, D(14), C(9), false},
        {"trump beats a plain card", h, false, H(6), C(14), true},
        {"higher trump beats a trump", h, false, H(7), H(6), true},
        {"lower trump", h, false, H(6), H(7), false},
        {"plain card never beats a trump", h, false, C(14), H(6), false},
        {"double deck copies never beat each other", h, false, C(9, 1), C(9), false},
        {"spades by spades: trump does not beat a spade", h, true, H(14), S(6), false},
        {"spades by spades: higher spade beats a spade", h, true, S(7), S(6), true},
        {"spades by spades: trump still beats a club", h, true, H(6), C(14), true},
        {"without the option a trump beats a spade", h, false, H(6), S(14), true},
        {"trumpless: no suit beats another", none, false, H(6), C(9), false},
        {"trumpless: higher of the suit", none, false, H(10), H(9), true},
        {"the empty slot is no card", CardSuit::Diamond, false, kEmptySlot, C(9), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both rule inputs are set for each row, so no trump or spade rule carries over from the
        // row before.
        info.trumpSuit = c.trump;
        info.SpadesBySpades = c.spadesBySpades;
        EXPECT_EQ(info.DefJudge(c.def, c.atk), c.beats);
    }
}

TEST_F(CardInfoMovesTest, SpadesBySpadesComesFromTheOptions) {
    Options({{&setting.SpadesBySpades, 1}});
    info.trumpSuit = CardSuit::Heart;
    // H14 is a trump and would beat S6 without the option, so the refusal shows that the option
    // reached the rule.
    EXPECT_FALSE(info.DefJudge(H(14), S(6)));
}

TEST_F(CardInfoMovesTest, RankRuleCountsBothRows) {
    EXPECT_TRUE(info.AtkJudge(D(9))) << "any card leads on an empty table";
    // The ranks in play are 9 and 10 from the attack row and 12 from the defence row. That admits
    // a nine, ten or queen of any suit and refuses H11.
    Table({C(9), S(10)}, {C(12)});  // the spade is unbeaten
    EXPECT_TRUE(info.AtkJudge(D(9)));
    EXPECT_TRUE(info.AtkJudge(H(10)));
    EXPECT_TRUE(info.AtkJudge(H(12))) << "a rank seen only among the defence cards";
    EXPECT_FALSE(info.AtkJudge(H(11)));
    EXPECT_FALSE(info.AtkJudge(kNoCard)) << "an empty slot puts no rank on the table";
}

TEST_F(CardInfoMovesTest, DefenceJudgementsLookAtTheUnbeatenCards) {
    info.trumpSuit = CardSuit::Heart;
    // C12 answers C9, so D10 at index 1 and S7 at index 2 remain. DefJudge with one card tests D10
    // alone, whereas DefJudgeAll accepts a card that beats either of them.
    Table({C(9), D(10), S(7)}, {C(12)});
    EXPECT_EQ(info.BeatenCount(), 1);
    EXPECT_EQ(info.UnbeatenCount(), 2);
    EXPECT_EQ(info.FirstUnbeatenIndex(), 1);

    EXPECT_TRUE(info.DefJudge(D(11)));    // first unbeaten: D10
    EXPECT_FALSE(info.DefJudge(S(8)));    // beats S7, not D10
    EXPECT_TRUE(info.DefJudgeAll(S(8)));
    EXPECT_FALSE(info.DefJudgeAll(S(6)));
    EXPECT_FALSE(info.DefJudgeAll(C(10))) << "C9 is already beaten";
    // The trump beats both open cards, and they come back in table order. S14 reaches S7 alone,
    // and C14 gets nothing because the one club it could beat is already answered.
    EXPECT_EQ(info.SelectCardToDefend(H(6)), (std::vector<Card_I>{D(10), S(7)}));
    EXPECT_EQ(info.SelectCardToDefend(S(14)), (std::vector<Card_I>{S(7)}));
    EXPECT_TRUE(info.SelectCardToDefend(C(14)).empty());

    Table({C(9)}, {C(12)});
    EXPECT_FALSE(info.DefJudge(H(14))) << "nothing left to beat";
    // -1 means that no card is left to beat, so a caller must check it before using it as an
    // index.
    EXPECT_EQ(info.FirstUnbeatenIndex(), -1);
}

TEST_F(CardInfoMovesTest, TransferRankAndDeskFull) {
    // Unlike AtkJudge, which lets any card lead on an empty table, a transfer needs a first attack
    // card to match.
    EXPECT_FALSE(info.TransferJudge(D(9))) << "empty table";
    Table({C(9), C(10)}, {});
    EXPECT_TRUE(info.TransferJudge(D(9)));
    EXPECT_FALSE(info.TransferJudge(D(10))) << "only the first attack card's rank";

    Table({C(9), D(9), H(9), S(9), C(10)}, {});
    EXPECT_FALSE(info.ifAtkDeskFull());
    // The sixth card fills the desk. A slot is pushed with it because the two rows must stay the
    // same length.
    info.Desk_Atk.push_back(D(10));
    info.Desk_Def.push_back(kEmptySlot);
    EXPECT_TRUE(info.ifAtkDeskFull());
}

TEST_F(CardInfoMovesTest, AttackAppendsAnEmptySlotAndRemovesTheExactCopy) {
    CardInfo::CardListCopy(info.Npc_2, {D(9), D(9, 1), C(10)});
    // The two nines of diamonds differ only in their pack, so removal has to compare the pack as
    // well as suit and rank.
    ASSERT_TRUE(info.Attack(2, D(9, 1)));
    EXPECT_EQ(info.Desk_Atk, std::vector<Card_I>{D(9, 1)});
    EXPECT_EQ(info.Desk_Def, std::vector<Card_I>{kEmptySlot});
    EXPECT_EQ(info.Npc_2, (std::vector<Card_I>{D(9), C(10)})) << "the other pack's copy stays";

    // The second nine passes the rank rule because the first is on the table. The call names the
    // seat by enum, and the number 2 above reaches the same hand.
    ASSERT_TRUE(info.Attack(Seat::npc_2, D(9)));
    EXPECT_EQ(info.Desk_Atk.size(), 2u);
    EXPECT_EQ(info.Desk_Def.size(), 2u);
}

TEST_F(CardInfoMovesTest, RefusedMovesChangeNothing) {
    info.trumpSuit = CardSuit::Heart;
    CardInfo::CardListCopy(info.Npc_1, {C(11), D(6), H(6), C(8)});
    Table({C(9), D(10)}, {C(12)});
    // One snapshot serves all the refusals below, so a change made by any of them shows in the
    // final comparison.
    const auto before = Lists();

    EXPECT_FALSE(info.Attack(1, C(11))) << "rank not on the table";
    // Rank 12 is on the table through the defence card, so it is the missing card in the hand that
    // refuses this move.
    EXPECT_FALSE(info.Attack(1, C(12))) << "not in the hand";
    EXPECT_FALSE(info.Attack(1, kNoCard));
    // Seats run from 0 to 5, so 6 has no hand.
    EXPECT_FALSE(info.Attack(6, D(10)));
    EXPECT_FALSE(info.Defend(1, D(6))) << "too low for D10";
    EXPECT_FALSE(info.Defend(1, H(7))) << "not in the hand";
    EXPECT_FALSE(info.Defend(1, H(6), C(9))) << "that slot is taken: its card would be lost";
    EXPECT_FALSE(info.Defend(1, C(8), D(10))) << "does not beat it";
    // H6 is a trump and would beat S10, so the refusal rests on the target being absent from the
    // table.
    EXPECT_FALSE(info.Defend(1, H(6), S(10))) << "not on the table";
    EXPECT_FALSE(info.Transfer(1, D(6))) << "not the first card's rank";
    EXPECT_FALSE(info.Transfer(1, C(9))) << "not in the hand";
    EXPECT_EQ(Lists(), before);
}

TEST_F(CardInfoMovesTest, DefendAndTransferMoves) {
    info.trumpSuit = CardSuit::Heart;
    CardInfo::CardListCopy(info.Player, {H(6), C(14), D(9)});
    Table({C(9), D(10), C(7)}, {});

    // C14 could beat C9 as well, so its place at index 2 proves that the named target was used.
    ASSERT_TRUE(info.Defend(0, C(14), C(7)));  // the named card, not the first unbeaten
    EXPECT_EQ(info.Desk_Def, (std::vector<Card_I>{kEmptySlot, kEmptySlot, C(14)}));
    // With no target named, H6 goes to C9 at index 0, and D10 stays open.
    ASSERT_TRUE(info.Defend(0, H(6)));  // the first unbeaten
    EXPECT_EQ(info.Desk_Def, (std::vector<Card_I>{H(6), kEmptySlot, C(14)}));
    EXPECT_EQ(info.Player, std::vector<Card_I>{D(9)});

    Table({C(9)}, {});
    // The transferred card joins the attack row with its own empty slot and leaves the hand, so
    // the next defender faces two unbeaten cards.
    ASSERT_TRUE(info.Transfer(0, D(9)));
    EXPECT_EQ(info.Desk_Atk, (std::vector<Card_I>{C(9), D(9)}));
    EXPECT_EQ(info.Desk_Def, (std::vector<Card_I>{kEmptySlot, kEmptySlot}));
    EXPECT_TRUE(info.Player.empty());
}

TEST_F(CardInfoMovesTest, DiscardAndTakeMoveTheTableInOrder) {
    info.trumpSuit = CardSuit::Heart;
    // The empty slot sits between two defence cards to show that it is skipped. The attack row
    // goes to the pile first, then C12 and H6, all behind the S14 already there.
    Table({C(9), D(10), C(7)}, {C(12), kEmptySlot, H(6)});
    info.DiscardPile.push_back(S(14));
    info.DisCard();
    EXPECT_EQ(info.DiscardPile, (std::vector<Card_I>{S(14), C(9), D(10), C(7), C(12), H(6)}));
    EXPECT_TRUE(info.Desk_Atk.empty() && info.Desk_Def.empty());

    // A computer seat takes the cards as they lie.
    CardInfo::CardListCopy(info.Npc_3, {S(6)});
    // The taken cards go behind S6, attack row before defence row, and the empty slot opposite D10
    // does not enter the hand.
    Table({C(9), D(10)}, {C(12)});
    info.FeedBackCard(3);
    EXPECT_EQ(info.Npc_3, (std::vector<Card_I>{S(6), C(9), D(10), C(12)}));
    EXPECT_TRUE(info.Desk_Atk.empty() && info.Desk_Def.empty());

    // The human's hand is sorted afterwards (by suit, trumps first).
    CardInfo::CardListCopy(info.Player, {S(6)});
    // Appending alone would give S6, C9, D10, H7. The sort brings H7 to the front because hearts
    // are trumps, so trumpSuit must be set before the take.
    Table({C(9), D(10)}, {H(7)});
    info.FeedBackCard(Seat::player);
    EXPECT_EQ(info.Player, (std::vector<Card_I>{H(7), S(6), C(9), D(10)}));

    // No such seat: the table stays rather than vanishing.
    Table({C(9)}, {});
    info.FeedBackCard(8);
    EXPECT_EQ(info.Desk_Atk.size(), 1u);
}

TEST_F(CardInfoMovesTest, OutOfGameAndAchievementJudgements) {
    info.trumpSuit = CardSuit::Heart;
    // A seat is out when both its hand and the draw pile are empty. npc_2 has no cards yet, so the
    // pile alone holds the verdict back here.
    info.DrawPile.push_back(D(9));
    EXPECT_FALSE(info.PlayerWinJudge(2)) << "cards left to draw";
    info.DrawPile.clear();
    EXPECT_TRUE(info.PlayerWinJudge(Seat::npc_2));
    info.Npc_2.push_back(C(6));
    EXPECT_FALSE(info.PlayerWinJudge(2));
    // The draw pile is empty now, but seat 6 has no hand to judge and must not count as out.
    EXPECT_FALSE(info.PlayerWinJudge(6));

    CardInfo::CardListCopy(info.Player, {H(6), C(9)});
    EXPECT_FALSE(info.ifMoreThanOneTrump());
    info.Player.push_back(H(10, 1));
    EXPECT_TRUE(info.ifMoreThanOneTrump());
    // The hand still holds two hearts; without a trump suit they no longer count as trumps.
    info.trumpSuit = CardSuit::empty;
    EXPECT_FALSE(info.ifMoreThanOneTrump());

    // Pairs a Deck option value with half its number of cards; values 3 to 5 have twice the halves
    // of 0 to 2. Naming std::pair once fixes the element type for the rest of the list.
    for (const auto& [deck, half] : {std::pair{0, 12}, {1, 18}, {2, 26}, {3, 24}, {4, 36}, {5, 52}}) {
        SCOPED_TRACE(deck);
        Options({{&setting.Deck, deck}});
        // Starts one card short and then adds one: for option 0, 11 cards fail and 12 pass, so
        // reaching exactly half is enough. Repeated cards will do, since the number of cards is
        // what counts.
        info.Player.assign(static_cast<std::size_t>(half - 1), C(9));
        EXPECT_FALSE(info.ifMoreThanHalfDeck());
        info.Player.push_back(C(10));
        EXPECT_TRUE(info.ifMoreThanHalfDeck());
    }
}

}  // namespace
}  // namespace tolvar
