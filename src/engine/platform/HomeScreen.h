#pragma once
// Leaves the app (the back key's "quit"). A phone keeps the app running behind its home screen;
// on the desktop leaving an app means closing it, so the SDL backend quits, which delivers "app
// goes to background" first and the game is saved as on any departure. Minimising was the
// rejected alternative: the window seemed to vanish with the game still running.

namespace tolvar {

class HomeScreen {
public:
    virtual ~HomeScreen() = default;
    virtual void GoHome() = 0;
};

}  // namespace tolvar
