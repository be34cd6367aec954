/*
 * Decodes and encodes UTF-8 one code point at a time, keeping no state between calls. Next is the
 * single decoder: checking, repairing, counting and cutting all loop over it with a byte position
 * that it advances, so they agree on where each code point or bad byte ends. Those loops finish
 * because Next moves at least one byte whenever the position lies inside the text. Repair passes
 * what Next returns to Append, which does the reverse step.
 */
#include "engine/ui/Utf8.h"

namespace tolvar {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0u) == 0x80u; }

}  // namespace

// The lead byte fixes the length and each further byte adds six bits: E2 82 AC starts as 2,
// becomes 0x82, then 0x20AC, and pos moves by 3. A failure moves pos by one only, so in E2 82 41
// the first two bytes give one replacement each and 41 still reads as A.
char32_t Utf8::Next(std::string_view text, std::size_t& pos) {
    if (pos >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80u) {
        ++pos;
        return lead;
    }
    int extra;
    char32_t cp;
    char32_t minimum;
    if ((lead & 0xE0u) == 0xC0u) {
        extra = 1;
        cp = lead & 0x1Fu;
        minimum = 0x80;
    } else if ((lead & 0xF0u) == 0xE0u) {
        extra = 2;
        cp = lead & 0x0Fu;
        minimum = 0x800;
    } else if ((lead & 0xF8u) == 0xF0u) {
        extra = 3;
        cp = lead & 0x07u;
        minimum = 0x10000;
    } else {
        ++pos;  // a continuation byte or 0xF8..0xFF where a lead byte belongs
        return kReplacement;
    }
    if (pos + static_cast<std::size_t>(extra) >= text.size()) {  // truncated sequence
        ++pos;
        return kReplacement;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto c = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
        if (!IsContinuation(c)) {
            ++pos;
            return kReplacement;
        }
        cp = (cp << 6) | (c & 0x3Fu);
    }
    // The length must be the shortest possible: C1 BF decodes to 0x7F, below the two-byte minimum
    // of 0x80, and is refused.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

void Utf8::Append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

bool Utf8::IsValid(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t before = pos;
        const char32_t cp = Next(text, pos);
        // A genuine U+FFFD takes three bytes; a replacement for a bad byte takes one.
        if (cp == kReplacement && pos - before == 1) return false;
    }
    return true;
}

std::string Utf8::Sanitize(std::string_view text) {
    if (IsValid(text)) return std::string(text);
    std::string out;
    // A bad byte grows from one byte to three, so the spare 8 covers four of them before the
    // string has to grow.
    out.reserve(text.size() + 8);
    std::size_t pos = 0;
    while (pos < text.size()) Append(out, Next(text, pos));
    return out;
}

std::size_t Utf8::CountCodePoints(std::string_view text) {
    std::size_t pos = 0;
    std::size_t count = 0;
    while (pos < text.size()) {
        Next(text, pos);
        ++count;
    }
    return count;
}

std::size_t Utf8::PrefixBytes(std::string_view text, std::size_t codePoints) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < codePoints && pos < text.size(); ++i) Next(text, pos);
    return pos;
}

std::size_t Utf8::PreviousBoundary(std::string_view text, std::size_t end) {
    if (end > text.size()) end = text.size();
    // Walk forward: going backwards over continuation bytes would split invalid sequences
    // differently from Next.
    std::size_t pos = 0;
    // Next sees the whole text, so an end inside a sequence yields that sequence's start: for 61
    // C3 A9, ends 2 and 3 both give 1.
    std::size_t last = 0;
    while (pos < end) {
        last = pos;
        Next(text, pos);
    }
    return last;
}

}  // namespace tolvar
