#include "engine/io/SqlitePreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileIo.h"

#include <sqlite3.h>
#include <bit>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <cstdint>
#include <limits>
#include <string>

namespace tolvar {

namespace {

// Stored in the type column. Values never change: they are in players' files.
constexpr int kTypeInt = 1;
constexpr int kTypeFloat = 2;
constexpr int kTypeString = 3;
constexpr int kAnyType = 0;  // lookups only

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key BLOB PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

// sqlite3_bind_blob with a null pointer binds NULL, which an empty key or text must not become.
const char kEmpty[1] = {0};

void BindBytes(sqlite3_stmt* stmt, int index, std::string_view bytes) {
    sqlite3_bind_blob(stmt, index, bytes.empty() ? kEmpty : bytes.data(), static_cast<int>(bytes.size()),
                      SQLITE_STATIC);
}

// Resets and unbinds on scope exit: bindings are SQLITE_STATIC views of the caller's strings.
struct StatementUse {
    sqlite3_stmt* stmt;
    ~StatementUse() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Decoders shared by the getters and the copy into memory; false when the row does not hold a
// well-formed value of that type (an edited or foreign file), so the caller's default wins.
bool DecodeInt(sqlite3_stmt* stmt, int column, int* out) {
    if (sqlite3_column_type(stmt, column) != SQLITE_INTEGER) return false;
    sqlite3_int64 v = sqlite3_column_int64(stmt, column);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    *out = static_cast<int>(v);
    return true;
}

bool DecodeFloat(sqlite3_stmt* stmt, int column, float* out) {
    if (sqlite3_column_type(stmt, column) != SQLITE_INTEGER) return false;
    sqlite3_int64 v = sqlite3_column_int64(stmt, column);
    if (v < 0 || v > static_cast<sqlite3_int64>(std::numeric_limits<std::uint32_t>::max())) return false;
    *out = std::bit_cast<float>(static_cast<std::uint32_t>(v));
    return true;
}

bool DecodeString(sqlite3_stmt* stmt, int column, std::string* out) {
    int type = sqlite3_column_type(stmt, column);
    if (type != SQLITE_BLOB && type != SQLITE_TEXT) return false;
    const void* data = type == SQLITE_BLOB ? sqlite3_column_blob(stmt, column)
                                           : static_cast<const void*>(sqlite3_column_text(stmt, column));
    int size = sqlite3_column_bytes(stmt, column);
    out->assign(data ? static_cast<const char*>(data) : kEmpty, data ? static_cast<std::size_t>(size) : 0);
    return true;
}

void LogLine(LogLevel level, std::string_view operation, std::string_view text) {
    std::string line = "[SqlitePreferenceStore] ";
    line += operation;
    line += ": ";
    line += text;
    Log::Write(level, line);
}

}  // namespace

// The connection and its statements, prepared once and reused for every call.
struct SqlitePreferenceStore::Database {
    sqlite3* handle = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    sqlite3_stmt* selectAll = nullptr;
    std::string lastError;
    int lastCode = SQLITE_OK;
    int lastErrno = 0;  // the system's errno behind an I/O error

    ~Database() {
        for (sqlite3_stmt* stmt : {select, upsert, remove, removeAll, selectAll}) sqlite3_finalize(stmt);
        sqlite3_close_v2(handle);
    }

    int Fail(int rc) {
        lastError = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
        lastCode = rc;
        lastErrno = handle ? sqlite3_system_errno(handle) : 0;
        // "disk I/O error" alone does not tell a full disk from a failing one.
        if (lastErrno != 0) lastError += std::string(" (") + std::strerror(lastErrno) + ")";
        return rc;
    }

