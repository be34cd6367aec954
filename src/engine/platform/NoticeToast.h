#pragma once
// The desktop and headless toast: Show records the notice; the window takes what is pending each
// frame and draws the newest (an older one still showing is cancelled, as a new toast cancels
// the last one on a phone). The last few notices are kept for tests and the headless backend.

#include "engine/platform/Toast.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tolvar {

struct ToastNotice {
    std::string text;
    ToastLength length = ToastLength::Short;
    std::uint64_t sequence = 0;  // 1 for the first notice shown, then counting up

    bool operator==(const ToastNotice&) const = default;
};

class NoticeToast final : public Toast {
public:
    static constexpr std::size_t kKept = 8;  // both the pending queue and the history are bounded

    void Show(std::string_view text, ToastLength length) override;

    // The window, once per frame: moves the pending notices (oldest first) into `out`, which is
    // cleared first. Allocates nothing when there is nothing new.
    void TakePending(std::vector<ToastNotice>& out);
    // The newest pending notice, dropping the older ones it replaces; nullopt when none.
    std::optional<ToastNotice> TakeLatest();

    // The last notices shown, oldest first, whether or not the window took them.
    std::vector<ToastNotice> Recent() const;
    std::optional<ToastNotice> Last() const;
    std::uint64_t ShownCount() const;

private:
    mutable std::mutex mutex_;
    std::deque<ToastNotice> pending_;  // guarded by mutex_
    std::deque<ToastNotice> recent_;   // guarded by mutex_
    std::uint64_t shown_ = 0;          // guarded by mutex_
};

}  // namespace tolvar
