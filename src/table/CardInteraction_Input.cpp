// The human's input: press, drag, drop, the two-tap play, the which-card choice, the drag
// feedback on the desk, the take/pass button and the not-your-turn notice.
//
// Two cadences: the press, the release and the choice are read once per frame (the round polls
// CardDrag), the drag start and motion on the fixed step (CardDragUpdate), so a dragged card
// trails the pointer at a steady rate whatever the frame time.

#include <algorithm>
#include <cmath>

#include "engine/core/BoxCollider.h"
#include "engine/core/Camera.h"
#include "engine/core/ColliderWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"
#include "engine/core/TweenEngine.h"
#include "rules/CardInfo.h"
#include "table/CardInteraction.h"
#include "table/ITableRound.h"
#include "table/MessageBar.h"

namespace tolvar {

namespace {

// Turns pointer activity into plays the round can act on. A press notes the hand card under the
// pointer, the fixed-step update turns it into a drag once the pointer has gone far enough, and
// the release becomes a drop, a return to the fan or a tap. The two cadences meet in draggingCard,
// dragCardMove_flag and dragDrop_, so code that reads them must run before DragCardReset clears
// them. The later functions settle which attack card is beaten, colour the desk during a drag, and
// keep the button and the notice in step with the round state.
constexpr float kDragStartPixels = 35.0f;

}  // namespace

Vec3 CardInteraction::PointerWorld() const {
    const Engine* engine = GetEngine();
    if (engine == nullptr) return {};
    return engine->GetCamera().ScreenToWorld(engine->GetInput().PointerPosition());
}

// Asks for a single collider under the pointer, so a hit without a Card component gives null and
// nothing behind it is tried.
Card* CardInteraction::ClickCard() {
    Engine* engine = GetEngine();
    if (engine == nullptr) return nullptr;
    BoxCollider* hit = engine->Colliders().OverlapPoint(PointerWorld().XY());
    return hit != nullptr ? hit->GetNode().GetComponent<Card>() : nullptr;
}

// Tests the drop point rather than the pointer, and must therefore be called while the drag state
// is still set.
Node* CardInteraction::ClickDefCard(const Card_I& dragging) {
    Engine* engine = GetEngine();
    Card* card = GetCard(dragging);
    if (engine == nullptr || card == nullptr) return nullptr;
    engine->Colliders().OverlapPointAll(DropPoint(*card).XY(), hits_);
    // The nearest hit other than the dragged card itself, which lies in front of the desk.
    for (BoxCollider* hit : hits_) {
        Node& node = hit->GetNode();
        if (&node == &card->GetNode()) continue;
        // The first hit besides the dragged card decides: a card or the transfer frame is
        // returned, and anything else ends the search with null instead of looking further back.
        if (node.GetComponent<Card>() != nullptr || node.Name() == "transferFrame") return &node;
        return nullptr;
    }
    return nullptr;
}

Vec3 CardInteraction::DropPoint(const Card& card) const {
    // While dragged, where the pointer takes it, not where the card is drawn: the drawn card
    // trails the pointer and carries the lift, so a quick release just past the line would
    // otherwise read as one below it.
    return dragCardMove_flag ? dragDrop_ : card.GetNode().WorldPosition();
}

// Callers pass the shared scratch_ buffer, so a result lasts only until the next call that fills
// it.
void CardInteraction::SelectCardToDefend(const Card_I& defCard, std::vector<Card_I>& out) const {
    // CardInfo::SelectCardToDefend without its fresh vector: the choice polls it every frame.
    out.clear();
    const auto& atk = card_Ctrl.Desk_Atk;
    const auto& def = card_Ctrl.Desk_Def;
    for (std::size_t k = 0; k < atk.size(); ++k) {
        // A defence slot counts as filled only if it exists and holds a non-zero card number. With
        // three attack cards and one defence card, k = 0 is skipped and k = 1 and 2 go on to
        // DefJudge.
        const bool beaten = k < def.size() && def[k].card_number != 0;
        if (!beaten && card_Ctrl.DefJudge(defCard, atk[k])) out.push_back(atk[k]);
    }
}

// The move is relative to where the card is now, so each raise needs one matching lowering. With a
// cardHeight of 2.0 the card travels 0.7 up and later 0.7 down.
void CardInteraction::LiftCard(const Card_I& record, bool up) {
    Card* card = GetCard(record);
    if (card == nullptr) return;
    Node& node = card->GetNode();
    const float lift = 0.35f * cardHeight;
    tweens.MoveY(node, node.WorldPosition().y + (up ? lift : -lift), 0.1f);
}

void CardInteraction::ReconfirmCardClear() {
    if (reconfirmCard.card_number == 0) return;
    if (Card* card = GetCard(reconfirmCard)) {
        // A card already in motion is being placed by another tween, and a lowering computed from
        // its passing height would end at the wrong spot.
        if (!tweens.IsTweening(&card->GetNode())) LiftCard(reconfirmCard, false);
    }
    reconfirmCard = kNoCard;
    preconfirmCard = kNoCard;
}

void CardInteraction::DragCardReset() {
    // The glow has to be cancelled before draggingCard is cleared, because the cancel uses it to
    // find the card whose shadow it restores.
    if (round_Ctrl != nullptr && round_Ctrl->GetRoundState() == RoundStatus::DefRound && draggingCard.card_number != 0) {
        DeskCardGlowCancel(draggingCard);
    }
    draggingCard = kNoCard;
    drag_beforePosition = {};
    drag_mousebeforePosition = {};
    dragCardMove_flag = false;
    dragLift_ = {};
    dragDrop_ = {};
}

// Returns an empty CardDrop on frames where nothing is played, so the caller tests
// card.card_number. A keyed play comes first and skips the pointer handling for that frame.
CardDrop CardInteraction::CardDrag() {
    Engine* engine = GetEngine();
    if (engine == nullptr) return {};
    const Input& input = engine->GetInput();
    const Vec2 pointer = input.PointerPosition();
    const RoundStatus state = round_Ctrl != nullptr ? round_Ctrl->GetRoundState() : RoundStatus::idle;

    if (CardDrop keyed = KeyTakePlay(); keyed.card.card_number != 0) return keyed;

    // Press.
    if (input.PointerDown() && pointer.y > 0.0f && !tweening) {
        // Forgetting the previous press first means that a press on empty desk followed by a
        // release over a hand card cannot pass for a tap on that card.
        dragCardMove_flag = false;
        draggingCard = kNoCard;
        preconfirmCard = kNoCard;
        if (Card* card = ClickCard()) {
            drag_beforePosition = card->GetNode().WorldPosition();
            drag_mousebeforePosition = {pointer.x, pointer.y, 0.0f};
            const Card_I record = card->GetCard_I();
            if (HumanInHand(record)) {
                draggingCard = record;
                preconfirmCard = record;
            }
        }
    }

    if (!input.PointerUp() || pointer.y <= 0.0f) return {};

    // Release.
    Card* dragged = GetCard(draggingCard);
    // Undoes the raised draw order given at the drag start, whichever way the release turns out.
    if (dragged != nullptr) dragged->SetDrawOrder(0);
    const float line = playCardLine != nullptr ? playCardLine->WorldPosition().y : 0.0f;

    // For a card that was not dragged, DropPoint is its drawn position, so taps reach the code
    // below only because the fan, raised card included, lies at or below the line.
    if (dragged != nullptr && DropPoint(*dragged).y > line) {
        // Drop: it is played; where it landed tells the round how the player meant it.
        CardDrop drop;
        drop.card = draggingCard;
        drop.dropped = true;
        Node* target = ClickDefCard(drop.card);
        if (target != nullptr && state == RoundStatus::DefRound) {
            // A drop on some target while defending starts as kEmptySlot and keeps it unless the
            // card landed on an attack card it can beat.
            drop.beDfendedCard = kEmptySlot;
            if (target == transferFrame) {
                if (card_Ctrl.TransferJudge(drop.card)) {
                    drop.noDefend = true;
                    drop.noDefSelect = true;
                }
            } else if (const Card* onto = target->GetComponent<Card>()) {
                SelectCardToDefend(drop.card, scratch_);
                const Card_I atk = onto->GetCard_I();
                // The card under the drop may be a defence card or an attack already beaten. Only
                // one found in the list of open attacks this card can beat is accepted as the
                // target.
                if (std::find(scratch_.begin(), scratch_.end(), atk) != scratch_.end()) {
                    drop.beDfendedCard = atk;
                    drop.noTranfer = true;
                    drop.noDefSelect = true;
                }
            }
        }
        // Let go, it comes down where it was going to land (the moves that follow start there).
        Node& node = dragged->GetNode();
        // Read before DragCardReset, since clearing the drag flag would make DropPoint fall back
        // to the drawn, lifted position.
        const Vec3 landed = DropPoint(*dragged);
        // The short follow tween may still be running and would pull the card away from the
        // landing point set next.
        tweens.KillTarget(&node);
        node.SetWorldPosition({landed.x, landed.y, node.WorldPosition().z});
        if (reconfirmCard.card_number != 0 && !(reconfirmCard == drop.card)) LiftCard(reconfirmCard, false);
        reconfirmCard = kNoCard;
        DragCardReset();
        return drop;
    }

    if (dragged != nullptr && dragCardMove_flag) {
        // Let go at or below the line: everything back to the fan.
        if (state == RoundStatus::DefRound) DeskCardGlowCancel(draggingCard);
        // Cleared here so that DragCardReset below does not cancel the same glow a second time.
        draggingCard = kNoCard;
        // Passing kNoCard leaves no card out, so the released card gets its place in the fan back
        // too.
        PlayerSortAnimation_Dragging(kNoCard);
        DragCardReset();
        return {};
    }

    // Tap.
    Card* card = ClickCard();
    if (card != nullptr && !tweening) {
        const Card_I record = card->GetCard_I();
        // The release must be over the same hand card as the press; sliding from one card to
        // another is not a tap.
        if (HumanInHand(record) && record == preconfirmCard) {
            // The first tap on a card raises it and stores it in reconfirmCard, returning an empty
            // drop. The second finds it there and returns it as played, with dropped left unset to
            // tell it from a drag. Tapping a different card lowers the old one and raises the new.
            if (record == reconfirmCard) {
                reconfirmCard = kNoCard;
                DragCardReset();
                CardDrop confirmed;
                confirmed.card = record;
                return confirmed;
            }
            if (reconfirmCard.card_number != 0) LiftCard(reconfirmCard, false);
            reconfirmCard = record;
            LiftCard(record, true);
            DragCardReset();
            return {};
        }
    }
    // A release that matched no pressed hand card withdraws the pending choice and lowers the
    // raised card.
    ReconfirmCardClear();
    DragCardReset();
    return {};
}

// Works in two phases: until dragCardMove_flag is set it only measures the distance from the
// press, and from the following step on it moves the card.
void CardInteraction::CardDragUpdate() {
    Engine* engine = GetEngine();
    if (engine == nullptr || !engine->GetInput().PointerHeld()) return;
    if (draggingCard.card_number == 0) return;
    Card* card = GetCard(draggingCard);
    if (card == nullptr) return;
    const Vec2 pointer = engine->GetInput().PointerPosition();
    if (dragCardMove_flag) {
        if (round_Ctrl != nullptr && round_Ctrl->GetRoundState() == RoundStatus::DefRound) {
            if (card_Ctrl.IsTrump(draggingCard)) card->ChangeShadow(Card::kShadowGold);
            DeskCardGlowAnimation(draggingCard);
        }
        reconfirmCard = kNoCard;
        Node& node = card->GetNode();
        // Each step replaces the previous follow tween, so moves towards outdated pointer
        // positions do not pile up.
        tweens.KillTarget(&node);
        const Camera& camera = engine->GetCamera();
        // The offset keeps the card gripped where it was pressed. With the card at (1, -3) and the
        // press at (1.2, -2.8) it is (-0.2, -0.2), so a pointer at (2, 0) gives a drop point of
        // (1.8, -0.2).
        const Vec3 offset = drag_beforePosition - camera.ScreenToWorld(drag_mousebeforePosition.XY());
        const Vec3 drop = camera.ScreenToWorld(pointer) + offset;
        // Over the desk the card floats up and to the right of where it would drop, so the
        // attack card it is about to beat keeps its left strip (the index) and its lower half
        // in sight.
        const float line = playCardLine != nullptr ? playCardLine->WorldPosition().y : 0.0f;
        dragDrop_ = drop;
        dragLift_ = drop.y > line ? kDragLift : Vec3{};
        const Vec3 at = drop + dragLift_;
        tweens.Move(node, {at.x, at.y, node.WorldPosition().z}, 0.03f);
        return;
    }
    const float dx = std::fabs(pointer.x - drag_mousebeforePosition.x);
    const float dy = std::fabs(pointer.y - drag_mousebeforePosition.y);
    // Each axis is tested alone against the press position: 36 pixels sideways starts a drag, 30
    // across and 30 up does not.
    if (dx > kDragStartPixels || dy > kDragStartPixels) {
        // The re-fan must start before ReconfirmCardClear, which then sees another raised card
        // already tweening and leaves its height to the fan.
        PlayerSortAnimation_Dragging(draggingCard);
        ReconfirmCardClear();
        dragCardMove_flag = true;
        // Seeds the drop point in case the release comes before the next fixed step; DropPoint
        // would otherwise return the zero vector left by the last reset.
        dragDrop_ = card->GetNode().WorldPosition();
        card->SetDrawOrder(3);
    }
}

// Closes the gap left by the dragged card. With six cards and the third one dragged, n is 5, the
// first two take places 0 and 1, and the last three take 2 to 4.
void CardInteraction::PlayerSortAnimation_Dragging(const Card_I& dragging) {
    const auto& hand = card_Ctrl.Player;
    const bool skip = dragging.card_number != 0 && std::find(hand.begin(), hand.end(), dragging) != hand.end();
    const int n = static_cast<int>(hand.size()) - (skip ? 1 : 0);
    int i = 0;
    for (const Card_I& record : hand) {
        if (skip && record == dragging) continue;
        Card* card = GetCard(record);
        if (card == nullptr) {
            // A record without a card object still uses up its place, so the others stay where the
            // count n puts them.
            ++i;
            continue;
        }
        const CardPlace place = HumanFanPlace(i, n);
        Node& node = card->GetNode();
        tweens.Move(node, place.position, 0.3f)
            .OnStep([this] { tweening = true; })
            .OnComplete([this] { tweening = false; });
        tweens.Turn(node, place.euler, 0.3f);
        // Only a hand that crosses a row size changes the cards' size (see HumanFanPlace).
        if (node.LocalScale().x != place.scale) tweens.Size(node, place.scale, 0.3f);
        ++i;
    }
}

// Abandons a drag or a raised card without playing it, and does nothing when neither is pending,
// so no needless re-fan is started.
void CardInteraction::CardDragStop() {
    if (draggingCard.card_number == 0 && reconfirmCard.card_number == 0) return;
    if (Card* card = GetCard(draggingCard)) card->SetDrawOrder(0);
    DragCardReset();
    // The lift ends with the re-fan; forgetting it keeps a later tap from playing a card that
    // no longer stands out.
    reconfirmCard = kNoCard;
    preconfirmCard = kNoCard;
    AddPlayerSortCardsAnimation(false, 0.0f);
}

void CardInteraction::WhichCardToDefend_SetCardDiplay(const std::vector<Card_I>& cardCanDefend, bool ifOnTop) {
    for (const Card_I& record : cardCanDefend) WhichCardToDefend_SetCardDiplay(record, ifOnTop);
}

void CardInteraction::WhichCardToDefend_SetCardDiplay(const Card_I& cardInfo, bool ifOnTop) {
    if (cardInfo.card_number == 0) return;
    if (Card* card = GetCard(cardInfo)) card->SetDrawOrder(ifOnTop ? 3 : 0);
}

// Completes a defence where the played card could beat more than one attack. A keyed pick skips
// the tweening check, while a pointer pick waits for a release on a card.
void CardInteraction::WhichCardToDefendUpdate() {
    if (round_Ctrl == nullptr) return;
    Engine* engine = GetEngine();
    if (engine == nullptr) return;
    const Card_I played = round_Ctrl->GetPlayedCard();
    Card_I record = kNoCard;
    if (KeyTakePick()) {
        record = keyTarget_;
    } else {
        if (!engine->GetInput().PointerUp() || tweening) return;
        Card* card = ClickCard();
        if (card == nullptr) return;
        record = card->GetCard_I();
    }
    SelectCardToDefend(played, scratch_);
    // Keyed and tapped picks alike must be an open attack the played card can beat; otherwise the
    // choice stays open.
    if (std::find(scratch_.begin(), scratch_.end(), record) == scratch_.end()) return;
    round_Ctrl->SetBeDfendedCard(record);
    round_Ctrl->SetPlayCardFlag(true);
    round_Ctrl->SetRoundState(RoundStatus::DefRound);
    round_Ctrl->SetWhichCardDefActivation(false);
    // scratch_ still holds the offered cards here, so exactly those go back to the normal draw
    // order.
    WhichCardToDefend_SetCardDiplay(scratch_, false);
    WhichCardToDefend_SetCardDiplay(played, false);
    DeskCardGlowCancel(played);
}

// ---- drag feedback on the desk -------------------------------------------------------------

void CardInteraction::DeskCardGlowAnimation(const Card_I& defCardinfo) {
    if (card_Ctrl.IsTrump(defCardinfo)) {
        if (Card* card = GetCard(defCardinfo)) card->ChangeShadow(Card::kShadowGold);
    }
    const auto& atk = card_Ctrl.Desk_Atk;
    const auto& def = card_Ctrl.Desk_Def;
    for (std::size_t k = 0; k < atk.size(); ++k) {
        const bool beaten = k < def.size() && def[k].card_number != 0;
        if (beaten) continue;
        if (Card* card = GetCard(atk[k])) {
            card->ChangeShadow(card_Ctrl.DefJudge(defCardinfo, atk[k]) ? Card::kShadowGreen : Card::kShadowRed);
        }
    }
    if (round_Ctrl == nullptr) return;
    const BoutState& bout = round_Ctrl->GetBout();
    const std::vector<Card_I>* next = Hand(bout.NextPlayer(bout.Defender));
    const int nextHand = next != nullptr ? static_cast<int>(next->size()) : 0;
    // The next player needs more cards than now lie in attack, because a transfer adds one. Two
    // attack cards against a hand of three pass (2 < 3), against a hand of two they do not. A
    // missing hand counts as 0 and never passes.
    if (card_Ctrl.BeatenCount() == 0 && bout.transfer && static_cast<int>(atk.size()) < nextHand && bout.SeatCount() > 1) {
        TransferFrameGlowing(defCardinfo);
    }
}

void CardInteraction::DeskCardGlowCancel(const Card_I& defCardinfo) {
    if (Card* card = GetCard(defCardinfo)) card->ChangeShadow(Card::kShadowBlack);
    for (const Card_I& record : card_Ctrl.Desk_Atk) {
        if (Card* card = GetCard(record)) card->ChangeShadow(Card::kShadowBlack);
    }
    TransferFrameGlowingCancel();
}

void CardInteraction::TransferFrameGlowing(const Card_I& atkCardinfo) {
    bool accept = false;
    if (round_Ctrl != nullptr) {
        const BoutState& bout = round_Ctrl->GetBout();
        accept = bout.transfer && bout.SeatCount() > 1 && card_Ctrl.BeatenCount() == 0 &&
                 card_Ctrl.Desk_Atk.size() <= 6 && card_Ctrl.TransferJudge(atkCardinfo);
    }
    // transferGlowShown_ holds 0 for no glow, 1 for refuse and 2 for accept.
    const int choice = accept ? 2 : 1;
    // Called on every fixed step of a drag: restarting the fade each time would keep the glow
    // near transparent, so an unchanged choice leaves the running fade alone.
    if (choice == transferGlowShown_) return;
    transferGlowShown_ = choice;
    Sprite* shown = accept ? transferGlowAccept : transferGlowRefuse;
    for (Sprite* glow : {transferGlowRefuse, transferGlowAccept}) {
        if (glow == nullptr) continue;
        // On a change both glows are stopped and made transparent at once, so the old one never
        // overlaps the new one fading in.
        tweens.KillTarget(glow);
        glow->SetAlpha(0.0f);
    }
    if (shown != nullptr) tweens.Fade(*shown, 1.0f, 0.3f);
}

void CardInteraction::TransferFrameGlowingCancel() {
    // Back to 0, so the next drag starts its fade even if it leads to the same choice as the last.
    transferGlowShown_ = 0;
    for (Sprite* glow : {transferGlowRefuse, transferGlowAccept}) {
        if (glow != nullptr) tweens.Fade(*glow, 0.0f, 0.3f);
    }
}

// ---- take/pass button and the not-your-turn notice -----------------------------------------

void CardInteraction::TakePassBtnUpdate() {
    bool shown = false;
    // Starts from the current text, so cases that only hide the button leave its label as it was.
    std::string_view label = takePassLabel;
    if (round_Ctrl != nullptr) {
        const RoundStatus state = round_Ctrl->GetRoundState();
        const BoutState& bout = round_Ctrl->GetBout();
        if (state == RoundStatus::DefRound && bout.Defender == Seat::player) {
            shown = true;
            label = "Take";
        } else if (state == RoundStatus::AtkRound && bout.Attacker == Seat::player) {
            // With an empty desk the attacker has to lead a card, so there is nothing to pass on
            // and the button stays hidden.
            if (!card_Ctrl.Desk_Atk.empty()) {
                shown = true;
                label = bout.Combo ? "Done" : "Pass";
            }
        } else if (bout.IsGaming(Seat::player) || round_Ctrl->GetPushOnFlag() || bout.SeatCount() < 2) {
            label = "";
        } else {
            shown = true;
            label = "Push On";
        }
    }
    SetTakePassLabel(label);
    if (TakePassBtn != nullptr && TakePassBtn->ActiveSelf() != shown) TakePassBtn->SetActive(shown);
}

// Reacts to the press, not the release, and only over one of the human's own cards. The idle state
// and the human's own attack or defence turn stay silent; any other state shows the notice.
void CardInteraction::NotYourTurnCheck() {
    if (round_Ctrl == nullptr || MsgBar == nullptr) return;
    const Engine* engine = GetEngine();
    if (engine == nullptr || !engine->GetInput().PointerDown()) return;
    const RoundStatus state = round_Ctrl->GetRoundState();
    const BoutState& bout = round_Ctrl->GetBout();
    if (state == RoundStatus::idle) return;
    if (state == RoundStatus::AtkRound && bout.Attacker == Seat::player) return;
    if (state == RoundStatus::DefRound && bout.Defender == Seat::player) return;
    if (Card* card = ClickCard(); card != nullptr && HumanInHand(card->GetCard_I())) {
        MsgBar->Appear_msg2("It's NOT your turn");
    }
}

}  // namespace tolvar
