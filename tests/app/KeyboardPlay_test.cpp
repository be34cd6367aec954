// Play by keyboard alone on the whole screen set (headless): the window's key names go through
// TableScreen::PressKey to the table's selection, and no pointer event is ever made.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/screens/TableScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/Node.h"
#include "opponents/AI.h"
#include "table/BasicMessageBar.h"
#include "round/RoundController.h"
#include "shell/ButtonEvent.h"
#include "support/WindowFixture.h"

namespace tolvar {
namespace {

class KeyboardPlayTest : public ::testing::Test {
public:
    explicit KeyboardPlayTest(std::uint64_t seed = 7) : g(seed, 1.0f / 30.0f), table(g.game.table) {}

    CardInteraction& cards() { return g.table(); }
    bool Key(const char* name) { return table.PressKey(name, false); }

    // Moves the selection onto `card` with the arrow keys (showing it first); false when the
    // card is not reached within one lap of the hand.
    bool SelectWithArrows(const Card_I& card) {
        if (!cards().KeySelectionShown()) Key("Right");
        for (std::size_t i = 0; i <= g.cards().Player.size(); ++i) {
            if (cards().KeySelection() == card) return true;
            Key("Right");
        }
        return false;
    }

    WindowFixture g;
    TableScreen& table;
};

// The counts of what the keyboard did in one game.
struct KeyGame {
    bool ended = false;
    int played = 0;      // cards that left the hand after Return or T
    int transfers = 0;   // of them, passed on with T
    int picks = 0;       // which-card choices answered with Return
    bool pointerUsed = false;
};

// The human seat plays what the computer opponent would play for it, by keys only: the arrows
// to the card, T when the round would take it as a transfer, Tab to an attack card it beats and
// Return; Space to take or pass; D for the transfer-or-defend question; Return for Next Game.
// With dropDefences the human defends with the mouse instead, dropping its card on free table,
// so the round asks which attack card it beats whenever it beats several: the keys answer (Tab
// to the second candidate, Return), and the card must land on the one they marked.
KeyGame PlayByKeys(KeyboardPlayTest& t, WindowFixture& g, bool dropDefences = false, int maxFrames = 60000) {
    KeyGame out;
    AI human(g.cards(), g.round(), g.screen().setting);
    for (int frame = 0; frame < maxFrames; ++frame) {
        RoundController& r = g.round();
        const Input& input = g.clock.engine().GetInput();
        out.pointerUsed = out.pointerUsed || input.PointerDown() || input.PointerHeld();
        if (r.RoundState == RoundStatus::idle && r.ifPlayerWin != -1 && g.screen().GameOver->ActiveSelf()) {
            out.ended = true;
            return out;
        }
        if (r.selectBtn_Activation) {
            t.Key("D");
        } else if (r.whichCardDef_Activation && !g.table().tweening) {
            const Card_I played = r.playedCard;
            t.Key("Tab");
            const Card_I target = g.table().KeyTarget();
            t.Key("Return");
            g.Step();
            g.Step();
            const auto& atk = g.cards().Desk_Atk;
            const auto at = std::find(atk.begin(), atk.end(), target);
            if (at == atk.end() || g.cards().Desk_Def[static_cast<std::size_t>(at - atk.begin())] != played) {
                ADD_FAILURE() << "the picked card was not beaten by the played one";
                return out;
            }
            ++out.picks;
            continue;
        } else if (g.HumanMayAct() && !r.playCard_flag) {
            const Card_I card = human.AI_Judge(Seat::player);
            if (card.card_number == 0) {
                t.Key("Space");
            } else if (dropDefences && g.HumanDefends() &&
                       !(r.bout.transfer && g.cards().BeatenCount() == 0 && g.cards().TransferJudge(card) &&
                         g.cards().ifDefenderCanTransfer(r.bout))) {
                const std::size_t before = g.cards().Player.size();
                EXPECT_TRUE(g.DragCardToTable(card));
                g.StepUntil([&] { return !g.table().tweening; }, 300);
                out.played += g.cards().Player.size() < before ? 1 : 0;
                continue;
            } else if (t.SelectWithArrows(card)) {
                const std::size_t before = g.cards().Player.size();
                const BoutState& bout = r.bout;
                const bool transfer = g.HumanDefends() && bout.transfer && g.cards().BeatenCount() == 0 &&
                                      bout.SeatCount() >= 2 && g.cards().ifDefenderCanTransfer(bout) &&
                                      g.cards().TransferJudge(card);
                if (transfer) {
                    t.Key("T");
                } else {
                    for (std::size_t i = 0; i < g.cards().Desk_Atk.size() && g.HumanDefends() &&
                                            !g.cards().DefJudge(card, g.table().KeyTarget());
                         ++i) {
                        t.Key("Tab");
                    }
                    t.Key("Return");
                }
                g.Step();
                g.StepUntil([&] { return !g.table().tweening; }, 300);
                if (g.cards().Player.size() < before) {
                    ++out.played;
                    out.transfers += transfer ? 1 : 0;
                }
                continue;
            } else {
                ADD_FAILURE() << "the arrows never reached the card " << card.card_number;
                return out;
            }
        }
        g.Step();
    }
    return out;
}

// Seeds and seat counts: with transfers on, so T and the transfer-or-defend question come up.
class KeyboardWholeGameTest : public KeyboardPlayTest, public ::testing::WithParamInterface<std::uint64_t> {
protected:
    KeyboardWholeGameTest() : KeyboardPlayTest(GetParam()) {}
};

TEST_P(KeyboardWholeGameTest, IsPlayedToTheEndByKeysAloneWithNoPointerEvent) {
    g.screen().setting.NumberofPlayers.Apply(2 + static_cast<int>(GetParam() % 4));
    g.screen().setting.Transfer.Apply(1);
    const KeyGame result = PlayByKeys(*this, g);
    EXPECT_TRUE(result.ended);
    EXPECT_GT(result.played, 3);
    EXPECT_FALSE(result.pointerUsed);
}

INSTANTIATE_TEST_SUITE_P(Seeds, KeyboardWholeGameTest, ::testing::Values(31u, 32u, 33u, 34u, 35u, 36u));

// The mouse and the keys mixed: defences dropped by the mouse on free table, the which-card
// question that follows answered by keys (this seed asks it), attacks and transfers by keys.
class KeyboardMixedTest : public KeyboardPlayTest {
protected:
    KeyboardMixedTest() : KeyboardPlayTest(35) {}
};

TEST_F(KeyboardMixedTest, MixesWithTheMouseAndAnswersTheWhichCardQuestion) {
    g.screen().setting.NumberofPlayers.Apply(5);
    g.screen().setting.Transfer.Apply(1);  // transfers and combos put several cards to beat at once
    // No art headless, so the cards' boxes (which follow the art's size) are empty: give them
    // the card's size, as the art does, so the mouse can pick them.
    for (Card* card : g.table().cardPool) {
        card->GetNode().GetComponent<BoxCollider>()->SetSize(
            {g.table().art.cardWidth / 100.0f, g.table().art.cardHeight / 100.0f});
    }
    const KeyGame result = PlayByKeys(*this, g, true);
    EXPECT_TRUE(result.ended);
    EXPECT_GT(result.played, 3);
    EXPECT_GT(result.picks, 0);
}

// The selection is a card, not a place: it follows the hand's re-sorting, its mark sits on it,
// and when it is played its neighbour takes over.
class KeyboardLeadTest : public KeyboardPlayTest {
protected:
    KeyboardLeadTest() : KeyboardPlayTest(1) {}  // this seed's first bout is the human's to lead
};

TEST_F(KeyboardLeadTest, TheSelectionFollowsItsCardThroughResortingAndPlay) {
    ASSERT_TRUE(g.StepUntil([&] { return g.HumanMayAct(); }, 3000));
    ASSERT_TRUE(g.HumanAttacks() && g.cards().Desk_Atk.empty());
    EXPECT_FALSE(cards().KeySelectionShown());
    EXPECT_TRUE(Key("Right"));  // the first key only shows the selection
    EXPECT_TRUE(cards().KeySelectionShown());
    EXPECT_EQ(cards().KeySelection(), g.cards().Player.front());
    Key("Right");
    Key("Right");
    const Card_I chosen = cards().KeySelection();
    ASSERT_EQ(chosen, g.cards().Player[2]);
    Key("Left");
    Key("Right");
    EXPECT_EQ(cards().KeySelection(), chosen);

    // Another order: the same card stays selected wherever it lands.
    g.screen().setting.BasicalSorting.Apply(1 - g.screen().setting.BasicalSorting.TempData());
    g.cards().GetSetting();
    g.cards().CardSort(Seat::player);
    g.table().AddPlayerSortCardsAnimation(false, 0.0f);
    ASSERT_TRUE(g.StepUntil([&] { return !g.table().tweening; }, 300));
    g.Step();
    EXPECT_EQ(cards().KeySelection(), chosen);
    ASSERT_NE(cards().keySelectMark, nullptr);
    EXPECT_TRUE(cards().keySelectMark->ActiveSelf());
    EXPECT_EQ(cards().keySelectMark->WorldPosition(), g.table().GetCard(chosen)->GetNode().WorldPosition());

    const auto at = std::find(g.cards().Player.begin(), g.cards().Player.end(), chosen) - g.cards().Player.begin();
    EXPECT_TRUE(Key("Return"));
    g.Step();
    ASSERT_EQ(std::count(g.cards().Player.begin(), g.cards().Player.end(), chosen), 0) << "the card was not played";
    EXPECT_EQ(g.cards().Desk_Atk.front(), chosen);
    g.Step();
    EXPECT_EQ(cards().KeySelection(),
              g.cards().Player[std::min<std::size_t>(static_cast<std::size_t>(at), g.cards().Player.size() - 1)]);
}

// Keys that cannot act now say why or leave the key to another meaning; a mouse press hides the
// selection until the next key.
TEST_F(KeyboardPlayTest, KeysOutOfTurnOrRuleAreRefusedAndTheMouseHidesTheSelection) {
    // A computer seat's turn: Return plays nothing and says so.
    ASSERT_TRUE(g.StepUntil([&] { return g.round().RoundState == RoundStatus::AtkRound &&
                                         g.round().Attacker != Seat::player && !g.table().tweening; },
                            20000));
    const auto* bar = dynamic_cast<const BasicMessageBar*>(g.table().MsgBar);
    ASSERT_NE(bar, nullptr);
    Key("Right");
    const std::size_t hand = g.cards().Player.size();
    EXPECT_TRUE(Key("Return"));
    EXPECT_EQ(bar->NoticeText(), "It's NOT your turn");
    g.Step();
    EXPECT_EQ(g.cards().Player.size(), hand);
    // T without the transfer rule is no key at all (the transfer-or-defend answer keeps it).
    EXPECT_FALSE(Key("T"));

    // The mouse takes over.
    EXPECT_TRUE(cards().keySelectMark->ActiveSelf());
    g.clock.backend.PressAtWorld({0.0f, 4.5f, 0.0f});
    g.Step();
    g.clock.backend.Release();
    g.Step();
    EXPECT_FALSE(cards().KeySelectionShown());
    EXPECT_FALSE(cards().keySelectMark->ActiveSelf());
}

// Defending with transfers on: T with a card that may not pass the attack on is refused on the
// spot (the rule's message, the card stays), Tab walks the target through the unbeaten cards.
TEST_F(KeyboardPlayTest, TransferAndTargetKeysWhileDefending) {
    g.screen().setting.Transfer.Apply(1);
    g.screen().setting.FirstTurnTransfer.Apply(1);
    AI human(g.cards(), g.round(), g.screen().setting);
    // Until the human defends against an attack it cannot transfer with some card of its hand.
    Card_I refused = kNoCard;
    for (int tries = 0; tries < 40 && refused.card_number == 0; ++tries) {
        ASSERT_TRUE(g.StepUntil([&] { return g.HumanMayAct(); }, 20000));
        if (g.HumanDefends() && g.cards().BeatenCount() == 0) {
            for (const Card_I& c : g.cards().Player) {
                if (!g.cards().TransferJudge(c)) refused = c;
            }
        }
        if (refused.card_number != 0) break;
        const Card_I card = human.AI_Judge(Seat::player);
        if (card.card_number == 0) {
            Key("Space");
        } else {
            SelectWithArrows(card);
            Key(g.HumanDefends() && g.cards().TransferJudge(card) && g.cards().ifDefenderCanTransfer(g.round().bout)
                    ? "T"
                    : "Return");
        }
        g.Step();
        g.StepUntil([&] { return !g.table().tweening; }, 300);
    }
    ASSERT_NE(refused.card_number, 0) << "no defence with a card that cannot transfer";
    ASSERT_TRUE(SelectWithArrows(refused));
    const std::size_t hand = g.cards().Player.size();
    EXPECT_TRUE(Key("T"));
    g.Step();
    EXPECT_EQ(g.cards().Player.size(), hand);
    EXPECT_EQ(dynamic_cast<const BasicMessageBar*>(g.table().MsgBar)->NoticeText(), "It's against rule");

    // The target is an unbeaten attack card; Tab moves it to the next one (or keeps the only one).
    const Card_I first = cards().KeyTarget();
    ASSERT_NE(first.card_number, 0);
    EXPECT_NE(std::find(g.cards().Desk_Atk.begin(), g.cards().Desk_Atk.end(), first), g.cards().Desk_Atk.end());
    EXPECT_TRUE(Key("Tab"));
    if (g.cards().Desk_Atk.size() == 1) {
        EXPECT_EQ(cards().KeyTarget(), first);
    } else {
        EXPECT_NE(cards().KeyTarget(), first);
    }
    g.Step();
    EXPECT_TRUE(cards().keyTargetMark->ActiveSelf());
}

// The confirmations by keys: Ctrl+N asks to restart once a move was made, Tab and Return say
// yes; Escape asks to leave, a second Escape says no, Tab and Return say yes (and the app goes).
TEST_F(KeyboardLeadTest, ConfirmationsAndRestartByKeys) {
    ASSERT_TRUE(g.StepUntil([&] { return g.HumanMayAct(); }, 3000));
    Key("Right");
    Key("Return");  // a move, so a restart asks first
    ASSERT_TRUE(g.StepUntil([&] { return !g.table().tweening; }, 300));
    ASSERT_FALSE(g.cards().Desk_Atk.empty());

    EXPECT_TRUE(table.PressKey("N", true));
    EXPECT_TRUE(table.restartConfirmWindow->ActiveSelf());
    EXPECT_FALSE(g.round().take_flag);
    Key("Space");  // nothing behind the window
    EXPECT_FALSE(g.round().take_flag);
    EXPECT_TRUE(Key("Tab"));
    EXPECT_TRUE(Key("Return"));
    EXPECT_FALSE(table.restartConfirmWindow->ActiveSelf());
    EXPECT_EQ(g.game.navigator.OpenWindows(), 0u);
    ASSERT_TRUE(g.StepUntil([&] { return g.HumanMayAct() || g.round().RoundState == RoundStatus::DefRound; }, 3000));
    EXPECT_TRUE(g.cards().Desk_Atk.empty() || g.round().Attacker != Seat::player);  // a new deal

    ButtonEvent& nav = g.game.navigator;
    nav.BackKey();
    EXPECT_TRUE(table.escapeConfirmWindow->ActiveSelf());
    nav.BackKey();  // no
    g.Step();
    g.Step();
    EXPECT_EQ(nav.OpenWindows(), 0u);
    EXPECT_EQ(g.home.Count(), 0);
    nav.BackKey();
    EXPECT_TRUE(Key("Tab"));
    EXPECT_TRUE(Key("Return"));  // yes
    EXPECT_EQ(g.home.Count(), 1);
}

}  // namespace
}  // namespace tolvar
