#include "engine/ui/TextFit.h"

#include "engine/ui/Utf8.h"

namespace tolvar {

int TextFit::MeasureWidth(const FontMetrics& metrics, std::string_view font, std::string_view text, int size,
                          FontStyle style) {
    int sum = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = Utf8::Next(text, pos);
        if (cp == U'\n' || cp == U'\r') continue;
        sum += metrics.Advance(font, cp, size, style);
    }
    return sum;
}

std::string TextFit::Shorten(const FontMetrics& metrics, std::string_view font, std::string_view text, int size,
                             FontStyle style, float maxWidth, std::string_view suffix) {
    metrics.Prepare(font, text, size, style);
    metrics.Prepare(font, suffix, size, style);
    const float room = maxWidth - static_cast<float>(MeasureWidth(metrics, font, suffix, size, style));
    int sum = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t cp = Utf8::Next(text, pos);
        sum += metrics.Advance(font, cp, size, style);
        if (static_cast<float>(sum) > room) {
            std::string result(text.substr(0, start));
            result.append(suffix);
            return result;
        }
    }
    return std::string(text);
}

}  // namespace tolvar
