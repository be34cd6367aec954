/*
 * Fills the shared menu frame with a column of buttons, each calling one step of the navigator.
 */
#include "app/screens/MainMenuScreen.h"

#include <string_view>
#include <utility>

#include "app/screens/ScreenContext.h"
#include "engine/ui/RectNode.h"
#include "shell/ButtonEvent.h"

namespace tolvar {

namespace {
constexpr Vec2 kPanel{700.0f, 900.0f};
constexpr Vec2 kButton{460.0f, 86.0f};
constexpr float kSpacing = 106.0f;
constexpr float kFirstY = 230.0f;
}  // namespace

MainMenuScreen::MainMenuScreen(ScreenContext& context) : MenuScreen(context, "Tolvar", kPanel) {
    backButton_ = false;  // Continue is the way back
}

void MainMenuScreen::BuildContent(RectNode& panel) {
    ButtonEvent& nav = context_.navigator;
    // The handlers outlive this call; they refer to the navigator itself, which must live as long
    // as the buttons.
    const std::pair<const char*, std::function<void()>> entries[] = {
        {"Continue", [&nav] { nav.ToGameProcessing(); }},
        {"Settings", [&nav] { nav.ToSetting(); }},
        {"Statistics", [&nav] { nav.ToStatistics(); }},
        {"Achievements", [&nav] { nav.ToAchievements(); }},
        {"Privacy Policy", [&nav] { nav.PrivacyPolicyBtn(); }},
        {"Quit", [&nav] { nav.QuitGame(); }},
    };
    // Six rows run from 230 down to -300; steps of 106 under buttons 86 high leave gaps of 20.
    float y = kFirstY;
    for (const auto& [key, handler] : entries) {
        AddButton(panel, key, key, kButton, {0.0f, y}, handler);
        y -= kSpacing;
    }
}

}  // namespace tolvar
