/*
 * Puts each notice into two bounded queues under one lock: pending_, which the window empties, and
 * recent_, which taking leaves untouched.
 */
#include "engine/platform/NoticeToast.h"

namespace tolvar {

void NoticeToast::Show(std::string_view text, ToastLength length) {
    std::lock_guard lock(mutex_);
    // Numbered before any trimming, so a notice dropped unseen still uses up its number and the
    // window may see gaps.
    ToastNotice notice{std::string(text), length, ++shown_};
    // Only the newest can be on screen; older pending ones would be cancelled unseen anyway.
    if (pending_.size() == kKept) pending_.pop_front();
    // Copied here because the original is moved into recent_ below; swapping the two would queue a
    // moved-from text.
    pending_.push_back(notice);
    if (recent_.size() == kKept) recent_.pop_front();
    recent_.push_back(std::move(notice));
}

void NoticeToast::TakePending(std::vector<ToastNotice>& out) {
    out.clear();
    std::lock_guard lock(mutex_);
    for (auto& notice : pending_) out.push_back(std::move(notice));
    pending_.clear();
}

std::optional<ToastNotice> NoticeToast::TakeLatest() {
    std::lock_guard lock(mutex_);
    if (pending_.empty()) return std::nullopt;
    ToastNotice latest = std::move(pending_.back());
    pending_.clear();
    return latest;
}

std::vector<ToastNotice> NoticeToast::Recent() const {
    std::lock_guard lock(mutex_);
    return {recent_.begin(), recent_.end()};
}

std::optional<ToastNotice> NoticeToast::Last() const {
    std::lock_guard lock(mutex_);
    if (recent_.empty()) return std::nullopt;
    return recent_.back();
}

std::uint64_t NoticeToast::ShownCount() const {
    std::lock_guard lock(mutex_);
    return shown_;
}

}  // namespace tolvar
