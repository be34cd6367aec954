#pragma once
// The table screen's pieces: the felt, a rounded panel and a button (both plain enough to be
// stretched by their centre), the seat name bars in their attack, defend and neutral colours, the
// win mark, the loser's hat, the "Win" / "Lose" / "Draw" titles and the four suit icons.

#include <string>
#include <utility>
#include <vector>

#include "Canvas.h"
#include "CardPainter.h"
#include "TextPainter.h"

namespace tolvar::assets {

class UiPainter {
public:
    explicit UiPainter(TextPainter& text) : text_(text) {}

    // Every piece with its resource path (no extension).
    std::vector<std::pair<std::string, Canvas>> All();

    Canvas Felt();
    Canvas Panel();
    Canvas Button();
    Canvas NameBar(Rgba top, Rgba bottom);
    Canvas WinMark();
    Canvas LoserHat();
    Canvas Title(const std::string& word, Rgba top, Rgba bottom);
    Canvas SuitIcon(Suit suit);

private:
    TextPainter& text_;
};

}  // namespace tolvar::assets
