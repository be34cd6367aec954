// Whole games, frame by frame: seeded games with random options run to the end (none endless)
// with every card kept exactly once and no stuck state, and a seeded run repeats move for move.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RoundHarness.h"
#include "round/SaveDataCheck.h"

namespace tolvar {
namespace {

struct GameOptions {
    int seats, deck, transfer, firstTurnTransfer, neighbours, maxAtk, firstLimit, noAtkAfterTake, autoPass,
        dealMode, trumpDiamond, firstRoundPlayer, aiLevel;
    HumanDrop drop;
    bool answerTransfer;
};

GameOptions RandomOptions() {
    GameOptions o{};
    o.seats = Random::Range(2, 7);
    o.deck = Random::Range(0, 6);
    o.transfer = Random::Range(0, 2);
    o.firstTurnTransfer = Random::Range(0, 2);
    o.neighbours = Random::Range(0, 2);
    o.maxAtk = Random::Range(0, 2);
    o.firstLimit = Random::Range(0, 2);
    o.noAtkAfterTake = Random::Range(0, 2);
    o.autoPass = Random::Range(0, 2);
    o.dealMode = Random::Range(0, 2);
    o.trumpDiamond = Random::Range(0, 2);
    o.firstRoundPlayer = Random::Range(0, 2);
    o.aiLevel = Random::Range(0, 3);
    o.drop = Random::Range(0, 2) == 0 ? HumanDrop::OnTarget : HumanDrop::Tap;
    o.answerTransfer = Random::Range(0, 2) == 0;
    return o;
}

void Apply(RoundHarness& h, const GameOptions& o) {
    h.Options({{&h.setting.NumberofPlayers, o.seats},
               {&h.setting.Deck, o.deck},
               {&h.setting.Transfer, o.transfer},
               {&h.setting.FirstTurnTransfer, o.firstTurnTransfer},
               {&h.setting.OnlyNeighborsAtk, o.neighbours},
               {&h.setting.MaximumOfAtk, o.maxAtk},
               {&h.setting.FirstTurnAtkLimit, o.firstLimit},
               {&h.setting.NoAttackAfterTake, o.noAtkAfterTake},
               {&h.setting.AutoPass, o.autoPass},
               {&h.setting.DealCardsMode, o.dealMode},
               {&h.setting.TrumpAlwaysDiamond, o.trumpDiamond},
               {&h.setting.FirstRoundPlayer, o.firstRoundPlayer},
               {&h.setting.AILevel, o.aiLevel}});
    h.drop = o.drop;
    h.answerTransfer = o.answerTransfer;
}

enum class Outcome { Ended, Endless, Stuck, Broken };

// Plays one game to its end, checking the lists after every frame. A game whose moves go on but
// never finish (cards passed round the table as takes, which the round must cut short) is Endless;
// one in which no move happens for a long time is Stuck.
Outcome PlayOneGame(RoundHarness& h, int maxFrames = 30000) {
    std::size_t moves = h.scene.trace.size();
    std::size_t snapshots = h.round->retractStack.size();
    int quiet = 0;
    for (int i = 0; i < maxFrames; ++i) {
        h.Step();
        const ::testing::AssertionResult conserved = h.CardsConserved();
        if (!conserved) {
            ADD_FAILURE() << "frame " << i << ": " << conserved.message();
            return Outcome::Broken;
        }
        // Every snapshot a game pushes must pass the check a saved game meets when it is read.
        if (h.round->retractStack.size() != snapshots) {
            snapshots = h.round->retractStack.size();
            if (snapshots > 0) {
                const std::optional<std::string> why =
                    SaveDataCheck::Check(h.round->retractStack.back(), SaveDataLimits::FromSetting(h.setting));
                if (why) {
                    const GameData& g = h.round->retractStack.back();
                    ADD_FAILURE() << "frame " << i << ": snapshot " << snapshots << " refused: " << *why << " atk " << g.desk_atk.size() << " unbeaten? def " << g.desk_def.size() << " combo " << g.Combo << " transfer " << g.transfer << " take " << g.take_flag << " status " << (int)g.roundStatus << " first " << g.firstRound << " D" << (int)g.defender << " A" << (int)g.attacker;
                    return Outcome::Broken;
                }
            }
        }
        if (h.GameOver() && h.scene.gameOverVisible) return Outcome::Ended;
        if (h.scene.trace.size() != moves) {
            moves = h.scene.trace.size();
            quiet = 0;
        } else if (++quiet > 2000) {
            ADD_FAILURE() << "no move for 2000 frames; state " << static_cast<int>(h.round->RoundState)
                          << " attacker " << static_cast<int>(h.round->Attacker) << " defender "
                          << static_cast<int>(h.round->Defender);
            return Outcome::Stuck;
        }
    }
    return Outcome::Endless;
}

TEST(RoundControllerGames, SeededGamesWithRandomOptionsEndWithEveryCardKept) {
    int endless = 0;
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RoundHarness h(seed);
        const GameOptions o = RandomOptions();
        Apply(h, o);
        h.frameTime = seed % 3 == 0 ? 1.0f / 60.0f : 1.0f / 20.0f;
        // Two games in a row: the second opens after the first one's loser.
        for (int game = 0; game < 2; ++game) {
            const Outcome outcome = PlayOneGame(h);
            if (outcome == Outcome::Endless) {
                ++endless;
                break;
            }
            if (outcome != Outcome::Ended) return;
            const int left = h.round->bout.SeatCount();
            EXPECT_EQ(h.records.gameComplete, game + 1);
            if (h.round->endedWithoutProgress) {
                // Ended against the fullest hand while several seats still held cards.
                EXPECT_GE(left, 2);
                EXPECT_GE(h.round->lastLosser, 0);
            } else if (left == 1) {
                EXPECT_EQ(h.round->lastLosser, static_cast<int>(h.round->Player_Gaming[0]));
            } else {
                EXPECT_EQ(h.round->lastLosser, -1);
                EXPECT_EQ(h.scene.loserText, "It's a draw");
            }
            h.round->NextGame();
        }
    }
    // The round ends a game that goes round without progress, so none is endless.
    EXPECT_EQ(endless, 0);
}

std::vector<std::string> SeededTrace(std::uint64_t seed, float frameTime) {
    RoundHarness h(seed);
    Apply(h, RandomOptions());
    h.frameTime = frameTime;
    PlayOneGame(h);
    return h.scene.trace;
}

TEST(RoundControllerGames, TheSameSeedOptionsAndFrameTimeGiveTheSameMoves) {
    for (std::uint64_t seed : {7u, 21u, 99u}) {
        const std::vector<std::string> first = SeededTrace(seed, 1.0f / 30.0f);
        EXPECT_GT(first.size(), 10u);
        EXPECT_EQ(first, SeededTrace(seed, 1.0f / 30.0f)) << "seed " << seed;
    }
}

}  // namespace
}  // namespace tolvar
