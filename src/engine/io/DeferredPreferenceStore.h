#pragma once
// The preference store of a first run while its file is still being made on another thread
// (creating the database takes a few disk syncs, which a busy disk can stretch to tens of
// milliseconds): the game starts at once instead of waiting for them. Until the store
// arrives, reads and writes go to memory, which starts empty as a new store does; as soon as
// it has arrived (looked for at each call) what was written meanwhile is written into it, in
// the same order, and every call goes to it from then on. Destroying it first waits for the
// store and writes everything into it, so nothing written is lost. A store that cannot be made
// leaves the values in memory for the session (told once in the log).
//
// Grouping follows SqlitePreferenceStore's: writes from BeginGroup to EndGroup commit together,
// those replayed on arrival among them (outside a group, the replay is one commit of its own).
// Main thread only, as the store it wraps.

#include "engine/core/PreferenceStore.h"
#include "engine/io/FileIo.h"
#include "engine/io/SqlitePreferenceStore.h"

#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tolvar {

class DeferredPreferenceStore final : public PreferenceStore {
public:
    explicit DeferredPreferenceStore(std::future<std::unique_ptr<SqlitePreferenceStore>> arriving);
    ~DeferredPreferenceStore() override;
    DeferredPreferenceStore(const DeferredPreferenceStore&) = delete;
    DeferredPreferenceStore& operator=(const DeferredPreferenceStore&) = delete;

    // The store once it has arrived (null before).
    SqlitePreferenceStore* Arrived() const;
    // Waits for the store, however long its making takes.
    void Wait();
    // The store's fault once it has arrived; None before.
    WriteFault Fault() const;

    void BeginGroup();
    void EndGroup();

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

private:
    enum class Kind { Int, Float, String, Delete, DeleteAll };
    struct Write {
        Kind kind;
        std::string key;
        int intValue = 0;
        float floatValue = 0.0f;
        std::string text;
    };

    // The store, taking it (and replaying the writes) when it has just arrived; null before.
    PreferenceStore* Ready(bool wait = false) const;

    mutable std::future<std::unique_ptr<SqlitePreferenceStore>> arriving_;
    mutable std::unique_ptr<SqlitePreferenceStore> store_;
    MemoryPreferenceStore memory_;
    mutable std::vector<Write> writes_;
    bool inGroup_ = false;
};

}  // namespace tolvar
