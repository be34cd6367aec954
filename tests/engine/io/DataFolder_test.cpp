/*
 * Exercises where the game's data folder is found, how it is created, and how files in it are
 * read, replaced, moved aside and removed. Most tests run against a fresh temporary folder from
 * the fixture, act through DataFolder or FileIo, then check return values, captured log text and
 * the directory listing, where a stray name is a failure. Two tests fork a child to do the
 * writing, since a file-size limit and SIGKILL act on a whole process; the parent then inspects
 * what the child left on disk.
 */
#include "engine/io/DataFolder.h"

#include "engine/core/Log.h"
#include "engine/io/FileIo.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <chrono>
#include <random>
#include <sys/wait.h>

namespace tolvar {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string, and the same string afterwards holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "tolvar-data-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Names in the folder other than the given ones: leftovers such as temporary files.
    std::vector<std::string> Leftovers(std::initializer_list<std::string> expected) const {
        std::vector<std::string> extra;
        // The iterator does not descend into subfolders and its order is unspecified, so callers
        // compare the result with an empty list. An expected name that is absent is not reported
        // here.
        for (const auto& entry : fs::directory_iterator(dir_)) {
            std::string name = entry.path().filename().string();
            if (std::find(expected.begin(), expected.end(), name) == expected.end()) extra.push_back(name);
        }
        return extra;
    }

    fs::path dir_;
};

// The returned lookup owns its map, so it stays valid after the caller's temporary is gone. An
// absent name gives nullopt while a name mapped to "" gives an empty string, so Resolve can be
// tested on both.
DataFolder::EnvLookup Env(std::map<std::string, std::string> vars) {
    return [vars = std::move(vars)](const char* name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

// Each row gives the variables, the home folder from the account entry and the expected result. In
// the last row HOME is empty and the account has no home either, so there is no folder to return.
TEST(DataFolderResolve, FollowsTheOrderOfTheEnvironment) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> env;
        std::optional<std::string> passwdHome;
        std::optional<fs::path> expected;
    };
    const Case cases[] = {
        {"explicit folder wins",
         {{"TOLVAR_DATA_DIR", "/srv/t"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}},
         {},
         "/srv/t"},
        {"empty explicit is unset",
         {{"TOLVAR_DATA_DIR", ""}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}},
         {},
         "/x/tolvar"},
        {"XDG before HOME", {{"XDG_DATA_HOME", "/x/"}, {"HOME", "/h"}}, {}, "/x/tolvar"},
        {"relative XDG is ignored", {{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}}, {}, "/h/.local/share/tolvar"},
        {"HOME", {{"HOME", "/home/p"}}, "/elsewhere", "/home/p/.local/share/tolvar"},
        {"account entry when HOME is unset", {}, "/home/acct", "/home/acct/.local/share/tolvar"},
        {"nothing at all", {{"HOME", ""}}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // The HOME row supplies /elsewhere here but expects a path under /home/p, which shows that
        // this fallback must not override a HOME that is set.
        auto fallback = [&] { return c.passwdHome; };
        EXPECT_EQ(DataFolder::Resolve(Env(c.env), fallback), c.expected) << c.what;
    }
    // A relative explicit folder is taken from the working folder.
    EXPECT_EQ(DataFolder::Resolve(Env({{"TOLVAR_DATA_DIR", "d"}})), (fs::current_path() / "d").lexically_normal());
}

TEST_F(DataFolderTest, CreatesMissingFoldersPrivate) {
    DataFolder folder(dir_ / "a" / "b" / "tolvar");
    ASSERT_TRUE(folder.Create());
    // The two parents did not exist either, so they must come out as private as the last folder.
    for (const fs::path& p : {dir_ / "a", dir_ / "a" / "b", dir_ / "a" / "b" / "tolvar"}) {
        struct stat st {};
        ASSERT_EQ(::stat(p.c_str(), &st), 0);
        // The mask drops the file-type bits of st_mode and leaves the permission bits.
        EXPECT_EQ(st.st_mode & 0777, 0700u) << p;
    }
    EXPECT_TRUE(folder.Create());  // again: nothing to do

    // A regular file now stands in the way, first as the folder itself and then as a parent of it.
    // Both must fail and be logged.
    ASSERT_TRUE(FileIo::WriteAtomically(dir_ / "file", "x"));
    LogCapture log;
    EXPECT_FALSE(DataFolder(dir_ / "file").Create());
    EXPECT_FALSE(DataFolder(dir_ / "file" / "sub").Create());
    EXPECT_TRUE(log.Contains("[DataFolder] Create"));
}

