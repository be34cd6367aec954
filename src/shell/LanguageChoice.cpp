/*
 * Keeps the selected entry in step with the preference store and the manager's listener. Load
 * restores the entry and sets it on the listener without starting a load; Select stores it, sets
 * it and asks the manager to load at once.
 */
#include "shell/LanguageChoice.h"

#include "engine/core/PreferenceStore.h"
#include "shell/LanguageManager.h"

namespace tolvar {

namespace {

// A match at Shipped()[2] gives entry 3; a language that is known but not shipped gives 0, the
// system entry.
int IndexOf(MySystemLanguage language) {
    const auto& shipped = MySystemLanguageNames::Shipped();
    for (std::size_t i = 0; i < shipped.size(); ++i) {
        if (shipped[i] == language) return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace

LanguageChoice::LanguageChoice(PreferenceStore& store, LanguageManager& manager) : store_(store), manager_(manager) {}

void LanguageChoice::Load() {
    const std::string stored = store_.GetString(kKey, kSystem);
    const auto language = MySystemLanguageNames::FromName(stored);
    selected_ = language ? IndexOf(*language) : 0;
    manager_.languageLinser_System().SetChoice(Chosen());
}

int LanguageChoice::Count() const { return static_cast<int>(MySystemLanguageNames::Shipped().size()) + 1; }

std::string LanguageChoice::EntryText(int index) const {
    if (index <= 0 || index >= Count()) return kSystem;
    return std::string(MySystemLanguageNames::Endonym(MySystemLanguageNames::Shipped()[static_cast<std::size_t>(index - 1)]));
}

std::optional<MySystemLanguage> LanguageChoice::Chosen() const {
    if (selected_ <= 0 || selected_ >= Count()) return std::nullopt;
    return MySystemLanguageNames::Shipped()[static_cast<std::size_t>(selected_ - 1)];
}

void LanguageChoice::Select(int index) {
    if (index < 0 || index >= Count()) return;
    selected_ = index;
    const auto chosen = Chosen();
    store_.SetString(kKey, chosen ? MySystemLanguageNames::Name(*chosen) : std::string_view(kSystem));
    LanguageLinser_System& listener = manager_.languageLinser_System();
    listener.SetChoice(chosen);
    // CurrentLanguage is asked after SetChoice, so that entry 0 resolves to the device's language
    // and the others to the chosen one.
    manager_.UpdateLoadLanguae(listener.CurrentLanguage());
}

}  // namespace tolvar
