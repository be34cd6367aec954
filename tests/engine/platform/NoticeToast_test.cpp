/*
 * Exercises a toast that holds posted notices in two bounded lists: pending ones, which a take
 * empties, and a history that taking leaves alone.
 */
#include "engine/platform/NoticeToast.h"

#include "engine/platform/UiThread.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvar {
namespace {

TEST(NoticeToast, TheNewestNoticeReplacesOneNotYetShown) {
    NoticeToast toast;
    EXPECT_EQ(toast.TakeLatest(), std::nullopt);
    toast.Show("Game Progress Saved", ToastLength::Short);
    toast.Show("The configuration takes effect after opening the transfer", ToastLength::Long);

    std::optional<ToastNotice> shown = toast.TakeLatest();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, "The configuration takes effect after opening the transfer");
    EXPECT_EQ(shown->length, ToastLength::Long);
    EXPECT_EQ(shown->sequence, 2u);
    EXPECT_EQ(toast.TakeLatest(), std::nullopt);  // the first was cancelled, not queued behind
    EXPECT_EQ(toast.Recent().size(), 2u);         // both stay in the history
}

TEST(NoticeToast, PendingAndHistoryAreBoundedAndFedFromTheUiThread) {
    NoticeToast toast;
    {
        // Leaving this scope destroys the UiThread, which finishes its queue before joining, so
        // the 20 Show calls are done before the toast is read.
        UiThread ui;
        for (int i = 0; i < 20; ++i) ui.Post([&, i] { toast.Show("notice " + std::to_string(i), ToastLength::Short); });
    }  // joins
    std::vector<ToastNotice> pending;
    toast.TakePending(pending);
    ASSERT_EQ(pending.size(), NoticeToast::kKept);
    // Notices run from 0 to 19, so a front of 12 means 8 are kept and the oldest go first.
    EXPECT_EQ(pending.front().text, "notice 12");
    EXPECT_EQ(pending.back().text, "notice 19");
    // The vector still holds the earlier batch, so this take must clear it, not append.
    toast.TakePending(pending);
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(toast.Recent().size(), NoticeToast::kKept);
    EXPECT_EQ(toast.Last()->text, "notice 19");
    EXPECT_EQ(toast.ShownCount(), 20u);
    EXPECT_EQ(ToastSeconds(ToastLength::Short), 2.0f);
}

}  // namespace
}  // namespace tolvar
