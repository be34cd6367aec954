// Card objects, lookup and facing; the per-frame refresh and the full re-layout.

#include "table/CardInteraction.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/core/BoxCollider.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Sprite.h"
#include "engine/core/TweenEngine.h"
#include "engine/ui/Text.h"
#include "rules/CardInfo.h"
#include "rules/Setting.h"
#include "table/Bubble.h"
#include "table/ITableRound.h"
#include "table/TextSource.h"

namespace tolvar {

namespace {

constexpr CardSuit kSlotSuits[4] = {CardSuit::Diamond, CardSuit::Club, CardSuit::Heart, CardSuit::Spade};

int SuitSlot(CardSuit suit) {
    switch (suit) {
        case CardSuit::Diamond: return 0;
        case CardSuit::Club: return 1;
        case CardSuit::Heart: return 2;
        case CardSuit::Spade: return 3;
        default: return -1;
    }
}

float DistanceXY(Vec3 a, Vec3 b) { return Distance(a.XY(), b.XY()); }

bool SameBits(Vec3 a, Vec3 b) { return std::memcmp(&a, &b, sizeof(Vec3)) == 0; }

// Card_I is three ints: equal bytes are equal cards, and a byte compare of a pile of a hundred is
// a few instructions where field by field is hundreds (asked on every frame).
static_assert(std::has_unique_object_representations_v<Card_I>);
bool SameCards(const std::vector<Card_I>& a, const std::vector<Card_I>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Card_I)) == 0);
}

int ClampDeck(int deck) { return deck >= 0 && deck <= 5 ? deck : 1; }

}  // namespace

CardInteraction::CardInteraction(TweenEngine& tweens_, CardInfo& card_Ctrl_, Setting& setting_)
    : tweens(tweens_), card_Ctrl(card_Ctrl_), setting(setting_) {
    cardPool.reserve(CardInfo::kListCapacity);
    cardList.reserve(CardInfo::kListCapacity);
    hits_.reserve(CardInfo::kListCapacity + 8);
    scratch_.reserve(CardInfo::kListCapacity);
    pileIndex_.reserve(CardInfo::kListCapacity);
    pileSeen_.reserve(CardInfo::kListCapacity);
    spotSeen_.reserve(CardInfo::kListCapacity);
    cardNodes_.reserve(CardInfo::kListCapacity);
}

void CardInteraction::Start() { tweening = false; }

void CardInteraction::Update() {
    // One long frame (a hitch, up to the 1/3 s cap) can finish several card moves at once, and
    // the flag's last writer may then be a move's final step with no completion left to clear
    // it: the waits on it would never end. When no card moves any more, nothing can clear it, so
    // it falls here. (Rejected: reordering every animation's callbacks, which still depends on
    // which tween the engine advances last.)
    if (tweening && !AnyCardMoving()) tweening = false;
    Refresh();
}

bool CardInteraction::AnyCardMoving() const {
    // One pass over the playing tweens rather than one per card: this runs every frame while
    // the flag is up.
    return tweens.IsTweeningAny(
        [this](const void* target) { return std::binary_search(cardNodes_.begin(), cardNodes_.end(), target, std::less<>()); });
}

void CardInteraction::FixedUpdate() { CardDragUpdate(); }

// ---- card objects --------------------------------------------------------------------------

Card& CardInteraction::AddPoolCard() {
    Node& node = Cards->CreateChild("card");
    Card& card = node.AddComponent<Card>();
    card.tweens = &tweens;
    card.SetUp(14, CardSuit::Diamond, 0, art);
    node.SetActive(false);
    cardPool.push_back(&card);
    return card;
}

int CardInteraction::CardsPerDeck() const { return CardInfo::DeckCardCount(deck_) / CardInfo::DeckPackCount(deck_); }

