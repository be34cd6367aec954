#pragma once
// The table: one card object per physical card, laid out at its place for every pile of the game
// state, every animation that catches the card objects up with the card lists, the indicators
// around the table, and the human's taps and drags.
//
// Sections (and the source file of each):
//   1. Scene references and values            (set by BuildTableScene and ScreenLayout)
//   2. State shared with the round            (tweening, drawDelay, the input records)
//   3. Card objects, lookup, facing            CardInteraction.cpp
//   4. Zone geometry                           CardInteraction_Layout.cpp
//   5. Per-frame refresh and full re-layout    CardInteraction.cpp
//   6. Animations                              CardInteraction_Animations.cpp
//   7. Human input                             CardInteraction_Input.cpp
//   8. Keyboard play                           CardInteraction_Keyboard.cpp
//
// Ownership: the card nodes belong to the Cards parent; cardList holds pointers to the cards of
// the current deck in creation order, so a record's object is found by arithmetic (GetCard).
// The lists of CardInfo are only read. Buffers used every frame are reserved at start, so a
// quiet frame allocates nothing.

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "rules/CardDrop.h"
#include "rules/Card_I.h"
#include "rules/IDrawCardAnimation.h"
#include "table/Card.h"
#include "table/TableSeat.h"

namespace tolvar {

class BoxCollider;
class CardInfo;
class ITableRound;
class MessageBar;
class Node;
class Setting;
class SoundEffects;
class Sprite;
class Text;
class TextSource;
class TweenEngine;

// A card's place: world position, Euler angles and uniform scale.
struct CardPlace {
    Vec3 position;
    Vec3 euler;
    float scale = 1.0f;
};

class CardInteraction final : public Component, public IDrawCardAnimation {
public:
    static constexpr int kSeatCount = 6;

    CardInteraction(TweenEngine& tweens, CardInfo& card_Ctrl, Setting& setting);

    // ---- 1. Scene references and values ------------------------------------------------------
    TweenEngine& tweens;
    CardInfo& card_Ctrl;
    Setting& setting;
    // Not owned; null until ScreenLayout binds the round (the table then acts as if idle).
    ITableRound* round_Ctrl = nullptr;
    MessageBar* MsgBar = nullptr;
    SoundEffects* sounds = nullptr;
    TextSource* texts = nullptr;
    CardArt art;

    Node* Cards = nullptr;
    Node* TransferSelect = nullptr;     // the transfer-or-defend window (shown by the refresh)
    Node* whichCardDefWindow = nullptr; // the round's which-card window (shown by the refresh)
    Node* TakePassBtn = nullptr;
    Text* TakePassBtnText = nullptr;    // may be null
    Node* CardRotateCenter = nullptr;
    Node* drawPile_count = nullptr;
    Text* drawPileCountText = nullptr;  // may be null
    // Four icon children in the order Diamond, Club, Heart, Spade.
    Node* trumpsuitDisplay = nullptr;
    Node* transferFrame = nullptr;      // named "transferFrame", with a collider
    Sprite* transferFrameSprite = nullptr;
    Sprite* transferGlowRefuse = nullptr;
    Sprite* transferGlowAccept = nullptr;
    Sprite* takeBtnFlash = nullptr;
    Node* drawPilePosition = nullptr;
    Node* discardPilePosition = nullptr;
    Node* trumpCardPosition = nullptr;
    Node* playCardLine = nullptr;
    Node* desk_row1 = nullptr;
    // By seat number: player, npc_1 .. npc_5.
    std::array<TableSeat, kSeatCount> PlayerStatusDictionary{};

    // Every card object ever made, for the largest deck; cardList takes the first N of them.
    std::vector<Card*> cardPool;
    std::vector<Card*> cardList;
    Card* trumpCard = nullptr;

    // Layout constants, in the local units of desk_row1's parent (cardHeight in world units).
    float deskCardGap_h = 424.0f;
    float deskWidth = 570.0f;
    Vec3 row1_originPosition{-300.0f, 242.0f, 0.0f};
    float cardHeight = 1.4f;

