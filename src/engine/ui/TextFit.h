#pragma once
// Measuring a single line of text and shortening it to a width.
//
// Shortening keeps room for the suffix from the start rather than only when the text is cut:
// walking the text, each code point's advance is added to a running sum, and at the first code
// point that takes the sum beyond (maxWidth - width of the suffix) the text is cut before it and
// the suffix appended. So a text is cut as soon as it does not leave room for the suffix, even
// when it would fit exactly without one (ten glyphs 20 wide, a "." 10 wide, maxWidth 200: nine
// glyphs and ".."). The alternative, measuring the whole text first and only then making room,
// gives a different cut for texts near the limit, and seat names are shortened this way.
// Widths are whole pixels per glyph (FontMetrics).

#include <string>
#include <string_view>

#include "engine/ui/FontMetrics.h"

namespace tolvar {

class TextFit {
public:
    // The sum of the advances of the text's code points (line breaks count as nothing).
    static int MeasureWidth(const FontMetrics& metrics, std::string_view font, std::string_view text, int size,
                            FontStyle style);

    // The text itself when it leaves room for the suffix, else its longest prefix that does,
    // followed by the suffix.
    static std::string Shorten(const FontMetrics& metrics, std::string_view font, std::string_view text, int size,
                               FontStyle style, float maxWidth, std::string_view suffix = "..");
};

}  // namespace tolvar
