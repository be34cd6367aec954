#pragma once
// The device's language: the desktop's locale (LC_ALL, LC_MESSAGES, LANG) mapped to a
// MySystemLanguage by its language code, with the country deciding German against
// Luxembourgish and the three written forms of Chinese. A language chosen in the settings
// stands in for the device's while it is set.
//
// It starts the manager's first load and re-checks each time the application goes to the
// background, so a locale (or choice) changed meanwhile is picked up on return.

#include <functional>
#include <optional>

#include "engine/platform/Locale.h"
#include "shell/MySystemLanguage.h"

namespace tolvar {

class LanguageManager;

class LanguageLinser_System {
public:
    using LocaleSource = std::function<Locale()>;

    // `manager` owns this listener. An empty source reads the process environment.
    LanguageLinser_System(LanguageManager& manager, LocaleSource locale);

    // The language of a locale; Unknown for a code the game has no language for.
    static MySystemLanguage Map(const Locale& locale);

    // The chosen language when one is set, else the device's.
    MySystemLanguage CurrentLanguage() const;
    MySystemLanguage DeviceLanguage() const;

    // The settings' choice; nullopt follows the device again.
    void SetChoice(std::optional<MySystemLanguage> choice) { choice_ = choice; }
    std::optional<MySystemLanguage> Choice() const { return choice_; }

    // Start-up: exactly one load starts, of the device's language or, when that is the one
    // already current, of the current one.
    void InitLoadLanguange();
    // Going to the background: a load starts only when the language changed.
    void CheakLanguangeChange();

private:
    LanguageManager& manager_;
    LocaleSource locale_;
    std::optional<MySystemLanguage> choice_;
};

}  // namespace tolvar
