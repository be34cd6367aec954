#pragma once
// Plays seat 0 the way a person would: it decides with the same opponent code the computer seats
// use, but acts only through the human's input path — a card is dragged from the hand above the
// play line or tapped twice (lift, then play) with the scripted pointer, taking turns, both
// being what CardInteraction::CardDrag reads; passes and takes go
// through the take/pass button's handler, the transfer-or-defend question through its two
// button handlers, and the which-card choice by a tap on the attack card.
//
// The decision runs on a shadow copy of the rules engine's lists: AI sorts the deciding seat's
// hand into the computer order, and the human's hand must keep the order the player chose.
// Copying the lists (a few hundred bytes into reserved vectors) was preferred over sorting the
// real hand and sorting it back, which would show for one frame and could differ on ties.
//
// A gesture is a short script of pointer steps, one per frame, held in a fixed array: the bot
// allocates nothing per frame.

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "opponents/AI.h"
#include "rules/CardInfo.h"

namespace tolvar {

class ExpertOpponent;
class HeadlessBackend;
class RoundController;
class ScreenLayout;

class SeatZeroBot {
public:
    SeatZeroBot(ScreenLayout& screen, HeadlessBackend& backend);

    // Before each frame: the next pointer step of a gesture in progress, or, when seat 0 has
    // something to do, a decision and the start of its gesture (or a button handler). True when
    // it gave input (a pointer step or a handler call).
    bool BeforeFrame();
    // Drops a gesture in progress (a new game); releases the pointer if it is held.
    void Reset();
    bool Busy() const { return stepNext_ < stepCount_; }
    // Seat 0 decides with the expert instead (still acting through the input path).
    void SetExpert(ExpertOpponent* expert) { expert_ = expert; }

    // The record of the bot's last decision, and whether the card it names came from it.
    const AIDecision& LastDecision() const { return ai_.LastDecision(); }
    // Cards that left seat 0's hand after a drag, after a double tap (a test reads them to see
    // both paths really play), and taps on the which-card choice.
    int CardsDragged() const { return cardsDragged_; }
    int CardsTapped() const { return cardsTapped_; }
    int Taps() const { return taps_; }
    // Answers to the transfer-or-defend question: transfers, defences.
    int TransferAnswers() const { return transferAnswers_; }
    int DefendAnswers() const { return defendAnswers_; }

private:
    // PressCard aims at the card's visible point when the step runs (a lifted card has moved).
    enum class StepKind { Press, PressCard, Move, Release };
    struct Step {
        StepKind kind = StepKind::Press;
        Vec3 at{};
        Card_I card{};
    };

    bool Decide();
    void CopyTable();
    bool StartDrag(const Card_I& card);
    bool StartTap(const Card_I& card);
    // Two taps on a hand card: the first lifts it, the second plays it.
    bool StartDoubleTap(const Card_I& card);
    // A point of the card's box where the card itself is the nearest hit (hand cards overlap).
    bool VisiblePoint(const Card_I& card, Vec2& out) const;
    void Push(StepKind kind, Vec3 at, Card_I card = {});

    ScreenLayout& screen_;
    HeadlessBackend& backend_;
    RoundController& round_;
    CardInfo shadow_;
    AI ai_;
    ExpertOpponent* expert_ = nullptr;

    std::array<Step, 10> steps_{};
    // The playable cards, when the chosen one cannot be reached (reserved: no allocation).
    std::vector<Card_I> playable_ = std::vector<Card_I>(CardInfo::kListCapacity);
    int stepCount_ = 0;
    int stepNext_ = 0;
    // The last decision was a transfer (answers the transfer-or-defend question).
    bool meantTransfer_ = false;
    int cardsDragged_ = 0;
    int cardsTapped_ = 0;
    // The card of the last play gesture, checked once the gesture is over; 0 none, 1 drag, 2 taps.
    Card_I gestureCard_{};
    int gestureKind_ = 0;
    int plays_ = 0;
    int taps_ = 0;
    int transferAnswers_ = 0;
    int defendAnswers_ = 0;
};

}  // namespace tolvar
