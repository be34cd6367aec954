/*
 * Turns UTF-8 text into tightly cropped alpha masks with SDL_ttf and stamps them on a canvas.
 * DrawCentred calls Render, which takes its font from Font, a cache that opens each face and size
 * once and holds it until the painter is destroyed. SDL failures surface as std::runtime_error.
 */
#include "TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <stdexcept>

namespace tolvar::assets {

TextPainter::TextPainter(std::filesystem::path fontDir) : fontDir_(std::move(fontDir)) {
    // SDL_ttf counts its starts. A throw here skips the destructor, so a failed start is not
    // matched by a TTF_Quit.
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

TextPainter::~TextPainter() {
    // Fonts must be closed while SDL_ttf is still running, hence before TTF_Quit.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    TTF_Quit();
}

// The returned font stays owned by the cache; callers must not close it.
TTF_Font* TextPainter::Font(const std::string& face, int pixelSize) {
    const auto key = std::make_pair(face, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::filesystem::path file = fontDir_ / face;
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), pixelSize);
    if (font == nullptr) throw std::runtime_error("cannot open font " + file.string() + ": " + TTF_GetError());
    // Hinting off: the art is drawn large and scaled down, so outline fidelity beats grid fitting.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    // Stored only after opening and hinting succeed, so a failed face is tried again on the next
    // call.
    fonts_.emplace(key, font);
    return font;
}

TextMask TextPainter::Render(const std::string& face, int pixelSize, const std::string& text) {
    TTF_Font* font = Font(face, pixelSize);
    // White is a placeholder: only the alpha channel is read, and the colour comes in at DrawMask.
    SDL_Surface* run = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (run == nullptr) throw std::runtime_error("cannot render text: " + std::string(TTF_GetError()));
    // RGBA32 fixes the byte order in memory on any platform, which puts alpha at byte 3.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(run, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(run);
    if (rgba == nullptr) throw std::runtime_error("cannot convert text surface");

    // Crop to the ink.
    int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
    const auto alpha = [&](int x, int y) {
        // Rows are stepped by pitch, since a surface may pad them beyond width * 4.
        return static_cast<const std::uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
    };
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            if (alpha(x, y) != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    TextMask mask;
    // The bounds start inverted, so a run without ink, such as a space, leaves x1 at -1 and
    // returns a 0 x 0 mask.
    if (x1 >= x0) {
        mask.width = x1 - x0 + 1;
        mask.height = y1 - y0 + 1;
        mask.coverage.resize(static_cast<std::size_t>(mask.width) * mask.height);
        for (int y = 0; y < mask.height; ++y)
            for (int x = 0; x < mask.width; ++x)
                mask.coverage[static_cast<std::size_t>(y) * mask.width + x] = alpha(x0 + x, y0 + y);
    }
    SDL_FreeSurface(rgba);
    return mask;
}

void TextPainter::DrawCentred(Canvas& canvas, const std::string& face, int pixelSize, const std::string& text, float cx,
                              float cy, Rgba color, bool turned) {
    const TextMask m = Render(face, pixelSize, text);
    // Rounding to whole pixels keeps the mask unblurred, at the cost of up to half a pixel off
    // centre.
    const int x = static_cast<int>(std::lround(cx - m.width / 2.0f));
    const int y = static_cast<int>(std::lround(cy - m.height / 2.0f));
    canvas.DrawMask(m.coverage, m.width, m.height, x, y, color, turned);
}

}  // namespace tolvar::assets
