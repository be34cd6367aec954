#pragma once
// The main menu: back to the game, the settings, the statistics and the achievements, the
// privacy policy, and quitting. Reached from the table's Menu button and the game-over panel;
// the back key returns to the game.

#include "app/screens/MenuScreen.h"

namespace tolvar {

class MainMenuScreen final : public MenuScreen {
public:
    explicit MainMenuScreen(ScreenContext& context);

protected:
    void BuildContent(RectNode& panel) override;
};

}  // namespace tolvar
