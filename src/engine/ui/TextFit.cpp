/*
 * Adds up glyph advances to get a line's width, and cuts a text that would leave no room for its
 * suffix. Both functions fill the same per-thread vector, so advances must be read before the next
 * measurement on that thread.
 */
#include "engine/ui/TextFit.h"

#include <vector>

#include "engine/ui/Utf8.h"

namespace tolvar {

namespace {

// Reused between calls, so measuring a label allocates only the first time.
std::vector<int>& Scratch() {
    thread_local std::vector<int> advances;
    return advances;
}

}  // namespace

int TextFit::MeasureWidth(const FontMetrics& metrics, std::string_view font, std::string_view text, int size,
                          FontStyle style) {
    std::vector<int>& advances = Scratch();
    metrics.Advances(font, text, size, style, advances);
    int sum = 0;
    for (int a : advances) sum += a;
    return sum;
}

std::string TextFit::Shorten(const FontMetrics& metrics, std::string_view font, std::string_view text, int size,
                             FontStyle style, float maxWidth, std::string_view suffix) {
    metrics.Prepare(font, text, size, style);
    metrics.Prepare(font, suffix, size, style);
    // The suffix is measured before the text's advances are fetched, because MeasureWidth
    // overwrites the shared vector. If the suffix alone is wider than maxWidth, room is negative
    // and the first code point already triggers the cut.
    const float room = maxWidth - static_cast<float>(MeasureWidth(metrics, font, suffix, size, style));
    std::vector<int>& advances = Scratch();
    metrics.Advances(font, text, size, style, advances);
    int sum = 0;
    std::size_t pos = 0;
    for (std::size_t i = 0; pos < text.size(); ++i) {
        const std::size_t start = pos;
        Utf8::Next(text, pos);
        sum += i < advances.size() ? advances[i] : 0;
        if (static_cast<float>(sum) > room) {
            std::string result(text.substr(0, start));
            result.append(suffix);
            return result;
        }
    }
    return std::string(text);
}

}  // namespace tolvar
