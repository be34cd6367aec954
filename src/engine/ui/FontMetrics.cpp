/*
 * Measures a text by decoding one code point at a time and asking Advance for each, with line
 * breaks kept as entries of width 0.
 */
#include "engine/ui/FontMetrics.h"

#include "engine/ui/Utf8.h"

namespace tolvar {

void FontMetrics::Advances(std::string_view font, std::string_view text, int size, FontStyle style,
                           std::vector<int>& out) const {
    out.clear();
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = Utf8::Next(text, pos);
        out.push_back(cp == U'\n' || cp == U'\r' ? 0 : Advance(font, cp, size, style));
    }
}

}  // namespace tolvar
