/*
 * Turns a language choice into the table of texts that GetString answers from. UpdateLoadLanguae,
 * LoadCurrent and the listener's first load ask for a language; StartLoad puts a future in loads_,
 * and TakeFinishedLoads or WaitForLoads moves its result to Apply, which swaps table_ and runs the
 * callbacks. The worker thread works on its own copies of the reader and the path, so the
 * manager's members need no lock. currentLanguage changes when a load is asked for and table_ when
 * it is taken, so between the two GetString still answers from the previous table.
 */
#include "shell/LanguageManager.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace tolvar {

LanguageManager* LanguageManager::instance_ = nullptr;

LanguageManager::LanguageManager(FileReader reader, LanguageLinser_System::LocaleSource locale)
    : Component(FrameSteps::Update), reader_(std::move(reader)), listener_(*this, std::move(locale)) {}

LanguageManager::~LanguageManager() {
    // A future from std::async waits for its load here, so no load outlives the reader.
    loads_.clear();
    if (instance_ == this) instance_ = nullptr;
}

void LanguageManager::OnCreate() {
    if (instance_ == nullptr) {
        // The first manager to get here claims the slot and takes defaultLanguage as its current
        // one; a later manager leaves both as they are.
        instance_ = this;
        currentLanguage = defaultLanguage;
    }
}

LanguageManager::FileReader LanguageManager::AssetsReader(std::optional<Resources> assets) {
    // An empty reader stands for "no folder": the worker in StartLoad tests for it and reports an
    // error, since calling an empty std::function would throw.
    if (!assets) return {};
    // Captures just the root and builds a Resources for each read, so copies of the reader can run
    // on several loading threads at once.
    return [root = assets->Root()](std::string_view path, std::size_t maxBytes) {
        return Resources(root).Read(path, maxBytes);
    };
}

void LanguageManager::Start() {
    listener_.InitLoadLanguange();
    if (waitForFirstLoad) WaitForLoads();
}

void LanguageManager::Update() {
    if (!loads_.empty()) TakeFinishedLoads();
}

void LanguageManager::OnAppBackground() { listener_.CheakLanguangeChange(); }

void LanguageManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void LanguageManager::OnAttach(Engine& engine) { engine.AddDestroyListener(*this); }

void LanguageManager::OnDetach(Engine& engine) { engine.RemoveDestroyListener(*this); }

void LanguageManager::OnComponentDestroyed(Component& component) {
    for (Callback& c : callbacks_) {
        // The entry is emptied, not erased: a callback may destroy a component while Apply walks
        // the list by index, and erasing would shift the entries still to come. Apply skips
        // entries without a call.
        if (c.owner == &component || c.alsoOwner == &component) {
            c.owner = c.alsoOwner = nullptr;
            c.call = nullptr;
        }
    }
}

std::string LanguageManager::GetString(std::string_view key) const {
    if (table_) {
        if (auto it = table_->find(key); it != table_->end()) return it->second;
    }
    return std::string(key);
}

void LanguageManager::AddOnLanguageChange(std::function<void()> callback) {
    callbacks_.push_back({nullptr, nullptr, std::move(callback)});
}

void LanguageManager::AddOnLanguageChange(const Component& owner, std::function<void()> callback,
                                          const Component* alsoOwner) {
    callbacks_.push_back({&owner, alsoOwner, std::move(callback)});
}

void LanguageManager::InitialText(Text& label, std::string key) {
    if (table_) label.SetText(GetString(key));
    // The label is passed as the owner, so the reference captured here is dropped together with
    // the label.
    AddOnLanguageChange(label, [this, &label, key = std::move(key)] { label.SetText(GetString(key)); });
}

bool LanguageManager::UpdateLoadLanguae(MySystemLanguage newl) {
    // With languagelist {English, French} and English as the default, asking for German while
    // French is current loads English and returns true; while English is current it returns false
    // and loads nothing.
    if (std::find(languagelist.begin(), languagelist.end(), newl) == languagelist.end()) newl = defaultLanguage;
    // Compares with the language last asked for, even if its load is still running or has failed;
    // LoadCurrent goes round this test.
    if (newl == currentLanguage) return false;
    currentLanguage = newl;
    StartLoad(newl);
    return true;
}

void LanguageManager::LoadCurrent() { StartLoad(currentLanguage); }

void LanguageManager::StartLoad(MySystemLanguage language) {
    std::string path = "Language/" + std::string(MySystemLanguageNames::Name(language)) + ".json";
    // The async policy matters: a deferred future never reports ready to wait_for, so
    // TakeFinishedLoads would never take it.
    loads_.push_back(std::async(std::launch::async, [reader = reader_, path = std::move(path)]() -> Loaded {
        Loaded loaded;
        if (!reader) {
            loaded.error = path + ": no assets folder";
            return loaded;
        }
        FileReadResult file = reader(path, JsonDictionary::kMaxFileBytes);
        if (!file.Ok()) {
            loaded.error = file.error.empty() ? path + ": not readable" : file.error;
            return loaded;
        }
        std::string why;
        loaded.table = JsonDictionary::Parse(file.Text(), &why);
        if (!loaded.table) loaded.error = path + " rejected, " + why;
        return loaded;
    }));
}

void LanguageManager::TakeFinishedLoads() {
    // In the order they started, not the order they finished: a later choice's table must not be
    // replaced by an earlier one's that happened to finish last.
    while (!loads_.empty() && loads_.front().wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        Loaded loaded = loads_.front().get();
        // Removed before Apply runs, because a callback may start or take loads itself and must
        // not meet a future whose result is already gone.
        loads_.erase(loads_.begin());
        Apply(std::move(loaded));
    }
}

void LanguageManager::WaitForLoads() {
    // The list is tested again after each Apply, so a load started by a callback is waited for as
    // well.
    while (!loads_.empty()) {
        Loaded loaded = loads_.front().get();
        loads_.erase(loads_.begin());
        Apply(std::move(loaded));
    }
}

void LanguageManager::Apply(Loaded loaded) {
    // A failed load leaves the old table, the count and the labels alone.
    if (!loaded.table) {
        Log::Error(loaded.error);
        return;
    }
    table_ = std::move(loaded.table);
    // Counted before the callbacks run, so a callback that reads Revision() sees the new number
    // along with the new table.
    ++loadCount_;
    // By index: a callback may register another, which then first runs at the next load.
    const std::size_t count = callbacks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!callbacks_[i].call) continue;
        // Runs a copy, since a registration from inside the call may reallocate the vector and
        // destroy the function while it is executing.
        const std::function<void()> call = callbacks_[i].call;  // the list may grow meanwhile
        call();
    }
}

}  // namespace tolvar
