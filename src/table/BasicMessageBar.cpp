/*
 * Tracks a lasting hint bar, a passing notice bar and the timers behind them. OnPlayerTurn starts
 * the hint wait and the card flash; the hint wait ends in AtkDefNotice, which picks a text for the
 * human's role and shows it through Appear_msg1. A notice takes itself down by timer and then
 * starts the flash wait afresh. Imsg_, Iflash_ and msg2_ hold the pending calls, so that a restart
 * can stop the older one.
 */
#include "table/BasicMessageBar.h"

#include <algorithm>
#include <vector>

#include "engine/core/TweenEngine.h"
#include "rules/CardInfo.h"
#include "table/CardInteraction.h"
#include "table/ITableRound.h"
#include "table/TextSource.h"

namespace tolvar {

namespace {

// A notice takes its slide in (0.02 s snap + 0.3 s), 2 s on show and 0.3 s back.
constexpr float kNoticeSeconds = 0.02f + 0.3f + 2.0f + 0.3f;
constexpr float kHintDelay = 5.0f;
// Left undisturbed, the flashes come 6, 21 and 36 s after the start, and so on.
constexpr float kFirstFlash = 6.0f;
constexpr float kFlashRepeat = 15.0f;

}  // namespace

BasicMessageBar::BasicMessageBar(TweenEngine& tweens, CardInteraction& card_Interact)
    : tweens_(tweens), card_Interact_(card_Interact) {}

// Without a text source the key itself is shown, which still reads well because the hint keys are
// English sentences.
std::string BasicMessageBar::Lookup(std::string_view key) const {
    return texts != nullptr ? texts->GetString(key) : std::string(key);
}

void BasicMessageBar::CancelTimers() {
    // msg2_ is left alone here, so a notice on show still runs its full time.
    Imsg_.Kill();
    Iflash_.Kill();
}

bool BasicMessageBar::HintTimerPending() const { return Imsg_.IsActive(); }
bool BasicMessageBar::FlashTimerPending() const { return Iflash_.IsActive(); }

void BasicMessageBar::Initialize() {
    // Left running, the notice's call would later start the flash timer again on a bar that has
    // just been reset.
    msg2_.Kill();
    CancelTimers();
    hintOut_ = false;
    noticeOut_ = false;
    noticeRaised_ = false;
    ++initializeCount_;
}

void BasicMessageBar::Appear_msg1(std::string_view message) {
    // The hint replaces a notice on show. Killing its call also drops the flash restart at its
    // end, so a flash timer already pending keeps its own time.
    if (msg2_.IsActive()) {
        msg2_.Kill();
        noticeOut_ = false;
        noticeRaised_ = false;
    }
    txt1_ = Lookup(message);
    hintOut_ = true;
    ++hintCount_;
}

void BasicMessageBar::Disappear_msg1() { hintOut_ = false; }

void BasicMessageBar::Appear_msg2(std::string_view message) {
    // A notice never covers the hint: with the hint out it comes in higher.
    noticeRaised_ = hintOut_;
    // Without this the older call would take the new notice down early: one raised 2 s after
    // another would go after 0.62 s instead of 2.62 s.
    msg2_.Kill();
    txt2_ = Lookup(message);
    noticeOut_ = true;
    ++noticeCount_;
    msg2_ = tweens_.DelayedCall(kNoticeSeconds, [this] {
        noticeOut_ = false;
        StartHandCardFlash();
    });
}

void BasicMessageBar::OnPlayerTurn() {
    CancelTimers();
    card_Interact_.HandCardFlashCancel();
    Imsg_ = tweens_.DelayedCall(kHintDelay, [this] { AtkDefNotice(); });
    StartHandCardFlash();
}

void BasicMessageBar::AtkDefNotice() {
    // Card number 0 means nothing is being dragged. A hint that comes due during a drag is
    // dropped, not postponed, since only OnPlayerTurn sets its timer.
    if (card_Interact_.draggingCard.card_number != 0 || r_Controller == nullptr) return;
    const BoutState& bout = r_Controller->GetBout();
    if (bout.Attacker == Seat::player) {
        Appear_msg1(card_Interact_.card_Ctrl.Desk_Atk.empty() ? "Attack with any card"
                                                               : "Attack with the same ranks of table cards");
    } else if (bout.Defender == Seat::player) {
        Appear_msg1("Defend with higher or trump card");
    }
}

// The hint wait ends for good here, but the flash wait begins again at 6 s.
void BasicMessageBar::StopSentAtkDefMsg() {
    CancelTimers();
    card_Interact_.HandCardFlashCancel();
    Disappear_msg1();
    StartHandCardFlash();
}

void BasicMessageBar::StartHandCardFlash() {
    Iflash_.Kill();
    card_Interact_.HandCardFlashCancel();
    Iflash_ = tweens_.DelayedCall(kFirstFlash, [this] { HandCardFlash(true); });
}

bool BasicMessageBar::HumanStillPlays() const {
    if (r_Controller == nullptr) return false;
    const std::vector<Seat>& seats = r_Controller->GetBout().Player_Gaming;
    return seats.size() >= 2 && std::find(seats.begin(), seats.end(), Seat::player) != seats.end();
}

void BasicMessageBar::HandCardFlash(bool startC) {
    // Once the game is over (or the human has gone out) the last bout's seats linger: nothing
    // may glow on the game-over panel, and no timer keeps waking the loop for it.
    if (!HumanStillPlays()) return;
    // A drag skips the glow for this round only; the repeat below is still set.
    if (card_Interact_.draggingCard.card_number == 0) {
        const BoutState& bout = r_Controller->GetBout();
        if (bout.Attacker == Seat::player) {
            card_Interact_.HandCardFlash(true);
        } else if (bout.Defender == Seat::player) {
            card_Interact_.HandCardFlash(false);
        }
    }
    if (startC) Iflash_ = tweens_.DelayedCall(kFlashRepeat, [this] { HandCardFlash(true); });
}

}  // namespace tolvar
