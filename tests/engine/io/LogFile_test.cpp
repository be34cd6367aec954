/*
 * Checks the file log sink through real files in a temporary folder that the fixture creates
 * before a test and deletes afterwards. A sink receives what goes through the global Log while it
 * is in scope, so the tests open it in an inner block, log, let the block end and only then read
 * the file back. Between them they cover the level filter, appending across sessions, rotation by
 * size, UTF-8 repair and a log path that cannot be opened.
 */
#include "engine/io/LogFile.h"

#include "engine/io/DataFolder.h"
#include "engine/io/FileIo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tolvar {
namespace {

namespace fs = std::filesystem;

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string, and it holds the real folder name afterwards.
        std::string pattern = (fs::temp_directory_path() / "tolvar-log-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // Log is global state: the switch is turned back on in TearDown, or later tests in the
        // same process would run without stderr output.
        Log::SetStderrEnabled(false);
    }
    void TearDown() override {
        Log::SetStderrEnabled(true);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Reads at most 4 MiB (1 << 22) and copies the text into a string that outlives the temporary
    // read result.
    std::string Contents(const char* name) const { return std::string(FileIo::Read(dir_ / name, 1 << 22).Text()); }

    fs::path dir_;
};

TEST_F(LogFileTest, AppendsLevelledLinesFromItsMinimumWhileInstalled) {
    {
        LogFile file(DataFolder(dir_), LogFile::kDefaultCapBytes, LogLevel::Info);
        ASSERT_TRUE(file.IsOpen()) << file.Error();
        Log::Debug("too detailed");
        Log::Info("错误当前玩家");
        Log::Error("[SaveAndRead] Read: broken");
    }
    Log::Error("after the sink is gone");
    {
        LogFile again{DataFolder(dir_)};  // appends to what is there
        Log::Warning("second session");
    }
    std::string text = Contents("tolvar.log");
    EXPECT_EQ(text.find("too detailed"), std::string::npos);
    EXPECT_NE(text.find("[info] 错误当前玩家\n"), std::string::npos);
    EXPECT_NE(text.find("[error] [SaveAndRead] Read: broken\n"), std::string::npos);
    EXPECT_EQ(text.find("after the sink is gone"), std::string::npos);
    EXPECT_NE(text.find("[warning] second session\n"), std::string::npos);
    // "YYYY-MM-DD HH:MM:SS.mmm [level] text"
    EXPECT_EQ(text[4], '-');
    // The date takes 10 characters, a space 1 and the time 8, so the dot is at index 19, the
    // milliseconds at 20 to 22 and the space before the level at 23.
    EXPECT_EQ(text[19], '.');
    EXPECT_EQ(text.substr(23, 2), " [");
}

TEST_F(LogFileTest, RotatesAtTheCapKeepingOneOlderFile) {
    const std::size_t cap = 2048;
    {
        LogFile file(DataFolder(dir_), cap);
        // A line is 78 to 80 bytes with its timestamp, level and line break, so 200 of them come
        // to nearly eight times the cap and force several rotations, not just one.
        for (int i = 0; i < 200; ++i) Log::Info("line " + std::to_string(i) + std::string(40, '.'));
        // One oversized entry is cut to fit rather than breaking the cap.
        Log::Info(std::string(10000, 'x'));
        Log::Info("last");
    }
    std::string current = Contents("tolvar.log");
    std::string older = Contents("tolvar.log.1");
    EXPECT_LE(current.size(), cap);
    EXPECT_LE(older.size(), cap);
    EXPECT_FALSE(older.empty());
    EXPECT_NE(current.find("last\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir_ / "tolvar.log.2"));
    // Whole lines only: every file ends with a line break.
    EXPECT_EQ(current.back(), '\n');
    EXPECT_EQ(older.back(), '\n');
}

TEST_F(LogFileTest, WritesOnlyValidUtf8) {
    struct Case {
        std::string in, out;
    };
    // U+FFFD in UTF-8. The expected outputs hold one of these for each rejected byte, not one per
    // broken sequence.
    const std::string r = "\xEF\xBF\xBD";
    const Case cases[] = {
        {"plain ascii", "plain ascii"},
        {"é 中 🂡", "é 中 🂡"},
        {"\x80", r},  // a lone continuation byte
        {"a\xC0\xAF"
         "b",
         "a" + r + r + "b"},                  // an overlong '/'
        {"\xED\xA0\x80", r + r + r},          // a UTF-16 surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},  // past U+10FFFF
        {"cut \xE2\x82", "cut " + r + r},     // truncated at the end
        {"\xFF", r},
    };
    for (const Case& c : cases) {
        std::string out;
        LogFile::AppendValidUtf8(out, c.in);
        EXPECT_EQ(out, c.out) << ::testing::PrintToString(c.in);
    }
}

TEST_F(LogFileTest, UnopenableFileIsReportedAndInstallsNothing) {
    fs::create_directory(dir_ / "tolvar.log");  // a folder in the way
    LogFile file{DataFolder(dir_)};
    EXPECT_FALSE(file.IsOpen());
    EXPECT_NE(file.Error().find("tolvar.log"), std::string::npos);
    Log::Info("goes nowhere, and nothing breaks");
}

}  // namespace
}  // namespace tolvar
