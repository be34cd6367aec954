#pragma once
// The simulator's command line: what to play and how, and its parser. Parsing is apart from the
// run so the tests can build a configuration without a process.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvar {

class CardInfo;

// One game option by its field name in the option list, with the values a game may draw.
struct SimOptionField {
    std::string_view name;
    int lowest;
    int highest;
};

// In the order of Setting::OptionsList.
extern const std::array<SimOptionField, 20> kSimOptionFields;

struct SimConfig {
    int games = 1;
    // The run's seed, which is also the first game's; every later game is dealt from a seed of
    // its own (Simulator::GameSeed), so any one game replays alone with --games 1 --seed.
    std::uint64_t seed = 1;
    // The number of the run's first game (a worker's slice of a parallel run starts later): its
    // seed and its number in the trace are those of that game in the whole run.
    int firstGame = 1;
    // --jobs: worker processes that play the games (0: one per core; 1: this process alone).
    int jobs = 1;
    // Fixed options: index into kSimOptionFields and the value.
    std::vector<std::pair<int, int>> options;
    // Every game draws the options that are not fixed from their allowed values.
    bool randomOptions = false;
    float dt = 1.0f / 60.0f;
    // Where nothing is due before the next frame (no input, no tween playing, no routine
    // waking, see Engine::SecondsToNextDeadline), step straight to the next deadline, at most
    // the engine's frame cap ahead; --every-frame turns it off.
    bool jumpIdleFrames = true;
    std::string tracePath;
    bool explain = false;
    // A game that has not ended after this many bouts is given up (counted unfinished).
    int boutLimit = 2000;
    // --keep-going: a game that breaks an invariant is recorded and the run plays on.
    bool keepGoing = false;
    // Tests: called after every frame with the game's number and its rules engine, to break a
    // game on purpose.
    std::function<void(int game, CardInfo& cards)> tamperForTests;
    // Called as each game starts, with its number (a worker tells its parent which game it is in).
    std::function<void(int game)> gameStarted;
    bool help = false;
    // Seats played by the expert opponent (0..5; seat 0 still through the input path).
    std::vector<int> expertSeats;
    // Check the expert's rules model against the game at every computer decision.
    bool checkModel = false;
    // The expert's work per decision (0: its default).
    int expertSteps = 0;
    // --count-allocations: the program counts heap allocations here (its operator new), and the
    // run reports the quiet frames (no game event) that allocated.
    bool countAllocations = false;
    const std::atomic<unsigned long long>* allocationCounter = nullptr;
};

// Parses argv[1..]; on error returns nullopt and sets error to a message for the user.
std::optional<SimConfig> ParseSimArgs(const std::vector<std::string_view>& args, std::string& error);
// A frame time: "1/60" or a decimal, above 0 and at most the engine's cap of 1/3 s.
std::optional<float> ParseFrameTime(std::string_view text);
// The index of an option field name, or -1.
int SimOptionIndex(std::string_view name);

const char* SimUsage();

}  // namespace tolvar