    // ---- 2. State shared with the round ------------------------------------------------------
    bool tweening = false;
    bool retracting = false;
    float drawDelay = 0.0f;
    Card_I preconfirmCard = kNoCard;
    Card_I reconfirmCard = kNoCard;
    Card_I draggingCard = kNoCard;
    Vec3 drag_beforePosition;
    // How far the dragged card is drawn from the point it would drop at (see DropPoint).
    static constexpr Vec3 kDragLift{0.6f, 0.9f, 0.0f};
    Vec3 drag_mousebeforePosition;
    bool dragCardMove_flag = false;
    Card_I transdefendCard = kNoCard;
    // The take/pass button's label key as last set ("Take", "Pass", "Done", "Push On", "").
    std::string_view takePassLabel;

    // ---- 3. Card objects, lookup, facing -----------------------------------------------------
    // Adds one card object to the pool below Cards (BuildTableScene makes 104).
    Card& AddPoolCard();
    // Empties cardList and lays out the card objects of the Deck option (from the pool).
    void CreateDrawpile();
    // Takes every card of cardList off the table (stopping its tweens) and empties cardList.
    void DestroyCards();
    void ResetDrawPile();
    void ShowTrumpCard();
    Card* GetCard(int number, CardSuit suit, int deck_number) const;
    Card* GetCard(const Card_I& cardI) const { return GetCard(cardI.card_number, cardI.card_suit, cardI.deck_number); }
    // Facing rule: back and mirrored while the y-angle lies strictly between 90 and 270.
    void SetCardImage(Card& card) const;

    // ---- 4. Zone geometry --------------------------------------------------------------------
    static float EdistantCalculate(float extent, int cnt, int index);
    // Desk slot of entry k of n (world x, y) and the two places on it.
    Vec2 DeskSlot(int k, int n);
    CardPlace DeskAtkPlace(int k, int n);
    CardPlace DeskDefPlace(int k, int n);
    // Card i of a human hand of n. Up to kFanCardsMax cards lie in the one fan; a bigger hand
    // lies in overlapping fans one above the other (the later cards in the front rows), each
    // card still showing its corner index and a part that can be pressed.
    CardPlace HumanFanPlace(int i, int n);
    static constexpr int kFanCardsMax = 25;
    CardPlace NpcFanPlace(Seat seat, int i, int n);
    // The one fan of n cards.
    CardPlace SingleFanPlace(int i, int n);
    // Where a fan's scratch marker lands turned about a centre (remembered: see the source).
    static Vec3 TurnedMarker(Node& marker, Vec3 local, Vec3 centre, float degrees);
    // The hand card an open transfer-or-defend question or which-card choice is about (not yet
    // played, so still in the hand), or kNoCard; and where it lies meanwhile (hand index i of n).
    Card_I QuestionCard() const;
    CardPlace QuestionCardPlace(int i, int n);
    CardPlace DrawPilePlace(int k) const;
    Vec3 SeatPosition(Seat seat) const;

    // ---- 5. Per-frame refresh and full re-layout ---------------------------------------------
    void DisplayCards();
    void UpdatePlayerStatus(Seat player, TableSeat& ply_Status);
    int GetDrawPlieCount();
    // The whole per-frame refresh (Update calls it).
    void Refresh();
    // Some card object has a tween running or waiting in its delay.
    bool AnyCardMoving() const;