void CardInteraction::CreateDrawpile() {
    cardList.clear();
    deck_ = ClampDeck(setting.Deck.TempData());
    const int total = CardInfo::DeckCardCount(deck_);
    const int perDeck = CardsPerDeck();
    const int lowest = CardInfo::DeckLowestRank(deck_);
    const int ranks = perDeck / 4;
    while (cardPool.size() < static_cast<std::size_t>(total) && Cards != nullptr) AddPoolCard();
    const Vec3 spot = drawPilePosition != nullptr ? drawPilePosition->WorldPosition() : Vec3{};
    for (int i = 0; i < total && i < static_cast<int>(cardPool.size()); ++i) {
        Card& card = *cardPool[static_cast<std::size_t>(i)];
        const int deckNumber = i / perDeck;
        const int rank = lowest + (i / 4) % ranks;
        card.SetUp(rank, kSlotSuits[i % 4], deckNumber, art);
        Node& node = card.GetNode();
        node.SetLocalEulerAngles({});
        node.SetWorldPosition({spot.x, spot.y, static_cast<float>(i) / 100.0f});
        node.SetActive(true);
        cardList.push_back(&card);
    }
    spotListChanged_ = true;
    cardNodes_.clear();
    for (const Card* card : cardList) cardNodes_.push_back(&card->GetNode());
    std::sort(cardNodes_.begin(), cardNodes_.end(), std::less<>());
    trumpCard = nullptr;
}

void CardInteraction::DestroyCards() {
    for (Card* card : cardList) {
        tweens.KillTarget(&card->GetNode());
        if (card->shadowSprite != nullptr) tweens.KillTarget(card->shadowSprite);
        card->GetNode().SetActive(false);
    }
    cardList.clear();
    cardNodes_.clear();
    spotListChanged_ = true;
    trumpCard = nullptr;
}

void CardInteraction::ResetDrawPile() {
    const Vec3 spot = drawPilePosition != nullptr ? drawPilePosition->WorldPosition() : Vec3{};
    const float n = static_cast<float>(cardList.size());
    for (std::size_t j = 0; j < cardList.size(); ++j) {
        Card& card = *cardList[j];
        Node& node = card.GetNode();
        // No tween is stopped here: DestroyCards has stopped the last game's, and the trump
        // card's lay-out has just been started and reads its start values from this spot.
        node.SetWorldPosition({spot.x, spot.y, 11.0f - (n - static_cast<float>(j)) / 108.0f});
        node.SetLocalEulerAngles({0.0f, 180.0f, -340.0f});
        node.SetLocalScale({0.6f, 0.6f, 0.6f});
        SetCardImage(card);
    }
}

void CardInteraction::ShowTrumpCard() {
    if (card_Ctrl.DrawPile.empty()) return;
    trumpCard = GetCard(card_Ctrl.DrawPile.back());
    if (trumpCard == nullptr) return;
    Vec3 target;
    Vec3 euler;
    if (card_Ctrl.trumpSuit == CardSuit::empty || card_Ctrl.TrumpAlwaysDiamond) {
        const Vec3 spot = drawPilePosition->WorldPosition();
        target = {spot.x, spot.y, 11.0f};
        euler = {0.0f, 180.0f, 20.0f};
    } else {
        const Vec3 spot = trumpCardPosition->WorldPosition();
        target = {spot.x, spot.y, 11.0f};
        euler = {0.0f, 0.0f, 250.0f};
    }
    Card* card = trumpCard;
    Node& node = card->GetNode();
    tweens.Move(node, target, 0.2f);
    tweens.Turn(node, euler, 0.2f).OnStep([this, card] { SetCardImage(*card); });
    tweens.Size(node, 0.6f, 0.1f);
}

int CardInteraction::IndexOf(const Card_I& c) const {
    if (c.card_number == 0) return -1;
    const int slot = SuitSlot(c.card_suit);
    const int lowest = CardInfo::DeckLowestRank(deck_);
    if (slot < 0 || c.card_number < lowest || c.card_number > 14) return -1;
    const int deckNumber = CardInfo::DeckPackCount(deck_) == 1 ? 0 : c.deck_number;
    if (deckNumber < 0 || deckNumber > 1) return -1;
    const int index = deckNumber * CardsPerDeck() + (c.card_number - lowest) * 4 + slot;
    return index < static_cast<int>(cardList.size()) ? index : -1;
}

