// The game program end to end, without a display: it starts offscreen, plays for some game time,
// writes the screen as a PNG and exits; bad arguments and a missing display are reported with
// their exit codes. The picture is checked for its size and for cards where the human's hand
// lies, not against a golden image (the deal is random).

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int exitCode = -1;
    std::string err;
};

// Runs the program with `args`, the test's environment minus the display and audio variables,
// plus `env`; standard error is kept.
RunResult RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& env, const fs::path& dir) {
    std::vector<std::string> envStrings;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const bool dropped = entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
                             entry.rfind("SDL_", 0) == 0 || entry.rfind("TOLVAR_DATA_DIR=", 0) == 0;
        if (!dropped) envStrings.push_back(entry);
    }
    envStrings.insert(envStrings.end(), env.begin(), env.end());
    std::vector<char*> envp;
    for (std::string& s : envStrings) envp.push_back(s.data());
    envp.push_back(nullptr);

    std::vector<std::string> argStrings{TOLVAR_PROGRAM};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& s : argStrings) argv.push_back(s.data());
    argv.push_back(nullptr);

    const fs::path errFile = dir / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    RunResult result;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return result;
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    std::ifstream in(errFile);
    std::stringstream text;
    text << in.rdbuf();
    result.err = text.str();
    return result;
}

class WindowProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tolvar-window-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        data = dir / "data";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::vector<std::string> Offscreen() const {
        return {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "TOLVAR_DATA_DIR=" + data.string()};
    }
    fs::path dir;
    fs::path data;
};

struct Rgb {
    double r = 0, g = 0, b = 0;
};

TEST_F(WindowProgramTest, TheScreenshotShowsTheHumansHandOnTheFelt) {
    const fs::path shot = dir / "table.png";
    const RunResult run = RunProgram({"--screenshot", shot.string(), "--after", "4", "--width", "1280", "--height", "720"},
                                     Offscreen(), dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_TRUE(fs::exists(shot));
    // The game was played with a real data folder: preferences and the log are in it.
    EXPECT_TRUE(fs::exists(data / "prefs.sqlite"));
    EXPECT_TRUE(fs::exists(data / "tolvar.log"));

    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 1280);
    EXPECT_EQ(image->h, 720);
    auto pixel = [&](int x, int y) {
        const auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
        return Rgb{static_cast<double>(p[0]), static_cast<double>(p[1]), static_cast<double>(p[2])};
    };

    // The felt: the empty top-left corner, left of the first seat.
    Rgb felt;
    int n = 0;
    for (int y = 40; y < 80; ++y) {
        for (int x = 60; x < 140; ++x, ++n) {
            const Rgb p = pixel(x, y);
            felt.r += p.r;
            felt.g += p.g;
            felt.b += p.b;
        }
    }
    felt = {felt.r / n, felt.g / n, felt.b / n};
    EXPECT_GT(felt.g, felt.r) << "the table is green felt";

    // The hand: the bottom centre, where six cards fan out after the deal.
    int cardPixels = 0, total = 0;
    for (int y = image->h * 78 / 100; y < image->h * 94 / 100; ++y) {
        for (int x = image->w * 36 / 100; x < image->w * 64 / 100; ++x, ++total) {
            const Rgb p = pixel(x, y);
            const double d = std::abs(p.r - felt.r) + std::abs(p.g - felt.g) + std::abs(p.b - felt.b);
            if (d > 90.0) ++cardPixels;
        }
    }
    SDL_FreeSurface(image);
    EXPECT_GT(cardPixels, total / 2) << cardPixels << " of " << total << " pixels differ from the felt";
}

// Mid-deal, cards in flight: a picture at a given game time does not depend on how fast the
// machine drew the frames before it.
TEST_F(WindowProgramTest, AScreenshotAtAGameTimeIsTheSameOnEveryRun) {
    std::vector<std::string> bytes;
    for (int run = 0; run < 2; ++run) {
        const fs::path shot = dir / ("deal" + std::to_string(run) + ".png");
        std::vector<std::string> env = Offscreen();
        env.push_back("TOLVAR_SEED=7");
        const RunResult result = RunProgram(
            {"--screenshot", shot.string(), "--after", "1.5", "--width", "800", "--height", "450"}, env, dir);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        std::ifstream in(shot, std::ios::binary);
        bytes.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_FALSE(bytes.back().empty());
        std::error_code ec;
        fs::remove_all(data, ec);  // each run a first start
    }
    EXPECT_TRUE(bytes[0] == bytes[1]) << "two runs at 1.5 s drew different pictures";
}

// Each menu screen started by name: a panel with golden buttons over the dimmed felt, in a 16:9
// and in an 800 x 600 window (drawn content, not a golden image).
TEST_F(WindowProgramTest, EachScreenStartsByNameAndIsDrawn) {
    struct Size {
        int w, h;
    };
    for (const char* screen : {"main-menu", "statistics", "achievements", "settings"}) {
        for (const Size size : {Size{1280, 720}, Size{800, 600}}) {
            SCOPED_TRACE(std::string(screen) + " " + std::to_string(size.w));
            const fs::path shot = dir / (std::string(screen) + ".png");
            const RunResult run = RunProgram({"--screen", screen, "--screenshot", shot.string(), "--after", "1",
                                              "--width", std::to_string(size.w), "--height", std::to_string(size.h)},
                                             Offscreen(), dir);
            ASSERT_EQ(run.exitCode, 0) << run.err;
            SDL_Surface* loaded = IMG_Load(shot.c_str());
            ASSERT_NE(loaded, nullptr) << IMG_GetError();
            SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
            ASSERT_NE(image, nullptr);
            int golden = 0, light = 0;
            for (int y = 0; y < image->h; ++y) {
                for (int x = 0; x < image->w; ++x) {
                    const auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
                    if (p[0] > 200 && p[1] > 140 && p[2] < 110) ++golden;         // the buttons
                    if (p[0] > 220 && p[1] > 220 && p[2] > 190) ++light;          // the labels
                }
            }
            const int area = image->w * image->h;
            SDL_FreeSurface(image);
            EXPECT_GT(golden, area / 100) << "buttons drawn";
            EXPECT_GT(light, area / 2000) << "texts drawn";
        }
    }
}

// The exit codes a script can rely on: 2 for a bad command line, 1 when no window can open.
TEST_F(WindowProgramTest, BadArgumentsAndNoDisplayAreReportedWithTheirExitCodes) {
    struct Case {
        std::vector<std::string> args;
        bool offscreen;
        int exitCode;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"--bogus"}, true, 2, "unknown option '--bogus'"},
        {{"--width"}, true, 2, "--width needs a value"},
        {{"--width", "12x"}, true, 2, "--width takes a whole number"},
        {{"--height", "100"}, true, 2, "--height takes a whole number"},
        {{"--screenshot", "x.png", "--after", "-1"}, true, 2, "--after takes seconds"},
        {{"--after", "2"}, true, 2, "--after needs --screenshot"},
        {{"--screen", "lobby"}, true, 2, "--screen takes table, main-menu"},
        // A real window without any display.
        {{}, false, 1, "cannot open the game's window"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> env = c.offscreen ? Offscreen()
                                                   : std::vector<std::string>{"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                                                              "TOLVAR_DATA_DIR=" + data.string()};
        const RunResult run = RunProgram(c.args, env, dir);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.message << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

TEST_F(WindowProgramTest, HelpAndVersionNeedNoWindow) {
    EXPECT_EQ(RunProgram({"--help"}, {}, dir).exitCode, 0);
    EXPECT_EQ(RunProgram({"--version"}, {}, dir).exitCode, 0);
}

}  // namespace
