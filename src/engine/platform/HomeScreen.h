#pragma once
// Sends the app to the background without ending it (the back-key "quit"): the SDL backend
// minimises the window, which in turn delivers "app goes to background" so the game is saved.

namespace tolvar {

class HomeScreen {
public:
    virtual ~HomeScreen() = default;
    virtual void GoHome() = 0;
};

}  // namespace tolvar
