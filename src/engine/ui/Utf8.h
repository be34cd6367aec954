#pragma once
// UTF-8 helpers for texts that come from outside (language files, the preference store, typed
// input): decoding that never fails, and cutting at code point boundaries.
//
// Decoding is strict: overlong forms, surrogates, code points above U+10FFFF and stray
// continuation bytes each decode as U+FFFD and consume one byte, so a broken text still walks
// forward and never reads past its end. (Rejecting the whole text was the alternative; a name
// with one bad byte would then show nothing at all.)

#include <cstddef>
#include <string>
#include <string_view>

namespace tolvar {

class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // The code point at text[pos], moving pos past it. At or past the end: returns 0, pos unchanged.
    static char32_t Next(std::string_view text, std::size_t& pos);
    // Appends the encoding of cp; a surrogate or a value above U+10FFFF appends U+FFFD.
    static void Append(std::string& out, char32_t cp);

    static bool IsValid(std::string_view text);
    // The text with every invalid sequence replaced by U+FFFD.
    static std::string Sanitize(std::string_view text);
    static std::size_t CountCodePoints(std::string_view text);
    // The byte length of the first `codePoints` code points (the whole text if it has fewer).
    static std::size_t PrefixBytes(std::string_view text, std::size_t codePoints);
    // The byte offset where the last code point before `end` begins (0 at the start).
    static std::size_t PreviousBoundary(std::string_view text, std::size_t end);
};

}  // namespace tolvar
