// A first run's store that is still being made: what is written meanwhile reads back at once,
// reaches the file in the order it was written once the store is there, and is not lost when
// the game ends before that.

#include "engine/io/DeferredPreferenceStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "support/TempFolder.h"

namespace tolvar {
namespace {

class DeferredPreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder_.Path().empty());
        dir_ = folder_.Path();
        file_ = dir_ / "prefs.sqlite";
    }

    // The writes a start-up makes before the store is there: each kind, a key written twice, a
    // key deleted after it was written.
    static void WriteMeanwhile(PreferenceStore& store) {
        store.SetInt("games", 1);
        store.SetFloat("volume", 0.25f);
        store.SetString("name", "Player");
        store.SetInt("games", 2);
        store.SetInt("gone", 5);
        store.DeleteKey("gone");
    }
    static void ExpectWritten(const PreferenceStore& store) {
        EXPECT_EQ(store.GetInt("games"), 2);
        EXPECT_EQ(store.GetFloat("volume"), 0.25f);
        EXPECT_EQ(store.GetString("name"), "Player");
        EXPECT_FALSE(store.HasKey("gone"));
    }

    TempFolder folder_{"tolvar-deferred"};
    std::filesystem::path dir_;
    std::filesystem::path file_;
};

TEST_F(DeferredPreferenceStoreTest, WritesBeforeTheStoreArrivesReadBackAndReachTheFileInOrder) {
    std::promise<std::unique_ptr<SqlitePreferenceStore>> making;
    DeferredPreferenceStore store(making.get_future());
    WriteMeanwhile(store);
    ExpectWritten(store);
    EXPECT_EQ(store.Arrived(), nullptr);
    EXPECT_EQ(store.Fault(), WriteFault::None);

    making.set_value(std::make_unique<SqlitePreferenceStore>(file_));
    ASSERT_NE(store.Arrived(), nullptr);
    ExpectWritten(*store.Arrived());
    // From here on every call goes to the file's store.
    store.SetInt("later", 9);
    store.DeleteKey("name");
    EXPECT_EQ(store.Arrived()->GetInt("later"), 9);
    EXPECT_FALSE(store.Arrived()->HasKey("name"));
    EXPECT_TRUE(store.Arrived()->IsPersistent());
}

TEST_F(DeferredPreferenceStoreTest, EndingBeforeTheStoreArrivesWaitsAndKeepsEverythingWritten) {
    {
        std::promise<std::unique_ptr<SqlitePreferenceStore>> making;
        DeferredPreferenceStore store(making.get_future());
        store.BeginGroup();
        store.SetInt("old", 1);
        store.DeleteAll();  // what came before it is gone in the file too
        WriteMeanwhile(store);
        auto late = std::async(std::launch::async, [&making, this] {
            making.set_value(std::make_unique<SqlitePreferenceStore>(file_));
        });
        // The group still open: its commit comes with the end.
    }
    const SqlitePreferenceStore reopened(file_);
    ExpectWritten(reopened);
    EXPECT_FALSE(reopened.HasKey("old"));
}

TEST_F(DeferredPreferenceStoreTest, AStoreThatCannotBeMadeLeavesTheSessionInMemory) {
    std::promise<std::unique_ptr<SqlitePreferenceStore>> making;
    DeferredPreferenceStore store(making.get_future());
    WriteMeanwhile(store);
    making.set_value(nullptr);
    EXPECT_EQ(store.Arrived(), nullptr);
    ExpectWritten(store);
    store.SetInt("later", 9);
    store.DeleteAll();
    store.SetString("name", "Again");
    EXPECT_EQ(store.GetString("name"), "Again");
    EXPECT_FALSE(store.HasKey("later"));
    EXPECT_EQ(store.Fault(), WriteFault::None);
}

}  // namespace
}  // namespace tolvar