TEST_F(DataFolderTest, OnlyPlainNamesAddressFiles) {
    for (std::string_view good : {"GameData", "prefs.sqlite", "tolvar.log.1", ".hidden", "name with spaces"}) {
        EXPECT_TRUE(DataFolder::IsValidName(good)) << good;
    }
    LogCapture log;
    DataFolder folder(dir_);
    // The s suffix matters for the last entry: it keeps the NUL and the b after it, where a plain
    // C string would end at "a", a valid name. "x..y" shows that two dots are refused even in the
    // middle of a name, while "tolvar.log.1" above passes.
    for (std::string bad : {""s, "."s, ".."s, "../x"s, "a/b"s, "/etc/passwd"s, "x..y"s, "a\0b"s}) {
        EXPECT_FALSE(DataFolder::IsValidName(bad)) << bad;
        EXPECT_FALSE(folder.PathOf(bad)) << bad;
        EXPECT_FALSE(folder.WriteAtomically(bad, "x")) << bad;
    }
    EXPECT_TRUE(log.Contains("refused file name"));
    EXPECT_EQ(Leftovers({}), std::vector<std::string>{});
}

TEST_F(DataFolderTest, AtomicWriteReplacesTheWholeFile) {
    DataFolder folder(dir_);
    // The long content comes first, so that an overwrite without truncation would leave 9995 old
    // bytes behind "short".
    ASSERT_TRUE(folder.WriteAtomically("GameData", std::string(10000, 'a')));
    ASSERT_TRUE(folder.WriteAtomically("GameData", "short"));
    EXPECT_EQ(folder.Read("GameData", 1 << 20).Text(), "short");

    struct stat st {};
    ASSERT_EQ(::stat((dir_ / "GameData").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ::chmod((dir_ / "GameData").c_str(), 0640);
    ASSERT_TRUE(folder.WriteAtomically("GameData", "kept mode"));
    // The file is looked up again by path, because a replacement may be a different inode. The
    // 0640 set by chmod must carry over to it instead of falling back to 0600.
    ASSERT_EQ(::stat((dir_ / "GameData").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    // Empty content is a valid file and must read back as Ok, not as missing.
    ASSERT_TRUE(folder.WriteAtomically("Empty", ""));
    EXPECT_TRUE(folder.Read("Empty", 10).Ok());
    EXPECT_EQ(Leftovers({"GameData", "Empty"}), std::vector<std::string>{});
}

TEST_F(DataFolderTest, FailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    for (AtomicWriteStage stage : {AtomicWriteStage::TempWritten, AtomicWriteStage::TempSynced}) {
        SCOPED_TRACE(static_cast<int>(stage));
        DataFolder folder(dir_);
        // The old save has to be written before the hook is set, since the hook makes later writes
        // through this folder object fail.
        ASSERT_TRUE(folder.WriteAtomically("GameData", "old save"));
        // Returning false at the chosen stage abandons the write there. With TempWritten the first
        // stage already fails; with TempSynced the hook lets TempWritten pass and stops the next
        // one.
        folder.SetWriteHookForTests([stage](AtomicWriteStage at) { return at != stage; });

        LogCapture log;
        EXPECT_FALSE(folder.WriteAtomically("GameData", "new save that never lands"));
        EXPECT_TRUE(log.Contains("[DataFolder] WriteAtomically: cannot"));
        EXPECT_EQ(folder.Read("GameData", 100).Text(), "old save");
        // A first write that fails leaves no file at all.
        EXPECT_FALSE(folder.WriteAtomically("NewFile", "x"));
        EXPECT_FALSE(folder.Exists("NewFile"));
        EXPECT_EQ(Leftovers({"GameData"}), std::vector<std::string>{});
    }
}

TEST_F(DataFolderTest, ShortWriteOnAFullDiskIsReportedAsFailure) {
    // The file-size limit makes write() stop part-way (EFBIG), as a full disk would; in a child
    // process so the limit cannot leak into the other tests.
    DataFolder folder(dir_);
    ASSERT_TRUE(folder.WriteAtomically("GameData", "old save"));
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limit are both 4096 bytes, so the 100000-byte write cannot complete.
        // SIGXFSZ is ignored above because its default action would kill the child before write()
        // could return EFBIG.
        rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        Log::SetStderrEnabled(false);
        WriteFault fault = WriteFault::None;
        // The exit code carries the result to the parent: 1 for a claimed success, 0 for a failure
        // reported as NoSpace, 2 for any other fault. _exit skips the exit handlers and stream
        // flushing inherited from the test runner.
        bool ok = folder.WriteAtomically("GameData", std::string(100000, 'n'), &fault);
        ::_exit(ok ? 1 : fault == WriteFault::NoSpace ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // A child killed by a signal has no exit status, so this must hold before WEXITSTATUS is used.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 1) << "the short write was reported as success";
    EXPECT_NE(WEXITSTATUS(status), 2) << "the short write was not reported as a full disk";
    EXPECT_EQ(folder.Read("GameData", 100).Text(), "old save");
    EXPECT_EQ(Leftovers({"GameData"}), std::vector<std::string>{});
}

TEST_F(DataFolderTest, ReadIsBoundedAndRefusesWhatIsNotAFile) {
    DataFolder folder(dir_);
    ASSERT_TRUE(folder.WriteAtomically("Big", std::string(1001, 'b')));
    // The limit is inclusive: 1001 bytes pass at 1001. At 1000 the read is refused outright, with
    // no truncated bytes handed back.
    EXPECT_EQ(folder.Read("Big", 1001).bytes.size(), 1001u);
    FileReadResult big = folder.Read("Big", 1000);
    EXPECT_EQ(big.status, FileStatus::TooLarge);
    EXPECT_TRUE(big.bytes.empty());

    EXPECT_EQ(folder.Read("Missing", 10).status, FileStatus::Missing);

    fs::create_directory(dir_ / "Folder");
    EXPECT_EQ(folder.Read("Folder", 10).status, FileStatus::NotRegular);
    // A FIFO planted where the save should be must not block the read forever.
    ASSERT_EQ(::mkfifo((dir_ / "Fifo").c_str(), 0600), 0);
    // Opening a FIFO for reading normally waits for a writer, and there is none here, so a
    // blocking open would hang the test.
    EXPECT_EQ(folder.Read("Fifo", 10).status, FileStatus::NotRegular);
}

TEST_F(DataFolderTest, MoveAsideReplacesAnOlderOneAndRemoveIsIdempotent) {
    DataFolder folder(dir_);
    ASSERT_TRUE(folder.WriteAtomically("GameData", "first damaged"));
    ASSERT_TRUE(folder.MoveAside("GameData", "GameData.damaged"));
    ASSERT_TRUE(folder.WriteAtomically("GameData", "second damaged"));
    ASSERT_TRUE(folder.MoveAside("GameData", "GameData.damaged"));
    EXPECT_FALSE(folder.Exists("GameData"));
    EXPECT_EQ(folder.Read("GameData.damaged", 100).Text(), "second damaged");
    // The move above already took GameData away, so a missing source counts as failure, unlike
    // Remove below, where a missing file is success.
    EXPECT_FALSE(folder.MoveAside("GameData", "x"));  // nothing to move

    EXPECT_TRUE(folder.Remove("GameData.damaged"));
    EXPECT_FALSE(folder.Exists("GameData.damaged"));
    EXPECT_TRUE(folder.Remove("GameData.damaged"));
}

TEST_F(DataFolderTest, OnlyARegularFileIsReplaced) {
    ASSERT_TRUE(DataFolder(dir_).WriteAtomically("Plain", "plain"));
    ASSERT_EQ(::mkfifo((dir_ / "Fifo").c_str(), 0600), 0);
    fs::create_directory(dir_ / "Folder");
    // A relative link target is resolved from the link's own folder, so this leads to dir_ /
    // "Plain" whatever the working folder is.
    fs::create_symlink("Plain", dir_ / "LinkToPlain");
    fs::create_symlink("/dev/null", dir_ / "LinkToDevice");
    // LoopA and LoopB point at each other, so following either one never reaches a file.
    fs::create_symlink("LoopB", dir_ / "LoopA");
    fs::create_symlink("LoopA", dir_ / "LoopB");
    fs::create_symlink("NotYet", dir_ / "Dangling");
    const struct {
        fs::path path;
        std::optional<fs::path> follow;  // where a write under Follow lands; nullopt: refused
        bool refusedUnderRefuse;
    } cases[] = {
        {dir_ / "Plain", dir_ / "Plain", false},
        {dir_ / "Missing", dir_ / "Missing", false},
        {dir_ / "Fifo", std::nullopt, true},
        {dir_ / "Folder", std::nullopt, true},
        {"/dev/null", std::nullopt, true},
        {dir_ / "LinkToPlain", dir_ / "Plain", true},
        {dir_ / "LinkToDevice", std::nullopt, true},
        {dir_ / "LoopA", std::nullopt, true},
        {dir_ / "Dangling", dir_ / "NotYet", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        std::string error;
        // Only the target is worked out here and nothing is created: Missing and NotYet are not in
        // the expected names at the end of the test, so creating either would show up there.
        const std::optional<fs::path> follow = FileIo::WriteTarget(c.path, LinkPolicy::Follow, &error);
        EXPECT_EQ(follow, c.follow) << error;
        if (!c.follow) {
            EXPECT_FALSE(error.empty());
        }
        EXPECT_EQ(!FileIo::WriteTarget(c.path, LinkPolicy::Refuse).has_value(), c.refusedUnderRefuse);
    }

    // A refused write changes nothing; a followed link stays a link and its file gets the bytes.
    WriteFault fault = WriteFault::None;
    EXPECT_FALSE(FileIo::WriteAtomically(dir_ / "Fifo", "x", nullptr, nullptr, LinkPolicy::Follow, &fault));
    EXPECT_EQ(fault, WriteFault::NotRegular);
    EXPECT_TRUE(fs::is_fifo(dir_ / "Fifo"));
    EXPECT_FALSE(FileIo::WriteAtomically(dir_ / "LinkToPlain", "x", nullptr, nullptr, LinkPolicy::Refuse));
    DataFolder folder(dir_);
    // DataFolder writes through links, unlike the Refuse call just above: the bytes land in Plain.
    ASSERT_TRUE(folder.WriteAtomically("LinkToPlain", "through the link"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "LinkToPlain"));
    EXPECT_EQ(folder.Read("Plain", 100).Text(), "through the link");
    EXPECT_FALSE(folder.WriteAtomically("LinkToDevice", "never"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "LinkToDevice"));
    // Removing a linked file removes what it leads to; the link stays for the next write.
    ASSERT_TRUE(folder.Remove("LinkToPlain"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "LinkToPlain"));
    EXPECT_FALSE(fs::exists(dir_ / "Plain"));
    // The link is dangling at this point, so the write has to create Plain anew.
    ASSERT_TRUE(folder.WriteAtomically("LinkToPlain", "again"));
    EXPECT_EQ(folder.Read("Plain", 100).Text(), "again");
    EXPECT_EQ(Leftovers({"Plain", "Fifo", "Folder", "LinkToPlain", "LinkToDevice", "LoopA", "LoopB", "Dangling"}),
              std::vector<std::string>{});
}

TEST_F(DataFolderTest, StaleTemporaryFilesAreRemovedAndLiveOnesKept) {
    DataFolder folder(dir_);
    ASSERT_TRUE(folder.WriteAtomically("GameData", "save"));
    // A temporary name is a dot, the file name, ".tmp-" and six characters. "toolong" has seven,
    // and the name without a leading dot does not match either, so both stay.
    ASSERT_TRUE(folder.WriteAtomically(".GameData.tmp-a1B2c3", "left by a kill"));
    ASSERT_TRUE(folder.WriteAtomically(".prefs.tmp-zzzzzz", "left by a kill"));
    ASSERT_TRUE(folder.WriteAtomically(".GameData.tmp-live00", "being written"));
    ASSERT_TRUE(folder.WriteAtomically(".GameData.tmp-toolong", "not ours"));
    ASSERT_TRUE(folder.WriteAtomically("GameData.tmp-abcdef", "not ours: no dot"));
    // The name fits the pattern, but a symlink must be left alone.
    fs::create_symlink(dir_ / "GameData", dir_ / ".Link.tmp-abcdef");
    // A writer still at work holds its lock.
    const int live = ::open((dir_ / ".GameData.tmp-live00").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(live, 0);
    // flock belongs to the open file description, so the cleanup, opening the file anew, meets a
    // held lock even within this same process.
    ASSERT_EQ(::flock(live, LOCK_EX), 0);

    // The two are the a1B2c3 and zzzzzz files.
    EXPECT_EQ(folder.RemoveStaleTemporaryFiles(), 2);
    ::close(live);
    EXPECT_EQ(Leftovers({"GameData", ".GameData.tmp-live00", ".GameData.tmp-toolong", "GameData.tmp-abcdef",
                         ".Link.tmp-abcdef"}),
              std::vector<std::string>{});
    EXPECT_EQ(folder.Read("GameData", 100).Text(), "save");
    EXPECT_EQ(FileIo::RemoveStaleTemporaryFiles(dir_ / "missing"), 0);
}

TEST(FileIoFault, ErrorsAreSortedIntoWhatThePlayerIsTold) {
    EXPECT_EQ(FileIo::FaultOf(ENOSPC), WriteFault::NoSpace);
    // An exhausted quota counts as a full disk.
    EXPECT_EQ(FileIo::FaultOf(EDQUOT), WriteFault::NoSpace);
    EXPECT_EQ(FileIo::FaultOf(EACCES), WriteFault::NoAccess);
    EXPECT_EQ(FileIo::FaultOf(EROFS), WriteFault::NoAccess);
    EXPECT_EQ(FileIo::FaultOf(EIO), WriteFault::Other);
}

TEST_F(DataFolderTest, AKillDuringAWriteLeavesTheOldFileOrTheNewOneWhole) {
    // The contents differ in letter and in length (1048577 and 524289 bytes), so a partial or
    // mixed file equals neither.
    const std::string a = "A" + std::string(1 << 20, 'a');
    const std::string b = "B" + std::string(1 << 19, 'b');
    DataFolder folder(dir_);
    // The fixed seed repeats the same delays on each run, though the point a kill hits still
    // depends on scheduling.
    std::mt19937 rng(2026);
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(folder.WriteAtomically("GameData", a));
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            Log::SetStderrEnabled(false);
            // The child never leaves this loop; the kill ends it. It starts with b because the
            // file already holds a.
            for (int i = 0;; ++i) folder.WriteAtomically("GameData", i % 2 == 0 ? b : a);
        }
        // The delay runs from 0 to 29999 microseconds, to spread the kills over different moments
        // of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 30000));
        ::kill(pid, SIGKILL);
        int status = 0;
        // Waiting makes sure the child is gone, and its file locks with it, before the file is
        // read and the leftovers are cleared.
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        const FileReadResult read = folder.Read("GameData", 2u << 20);
        ASSERT_TRUE(read.Ok()) << read.error;
        EXPECT_TRUE(read.Text() == a || read.Text() == b) << "a torn file of " << read.bytes.size() << " bytes";
        // What the kill left behind goes at the next start.
        folder.RemoveStaleTemporaryFiles();
        EXPECT_EQ(Leftovers({"GameData"}), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace tolvar
