/*
 * Keeps both kinds of draw report in one list, so their order relative to each other survives, and
 * stores the seat beside each card; a test compares the list with expected draws or counts one
 * seat's share.
 */
#pragma once
// Records the draw reports instead of animating them.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "rules/Card_I.h"
#include "rules/IDrawCardAnimation.h"

namespace tolvar {

class DrawCardAnimationRecorder final : public IDrawCardAnimation {
public:
    struct Draw {
        Card_I card;
        Seat seat = Seat::player;
        friend bool operator==(const Draw&, const Draw&) = default;
    };

    void AddPlayerDrawCardAnimation(const Card_I& cardInfo) override { draws_.push_back({cardInfo, Seat::player}); }
    void AddNpcDrawCardAnimation(const Card_I& cardinfo, Seat player) override { draws_.push_back({cardinfo, player}); }

    // Every draw in the order reported.
    const std::vector<Draw>& Draws() const { return draws_; }
    std::size_t CountFor(Seat seat) const {
        return static_cast<std::size_t>(
            std::count_if(draws_.begin(), draws_.end(), [seat](const Draw& d) { return d.seat == seat; }));
    }
    // Draws() hands out a reference to this same list, so one taken earlier is emptied too.
    void Clear() { draws_.clear(); }

private:
    std::vector<Draw> draws_;
};

}  // namespace tolvar
