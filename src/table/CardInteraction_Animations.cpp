// Every card animation: desk re-layouts, hand re-fans, draws, attack and defence flights, the
// refusal, taking, discarding, the undo re-layout, the win mark and the playable-card flash.
//
// The flag `tweening` is the hand-over to the round: a move that carries it sets it on every
// step and clears it on completion. Animations are fire-and-forget; the tween engine's
// later-tween-wins rule lets a newer animation of a card take over from an older one.
//
// Sections: the place step and fast-forward; desk re-layout; hand re-fans; draws; attack and
// defence flights (with their completions and the refusal); taking and discarding; undo, win
// mark and flashes; the stepping mover.

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Sprite.h"
#include "engine/core/TweenEngine.h"
#include "rules/CardInfo.h"
#include "table/Bubble.h"
#include "table/CardInteraction.h"
#include "table/ITableRound.h"
#include "table/MessageBar.h"
#include "table/SoundEffects.h"

namespace tolvar {

namespace {

// Turns changes in the card lists into movement on the table. Methods look card objects up by
// record, ask the zone geometry for a target place and start separate move, turn and size tweens,
// while CardMove instead advances a card by one frame. Completion callbacks chain the stages: a
// draw ends in a re-fan of the hand, and an attack flight ends in AttackCompletion, which lays the
// desk out again with or without the transfer frame. Draws expect the record to be in the hand
// list already, whereas an attack flight expects it not to be in Desk_Atk yet. drawDelay and
// scratch_ are shared state, so calls must not assume either is untouched.
constexpr Vec3 kGatherEuler{0.0f, 0.0f, 5.0f};

}  // namespace

// Position, angle and size run as three tweens so that each can have its own duration; a desk
// step, for example, moves for 0.3 s but turns and resizes for 0.2 s. All three get the same delay
// and so start together. The callbacks run after this call has returned, so the card object has to
// outlive its tweens.
void CardInteraction::PlaceStep(Card& card, const CardPlace& place, float moveTime, float turnTime, float sizeTime,
                                float delay, bool protocol, bool facing) {
    Node& node = card.GetNode();
    Tween move = tweens.Move(node, place.position, moveTime);
    if (delay > 0.0f) move.SetDelay(delay);
    // Only the move carries the flag, so with protocol set the step counts as finished when the
    // card arrives, even if a longer turn or resize is still running.
    if (protocol) {
        move.OnStep([this] { tweening = true; }).OnComplete([this] { tweening = false; });
    }
    Tween turn = tweens.Turn(node, place.euler, turnTime);
    if (delay > 0.0f) turn.SetDelay(delay);
    // The face depends on the y-angle, so it has to be chosen again on each step of the turn;
    // otherwise a card turning over would keep showing its old side.
    if (facing) {
        Card* c = &card;
        turn.OnStep([this, c] { SetCardImage(*c); });
    }
    Tween size = tweens.Size(node, place.scale, sizeTime);
    if (delay > 0.0f) size.SetDelay(delay);
}

// Callers use this before they start a card's new tweens. Called afterwards, it would stop the new
// ones as well.
void CardInteraction::PushOnDeal(Card& target) {
    tweens.KillTarget(&target.GetNode());
}

// Changes only the opacity. The frame node stays active at alpha 0, so a fade-out does not
// deactivate it.
void CardInteraction::FadeTransferFrame(float alpha, float duration, float delay) {
    if (transferFrameSprite == nullptr) return;
    Tween fade = tweens.Fade(*transferFrameSprite, alpha, duration);
    if (delay > 0.0f) fade.SetDelay(delay);
}

// ---- desk re-layout ------------------------------------------------------------------------

void CardInteraction::DeskLayout(int n, const Card_I* extra, bool withFrame) {
    // n is the number of slots the row is divided into, which may be one more than the attack
    // cards present. The spare slot, index count, goes to the extra card or to the transfer frame.
    // With two attack cards and n = 3, the cards take slots 0 and 1 and slot 2 is left for the
    // newcomer.
    const bool pushOn = round_Ctrl != nullptr && round_Ctrl->GetPushOnFlag();
    const auto& atk = card_Ctrl.Desk_Atk;
    const auto& def = card_Ctrl.Desk_Def;
    const int count = static_cast<int>(atk.size());
    auto layAttack = [&](const Card_I& record, int k) {
        Card* card = GetCard(record);
        if (card == nullptr) return;
        if (pushOn) PushOnDeal(*card);
        PlaceStep(*card, DeskAtkPlace(k, n), 0.3f, 0.2f, 0.2f, 0.0f, true);
    };
    for (int k = 0; k < count; ++k) {
        layAttack(atk[static_cast<std::size_t>(k)], k);
        // Desk_Def runs parallel to Desk_Atk but may be shorter, and a card number of 0 marks an
        // attack card that is not beaten yet. Both cases must be ruled out before the entry is
        // used as a card.
        if (static_cast<std::size_t>(k) < def.size() && def[static_cast<std::size_t>(k)].card_number != 0) {
            if (Card* card = GetCard(def[static_cast<std::size_t>(k)])) {
                if (pushOn) PushOnDeal(*card);
                PlaceStep(*card, DeskDefPlace(k, n), 0.3f, 0.2f, 0.2f, 0.0f, true);
            }
        }
    }
    if (extra != nullptr && extra->card_number != 0) layAttack(*extra, count);
    // The frame is moved like a card and carries the same tweening flag, so the round also waits
    // for it. It is activated before the fade so that the fade can be seen.
    if (withFrame && transferFrame != nullptr) {
        const Vec2 slot = DeskSlot(count, n);
        transferFrame->SetActive(true);
        tweens.Move(*transferFrame, {slot.x, slot.y, 10.0f}, 0.3f)
            .OnStep([this] { tweening = true; })
            .OnComplete([this] { tweening = false; });
        FadeTransferFrame(1.0f, 0.2f);
    }
}

void CardInteraction::AddDeskCardMoveAnimation() {
    DeskLayout(static_cast<int>(card_Ctrl.Desk_Atk.size()), nullptr, false);
}

void CardInteraction::AddDeskCardMoveAnimation(const Card_I& cardInfo) {
    // A record with number 0 adds no slot, so the call then gives the plain layout of the desk as
    // it is.
    const int n = static_cast<int>(card_Ctrl.Desk_Atk.size()) + (cardInfo.card_number != 0 ? 1 : 0);
    DeskLayout(n, &cardInfo, false);
}

void CardInteraction::AddDeskCardMoveAnimation_transfer() {
    // Without an attack card there is nothing to pass on, so an empty desk opens no slot for the
    // frame.
    if (card_Ctrl.Desk_Atk.empty()) return;
    DeskLayout(static_cast<int>(card_Ctrl.Desk_Atk.size()) + 1, nullptr, true);
}

// ---- hand re-fans --------------------------------------------------------------------------

void CardInteraction::AddPlayerSortCardsAnimation(bool ifIgnoreTweening, float delay) {
    const auto& hand = card_Ctrl.Player;
    const int n = static_cast<int>(hand.size());
    for (int i = 0; i < n; ++i) {
        Card* card = GetCard(hand[static_cast<std::size_t>(i)]);
        if (card == nullptr) continue;
        // Despite its name, a true ifIgnoreTweening leaves cards that are already moving alone, so
        // a re-fan does not pull them out of their flight. With false, the re-fan takes every
        // found card over. Skipped cards still count in i and n, which keeps their places in the
        // fan free.
        if (ifIgnoreTweening && tweens.IsTweening(&card->GetNode())) continue;
        PlaceStep(*card, HumanFanPlace(i, n), 0.3f, 0.2f, 0.3f, delay, true);
    }
}

// Fans the list passed in rather than the live hand, so the places match the moment at which the
// caller copied it.
void CardInteraction::AddPlayerSortCardsAnimation(const std::vector<Card_I>& tempHandcard, bool ifIgnoreTweening) {
    const int n = static_cast<int>(tempHandcard.size());
    for (int i = 0; i < n; ++i) {
        Card* card = GetCard(tempHandcard[static_cast<std::size_t>(i)]);
        if (card == nullptr) continue;
        if (ifIgnoreTweening && tweens.IsTweening(&card->GetNode())) continue;
        PlaceStep(*card, HumanFanPlace(i, n), 0.3f, 0.2f, 0.2f, 0.0f, true);
    }
}

void CardInteraction::AddNpcSortCardsAnimation(Seat player, bool ifIgnoreTweening, float time, float delay) {
    const std::vector<Card_I>* hand = Hand(player);
    // The human's hand is excluded because it has its own fan geometry and its own re-fan methods.
    if (hand == nullptr || player == Seat::player) return;
    const bool pushOn = round_Ctrl != nullptr && round_Ctrl->GetPushOnFlag();
    const int n = static_cast<int>(hand->size());
    for (int i = 0; i < n; ++i) {
        Card* card = GetCard((*hand)[static_cast<std::size_t>(i)]);
        if (card == nullptr) continue;
        // The stop comes before the test below, so during fast-forward the cards have been halted
        // by the time they are checked for running tweens.
        if (pushOn) PushOnDeal(*card);
        if (ifIgnoreTweening && tweens.IsTweening(&card->GetNode())) continue;
        const CardPlace place = NpcFanPlace(player, i, n);
        // A lone card is also stepped once, directly, towards the flat face-down angle and a scale
        // of 0.33 before its tweens start from wherever that step leaves it.
        if (n == 1) CardMove(*card, place.position, {0.0f, 180.0f, 180.0f}, 0.33f);
        // This overload leaves the tweening flag alone, so the round does not wait for the re-fan.
        // The overload that takes a list does set it.
        PlaceStep(*card, place, time, time, time, delay, false);
    }
}

void CardInteraction::AddNpcSortCardsAnimation(Seat player, const std::vector<Card_I>& tempHandcard,
                                               bool ifIgnoreTweening, float time) {
    if (player == Seat::player) return;
    const bool pushOn = round_Ctrl != nullptr && round_Ctrl->GetPushOnFlag();
    const int n = static_cast<int>(tempHandcard.size());
    for (int i = 0; i < n; ++i) {
        Card* card = GetCard(tempHandcard[static_cast<std::size_t>(i)]);
        if (card == nullptr) continue;
        if (pushOn) PushOnDeal(*card);
        if (ifIgnoreTweening && tweens.IsTweening(&card->GetNode())) continue;
        PlaceStep(*card, NpcFanPlace(player, i, n), time, time, time, 0.0f, true);
    }
}

// ---- draws ---------------------------------------------------------------------------------

void CardInteraction::AddPlayerDrawCardAnimation(const Card_I& cardInfo) {
    Card* card = GetCard(cardInfo);
    if (card == nullptr) return;
    const auto& hand = card_Ctrl.Player;
    const auto it = std::find(hand.begin(), hand.end(), cardInfo);
    // The record should already be in the hand, since its index sets the depth of the flight. If
    // it is missing, the index equals the hand size and the card is simply placed after the last
    // one.
    const float i = static_cast<float>(it - hand.begin());
    const Vec3 seat = SeatPosition(Seat::player);
    Node& node = card->GetNode();
    // The hand as it is now: the re-fan at the end shows this draw's result, not a later one's.
    std::vector<Card_I> snapshot = hand;
    // The card first flies to a gathering point beside the seat. Each later index lies 0.05 lower
    // in z, so index 2 flies to 9.0 - 2/20 = 8.9, and cards gathered at the same time do not share
    // a depth.
    tweens.Move(node, {seat.x - 1.0f, seat.y + 1.5f, 9.0f - i / 20.0f}, 0.3f)
        .SetDelay(drawDelay)
        .OnStart([this] {
            if (sounds != nullptr) sounds->PlaySound(Sound::deal, 0.0f);
        })
        .OnStep([this] { tweening = true; })
        .OnComplete([this, temp = std::move(snapshot)] {
            // The re-fan sets the flag again from its own steps, so clearing it here ends only the
            // flight.
            AddPlayerSortCardsAnimation(temp, false);
            tweening = false;
        });
    tweens.Turn(node, {0.0f, 0.0f, 0.0f}, 0.2f).SetDelay(drawDelay).OnStep([this, card] { SetCardImage(*card); });
    tweens.Size(node, 0.8f, 0.2f).SetDelay(drawDelay);
    // Staggers the deal: three draws in a row start at 0, 0.1 and 0.2 s when drawDelay was 0, so
    // their 0.3 s flights overlap. The draw methods only add to the value, so it must be reset
    // before a new series or that series starts late.
    drawDelay += 0.1f;
}

void CardInteraction::AddNpcDrawCardAnimation(const Card_I& cardinfo, Seat player) {
    Card* card = GetCard(cardinfo);
    const std::vector<Card_I>* hand = Hand(player);
    if (card == nullptr || hand == nullptr) return;
    if (round_Ctrl != nullptr && round_Ctrl->GetPushOnFlag()) PushOnDeal(*card);
    const auto it = std::find(hand->begin(), hand->end(), cardinfo);
    const float i = static_cast<float>(it - hand->begin());
    const Vec3 seat = SeatPosition(player);
    Node& node = card->GetNode();
    std::vector<Card_I> snapshot = *hand;
    // Here z grows with the index, the opposite of the human's draw: index 13 flies to 9.01 +
    // 13/52 = 9.26. The steps are small enough for a large hand to stay in a thin layer.
    tweens.Move(node, {seat.x, seat.y - 1.0f, 9.01f + i / 52.0f}, 0.3f)
        .SetDelay(drawDelay)
        .OnStart([this] {
            if (sounds != nullptr) sounds->PlaySound(Sound::deal, 0.0f);
        })
        .OnStep([this] { tweening = true; })
        .OnComplete([this, player, temp = std::move(snapshot)] {
            AddNpcSortCardsAnimation(player, temp, false, 0.3f);
            tweening = false;
        });
    // Faced once at the end: the card flies face down all the way.
    tweens.Turn(node, {0.0f, 180.0f, 180.0f}, 0.2f).SetDelay(drawDelay).OnComplete([this, card] { SetCardImage(*card); });
    tweens.Size(node, 0.25f, 0.2f).SetDelay(drawDelay);
    drawDelay += 0.1f;
}

// ---- attack and defence flights ------------------------------------------------------------

void CardInteraction::AttackCompletion() {
    tweening = false;
    if (round_Ctrl == nullptr) return;
    const BoutState& bout = round_Ctrl->GetBout();
    if (!bout.transfer || card_Ctrl.BeatenCount() != 0 || bout.take_flag) return;
    if (card_Ctrl.ifDefenderCanTransfer(bout)) {
        AddDeskCardMoveAnimation_transfer();
    } else {
        AddDeskCardMoveAnimation();
        FadeTransferFrame(0.0f, 0.3f);
    }
}

// Reopens the frame's slot if, at landing time, transfers are on, no attack card counts as beaten
// and the defender is not taking. Once a beaten card is counted, the frame stays faded out.
void CardInteraction::DefenceCompletion() {
    tweening = false;
    if (round_Ctrl == nullptr) return;
    const BoutState& bout = round_Ctrl->GetBout();
    if (bout.transfer && card_Ctrl.BeatenCount() == 0 && !bout.take_flag) AddDeskCardMoveAnimation_transfer();
}

void CardInteraction::AddPlayAtkCardAnimation(const Card_I& cardinfo, Seat player) {
    Card* card = GetCard(cardinfo);
    if (card == nullptr) return;
    if (round_Ctrl != nullptr && round_Ctrl->GetPushOnFlag()) PushOnDeal(*card);
    const int n = static_cast<int>(card_Ctrl.Desk_Atk.size());
    // For the first attack of a transfer bout the frame is put straight into the middle of the
    // desk, so that it later slides from there to its slot. desk_row1 serves as the measuring
    // marker: with the default values its local x becomes -300 + 570/2 = -15, and its world
    // position gives the spot. The marker stays at that position afterwards.
    if (n == 0 && round_Ctrl != nullptr && round_Ctrl->GetBout().transfer && transferFrame != nullptr &&
        desk_row1 != nullptr) {
        desk_row1->SetLocalPosition(row1_originPosition + Vec3{deskWidth / 2.0f, 0.0f, 0.0f});
        const Vec3 at = desk_row1->WorldPosition();
        // An older move still running would drag the frame away from the position set next, so it
        // is stopped first.
        tweens.KillTarget(transferFrame);
        transferFrame->SetWorldPosition({at.x, at.y, 10.0f});
        transferFrame->SetActive(true);
        if (transferFrameSprite != nullptr) {
            tweens.KillTarget(transferFrameSprite);
            // The fade below waits 0.3 s, and the frame is already active by then, so it has to
            // start invisible.
            transferFrameSprite->SetAlpha(0.0f);
        }
        FadeTransferFrame(1.0f, 0.2f, 0.3f);
    }
    // The card is not in Desk_Atk yet, so it takes index n in a row of n + 1. With two cards on
    // the desk it flies to slot 2 of 3.
    const CardPlace target = DeskAtkPlace(n, n + 1);
    Node& node = card->GetNode();
    if (player == Seat::player) {
        tweens.Move(node, target.position, 0.3f)
            .OnStart([this] {
                if (sounds != nullptr) sounds->PlaySound(Sound::playCard, 0.15f);
            })
            .OnStep([this] { tweening = true; })
            .OnComplete([this] { AttackCompletion(); });
        tweens.Turn(node, target.euler, 0.2f).OnStep([this, card] { SetCardImage(*card); });
        tweens.Size(node, target.scale, 0.2f);
        // The cards already on the desk must close up to the same n + 1 slots the flight aims for,
        // so the new record is passed along as the extra card.
        AddDeskCardMoveAnimation(cardinfo);
        return;
    }
    const Vec3 seat = SeatPosition(player);
    // Another seat's card flies in two legs: 0.3 s to the seat while turning to kGatherEuler,
    // whose y-angle of 0 shows its face, then on to the desk. The second leg is queued now with a
    // delay equal to the length of the first. The other desk cards are laid out between the legs,
    // from Desk_Atk as it is at that moment.
    tweens.Move(node, {seat.x, seat.y, 3.0f}, 0.3f)
        .OnStep([this] { tweening = true; })
        .OnComplete([this] { AddDeskCardMoveAnimation(); });
    tweens.Turn(node, kGatherEuler, 0.2f).OnStep([this, card] { SetCardImage(*card); });
    tweens.Size(node, 0.55f, 0.2f);
    tweens.Move(node, target.position, 0.3f)
        .SetDelay(0.3f)
        .OnStart([this] {
            if (sounds != nullptr) sounds->PlaySound(Sound::playCard, 0.15f);
        })
        .OnStep([this] { tweening = true; })
        .OnComplete([this] { AttackCompletion(); });
    tweens.Turn(node, target.euler, 0.2f).SetDelay(0.3f).OnStep([this, card] { SetCardImage(*card); });
    tweens.Size(node, target.scale, 0.2f).SetDelay(0.3f);
}

void CardInteraction::AddPlayDefCardAnimation(const Card_I& cardinfo, const Card_I& atkCardinfo, Seat player) {
    Card* card = GetCard(cardinfo);
    if (card == nullptr) return;
    if (round_Ctrl != nullptr && round_Ctrl->GetPushOnFlag()) PushOnDeal(*card);
    const auto& atk = card_Ctrl.Desk_Atk;
    const auto it = std::find(atk.begin(), atk.end(), atkCardinfo);
    // If the attack card is not on the desk, the defence card goes to the first slot instead of an
    // invalid index.
    const int k = it == atk.end() ? 0 : static_cast<int>(it - atk.begin());
    // Beating a card adds no slot, so the row keeps its size, unlike in an attack.
    const CardPlace target = DeskDefPlace(k, static_cast<int>(atk.size()));
    Node& node = card->GetNode();
    if (player == Seat::player) {
        tweens.Move(node, target.position, 0.3f)
            .OnStart([this] {
                if (sounds != nullptr) sounds->PlaySound(Sound::playCard, 0.15f);
            })
            .OnStep([this] { tweening = true; })
            .OnComplete([this] { DefenceCompletion(); });
        tweens.Turn(node, target.euler, 0.2f).OnStep([this, card] { SetCardImage(*card); });
        tweens.Size(node, target.scale, 0.2f);
        AddDeskCardMoveAnimation();
        // The frame fades out as soon as a beat is played; DefenceCompletion decides later whether
        // it comes back.
        FadeTransferFrame(0.0f, 0.2f);
        return;
    }
    const Vec3 seat = SeatPosition(player);
    tweens.Move(node, {seat.x, seat.y, 3.0f}, 0.3f)
        .OnStep([this] { tweening = true; })
        .OnComplete([this] {
            // The layout and the fade wait for the end of the first leg, so the desk changes only
            // when the card has been shown at its seat.
            AddDeskCardMoveAnimation();
            FadeTransferFrame(0.0f, 0.2f);
        });
    tweens.Turn(node, kGatherEuler, 0.2f).OnStep([this, card] { SetCardImage(*card); });
    tweens.Size(node, 0.55f, 0.2f);
    tweens.Move(node, target.position, 0.3f)
        .SetDelay(0.3f)
        .OnStart([this] {
            if (sounds != nullptr) sounds->PlaySound(Sound::playCard, 0.15f);
        })
        .OnStep([this] { tweening = true; })
        .OnComplete([this] { DefenceCompletion(); });
    tweens.Turn(node, target.euler, 0.2f).SetDelay(0.3f).OnStep([this, card] { SetCardImage(*card); });
    tweens.Size(node, target.scale, 0.2f).SetDelay(0.3f);
}

// Needs no record, because the whole hand is fanned again and the refused card returns to its
// place with the rest, as long as it is still in the hand list.
void CardInteraction::AddCancelPlayCardAnimation(const Card_I&) {
    if (sounds != nullptr) sounds->PlaySound(Sound::wrong, 0.0f);
    // Tweens are stopped first so that a flight or lift already under way cannot compete with the
    // way back.
    for (const Card_I& record : card_Ctrl.Player) {
        if (Card* card = GetCard(record)) tweens.KillTarget(&card->GetNode());
    }
    AddPlayerSortCardsAnimation(false, 0.0f);
    // Forgets the first tap, so the refused card has to be chosen anew instead of being played by
    // the next tap on it.
    reconfirmCard = kNoCard;
    if (MsgBar != nullptr) MsgBar->Appear_msg2("It's against rule");
}

// ---- taking and discarding -----------------------------------------------------------------

void CardInteraction::PlayerFeedBackCardsAnimation() {
    if (sounds != nullptr) sounds->PlaySound(Sound::take, 0.0f);
    // Collects the desk cards in order, each attack card followed by the card that beat it. The
    // desk lists must therefore still be filled when this is called.
    scratch_.clear();
    const auto& atk = card_Ctrl.Desk_Atk;
    const auto& def = card_Ctrl.Desk_Def;
    for (std::size_t k = 0; k < atk.size(); ++k) {
        scratch_.push_back(atk[k]);
        if (k < def.size() && def[k].card_number != 0) scratch_.push_back(def[k]);
    }
    const auto& hand = card_Ctrl.Player;
    const int n = static_cast<int>(hand.size());
    const int m = static_cast<int>(scratch_.size());
    for (int j = 0; j < m; ++j) {
        Card* card = GetCard(scratch_[static_cast<std::size_t>(j)]);
        if (card == nullptr) continue;
        CardPlace place;
        // Desk card j lands on hand card j, and surplus cards share the last one. With four hand
        // cards and six desk cards the landing indexes are 0, 1, 2, 3, 3, 3.
        Card* onto = n > 0 ? GetCard(hand[static_cast<std::size_t>(std::min(j, n - 1))]) : nullptr;
        if (onto != nullptr) {
            const Node& r = onto->GetNode();
            place.position = r.WorldPosition() + Vec3{0.0f, 0.0f, 0.01f};
            place.euler = r.LocalEulerAngles();
        } else {
            // An empty hand has no card to land on: the fan's one place serves.
            place = HumanFanPlace(0, 1);
        }
        place.scale = 0.7f;
        Node& node = card->GetNode();
        Tween move = tweens.Move(node, place.position, 0.3f).OnStep([this] { tweening = true; });
        // Every flight sets the flag but only the last one clears it and starts the re-fan, so the
        // hand is fanned once. The re-fan reads the hand list at that time, so the taken cards
        // join the fan only if their records have been added by then.
        if (j == m - 1) {
            move.OnComplete([this] {
                AddPlayerSortCardsAnimation(false, 0.0f);
                tweening = false;
            });
        }
        tweens.Turn(node, place.euler, 0.2f).OnStep([this, card] { SetCardImage(*card); });
        tweens.Size(node, place.scale, 0.2f);
    }
}

void CardInteraction::NpcFeedBackCardsAnimation(Seat player) {
    if (sounds != nullptr) sounds->PlaySound(Sound::take, 0.0f);
    const bool pushOn = round_Ctrl != nullptr && round_Ctrl->GetPushOnFlag();
    const Vec3 seat = SeatPosition(player);
    const auto& atk = card_Ctrl.Desk_Atk;
    const auto& def = card_Ctrl.Desk_Def;
    // First of two stages: all desk cards shrink and gather below the seat in 0.15 s, still face
    // up because the y-angle stays 0. Attack card 2 gets z 9.01 + 2/52, about 9.048, and its
    // defence card 9.01 + 2/104, about 9.029. These moves set the flag without clearing it; the
    // flips in the second stage do that.
    auto gather = [&](Card& card, float z) {
        if (pushOn) PushOnDeal(card);
        Node& node = card.GetNode();
        Card* c = &card;
        tweens.Move(node, {seat.x, seat.y - 1.0f, z}, 0.15f).OnStep([this] { tweening = true; });
        tweens.Turn(node, {0.0f, 0.0f, 180.0f}, 0.15f).OnStep([this, c] { SetCardImage(*c); });
        tweens.Size(node, 0.35f, 0.15f);
    };
    for (std::size_t k = 0; k < atk.size(); ++k) {
        const float fk = static_cast<float>(k);
        if (Card* card = GetCard(atk[k])) gather(*card, 9.01f + fk / 52.0f);
        if (k < def.size() && def[k].card_number != 0) {
            if (Card* card = GetCard(def[k])) gather(*card, 9.01f + fk / 104.0f);
        }
    }
    // Then, gathered, they flip face down.
    for (std::size_t k = 0; k < atk.size(); ++k) {
        if (Card* card = GetCard(atk[k])) {
            // The delay equals the gathering time, so the flip starts when the cards have arrived.
            // It is queued after the gathering tweens, whose fast-forward stop would otherwise
            // remove it.
            Tween flip = tweens.Turn(card->GetNode(), {0.0f, 180.0f, 180.0f}, 0.15f).SetDelay(0.15f).OnStep([this, card] {
                SetCardImage(*card);
                tweening = true;
            });
            // Only the last attack card's flip starts the re-fan, so it happens once, with the
            // hand list as it is then. That re-fan does not carry the flag, so the round may go on
            // while the cards are still spreading out.
            if (k + 1 == atk.size()) {
                flip.OnComplete([this, player] {
                    AddNpcSortCardsAnimation(player, false, 0.15f, 0.0f);
                    tweening = false;
                });
            } else {
                flip.OnComplete([this] { tweening = false; });
            }
        }
        if (k < def.size() && def[k].card_number != 0) {
            if (Card* card = GetCard(def[k])) {
                tweens.Turn(card->GetNode(), {0.0f, 180.0f, 180.0f}, 0.15f).SetDelay(0.15f).OnStep([this, card] {
                    SetCardImage(*card);
                });
            }
        }
    }
}

void CardInteraction::AddDisCardAnimation() {
    const bool pushOn = round_Ctrl != nullptr && round_Ctrl->GetPushOnFlag();
    const Vec3 spot = discardPilePosition != nullptr ? discardPilePosition->WorldPosition() : Vec3{};
    // The pile size is the base of the depth, so this has to run before the desk cards are added
    // to DiscardPile.
    const float d = static_cast<float>(card_Ctrl.DiscardPile.size());
    const auto& atk = card_Ctrl.Desk_Atk;
    const auto& def = card_Ctrl.Desk_Def;
    const float a = static_cast<float>(atk.size());
    // Each card gets its own depth, and a random shift and angle make the pile look untidy. With
    // 20 cards in the pile and three attacks, the attack cards use depth indexes 20 to 22 and the
    // defence cards start at 23, so index 20 gives z = 11 - 20/108, about 10.81. Even index 103,
    // the last of 104 cards, stays above 10.
    auto discard = [&](Card& card, float depthIndex, bool sound) {
        if (pushOn) PushOnDeal(card);
        Node& node = card.GetNode();
        Card* c = &card;
        const float u = Random::Range(-0.3f, 0.3f);
        const float v = Random::Range(80.0f, 100.0f);
        Tween move = tweens.Move(node, {spot.x, spot.y + u, 11.0f - depthIndex / 108.0f}, 0.3f);
        if (sound) {
            move.OnStart([this] {
                if (sounds != nullptr) sounds->PlaySound(Sound::discard, 0.1f);
            });
        }
        move.OnStep([this] { tweening = true; }).OnComplete([this] { tweening = false; });
        tweens.Size(node, 0.6f, 0.3f);
        tweens.Turn(node, {0.0f, 180.0f, v}, 0.1f).OnStep([this, c] { SetCardImage(*c); });
    };
    for (std::size_t k = 0; k < atk.size(); ++k) {
        // Only attack cards ask for the sound, so a beaten pair is heard once.
        if (Card* card = GetCard(atk[k])) discard(*card, static_cast<float>(k) + d, true);
    }
    for (std::size_t k = 0; k < def.size(); ++k) {
        if (def[k].card_number == 0) continue;
        if (Card* card = GetCard(def[k])) discard(*card, static_cast<float>(k) + d + a, false);
    }
}

// ---- undo, win mark, flashes ---------------------------------------------------------------

void CardInteraction::RetractAnimation() {
    // 1. Nothing half-finished survives an undo.
    tweens.KillAll();
    // 2.
    DisplayCards();
    // 3.
    retracting = true;
    // An empty value tween serves as a 0.1 s timer for the retracting flag. It has to start after
    // KillAll, which would otherwise remove it and leave the flag set.
    tweens.Value(0.0f, 1.0f, 0.1f, [](float) {}).OnComplete([this] { retracting = false; });
    // 4.
    const BoutState* bout = round_Ctrl != nullptr ? &round_Ctrl->GetBout() : nullptr;
    // The frame stays only when the restored bout allows transfers and has an attack card on the
    // desk. Without a round it is faded out too.
    if (bout == nullptr || !bout->transfer || card_Ctrl.Desk_Atk.empty()) FadeTransferFrame(0.0f, 0.2f);
    // 5.
    for (Card* card : cardList) {
        card->SetDrawOrder(0);
        if (card->ShadowColor() == Card::kShadowBlack) {
            // Already black, but its fade may have been cut short by the kill above.
            if (card->shadowSprite != nullptr) card->shadowSprite->SetAlpha(1.0f);
        } else {
            card->ChangeShadow(Card::kShadowBlack);
        }
    }
    // 6.
    for (int s = 0; s < kSeatCount; ++s) {
        TableSeat& seat = PlayerStatusDictionary[static_cast<std::size_t>(s)];
        // The restored state may differ from what was shown, so every seat is made visible and its
        // bubble removed at once. A seat whose hand is empty gets its win mark at full opacity
        // directly, without the entrance of WinMarkAnimation.
        if (seat.seat != nullptr) seat.seat->SetActive(true);
        if (seat.bubble != nullptr) seat.bubble->DisappearImmediately();
        const std::vector<Card_I>* hand = Hand(static_cast<Seat>(s));
        if (hand != nullptr && hand->empty()) {
            if (seat.countBox != nullptr) seat.countBox->SetActive(false);
            if (seat.WinMark != nullptr) seat.WinMark->SetActive(true);
            if (seat.winMarkSprite != nullptr) seat.winMarkSprite->SetAlpha(1.0f);
        }
    }
    // 7.
    TransferFrameGlowingCancel();
    if (takeBtnFlash != nullptr) {
        tweens.KillTarget(takeBtnFlash);
        takeBtnFlash->SetAlpha(0.0f);
    }
    // 8.
    if (MsgBar != nullptr) MsgBar->Initialize();
    // 9.
    if (bout != nullptr && bout->take_flag) {
        const auto d = static_cast<std::size_t>(bout->Defender);
        if (d < PlayerStatusDictionary.size() && PlayerStatusDictionary[d].bubble != nullptr) {
            PlayerStatusDictionary[d].bubble->Appear(Bubble::kTake);
        }
    }
}

void CardInteraction::WinMarkAnimation(Seat seatNumber, bool ifPlayer) {
    const auto index = static_cast<std::size_t>(seatNumber);
    if (index >= PlayerStatusDictionary.size()) return;
    TableSeat& seat = PlayerStatusDictionary[index];
    // Tweens left from an earlier win mark would fight the start values set below.
    if (seat.WinMark != nullptr) tweens.KillTarget(seat.WinMark);
    if (seat.winMarkSprite != nullptr) tweens.KillTarget(seat.winMarkSprite);
    if (sounds != nullptr) sounds->PlaySound(Sound::win, 0.0f);
    const float s = ifPlayer ? 0.7f : 0.4f;
    if (seat.WinMark != nullptr) {
        seat.WinMark->SetActive(true);
        // The mark starts at one and a half times its final size and shrinks into place: from 1.05
        // to 0.7 for the human, from 0.6 to 0.4 for the others.
        seat.WinMark->SetLocalScale({1.5f * s, 1.5f * s, 1.0f});
        tweens.Size(*seat.WinMark, Vec3{s, s, 1.0f}, 0.2f);
    }
    if (seat.winMarkSprite != nullptr) {
        seat.winMarkSprite->SetAlpha(0.0f);
        tweens.Fade(*seat.winMarkSprite, 1.0f, 0.1f);
    }
    if (seat.countBox != nullptr) seat.countBox->SetActive(false);
}

void CardInteraction::FlashSprite(Sprite& sprite) {
    tweens.KillTarget(&sprite);
    sprite.SetAlpha(0.0f);
    // All six fades are queued at once through their delays. Pulse 1, for example, brightens from
    // 1.0 to 1.5 s and darkens until 2.0 s; the last pulse ends at 3 s with the sprite invisible.
    // Stopping the sprite's tweens cancels every pulse still waiting.
    for (int pulse = 0; pulse < 3; ++pulse) {
        const float at = static_cast<float>(pulse);
        tweens.Fade(sprite, 1.0f, 0.5f).SetDelay(at);
        tweens.Fade(sprite, 0.0f, 0.5f).SetDelay(at + 0.5f);
    }
}

void CardInteraction::HandCardFlash(bool ifAtk) {
    if (round_Ctrl == nullptr) return;
    card_Ctrl.GetPlayableCard(round_Ctrl->GetBout(), ifAtk, scratch_);
    for (const Card_I& record : scratch_) {
        if (Card* card = GetCard(record)) card->Flash();
    }
    // With no playable card the only move left is the button, so that flashes instead, provided it
    // is visible.
    if (scratch_.empty() && TakePassBtn != nullptr && TakePassBtn->ActiveInHierarchy() && takeBtnFlash != nullptr) {
        FlashSprite(*takeBtnFlash);
    }
}

void CardInteraction::HintCard(const Card_I& card) {
    // The hint reuses reconfirmCard, the record of the first tap, so at most one card is lifted
    // through it. A card that is already lifted is left alone, and the previously lifted one is
    // lowered first.
    if (!HumanInHand(card) || card == reconfirmCard) return;
    if (reconfirmCard.card_number != 0) LiftCard(reconfirmCard, false);
    reconfirmCard = card;
    LiftCard(card, true);
}

void CardInteraction::HintTakePass() {
    if (TakePassBtn != nullptr && TakePassBtn->ActiveInHierarchy() && takeBtnFlash != nullptr) {
        FlashSprite(*takeBtnFlash);
    }
}

void CardInteraction::HandCardFlashCancel() {
    // Resets the shadow of the whole hand rather than only the cards that flashed, because
    // scratch_ may have been refilled since.
    for (const Card_I& record : card_Ctrl.Player) {
        if (Card* card = GetCard(record)) card->ChangeShadow(Card::kShadowBlack);
    }
    if (takeBtnFlash != nullptr) {
        tweens.KillTarget(takeBtnFlash);
        takeBtnFlash->SetAlpha(0.0f);
    }
}

// ---- the stepping mover --------------------------------------------------------------------

void CardInteraction::CardMove(Card& targetCard, Vec3 destination, Vec3 rotDestination, float scale) {
    Node& node = targetCard.GetNode();
    const Engine* engine = GetEngine();
    const float dt = engine != nullptr ? engine->GetTime().FrameDeltaTime() : 0.0f;
    // 1. Turn.
    const Quaternion target = Quaternion::FromEuler(rotDestination);
    const Quaternion current = node.LocalRotation();
    // A quaternion and its negative describe the same rotation, hence the absolute value. The cap
    // at 1 keeps rounding errors out of acos, which has no result above 1.
    const float dot = std::min(1.0f, std::fabs(Dot(current, target)));
    const float degrees = 2.0f * std::acos(dot) * 57.2957795f;
    // Within two degrees the exact angles are set, which ends an approach that would otherwise
    // only get ever closer. Further away, a frame of 0.02 s covers 15 * 0.02 = 0.3 of the
    // remaining turn.
    if (degrees > 2.0f) {
        node.SetLocalRotation(Slerp(current, target, std::min(1.0f, 15.0f * dt)));
    } else {
        node.SetLocalEulerAngles(rotDestination);
    }
    SetCardImage(targetCard);
    // 2. Move in x and y.
    Vec3 p = node.WorldPosition();
    const Vec2 offset = destination.XY() - p.XY();
    const float distance = offset.Length();
    if (distance > 0.05f) {
        Vec2 step;
        // The speed falls in stages: 30 units per second beyond 3 units, 20 beyond 1, and then a
        // share of the rest, which brakes softly. In a frame of 0.02 s a card 6 units away moves
        // 0.6, one 2 units away 0.4, and one 0.5 away 0.2. The min calls prevent overshooting in a
        // long frame.
        if (distance > 3.0f) {
            step = offset * (std::min(distance, 30.0f * dt) / distance);
        } else if (distance > 1.0f) {
            step = offset * (std::min(distance, 20.0f * dt) / distance);
        } else {
            step = offset * std::min(1.0f, 20.0f * dt);
        }
        p.x += step.x;
        p.y += step.y;
    } else {
        p = destination;
    }
    // The card keeps its old depth while travelling and takes the target's depth in one jump
    // within 1 unit of it, so it changes layers only close to its place.
    if (Distance(p.XY(), destination.XY()) <= 1.0f) p.z = destination.z;
    node.SetWorldPosition(p);
    // 3. Size.
    const Vec3 world = node.WorldScale();
    const Vec3 goal{scale, scale, scale};
    const Vec3 diff = goal - world;
    if (diff.Length() > 0.02f) {
        const Vec3 dir = diff * (1.0f / diff.Length());
        node.SetLocalScale(node.LocalScale() + dir * (2.0f * dt));
    } else {
        node.SetLocalScale(goal);
    }
}

}  // namespace tolvar
