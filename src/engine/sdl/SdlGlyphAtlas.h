#pragma once
// Rasterised glyphs packed into a few large textures, so a text is drawn as one batch of quads
// at exactly the advances the layout measured. Rendering whole lines into their own textures
// was the alternative: simpler, but every changed label (the turn timer, a typed name) would make
// and free a texture, and the drawn width would differ from the measured one by the font's
// own spacing.
//
// Glyphs are rendered white with coverage in alpha; the vertex colour tints them. Pages are
// kPageSize wide, filled shelf by shelf; the first is kFirstPageHeight high and each later one
// twice the one before, up to kPageSize square (a start-up's few hundred glyphs fill a quarter
// of a square page: the rest would be held, cleared and never drawn). A glyph is rendered once
// per face, style and pixel size and kept for the atlas's life. On the software renderer the pages are streaming
// textures with a SoftwareTexture each, so SoftwareRaster can draw the glyphs.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/ui/FontMetrics.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tolvar {

class SdlFonts;
class SoftwareTexture;

struct SdlGlyph {
    SDL_Texture* page = nullptr;  // null: nothing to draw (a space, a failed glyph)
    SoftwareTexture* softwarePage = nullptr;  // the page's pixels, on the software renderer
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    int width = 0;    // bitmap pixels
    int height = 0;
    int offsetX = 0;  // bitmap's left edge from the pen position, pixels
    // Code-point glyphs hang from the font's ascent line; glyphs by index (shaped text) stand on
    // the baseline, their bitmap's top `top` pixels above it.
    bool fromBaseline = false;
    int top = 0;
};

class SdlGlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kFirstPageHeight = 256;

    SdlGlyphAtlas(SDL_Renderer* renderer, const SdlFonts& fonts);
    ~SdlGlyphAtlas();
    SdlGlyphAtlas(const SdlGlyphAtlas&) = delete;
    SdlGlyphAtlas& operator=(const SdlGlyphAtlas&) = delete;

    // The glyph's bitmap top is the font's ascent line (the top of the font's height).
    const SdlGlyph& Get(int face, char32_t codePoint, int pixelSize, FontStyle style);
    // A glyph by its index in a font file (SdlFonts::ChainFile numbers the files).
    const SdlGlyph& GetIndexed(int file, std::uint32_t glyph, int pixelSize);
    std::size_t PageCount() const { return pages_.size(); }
    // The height of the page glyphs go to now (0 before the first).
    int PageHeight() const { return pageHeight_; }

private:
    bool Place(int w, int h, int& x, int& y);
    // A page at least tall enough for a glyph of height h (padding included).
    SDL_Texture* NewPage(int h);
    SdlGlyph Render(int face, char32_t codePoint, int pixelSize, FontStyle style);
    SdlGlyph RenderIndexed(int file, std::uint32_t glyph, int pixelSize);
    // Copies an ARGB8888 image into the atlas; false when it does not fit.
    bool Store(const void* pixels, int pitch, int w, int h, SdlGlyph& glyph);

    SDL_Renderer* renderer_;
    const SdlFonts& fonts_;
    std::vector<SDL_Texture*> pages_;
    std::vector<std::unique_ptr<SoftwareTexture>> softwarePages_;  // parallel to pages_ (software only)
    bool software_ = false;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    int pageHeight_ = 0;  // of pages_.back()
    std::unordered_map<std::uint64_t, SdlGlyph> glyphs_;
    std::unordered_map<std::uint64_t, SdlGlyph> indexed_;  // file, size, glyph index
    std::vector<std::uint32_t> scratch_;
};

}  // namespace tolvar
