#pragma once
// The round's presentation bound to the table: card animations and fields go to CardInteraction,
// notices to the MessageBar, bubbles to each seat's Bubble, the controller's own sounds to
// SoundEffects, and the windows, the game-over panel and the loser's hat to the nodes the screen
// set gives. Any reference left null is skipped, so a partial screen set (the simulator, tests)
// still runs.

#include <array>
#include <functional>
#include <string_view>

#include "round/RoundScene.h"

namespace tolvar {

class Bubble;
class CardInteraction;
class MessageBar;
class Node;
class SoundEffects;
class Text;
class TweenEngine;

class TableRoundScene final : public RoundScene {
public:
    TableRoundScene(CardInteraction& table, TweenEngine& tweens);

    CardInteraction& table;
    TweenEngine& tweens;
    MessageBar* MsgBar = nullptr;
    SoundEffects* sounds = nullptr;
    // By seat number.
    std::array<Bubble*, 6> bubbles{};
    // Windows and panels (shown and hidden by their active flag).
    Node* UndoBtn = nullptr;
    Node* SelectBtn = nullptr;
    Node* WhichCardDefendWindow = nullptr;
    Node* GameOver = nullptr;
    Node* inviteToRatePanel = nullptr;
    Text* loserText = nullptr;
    Node* Crownhat = nullptr;

    bool Tweening() const override;
    void SetTweening(bool value) override;

    void AddPlayAtkCardAnimation(const Card_I& card, Seat seat) override;
    void AddPlayDefCardAnimation(const Card_I& card, const Card_I& atkCard, Seat seat) override;
    void AddCancelPlayCardAnimation(const Card_I& card) override;
    void AddDeskCardMoveAnimation() override;
    void AddNpcSortCardsAnimation(Seat seat, bool ifOnTop, float duration, float delay) override;
    void AddPlayerSortCardsAnimation(bool ifOnTop, float delay) override;
    void WhichCardToDefend_SetCardDiplay(const std::vector<Card_I>& cards, bool ifOnTop) override;
    void DeskCardGlowAnimation(const Card_I& card) override;
    void PlayerFeedBackCardsAnimation() override;
    void NpcFeedBackCardsAnimation(Seat seat) override;
    void AddDisCardAnimation() override;
    void WinMarkAnimation(Seat seat, bool ifPlayer) override;
    void DestroyCards() override;
    void CreateDrawpile() override;
    void ShowTrumpCard() override;
    void ResetDrawPile() override;
    void RetractAnimation() override;
    void KillAllAnimations() override;
    void SetAnimationTimeScale(float scale) override;

    void SetDrawDelay(float delay) override;
    void SetReconfirmCard(const Card_I& card) override;
    void SetDraggingCard(const Card_I& card) override;
    void SetTransdefendCard(const Card_I& card) override;
    void HideTransferFrame() override;
    void FadeTransferFrame(float alpha, float duration) override;
    void MoveTransferFrame(Vec3 worldPosition, float duration) override;
    void GetTransferFrame(float& alpha, float& x, float& y) const override;
    void HideTrumpSuitDisplay() override;

    CardDrop CardDrag() override;
    void WhichCardToDefendUpdate() override;

    void MsgBarInitialize() override;
    void StopSentAtkDefMsg() override;
    void OnPlayerTurn() override;
    void Appear_msg2(std::string_view key) override;
    void BubbleAppear(Seat seat, int txtMode, float duration) override;
    void BubbleDisappear(Seat seat, float delay) override;
    void BubbleDisappearImmediately(Seat seat) override;
    void PlaySound(RoundSound sound) override;

    void SetUndoButtonVisible(bool visible) override;
    void SetSelectButtonsVisible(bool visible) override;
    void SetWhichCardWindowVisible(bool visible) override;
    void SetGameOverVisible(bool visible) override;
    void ShowGameOverImage(std::string_view key) override;
    void SetLoserText(std::string_view text) override;
    void ShowInviteRatePanel() override;
    void ResetCrownhat() override;
    void AnimateCrownhat(Vec3 target, bool grow, std::function<void()> onArrived) override;

private:
    Bubble* BubbleOf(Seat seat) const;
    static void SetShown(Node* node, bool shown);
};

}  // namespace tolvar
