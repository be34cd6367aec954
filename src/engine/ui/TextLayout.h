#pragma once
// Breaking a text into lines: at every line feed, and, given a width, wherever the next word
// would run past it.
//
// Wrapping breaks after spaces, and around CJK ideographs and kana (which those languages wrap
// between); a word wider than the whole line is broken between code points. Spaces never push a
// line over: the spaces where a line is broken belong to neither line. A carriage return is measured
// as nothing and, right before a line feed, left out of the line. The empty text is one empty line.

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/ui/FontMetrics.h"

namespace tolvar {

struct TextLine {
    std::size_t begin = 0;  // byte range of the line's text (without the break)
    std::size_t end = 0;
    int width = 0;          // sum of the advances in the range
};

class TextLayout {
public:
    // wrapWidth <= 0: break at line feeds only. `out` is cleared first.
    static void BreakLines(const FontMetrics& metrics, std::string_view font, std::string_view text, int size,
                           FontStyle style, float wrapWidth, std::vector<TextLine>& out);
};

}  // namespace tolvar
