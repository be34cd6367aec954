#pragma once
// The "How to play" page: the rules as the current options make them (HowToPlay), short
// sections with the game's own card faces as pictures, on a page that scrolls (drag, fling, the
// wheel, the arrow and page keys). The navigator opens it from the main menu and with F1 at the
// table, over what shows; the back key or its Back button closes it.
//
// Rebuilt at every showing, as the options may have changed since.

#include <string_view>

#include "app/screens/MenuScreen.h"

namespace tolvar {

class Text;

class RulesScreen final : public MenuScreen {
public:
    explicit RulesScreen(ScreenContext& context);

    // Up and Down scroll by a line; the rest as every menu screen.
    bool PressKey(std::string_view keyName) override;

    // The page's content, rebuilt at every showing (tests read it).
    RectNode* content = nullptr;

    static constexpr float kLine = 60.0f;  // one arrow key's scroll, in canvas units

protected:
    void BuildContent(RectNode& panel) override;
    void Refill() override;

private:
    Text& AddLabel(RectNode& parent, std::string_view text, int size, float width, float& y);
};

}  // namespace tolvar