Card* CardInteraction::GetCard(int number, CardSuit suit, int deck_number) const {
    // A record from another deck (a damaged saved game) finds nothing rather than a wrong card.
    const int index = IndexOf({number == 1 ? 14 : number, suit, deck_number});
    return index < 0 ? nullptr : cardList[static_cast<std::size_t>(index)];
}

void CardInteraction::SetCardImage(Card& card) const {
    const float y = NormalizeAngle(card.GetNode().LocalEulerAnglesAsSet().y);  // only y: runs on every step of a turn
    const bool back = y > 90.0f && y < 270.0f;
    card.Turn(!back);
    if (card.cardSprite != nullptr) card.cardSprite->SetFlipX(back);
}

// ---- helpers -------------------------------------------------------------------------------

const std::vector<Card_I>* CardInteraction::Hand(Seat seat) const { return card_Ctrl.GetPlayer(seat); }

bool CardInteraction::HumanInHand(const Card_I& card) const {
    if (card.card_number == 0) return false;
    return std::find(card_Ctrl.Player.begin(), card_Ctrl.Player.end(), card) != card_Ctrl.Player.end();
}

bool CardInteraction::SeatInGame(Seat seat) const {
    return round_Ctrl != nullptr && round_Ctrl->GetBout().IsGaming(seat);
}

Vec3 CardInteraction::SeatPosition(Seat seat) const {
    const auto index = static_cast<std::size_t>(seat);
    if (index >= PlayerStatusDictionary.size() || PlayerStatusDictionary[index].seat == nullptr) return {};
    return PlayerStatusDictionary[index].seat->WorldPosition();
}

void CardInteraction::ShowTrumpIcon(CardSuit suit) {
    if (trumpsuitDisplay == nullptr) return;
    const int slot = SuitSlot(suit);
    for (std::size_t i = 0; i < trumpsuitDisplay->ChildCount(); ++i) {
        trumpsuitDisplay->Child(i).SetActive(static_cast<int>(i) == slot);
    }
    trumpsuitDisplay->SetActive(true);
}

void CardInteraction::SetTakePassLabel(std::string_view key) {
    if (key == takePassLabel) return;
    takePassLabel = key;
    if (TakePassBtnText != nullptr) {
        TakePassBtnText->SetText(texts != nullptr && !key.empty() ? std::string_view(texts->GetString(key)) : key);
    }
}

// ---- per-frame refresh ---------------------------------------------------------------------

int CardInteraction::GetDrawPlieCount() {
    // A card's world position follows from its local position and its parent's world matrix
    // alone. The engine lists the cards whose local position or parent changed, so while the
    // parent's matrix, the spot and the pile stay, only those are measured again.
    Engine* const engine = GetEngine();
    const Vec3 spot = drawPilePosition != nullptr ? drawPilePosition->WorldPosition() : Vec3{};
    const Node* parent = cardList.empty() ? nullptr : cardList.front()->GetNode().Parent();
    bool remeasure = spotListChanged_ || spotSeen_.size() != cardList.size() || parent != spotParent_ ||
                     !SameBits(spot, spotSeenAt_);
    if (parent != nullptr) {
        const Matrix4& world = parent->LocalToWorld();
        if (std::memcmp(&world, &spotParentWorld_, sizeof(Matrix4)) != 0) {
            spotParentWorld_ = world;
            remeasure = true;
        }
    }
    if (remeasure) {
        spotSeen_.assign(cardList.size(), SpotSeen{});
        spotParent_ = parent;
        spotSeenAt_ = spot;
        spotListChanged_ = false;
        spotWatched_ = engine != nullptr;
        for (std::size_t i = 0; i < cardList.size() && spotWatched_; ++i) {
            spotWatched_ = engine->WatchMoves(cardList[i]->GetNode(), static_cast<int>(i));
        }
    }
    const auto& pile = card_Ctrl.DrawPile;
    bool scanAll = remeasure || !spotWatched_ || spotOffParent_ > 0;
    if (pileIndex_.size() != cardList.size() || pileSeenDeck_ != deck_ || !SameCards(pile, pileSeen_)) {
        pileIndex_.assign(cardList.size(), -1);
        for (std::size_t k = 0; k < pile.size(); ++k) {
            const int index = IndexOf(pile[k]);
            if (index >= 0) pileIndex_[static_cast<std::size_t>(index)] = static_cast<int>(k);
        }
        pileSeen_ = pile;
        pileSeenDeck_ = deck_;
        scanAll = true;  // which cards cast a shadow follows the pile
    }
    if (!scanAll) {
        const int n = static_cast<int>(cardList.size());
        for (const Node* moved : engine->MovedNodes()) {
            // The tag is the card's place in cardList when it was watched; a pool card out of
            // the deck may carry one of an earlier list.
            const int i = moved->MoveTag();
            if (i < 0 || i >= n || &cardList[static_cast<std::size_t>(i)]->GetNode() != moved) continue;
            if (moved->Parent() != spotParent_) {
                scanAll = true;
                break;
            }
            MeasureSpot(static_cast<std::size_t>(i));
        }
    }
    if (scanAll) ScanSpot();
    if (engine != nullptr) engine->ClearMovedNodes();
    return spotCount_;
}

