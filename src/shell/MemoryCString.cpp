#include "shell/MemoryCString.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Toast.h"
#include "engine/platform/UiThread.h"

namespace tolvar {

void MemoryCString::showAsToast(std::string_view text) {
    Log::Info(text);
    if (ui_ != nullptr && ui_->Post([&toast = toast_, copy = std::string(text)] { toast.Show(copy, ToastLength::Short); })) {
        return;
    }
    // No UI thread, or it has shut down (quitting): shown here rather than lost.
    toast_.Show(text, ToastLength::Short);
}

}  // namespace tolvar
