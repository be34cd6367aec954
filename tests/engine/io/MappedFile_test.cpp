// A file's bytes as mapped, and no mapping for what cannot give any.

#include "engine/io/MappedFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace tolvar {
namespace {

// Open returns null for an empty file just as for a missing one, so a caller cannot tell the two
// apart by the result.
TEST(MappedFileTest, GivesTheFilesBytesAndNothingForAMissingOrEmptyFile) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("tolvar-mapped-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder);
    std::string bytes;
    // The values repeat every 251 bytes, which does not divide a page size, so a page mapped at
    // the wrong offset would show up as a mismatch.
    for (int i = 0; i < 70000; ++i) bytes.push_back(static_cast<char>(i * 31 % 251));
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // it is mapped.
    std::ofstream(folder / "some", std::ios::binary) << bytes;
    std::ofstream(folder / "empty", std::ios::binary).flush();

    const auto mapped = MappedFile::Open(folder / "some");
    ASSERT_NE(mapped, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(mapped->Data()), mapped->Size()), bytes);
    EXPECT_EQ(MappedFile::Open(folder / "empty"), nullptr);
    EXPECT_EQ(MappedFile::Open(folder / "none"), nullptr);
    EXPECT_EQ(MappedFile::Open(folder), nullptr);  // a folder

    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace
}  // namespace tolvar
