/*
 * Checks how the UTF-8 helpers treat malformed bytes and where they allow text to be cut. One
 * table drives sanitizing, validation and counting over the same inputs, so the three have to
 * agree on what a bad byte is. The cut test works in byte offsets and then appends single code
 * points.
 */
#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

namespace tolvar {
namespace {

TEST(Utf8Decode, BrokenSequencesBecomeOneReplacementPerBadByte) {
    struct Case {
        const char* name;
        std::string input;
        std::string sanitized;
        std::size_t codePoints;
    };
    const std::string R = "\xEF\xBF\xBD";
    const Case cases[] = {
        {"ascii", "Player", "Player", 6},
        {"two, three and four bytes", "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x82\xA1", "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x82\xA1", 3},
        {"stray continuation", "a\x80" "b", "a" + R + "b", 3},
        {"truncated at the end", "ab\xE4\xB8", "ab" + R + R, 4},
        {"lead byte followed by ascii", "\xC3" "A", R + "A", 2},
        {"overlong slash", "\xC0\xAF", R + R, 2},
        {"surrogate", "\xED\xA0\x80", R + R + R, 3},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R, 4},
        {"invalid lead", "\xFF\xFE", R + R, 2},
        {"a real replacement character stays", R, R, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8::Sanitize(c.input), c.sanitized);
        // Input is valid exactly when sanitizing leaves it unchanged, so a genuine U+FFFD in the
        // text still passes.
        EXPECT_EQ(Utf8::IsValid(c.input), c.input == c.sanitized);
        EXPECT_EQ(Utf8::CountCodePoints(c.input), c.codePoints);
    }
}

TEST(Utf8Cut, PrefixesAndBoundariesNeverSplitACodePoint) {
    const std::string text = "a\xC3\xA9\xE4\xB8\xAD" "b";  // a é 中 b
    // Code points start at bytes 0, 1, 3 and 6 of 7, so the first two take 3 bytes.
    EXPECT_EQ(Utf8::PrefixBytes(text, 0), 0u);
    EXPECT_EQ(Utf8::PrefixBytes(text, 2), 3u);
    EXPECT_EQ(Utf8::PrefixBytes(text, 3), 6u);
    EXPECT_EQ(Utf8::PrefixBytes(text, 99), text.size());
    EXPECT_EQ(Utf8::PreviousBoundary(text, text.size()), 6u);
    EXPECT_EQ(Utf8::PreviousBoundary(text, 6), 3u);
    EXPECT_EQ(Utf8::PreviousBoundary(text, 1), 0u);
    EXPECT_EQ(Utf8::PreviousBoundary("ab\xE4\xB8", 4), 3u) << "a broken tail goes byte by byte";

    std::string out;
    // A lone surrogate has no UTF-8 form, so U+FFFD is appended in its place.
    Utf8::Append(out, 0xD800);
    Utf8::Append(out, 0x1F0A1);
    EXPECT_EQ(out, "\xEF\xBF\xBD\xF0\x9F\x82\xA1");
}

}  // namespace
}  // namespace tolvar
