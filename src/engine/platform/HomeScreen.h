#pragma once
// Sends the app to the background without ending it (the phone's home screen): the SDL backend
// minimises the window, which in turn delivers "app goes to background" so the game is saved.
// The desktop's own way of leaving the game is quitting (the navigator's quit), not this.

namespace tolvar {

class HomeScreen {
public:
    virtual ~HomeScreen() = default;
    virtual void GoHome() = 0;
};

}  // namespace tolvar
