/*
 * Turns the command line into a SimConfig, or into a message that says what is wrong. ParseSimArgs
 * walks the arguments once from left to right, starting from the defaults of SimConfig, and leaves
 * numbers to two strict helpers that refuse text with anything left over. The option table gives
 * --option its names and ranges, and its positions are the indexes kept in config.options. The
 * first bad argument ends parsing with nullopt, so a caller gets a whole configuration or none.
 */
#include "SimConfig.h"

#include <charconv>
#include <cmath>

namespace tolvar {

// Each entry holds a name, then the lowest and highest value, both allowed. config.options stores
// positions in this table, not names, so moving an entry changes its index: Transfer is 7, counted
// from 0.
const std::array<SimOptionField, 20> kSimOptionFields{{
    {"PlayerLuck", 0, 2},       {"AILevel", 0, 2},          {"NumberofPlayers", 2, 6},  {"DealCardsMode", 0, 1},
    {"Deck", 0, 5},             {"FirstRoundPlayer", 0, 1}, {"OnlyNeighborsAtk", 0, 1}, {"Transfer", 0, 1},
    {"FirstTurnTransfer", 0, 1}, {"SpadesBySpades", 0, 1},  {"TrumpAlwaysDiamond", 0, 1}, {"IfTrumpIsSpades", 0, 1},
    {"AceCantDetermine", 0, 1}, {"MaximumOfAtk", 0, 1},     {"FirstTurnAtkLimit", 0, 1}, {"NoAttackAfterTake", 0, 1},
    {"AutoPass", 0, 1},         {"DisplayCardCount", 0, 1}, {"BasicalSorting", 0, 1},   {"TrumpsSorting", 0, 2},
}};

// The defaults and limits named here are plain text, tied to nothing in the code. A change to a
// check in ParseSimArgs or ParseFrameTime, or to a default in SimConfig, has to be made here too.
const char* SimUsage() {
    return "usage: tolvar-sim [options]\n"
           "Plays whole games on the headless backend through the full game stack; every seat is\n"
           "played by the computer opponent, seat 0 through the human input path.\n"
           "\n"
           "  --games N            games to play (default 1)\n"
           "  --seed S             seed of the run and of its first game (default 1); every\n"
           "                       game's own seed is in the trace and in a failure, and\n"
           "                       --games 1 --seed <it> with the same options replays it\n"
           "  --jobs N             play the games in N worker processes (0: one per core; default\n"
           "                       1, this process alone); trace and summary are those of one\n"
           "                       process, games per second aside\n"
           "  --keep-going         record a game that breaks an invariant and play on\n"
           "  --option Field=Value fix an option by its field name (repeatable), e.g. Transfer=1\n"
           "  --random-options     each game draws every option that is not fixed (2 to 6 seats)\n"
           "  --dt SECONDS         frame time, a decimal or a fraction such as 1/60 (default 1/60,\n"
           "                       at most 1/3)\n"
           "  --every-frame        step every frame of --dt, also where nothing is due (by default\n"
           "                       such frames are jumped over, up to 1/3 s at a time)\n"
           "  --trace FILE         write the game trace (JSON Lines)\n"
           "  --explain            with --trace: add the opponent's per-card scores to its moves\n"
           "  --bout-limit N       give up a game after N bouts (default 2000)\n"
           "  --count-allocations  report the quiet frames (no game event) that allocated memory\n"
           "  --expert SEATS       seat the expert opponent there, a comma list such as 1,3 (0 is the\n"
           "                       player's seat, played through the input as before)\n"
           "  --expert-steps N     the expert's work per decision in playout decisions (default 30000)\n"
           "  --check-model        check the expert's rules model against the game at every decision\n"
           "  --help               this text\n"
           "\n"
           "Exit status: 0 every game kept the invariants, 1 an invariant broke, 2 bad arguments.\n";
}

namespace {

// Accepts the text only if all of it is a whole number that fits T. from_chars skips no spaces and
// takes no leading plus, and a minus sign passes only for a signed T. On "12x" it has already
// written 12 when the check of ptr fails, so out must not be used after false.
template <typename T>
bool ParseInt(std::string_view text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc{} && result.ptr == end;
}

bool ParseDecimal(std::string_view text, double& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    // from_chars also reads "inf" and "nan" as numbers, which isfinite turns away; an exponent
    // such as 5e-2 is accepted.
    return result.ec == std::errc{} && result.ptr == end && std::isfinite(out);
}

}  // namespace

int SimOptionIndex(std::string_view name) {
    for (std::size_t i = 0; i < kSimOptionFields.size(); ++i) {
        if (kSimOptionFields[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::optional<float> ParseFrameTime(std::string_view text) {
    double value = 0.0;
    const std::size_t slash = text.find('/');
    if (slash != std::string_view::npos) {
        double num = 0.0;
        double den = 0.0;
        // The split is at the first slash, so 1/2/3 leaves "2/3" as the divisor and fails, as does
        // 1/ with its empty divisor. A divisor of 0 is refused before the division.
        if (!ParseDecimal(text.substr(0, slash), num) || !ParseDecimal(text.substr(slash + 1), den) || den == 0.0) {
            return std::nullopt;
        }
        value = num / den;
    } else if (!ParseDecimal(text, value)) {
        return std::nullopt;
    }
    // The engine caps a frame at 1/3 s; a longer one would silently run as 1/3.
    if (!(value > 0.0) || value > 1.0 / 3.0 + 1e-9) return std::nullopt;
    // The range was checked in double, with 1e-9 to spare for decimals rounded up: 0.3333333334
    // passes, 0.34 does not.
    return static_cast<float>(value);
}

// args must not hold the program name, since every element is read as an option or its value.
// error is written only on failure. --help does not stop the walk, so a bad argument after it
// still fails.
std::optional<SimConfig> ParseSimArgs(const std::vector<std::string_view>& args, std::string& error) {
    SimConfig config;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Steps i onto the value, so the loop goes on behind it. The value is taken as it stands,
        // even if it looks like an option: --trace --explain names a file "--explain".
        auto value = [&](std::string_view& out) {
            if (i + 1 >= args.size()) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            config.help = true;
        } else if (arg == "--games") {
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, config.games) || config.games < 1) {
                error = "--games wants a whole number of at least 1, not '" + std::string(v) + "'";
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, config.seed)) {
                error = "--seed wants a whole number from 0 to 2^64-1, not '" + std::string(v) + "'";
                return std::nullopt;
            }
        } else if (arg == "--jobs") {
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, config.jobs) || config.jobs < 0 || config.jobs > 1024) {
                error = "--jobs wants a whole number from 0 (one per core) to 1024, not '" + std::string(v) + "'";
                return std::nullopt;
            }
        } else if (arg == "--keep-going") {
            config.keepGoing = true;
        } else if (arg == "--bout-limit") {
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, config.boutLimit) || config.boutLimit < 1) {
                error = "--bout-limit wants a whole number of at least 1, not '" + std::string(v) + "'";
                return std::nullopt;
            }
        } else if (arg == "--option") {
            if (!value(v)) return std::nullopt;
            const std::size_t eq = v.find('=');
            // Text without an equals sign gets -1 like an unknown field, so past the check below
            // eq is a real position. Transfer=1 gives index 7 and the number 1; Transfer= gives an
            // empty number and ends in the range message.
            const int index = eq == std::string_view::npos ? -1 : SimOptionIndex(v.substr(0, eq));
            if (index < 0) {
                error = "--option wants Field=Value with a field of the option list, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            const SimOptionField& field = kSimOptionFields[static_cast<std::size_t>(index)];
            int number = 0;
            if (!ParseInt(v.substr(eq + 1), number) || number < field.lowest || number > field.highest) {
                error = "--option " + std::string(field.name) + " takes " + std::to_string(field.lowest) + " to " +
                        std::to_string(field.highest) + ", not '" + std::string(v.substr(eq + 1)) + "'";
                return std::nullopt;
            }
            bool replaced = false;
            // Keeps one entry per field: after Transfer=0 and Transfer=1 the list holds the single
            // pair (7, 1).
            for (auto& entry : config.options) {
                if (entry.first == index) {
                    entry.second = number;
                    replaced = true;
                }
            }
            if (!replaced) config.options.emplace_back(index, number);
        } else if (arg == "--random-options") {
            config.randomOptions = true;
        } else if (arg == "--dt") {
            if (!value(v)) return std::nullopt;
            const std::optional<float> dt = ParseFrameTime(v);
            if (!dt) {
                error = "--dt wants seconds above 0 and at most 1/3 (e.g. 1/60 or 0.05), not '" + std::string(v) + "'";
                return std::nullopt;
            }
            config.dt = *dt;
        } else if (arg == "--trace") {
            if (!value(v)) return std::nullopt;
            // The check of --explain after the loop reads an empty tracePath as no trace, so an
            // empty name cannot be let through.
            if (v.empty()) {
                error = "--trace wants a file name";
                return std::nullopt;
            }
            config.tracePath = std::string(v);
        } else if (arg == "--every-frame") {
            config.jumpIdleFrames = false;
        } else if (arg == "--count-allocations") {
            config.countAllocations = true;
        } else if (arg == "--explain") {
            config.explain = true;
        } else if (arg == "--expert-steps") {
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, config.expertSteps) || config.expertSteps < 1) {
                error = "--expert-steps wants a whole number of at least 1, not '" + std::string(v) + "'";
                return std::nullopt;
            }
        } else if (arg == "--check-model") {
            config.checkModel = true;
        } else if (arg == "--expert") {
            if (!value(v)) return std::nullopt;
            // A second --expert replaces the first list and does not add to it.
            config.expertSeats.clear();
            std::string_view rest = v;
            while (true) {
                const std::size_t comma = rest.find(',');
                int seat = -1;
                // With no comma left, substr(0, npos) is the whole rest. "1,3" gives 1, then 3;
                // "1," leaves an empty last part and fails. A seat named twice is stored twice,
                // and seats are not compared with the number of players.
                if (!ParseInt(rest.substr(0, comma), seat) || seat < 0 || seat > 5) {
                    error = "--expert wants seats 0 to 5 separated by commas, not '" + std::string(v) + "'";
                    return std::nullopt;
                }
                config.expertSeats.push_back(seat);
                if (comma == std::string_view::npos) break;
                rest = rest.substr(comma + 1);
            }
        } else {
            error = "unknown argument '" + std::string(arg) + "' (see --help)";
            return std::nullopt;
        }
    }
    // Checked after the loop because --trace may come before or after --explain.
    if (config.explain && config.tracePath.empty()) {
        error = "--explain needs --trace FILE";
        return std::nullopt;
    }
    return config;
}

}  // namespace tolvar
