#pragma once
// What a change made on the settings screen does outside the options themselves. The screen's
// model (ScrollBarSetting) decides when; the application says how: the round controller and the
// saved-game keeper sit above the rules in the dependency order, so the model reaches them only
// through this interface (tests record the calls instead).

#include <string_view>

namespace tolvar {

class ISettingEffects {
public:
    virtual ~ISettingEffects() = default;

    // A rule option changed: play resumes with a new deal, and the saved game is deleted now
    // (it was dealt under the old rules).
    virtual void RestartWhenResumed() = 0;
    // The last settings page was closed: back to the game, which resumes.
    virtual void ReturnToGame() = 0;
    // A short notice over the screen; `key` is a text key, not yet localised.
    virtual void ShowNotice(std::string_view key) = 0;
};

}  // namespace tolvar
