#pragma once
// How wide glyphs are: the one question the UI asks of fonts. Labels are shortened and wrapped by
// summing glyph advances, so every measurement of the program goes through this interface.
//
// The headless backend uses HeadlessFontMetrics (deterministic widths, no font files); the SDL
// backend answers from the real font files. Advances and line heights are whole pixels at the
// given font size (a size is the font's nominal pixel height), as real font renderers report
// them. Fonts are named by resource path without extension ("fonts/DejaVuSans").

#include <cstdint>
#include <string_view>
#include <vector>

namespace tolvar {

enum class FontStyle : std::uint8_t { Normal, Bold, Italic, BoldItalic };

class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    // Gets the glyphs of `text` ready at this size and style (a real font rasterises them into
    // its cache); measuring works without it, just more slowly the first time.
    virtual void Prepare(std::string_view font, std::string_view text, int size, FontStyle style) const {
        (void)font, (void)text, (void)size, (void)style;
    }
    // The horizontal advance of one code point.
    virtual int Advance(std::string_view font, char32_t codePoint, int size, FontStyle style) const = 0;
    // The distance between the baselines of two lines.
    virtual int LineHeight(std::string_view font, int size, FontStyle style) const = 0;
    // The advance of each code point of `text` (`out` is replaced, one entry per code point).
    // Here each is Advance alone; where letters join or change shape, a real font answers from
    // the shaped line, giving each glyph's advance to the first code point it draws.
    virtual void Advances(std::string_view font, std::string_view text, int size, FontStyle style,
                          std::vector<int>& out) const;
    // Whether the font has a glyph of its own for the code point (a missing one draws as an empty
    // box). Measuring alone cannot tell: a missing glyph still has an advance.
    virtual bool HasGlyph(std::string_view font, char32_t codePoint, FontStyle style) const {
        (void)font, (void)codePoint, (void)style;
        return true;
    }
};

}  // namespace tolvar
