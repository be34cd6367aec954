// The simulator with the expert seated: whole games keep every invariant and the rules model
// follows them move for move, a seed repeats its game, decision times are kept per seat, and
// --expert is parsed strictly.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "SimConfig.h"
#include "Simulator.h"

namespace tolvar {
namespace {

SimConfig ExpertGames(int games, std::uint64_t seed) {
    SimConfig config;
    config.games = games;
    config.seed = seed;
    config.randomOptions = true;
    config.dt = 1.0f / 4.0f;
    config.boutLimit = 200;
    // Little work per decision: these runs check the wiring, the bench and the figures measure
    // the search.
    config.expertSteps = 1500;
    return config;
}

TEST(SimExpert, SeatsPlayWholeGamesThatTheModelFollows) {
    SimConfig config = ExpertGames(8, 77);
    config.options.emplace_back(SimOptionIndex("NumberofPlayers"), 4);
    config.expertSeats = {0, 1, 3};
    config.checkModel = true;
    Simulator sim(config, nullptr);
    const SimResult r = sim.Run();
    ASSERT_FALSE(r.failed) << r.failure;
    EXPECT_EQ(r.games, 8);
    EXPECT_GT(r.modelPositions, 100);
    EXPECT_GT(r.modelFollowed, 0);
    EXPECT_EQ(r.modelLegalMismatches, 0) << r.modelFirstMismatch;
    EXPECT_EQ(r.modelPositionMismatches, 0) << r.modelFirstMismatch;
    for (const int seat : {0, 1, 3}) EXPECT_GT(r.expertTimes.Count(seat), 0) << seat;
    EXPECT_EQ(r.expertTimes.Count(2), 0);
}

TEST(SimExpert, TheSameSeedRepeatsTheGame) {
    SimConfig config = ExpertGames(3, 5);
    config.expertSeats = {1};
    std::ostringstream first;
    std::ostringstream second;
    {
        Simulator sim(config, &first);
        ASSERT_FALSE(sim.Run().failed);
    }
    {
        Simulator sim(config, &second);
        ASSERT_FALSE(sim.Run().failed);
    }
    EXPECT_EQ(first.str(), second.str());
}

TEST(SimExpert, SeatListsAreParsedStrictly) {
    std::string error;
    const auto ok = ParseSimArgs({"--expert", "1,3", "--expert-steps", "500"}, error);
    ASSERT_TRUE(ok.has_value()) << error;
    EXPECT_EQ(ok->expertSeats, (std::vector<int>{1, 3}));
    EXPECT_EQ(ok->expertSteps, 500);
    for (const char* bad : {"", "1,", "6", "-1", "1;3", "x"}) {
        error.clear();
        EXPECT_FALSE(ParseSimArgs({"--expert", bad}, error).has_value()) << bad;
        EXPECT_NE(error.find("--expert"), std::string::npos) << bad;
    }
    EXPECT_FALSE(ParseSimArgs({"--expert"}, error).has_value());
}

}  // namespace
}  // namespace tolvar