void CardInteraction::MeasureSpot(std::size_t i) {
    Card& card = *cardList[i];
    const Node& node = card.GetNode();
    SpotSeen& seen = spotSeen_[i];
    spotCount_ -= seen.onSpot ? 1 : 0;
    seen = {&node, node.LocalPosition(), DistanceXY(node.WorldPosition(), spotSeenAt_) <= 0.05f};
    spotCount_ += seen.onSpot ? 1 : 0;
    // Only the top two pile cards cast a shadow: a stack of shadows would darken the pile.
    const bool hide = seen.onSpot && pileIndex_[i] >= 2;
    Node* const shadow = card.shadow;
    if (shadow != nullptr && shadow->ActiveSelf() == hide) shadow->SetActive(!hide);
}

void CardInteraction::ScanSpot() {
    // Locals, not members, in the loop: the shadow's SetActive call would make the compiler
    // load them again on every card.
    const Node* const cardsParent = spotParent_;
    const Vec3 spot = spotSeenAt_;
    Card* const* cards = cardList.data();
    SpotSeen* const seenCards = spotSeen_.data();
    const int* const pileIndex = pileIndex_.data();
    const std::size_t n = cardList.size();
    int count = 0;
    int offParent = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Card& card = *cards[i];
        const Node& node = card.GetNode();
        SpotSeen& seen = seenCards[i];
        const Vec3 local = node.LocalPosition();
        // A card under another parent is measured on every call: that parent's world is not kept.
        const bool elsewhere = node.Parent() != cardsParent;
        offParent += elsewhere ? 1 : 0;
        if (seen.node != &node || elsewhere || !SameBits(local, seen.local)) {
            seen = {&node, local, DistanceXY(node.WorldPosition(), spot) <= 0.05f};
        }
        const bool onSpot = seen.onSpot;
        count += onSpot ? 1 : 0;
        const bool hide = onSpot && pileIndex[i] >= 2;
        Node* const shadow = card.shadow;
        if (shadow != nullptr && shadow->ActiveSelf() == hide) shadow->SetActive(!hide);
    }
    spotCount_ = count;
    spotOffParent_ = offParent;
}

