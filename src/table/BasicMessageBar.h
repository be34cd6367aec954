#pragma once
// The message bar as state, until the drawn bars come: which text each bar shows, whether it is
// out or at rest, and its two timers (the 5 s hint and the playable-card flash), run on the tween
// engine with the real timings so that a pause holds them.

#include <string>
#include <string_view>

#include "engine/core/Tween.h"
#include "table/MessageBar.h"

namespace tolvar {

class CardInfo;
class CardInteraction;
class ITableRound;
class TextSource;
class TweenEngine;

class BasicMessageBar final : public MessageBar {
public:
    BasicMessageBar(TweenEngine& tweens, CardInteraction& card_Interact);

    // Not owned; may be null (no hint: nobody attacks or defends).
    ITableRound* r_Controller = nullptr;
    TextSource* texts = nullptr;

    void Initialize() override;
    void Appear_msg1(std::string_view message) override;
    void Disappear_msg1() override;
    void Appear_msg2(std::string_view message) override;
    void OnPlayerTurn() override;
    void StopSentAtkDefMsg() override;
    void StartHandCardFlash() override;

    // Timer bodies (public so the timings can be driven directly).
    void AtkDefNotice();
    void HandCardFlash(bool startC);

    // ---- state ----
    const std::string& HintText() const { return txt1_; }
    const std::string& NoticeText() const { return txt2_; }
    // The hint bar is out (slid in and staying).
    bool HintShown() const { return hintOut_; }
    // The notice bar is out; NoticeRaised: it came in at the raised rest (hint bar was out).
    bool NoticeShown() const { return noticeOut_; }
    bool NoticeRaised() const { return noticeRaised_; }
    bool HintTimerPending() const;
    bool FlashTimerPending() const;
    // How many times each call was made, so a drawn bar can tell a repeat of the same text (which
    // restarts the slide) from the bar simply staying out.
    unsigned HintCount() const { return hintCount_; }
    unsigned NoticeCount() const { return noticeCount_; }
    unsigned InitializeCount() const { return initializeCount_; }

private:
    std::string Lookup(std::string_view key) const;
    // At least two seats still play and the human is one of them.
    bool HumanStillPlays() const;
    void CancelTimers();

    TweenEngine& tweens_;
    CardInteraction& card_Interact_;
    std::string txt1_, txt2_;
    bool hintOut_ = false;
    bool noticeOut_ = false;
    bool noticeRaised_ = false;
    unsigned hintCount_ = 0, noticeCount_ = 0, initializeCount_ = 0;
    Tween Imsg_, Iflash_, msg2_;
};

}  // namespace tolvar