    // ---- 6. Animations -----------------------------------------------------------------------
    void AddDeskCardMoveAnimation();
    void AddDeskCardMoveAnimation(const Card_I& cardInfo);
    void AddDeskCardMoveAnimation_transfer();
    void AddPlayerSortCardsAnimation(bool ifIgnoreTweening, float delay);
    void AddPlayerSortCardsAnimation(const std::vector<Card_I>& tempHandcard, bool ifIgnoreTweening);
    void AddNpcSortCardsAnimation(Seat player, bool ifIgnoreTweening, float time, float delay);
    void AddNpcSortCardsAnimation(Seat player, const std::vector<Card_I>& tempHandcard, bool ifIgnoreTweening,
                                  float time);
    void AddPlayerDrawCardAnimation(const Card_I& cardInfo) override;
    void AddNpcDrawCardAnimation(const Card_I& cardinfo, Seat player) override;
    void AddPlayAtkCardAnimation(const Card_I& cardinfo, Seat player);
    void AddPlayDefCardAnimation(const Card_I& cardinfo, const Card_I& atkCardinfo, Seat player);
    void AddCancelPlayCardAnimation(const Card_I& cardinfo);
    void PlayerFeedBackCardsAnimation();
    void NpcFeedBackCardsAnimation(Seat player);
    void AddDisCardAnimation();
    void RetractAnimation();
    void WinMarkAnimation(Seat seat, bool ifPlayer);
    void HandCardFlash(bool ifAtk);
    void HandCardFlashCancel();
    // The hint: lifts a card of the human's hand as a first tap does (a tap on it then plays
    // it), or flashes the take/pass button.
    void HintCard(const Card_I& card);
    void HintTakePass();
    // One step of the frame-time mover towards a place.
    void CardMove(Card& targetCard, Vec3 destination, Vec3 rotDestination, float scale);
    // Fast-forward: stops the card's running tweens.
    void PushOnDeal(Card& target);

    // ---- 7. Human input ----------------------------------------------------------------------
    // Polled by the round on the human's turn: the card played this frame (kNoCard for none)
    // and where it was dropped.
    CardDrop CardDrag();
    void CardDragUpdate();
    void CardDragStop();
    void WhichCardToDefendUpdate();
    void WhichCardToDefend_SetCardDiplay(const std::vector<Card_I>& cardCanDefend, bool ifOnTop);
    void WhichCardToDefend_SetCardDiplay(const Card_I& cardInfo, bool ifOnTop);
    Card* ClickCard();
    // The card or transfer frame under the dragged card, or null.
    Node* ClickDefCard(const Card_I& dragging);
    void DragCardReset();
    void ReconfirmCardClear();
    void PlayerSortAnimation_Dragging(const Card_I& dragging);
    void DeskCardGlowAnimation(const Card_I& defCardinfo);
    void DeskCardGlowCancel(const Card_I& defCardinfo);
    void TransferFrameGlowing(const Card_I& atkCardinfo);
    void TransferFrameGlowingCancel();
    void TakePassBtnUpdate();
    // Refresh step 1: a press on a hand card out of turn shows "It's NOT your turn".
    void NotYourTurnCheck();

