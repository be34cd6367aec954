#pragma once
// What a watcher of the round (the simulator's trace, a recorder) is told as a game happens: one
// call per event, made by the round controller at the point where the event takes effect. A
// virtual interface rather than a list of callbacks: one pointer to test for, no allocation, and
// a watcher that forgets an event does not compile.
//
// Move calls (attack, transfer, defend, pass, done, take) come before anything of the move is
// applied, so the watcher still reads the state the move was made in. A computer seat's move is
// reported once the rules have accepted it. The human's defence is reported just before the
// rules engine checks the target the human chose; a stale target sends the card back, so a
// watcher confirms that defence by the card reaching the table. A take may be reported again if
// the defender is asked again in the same bout; the first report is the declaration.
//
// The deal and the draws are not reported here: CardInfo tells its draw listener of every card,
// and a watcher that wants them wraps that listener (OnDeal and OnDraw are its calls).

#include "rules/Card_I.h"

namespace tolvar {

class RoundObserver {
public:
    virtual ~RoundObserver() = default;

    // A new game is set up (deck shuffled, trump chosen), before the first deal.
    virtual void OnGameSetUp() = 0;
    virtual void OnDeal(Seat seat, const Card_I& card) = 0;
    // The first attacker is chosen.
    virtual void OnOpen(Seat attacker, Seat defender) = 0;
    virtual void OnAttack(Seat seat, const Card_I& card) = 0;
    virtual void OnTransfer(Seat seat, const Card_I& card) = 0;
    virtual void OnDefend(Seat seat, const Card_I& card, const Card_I& covers) = 0;
    // A pass that counts (the "Pass" bubble).
    virtual void OnPass(Seat seat) = 0;
    // An attacker ends a combo ("Done").
    virtual void OnDone(Seat seat) = 0;
    virtual void OnTake(Seat seat) = 0;
    // A seat leaves the seat list.
    virtual void OnOut(Seat seat) = 0;
    // The table is cleared (taken by the defender or discarded), before the draws.
    virtual void OnBoutOver(bool taken, Seat defender) = 0;
    virtual void OnDraw(Seat seat, const Card_I& card) = 0;
    virtual void OnNextBout(Seat attacker, Seat defender) = 0;
    // Seat::none for a draw.
    virtual void OnGameEnd(Seat loser) = 0;
};

}  // namespace tolvar
