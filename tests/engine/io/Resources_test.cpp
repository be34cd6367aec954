/*
 * Checks how the asset folder is found and how names are resolved to files inside it, using small
 * folder trees made for each test. Locate is given its environment lookup and the executable's
 * folder as arguments, so the tests need not change the process environment. The lookup tests
 * create files with Touch and expect full paths or no result. The last test makes sure that a name
 * cannot lead outside the folder.
 */
#include "engine/io/Resources.h"

#include "engine/io/FileIo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace tolvar {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tolvar-res-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Creates missing parent folders first, so tests can name a nested file directly.
    void Touch(const fs::path& p, std::string_view content = "x") {
        fs::create_directories(p.parent_path());
        ASSERT_TRUE(FileIo::WriteAtomically(p, content));
    }
    // Stands in for the process environment. The returned function owns the map, so it stays valid
    // after Env returns, and a name not in the map counts as unset.
    static Resources::EnvLookup Env(std::map<std::string, std::string> vars) {
        return [vars = std::move(vars)](const char* name) -> std::optional<std::string> {
            auto it = vars.find(name);
            return it == vars.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
    }

    fs::path dir_;
};

TEST_F(ResourcesTest, LocatesTheAssetsFolderInOrder) {
    const fs::path exe = dir_ / "prefix" / "bin";
    fs::create_directories(exe);
    // The candidates are created from the lowest priority to the highest, so each step shows that
    // the new one wins over those already there.
    EXPECT_EQ(Resources::Locate(Env({}), exe), std::nullopt);

    // This folder is found from the executable's folder by going up one level, and the result is
    // expected without a ".." in it.
    fs::create_directories(dir_ / "prefix" / "share" / "tolvar" / "assets");
    EXPECT_EQ(Resources::Locate(Env({}), exe), dir_ / "prefix" / "share" / "tolvar" / "assets");

    fs::create_directories(exe / "assets");
    EXPECT_EQ(Resources::Locate(Env({}), exe), exe / "assets");

    fs::create_directories(dir_ / "mine");
    EXPECT_EQ(Resources::Locate(Env({{"TOLVAR_ASSETS_DIR", (dir_ / "mine").string()}}), exe), dir_ / "mine");

    // A variable that names a missing folder does not end the search: the next candidate is used,
    // and the refused value is handed back so that the caller can report it.
    std::string rejected;
    EXPECT_EQ(Resources::Locate(Env({{"TOLVAR_ASSETS_DIR", (dir_ / "absent").string()}}), exe, &rejected),
              exe / "assets");
    EXPECT_EQ(rejected, (dir_ / "absent").string());
}

TEST_F(ResourcesTest, FindsByPathWithoutExtensionInExtensionOrder) {
    // Both extensions exist for one name, so the result shows the order: png before jpg.
    Touch(dir_ / "newCard" / "1_S14.png");
    Touch(dir_ / "newCard" / "1_S14.jpg");
    Touch(dir_ / "newCard" / "back.jpg");
    Touch(dir_ / "sound" / "deal.ogg");
    Touch(dir_ / "Language" / "English.json", "{}\n");
    fs::create_directories(dir_ / "folder.png");
    Resources res(dir_);

    EXPECT_EQ(res.FindSprite("newCard/1_S14"), dir_ / "newCard" / "1_S14.png");
    EXPECT_EQ(res.FindSprite("newCard/back"), dir_ / "newCard" / "back.jpg");
    EXPECT_EQ(res.FindSprite("newCard/1_S14.jpg"), dir_ / "newCard" / "1_S14.jpg");  // already has one
    EXPECT_EQ(res.FindClip("sound/deal"), dir_ / "sound" / "deal.ogg");
    EXPECT_EQ(res.FindSprite("newCard/absent"), std::nullopt);
    EXPECT_EQ(res.FindSprite("folder"), std::nullopt);  // only regular files count
    EXPECT_EQ(res.FindFile("Language/English.json"), dir_ / "Language" / "English.json");
    EXPECT_EQ(res.Read("Language/English.json", 100).Text(), "{}\n");
}

TEST_F(ResourcesTest, RefusesPathsThatLeaveTheFolder) {
    const fs::path root = dir_ / "assets";
    // The file really exists, so a lookup that left the root would succeed and be noticed.
    Touch(dir_ / "secret.png");  // what "../secret" would reach
    Touch(root / "a" / "ok.png");
    Resources res(root);
    // The s suffix keeps the embedded zero byte, which a C string function would take for the end
    // of the name. Backslashes count as separators, and "a/.." is refused although it stays inside
    // the root.
    for (std::string bad : {""s, "/etc/passwd"s, (dir_ / "secret").string(), "../secret"s, "a/../../secret"s, "a/.."s,
                            ".."s, "a\\..\\..\\secret"s, "a/ok\0.png"s}) {
        EXPECT_FALSE(Resources::IsSafePath(bad)) << bad;
        EXPECT_EQ(res.FindSprite(bad), std::nullopt) << bad;
        // The extension is added because FindFile and Read take complete names: "../secret.png" is
        // an existing file.
        EXPECT_EQ(res.FindFile(bad + ".png"), std::nullopt) << bad;
        EXPECT_FALSE(res.Read(bad + ".png", 100).Ok()) << bad;
    }
    EXPECT_TRUE(Resources::IsSafePath("a/..b/c..d/ok"));  // dots inside names are fine
    EXPECT_EQ(res.FindSprite("a/ok"), root / "a" / "ok.png");
}

}  // namespace
}  // namespace tolvar