void CardInteraction::UpdatePlayerStatus(Seat player, TableSeat& ply_Status) {
    const int seat = static_cast<int>(player);
    if (seat < 0 || seat >= setting.NumberofPlayers.TempData() || seat >= kSeatCount) return;
    if (ply_Status.status != nullptr) {
        int status = 0;
        if (round_Ctrl != nullptr) {
            const BoutState& bout = round_Ctrl->GetBout();
            if (player == bout.Attacker) status = 1;
            else if (player == bout.Defender) status = 2;
        }
        ply_Status.status->SetStatus(status);
    }
    if (tweening) return;
    const std::vector<Card_I>* hand = Hand(player);
    const bool handEmpty = hand == nullptr || hand->empty();
    if (handEmpty && card_Ctrl.DrawPile.empty()) return;
    if (setting.DisplayCardCount.IsOn()) {
        const int count = hand != nullptr ? static_cast<int>(hand->size()) : 0;
        auto& shown = seatCountShown_[static_cast<std::size_t>(seat)];
        if (ply_Status.status != nullptr && shown != count) {
            ply_Status.status->SetCardsCount(count);
            shown = count;
        }
        if (ply_Status.countBox != nullptr) ply_Status.countBox->SetActive(true);
    } else if (ply_Status.countBox != nullptr) {
        ply_Status.countBox->SetActive(false);
    }
    if (ply_Status.seat != nullptr) ply_Status.seat->SetActive(true);
    if (ply_Status.WinMark != nullptr) ply_Status.WinMark->SetActive(false);
}

void CardInteraction::Refresh() {
    // 1.
    NotYourTurnCheck();
    // 2. The trump-suit indicator.
    if (card_Ctrl.TrumpAlwaysDiamond) {
        ShowTrumpIcon(CardSuit::Diamond);
    } else if (card_Ctrl.DrawPile.empty() && trumpCard != nullptr && drawPilePosition != nullptr &&
               DistanceXY(trumpCard->GetNode().WorldPosition(), drawPilePosition->WorldPosition()) > 1.0f &&
               card_Ctrl.trumpSuit != CardSuit::empty) {
        ShowTrumpIcon(card_Ctrl.trumpSuit);
    }
    // 3. The two choice windows.
    if (round_Ctrl != nullptr) {
        if (TransferSelect != nullptr) TransferSelect->SetActive(round_Ctrl->GetSelectBtnActivation());
        if (whichCardDefWindow != nullptr) whichCardDefWindow->SetActive(round_Ctrl->GetWhichCardDefActivation());
    }
    // 4. The draw-pile counter (the turned trump lies apart, hence + 1).
    const int count = GetDrawPlieCount();
    if (drawPile_count != nullptr) {
        drawPile_count->SetActive(count != 0);
        if (count != 0 && drawCountShown_ != count + 1) {
            drawCountShown_ = count + 1;
            if (drawPileCountText != nullptr) drawPileCountText->SetText(std::to_string(drawCountShown_));
        }
    }
    // 5. The seats.
    for (int s = 0; s < kSeatCount; ++s) {
        TableSeat& seat = PlayerStatusDictionary[static_cast<std::size_t>(s)];
        if (seat.seat != nullptr) seat.seat->SetActive(true);
        UpdatePlayerStatus(static_cast<Seat>(s), seat);
    }
    // 6.
    TakePassBtnUpdate();
    // The keyboard's selection and target.
    KeyRefresh();
}

// ---- full re-layout ------------------------------------------------------------------------

Card_I CardInteraction::QuestionCard() const {
    if (round_Ctrl == nullptr || !(round_Ctrl->GetSelectBtnActivation() || round_Ctrl->GetWhichCardDefActivation())) {
        return kNoCard;
    }
    const Card_I played = round_Ctrl->GetPlayedCard();
    return played.card_number != 0 && HumanInHand(played) ? played : kNoCard;
}

CardPlace CardInteraction::QuestionCardPlace(int i, int n) {
    // Just above the play line, over its place in the hand, in front of the desk.
    CardPlace place = HumanFanPlace(i, n);
    const float line = playCardLine != nullptr ? playCardLine->WorldPosition().y : place.position.y;
    place.position = {place.position.x, line + 0.9f, 2.0f};
    place.euler = {};
    return place;
}

