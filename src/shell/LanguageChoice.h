#pragma once
// The settings' language choice: "System" (follow the desktop's locale, the default) or one of
// the shipped languages, kept in the preference store under kKey as "System" or the language's
// name. Choosing applies at once: the manager loads the language and every bound label follows.
// A stored value that names no shipped language is read as "System".
//
// Entry 0 of the list is "System"; entry i > 0 is Shipped()[i - 1].

#include <optional>
#include <string>
#include <vector>

#include "shell/MySystemLanguage.h"

namespace tolvar {

class LanguageManager;
class PreferenceStore;

class LanguageChoice {
public:
    static constexpr const char* kKey = "Language";
    static constexpr const char* kSystem = "System";

    LanguageChoice(PreferenceStore& store, LanguageManager& manager);

    // Reads the stored choice and hands it to the manager's device listener (before its start).
    void Load();

    int Count() const;
    // "System" for 0 (translated by the caller), the language's own name for the others.
    std::string EntryText(int index) const;
    int Selected() const { return selected_; }
    // Stores and applies the choice; an index outside the list is ignored.
    void Select(int index);
    // The chosen language; nullopt for "System".
    std::optional<MySystemLanguage> Chosen() const;

private:
    PreferenceStore& store_;
    LanguageManager& manager_;
    int selected_ = 0;
};

}  // namespace tolvar