    // Runs a statement to completion; `firstText` receives column 0 of the first row.
    int Exec(const char* sql, std::string* firstText = nullptr) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr);
        if (rc != SQLITE_OK) return Fail(rc);
        bool first = true;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            if (first && firstText) {
                const unsigned char* text = sqlite3_column_text(stmt, 0);
                *firstText = text ? reinterpret_cast<const char*>(text) : "";
            }
            first = false;
        }
        if (rc != SQLITE_DONE) {
            Fail(rc);
            sqlite3_finalize(stmt);
            return rc;
        }
        sqlite3_finalize(stmt);
        return SQLITE_OK;
    }

    int Prepare(const char* sql, sqlite3_stmt** stmt) {
        int rc = sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        return rc == SQLITE_OK ? rc : Fail(rc);
    }

    // Looks a key up with the cached select; `decode(stmt)` reads the value column when the
    // stored type is `wantedType` (or any type for kAnyType). SQLITE_OK unless the database failed.
    template <class Decode>
    int Lookup(std::string_view key, int wantedType, Decode&& decode) {
        StatementUse use{select};
        BindBytes(select, 1, key);
        int rc = sqlite3_step(select);
        if (rc == SQLITE_ROW) {
            if (wantedType == kAnyType || sqlite3_column_int(select, 0) == wantedType) decode(select);
            return SQLITE_OK;
        }
        return rc == SQLITE_DONE ? SQLITE_OK : Fail(rc);
    }

    // Binds with `bind(stmt)` and runs one write statement; SQLITE_OK when it committed.
    template <class Bind>
    int Write(sqlite3_stmt* stmt, Bind&& bind) {
        StatementUse use{stmt};
        bind(stmt);
        int rc = sqlite3_step(stmt);
        return rc == SQLITE_DONE ? SQLITE_OK : Fail(rc);
    }
};

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file, int busyTimeoutMs)
    : file_(std::move(file)), busyTimeoutMs_(busyTimeoutMs) {
    OpenOutcome outcome = TryOpen();
    if (outcome == OpenOutcome::Damaged) {
        std::string why = db_ ? db_->lastError : std::string();
        db_.reset();
        MoveDamagedAside();
        if (!FileIo::Exists(file_)) {
            LogLine(LogLevel::Error, "Open",
                    "'" + file_.string() + "' is damaged or not a preference database (" + why +
                        "); moved it aside to '" + file_.filename().string() + std::string(kDamagedSuffix) +
                        "' and started with empty preferences");
            outcome = TryOpen();
        }
        if (outcome != OpenOutcome::Ok) outcome = OpenOutcome::Unavailable;
    }
    if (outcome != OpenOutcome::Ok) {
        std::string why = db_ && !db_->lastError.empty() ? db_->lastError : "cannot move the damaged file aside";
        fault_ = db_ ? FaultOf(*db_) : WriteFault::Other;
        db_.reset();
        // A folder or file that cannot be written can often still be read: the session goes on
        // with the player's values rather than the defaults.
        const bool read = outcome == OpenOutcome::Unavailable && LoadReadOnly();
        LogLine(LogLevel::Error, "Open",
                "cannot use '" + file_.string() + "' (" + why + "); keeping preferences in memory for this session" +
                    (read ? ", starting from the values it holds" : ""));
    }
}

WriteFault SqlitePreferenceStore::FaultOf(const Database& db) {
    // The system's reason, when there is one, says more than SQLite's code (a path too long
    // for SQLite is "cannot open" as much as a folder without write permission).
    if (db.lastErrno != 0) return FileIo::FaultOf(db.lastErrno);
    switch (db.lastCode & 0xff) {
        case SQLITE_FULL: return WriteFault::NoSpace;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH: return WriteFault::NoAccess;
        default: return WriteFault::Other;
    }
}

