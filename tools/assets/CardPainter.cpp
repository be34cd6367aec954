/*
 * Composes a card face on one canvas, layer over layer: paper and rim, the corner index, then a
 * court picture, an ace or rows of pips. The order matters because mirroring replaces whatever the
 * lower half holds: the index and the court picture go on before it, the pips and the ace after
 * it. Layout numbers are image pixels with y down, while the suit shapes use small units with y
 * up; Placement converts between the two.
 */
#include "CardPainter.h"

#include <cmath>

namespace tolvar::assets {

// ---- layout constants -------------------------------------------------------------------------

namespace {

constexpr float kW = CardPainter::kCardWidth;
constexpr float kH = CardPainter::kCardHeight;

constexpr Rgba kPaper = Rgb8(252, 250, 245);
constexpr Rgba kEdge = Rgb8(150, 152, 162);
constexpr Rgba kRed = Rgb8(196, 26, 46);
constexpr Rgba kBlack = Rgb8(26, 28, 36);
constexpr Rgba kGold = Rgb8(190, 150, 62);

const char* const kRankFace = "DejaVuSans-Bold.ttf";
const char* const kTenFace = "DejaVuSansCondensed-Bold.ttf";

// Corner index: rank over a small pip, in a column along the left edge.
constexpr float kIndexX = 40.0f;
constexpr float kIndexRankY = 50.0f;
constexpr float kIndexPipY = 112.0f;
constexpr float kIndexPipScale = 21.0f;

constexpr float kPipScale = 33.0f;  // half-height of a number card's pip
constexpr float kColumns[3] = {112.0f, 180.0f, 248.0f};
// The two heights add up to the card's 500 pixels, so rows r and 1 - r lie equally far from the
// centre line: row 0.25 gives 118 + 264 * 0.25 = 184, row 0.75 gives 316.
constexpr float kPipTop = 118.0f, kPipBottom = 382.0f;

// The extra pixel taken off each half-size keeps the soft rim inside the canvas: at the first
// pixel centre, x = 0.5, the distance is 179.5 - 179 = 0.5, zero coverage; at x = 1.5 it is -0.5,
// full coverage.
float CardOutline(float px, float py, float inset = 0.0f) {
    return sdf::RoundBox({px, py}, {kW / 2, kH / 2}, {kW / 2 - 1.0f - inset, kH / 2 - 1.0f - inset},
                         CardPainter::kCornerRadius - inset * 0.5f);
}

Box Whole(const Canvas& c) { return {0, 0, c.Width(), c.Height()}; }

// Pip positions of a number card: column (0 left, 1 middle, 2 right) and height as a fraction
// of the pip field from the top. Lower pips are drawn turned, as on classic cards.
struct PipSpot {
    int column;
    float row;
};

// Yields one spot per pip for ranks 2 to 10 and an empty list otherwise, which paints nothing.
std::vector<PipSpot> PipLayout(int rank) {
    const auto sides = [](std::initializer_list<float> rows) {
        std::vector<PipSpot> v;
        for (float r : rows) {
            v.push_back({0, r});
            v.push_back({2, r});
        }
        return v;
    };
    std::vector<PipSpot> v;
    switch (rank) {
        case 2: return {{1, 0.0f}, {1, 1.0f}};
        case 3: return {{1, 0.0f}, {1, 0.5f}, {1, 1.0f}};
        case 4: return sides({0.0f, 1.0f});
        case 5:
            v = sides({0.0f, 1.0f});
            v.push_back({1, 0.5f});
            return v;
        case 6: return sides({0.0f, 0.5f, 1.0f});
        case 7:
            v = sides({0.0f, 0.5f, 1.0f});
            v.push_back({1, 0.25f});
            return v;
        case 8:
            v = sides({0.0f, 0.5f, 1.0f});
            v.push_back({1, 0.25f});
            v.push_back({1, 0.75f});
            return v;
        case 9:
            v = sides({0.0f, 1.0f / 3, 2.0f / 3, 1.0f});
            v.push_back({1, 0.5f});
            return v;
        case 10:
            v = sides({0.0f, 1.0f / 3, 2.0f / 3, 1.0f});
            // Midway between side rows 0 and 1/3, then between 2/3 and 1: heights 162 and 338.
            v.push_back({1, 1.0f / 6});
            v.push_back({1, 5.0f / 6});
            return v;
        default: return v;
    }
}

}  // namespace

float SuitShape(Suit suit, V2 p) {
    switch (suit) {
        case Suit::Diamond: return sdf::Diamond(p);
        case Suit::Heart: return sdf::Heart(p);
        case Suit::Spade: return sdf::Spade(p);
        case Suit::Club: return sdf::Club(p);
    }
    // A full unit outside, 21 pixels at the index scale, so a value beyond the four suits paints
    // nothing.
    return 1.0f;
}

Rgba SuitInk(Suit suit) { return suit == Suit::Diamond || suit == Suit::Heart ? kRed : kBlack; }

std::string CardPainter::FacePath(Suit suit, int rank) {
    // Indexed by the enum's value, so the letters must keep the order of Suit. The ace of spades,
    // rank 14, becomes "newCard/1_s1".
    static constexpr const char* letters[] = {"d", "h", "s", "c"};
    return std::string("newCard/1_") + letters[static_cast<int>(suit)] + std::to_string(rank == 14 ? 1 : rank);
}

std::string CardPainter::ShadowPath(Glow look) {
    switch (look) {
        case Glow::Black: return "newCard/0_shadow";
        case Glow::Green: return "TolvarNewUI/figure/GamingPage/Green";
        case Glow::Red: return "TolvarNewUI/figure/GamingPage/Red";
        case Glow::Gold: return "TolvarNewUI/figure/GamingPage/Gold";
    }
    return {};
}

// ---- faces ------------------------------------------------------------------------------------

Canvas CardPainter::Blank() {
    Canvas c(kCardWidth, kCardHeight);
    c.Fill(Whole(c), kPaper, [](float x, float y) { return CardOutline(x, y); });
    // Centred 0.9 pixels inside the outline and 0.9 wide to either side, the ring covers the
    // outermost 1.8 pixels of paper without widening the card.
    c.Fill(Whole(c), kEdge, [](float x, float y) { return sdf::Ring(CardOutline(x, y, 0.9f), 0.9f); });
    return c;
}

Canvas CardPainter::Face(Suit suit, int rank) {
    Canvas c = Blank();
    Index(c, suit, rank);
    if (rank >= 11 && rank <= 13) {
        Court(c, suit, rank);
        c.MirrorTopToBottom();
        return c;
    }
    // Only the index is mirrored here. A seven has its extra pip in the upper half alone, and a
    // pip across the centre line would get a turned copy of its own top as its lower half.
    c.MirrorTopToBottom();
    if (rank == 14)
        Ace(c, suit);
    else
        Pips(c, suit, rank);
    return c;
}

void CardPainter::Index(Canvas& c, Suit suit, int rank) {
    // Two empty entries pad the front so that the rank itself is the index, up to 14 for the ace.
    static constexpr const char* names[] = {"", "", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    const Rgba ink = SuitInk(suit);
    if (rank == 10)
        text_.DrawCentred(c, kTenFace, 56, names[rank], kIndexX, kIndexRankY, ink);
    else
        text_.DrawCentred(c, kRankFace, 76, names[rank], kIndexX, kIndexRankY, ink);
    const Placement at{kIndexX, kIndexPipY, kIndexPipScale, false};
    c.FillShape(at, 1.1f, ink, [suit](V2 p) { return SuitShape(suit, p); });
}

void CardPainter::Pips(Canvas& c, Suit suit, int rank) {
    const Rgba ink = SuitInk(suit);
    for (const PipSpot& s : PipLayout(rank)) {
        const float y = kPipTop + (kPipBottom - kPipTop) * s.row;
        // The comparison is strict, so a pip on the centre row stays upright.
        const Placement at{kColumns[s.column], y, kPipScale, s.row > 0.5f};
        c.FillShape(at, 1.1f, ink, [suit](V2 p) { return SuitShape(suit, p); });
    }
}

void CardPainter::Ace(Canvas& c, Suit suit) {
    const Rgba ink = SuitInk(suit);
    const float cx = kW / 2, cy = kH / 2;
    // A fine double ring frames the single pip, so the ace reads as the top card at a glance.
    c.Fill(Whole(c), Rgba{kGold.r, kGold.g, kGold.b, 0.9f}, [&](float x, float y) {
        return sdf::Ring(sdf::Circle({x, y}, {cx, cy}, 118.0f), 1.6f);
    });
    c.Fill(Whole(c), Rgba{kGold.r, kGold.g, kGold.b, 0.6f}, [&](float x, float y) {
        return sdf::Ring(sdf::Circle({x, y}, {cx, cy}, 110.0f), 0.8f);
    });
    // At 78 pixels per unit the pip stays well within the inner ring's radius of 110.
    const Placement at{cx, cy, 78.0f, false};
    c.FillShape(at, 1.1f, ink, [suit](V2 p) { return SuitShape(suit, p); });
}

}  // namespace tolvar::assets