void CardInteraction::DisplayCards() {
    // 1. The draw pile (all but the turned trump).
    const auto& pile = card_Ctrl.DrawPile;
    for (std::size_t k = 0; k + 1 < pile.size(); ++k) {
        if (Card* card = GetCard(pile[k])) PlaceStep(*card, DrawPilePlace(static_cast<int>(k)), 0.3f, 0.2f, 0.2f, 0.0f, true);
    }
    // 2.
    ShowTrumpCard();
    // 3. The human hand.
    if (round_Ctrl != nullptr) transdefendCard = round_Ctrl->GetTransferDefCard();
    // A card the open transfer-or-defend question (or which-card choice) is about is still in
    // the hand until the answer plays it, but it lies on the felt where it was dropped, so the
    // question is seen with its card (after an undo or a restored game too).
    const Card_I asked = QuestionCard();
    const auto& hand = card_Ctrl.Player;
    const int n = static_cast<int>(hand.size()) - (asked.card_number != 0 ? 1 : 0);
    int i = 0;
    for (const Card_I& record : hand) {
        Card* card = GetCard(record);
        if (record == asked) {
            if (card != nullptr) PlaceStep(*card, QuestionCardPlace(i, n + 1), 0.3f, 0.2f, 0.2f, 0.0f, true);
            continue;
        }
        if (card != nullptr) PlaceStep(*card, HumanFanPlace(i, n), 0.3f, 0.2f, 0.2f, 0.0f, true);
        ++i;
    }
    // 4. The computer seats still playing.
    for (int s = 1; s < kSeatCount; ++s) {
        if (SeatInGame(static_cast<Seat>(s))) AddNpcSortCardsAnimation(static_cast<Seat>(s), false, 0.3f, 0.0f);
    }
    // 5. The desk.
    const BoutState* bout = round_Ctrl != nullptr ? &round_Ctrl->GetBout() : nullptr;
    if (bout != nullptr && bout->transfer && card_Ctrl.BeatenCount() == 0 && !bout->take_flag &&
        card_Ctrl.ifDefenderCanTransfer(*bout)) {
        AddDeskCardMoveAnimation_transfer();
    } else {
        AddDeskCardMoveAnimation();
    }
    // 6. The discard pile: cards already there keep their scatter.
    const Vec3 spot = discardPilePosition != nullptr ? discardPilePosition->WorldPosition() : Vec3{};
    const auto& discard = card_Ctrl.DiscardPile;
    for (std::size_t k = 0; k < discard.size(); ++k) {
        Card* card = GetCard(discard[k]);
        if (card == nullptr || DistanceXY(card->GetNode().WorldPosition(), spot) <= 0.34f) continue;
        CardPlace place;
        place.position = {spot.x, spot.y + Random::Range(-0.3f, 0.3f), 11.0f - static_cast<float>(k) / 108.0f};
        place.euler = {0.0f, 180.0f, Random::Range(80.0f, 100.0f)};
        place.scale = 0.6f;
        PlaceStep(*card, place, 0.3f, 0.2f, 0.2f, 0.0f, true);
    }
    // 7. The seats.
    for (int s = 0; s < kSeatCount; ++s) {
        TableSeat& seat = PlayerStatusDictionary[static_cast<std::size_t>(s)];
        if (seat.seat != nullptr) seat.seat->SetActive(true);
        UpdatePlayerStatus(static_cast<Seat>(s), seat);
    }
    // 8. The counter shows the whole pile here (the trump included).
    if (drawPile_count != nullptr) {
        const int size = static_cast<int>(pile.size());
        drawPile_count->SetActive(size >= 2);
        if (size >= 2 && drawCountShown_ != size) {
            drawCountShown_ = size;
            if (drawPileCountText != nullptr) drawPileCountText->SetText(std::to_string(size));
        }
    }
    // 9. The trump-suit indicator.
    if ((pile.empty() && card_Ctrl.trumpSuit != CardSuit::empty) || card_Ctrl.TrumpAlwaysDiamond) {
        ShowTrumpIcon(card_Ctrl.TrumpAlwaysDiamond ? CardSuit::Diamond : card_Ctrl.trumpSuit);
    } else if (trumpsuitDisplay != nullptr) {
        trumpsuitDisplay->SetActive(false);
    }
    // 10.
    if (TransferSelect != nullptr && round_Ctrl != nullptr) TransferSelect->SetActive(round_Ctrl->GetSelectBtnActivation());
}

}  // namespace tolvar
