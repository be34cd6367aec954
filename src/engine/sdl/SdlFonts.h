#pragma once
// The real fonts behind the UI's measurements (FontMetrics) and the text drawing: TrueType files
// opened through SDL_ttf, one open font per face, style and pixel size, and a cache of glyph
// advances so measuring a label costs a hash lookup per code point after the first time.
//
// A font name is a resource path without extension ("fonts/DejaVuSans"); Text::kDefaultFont
// names DejaVu Sans. The file is looked for as "<name>.ttf" in the assets folder, then as
// "<last part of the name>.ttf" in the system font folder (fonts-dejavu-core's, by default).
// Styles use the family's own files ("-Bold", "-Oblique"/"-Italic", "-BoldOblique"/"-BoldItalic")
// and fall back to SDL_ttf's synthetic styles. A name that finds no file is logged once and
// measured with the headless metrics (so layout still works); a name with ".." or an absolute
// path is refused the same way, since names may come from data files.
//
// Every face falls back, code point by code point, to the fallback files (Devanagari, Thai, and
// one CJK file for Chinese, Japanese kana and Korean hangul): DejaVu has the Latin, Greek,
// Cyrillic, Hebrew and Arabic letters, and these few files the rest of the shipped languages,
// which keeps the install small. Lines with a script that needs shaping or runs right to left
// are measured and drawn through SdlTextShaper; every other line per code point.
//
// Sizes are clamped to [1, kMaxSize] pixels. Requires TTF_Init (SdlApp does it).

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/io/MappedFile.h"
#include "engine/sdl/SdlTextShaper.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/HeadlessFontMetrics.h"

struct _TTF_Font;

namespace tolvar {

class SdlFonts final : public FontMetrics {
public:
    static constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/dejavu";
    static constexpr const char* kDefaultFile = "DejaVuSans";
    static constexpr int kMaxSize = 400;

    // The fallback files the Debian font packages install (fonts-lohit-deva, fonts-tlwg-loma-ttf,
    // fonts-wqy-microhei); a file that is not there is skipped.
    static std::vector<std::filesystem::path> DefaultFallbacks();

    explicit SdlFonts(std::filesystem::path systemFolder = kSystemFontFolder,
                      std::optional<std::filesystem::path> assetsFolder = std::nullopt,
                      std::vector<std::filesystem::path> fallbacks = DefaultFallbacks());
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // Whether the default font opens; else a message naming the file and the package to install.
    bool CheckDefault(std::string* error) const;

    int Advance(std::string_view font, char32_t codePoint, int size, FontStyle style) const override;
    int LineHeight(std::string_view font, int size, FontStyle style) const override;
    void Prepare(std::string_view font, std::string_view text, int size, FontStyle style) const override;
    void Advances(std::string_view font, std::string_view text, int size, FontStyle style,
                  std::vector<int>& out) const override;

    // How many code points of `text` no file can draw (spaces and controls need nothing).
    int MissingGlyphs(std::string_view font, std::string_view text, FontStyle style = FontStyle::Normal) const;
    bool HasGlyph(std::string_view font, char32_t codePoint, FontStyle style) const override;

    // ---- for drawing ----
    // A small number for a font name (resolving its files on first use); -1 for no usable file.
    int FaceOf(std::string_view font) const;
    // The open font (null when the face has no file or the file does not open).
    _TTF_Font* Open(int face, int size, FontStyle style) const;
    int Advance(int face, char32_t codePoint, int size, FontStyle style) const;
    // The face that draws a code point: `face` when its file has it, else the first fallback
    // that does, else `face` (which draws its missing-glyph box).
    int FaceFor(int face, char32_t codePoint, int size, FontStyle style) const;
    // A shaped line at `size` (positions in pixels at that size); its glyphs' `file` indexes
    // ChainFile.
    const ShapedLine& Shape(int face, std::string_view text, int size, FontStyle style) const;
    // A small number for the file a shaped glyph comes from (for the glyph atlas), and rendering
    // by glyph index.
    int ChainFile(int face, FontStyle style, int index) const;
    bool RenderIndexed(int file, std::uint32_t glyph, int pixelSize, GlyphBitmap& out) const;

private:
    struct Face {
        std::string name;
        std::array<std::string, 4> files;  // by FontStyle; empty: use the regular file synthesised
        bool usable = false;
        bool fallback = false;
        mutable std::array<std::vector<std::string>, 4> chains;  // by FontStyle: own file, then the fallbacks
        mutable std::array<std::vector<int>, 4> chainFiles;      // the same as numbers
    };

    const std::vector<std::string>& Chain(int face, FontStyle style) const;
    int FileNumber(const std::string& file) const;

    Face Resolve(std::string_view font) const;
    std::string FindFile(std::string_view font, std::string_view base, std::string_view suffix) const;

    std::filesystem::path systemFolder_;
    std::optional<std::filesystem::path> assetsFolder_;
    HeadlessFontMetrics fallback_;
    std::vector<std::string> fallbackFiles_;
    mutable std::vector<Face> faces_;
    mutable std::vector<int> fallbackFaces_;   // indices into faces_, made with the first face
    mutable std::vector<std::string> files_;  // by file number
    mutable SdlTextShaper shaper_;
    // Every size of a file opens from one mapping of it (outlives the fonts opened from it).
    mutable std::unordered_map<std::string, std::unique_ptr<MappedFile>> mapped_;
    mutable std::unordered_map<std::uint64_t, _TTF_Font*> open_;  // face, style, size
    mutable std::unordered_map<std::uint64_t, int> advances_;     // face, style, size, code point
};

}  // namespace tolvar
