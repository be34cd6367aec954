/*
 * Checks the JSON wrapper over nlohmann::json: parsing that reports errors in its result, typed
 * reads that return the caller's fallback, bounded file loading, and output of invalid text. The
 * tests are independent; only the file test touches the disk, in a temporary folder of its own.
 */
#include "engine/io/Json.h"

#include "engine/io/FileIo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tolvar {
namespace {

TEST(Json, ParsesTextOrReportsWhereItBroke) {
    JsonParseResult ok = Json::Parse(R"({"key": "You Lose", "value": "Вы проиграли"})");
    ASSERT_TRUE(ok.Ok()) << ok.error;
    EXPECT_EQ(Json::GetString(ok.value, "value", ""), "Вы проиграли");

    for (const char* bad : {"", "{", R"({"key": })", "[1, 2,]", "tru", "{} trailing", "\"unterminated"}) {
        JsonParseResult r = Json::Parse(bad);
        EXPECT_FALSE(r.Ok()) << bad;
        // A failed parse must leave null, not a half-built value.
        EXPECT_TRUE(r.value.is_null()) << bad;
    }
    JsonParseResult where = Json::Parse("{\n  \"a\": 1,\n  \"b\": ?\n}");
    EXPECT_NE(where.error.find("line 3"), std::string::npos) << where.error;
    EXPECT_EQ(where.error.find("[json.exception"), std::string::npos) << where.error;
}

TEST(Json, RefusesNestingDeepEnoughToExhaustTheStack) {
    // A depth of 2 gives "[[]]". Exactly kMaxDepth must still parse, so the limit is inclusive.
    auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Json::Parse(nested(Json::kMaxDepth)).Ok());
    JsonParseResult deep = Json::Parse(nested(200000));
    EXPECT_FALSE(deep.Ok());
    EXPECT_NE(deep.error.find("nesting"), std::string::npos);
    // Brackets inside strings do not count.
    EXPECT_TRUE(Json::Parse("[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]").Ok());
}

TEST(Json, TypedReadsFallBackOnWrongKindsAndRanges) {
    // "big" is one above the largest 32-bit int and "min" is exactly the smallest, so the first
    // falls back and the second is returned.
    nlohmann::json object = Json::Parse(R"({
        "int": 3, "intAsFloat": 3.0, "fraction": 3.5, "text": "3", "big": 2147483648, "min": -2147483648,
        "huge": 1e300, "neg": -0.5, "flag": true, "zero": 0, "s": "str", "null": null
    })")
                                .value;
    EXPECT_EQ(Json::GetInt(object, "int", -1), 3);
    // 3.0 is accepted since it has no fraction; 3.5 below falls back and is not rounded.
    EXPECT_EQ(Json::GetInt(object, "intAsFloat", -1), 3);
    EXPECT_EQ(Json::GetInt(object, "fraction", -1), -1);
    EXPECT_EQ(Json::GetInt(object, "text", -1), -1);
    EXPECT_EQ(Json::GetInt(object, "big", -1), -1);
    EXPECT_EQ(Json::GetInt(object, "min", -1), -2147483648);
    EXPECT_EQ(Json::GetInt(object, "huge", -1), -1);
    // A bool is not taken as 1.
    EXPECT_EQ(Json::GetInt(object, "flag", -1), -1);
    EXPECT_EQ(Json::GetInt(object, "missing", -1), -1);
    EXPECT_EQ(Json::GetInt64(object, "big", -1), 2147483648);

    EXPECT_EQ(Json::GetFloat(object, "int", -1.0f), 3.0f);
    EXPECT_EQ(Json::GetFloat(object, "neg", -1.0f), -0.5f);
    EXPECT_EQ(Json::GetFloat(object, "huge", -1.0f), -1.0f);  // beyond float range
    EXPECT_EQ(Json::GetDouble(object, "huge", -1.0), 1e300);
    EXPECT_EQ(Json::GetFloat(object, "s", -1.0f), -1.0f);

    EXPECT_TRUE(Json::GetBool(object, "flag", false));
    // The fallback is true on purpose: had 0 been converted to false, the check would fail.
    EXPECT_TRUE(Json::GetBool(object, "zero", true));  // 0 is not a bool
    EXPECT_EQ(Json::GetString(object, "s", "d"), "str");
    EXPECT_EQ(Json::GetString(object, "null", "d"), "d");
    EXPECT_EQ(Json::GetString(object, "int", "d"), "d");

    // Not an object at all.
    EXPECT_EQ(Json::GetInt(nlohmann::json::array({1}), "int", -1), -1);
    // Looking up a key in something other than an object gives a null pointer, not an exception.
    EXPECT_EQ(Json::Find(nlohmann::json(5), "x"), nullptr);
}

TEST(Json, FilesAreBoundedAndNamedInErrors) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvar-json-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    std::filesystem::path dir = pattern;
    ASSERT_TRUE(FileIo::WriteAtomically(dir / "ok.json", R"({"a": [1, 2]})"));
    ASSERT_TRUE(FileIo::WriteAtomically(dir / "bad.json", R"({"a": )"));

    EXPECT_TRUE(Json::ParseFile(dir / "ok.json", 100).Ok());
    JsonParseResult bad = Json::ParseFile(dir / "bad.json", 100);
    EXPECT_NE(bad.error.find("bad.json"), std::string::npos) << bad.error;
    // The file has 13 bytes, so a limit of 5 refuses it although its JSON is valid.
    EXPECT_FALSE(Json::ParseFile(dir / "ok.json", 5).Ok());
    JsonParseResult missing = Json::ParseFile(dir / "none.json", 100);
    EXPECT_NE(missing.error.find("none.json"), std::string::npos) << missing.error;
    std::filesystem::remove_all(dir);
}

TEST(Json, DumpNeverThrowsOnInvalidText) {
    // The byte 0xFF never occurs in valid UTF-8, and the library's default dump throws on it. Here
    // it must become U+FFFD, whose UTF-8 bytes are EF BF BD.
    nlohmann::json value = {{"name", std::string("bad \xff byte")}};
    EXPECT_EQ(Json::Dump(value), "{\"name\":\"bad \xEF\xBF\xBD byte\"}");
}

}  // namespace
}  // namespace tolvar
