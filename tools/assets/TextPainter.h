#pragma once
// Text for the card art through SDL_ttf: a run of text becomes an 8-bit coverage mask cropped to
// its ink, so ranks centre on what is drawn rather than on the font's line box (a "1" and a "Q"
// would otherwise sit at different heights).

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Canvas.h"

typedef struct _TTF_Font TTF_Font;

namespace tolvar::assets {

struct TextMask {
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
};

class TextPainter {
public:
    // `fontDir` holds the DejaVu faces. Throws std::runtime_error when SDL_ttf cannot start.
    explicit TextPainter(std::filesystem::path fontDir);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // `face` is a file name in the font folder ("DejaVuSans-Bold.ttf"); `pixelSize` the font size.
    // Throws std::runtime_error when the face is missing.
    TextMask Render(const std::string& face, int pixelSize, const std::string& text);

    // Draws `text` with its ink centred on (cx, cy); `turned` rotates it half round about that centre.
    void DrawCentred(Canvas& canvas, const std::string& face, int pixelSize, const std::string& text, float cx,
                     float cy, Rgba color, bool turned = false);

private:
    TTF_Font* Font(const std::string& face, int pixelSize);

    std::filesystem::path fontDir_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace tolvar::assets
