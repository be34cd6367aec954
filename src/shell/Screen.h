#pragma once
// A screen of the window: a layer the navigator (ButtonEvent) shows and hides. Screens are
// components built once with the game (see app/screens/ScreenContext.h), hidden until shown.
//
//     Screen& s = node.AddComponent<StatisticsScreen>(context);
//     s.Build();   // once, before the first frame
//     s.Show();    // refills what it shows
//
// The back key goes to the showing screen first: Back() closes what the screen has open of its
// own (a page, a confirmation) and returns true, or returns false and the navigator leaves the
// screen. Keys and the wheel reach the showing screen too (Tab, arrows, Return, Space: its
// focus; Page Up / Page Down, the wheel: its page).

#include <string_view>

namespace tolvar {

class Screen {
public:
    virtual ~Screen() = default;

    virtual void Build() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool Showing() const = 0;
    virtual bool Back() = 0;
    // A key by its SDL name; whether the screen used it.
    virtual bool PressKey(std::string_view /*keyName*/) { return false; }
    // Wheel notches, positive away from the player.
    virtual void Wheel(float /*notches*/) {}
};

}  // namespace tolvar
