#pragma once
// Every visible text by its key, in the current language: GetString(key) gives the loaded
// table's text, or the key itself when there is no table yet or the key is missing.
//
// Loading reads "Language/<Name>.json" from the read-only assets folder and parses it on a
// worker thread; the frame loop takes finished loads in Update, so the table, the bound labels
// and the change callbacks are only ever touched on the main thread. A load that cannot read its
// file is logged and changes nothing; a malformed file is rejected whole (JsonDictionary). Loads
// started in quick succession all finish and each replaces the table, in the order they were
// started, so the table always ends as the language asked for last (taking them as they finish
// could leave an earlier language's table under the later current language).
//
// One manager per application: the first created becomes Instance(). Labels bound to it are
// dropped when the label is destroyed, so no refresh writes to a freed label.

#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DestroyListener.h"
#include "engine/io/FileIo.h"
#include "engine/io/Resources.h"
#include "shell/JsonDictionary.h"
#include "shell/LanguageLinser_System.h"
#include "shell/MySystemLanguage.h"
#include "table/TextSource.h"

namespace tolvar {

class Text;

class LanguageManager final : public Component, public TextSource, public DestroyListener {
public:
    // Reads a file of the assets folder by its relative path ("Language/English.json"). Called on
    // the loading thread, so it must not touch game state.
    using FileReader = std::function<FileReadResult(std::string_view relativePath, std::size_t maxBytes)>;

    explicit LanguageManager(FileReader reader, LanguageLinser_System::LocaleSource locale = {});
    ~LanguageManager() override;

    // Reads from the program's assets folder; without one every load fails (and is logged), and
    // the game shows its keys, which are its English texts.
    static FileReader AssetsReader(std::optional<Resources> assets);

    static LanguageManager* Instance() { return instance_; }

    // ---- set with the screen set, before the creation step -------------------------------------
    // The languages that have a file.
    std::vector<MySystemLanguage> languagelist;
    // Used when the wanted language is not in languagelist.
    MySystemLanguage defaultLanguage = MySystemLanguage::English;
    // The start step waits for its load (a few kilobytes), so the first frame is drawn in the
    // player's language rather than in the keys; later loads never wait.
    bool waitForFirstLoad = false;

    // The language whose table is loaded or loading.
    MySystemLanguage currentLanguage = MySystemLanguage::English;

    std::string GetString(std::string_view key) const override;
    std::uint64_t Revision() const override { return loadCount_; }
    // The loaded table; none until the first file has loaded.
    const std::optional<JsonDictionary::Table>& currentLanguaeInfo() const { return table_; }
    bool HasTable() const { return table_.has_value(); }

    // Called, in registration order, after each successful load.
    void AddOnLanguageChange(std::function<void()> callback);
    // Like AddOnLanguageChange, but dropped when `owner` (or `alsoOwner`) is destroyed.
    void AddOnLanguageChange(const Component& owner, std::function<void()> callback,
                             const Component* alsoOwner = nullptr);
    // `label`'s text becomes GetString(key) now when a table is loaded, and after every later load.
    void InitialText(Text& label, std::string key);

    // The wanted language, or defaultLanguage when it has no file. When that differs from
    // currentLanguage it becomes current, its load starts and the answer is true.
    bool UpdateLoadLanguae(MySystemLanguage newl);
    // Starts loading currentLanguage's file again.
    void LoadCurrent();

    LanguageLinser_System& languageLinser_System() { return listener_; }

    // ---- loads in flight -----------------------------------------------------------------------
    bool Loading() const { return !loads_.empty(); }
    // Takes the loads that have finished, oldest first (Update does this every frame).
    void TakeFinishedLoads();
    // Waits for every load in flight and takes it: for start-up and tests.
    void WaitForLoads();
    // How many loads replaced the table.
    std::uint64_t LoadCount() const { return loadCount_; }

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnAppBackground() override;
    void OnDestroy() override;
    void OnAttach(Engine& engine) override;
    void OnDetach(Engine& engine) override;
    void OnComponentDestroyed(Component& component) override;

private:
    struct Loaded {
        std::optional<JsonDictionary::Table> table;
        std::string error;  // why there is no table
    };
    struct Callback {
        const Component* owner = nullptr;  // null: never dropped
        const Component* alsoOwner = nullptr;
        std::function<void()> call;
    };

    void StartLoad(MySystemLanguage language);
    void Apply(Loaded loaded);

    FileReader reader_;
    LanguageLinser_System listener_;
    std::optional<JsonDictionary::Table> table_;
    std::vector<Callback> callbacks_;
    std::vector<std::future<Loaded>> loads_;  // in the order they started
    std::uint64_t loadCount_ = 0;

    // The documented single instance.
    static LanguageManager* instance_;
};

}  // namespace tolvar
