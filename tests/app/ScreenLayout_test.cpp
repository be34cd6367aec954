// The whole screen set on the headless backend: games dealt and played to the end through the
// table, the human's cards dragged with the scripted pointer.

#include "app/ScreenLayout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/RegistryRoundRecords.h"
#include "engine/core/Random.h"
#include "engine/core/PreferenceStore.h"
#include "opponents/AI.h"
#include "round/IStatisticsModel.h"
#include "round/PlayerStatus.h"
#include "round/StatisticsAndAchievment.h"
#include "shell/GameStart.h"
#include "shell/TolvarApp.h"
#include "support/GameFixture.h"

namespace tolvar {
namespace {

// Total cards on the ten lists.
int CardsOnLists(const CardInfo& c) {
    int n = 0;
    for (const auto* list : {&c.Player, &c.Npc_1, &c.Npc_2, &c.Npc_3, &c.Npc_4, &c.Npc_5, &c.Desk_Atk, &c.DrawPile,
                             &c.DiscardPile}) {
        n += static_cast<int>(list->size());
    }
    for (const Card_I& d : c.Desk_Def) n += d.card_number != 0 ? 1 : 0;
    return n;
}

TEST(ScreenLayoutTest, StartUpDealsAndOpensOneFrameAfterTheLayersAreShown) {
    GameFixture g(5);
    g.Option(g.screen.setting.NumberofPlayers, 4);
    EXPECT_FALSE(g.screen.game->ActiveSelf());
    g.Step();
    EXPECT_FALSE(g.screen.gameStart->Started());
    g.Step();
    EXPECT_TRUE(g.screen.gameStart->Started());
    EXPECT_TRUE(g.screen.game->ActiveSelf());
    ASSERT_TRUE(g.StepUntil([&] { return g.round().RoundState == RoundStatus::AtkRound; }, 600));
    EXPECT_EQ(g.round().bout.SeatCount(), 4);
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(g.cards().GetPlayer(seat)->size(), 6u);
    EXPECT_TRUE(g.screen.markers[3]->GetNode().ActiveSelf());
    EXPECT_EQ(g.screen.markers[1]->DisplayedName(), g.screen.setting.PlayerNames[1]);
}

TEST(ScreenLayoutTest, TheTurnedUpTrumpLiesFaceUpBesideThePileAfterTheDeal) {
    GameFixture g(7);
    g.Option(g.screen.setting.TrumpAlwaysDiamond, 0);
    ASSERT_TRUE(g.StepUntil([&] { return g.round().RoundState == RoundStatus::AtkRound; }, 600));
    if (g.cards().trumpSuit == CardSuit::empty) GTEST_SKIP() << "this seed deals a game without trump";
    ASSERT_TRUE(g.StepUntil([&] { return !g.table().tweening; }, 600));
    Card* trump = g.table().GetCard(g.cards().DrawPile.back());
    ASSERT_NE(trump, nullptr);
    const Vec3 at = trump->GetNode().WorldPosition();
    const Vec3 spot = g.table().trumpCardPosition->WorldPosition();
    EXPECT_NEAR(at.x, spot.x, 0.01f);
    EXPECT_NEAR(at.y, spot.y, 0.01f);
    EXPECT_NEAR(trump->GetNode().LocalEulerAngles().y, 0.0f, 0.01f);  // face up, not with the pile
}

// The human's turn, played like a player: the card an opponent would choose for seat 0 is dragged
// above the play line (or take/pass pressed); the transfer-or-defend question is answered with
// its defend handler and the which-card choice by a tap on the first candidate. Returns whether
// the game ended; counts the human's cards that reached the table.
bool PlayToEnd(GameFixture& g, AI& human, int& humanCards, int maxFrames = 60000) {
    const int deck = CardInfo::DeckCardCount(g.cards().deck);
    for (int frame = 0; frame < maxFrames; ++frame) {
        RoundController& r = g.round();
        if (r.selectBtn_Activation) {
            r.Select_Defend();
        } else if (r.whichCardDef_Activation && !g.table().tweening) {
            for (std::size_t i = 0; i < g.cards().Desk_Atk.size(); ++i) {
                if (g.cards().Desk_Def[i].card_number == 0 && g.cards().DefJudge(r.playedCard, g.cards().Desk_Atk[i])) {
                    g.TapCard(g.cards().Desk_Atk[i]);
                    break;
                }
            }
        } else if (g.HumanMayAct() && !r.playCard_flag) {
            const Card_I card = human.AI_Judge(Seat::player);
            if (card.card_number == 0) {
                g.PressTakePass();
            } else {
                const std::size_t before = g.cards().Player.size();
                g.DragCardToTable(card);
                if (g.cards().Player.size() < before) ++humanCards;
            }
        }
        g.Step();
        if (r.Attacker != Seat::none && CardsOnLists(g.cards()) != deck) {
            ADD_FAILURE() << "frame " << frame << ": " << CardsOnLists(g.cards()) << " cards, the deck has " << deck;
            return false;
        }
        if (r.RoundState == RoundStatus::idle && r.ifPlayerWin != -1 && g.screen.GameOver->ActiveSelf()) return true;
    }
    return false;
}

TEST(ScreenLayoutTest, WholeGamesThroughTheTableKeepEveryCard) {
    for (std::uint64_t seed : {11u, 12u, 13u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GameFixture g(seed, 1.0f / 30.0f);
        g.Option(g.screen.setting.NumberofPlayers, 2 + static_cast<int>(seed % 4));
        g.Option(g.screen.setting.Transfer, 1);
        AI human(g.cards(), g.round(), g.screen.setting);
        int humanCards = 0;
        EXPECT_TRUE(PlayToEnd(g, human, humanCards));
        // The human really played through the pointer.
        EXPECT_GT(humanCards, 0);
    }
}

// The same seed, options and frame time give the same game through the whole stack: the same
// sounds in the same order and the same final lists.
TEST(ScreenLayoutTest, ASeededGameRepeatsExactly) {
    auto play = [](std::uint64_t seed) {
        GameFixture g(seed, 1.0f / 30.0f);
        g.Option(g.screen.setting.NumberofPlayers, 3);
        AI human(g.cards(), g.round(), g.screen.setting);
        int humanCards = 0;
        EXPECT_TRUE(PlayToEnd(g, human, humanCards));
        std::vector<int> out;
        for (const auto& r : g.sounds.requests) out.push_back(static_cast<int>(r.sound));
        out.push_back(g.round().lastLosser);
        for (const Card_I& c : g.cards().DiscardPile) out.push_back(c.card_number * 10 + static_cast<int>(c.card_suit));
        return out;
    };
    const std::vector<int> first = play(21);
    EXPECT_GT(first.size(), 40u);
    EXPECT_EQ(first, play(21));
}

// The round reports to the app's services: the general counters at the end of a game, the
// per-seat-count record when the human moves on to the next game.
TEST(ScreenLayoutTest, TheRecordsReachTheAppsServices) {
    MemoryPreferenceStore servicesStore;
    std::unique_ptr<TolvarApp> app = TolvarApp::Create(servicesStore, [] { return 0.0; });
    StatisticsAndAchievment staAndAch(servicesStore);
    RegistryRoundRecords records(*app, staAndAch);
    GameFixture g(31, 1.0f / 30.0f, &records);
    records.Bind(g.round(), g.cards(), g.screen.setting);
    g.Option(g.screen.setting.NumberofPlayers, 2);
    AI human(g.cards(), g.round(), g.screen.setting);
    int humanCards = 0;
    ASSERT_TRUE(PlayToEnd(g, human, humanCards));
    auto& model = app->GetModel<IStatisticsModel>();
    EXPECT_EQ(model.GameComplete().Value(), 1);
    EXPECT_EQ(model.GameWin().Value(), g.round().ifPlayerWin == 1 ? 1 : 0);
    EXPECT_EQ(staAndAch.Games_2players.TempData(), 0);
    g.round().NextGame();
    EXPECT_EQ(staAndAch.Games_2players.TempData(), 1);
    EXPECT_EQ(staAndAch.TotalGamesPlayer.TempData(), 1);
}

}  // namespace
}  // namespace tolvar
