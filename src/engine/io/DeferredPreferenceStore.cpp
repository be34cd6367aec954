/*
 * Stands in for a store that is still on its way, with three states told apart by two members: a
 * valid arriving_ means pending, a non-null store_ means arrived, and neither means memory only.
 * Nearly every call passes through Ready, which makes the change of state. While pending, a write
 * goes both to memory_, which answers reads, and to writes_, which keeps the order for the replay.
 */
#include "engine/io/DeferredPreferenceStore.h"

#include <chrono>
#include <utility>

#include "engine/core/Log.h"

namespace tolvar {

DeferredPreferenceStore::DeferredPreferenceStore(std::future<std::unique_ptr<SqlitePreferenceStore>> arriving)
    : arriving_(std::move(arriving)) {}

// The wait comes first so that queued writes reach the store; a group still open is then ended so
// that they are committed.
DeferredPreferenceStore::~DeferredPreferenceStore() {
    Wait();
    if (store_ != nullptr && inGroup_) store_->EndGroup();
}

// Const because reads too may be the call that finds the store arrived; the members it changes are
// mutable.
PreferenceStore* DeferredPreferenceStore::Ready(bool wait) const {
    if (store_ != nullptr || !arriving_.valid()) return store_.get();
    // A zero timeout only polls. A future from a deferred launch never reports ready here, so it
    // would be taken only by Wait.
    if (!wait && arriving_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    // get() leaves arriving_ invalid, so this part runs once and later calls return at the top.
    store_ = arriving_.get();
    if (store_ == nullptr) {
        // Not made: the game goes on with the memory alone, as with no folder at all.
        Log::Warning("no preference store on disk: preferences last for this session only");
        writes_ = {};
        return nullptr;
    }
    // One commit for the replay, or a part of the group under way.
    store_->BeginGroup();
    for (const Write& w : writes_) {
        switch (w.kind) {
            case Kind::Int: store_->SetInt(w.key, w.intValue); break;
            case Kind::Float: store_->SetFloat(w.key, w.floatValue); break;
            case Kind::String: store_->SetString(w.key, w.text); break;
            case Kind::Delete: store_->DeleteKey(w.key); break;
            case Kind::DeleteAll: store_->DeleteAll(); break;
        }
    }
    writes_ = {};
    // Inside a group the store's group stays open, and the caller's EndGroup commits the replay
    // with the writes that follow.
    if (!inGroup_) store_->EndGroup();
    return store_.get();
}

SqlitePreferenceStore* DeferredPreferenceStore::Arrived() const {
    Ready();
    return store_.get();
}

void DeferredPreferenceStore::Wait() { Ready(true); }

WriteFault DeferredPreferenceStore::Fault() const { return Arrived() != nullptr ? store_->Fault() : WriteFault::None; }

// The flag is set before Arrived, so a store that arrives in this very call keeps its replay group
// open.
void DeferredPreferenceStore::BeginGroup() {
    if (inGroup_) return;
    inGroup_ = true;
    if (Arrived() != nullptr) store_->BeginGroup();
}

// The flag is cleared first, so a store arriving in this call has its replay committed by Ready.
void DeferredPreferenceStore::EndGroup() {
    if (!inGroup_) return;
    inGroup_ = false;
    if (Arrived() != nullptr) store_->EndGroup();
}

bool DeferredPreferenceStore::HasKey(std::string_view key) const {
    const PreferenceStore* s = Ready();
    return s != nullptr ? s->HasKey(key) : memory_.HasKey(key);
}

int DeferredPreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const PreferenceStore* s = Ready();
    return s != nullptr ? s->GetInt(key, defaultValue) : memory_.GetInt(key, defaultValue);
}

float DeferredPreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const PreferenceStore* s = Ready();
    return s != nullptr ? s->GetFloat(key, defaultValue) : memory_.GetFloat(key, defaultValue);
}

std::string DeferredPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const PreferenceStore* s = Ready();
    return s != nullptr ? s->GetString(key, defaultValue) : memory_.GetString(key, defaultValue);
}

void DeferredPreferenceStore::SetInt(std::string_view key, int value) {
    if (PreferenceStore* s = Ready()) return s->SetInt(key, value);
    memory_.SetInt(key, value);
    // Queued only while the store is pending; once it has failed to arrive, nothing would ever
    // replay the list.
    if (arriving_.valid()) writes_.push_back({Kind::Int, std::string(key), value, 0.0f, {}});
}

void DeferredPreferenceStore::SetFloat(std::string_view key, float value) {
    if (PreferenceStore* s = Ready()) return s->SetFloat(key, value);
    memory_.SetFloat(key, value);
    if (arriving_.valid()) writes_.push_back({Kind::Float, std::string(key), 0, value, {}});
}

void DeferredPreferenceStore::SetString(std::string_view key, std::string_view value) {
    if (PreferenceStore* s = Ready()) return s->SetString(key, value);
    memory_.SetString(key, value);
    if (arriving_.valid()) writes_.push_back({Kind::String, std::string(key), 0, 0.0f, std::string(value)});
}

void DeferredPreferenceStore::DeleteKey(std::string_view key) {
    if (PreferenceStore* s = Ready()) return s->DeleteKey(key);
    memory_.DeleteKey(key);
    if (arriving_.valid()) writes_.push_back({Kind::Delete, std::string(key), 0, 0.0f, {}});
}

// Setting a and b, deleting all, then setting c leaves two queued entries: DeleteAll and c.
void DeferredPreferenceStore::DeleteAll() {
    if (PreferenceStore* s = Ready()) return s->DeleteAll();
    memory_.DeleteAll();
    // What came before is gone either way.
    if (arriving_.valid()) writes_ = {{Kind::DeleteAll, {}, 0, 0.0f, {}}};
}

}  // namespace tolvar
