/*
 * Plays seat 0 by turning a decision into a short script of pointer steps, or into a direct call
 * to a round handler. BeforeFrame is the entry point: it runs one queued step while a script
 * lasts, then checks whether the played card left the hand, and then asks Decide for something
 * new. Decide hands its card to a Start method, which finds a reachable point, queues the steps
 * and runs the first in the same frame. meantTransfer_ outlives the gesture, because the
 * transfer-or-defend question is answered in a later call.
 */
#include "SeatZeroBot.h"

#include <algorithm>

#include "app/ScreenLayout.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/ColliderWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/headless/HeadlessBackend.h"
#include "opponents/ExpertOpponent.h"
#include "round/RoundController.h"
#include "table/Card.h"
#include "table/CardInteraction.h"

namespace tolvar {

SeatZeroBot::SeatZeroBot(ScreenLayout& screen, HeadlessBackend& backend)
    : screen_(screen),
      backend_(backend),
      round_(*screen.round),
      shadow_(screen.setting),
      ai_(shadow_, *screen.round, screen.setting) {}

// The totals, the turn of drag and double tap, and the expert are kept over games. Clearing
// gestureKind_ stops BeforeFrame from looking for an old card in a new hand.
void SeatZeroBot::Reset() {
    stepCount_ = 0;
    stepNext_ = 0;
    meantTransfer_ = false;
    gestureKind_ = 0;
    if (backend_.Pressed()) backend_.Release();
}

void SeatZeroBot::Push(StepKind kind, Vec3 at, Card_I card) {
    // A step beyond the ten places is dropped silently. The longest script, the drag, has 1 press,
    // 6 moves and 1 release, 8 in all.
    if (stepCount_ < static_cast<int>(steps_.size())) {
        steps_[static_cast<std::size_t>(stepCount_++)] = Step{kind, at, card};
    }
}

bool SeatZeroBot::BeforeFrame() {
    if (Busy()) {
        const Step& step = steps_[static_cast<std::size_t>(stepNext_++)];
        switch (step.kind) {
            case StepKind::Press: backend_.PressAtWorld(step.at); break;
            case StepKind::PressCard: {
                Vec2 at;
                if (VisiblePoint(step.card, at)) backend_.PressAtWorld({at.x, at.y, 0.0f});
                break;
            }
            case StepKind::Move: backend_.MoveToWorld(step.at); break;
            case StepKind::Release: backend_.Release(); break;
        }
        if (!Busy()) stepCount_ = stepNext_ = 0;
        return true;
    }
    if (gestureKind_ != 0) {
        const auto& hand = screen_.cardInfo.Player;
        // Reached on the first call after the last step. A card still in the hand is counted
        // nowhere, and Decide simply chooses again.
        if (std::find(hand.begin(), hand.end(), gestureCard_) == hand.end()) {
            ++(gestureKind_ == 1 ? cardsDragged_ : cardsTapped_);
        }
        gestureKind_ = 0;
    }
    return Decide();
}

void SeatZeroBot::CopyTable() {
    const CardInfo& real = screen_.cardInfo;
    shadow_.GetSetting();
    shadow_.trumpSuit = real.trumpSuit;
    CardInfo::CardListCopy(shadow_.Player, real.Player);
    CardInfo::CardListCopy(shadow_.Npc_1, real.Npc_1);
    CardInfo::CardListCopy(shadow_.Npc_2, real.Npc_2);
    CardInfo::CardListCopy(shadow_.Npc_3, real.Npc_3);
    CardInfo::CardListCopy(shadow_.Npc_4, real.Npc_4);
    CardInfo::CardListCopy(shadow_.Npc_5, real.Npc_5);
    CardInfo::CardListCopy(shadow_.Desk_Atk, real.Desk_Atk);
    CardInfo::CardListCopy(shadow_.Desk_Def, real.Desk_Def);
    CardInfo::CardListCopy(shadow_.DrawPile, real.DrawPile);
    CardInfo::CardListCopy(shadow_.DiscardPile, real.DiscardPile);
}

// The first case that fits ends the call: out of the game, an open question, the choice of attack
// card, then a normal turn. False means no input was given.
bool SeatZeroBot::Decide() {
    RoundController& r = round_;
    CardInteraction& table = screen_.cardInteraction();
    const CardInfo& cards = screen_.cardInfo;

    // Out of the game while the others play on: the button reads "Push On", as a player who is
    // out would press to see the end sooner.
    if (!r.bout.IsGaming(Seat::player) && r.ifPlayerWin == -1 && r.Attacker != Seat::none && !r.pushOn_flag &&
        r.RoundState != RoundStatus::Begin) {
        r.TakeAndPass();
        return true;
    }
    if (r.selectBtn_Activation) {
        if (meantTransfer_) {
            r.Select_Transfer();
            ++transferAnswers_;
        } else {
            r.Select_Defend();
            ++defendAnswers_;
        }
        return true;
    }
    if (r.whichCardDef_Activation) {
        if (table.tweening) return false;
        // The card the opponent code means to beat: the first unbeaten one the card beats.
        for (std::size_t i = 0; i < cards.Desk_Atk.size(); ++i) {
            // Desk_Def runs parallel to Desk_Atk; card_number 0 in it marks an attack not beaten
            // yet.
            if (cards.Desk_Def[i].card_number == 0 && cards.DefJudge(r.playedCard, cards.Desk_Atk[i])) {
                if (!StartTap(cards.Desk_Atk[i])) return false;
                ++taps_;
                return true;
            }
        }
        return false;
    }

    const bool attacks = r.RoundState == RoundStatus::AtkRound && r.Attacker == Seat::player;
    const bool defends = r.RoundState == RoundStatus::DefRound && r.Defender == Seat::player;
    if ((!attacks && !defends) || table.tweening || r.playCard_flag) return false;
    if (attacks && r.pass_flag) return false;
    if (defends && r.take_flag) return false;

    // No room for another attack card: the only move is the pass.
    if (attacks && !cards.AttackGate(r.bout)) {
        r.TakeAndPass();
        return true;
    }

    Card_I card = kNoCard;
    meantTransfer_ = false;
    if (expert_ != nullptr) {
        card = expert_->Judge(0);
        meantTransfer_ = expert_->LastResult().move.kind == FastModel::MoveKind::Transfer;
    } else {
        CopyTable();
        card = ai_.AI_Judge(Seat::player);
        // Transfer or defence: the kind of the card's best score.
        float best = -1e30f;
        // A card can have several entries. With 3.0 for a defence and 4.5 for a transfer,
        // meantTransfer_ ends up true; on equal scores the earlier entry stands.
        for (const AIDecision::CardScore& entry : ai_.LastDecision().scores) {
            if (entry.card == card && entry.score > best) {
                best = entry.score;
                meantTransfer_ = entry.kind == AIScoreKind::Transfer;
            }
        }
    }
    if (card.card_number == 0) {
        r.TakeAndPass();
        return true;
    }
    // Drags and double taps take turns, so both of the player's ways to play are exercised.
    const bool drag = plays_++ % 2 == 0;
    // plays_ 0 gives a drag, 1 a double tap, 2 a drag again; the turn advances even if the gesture
    // cannot start.
    if (drag ? StartDrag(card) : StartDoubleTap(card)) {
        gestureCard_ = card;
        gestureKind_ = drag ? 1 : 2;
        return true;
    }
    // In a very large hand a card can lie wholly under its neighbours, where no press reaches
    // it; a player would play another card they can reach, or pass or take.
    cards.GetPlayableCard(r.bout, attacks, playable_);
    for (const Card_I& other : playable_) {
        if (!(other == card) && StartDrag(other)) {
            // The transfer was meant for the card that could not be reached, so a question raised
            // by this one is answered with the defence.
            meantTransfer_ = false;
            gestureCard_ = other;
            gestureKind_ = 1;
            return true;
        }
    }
    if (defends || !cards.Desk_Atk.empty()) {
        r.TakeAndPass();
        return true;
    }
    return false;
}

// Tries 9 by 3 points inside the box and takes the first where the collider world reports this
// box. For a box from x 0 to 2 the columns lie at 0.2 to 1.8, so the edges are left out. out is
// untouched when nothing is found.
bool SeatZeroBot::VisiblePoint(const Card_I& record, Vec2& out) const {
    Card* card = screen_.cardInteraction().GetCard(record);
    if (card == nullptr) return false;
    const BoxCollider* box = card->GetNode().GetComponent<BoxCollider>();
    if (box == nullptr) return false;
    const Bounds b = box->WorldBounds();
    const ColliderWorld& colliders = backend_.GetEngine().Colliders();
    for (int iy = 1; iy <= 3; ++iy) {
        for (int ix = 1; ix <= 9; ++ix) {
            const Vec2 p{b.min.x + (b.max.x - b.min.x) * static_cast<float>(ix) / 10.0f,
                         b.min.y + (b.max.y - b.min.y) * static_cast<float>(iy) / 4.0f};
            if (colliders.OverlapPoint(p) == box) {
                out = p;
                return true;
            }
        }
    }
    return false;
}

bool SeatZeroBot::StartDrag(const Card_I& card) {
    Vec2 at;
    if (!VisiblePoint(card, at)) return false;
    const Node* line = screen_.cardInteraction().playCardLine;
    const float lineY = line != nullptr ? line->WorldPosition().y : 0.0f;
    const Vec3 to{0.0f, lineY + 2.0f, 0.0f};
    Push(StepKind::Press, {at.x, at.y, 0.0f});
    for (int i = 1; i <= 6; ++i) {
        const float t = static_cast<float>(i) / 6.0f;
        // Evenly spaced: from y -4 to 1 the third move is at -1.5 and the sixth at the target.
        // BeforeFrame ignores the position of a release step, so the last move decides where the
        // card is dropped.
        Push(StepKind::Move, {at.x + (to.x - at.x) * t, at.y + (to.y - at.y) * t, 0.0f});
    }
    Push(StepKind::Release, to);
    // Busy is true by now, so this call plays the press and does not come back into Decide.
    BeforeFrame();
    return true;
}

bool SeatZeroBot::StartDoubleTap(const Card_I& card) {
    Vec2 at;
    if (!VisiblePoint(card, at)) return false;
    Push(StepKind::Press, {at.x, at.y, 0.0f});
    Push(StepKind::Release, {at.x, at.y, 0.0f});
    Push(StepKind::PressCard, {}, card);
    Push(StepKind::Release, {});
    BeforeFrame();
    return true;
}

bool SeatZeroBot::StartTap(const Card_I& card) {
    Vec2 at;
    if (!VisiblePoint(card, at)) return false;
    Push(StepKind::Press, {at.x, at.y, 0.0f});
    Push(StepKind::Release, {at.x, at.y, 0.0f});
    BeforeFrame();
    return true;
}

}  // namespace tolvar
