/*
 * Turns characters and font glyph indices into white bitmaps, packs them into textures and hands
 * back where each one lies. Get and GetIndexed each look in a map of their own and rasterise on a
 * miss. Both routes end in Store, which asks Place for a spot, and Place calls NewPage when the
 * last page has no room. The shelf fields and pageHeight_ describe the last page alone, so earlier
 * pages get no more glyphs. A glyph that failed is cached as an empty one and not tried again.
 */
#include "engine/sdl/SdlGlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SoftwareTexture.h"

namespace tolvar {

namespace {

constexpr int kPadding = 1;  // keeps filtering from bleeding a neighbour into a glyph's edge

// The fields must not overlap: code point in bits 0-20, size from 24, style from 44, face from 48.
// Face 1, 'A' (0x41), size 32 and style 0 give 0x0001000020000041.
std::uint64_t GlyphKey(int face, char32_t cp, int size, FontStyle style) {
    return (static_cast<std::uint64_t>(face) << 48) | (static_cast<std::uint64_t>(style) << 44) |
           (static_cast<std::uint64_t>(size) << 24) | static_cast<std::uint64_t>(cp & 0x1FFFFF);
}

}  // namespace

SdlGlyphAtlas::SdlGlyphAtlas(SDL_Renderer* renderer, const SdlFonts& fonts) : renderer_(renderer), fonts_(fonts) {
    SDL_RendererInfo info;
    // A null renderer or a failed query counts as not software.
    software_ = renderer_ != nullptr && SDL_GetRendererInfo(renderer_, &info) == 0 &&
                SDL_strcmp(info.name, "software") == 0;
    glyphs_.reserve(1024);
}

SdlGlyphAtlas::~SdlGlyphAtlas() {
    // Each SoftwareTexture was built on one of the pages, so they go before the textures.
    softwarePages_.clear();
    for (SDL_Texture* page : pages_) SDL_DestroyTexture(page);
}

SDL_Texture* SdlGlyphAtlas::NewPage(int h) {
    // Heights run 256, 512, 1024, 1024 and so on; a first glyph needing 300 rows starts at 512
    // instead. Place has already refused anything above kPageSize, so the result is tall enough.
    int height = pages_.empty() ? kFirstPageHeight : std::min(pageHeight_ * 2, kPageSize);
    while (height < h && height < kPageSize) height *= 2;
    height = std::min(height, kPageSize);
    SDL_Texture* page = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                          kPageSize, height);
    // Nothing has been changed yet, so the atlas goes on with the page it had.
    if (page == nullptr) {
        Log::Error(std::string("glyph page not made: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
    if (!software_) {
        // A static texture's first contents are undefined; the software renderer's is a
        // surface, which SDL clears as it makes it.
        const std::vector<Uint32> clear(static_cast<std::size_t>(kPageSize) * static_cast<std::size_t>(height), 0u);
        SDL_UpdateTexture(page, nullptr, clear.data(), kPageSize * 4);
    }
    pages_.push_back(page);
    if (software_) softwarePages_.push_back(std::make_unique<SoftwareTexture>(page, kPageSize, height));
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    pageHeight_ = height;
    return page;
}

// Finds a free spot on the current shelf, then on a new shelf, then on a new page. Padding is
// added right of and below the glyph only, since the next neighbours lie there.
bool SdlGlyphAtlas::Place(int w, int h, int& x, int& y) {
    if (w + kPadding > kPageSize || h + kPadding > kPageSize) return false;
    if (pages_.empty() && NewPage(h + kPadding) == nullptr) return false;
    if (shelfX_ + w + kPadding > kPageSize) {  // next shelf
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    // NewPage sets the shelf back to 0,0, so x and y must be read after this line.
    if (shelfY_ + h + kPadding > pageHeight_ && NewPage(h + kPadding) == nullptr) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + kPadding;
    shelfHeight_ = std::max(shelfHeight_, h + kPadding);
    return true;
}

SdlGlyph SdlGlyphAtlas::Render(int face, char32_t cp, int pixelSize, FontStyle style) {
    SdlGlyph glyph;
    // Blanks leave with a null page and take no atlas space.
    if (cp == U' ' || cp == U'\t' || cp == U'\n' || cp == U'\r' || cp == 0xA0) return glyph;
    TTF_Font* font = fonts_.Open(face, pixelSize, style);
    if (font == nullptr) return glyph;
    int minx = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minx, nullptr, nullptr, nullptr, nullptr) != 0) return glyph;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) return glyph;
    SDL_Surface* surface = rendered->format->format == SDL_PIXELFORMAT_ARGB8888
                               ? rendered
                               : SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    // A minx of -2 gives an offset of -2, while 3 gives 0.
    if (surface != nullptr && Store(surface->pixels, surface->pitch, surface->w, surface->h, glyph)) {
        // SDL_ttf starts a rendered run at the leftmost ink when a glyph reaches left of its pen.
        glyph.offsetX = std::min(minx, 0);
    }
    // Without a conversion both pointers are the same surface, which must be freed once.
    if (surface != nullptr && surface != rendered) SDL_FreeSurface(surface);
    SDL_FreeSurface(rendered);
    return glyph;
}

bool SdlGlyphAtlas::Store(const void* pixels, int pitch, int w, int h, SdlGlyph& glyph) {
    int x = 0, y = 0;
    if (w <= 0 || h <= 0 || !Place(w, h, x, y)) return false;
    const SDL_Rect dst{x, y, w, h};
    SDL_UpdateTexture(pages_.back(), &dst, pixels, pitch);
    // Place may have just added a page, so the page is read after it.
    glyph.page = pages_.back();
    if (software_ && !softwarePages_.empty()) glyph.softwarePage = softwarePages_.back().get();
    // Powers of two: the texel edges come back exactly from these.
    constexpr float inv = 1.0f / static_cast<float>(kPageSize);
    const float invHeight = 1.0f / static_cast<float>(pageHeight_);
    glyph.u0 = static_cast<float>(x) * inv;
    // The divisor is this page's own height: a glyph 32 high at y 64 on a 256 page gets v0 0.25
    // and v1 0.375.
    glyph.v0 = static_cast<float>(y) * invHeight;
    glyph.u1 = static_cast<float>(x + w) * inv;
    glyph.v1 = static_cast<float>(y + h) * invHeight;
    glyph.width = w;
    glyph.height = h;
    return true;
}

SdlGlyph SdlGlyphAtlas::RenderIndexed(int file, std::uint32_t index, int pixelSize) {
    SdlGlyph glyph;
    glyph.fromBaseline = true;
    GlyphBitmap bitmap;
    if (!fonts_.RenderIndexed(file, index, pixelSize, bitmap) || bitmap.width <= 0 || bitmap.height <= 0) return glyph;
    // White, with the coverage as alpha, as SDL_ttf's blended glyphs are.
    scratch_.resize(bitmap.coverage.size());
    for (std::size_t i = 0; i < bitmap.coverage.size(); ++i) {
        // Coverage 0x80 becomes 0x80FFFFFF.
        scratch_[i] = (static_cast<std::uint32_t>(bitmap.coverage[i]) << 24) | 0x00FFFFFFu;
    }
    // The pitch takes the coverage rows as packed, one byte a pixel with no gap between rows.
    if (Store(scratch_.data(), bitmap.width * 4, bitmap.width, bitmap.height, glyph)) {
        glyph.offsetX = bitmap.left;
        glyph.top = bitmap.top;
    }
    return glyph;
}

const SdlGlyph& SdlGlyphAtlas::GetIndexed(int file, std::uint32_t index, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, SdlFonts::kMaxSize);
    // Index in the low 32 bits, size from bit 32, file from bit 48. This layout differs from
    // GlyphKey's, so the two kinds of key need separate maps.
    const std::uint64_t key = (static_cast<std::uint64_t>(file & 0xFFFF) << 48) |
                              (static_cast<std::uint64_t>(pixelSize) << 32) | static_cast<std::uint64_t>(index);
    if (auto it = indexed_.find(key); it != indexed_.end()) return it->second;
    return indexed_.emplace(key, RenderIndexed(file, index, pixelSize)).first->second;
}

const SdlGlyph& SdlGlyphAtlas::Get(int face, char32_t cp, int pixelSize, FontStyle style) {
    // Clamped before the key is made, so sizes 0 and 1 share one entry.
    pixelSize = std::clamp(pixelSize, 1, SdlFonts::kMaxSize);
    const std::uint64_t key = GlyphKey(face, cp, pixelSize, style);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    // References into an unordered_map survive later inserts, so the returned glyph stays valid as
    // the cache grows.
    return glyphs_.emplace(key, Render(face, cp, pixelSize, style)).first->second;
}

}  // namespace tolvar
