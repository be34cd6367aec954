#pragma once
// The on-table object of one physical card: its face, back and a shadow of four looks, on its own
// node below the Cards parent, with a box collider so a point query at a touch finds it.
//
// Card objects are made once for the largest deck (BuildTableScene) and given their identity by
// SetUp each time a deck is laid out, so a new game neither allocates nor frees nodes; the
// alternative, creating and destroying nodes per game, leaves destroyed nodes in the tree until
// the frame ends, where a card lookup made the same frame would find them.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Sprite.h"
#include "rules/Card_I.h"

namespace tolvar {

class BoxCollider;
class Node;
class TweenEngine;

// Everything a card's sprites are made from: the art's pixel size and how a path becomes an
// image (the resource loader later; a fixed size until then).
struct CardArt {
    // Pixel size of every card face and back (100 pixels per world unit).
    int cardWidth = 180;
    int cardHeight = 250;
    // Pixel size of the shadow looks (a little larger than the card).
    int shadowWidth = 196;
    int shadowHeight = 266;

    SpriteImage CardImage(std::string path) const;
    SpriteImage ShadowImage(std::string path) const;
};

class Card final : public Component {
public:
    using suit = CardSuit;

    static constexpr int kShadowBlack = 0;
    static constexpr int kShadowGreen = 1;
    static constexpr int kShadowRed = 2;
    static constexpr int kShadowGold = 3;

    Card() : Component(FrameSteps::None) {}

    // ---- identity ----
    int number = 0;  // 2..14, ace 14
    suit Suit = suit::Diamond;
    int DeckNumber = 0;

    // ---- looks (set by CreateCard) ----
    Node* shadow = nullptr;
    Sprite* cardSprite = nullptr;   // the card's own renderer, showing the face or the back
    Sprite* shadowSprite = nullptr; // the shadow child's renderer
    SpriteImage cardBack, cardFront;
    SpriteImage shadow_black, shadow_green, shadow_red, shadow_gold;
    bool isFront = false;

    // Letter of a suit in names and paths: "d", "h", "s", "c" ("" for empty).
    static const char* SuitLetter(suit s);
    // "1" for the ace (rank 14), else the rank in decimal.
    static std::string RankText(int number);
    // "newCard/1_" + letter + rank.
    static std::string FacePath(suit s, int number);

    // Gives the card its identity (a rank of 1 is stored as 14) and builds or refreshes its
    // sprites, shadow child, name, scale (0.5, 0.5, 1) and collider.
    void SetUp(int card_number, suit card_suit, int deck_number, const CardArt& art);
    // Builds the looks for the current identity: face shown, black shadow at local z 0.01.
    void CreateCard(const CardArt& art);

    Card_I GetCard_I() const { return {number, Suit, DeckNumber}; }

    // Shows the face (true) or the back; nothing when already showing that side. Moves the shadow
    // to local z +0.01 (face) or -0.01 (back) so it stays behind the card on both sides.
    void Turn(bool TurnFront);
    // 0 black, 1 green, 2 red, 3 gold; other codes ignored; nothing when already that look.
    // Otherwise the shadow's fades stop (except for red), it turns transparent, takes the look
    // and fades in over 0.3 s.
    void ChangeShadow(int color);
    // Current shadow look code.
    int ShadowColor() const { return shadowColor_; }
    // The gold pulse of a playable card (three 0.5 s in/out pulses, then black at 3 s).
    void Flash();
    // Draw order of the card and its shadow.
    void SetDrawOrder(int order);

    // The tween engine the card's own animations run on (set by whoever lays the cards out).
    TweenEngine* tweens = nullptr;

private:
    int shadowColor_ = kShadowBlack;
};

}  // namespace tolvar
