/*
 * Exercises the preference store against real SQLite files, mostly by writing through one store
 * and reading through another on the same path. Raw SQLite connections play the second process or
 * the hand edit: they hold locks, plant odd rows and count what was stored. A store that cannot
 * use its file is expected to keep working in memory, to say so in the log and to answer false
 * from IsPersistent. Tests that need a lock must release it before they reopen the file to see
 * what is on disk.
 */
#include "engine/io/SqlitePreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/io/FileIo.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "support/TempFolder.h"

namespace tolvar {
namespace {

using namespace std::string_literals;

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder_.Path().empty());
        dir_ = folder_.Path();
        file_ = dir_ / "prefs.sqlite";
    }

    // A second connection, as another process or a hand edit would have.
    sqlite3* OpenRaw() {
        // The caller closes the connection. SQLite creates the database when the file is missing,
        // and some tests rely on that to get in before the store does.
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
        return db;
    }
    void Exec(sqlite3* db, const char* sql) {
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }

    TempFolder folder_{"tolvar-prefs"};
    std::filesystem::path dir_;
    std::filesystem::path file_;
};

TEST_F(SqlitePreferenceStoreTest, MissingKeyOrAnotherTypeGivesTheDefault) {
    SqlitePreferenceStore store(file_);
    ASSERT_TRUE(store.IsPersistent());
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_EQ(store.GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("missing", "dflt"), "dflt");

    store.SetInt("i", 3);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "text");
    // An entry answers just for the type it was stored as: the integer 3 is neither converted to
    // 3.0 nor to "3", and the default comes back instead.
    EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("i", "x"), "x");
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.GetFloat("s", -1.0f), -1.0f);

    // Setting another type replaces the entry.
    store.SetString("i", "now text");
    EXPECT_EQ(store.GetInt("i", -1), -1);
    // One key holds one entry whatever its type, so the integer stored earlier is gone and not
    // hidden behind the text.
    EXPECT_EQ(store.GetString("i"), "now text");
}

