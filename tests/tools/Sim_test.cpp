// The simulator: whole games with random options keep every invariant, a seeded run repeats its
// trace byte for byte, the trace lines carry exactly their fields, endless games are given up,
// and the command line is parsed strictly.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "SimConfig.h"
#include "Simulator.h"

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

// Every event's exact set of fields (besides "ev"); move events add "state".
const std::map<std::string, std::set<std::string>>& EventFields() {
    static const std::map<std::string, std::set<std::string>> fields{
        {"game", {"game", "options", "seats", "trump", "pile"}},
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
}

}  // namespace
}  // namespace tolvar
