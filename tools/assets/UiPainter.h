#pragma once
// The table screen's pieces: the felt, a rounded panel and a button (both plain enough to be
// stretched by their centre), the seat name bars in their attack, defend and neutral colours, the
// win mark, the loser's hat, the "Win" / "Lose" / "Draw" titles and the four suit icons; and the
// table's drag feedback: the transfer drop frame, its accept and refuse glows and the take/pass
// button's attention glow (UiPainter_Table.cpp).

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
    // The window's icon: two cards, a heart behind a spade, on a felt-green tile.
    Canvas AppIcon();

    // The drop target for passing the attack on: card-sized (CardPainter::kCardWidth x kCardHeight)
    // so it lies in the desk row at the cards' scale.
    Canvas TransferFrame();
    // A glow ring hugging the card outline, shadow-sized (kShadowWidth x kShadowHeight), laid under
    // the frame. `color` is straight (not premultiplied).
    Canvas TransferGlow(Rgba color);
    static constexpr Rgba kAcceptGlow = Rgb8(90, 230, 120);
    // The keyboard's marks: the selected hand card (cool, unlike the rule glows) and its target.
    static constexpr Rgba kKeySelectGlow = Rgb8(120, 200, 255);
    static constexpr Rgba kKeyTargetGlow = Rgb8(255, 160, 60);
    static constexpr Rgba kRefuseGlow = Rgb8(240, 70, 60);
    // A gold halo round the take/pass button's pill: 640 x 288, shown 3.2 x 1.44 world units over
    // a 2.4 x 0.84 button, so the pill is Button() scaled by 1.5.
    Canvas ButtonGlow();

private:
    TextPainter& text_;
};

}  // namespace tolvar::assets
