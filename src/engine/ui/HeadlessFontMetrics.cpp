/*
 * Computes glyph widths as a fixed share of the font size, so that measuring needs no font file
 * and gives the same result for each font name and style. A share set for a code point through
 * SetRatio comes before the built-in table.
 */
#include "engine/ui/HeadlessFontMetrics.h"

#include <cmath>

namespace tolvar {

namespace {

bool IsWide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) ||   // hangul jamo
           (cp >= 0x2E80 && cp <= 0xA4CF) ||   // CJK radicals .. yi
           (cp >= 0xAC00 && cp <= 0xD7A3) ||   // hangul syllables
           (cp >= 0xF900 && cp <= 0xFAFF) ||   // CJK compatibility ideographs
           (cp >= 0xFF00 && cp <= 0xFF60) ||   // full-width forms
           (cp >= 0xFFE0 && cp <= 0xFFE6) ||
           (cp >= 0x20000 && cp <= 0x3FFFD);  // CJK extensions
}

float DefaultRatio(char32_t cp) {
    switch (cp) {
        case U' ': case U'.': case U',': case U':': case U';': case U'!': case U'\'': case U'|':
        case U'i': case U'l':
            return 0.25f;
        case U'M': case U'W': case U'm': case U'w': case U'@':
            return 0.75f;
        default:
            break;
    }
    // Combining marks are drawn over the letter before them and so add no width.
    if (cp >= 0x0300 && cp <= 0x036F) return 0.0f;
    if (IsWide(cp)) return 1.0f;
    return 0.5f;
}

}  // namespace

float HeadlessFontMetrics::Ratio(char32_t codePoint) const {
    for (const auto& [cp, ratio] : overrides_) {
        if (cp == codePoint) return ratio;
    }
    return DefaultRatio(codePoint);
}

void HeadlessFontMetrics::SetRatio(char32_t codePoint, float ratio) {
    // Replacing an existing entry keeps one per code point; Ratio stops at the first match, so a
    // second entry would never be read.
    for (auto& entry : overrides_) {
        if (entry.first == codePoint) {
            entry.second = ratio;
            return;
        }
    }
    overrides_.emplace_back(codePoint, ratio);
}

int HeadlessFontMetrics::Advance(std::string_view, char32_t codePoint, int size, FontStyle) const {
    if (size <= 0) return 0;
    // Halves round away from zero: size 30 at 0.25 is 7.5 and gives 8.
    return static_cast<int>(std::lround(static_cast<float>(size) * Ratio(codePoint)));
}

int HeadlessFontMetrics::LineHeight(std::string_view, int size, FontStyle) const {
    if (size <= 0) return 0;
    return static_cast<int>(std::lround(static_cast<float>(size) * 1.2f));
}

}  // namespace tolvar
