/*
 * Gives a reusable card object its identity and looks, and runs its shadow animations. SetUp
 * stores the identity and passes to CreateCard, which builds the sprites, shadow child and
 * collider when they are absent and resets the looks on each call. Turn, ChangeShadow and Flash
 * return early until that has happened. isFront and shadowColor_ record what is on show, and must
 * change together with the images because Turn and ChangeShadow compare against them to skip
 * needless work.
 */
#include "table/Card.h"

#include <utility>

#include "engine/core/BoxCollider.h"
#include "engine/core/Node.h"
#include "engine/core/TweenEngine.h"

namespace tolvar {

SpriteImage CardArt::CardImage(std::string path) const {
    SpriteImage image;
    image.texture = std::move(path);
    image.width = cardWidth;
    image.height = cardHeight;
    return image;
}

SpriteImage CardArt::ShadowImage(std::string path) const {
    SpriteImage image;
    image.texture = std::move(path);
    image.width = shadowWidth;
    image.height = shadowHeight;
    return image;
}

const char* Card::SuitLetter(suit s) {
    switch (s) {
        case suit::Diamond: return "d";
        case suit::Heart: return "h";
        case suit::Spade: return "s";
        case suit::Club: return "c";
        default: return "";
    }
}

// The ace ranks as 14 but its art is named with a 1, so the ace of hearts gives "newCard/1_h1" and
// the ten of spades "newCard/1_s10".
std::string Card::RankText(int number) { return number == 14 ? std::string("1") : std::to_string(number); }

std::string Card::FacePath(suit s, int number) {
    return std::string("newCard/1_") + SuitLetter(s) + RankText(number);
}

void Card::SetUp(int card_number, suit card_suit, int deck_number, const CardArt& art) {
    // The identity has to be complete before CreateCard, which derives the face path and the node
    // names from it.
    number = card_number == 1 ? 14 : card_number;
    Suit = card_suit;
    DeckNumber = deck_number;
    CreateCard(art);
}

void Card::CreateCard(const CardArt& art) {
    Node& node = GetNode();
    const std::string rank = RankText(number);
    cardFront = art.CardImage(FacePath(Suit, number));
    cardBack = art.CardImage("newCard/0_back");
    shadow_black = art.ShadowImage("newCard/0_shadow");
    shadow_green = art.ShadowImage("TolvarNewUI/figure/GamingPage/Green");
    shadow_red = art.ShadowImage("TolvarNewUI/figure/GamingPage/Red");
    shadow_gold = art.ShadowImage("TolvarNewUI/figure/GamingPage/Gold");

    // Built once per object; later deals only re-dress it.
    if (cardSprite == nullptr) cardSprite = &node.AddComponent<Sprite>();
    if (shadow == nullptr) {
        shadow = &node.CreateChild({});
        shadowSprite = &shadow->AddComponent<Sprite>();
    }
    if (node.GetComponent<BoxCollider>() == nullptr) {
        // Follows the sprite's size, so the box always matches the card shown.
        node.AddComponent<BoxCollider>().SetTrigger(true);
    }

    // A reused card may still show its back, mirrored and at another draw order, so each of these
    // is put back to its starting value.
    cardSprite->SetImage(cardFront);
    cardSprite->SetFlipX(false);
    cardSprite->SetDrawOrder(0);
    cardSprite->SetColor(Color{});
    isFront = true;

    shadow->SetName(std::string("1_") + SuitLetter(Suit) + rank + "_shadow");
    shadow->SetLocalPosition({0.0f, 0.0f, 0.01f});
    shadowSprite->SetImage(shadow_black);
    shadowSprite->SetColor(Color{});
    shadowSprite->SetDrawOrder(0);
    shadow->SetActive(true);
    shadowColor_ = kShadowBlack;

    // The ace of hearts of deck 0 is named "0_h1", and its shadow "1_h1_shadow".
    node.SetName(std::to_string(DeckNumber) + "_" + SuitLetter(Suit) + rank);
    node.SetLocalScale({0.5f, 0.5f, 1.0f});
}

void Card::Turn(bool TurnFront) {
    // CreateCard makes the shadow along with cardSprite, so this one null test covers both.
    if (cardSprite == nullptr || isFront == TurnFront) return;
    cardSprite->SetImage(TurnFront ? cardFront : cardBack);
    isFront = TurnFront;
    Vec3 p = shadow->LocalPosition();
    // A half turn about y reverses the local z axis, so the sign has to change for the shadow to
    // stay on the far side.
    p.z = TurnFront ? 0.01f : -0.01f;
    shadow->SetLocalPosition(p);
}

void Card::ChangeShadow(int color) {
    if (color < kShadowBlack || color > kShadowGold || shadowSprite == nullptr) return;
    if (color == shadowColor_) return;
    // A red look keeps a running fade: red follows green while a drag hovers, and cutting that
    // fade short would flicker.
    if (color != kShadowRed && tweens != nullptr) tweens->KillTarget(shadowSprite);
    // Made transparent before the image changes, so the new look fades in from nothing instead of
    // appearing at the old opacity.
    shadowSprite->SetAlpha(0.0f);
    switch (color) {
        case kShadowBlack: shadowSprite->SetImage(shadow_black); break;
        case kShadowGreen: shadowSprite->SetImage(shadow_green); break;
        case kShadowRed: shadowSprite->SetImage(shadow_red); break;
        default: shadowSprite->SetImage(shadow_gold); break;
    }
    shadowColor_ = color;
    if (tweens != nullptr) {
        tweens->Fade(*shadowSprite, 1.0f, 0.3f);
    } else {
        // With no engine to run the fade, the look is shown at full opacity at once.
        shadowSprite->SetAlpha(1.0f);
    }
}

void Card::Flash() {
    if (shadowSprite == nullptr || tweens == nullptr) return;
    tweens->KillTarget(shadowSprite);
    shadowSprite->SetAlpha(0.0f);
    shadowSprite->SetImage(shadow_gold);
    shadowColor_ = kShadowGold;
    // The fades are all queued now and spaced by their delays: pulse 1 rises from 1.0 to 1.5 s and
    // falls from 1.5 to 2.0 s, and the last one ends at 3.0 s.
    for (int pulse = 0; pulse < 3; ++pulse) {
        const float at = static_cast<float>(pulse);
        tweens->Fade(*shadowSprite, 1.0f, 0.5f).SetDelay(at);
        tweens->Fade(*shadowSprite, 0.0f, 0.5f).SetDelay(at + 0.5f);
    }
    // The change to black waits for the start of this fade, when the last pulse has brought the
    // shadow to nothing, so the swap is not seen. Until then shadowColor_ stays gold, so a
    // ChangeShadow to black during the pulses still takes effect and stops them.
    tweens->Fade(*shadowSprite, 1.0f, 0.1f).SetDelay(3.0f).OnStart([this] {
        shadowSprite->SetImage(shadow_black);
        shadowColor_ = kShadowBlack;
    });
}

// Card and shadow share one order so that they move through the stack together; before SetUp this
// does nothing.
void Card::SetDrawOrder(int order) {
    if (cardSprite != nullptr) cardSprite->SetDrawOrder(order);
    if (shadowSprite != nullptr) shadowSprite->SetDrawOrder(order);
}

}  // namespace tolvar