    // ---- 8. Keyboard play --------------------------------------------------------------------
    // A selection moves through the human's hand and a target through the unbeaten attack cards;
    // playing hands the selected card to the round through CardDrag with the same flags a drop
    // sets (on the target card, or on the transfer frame), so the round cannot tell the two
    // apart. The selection is a record, not an index, so it follows the hand's re-sorting.
    enum class Key {
        Previous,    // the selection one card to the left (wrapping)
        Next,        // one card to the right
        Play,        // attack with the selection, or beat the target with it; picks in the which-card choice
        NextTarget,  // the next unbeaten attack card to beat (the which-card candidates while it is open)
        Transfer,    // pass the attack on with the selection
    };
    // A key pressed between frames. False when it means nothing now (the caller may give the key
    // another meaning). While the selection is hidden a key only shows it.
    bool PressKey(Key key);
    bool KeySelectionShown() const;
    Card_I KeySelection() const { return keySelected_; }
    // The attack card Play beats (kNoCard when the human does not defend).
    Card_I KeyTarget() const { return keyTarget_; }
    // Rim glows drawn over the selected card and over the target (set by BuildTableScene).
    Node* keySelectMark = nullptr;
    Node* keyTargetMark = nullptr;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    // The three tweens of a place step; `protocol` puts the tweening flag on the move.
    void PlaceStep(Card& card, const CardPlace& place, float moveTime, float turnTime, float sizeTime,
                   float delay, bool protocol, bool facing = true);
    void DeskLayout(int n, const Card_I* extra, bool withFrame);
    void FadeTransferFrame(float alpha, float duration, float delay = 0.0f);
    void AttackCompletion();
    void DefenceCompletion();
    bool HumanInHand(const Card_I& card) const;
    // Where the dragged card would land if let go now (the point the pointer drags; the drawn
    // card floats dragLift_ from it over the desk).
    Vec3 DropPoint(const Card& card) const;
    Vec3 dragLift_{};
    Vec3 dragDrop_{};
    bool SeatInGame(Seat seat) const;
    Vec3 PointerWorld() const;
    void LiftCard(const Card_I& card, bool up);
    void ShowTrumpIcon(CardSuit suit);
    void SetTakePassLabel(std::string_view key);
    const std::vector<Card_I>* Hand(Seat seat) const;
    int CardsPerDeck() const;
    // cardList index of a record (the lookup arithmetic), or -1.
    int IndexOf(const Card_I& card) const;
    void SelectCardToDefend(const Card_I& defCard, std::vector<Card_I>& out) const;
    void FlashSprite(Sprite& sprite);
    // GetDrawPlieCount's halves: card i of cardList measured again, and every card.
    void MeasureSpot(std::size_t i);
    void ScanSpot();
    // Keyboard play (section 8).
    bool HumanTurn() const;
    void KeyEnsureSelection();
    void KeyUpdateTarget();
    void KeyCycleTarget();
    // CardDrag's keyboard half: the pending play once no card moves, or no card.
    CardDrop KeyTakePlay();
    bool KeyTakePick();
    void KeyRefresh();
    static void FollowCard(Node& mark, const Card* card);

    // The Deck option the current cardList was laid out for (0..5).
    int deck_ = 1;
    // What the indicators last showed, so an unchanged frame sets no text.
    int drawCountShown_ = -1;
    std::array<int, kSeatCount> seatCountShown_{-1, -1, -1, -1, -1, -1};
    // Which transfer glow is showing: 0 none, 1 refusal, 2 acceptance.
    int transferGlowShown_ = 0;

    // Keyboard play. keySelected_ is a card of the human's hand while the selection shows;
    // keyIndex_ is its place, where the selection lands when that card leaves the hand.
    bool keyboardActive_ = false;
    Card_I keySelected_ = kNoCard;
    int keyIndex_ = 0;
    Card_I keyTarget_ = kNoCard;
    bool keyTargetPinned_ = false;  // chosen with NextTarget rather than following the selection
    enum class KeyPlay { None, Play, Transfer, Pick };
    KeyPlay keyPending_ = KeyPlay::None;
    Card_I keyPendingCard_ = kNoCard;

    // Reused every frame (reserved in the constructor).
    std::vector<BoxCollider*> hits_;
    std::vector<Card_I> scratch_;
    std::vector<int> pileIndex_;
    // GetDrawPlieCount's memory: the pile and deck pileIndex_ was built for, and per card of
    // cardList where it was measured and whether it lay on the spot then.
    std::vector<Card_I> pileSeen_;
    int pileSeenDeck_ = -1;
    struct SpotSeen {
        const Node* node = nullptr;  // null: not measured yet
        Vec3 local;
        bool onSpot = false;
    };
    std::vector<SpotSeen> spotSeen_;
    bool spotListChanged_ = true;  // cardList was made again
    bool spotWatched_ = false;     // the engine lists every card of cardList that moves
    int spotCount_ = 0;            // of spotSeen_, the cards on the spot
    int spotOffParent_ = 0;        // cards not under spotParent_ (measured on every call)
    const Node* spotParent_ = nullptr;  // the cards' parent, whose world matrix is below
    Matrix4 spotParentWorld_;
    Vec3 spotSeenAt_;  // the spot the entries were measured against
    // The nodes of cardList, sorted (AnyCardMoving looks tween targets up in it).
    std::vector<const void*> cardNodes_;
};

}  // namespace tolvar
