#pragma once
// What the rules engine tells the table presentation about each card drawn, so the table can fly
// the card from the draw pile. The table implements it; the rules engine only calls it, after the
// card lists already hold the result (the animation catches the card objects up later).
//
// An interface here rather than a call into the table class keeps the rules below the table in
// the dependency order, and lets tests and the simulator record the draws instead.

#include "rules/Card_I.h"

namespace tolvar {

class IDrawCardAnimation {
public:
    virtual ~IDrawCardAnimation() = default;

    // The human drew cardInfo; it is already in the (sorted) hand.
    virtual void AddPlayerDrawCardAnimation(const Card_I& cardInfo) = 0;
    // Computer seat player drew cardinfo; it is already at the end of that seat's hand.
    virtual void AddNpcDrawCardAnimation(const Card_I& cardinfo, Seat player) = 0;
};

}  // namespace tolvar
