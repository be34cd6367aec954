// Keyboard play: a selection in the human's hand, a target among the unbeaten attack cards, and
// plays handed to the round through CardDrag (and the which-card choice through
// WhichCardToDefendUpdate) with the flags a drop would set.
//
// Keys arrive between frames; a play waits in keyPending_ until the round polls CardDrag on the
// human's turn with no card moving, like a press, which is ignored while cards move. Rejected: a
// play applied at once from the key handler, which would bypass the round's own judging path.

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "rules/CardInfo.h"
#include "table/CardInteraction.h"
#include "table/ITableRound.h"
#include "table/MessageBar.h"

namespace tolvar {

namespace {

bool Unbeaten(const CardInfo& cards, std::size_t k) {
    return k >= cards.Desk_Def.size() || cards.Desk_Def[k].card_number == 0;
}

}  // namespace

bool CardInteraction::KeySelectionShown() const { return keyboardActive_ && !card_Ctrl.Player.empty(); }

bool CardInteraction::HumanTurn() const {
    if (round_Ctrl == nullptr) return false;
    const RoundStatus state = round_Ctrl->GetRoundState();
    const BoutState& bout = round_Ctrl->GetBout();
    return (state == RoundStatus::AtkRound && bout.Attacker == Seat::player) ||
           (state == RoundStatus::DefRound && bout.Defender == Seat::player);
}

void CardInteraction::KeyEnsureSelection() {
    const auto& hand = card_Ctrl.Player;
    if (hand.empty()) {
        keySelected_ = kNoCard;
        return;
    }
    const auto at = std::find(hand.begin(), hand.end(), keySelected_);
    if (at != hand.end()) {
        keyIndex_ = static_cast<int>(at - hand.begin());
        return;
    }
    // The selected card left the hand (played, undone, a new deal): its neighbour takes over.
    keyIndex_ = std::clamp(keyIndex_, 0, static_cast<int>(hand.size()) - 1);
    keySelected_ = hand[static_cast<std::size_t>(keyIndex_)];
}

void CardInteraction::KeyUpdateTarget() {
    const bool choice = round_Ctrl != nullptr && round_Ctrl->GetWhichCardDefActivation();
    const bool defending = round_Ctrl != nullptr && round_Ctrl->GetRoundState() == RoundStatus::DefRound &&
                           round_Ctrl->GetBout().Defender == Seat::player;
    if (!choice && !defending) {
        keyTarget_ = kNoCard;
        keyTargetPinned_ = false;
        return;
    }
    // In the choice the candidates are the played card's; otherwise any unbeaten attack card.
    const Card_I beater = choice ? round_Ctrl->GetPlayedCard() : keySelected_;
    const auto& atk = card_Ctrl.Desk_Atk;
    const auto valid = [&](const Card_I& target) {
        for (std::size_t k = 0; k < atk.size(); ++k) {
            if (atk[k] == target && Unbeaten(card_Ctrl, k)) return !choice || card_Ctrl.DefJudge(beater, target);
        }
        return false;
    };
    if (keyTargetPinned_ && valid(keyTarget_)) return;
    keyTargetPinned_ = false;
    // The first unbeaten attack card the selection beats, else the first unbeaten one.
    Card_I first = kNoCard;
    for (std::size_t k = 0; k < atk.size(); ++k) {
        if (!Unbeaten(card_Ctrl, k)) continue;
        if (beater.card_number != 0 && card_Ctrl.DefJudge(beater, atk[k])) {
            keyTarget_ = atk[k];
            return;
        }
        if (first.card_number == 0 && !choice) first = atk[k];
    }
    keyTarget_ = first;
}

void CardInteraction::KeyCycleTarget() {
    KeyUpdateTarget();
    if (keyTarget_.card_number == 0) return;
    const bool choice = round_Ctrl->GetWhichCardDefActivation();
    const Card_I played = round_Ctrl->GetPlayedCard();
    const auto& atk = card_Ctrl.Desk_Atk;
    const std::size_t n = atk.size();
    const std::size_t from = static_cast<std::size_t>(std::find(atk.begin(), atk.end(), keyTarget_) - atk.begin());
    for (std::size_t step = 1; step <= n; ++step) {
        const std::size_t k = (from + step) % n;
        if (!Unbeaten(card_Ctrl, k)) continue;
        if (choice && !card_Ctrl.DefJudge(played, atk[k])) continue;
        keyTarget_ = atk[k];
        keyTargetPinned_ = true;
        return;
    }
}

bool CardInteraction::PressKey(Key key) {
    if (round_Ctrl == nullptr) return false;
    // The transfer-or-defend question has keys of its own.
    if (round_Ctrl->GetSelectBtnActivation()) return false;
    const bool choice = round_Ctrl->GetWhichCardDefActivation();
    const auto& hand = card_Ctrl.Player;
    if (hand.empty() && !choice) return false;
    const BoutState& bout = round_Ctrl->GetBout();
    const bool defending = HumanTurn() && round_Ctrl->GetRoundState() == RoundStatus::DefRound;
    // T is a key only where a transfer could be asked for at all.
    if (key == Key::Transfer && (choice || !defending || !bout.transfer)) return false;
    if (!keyboardActive_) {
        keyboardActive_ = true;
        KeyEnsureSelection();
        KeyUpdateTarget();
        return true;
    }
    KeyEnsureSelection();
    switch (key) {
        case Key::Previous:
        case Key::Next: {
            if (choice) {
                KeyCycleTarget();
                return true;
            }
            const int n = static_cast<int>(hand.size());
            keyIndex_ = (keyIndex_ + (key == Key::Next ? 1 : n - 1)) % n;
            keySelected_ = hand[static_cast<std::size_t>(keyIndex_)];
            KeyUpdateTarget();
            return true;
        }
        case Key::NextTarget:
            KeyCycleTarget();
            return keyTarget_.card_number != 0;
        case Key::Play:
            if (choice) {
                keyPending_ = KeyPlay::Pick;
                return true;
            }
            if (!HumanTurn()) {
                if (round_Ctrl->GetRoundState() == RoundStatus::idle) return false;
                if (MsgBar != nullptr) MsgBar->Appear_msg2("It's NOT your turn");
                return true;
            }
            keyPending_ = KeyPlay::Play;
            keyPendingCard_ = keySelected_;
            return true;
        case Key::Transfer:
            if (card_Ctrl.BeatenCount() == 0 && bout.SeatCount() >= 2 && card_Ctrl.ifDefenderCanTransfer(bout) &&
                card_Ctrl.TransferJudge(keySelected_)) {
                keyPending_ = KeyPlay::Transfer;
                keyPendingCard_ = keySelected_;
            } else {
                AddCancelPlayCardAnimation(keySelected_);
            }
            return true;
    }
    return false;
}

CardDrop CardInteraction::KeyTakePlay() {
    if (keyPending_ != KeyPlay::Play && keyPending_ != KeyPlay::Transfer) return {};
    // A mouse drag in progress wins; a moving card delays the play like it ignores a press.
    if (dragCardMove_flag) keyPending_ = KeyPlay::None;
    if (keyPending_ == KeyPlay::None || tweening) return {};
    const KeyPlay how = keyPending_;
    const Card_I card = keyPendingCard_;
    keyPending_ = KeyPlay::None;
    keyPendingCard_ = kNoCard;
    if (!HumanInHand(card)) return {};
    ReconfirmCardClear();
    DragCardReset();
    // As a drop: on free table while attacking; on the transfer frame, or on the target card.
    CardDrop drop;
    drop.card = card;
    drop.dropped = true;
    if (round_Ctrl->GetRoundState() != RoundStatus::DefRound) return drop;
    drop.beDfendedCard = kEmptySlot;
    if (how == KeyPlay::Transfer) {
        drop.noDefend = true;
        drop.noDefSelect = true;
        return drop;
    }
    KeyUpdateTarget();
    if (keyTarget_.card_number == 0 || !card_Ctrl.DefJudge(card, keyTarget_)) {
        // Beating nothing, or not the target chosen: the round would refuse it anyway, after
        // animating it onto the desk.
        AddCancelPlayCardAnimation(card);
        return {};
    }
    drop.beDfendedCard = keyTarget_;
    drop.noTranfer = true;
    drop.noDefSelect = true;
    return drop;
}

bool CardInteraction::KeyTakePick() {
    if (keyPending_ != KeyPlay::Pick || tweening) return false;
    keyPending_ = KeyPlay::None;
    KeyUpdateTarget();
    return keyTarget_.card_number != 0;
}

void CardInteraction::FollowCard(Node& mark, const Card* card) {
    if (card == nullptr) {
        if (mark.ActiveSelf()) mark.SetActive(false);
        return;
    }
    if (!mark.ActiveSelf()) mark.SetActive(true);
    const Node& node = card->GetNode();
    if (mark.WorldPosition() != node.WorldPosition()) mark.SetWorldPosition(node.WorldPosition());
    if (!(mark.WorldRotation() == node.WorldRotation())) mark.SetWorldRotation(node.WorldRotation());
    if (mark.WorldScale() != node.WorldScale()) mark.SetWorldScale(node.WorldScale());
}

void CardInteraction::KeyRefresh() {
    const Engine* engine = GetEngine();
    // The mouse took over: the selection hides until the next key.
    if (engine != nullptr && engine->GetInput().PointerDown()) keyboardActive_ = false;
    if (round_Ctrl != nullptr) {
        if ((keyPending_ == KeyPlay::Play || keyPending_ == KeyPlay::Transfer) && !HumanTurn()) {
            keyPending_ = KeyPlay::None;
        }
        if (keyPending_ == KeyPlay::Pick && !round_Ctrl->GetWhichCardDefActivation()) keyPending_ = KeyPlay::None;
    }
    const bool shown = KeySelectionShown() || (keyboardActive_ && round_Ctrl != nullptr &&
                                                round_Ctrl->GetWhichCardDefActivation());
    if (shown) {
        KeyEnsureSelection();
        KeyUpdateTarget();
    }
    if (keySelectMark != nullptr) {
        FollowCard(*keySelectMark, shown && keySelected_.card_number != 0 ? GetCard(keySelected_) : nullptr);
    }
    if (keyTargetMark != nullptr) {
        FollowCard(*keyTargetMark, shown && keyTarget_.card_number != 0 ? GetCard(keyTarget_) : nullptr);
    }
}

}  // namespace tolvar
