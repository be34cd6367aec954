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
// screen.

namespace tolvar {

class Screen {
public:
    virtual ~Screen() = default;

    virtual void Build() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool Showing() const = 0;
    virtual bool Back() = 0;
};

}  // namespace tolvar
