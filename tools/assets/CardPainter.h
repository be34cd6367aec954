#pragma once
// Draws the card art: the 52 faces, the back and the four shadow looks.
//
// Pictures are twice the table's logical card size (180 x 250 logical pixels, 100 per world
// unit), so a hand card stays sharp on a 4K screen; the table keeps the logical size and the
// renderer samples the larger texture down.
//
// Sections: layout constants; faces (index, pips, aces, courts); back; shadows.

#include <string>

#include "Canvas.h"
#include "TextPainter.h"

namespace tolvar::assets {

enum class Suit { Diamond, Heart, Spade, Club };

class CardPainter {
public:
    static constexpr int kCardWidth = 360;
    static constexpr int kCardHeight = 500;
    static constexpr int kShadowWidth = 392;
    static constexpr int kShadowHeight = 532;
    static constexpr float kCornerRadius = 24.0f;

    enum class Glow { Black, Green, Red, Gold };

    explicit CardPainter(TextPainter& text) : text_(text) {}

    // `rank` 2..14, the ace 14.
    Canvas Face(Suit suit, int rank);
    Canvas Back();
    Canvas Shadow(Glow look);

    // Resource names without extension.
    static std::string FacePath(Suit suit, int rank);  // "newCard/1_s12"; the ace is 1
    static std::string ShadowPath(Glow look);

private:
    Canvas Blank();
    void Index(Canvas& c, Suit suit, int rank);
    void Pips(Canvas& c, Suit suit, int rank);
    void Ace(Canvas& c, Suit suit);
    void Court(Canvas& c, Suit suit, int rank);

    TextPainter& text_;
};

// The suit's shape in its own units (about 2 tall, centred).
float SuitShape(Suit suit, V2 p);
// Red for diamonds and hearts, near-black for spades and clubs.
Rgba SuitInk(Suit suit);

}  // namespace tolvar::assets
