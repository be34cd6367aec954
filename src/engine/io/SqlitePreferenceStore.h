#pragma once
// The player's preference store: one small SQLite database ("prefs.sqlite" in the data folder).
//
// Table prefs(key BLOB PRIMARY KEY, type INTEGER, value) WITHOUT ROWID. Keys and texts are bound
// as blobs with their exact length, so any bytes (quotes, NULs, invalid UTF-8) round-trip and
// nothing is ever spliced into SQL. Floats are stored as their 32-bit pattern in an INTEGER:
// a REAL column would turn NaN into NULL and may fold -0.0 into 0.
//
// Durability: WAL with synchronous=FULL. Each write is its own autocommit transaction, fsynced
// into the WAL before the call returns; a rollback journal with FULL would be as durable but
// costs three fsyncs per write (journal, database, journal removal) against WAL's one, and the
// game writes a counter at every snapshot. Writes between BeginGroup and EndGroup are one
// transaction, synced once at its end: the start-up's first defaults, a few dozen writes on
// a first run, cost one sync instead of one each (lost together, should the game die first).
//
// Never fails the game: a damaged or foreign file is moved aside to "prefs.sqlite.damaged" and a
// fresh store starts; a database locked past the busy timeout, a full disk or a read-only folder
// switches the store to memory for the rest of the session (with what could still be read), and
// each of these writes one clear log line and sets Fault(). A store that cannot be opened for
// writing (a folder the player cannot write) is still read: the session starts from its values.
// Main thread only.

#include "engine/core/PreferenceStore.h"
#include "engine/io/FileIo.h"

#include <filesystem>
#include <memory>
#include <string_view>

struct sqlite3_stmt;

namespace tolvar {

class DataFolder;

class SqlitePreferenceStore final : public PreferenceStore {
public:
    static constexpr std::string_view kFileName = "prefs.sqlite";
    static constexpr std::string_view kDamagedSuffix = ".damaged";
    static constexpr int kDefaultBusyTimeoutMs = 1000;

    explicit SqlitePreferenceStore(std::filesystem::path file, int busyTimeoutMs = kDefaultBusyTimeoutMs);
    // "prefs.sqlite" inside the folder.
    static std::unique_ptr<SqlitePreferenceStore> OpenIn(const DataFolder& folder);

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    // False once the store runs on its in-memory fallback (values then last only this session).
    bool IsPersistent() const;
    // Why it runs on the fallback (None while it is persistent): what the player is told.
    WriteFault Fault() const { return fault_; }
    const std::filesystem::path& File() const { return file_; }

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    // Writes from here to EndGroup commit together (reads see them at once). Not nested; on
    // the memory fallback, or when the transaction cannot start, writes commit one by one.
    void BeginGroup();
    void EndGroup();
    bool InGroup() const { return inGroup_; }

private:
    struct Database;
    enum class OpenOutcome { Ok, Damaged, Unavailable };

    OpenOutcome TryOpen();
    // Reads what a database that cannot be opened for writing holds into the memory store.
    bool LoadReadOnly();
    static bool CopyRows(sqlite3_stmt* all, MemoryPreferenceStore& into);
    static WriteFault FaultOf(const Database& db);
    void MoveDamagedAside();
    // Copies what can still be read into memory, closes the database and logs why.
    void FallBackToMemory(std::string_view operation, std::string_view why) const;
    // Runs `use(Database&)` (an SQLite result code back); on an error falls back to memory once
    // the statement is released. False when the caller must use the memory store instead.
    template <class Use>
    bool WithDatabase(std::string_view operation, Use&& use) const;

    std::filesystem::path file_;
    int busyTimeoutMs_;
    // Mutable: reads step cached statements, and a failed read may switch to the fallback.
    mutable std::unique_ptr<Database> db_;  // null once on the fallback
    mutable MemoryPreferenceStore memory_;
    mutable WriteFault fault_ = WriteFault::None;
    bool inGroup_ = false;
};

}  // namespace tolvar
