/*
 * Covers the path from a URL to a started program: IsAllowed filters the text, Open builds the
 * argument list, and a spawner launches it. Most tests inject a recording spawner, so no browser
 * or mail program starts; the last one calls the default Spawn with a harmless command to see a
 * real process begin.
 */
#include "engine/platform/UrlOpener.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace tolvar {
namespace {

using namespace std::string_literals;

// Takes the place of the process launcher, noting each argument list and returning answer. Get
// captures this, so the object must stay in place and outlive the opener that uses it.
struct RecordingSpawner {
    std::vector<std::vector<std::string>> calls;
    OpenUrlResult answer{true, ""};

    UrlOpener::Spawner Get() {
        return [this](const std::vector<std::string>& argv) {
            calls.push_back(argv);
            return answer;
        };
    }
};

TEST(UrlOpener, AcceptsOnlyWebAndMailLinks) {
    for (std::string_view good : {"https://example.org/privacy", "http://example.org", "HTTPS://Example.org/a?b=c#d",
                                  "mailto:feedback@example.org?subject=Tolvar%20Feedback", "mailto:x@y"}) {
        EXPECT_TRUE(UrlOpener::IsAllowed(good)) << good;
    }
    for (std::string bad :
         {""s, "file:///etc/passwd"s, "javascript:alert(1)"s, "ftp://example.org"s, "/usr/bin/xterm"s, "--help"s,
          "example.org"s, "http:example.org"s, "http:///etc/passwd"s, "https://"s, "mailto:"s, "https://a b"s,
          "https://a\nb"s, "https://a\0b"s, "https://a\tb"s, "https://" + std::string(UrlOpener::kMaxUrlLength, 'a')}) {
        EXPECT_FALSE(UrlOpener::IsAllowed(bad)) << ::testing::PrintToString(bad);
    }
}

TEST(UrlOpener, PassesTheUrlAsOneArgumentWithoutAShell) {
    RecordingSpawner spawner;
    UrlOpener opener(spawner.Get());
    // Quotes, ';', '$(...)' and backticks mean nothing without a shell; they reach xdg-open verbatim.
    const std::string url = "https://example.org/?q=a;b&c=$(id)`id`'\"|x>y";
    EXPECT_TRUE(opener.Open(url));
    // Stops the test here on a wrong count, since calls[0] below would be out of range if nothing
    // was spawned.
    ASSERT_EQ(spawner.calls.size(), 1u);
    EXPECT_EQ(spawner.calls[0], (std::vector<std::string>{"xdg-open", url}));
}

TEST(UrlOpener, RefusedOrFailedOpensAreLoggedAndReportedFalse) {
    RecordingSpawner spawner;
    UrlOpener opener(spawner.Get());
    LogCapture log;
    OpenUrlResult refused = opener.Open("file:///etc/passwd");
    EXPECT_FALSE(refused);
    EXPECT_TRUE(spawner.calls.empty());
    EXPECT_TRUE(log.Contains("[UrlOpener] Open: refused 'file:///etc/passwd'"));

    // The opener's spawner reads answer at call time, so changing it here affects the opener
    // already built.
    spawner.answer = {false, "No such file or directory"};
    OpenUrlResult failed = opener.Open("mailto:a@b");
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.error, "No such file or directory");
    EXPECT_TRUE(log.Contains("cannot start xdg-open: No such file or directory"));
}

TEST(UrlOpener, DefaultSpawnerStartsTheProgramDirectly) {
    // `touch` stands in for xdg-open: through a shell the argument would create "a" and "b" in
    // the working folder; spawned directly it names one file with the metacharacters in it.
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvar-url-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real folder name from here
    // on.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path target = std::filesystem::path(pattern) / "a;touch b";
    ASSERT_TRUE(UrlOpener::Spawn({"touch", target.string()}));
    // The child may still be starting when Spawn returns, so this polls every 10 ms and gives up
    // after 500 tries, about 5 seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(target); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(std::filesystem::exists(target));
    EXPECT_FALSE(std::filesystem::exists("b"));
    std::filesystem::remove_all(pattern);

    OpenUrlResult missing = UrlOpener::Spawn({"tolvar-no-such-program"});
    EXPECT_FALSE(missing);
    EXPECT_FALSE(missing.error.empty());
}

}  // namespace
}  // namespace tolvar
