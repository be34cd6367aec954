#pragma once
// Records the draw reports instead of animating them: for tests and headless tools.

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

    void AddPlayerDrawCardAnimation(const Card_I& cardInfo) override;
    void AddNpcDrawCardAnimation(const Card_I& cardinfo, Seat player) override;

    // Every draw in the order reported.
    const std::vector<Draw>& Draws() const { return draws_; }
    std::size_t CountFor(Seat seat) const;
    void Clear() { draws_.clear(); }

private:
    std::vector<Draw> draws_;
};

}  // namespace tolvar
