#pragma once
// Shaping for the scripts whose letters change with their neighbours or that run right to left
// (Arabic, Hebrew, Devanagari, Thai): the line is split into bidirectional levels (FriBidi),
// then into runs of one level, one script and one font file, each run shaped by HarfBuzz in its
// own direction, and the runs laid out in visual order. Latin, Cyrillic, Greek and CJK text
// needs none of this and keeps the cheaper code-point path of SdlFonts.
//
// Font files are opened with FreeType directly (SDL_ttf keeps its own faces, which it does not
// expose): one face per file, resized per request, and rasterised by glyph index, which
// SDL_ttf cannot do. Results are cached by text, so a label that is drawn again costs a lookup.
//
// Main thread only, like the rest of the text drawing.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;
struct hb_buffer_t;

namespace tolvar {

struct ShapedGlyph {
    int file = 0;            // index into the file list the line was shaped with
    std::uint32_t glyph = 0;  // glyph index in that file; 0 is the missing-glyph box
    float x = 0.0f;          // pen position from the line's left edge, pixels at the shaped size
    float y = 0.0f;          // up from the baseline
};

struct ShapedLine {
    std::vector<ShapedGlyph> glyphs;  // in visual order, left to right
    std::vector<int> advances;        // per code point, in the text's order; a cluster's whole
                                      // advance goes to its first code point
    int width = 0;
    int missing = 0;                  // glyphs no file had
};

struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0;  // bitmap's left edge from the pen
    int top = 0;   // bitmap's top above the baseline
    std::vector<std::uint8_t> coverage;  // width x height, row by row
};

class SdlTextShaper {
public:
    SdlTextShaper();
    ~SdlTextShaper();
    SdlTextShaper(const SdlTextShaper&) = delete;
    SdlTextShaper& operator=(const SdlTextShaper&) = delete;

    // Whether the text holds a letter that needs shaping or runs right to left.
    static bool NeedsShaping(std::string_view text);

    // `files`: the font files to draw with, first choice first; each code point is drawn from
    // the first file that has it. Empty list: an empty line.
    const ShapedLine& Shape(std::span<const std::string> files, std::string_view text, int pixelSize);

    // Whether `file` has a glyph for the code point.
    bool HasGlyph(const std::string& file, char32_t codePoint);
    // The glyph's coverage at a pixel size; false when it does not render.
    bool Render(const std::string& file, std::uint32_t glyph, int pixelSize, GlyphBitmap& out);
    // The file's ascent at a pixel size.
    int Ascent(const std::string& file, int pixelSize);

private:
    struct Face {
        FT_FaceRec_* face = nullptr;
        hb_font_t* font = nullptr;
        int size = 0;  // the pixel size last set
    };
    struct Entry {
        std::string text;
        std::vector<std::string> files;  // to tell lines shaped with other files apart
        int size = 0;
        ShapedLine line;
    };

    Face* Open(const std::string& file, int pixelSize);
    void ShapeInto(std::span<const std::string> files, std::string_view text, int pixelSize, ShapedLine& out);

    FT_LibraryRec_* library_ = nullptr;
    hb_buffer_t* buffer_ = nullptr;
    std::unordered_map<std::string, Face> faces_;  // by file; a file that does not open has a null face
    std::unordered_map<std::uint64_t, Entry> cache_;
    std::u32string codePoints_;  // scratch
};

}  // namespace tolvar