bool SqlitePreferenceStore::LoadReadOnly() {
    if (!FileIo::Exists(file_)) return false;
    // A database in write-ahead mode needs its shared-memory file even to be read; where that
    // cannot be made, the file is read as immutable (what a WAL not yet folded in holds is lost,
    // which is less than all of it).
    std::string uri = "file:";
    for (const unsigned char c : file_.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            static const char* kHex = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    for (const std::string& name : {uri, uri + "?immutable=1"}) {
        Database db;
        if (sqlite3_open_v2(name.c_str(), &db.handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
            continue;
        }
        if (db.Prepare("SELECT key, type, value FROM prefs", &db.selectAll) != SQLITE_OK) continue;
        if (CopyRows(db.selectAll, memory_)) return true;
    }
    return false;
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::OpenIn(const DataFolder& folder) {
    return std::make_unique<SqlitePreferenceStore>(folder.Root() / std::string(kFileName));
}

SqlitePreferenceStore::~SqlitePreferenceStore() { EndGroup(); }

void SqlitePreferenceStore::BeginGroup() {
    if (inGroup_ || !db_) return;
    // Deferred: the write lock is taken by the first write, which waits for it as a lone one does.
    inGroup_ = db_->Exec("BEGIN") == SQLITE_OK;
}

void SqlitePreferenceStore::EndGroup() {
    if (!inGroup_) return;
    inGroup_ = false;
    // Without the database (a write in the group failed) the memory store holds the values.
    WithDatabase("EndGroup", [](Database& db) { return db.Exec("COMMIT"); });
}

SqlitePreferenceStore::OpenOutcome SqlitePreferenceStore::TryOpen() {
    db_ = std::make_unique<Database>();
    Database& db = *db_;
    int rc = sqlite3_open_v2(file_.c_str(), &db.handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto classify = [&](int code) {
        db.Fail(code);
        return IsDamage(code) ? OpenOutcome::Damaged : OpenOutcome::Unavailable;
    };
    if (rc != SQLITE_OK) return classify(rc);
    sqlite3_extended_result_codes(db.handle, 1);
    sqlite3_busy_timeout(db.handle, busyTimeoutMs_);

    // The first statements read the header: a file that is not a database fails here.
    std::string mode;
    if ((rc = db.Exec("PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return classify(rc);
    if (mode != "wal") {
        // A file system without shared memory: the rollback journal with FULL is still durable.
        LogLine(LogLevel::Info, "Open", "write-ahead log unavailable, using journal mode '" + mode + "'");
    }
    if ((rc = db.Exec("PRAGMA synchronous=FULL")) != SQLITE_OK) return classify(rc);
    std::string check;
    if ((rc = db.Exec("PRAGMA quick_check", &check)) != SQLITE_OK) return classify(rc);
    if (check != "ok") {
        db.lastError = "integrity check: " + check;
        return OpenOutcome::Damaged;
    }
    if ((rc = db.Exec(kSchema)) != SQLITE_OK) return classify(rc);

    // A prefs table of another shape (a foreign file of the same name) fails to prepare with a
    // plain SQLITE_ERROR: it is not ours, so it is moved aside like a damaged one.
    auto prepare = [&](const char* sql, sqlite3_stmt** stmt) {
        int prc = db.Prepare(sql, stmt);
        if (prc == SQLITE_OK) return true;
        rc = prc;
        return false;
    };
    if (!prepare("SELECT type, value FROM prefs WHERE key = ?1", &db.select) ||
        !prepare("INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", &db.upsert) ||
        !prepare("DELETE FROM prefs WHERE key = ?1", &db.remove) || !prepare("DELETE FROM prefs", &db.removeAll) ||
        !prepare("SELECT key, type, value FROM prefs", &db.selectAll)) {
        if ((rc & 0xff) == SQLITE_ERROR) return OpenOutcome::Damaged;
        return classify(rc);
    }
    return OpenOutcome::Ok;
}

void SqlitePreferenceStore::MoveDamagedAside() {
    const std::string base = file_.string();
    const std::string aside = base + std::string(kDamagedSuffix);
    FileIo::Rename(base, aside);
    // A log or journal still there belongs to the damaged file; left in place it would be
    // replayed into the fresh database. (SQLite usually discards a WAL it cannot use on close.)
    for (const char* suffix : {"-wal", "-journal"}) {
        if (FileIo::Exists(base + suffix)) FileIo::Rename(base + suffix, aside + suffix);
    }
    FileIo::Remove(base + "-shm");
}

bool SqlitePreferenceStore::CopyRows(sqlite3_stmt* all, MemoryPreferenceStore& into) {
    StatementUse use{all};
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
        std::string key;
        if (!DecodeString(all, 0, &key)) continue;
        switch (sqlite3_column_int(all, 1)) {
            case kTypeInt: {
                int v;
                if (DecodeInt(all, 2, &v)) into.SetInt(key, v);
                break;
            }
            case kTypeFloat: {
                float v;
                if (DecodeFloat(all, 2, &v)) into.SetFloat(key, v);
                break;
            }
            case kTypeString: {
                std::string v;
                if (DecodeString(all, 2, &v)) into.SetString(key, v);
                break;
            }
            default: break;
        }
    }
    return rc == SQLITE_DONE;
}

void SqlitePreferenceStore::FallBackToMemory(std::string_view operation, std::string_view why) const {
    if (!db_) return;
    const std::string reason(why);  // `why` may point into the database about to be closed
    // Keep what is still readable so the session goes on with the player's values.
    CopyRows(db_->selectAll, memory_);
    fault_ = FaultOf(*db_);
    db_.reset();
    LogLine(LogLevel::Error, operation,
            reason + " ('" + file_.string() + "'); keeping preferences in memory for this session");
}

bool SqlitePreferenceStore::IsPersistent() const { return db_ != nullptr; }

template <class Use>
bool SqlitePreferenceStore::WithDatabase(std::string_view operation, Use&& use) const {
    if (!db_) return false;
    if (use(*db_) == SQLITE_OK) return true;
    FallBackToMemory(operation, db_->lastError);
    return false;
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    bool found = false;
    if (WithDatabase("HasKey",
                     [&](Database& db) { return db.Lookup(key, kAnyType, [&](sqlite3_stmt*) { found = true; }); })) {
        return found;
    }
    return memory_.HasKey(key);
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    int result = defaultValue;
    auto decode = [&](sqlite3_stmt* stmt) { DecodeInt(stmt, 1, &result); };
    if (WithDatabase("GetInt", [&](Database& db) { return db.Lookup(key, kTypeInt, decode); })) return result;
    return memory_.GetInt(key, defaultValue);
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    float result = defaultValue;
    auto decode = [&](sqlite3_stmt* stmt) { DecodeFloat(stmt, 1, &result); };
    if (WithDatabase("GetFloat", [&](Database& db) { return db.Lookup(key, kTypeFloat, decode); })) return result;
    return memory_.GetFloat(key, defaultValue);
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::string result(defaultValue);
    auto decode = [&](sqlite3_stmt* stmt) {
        if (!DecodeString(stmt, 1, &result)) result = defaultValue;
    };
    if (WithDatabase("GetString", [&](Database& db) { return db.Lookup(key, kTypeString, decode); })) return result;
    return memory_.GetString(key, defaultValue);
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    auto bind = [&](sqlite3_stmt* stmt) {
        BindBytes(stmt, 1, key);
        sqlite3_bind_int(stmt, 2, kTypeInt);
        sqlite3_bind_int64(stmt, 3, value);
    };
    if (!WithDatabase("SetInt", [&](Database& db) { return db.Write(db.upsert, bind); })) memory_.SetInt(key, value);
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    auto bind = [&](sqlite3_stmt* stmt) {
        BindBytes(stmt, 1, key);
        sqlite3_bind_int(stmt, 2, kTypeFloat);
        sqlite3_bind_int64(stmt, 3, static_cast<sqlite3_int64>(std::bit_cast<std::uint32_t>(value)));
    };
    if (!WithDatabase("SetFloat", [&](Database& db) { return db.Write(db.upsert, bind); }))
        memory_.SetFloat(key, value);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    auto bind = [&](sqlite3_stmt* stmt) {
        BindBytes(stmt, 1, key);
        sqlite3_bind_int(stmt, 2, kTypeString);
        BindBytes(stmt, 3, value);
    };
    if (!WithDatabase("SetString", [&](Database& db) { return db.Write(db.upsert, bind); })) {
        memory_.SetString(key, value);
    }
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    auto bind = [&](sqlite3_stmt* stmt) { BindBytes(stmt, 1, key); };
    if (!WithDatabase("DeleteKey", [&](Database& db) { return db.Write(db.remove, bind); })) memory_.DeleteKey(key);
}

void SqlitePreferenceStore::DeleteAll() {
    auto bind = [](sqlite3_stmt*) {};
    if (!WithDatabase("DeleteAll", [&](Database& db) { return db.Write(db.removeAll, bind); })) memory_.DeleteAll();
}

}  // namespace tolvar
