// The simulator: whole games with random options keep every invariant, a seeded run repeats its
// trace byte for byte, the trace lines carry exactly their fields, endless games are given up,
// and the command line is parsed strictly.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <csignal>

#include "ParallelRun.h"
#include "SimConfig.h"
#include "Simulator.h"
#include "rules/CardInfo.h"

namespace tolvar {
namespace {

// A fast frame time for the bulk runs; the engine's cap (1/3 s) is run on its own below.
constexpr float kFastFrame = 1.0f / 4.0f;

SimConfig RandomGames(int games, std::uint64_t seed, float dt = kFastFrame) {
    SimConfig config;
    config.games = games;
    config.seed = seed;
    config.randomOptions = true;
    config.dt = dt;
    return config;
}

std::string TraceOf(const SimConfig& config, SimResult* result = nullptr) {
    std::ostringstream out;
    Simulator sim(config, &out);
    const SimResult r = sim.Run();
    EXPECT_FALSE(r.failed) << r.failure;
    if (result != nullptr) *result = r;
    return out.str();
}

// 300 games in four runs of 75, so a parallel test run spreads them.
class SimWholeGames : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(SimWholeGames, WithRandomOptionsKeepEveryInvariant) {
    SimConfig config = RandomGames(75, GetParam());
    // Endless games cost the most frames; a lower bound gives them up sooner.
    config.boutLimit = 200;
    Simulator sim(config, nullptr);
    const SimResult r = sim.Run();
    ASSERT_FALSE(r.failed) << r.failure;
    EXPECT_EQ(r.games, 75);
    int losses = 0;
    for (int n : r.losses) losses += n;
    EXPECT_EQ(losses + r.draws + r.unfinished, 75);
    // The round ends games that go round without progress, so none reaches the bout limit.
    EXPECT_EQ(r.unfinished, 0);
    // Seat 0 really played through the pointer, both ways; the which-card choice and the
    // transfer-or-defend question came up (the opponent code mostly answers it with a transfer).
    EXPECT_GT(r.humanDrags, 75);
    EXPECT_GT(r.humanDoubleTaps, 75);
    EXPECT_GT(r.humanTaps, 0);
    EXPECT_GT(r.humanTransferAnswers + r.humanDefendAnswers, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SimWholeGames, ::testing::Values(2024u, 2025u, 2026u, 2027u));

// Frames as long as the engine allows (a hitch): several card moves end in one frame and the
// busy flag must still fall, or the game freezes.
TEST(SimTest, GamesFinishAtTheLongestFrameTime) {
    SimConfig config = RandomGames(40, 3, 1.0f / 3.0f);
    config.boutLimit = 200;
    Simulator sim(config, nullptr);
    const SimResult r = sim.Run();
    ASSERT_FALSE(r.failed) << r.failure;
    EXPECT_EQ(r.games, 40);
}

TEST(SimTest, TheSameSeedOptionsAndFrameTimeGiveTheSameTrace) {
    for (const float dt : {1.0f / 60.0f, kFastFrame}) {
        const SimConfig config = RandomGames(dt < 0.1f ? 2 : 6, 77, dt);
        const std::string first = TraceOf(config);
        ASSERT_GT(first.size(), 1000u);
        EXPECT_TRUE(first == TraceOf(config)) << "dt " << dt;
    }
    EXPECT_NE(TraceOf(RandomGames(2, 78)), TraceOf(RandomGames(2, 79)));
}

// Frames with nothing due are jumped over by default: the games are the same, move for move,
// as when every frame of the frame time is stepped, in far fewer frames.
TEST(SimTest, JumpingToTheNextDeadlinePlaysTheGamesOfEveryFrame) {
    // The last: a computer seat's pause and two overlapping card moves, where a jump once ended
    // the pause later in game time and seat 0 saw the cards stop one frame fewer.
    const std::pair<std::uint64_t, int> runs[] = {{5u, 3}, {6u, 3}, {399273961988490395u, 1}};
    for (const auto& [seed, games] : runs) {
        SimConfig every = RandomGames(games, seed, 1.0f / 60.0f);
        every.jumpIdleFrames = false;
        SimConfig jumping = every;
        jumping.jumpIdleFrames = true;
        SimResult a, b;
        const std::string stepped = TraceOf(every, &a);
        ASSERT_GT(stepped.size(), 1000u);
        EXPECT_TRUE(stepped == TraceOf(jumping, &b)) << "seed " << seed;
        EXPECT_LT(b.frames * 2, a.frames) << "seed " << seed;
    }
}

// Every event's exact set of fields (besides "ev"); move events add "state".
const std::map<std::string, std::set<std::string>>& EventFields() {
    static const std::map<std::string, std::set<std::string>> fields{
        {"game", {"game", "seed", "options", "seats", "trump", "pile"}},
        {"broken", {"game", "seed", "what"}},
        {"deal", {"seat", "card"}},
        {"open", {"attacker", "defender"}},
        {"attack", {"seat", "card", "state"}},
        {"transfer", {"seat", "card", "state"}},
        {"defend", {"seat", "card", "covers", "state"}},
        {"pass", {"seat", "state"}},
        {"done", {"seat", "state"}},
        {"take", {"seat", "state"}},
        {"out", {"seat"}},
        {"bout", {"result", "seat"}},
        {"draw", {"seat", "card"}},
        {"next", {"attacker", "defender"}},
        {"end", {"loser"}},
        {"abandoned", {"bouts"}},
    };
    return fields;
}

std::set<std::string> Keys(const nlohmann::json& object) {
    std::set<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.insert(it.key());
    return keys;
}

bool IsCard(const nlohmann::json& v, bool slot = false) {
    if (!v.is_string()) return false;
    const std::string s = v.get<std::string>();
    if (s.empty()) return slot;
    if (std::string("dhsc").find(s[0]) == std::string::npos) return false;
    const std::size_t colon = s.find(':');
    const std::string rank = s.substr(1, colon == std::string::npos ? std::string::npos : colon - 1);
    if (rank.empty() || rank.size() > 2 || rank.find_first_not_of("0123456789") != std::string::npos) return false;
    const int r = std::stoi(rank);
    return r >= 2 && r <= 14 && (colon == std::string::npos || s.substr(colon) == ":1");
}

TEST(SimTest, TraceLinesAreJsonWithExactlyTheirFields) {
    SimConfig config = RandomGames(12, 5);
    config.options = {{SimOptionIndex("Transfer"), 1}};
    const std::string text = TraceOf(config);
    ASSERT_FALSE(text.empty());
    ASSERT_EQ(text.back(), '\n');

    const std::set<std::string> stateKeys{"hands", "atk", "def", "pile", "discard", "trump", "gaming",
                                          "attacker", "defender", "take", "combo", "passes", "first", "transfer"};
    std::map<std::string, int> seen;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const nlohmann::json j = nlohmann::json::parse(line);
        ASSERT_TRUE(j.is_object());
        const std::string ev = j.at("ev").get<std::string>();
        ++seen[ev];
        ASSERT_TRUE(EventFields().count(ev)) << line;
        std::set<std::string> keys = Keys(j);
        keys.erase("ev");
        EXPECT_EQ(keys, EventFields().at(ev)) << line;
        if (j.contains("card")) {
            EXPECT_TRUE(IsCard(j["card"])) << line;
        }
        if (j.contains("covers")) {
            EXPECT_TRUE(IsCard(j["covers"])) << line;
        }
        if (ev == "game") {
            EXPECT_EQ(j["options"].size(), 20u);
            for (const SimOptionField& field : kSimOptionFields) EXPECT_TRUE(j["options"].contains(field.name));
            for (const auto& c : j["pile"]) EXPECT_TRUE(IsCard(c));
        }
        if (j.contains("state")) {
            const nlohmann::json& s = j["state"];
            EXPECT_EQ(Keys(s), stateKeys) << line;
            ASSERT_EQ(s["hands"].size(), 6u);
            for (const auto& hand : s["hands"])
                for (const auto& c : hand) EXPECT_TRUE(IsCard(c));
            ASSERT_EQ(s["atk"].size(), s["def"].size());
            for (const auto& c : s["def"]) EXPECT_TRUE(IsCard(c, true));
            EXPECT_TRUE(s["take"].is_boolean() && s["passes"].is_number_integer());
            // The state is taken before the move: the card is still in the mover's hand.
            if (ev == "attack" || ev == "transfer" || ev == "defend") {
                const auto& hand = s["hands"][j["seat"].get<int>()];
                EXPECT_NE(std::find(hand.begin(), hand.end(), j["card"]), hand.end()) << line;
            }
        }
    }
    for (const char* ev : {"game", "deal", "open", "attack", "defend", "pass", "take", "out", "bout", "draw", "next",
                           "end", "transfer"}) {
        EXPECT_GT(seen[ev], 0) << ev;
    }
    EXPECT_EQ(seen["game"], 12);
}

TEST(SimTest, ExplainAddsTheOpponentsScoresToItsCardMoves) {
    SimConfig config = RandomGames(1, 9);
    config.explain = true;
    std::istringstream lines(TraceOf(config));
    std::string line;
    int explained = 0;
    while (std::getline(lines, line)) {
        const nlohmann::json j = nlohmann::json::parse(line);
        if (!j.contains("explain")) continue;
        ++explained;
        bool scored = false;
        for (const auto& entry : j["explain"]["scores"]) scored = scored || entry["card"] == j["card"];
        EXPECT_TRUE(scored) << line;
    }
    EXPECT_GT(explained, 5);
}

// A game still going at the bout limit is given up and restarted: "abandoned", no "end", not a
// failure.
TEST(SimTest, GamesPastTheBoutLimitAreAbandonedNotFailed) {
    SimConfig config = RandomGames(3, 11);
    config.boutLimit = 2;
    SimResult r;
    const std::string text = TraceOf(config, &r);
    EXPECT_EQ(r.games, 3);
    EXPECT_EQ(r.unfinished, 3);
    std::istringstream lines(text);
    std::string line;
    std::string previous;
    int abandoned = 0;
    while (std::getline(lines, line)) {
        const nlohmann::json j = nlohmann::json::parse(line);
        EXPECT_NE(j["ev"], "end");
        if (j["ev"] == "abandoned") {
            ++abandoned;
            EXPECT_EQ(j["bouts"], 2);
        }
    }
    EXPECT_EQ(abandoned, 3);
}

TEST(SimTest, ArgumentsAreParsedStrictly) {
    struct Case {
        std::vector<std::string_view> args;
        bool ok;
    };
    const Case cases[] = {
        {{"--games", "5", "--seed", "9", "--dt", "1/60"}, true},
        {{"--dt", "0.05", "--option", "Transfer=1", "--option", "DealCardsMode=1"}, true},
        {{"--random-options", "--trace", "t.jsonl", "--explain"}, true},
        {{"--every-frame", "--games", "2"}, true},
        {{"--games", "0"}, false},
        {{"--games", "x"}, false},
        {{"--games"}, false},
        {{"--seed", "-1"}, false},
        {{"--dt", "0"}, false},
        {{"--dt", "1/0"}, false},
        {{"--dt", "0.5"}, false},
        {{"--dt", "abc"}, false},
        {{"--option", "DealCarsMode=1"}, false},  // the store key, not the field name
        {{"--option", "Deck=6"}, false},
        {{"--option", "Transfer"}, false},
        {{"--explain"}, false},
        {{"--frobnicate"}, false},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto config = ParseSimArgs(c.args, error);
        EXPECT_EQ(config.has_value(), c.ok) << (c.args.empty() ? "" : c.args[0]) << " " << error;
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
        }
    }
    std::string error;
    const auto config = ParseSimArgs({"--dt", "1/60", "--option", "Deck=5", "--option", "Deck=2"}, error);
    ASSERT_TRUE(config.has_value());
    EXPECT_FLOAT_EQ(config->dt, 1.0f / 60.0f);
    ASSERT_EQ(config->options.size(), 1u);
    EXPECT_EQ(config->options[0], std::make_pair(SimOptionIndex("Deck"), 2));
    EXPECT_TRUE(config->jumpIdleFrames);
    EXPECT_FALSE(ParseSimArgs({"--every-frame"}, error)->jumpIdleFrames);
}

// The trace lines of one game, from its "game" line to the next one, without the game's number.
std::vector<std::string> GameLines(const std::string& trace, int game) {
    std::vector<std::string> lines;
    std::istringstream in(trace);
    std::string line;
    int current = 0;
    while (std::getline(in, line)) {
        nlohmann::json j = nlohmann::json::parse(line);
        if (j["ev"] == "game") {
            current = j["game"].get<int>();
            j.erase("game");
        }
        if (current == game) lines.push_back(j.dump());
    }
    return lines;
}

std::uint64_t SeedOfGame(const std::string& trace, int game) {
    std::istringstream in(trace);
    std::string line;
    while (std::getline(in, line)) {
        const nlohmann::json j = nlohmann::json::parse(line);
        if (j["ev"] == "game" && j["game"] == game) return j["seed"].get<std::uint64_t>();
    }
    ADD_FAILURE() << "no game " << game;
    return 0;
}

TEST(SimTest, AnyGameOfARunReplaysAloneFromItsSeed) {
    const std::string run = TraceOf(RandomGames(4, 41));
    EXPECT_EQ(SeedOfGame(run, 1), 41u);
    for (int game : {1, 3}) {
        SCOPED_TRACE(game);
        const std::uint64_t seed = SeedOfGame(run, game);
        EXPECT_EQ(seed, Simulator::GameSeed(41, game));
        const std::vector<std::string> alone = GameLines(TraceOf(RandomGames(1, seed)), 1);
        EXPECT_GT(alone.size(), 10u);
        EXPECT_EQ(alone, GameLines(run, game));
    }
    EXPECT_NE(Simulator::GameSeed(41, 2), Simulator::GameSeed(41, 3));
}

TEST(SimTest, KeepGoingRecordsEachBrokenGameAndPlaysOn) {
    // Games 2 and 4 lose a card from the pile once they are dealt.
    const auto tamper = [](int game, CardInfo& cards) {
        if ((game == 2 || game == 4) && cards.DrawPile.size() > 1) cards.DrawPile.pop_back();
    };
    for (const bool keepGoing : {false, true}) {
        SCOPED_TRACE(keepGoing);
        SimConfig config = RandomGames(5, 8);
        config.keepGoing = keepGoing;
        config.tamperForTests = tamper;
        std::ostringstream trace;
        Simulator sim(config, &trace);
        const SimResult r = sim.Run();
        EXPECT_TRUE(r.failed);
        const std::string seed2 = std::to_string(Simulator::GameSeed(8, 2));
        EXPECT_EQ(r.failure.rfind("game 2 (seed " + seed2 + "), frame ", 0), 0u) << r.failure;
        EXPECT_NE(r.failure.find("a card lost"), std::string::npos) << r.failure;
        EXPECT_EQ(r.broken, keepGoing ? 2 : 1);
        EXPECT_EQ(r.games, keepGoing ? 5 : 1);
        ASSERT_EQ(r.failures.size(), static_cast<std::size_t>(r.broken));
        if (keepGoing) {
            EXPECT_EQ(r.failures[1].rfind("game 4 (seed", 0), 0u) << r.failures[1];
        }
        EXPECT_EQ(trace.str().find("\"ev\":\"broken\"") != std::string::npos, true);
    }
}

// Everything of a result that does not depend on the clock.
std::string Counts(const SimResult& r) {
    std::ostringstream out;
    out << r.games << " " << r.draws << " " << r.unfinished << " " << r.endedWithoutProgress << " " << r.bouts << " "
        << r.frames << " " << r.failed << " " << r.failure << " " << r.broken << " " << r.humanDrags << " "
        << r.humanDoubleTaps << " " << r.humanTaps << " " << r.humanTransferAnswers << " " << r.humanDefendAnswers
        << " [" << r.workerDied << "]";
    for (const int n : r.losses) out << " " << n;
    for (const std::string& f : r.failures) out << " | " << f;
    return out.str();
}

std::string ParallelTrace(const SimConfig& config, int jobs, SimResult& result) {
    std::ostringstream out;
    result = ParallelRun::Run(config, jobs, &out);
    return out.str();
}

// Worker processes play the games one process plays: the same trace byte for byte and the same
// counts, broken games and stopping point included.
TEST(SimParallelTest, WorkersGiveTheTraceAndResultOfOneProcess) {
    const auto breakGames = [](int game, CardInfo& cards) {
        if ((game == 2 || game == 5) && cards.DrawPile.size() > 1) cards.DrawPile.pop_back();
    };
    SimConfig sixSeats = RandomGames(5, 12);
    sixSeats.randomOptions = false;
    sixSeats.options = {{SimOptionIndex("NumberofPlayers"), 6}, {SimOptionIndex("Transfer"), 1}};
    SimConfig everyFrame = RandomGames(4, 19, 1.0f / 10.0f);
    everyFrame.jumpIdleFrames = false;
    SimConfig keepGoing = RandomGames(7, 8);
    keepGoing.keepGoing = true;
    keepGoing.tamperForTests = breakGames;
    SimConfig stops = keepGoing;
    stops.keepGoing = false;
    const std::vector<std::pair<const char*, SimConfig>> cases{
        {"random options", RandomGames(7, 3)}, {"six seats, transfers", sixSeats}, {"every frame", everyFrame},
        {"keep going", keepGoing},             {"stops at game 2", stops},
    };
    for (const auto& [name, config] : cases) {
        SCOPED_TRACE(name);
        SimResult one, three;
        std::ostringstream serial;
        {
            Simulator sim(config, &serial);
            one = sim.Run();
        }
        const std::string parallel = ParallelTrace(config, 3, three);
        ASSERT_GT(serial.str().size(), 1000u);
        EXPECT_TRUE(serial.str() == parallel);
        EXPECT_EQ(Counts(one), Counts(three));
    }
}

// A worker that dies fails the run, naming the game it was playing; the games before it are kept.
TEST(SimParallelTest, AWorkerThatDiesNamesItsGame) {
    SimConfig config = RandomGames(6, 31);
    config.tamperForTests = [](int game, CardInfo&) {
        if (game == 5) std::raise(SIGKILL);
    };
    SimResult r;
    const std::string trace = ParallelTrace(config, 3, r);
    const std::string seed = std::to_string(Simulator::GameSeed(31, 5));
    EXPECT_EQ(r.workerDied.rfind("game 5 (seed " + seed + "): the worker process was killed by signal 9", 0), 0u)
        << r.workerDied;
    EXPECT_EQ(r.games, 4);
    SimConfig before = config;
    before.games = 4;
    before.tamperForTests = nullptr;
    EXPECT_EQ(trace.rfind(TraceOf(before), 0), 0u);
}

}  // namespace
}  // namespace tolvar