TEST_F(SqlitePreferenceStoreTest, EveryWriteIsCommittedAndSurvivesReopening) {
    {
        SqlitePreferenceStore store(file_);
        store.SetInt("GeneralStats.GameWin", 5);
        // The lowest int checks that the sign and the full 32-bit range survive storage.
        store.SetInt("negative", std::numeric_limits<int>::min());
        store.SetFloat("volume", 0.75f);
        store.SetString("name", "Player");
        store.SetString("gone", "x");
        store.DeleteKey("gone");

        // Committed when the call returns: a second connection sees it while the first is open.
        SqlitePreferenceStore other(file_);
        EXPECT_EQ(other.GetInt("GeneralStats.GameWin"), 5);
    }
    SqlitePreferenceStore store(file_);
    EXPECT_EQ(store.GetInt("GeneralStats.GameWin"), 5);
    EXPECT_EQ(store.GetInt("negative"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetFloat("volume"), 0.75f);
    EXPECT_EQ(store.GetString("name"), "Player");
    EXPECT_FALSE(store.HasKey("gone"));

    store.DeleteAll();
    // Opened while the first store still exists, so the deletion has to be committed already, not
    // left for closing.
    SqlitePreferenceStore again(file_);
    EXPECT_FALSE(again.HasKey("name"));
}

TEST_F(SqlitePreferenceStoreTest, AGroupOfWritesIsReadAtOnceAndCommitsTogetherAtItsEnd) {
    {
        SqlitePreferenceStore store(file_);
        store.BeginGroup();
        ASSERT_TRUE(store.InGroup());
        store.SetInt("a", 1);
        store.SetString("b", "two");
        store.DeleteKey("b");
        store.SetFloat("c", 3.5f);
        // Reads through the same store see the group's own writes, including the deletion of b,
        // before anything is committed.
        EXPECT_EQ(store.GetInt("a"), 1);
        EXPECT_FALSE(store.HasKey("b"));
        {
            SqlitePreferenceStore other(file_);  // not committed yet
            EXPECT_FALSE(other.HasKey("a"));
        }
        store.EndGroup();
        EXPECT_FALSE(store.InGroup());
        SqlitePreferenceStore other(file_);
        EXPECT_EQ(other.GetInt("a"), 1);
        EXPECT_EQ(other.GetFloat("c"), 3.5f);

        // Afterwards every write commits alone again; a group left open commits as the store closes.
        store.SetInt("d", 4);
        // This connection was opened before d was written and still sees it, so reads reach the
        // database and not a copy taken at opening.
        EXPECT_EQ(other.GetInt("d"), 4);
        store.BeginGroup();
        // The group is left open on purpose: leaving the block destroys the store, which has to
        // commit e.
        store.SetInt("e", 5);
    }
    SqlitePreferenceStore store(file_);
    EXPECT_EQ(store.GetInt("e"), 5);
    EXPECT_TRUE(store.IsPersistent());
}

TEST_F(SqlitePreferenceStoreTest, AGroupWhoseFirstWriteIsLockedOutFallsBackToMemoryAsALoneWriteDoes) {
    // The short timeout bounds how long a write waits for the lock, so the test does not sit out
    // the default.
    SqlitePreferenceStore store(file_, /*busyTimeoutMs=*/50);
    store.SetInt("kept", 3);
    // A complete group first, so that there are committed values from a group to keep when the
    // next one fails.
    store.BeginGroup();
    store.SetInt("grouped", 9);
    store.EndGroup();
    store.BeginGroup();
    sqlite3* holder = OpenRaw();
    // Succeeds although the store has begun a group, so BeginGroup itself may not take the write
    // lock. The store meets the lock at its first write.
    Exec(holder, "BEGIN IMMEDIATE");
    LogCapture log;
    store.SetInt("locked out", 1);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(log.Contains("SetInt: database is locked"));
    // The fallback keeps what was on disk: values committed earlier, alone or in a group, can
    // still be read beside the new one.
    EXPECT_EQ(store.GetInt("grouped"), 9);
    EXPECT_EQ(store.GetInt("kept"), 3);
    EXPECT_EQ(store.GetInt("locked out"), 1);
    store.EndGroup();  // nothing left to commit: stays in memory
    EXPECT_EQ(store.GetInt("locked out"), 1);
    Exec(holder, "ROLLBACK");
    sqlite3_close(holder);
}

TEST_F(SqlitePreferenceStoreTest, KeysAndTextsOfAnyBytesRoundTripAsTheyAre) {
    // Quotes and SQL fragments would break a statement put together from text, zero bytes would
    // cut off a key treated as a C string, and the last key would fail a UTF-8 check. The empty
    // key is an ordinary key too.
    const std::string keys[] = {
        "it's",
        "say \"hi\"",
        "with spaces and\ttabs",
        "Ελληνικά 中文 🂡",
        "'; DROP TABLE prefs; --",
        "x' OR '1'='1",
        "a\0b"s,
        "a",  // must stay distinct from "a\0b"
        "",
        "\xff\xfe not UTF-8",
    };
    {
        SqlitePreferenceStore store(file_);
        int n = 0;
        for (const std::string& key : keys) {
            // Each key gets its own number from 1 to 10, so two keys that were merged would show
            // the wrong value and not merely a present one.
            store.SetInt(key, ++n);
            store.SetString(key + "#text", key);  // the texts carry the same awkward bytes
        }
    }
    SqlitePreferenceStore store(file_);
    int n = 0;
    for (const std::string& key : keys) {
        SCOPED_TRACE(::testing::PrintToString(key));
        EXPECT_EQ(store.GetInt(key, -1), ++n);
        EXPECT_EQ(store.GetString(key + "#text", "?"), key);
    }
    // Never stored, but it is the beginning of "a\0b" and equals "a" when cut at the zero byte, so
    // a sloppy comparison would find it.
    EXPECT_FALSE(store.HasKey("a\0"s));

    // The table is still there and holds exactly what was written.
    sqlite3* raw = OpenRaw();
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT count(*) FROM prefs", -1, &count, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    // Ten keys with a number and a text each make 20 rows. Fewer would mean merged keys.
    EXPECT_EQ(sqlite3_column_int(count, 0), 2 * static_cast<int>(std::size(keys)));
    sqlite3_finalize(count);
    sqlite3_close(raw);
}

TEST_F(SqlitePreferenceStoreTest, FloatsReadBackBitIdentical) {
    // These are values that a detour through decimal text or a conversion to double may alter: the
    // sign of zero, the smallest and largest magnitudes, and the payload and signalling bit of
    // NaNs.
    const float values[] = {
        0.1f,
        -0.0f,
        std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::max(),
        std::numeric_limits<float>::lowest(),
        std::numeric_limits<float>::infinity(),
        std::bit_cast<float>(0x7fc00123u),  // a NaN with a payload
        std::bit_cast<float>(0xffbfffffu),  // a negative signalling NaN
    };
    {
        SqlitePreferenceStore store(file_);
        for (std::size_t i = 0; i < std::size(values); ++i) store.SetFloat("f" + std::to_string(i), values[i]);
    }
    SqlitePreferenceStore store(file_);
    for (std::size_t i = 0; i < std::size(values); ++i) {
        // The default is none of the tested values, so a missing entry cannot pass for a correct
        // one.
        float back = store.GetFloat("f" + std::to_string(i), 12345.0f);
        // Compares bits, because a NaN is unequal even to itself and -0.0f equals 0.0f.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(values[i])) << "value " << i;
    }
}

TEST_F(SqlitePreferenceStoreTest, DamagedOrForeignFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::string content;  // empty: built below as a foreign SQLite database
    };
    const Case cases[] = {
        {"text", "this is not a database\n"},
        {"binary", "SQLite format 3\0garbage after a real-looking header............................"s +
                       std::string(4096, '\xA5')},
        {"foreign schema", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the database left by the previous case. The file moved aside stays, so from the
        // second case on the store has to replace an existing one.
        std::filesystem::remove(file_);
        std::string original = c.content;
        if (original.empty()) {
            sqlite3* raw = OpenRaw();
            // A valid database whose table has the expected name but other columns, so opening it
            // succeeds and just a look at the schema can tell that it is foreign.
            Exec(raw, "CREATE TABLE prefs(name TEXT, data TEXT); INSERT INTO prefs VALUES('a', 'b')");
            sqlite3_close(raw);
            // Read after the connection is closed, so that the bytes compared later are the
            // finished file.
            original = std::string(FileIo::Read(file_, 1 << 20).Text());
        } else {
            ASSERT_TRUE(FileIo::WriteAtomically(file_, original));
        }
        // A write-ahead log left by the damaged file must not be replayed into the new one.
        ASSERT_TRUE(FileIo::WriteAtomically(file_.string() + "-wal", std::string(64, 'w')));

        LogCapture log;
        {
            SqlitePreferenceStore store(file_);
            EXPECT_TRUE(store.IsPersistent());
            EXPECT_TRUE(log.Contains("moved it aside to 'prefs.sqlite.damaged'"))
                << ::testing::PrintToString(log.Lines());
            // The foreign table has a row named 'a', so the default shows that nothing was carried
            // over from it.
            EXPECT_EQ(store.GetInt("a", 9), 9);
            store.SetInt("fresh", 1);
        }
        // The damaged file must be kept byte for byte, so that its contents are not lost to the
        // user.
        EXPECT_EQ(FileIo::Read(dir_ / "prefs.sqlite.damaged", 1 << 20).Text(), original);
        SqlitePreferenceStore reopened(file_);
        EXPECT_TRUE(reopened.IsPersistent());
        // A second opening must accept the fresh file as it is, or each start would set the
        // preferences aside again.
        EXPECT_EQ(reopened.GetInt("fresh"), 1);
        EXPECT_FALSE(reopened.HasKey("a"));
    }
}

TEST_F(SqlitePreferenceStoreTest, HandEditedRowsOfTheWrongShapeGiveTheDefault) {
    { SqlitePreferenceStore create(file_); }
    sqlite3* raw = OpenRaw();
    // The columns are the key, the type (1 integer, 2 float, 3 text) and the value. Keys are cast
    // to BLOB because the store keeps them as blobs, and SQLite does not treat a text and a blob
    // as equal. The first value is 2 to the power of 32, which would turn into 0 if it were simply
    // cut to 32 bits.
    Exec(raw,
         "INSERT INTO prefs VALUES(CAST('big' AS BLOB), 1, 4294967296);"            // int out of 32-bit range
         "INSERT INTO prefs VALUES(CAST('txt' AS BLOB), 1, 'twelve');"              // int stored as text
         "INSERT INTO prefs VALUES(CAST('flt' AS BLOB), 2, 1.5);"                   // float not as its bits
         "INSERT INTO prefs VALUES(CAST('neg' AS BLOB), 2, -1);"                    // bits out of range
         "INSERT INTO prefs VALUES(CAST('str' AS BLOB), 3, NULL);"                  // text missing
         "INSERT INTO prefs VALUES(CAST('odd' AS BLOB), 99, 1);"                    // unknown type
         "INSERT INTO prefs VALUES(CAST('cli' AS BLOB), 3, 'typed in by hand');");  // TEXT is fine
    sqlite3_close(raw);

    SqlitePreferenceStore store(file_);
    EXPECT_EQ(store.GetInt("big", -1), -1);
    EXPECT_EQ(store.GetInt("txt", -1), -1);
    // Floats are stored as the integer value of their bits, so the real number 1.5 is refused
    // rather than taken as a float.
    EXPECT_EQ(store.GetFloat("flt", -1.0f), -1.0f);
    EXPECT_EQ(store.GetFloat("neg", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("str", "d"), "d");
    EXPECT_EQ(store.GetInt("odd", -1), -1);
    // HasKey asks just whether the row exists, so it can be true for an entry that no getter
    // accepts.
    EXPECT_TRUE(store.HasKey("odd"));
    EXPECT_EQ(store.GetString("cli"), "typed in by hand");
    EXPECT_TRUE(store.IsPersistent());
}

TEST_F(SqlitePreferenceStoreTest, LockedDatabaseFallsBackToMemoryAndTheGameGoesOn) {
    {
        SqlitePreferenceStore seed(file_);
        seed.SetInt("kept", 42);
    }
    // Opened before the lock is taken, so the failure comes from a write in the middle of a
    // session and not from opening.
    SqlitePreferenceStore store(file_, /*busyTimeoutMs=*/50);
    ASSERT_TRUE(store.IsPersistent());

    sqlite3* holder = OpenRaw();
    Exec(holder, "BEGIN IMMEDIATE");  // holds the write lock, as a second copy of the game mid-write

    LogCapture log;
    store.SetInt("new", 7);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(log.Contains("SetInt: database is locked"));
    EXPECT_EQ(store.GetInt("new"), 7);
    EXPECT_EQ(store.GetInt("kept"), 42);  // what was on disk is still readable this session
    // After the first failure, later writes of other types go to memory too and raise no further
    // error for the caller.
    store.SetString("later", "also in memory");
    EXPECT_EQ(store.GetString("later"), "also in memory");

    Exec(holder, "ROLLBACK");
    sqlite3_close(holder);
    SqlitePreferenceStore reopened(file_);
    EXPECT_EQ(reopened.GetInt("kept"), 42);  // nothing on disk was lost
}

TEST_F(SqlitePreferenceStoreTest, DatabaseLockedAtStartRunsInMemory) {
    sqlite3* holder = OpenRaw();
    // BEGIN EXCLUSIVE also shuts out readers, unlike the IMMEDIATE lock used above, so the store
    // cannot even load the existing values at its start.
    Exec(holder, "PRAGMA locking_mode=EXCLUSIVE; CREATE TABLE other(x); BEGIN EXCLUSIVE; INSERT INTO other VALUES(1)");

    LogCapture log;
    SqlitePreferenceStore store(file_, /*busyTimeoutMs=*/50);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(log.Contains("(database is locked); keeping preferences in memory"));
    store.SetInt("x", 1);
    EXPECT_EQ(store.GetInt("x"), 1);

    Exec(holder, "COMMIT");
    sqlite3_close(holder);
    // A lock is temporary. Moving the file aside here would take the preferences away from the
    // process that is using them.
    EXPECT_FALSE(FileIo::Exists(dir_ / "prefs.sqlite.damaged"));  // a locked file is not damaged
}

TEST_F(SqlitePreferenceStoreTest, UnusableLocationRunsInMemory) {
    // SQLite cannot open a folder as a database, which gives a failure that no waiting or retrying
    // would cure.
    std::filesystem::create_directory(file_);  // a folder where the file should be
    LogCapture log;
    SqlitePreferenceStore store(file_);
    EXPECT_FALSE(store.IsPersistent());
    store.SetFloat("f", 1.25f);
    EXPECT_EQ(store.GetFloat("f"), 1.25f);
    EXPECT_TRUE(log.Contains("keeping preferences in memory"));
}

// Runs `body` as a user who can read but not write the test's folder: as root (who may write
// anywhere) in a child process that drops to the unprivileged "nobody"; otherwise after taking
// the write permission away. The child's exit status is body's result.
int AsReaderOnly(const std::filesystem::path& dir, const std::function<int()>& body) {
    namespace fs = std::filesystem;
    // Permission bits do not hold back root, so taking them away works for an ordinary user only.
    if (::geteuid() != 0) {
        // Read and execute are needed to list the folder and open files in it. Without write
        // permission SQLite can create neither a journal nor any other file beside the database.
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
        const int result = body();
        // Restored before returning, because the folder's files could not be deleted otherwise.
        fs::permissions(dir, fs::perms::owner_all);
        return result;
    }
    // nobody must be able to reach and read the folder and its files, not write them.
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    for (const auto& entry : fs::directory_iterator(dir)) {
        // Root owns these files, so the write permission that stays with the owner gives nobody no
        // access.
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                          fs::perms::others_read);
    }
    const pid_t pid = ::fork();
    // The child leaves by _exit, so it runs neither the rest of the test program nor its exit
    // handlers. Its failed expectations would not reach the parent, which is why the body reports
    // through a number.
    if (pid == 0) {
        Log::SetStderrEnabled(false);
        // The group goes first: once the user id has been dropped, the process may no longer
        // change its group. 100 is kept for this failure, so a body must not return it.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // 101 stands for a child that did not exit normally, for example one ended by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

TEST_F(SqlitePreferenceStoreTest, AFolderThatCannotBeWrittenIsStillRead) {
    {
        SqlitePreferenceStore seed(file_);
        seed.SetInt("NumberofPlayers", 2);
        seed.SetString("name", "Ana");
    }
    // The body returns 0 for success and otherwise the number of the step that failed, which the
    // expectations below turn into messages.
    const int result = AsReaderOnly(dir_, [this] {
        SqlitePreferenceStore store(file_);
        if (store.IsPersistent()) return 1;
        if (store.GetInt("NumberofPlayers", 4) != 2 || store.GetString("name") != "Ana") return 2;
        // The reason is told apart from other faults, so that a caller can say that the folder
        // cannot be written.
        if (store.Fault() != WriteFault::NoAccess) return 3;
        store.SetInt("NumberofPlayers", 3);  // this session only
        // The changed value is readable in this session although it could not be stored.
        return store.GetInt("NumberofPlayers") == 3 ? 0 : 4;
    });
    EXPECT_NE(result, 100) << "could not drop to an unprivileged user";
    EXPECT_NE(result, 1) << "a folder that cannot be written was opened for writing";
    EXPECT_NE(result, 2) << "the stored values were not read";
    EXPECT_NE(result, 3) << "the fault is not 'cannot write'";
    EXPECT_EQ(result, 0);
    SqlitePreferenceStore reopened(file_);
    EXPECT_EQ(reopened.GetInt("NumberofPlayers"), 2);  // the file itself is untouched
}

TEST_F(SqlitePreferenceStoreTest, APersistentStoreHasNoFault) {
    SqlitePreferenceStore store(file_);
    // The counterpart to the NoAccess case: a store that reaches its file reports None.
    EXPECT_EQ(store.Fault(), WriteFault::None);
}

}  // namespace
}  // namespace tolvar
