/*
 * Turns each call of the round into a call on the table, the tween engine, the message bar, a
 * bubble, the sounds or a node, and keeps no round state of its own. Values set here land in
 * fields of the table, so the table and the round work on the same data. Information comes back
 * through the tweening flag, the drop returned by CardDrag, the transfer frame's readout and the
 * hat's arrival callback. The optional pointers are filled in after construction, and a call made
 * before its pointer is set has no visible effect. The transfer frame and the hat are animated
 * from here directly, so their running tweens have to be ended here before their state is reset.
 */
#include "app/TableRoundScene.h"

#include <utility>

#include "engine/core/Node.h"
#include "engine/core/Sprite.h"
#include "engine/core/TweenEngine.h"
#include "engine/ui/Text.h"
#include "table/Bubble.h"
#include "table/CardInteraction.h"
#include "table/MessageBar.h"
#include "table/SoundEffects.h"

namespace tolvar {

// Both references are kept for the object's whole life, so the table and the tween engine must
// outlive it.
TableRoundScene::TableRoundScene(CardInteraction& table_, TweenEngine& tweens_) : table(table_), tweens(tweens_) {}

// Compares the node's own flag, not whether its parents are active, so a repeated request writes
// nothing and a node under a hidden parent can still be prepared.
void TableRoundScene::SetShown(Node* node, bool shown) {
    if (node != nullptr && node->ActiveSelf() != shown) node->SetActive(shown);
}

// Gives null both for a seat outside the array and for a seat without a bubble, so callers need
// one test. A negative seat would become a huge unsigned index and fail the same bound.
Bubble* TableRoundScene::BubbleOf(Seat seat) const {
    const auto index = static_cast<std::size_t>(seat);
    return index < bubbles.size() ? bubbles[index] : nullptr;
}

// ---- The hand-over flag and the card animations -------------------------------------------------

bool TableRoundScene::Tweening() const { return table.tweening; }
void TableRoundScene::SetTweening(bool value) { table.tweening = value; }

void TableRoundScene::AddPlayAtkCardAnimation(const Card_I& card, Seat seat) {
    table.AddPlayAtkCardAnimation(card, seat);
}
void TableRoundScene::AddPlayDefCardAnimation(const Card_I& card, const Card_I& atkCard, Seat seat) {
    table.AddPlayDefCardAnimation(card, atkCard, seat);
}
void TableRoundScene::AddCancelPlayCardAnimation(const Card_I& card) { table.AddCancelPlayCardAnimation(card); }
void TableRoundScene::AddDeskCardMoveAnimation() { table.AddDeskCardMoveAnimation(); }
void TableRoundScene::AddNpcSortCardsAnimation(Seat seat, bool ifOnTop, float duration, float delay) {
    table.AddNpcSortCardsAnimation(seat, ifOnTop, duration, delay);
}
void TableRoundScene::AddPlayerSortCardsAnimation(bool ifOnTop, float delay) {
    table.AddPlayerSortCardsAnimation(ifOnTop, delay);
}
void TableRoundScene::WhichCardToDefend_SetCardDiplay(const std::vector<Card_I>& cards, bool ifOnTop) {
    table.WhichCardToDefend_SetCardDiplay(cards, ifOnTop);
}
void TableRoundScene::DeskCardGlowAnimation(const Card_I& card) { table.DeskCardGlowAnimation(card); }
void TableRoundScene::PlayerFeedBackCardsAnimation() { table.PlayerFeedBackCardsAnimation(); }
void TableRoundScene::NpcFeedBackCardsAnimation(Seat seat) { table.NpcFeedBackCardsAnimation(seat); }
void TableRoundScene::AddDisCardAnimation() { table.AddDisCardAnimation(); }
void TableRoundScene::WinMarkAnimation(Seat seat, bool ifPlayer) { table.WinMarkAnimation(seat, ifPlayer); }
void TableRoundScene::DestroyCards() { table.DestroyCards(); }
void TableRoundScene::CreateDrawpile() { table.CreateDrawpile(); }
void TableRoundScene::ShowTrumpCard() { table.ShowTrumpCard(); }
void TableRoundScene::ResetDrawPile() { table.ResetDrawPile(); }
void TableRoundScene::RetractAnimation() { table.RetractAnimation(); }
// Ends the tweens of the whole engine, not just those of the cards; the time scale below is
// equally engine-wide.
void TableRoundScene::KillAllAnimations() { tweens.KillAll(); }
void TableRoundScene::SetAnimationTimeScale(float scale) { tweens.SetTimeScale(scale); }

// ---- Table fields -------------------------------------------------------------------------------

void TableRoundScene::SetDrawDelay(float delay) { table.drawDelay = delay; }
void TableRoundScene::SetReconfirmCard(const Card_I& card) { table.reconfirmCard = card; }
void TableRoundScene::SetDraggingCard(const Card_I& card) { table.draggingCard = card; }
void TableRoundScene::SetTransdefendCard(const Card_I& card) { table.transdefendCard = card; }

void TableRoundScene::HideTransferFrame() {
    if (table.transferFrameSprite != nullptr) {
        // A fade still running would write its own alpha over the zero on its next step, so it is
        // ended first.
        tweens.KillTarget(table.transferFrameSprite);
        table.transferFrameSprite->SetAlpha(0.0f);
    }
}

void TableRoundScene::FadeTransferFrame(float alpha, float duration) {
    if (table.transferFrameSprite != nullptr) tweens.Fade(*table.transferFrameSprite, alpha, duration);
}

void TableRoundScene::MoveTransferFrame(Vec3 worldPosition, float duration) {
    if (table.transferFrame != nullptr) tweens.Move(*table.transferFrame, worldPosition, duration);
}

// The sprite and the node are checked separately, so either may be missing: alpha then reads 0, or
// the position falls back to a default Vec3. The position is in world space, as MoveTransferFrame
// expects, so it can be handed back to restore the frame.
void TableRoundScene::GetTransferFrame(float& alpha, float& x, float& y) const {
    alpha = table.transferFrameSprite != nullptr ? table.transferFrameSprite->Alpha() : 0.0f;
    const Vec3 p = table.transferFrame != nullptr ? table.transferFrame->WorldPosition() : Vec3{};
    x = p.x;
    y = p.y;
}

void TableRoundScene::HideTrumpSuitDisplay() { SetShown(table.trumpsuitDisplay, false); }

// ---- Human input --------------------------------------------------------------------------------

CardDrop TableRoundScene::CardDrag() { return table.CardDrag(); }
void TableRoundScene::WhichCardToDefendUpdate() { table.WhichCardToDefendUpdate(); }

// ---- Message bar, bubbles, sounds ---------------------------------------------------------------

void TableRoundScene::MsgBarInitialize() {
    if (MsgBar != nullptr) MsgBar->Initialize();
}
void TableRoundScene::StopSentAtkDefMsg() {
    if (MsgBar != nullptr) MsgBar->StopSentAtkDefMsg();
}
void TableRoundScene::OnPlayerTurn() {
    if (MsgBar != nullptr) MsgBar->OnPlayerTurn();
}
void TableRoundScene::Appear_msg2(std::string_view key) {
    if (MsgBar != nullptr) MsgBar->Appear_msg2(key);
}

void TableRoundScene::BubbleAppear(Seat seat, int txtMode, float duration) {
    Bubble* bubble = BubbleOf(seat);
    if (bubble == nullptr) return;
    // A negative duration means "not given" and leaves the timing to the bubble's own default.
    // Zero is a real duration: -1 calls Appear(txtMode), 0 calls Appear(txtMode, 0).
    if (duration < 0.0f) {
        bubble->Appear(txtMode);
    } else {
        bubble->Appear(txtMode, duration);
    }
}
void TableRoundScene::BubbleDisappear(Seat seat, float delay) {
    if (Bubble* bubble = BubbleOf(seat)) bubble->Disappear(delay);
}
void TableRoundScene::BubbleDisappearImmediately(Seat seat) {
    if (Bubble* bubble = BubbleOf(seat)) bubble->DisappearImmediately();
}

void TableRoundScene::PlaySound(RoundSound sound) {
    if (sounds == nullptr) return;
    switch (sound) {
        case RoundSound::pop: sounds->PlaySound(Sound::pop, 0.0f); break;
        case RoundSound::lose: sounds->PlaySound(Sound::lose, 0.0f); break;
        case RoundSound::win_dlg: sounds->PlaySound(Sound::win_dlg, 0.0f); break;
        case RoundSound::lose_dlg: sounds->PlaySound(Sound::lose_dlg, 0.0f); break;
    }
}

// ---- Windows, panels, the hat -------------------------------------------------------------------

void TableRoundScene::SetUndoButtonVisible(bool visible) { SetShown(UndoBtn, visible); }
void TableRoundScene::SetSelectButtonsVisible(bool visible) { SetShown(SelectBtn, visible); }
void TableRoundScene::SetWhichCardWindowVisible(bool visible) { SetShown(WhichCardDefendWindow, visible); }
void TableRoundScene::SetGameOverVisible(bool visible) { SetShown(GameOver, visible); }

void TableRoundScene::ShowGameOverImage(std::string_view key) {
    if (GameOver == nullptr) return;
    // The images are every child but the first and the last (the caption and the buttons).
    const std::size_t count = GameOver->ChildCount();
    // Written as i + 1 < count because count - 1 would wrap round for an empty panel. With five
    // children the loop visits 1, 2 and 3; with two or fewer it visits none. A key that matches no
    // name hides all the images.
    for (std::size_t i = 1; i + 1 < count; ++i) {
        Node& image = GameOver->Child(i);
        SetShown(&image, image.Name() == key);
    }
}

// TableScreen::BuildGameOver supplies the text object; until then the caption is dropped, not
// stored for later.
void TableRoundScene::SetLoserText(std::string_view text) {
    if (loserText != nullptr) loserText->SetText(text);
}

void TableRoundScene::ShowInviteRatePanel() { SetShown(inviteToRatePanel, true); }

void TableRoundScene::ResetCrownhat() {
    if (Crownhat == nullptr) return;
    // Tweens left from the last flight would go on moving and scaling the hat after the reset, so
    // they end before the values are written.
    tweens.KillTarget(Crownhat);
    Crownhat->SetWorldPosition({0.0f, 0.0f, 0.0f});
    Crownhat->SetLocalScale({1.0f, 1.0f, 1.0f});
    Crownhat->SetActive(false);
}

void TableRoundScene::AnimateCrownhat(Vec3 target, bool grow, std::function<void()> onArrived) {
    if (Crownhat == nullptr) {
        // Without a hat the callback runs at once, inside this call, so whatever waits for the
        // arrival still goes on. Callers must be ready for it to run before this method returns.
        if (onArrived) onArrived();
        return;
    }
    Crownhat->SetActive(true);
    if (grow) tweens.Size(*Crownhat, 2.0f, 1.0f);
    // Two whole turns end in the orientation they began in, so the mode has to count angles past
    // 360 or there would be nothing to turn.
    tweens.Turn(*Crownhat, {0.0f, 0.0f, 720.0f}, 1.0f, TurnMode::Beyond360);
    // Growing, turning and moving run side by side for the same second, and the callback hangs on
    // the move alone, so it fires once whether or not the hat grows. An empty callback is allowed
    // and is tested before the call.
    tweens.Move(*Crownhat, target, 1.0f).OnComplete([done = std::move(onArrived)] {
        if (done) done();
    });
}

}  // namespace tolvar
