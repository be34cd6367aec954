#pragma once
// The short notice ("Game Progress Saved"): logged, then shown through the platform's toast on
// its UI thread, where a newer notice cancels one still showing. On the desktop the toast is
// the window's in-game notice (NoticeToast).

#include <string_view>

namespace tolvar {

class Toast;
class UiThread;

class MemoryCString {
public:
    // Without a UI thread the notice is shown on the caller's thread.
    explicit MemoryCString(Toast& toast, UiThread* uiThread = nullptr) : toast_(toast), ui_(uiThread) {}

    void showAsToast(std::string_view text);

private:
    Toast& toast_;
    UiThread* ui_;
};

}  // namespace tolvar
