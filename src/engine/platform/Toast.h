#pragma once
// A short notice over the game ("Game Progress Saved"). On a phone it is the system's toast; on
// the desktop and headless it is recorded (NoticeToast) and the window draws it in-game.

#include <string_view>

namespace tolvar {

enum class ToastLength { Short, Long };

// How long a notice stays up, in seconds of real time.
constexpr float ToastSeconds(ToastLength length) { return length == ToastLength::Long ? 3.5f : 2.0f; }

class Toast {
public:
    virtual ~Toast() = default;
    // Any thread (the game posts it to the UI-thread stand-in). A newer notice replaces one
    // still showing.
    virtual void Show(std::string_view text, ToastLength length) = 0;
};

}  // namespace tolvar
