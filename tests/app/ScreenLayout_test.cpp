// The whole screen set on the headless backend: games dealt and played to the end through the
// table, the human's cards dragged with the scripted pointer.

#include "app/ScreenLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/RegistryRoundRecords.h"
#include "engine/core/Log.h"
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
bool PlayToEnd(GameFixture& g, AI& human, int& humanCards, int maxFrames = 60000,
               const std::function<void()>& afterFrame = nullptr) {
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
        if (afterFrame) afterFrame();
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

// The draw pile's count, kept from frame to frame for the cards that did not move, is what a
// full scan of every card finds; and of the pile cards on the spot only the top two cast a shadow.
TEST(ScreenLayoutTest, TheKeptDrawPileCountIsTheFullScansThroughWholeGames) {
    for (const int deck : {1, 5}) {  // 36 cards; two packs of 52
        SCOPED_TRACE("deck " + std::to_string(deck));
        GameFixture g(31, 1.0f / 30.0f);
        g.Option(g.screen.setting.NumberofPlayers, 4);
        g.Option(g.screen.setting.Deck, deck);
        AI human(g.cards(), g.round(), g.screen.setting);
        int humanCards = 0;
        int checks = 0;
        int mismatches = 0;
        int seenOnSpot = 0;
        const auto check = [&] {
            CardInteraction& table = g.table();
            const std::vector<Card_I>& pile = g.cards().DrawPile;
            const int kept = table.GetDrawPlieCount();
            const Vec3 spot = table.drawPilePosition->WorldPosition();
            int scanned = 0;
            for (Card* card : table.cardList) {
                const Vec3 at = card->GetNode().WorldPosition();
                const bool onSpot = Distance(at.XY(), spot.XY()) <= 0.05f;
                scanned += onSpot ? 1 : 0;
                const auto inPile = std::find_if(pile.begin(), pile.end(),
                                                 [&](const Card_I& c) { return table.GetCard(c) == card; });
                const bool hidden = onSpot && inPile != pile.end() && inPile - pile.begin() >= 2;
                if (card->shadow->ActiveSelf() == hidden) ++mismatches;
            }
            if (kept != scanned) ++mismatches;
            seenOnSpot = std::max(seenOnSpot, scanned);
            ++checks;
        };
        // The deck option takes effect with the deal: the deal is checked too.
        ASSERT_TRUE(g.StepUntil(
            [&] {
                check();
                return g.round().RoundState == RoundStatus::AtkRound;
            },
            600));
        EXPECT_EQ(g.table().cardList.size(), static_cast<std::size_t>(CardInfo::DeckCardCount(deck)));
        EXPECT_TRUE(PlayToEnd(g, human, humanCards, 60000, check));
        EXPECT_EQ(mismatches, 0) << "of " << checks << " frames";
        EXPECT_GT(seenOnSpot, 20);  // the pile was really there to count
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

// A store edited by hand or damaged holds every option outside its range. Each option reads as
// the value whose behaviour the game gives it, and the rules, the table's seats, the markers and
// the statistics all go by that value through a whole game.
TEST(ScreenLayoutTest, OptionsOutsideTheirRangeReadAsTheirRepairEverywhere) {
    struct Launch {
        const char* name;
        int offset;  // added beyond the range's end
        bool below;
        std::vector<int> expected;  // in OptionsList order
        int seats;
    };
    const Launch launches[] = {
        {"below", -3, true, {1, 0, 2, 1, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2}, 2},
        {"above", 7, false, {1, 2, 4, 1, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2}, 4},
    };
    for (const Launch& launch : launches) {
        SCOPED_TRACE(launch.name);
        std::vector<std::string> warnings;
        std::vector<std::string> errors;
        const int sink = Log::AddSink([&](LogLevel level, std::string_view text) {
            (level == LogLevel::Error ? errors : warnings).emplace_back(text);
        });
        MemoryPreferenceStore servicesStore;
        std::unique_ptr<TolvarApp> app = TolvarApp::Create(servicesStore, [] { return 0.0; });
        StatisticsAndAchievment staAndAch(servicesStore);
        RegistryRoundRecords records(*app, staAndAch);
        GameFixture g(41, 1.0f / 30.0f, &records, DefaultScreenLayoutValues(), [&](PreferenceStore& store) {
            MemoryPreferenceStore fresh;
            Setting defaults(fresh);
            for (const SettingOption* option : defaults.OptionsList) {
                const int value = launch.below ? option->Range.lowest + launch.offset : option->Range.highest + launch.offset;
                store.SetInt(option->Name, value);
            }
        });
        records.Bind(g.round(), g.cards(), g.screen.setting);
        Setting& setting = g.screen.setting;
        for (std::size_t i = 0; i < Setting::kOptionCount; ++i) {
            EXPECT_EQ(setting.OptionsList[i]->TempData(), launch.expected[i]) << setting.OptionsList[i]->Name;
        }
        EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& w) {
            return w.find("NumberofPlayers") != std::string::npos && w.find("read as") != std::string::npos;
        }));

        AI human(g.cards(), g.round(), setting);
        ASSERT_TRUE(g.StepUntil([&] { return g.round().RoundState == RoundStatus::AtkRound; }, 600));
        EXPECT_EQ(static_cast<int>(g.round().Player_Gaming.size()), launch.seats);
        EXPECT_EQ(CardInfo::DeckCardCount(g.cards().deck), 36);
        g.clock.Steps(60);
        for (int seat = 0; seat < 6; ++seat) {
            const PlayerStatus* marker = g.round().Npcs_status[static_cast<std::size_t>(seat)];
            ASSERT_NE(marker, nullptr);
            // Seats beyond the table are parked off it.
            const bool parked = !marker->GetNode().ActiveSelf() || marker->GetNode().LocalPosition().x == -9.0f;
            EXPECT_EQ(parked, seat >= launch.seats) << "seat " << seat;
            // DisplayCardCount reads as off: no seat shows a count.
            if (marker->cardsCountDisplay != nullptr) {
                EXPECT_FALSE(marker->cardsCountDisplay->ActiveSelf());
            }
        }
        int humanCards = 0;
        ASSERT_TRUE(PlayToEnd(g, human, humanCards));
        EXPECT_EQ(app->GetModel<IStatisticsModel>().GameComplete().Value(), 1);
        g.round().NextGame();
        const StaAndAchOptions* perSeats[] = {&staAndAch.Games_2players, &staAndAch.Games_3players,
                                              &staAndAch.Games_4players, &staAndAch.Games_5players,
                                              &staAndAch.Games_6players};
        for (int n = 2; n <= 6; ++n) {
            EXPECT_EQ(perSeats[n - 2]->TempData(), n == launch.seats ? 1 : 0) << n << " seats";
        }
        Log::RemoveSink(sink);
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

}  // namespace
}  // namespace tolvar
