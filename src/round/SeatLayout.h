#pragma once
// Where the computer seats' markers sit round the top of the table, by the number of seats:
// an arc of local positions in the markers' parent space (the human's marker stays at its own
// display position). Integer division for x is deliberate: it fixes the exact places, so three
// seats sit at -167 and 166.

#include "engine/core/Math.h"

namespace tolvar {

struct SeatLayout {
    // Seat i (1 .. seats - 1) of a game of `seats` seats (2 .. 6). Values outside those
    // ranges give the origin.
    static Vec2 MarkerPosition(int seats, int i) {
        if (seats < 2 || seats > 6 || i < 1 || i >= seats) return {0.0f, 0.0f};
        if (seats == 2) return {0.0f, 0.0f};
        if (seats % 2 == 1) {
            const float x = static_cast<float>(1000 * i / seats - 500);
            const float d = static_cast<float>(i) - static_cast<float>(seats) / 2.0f;
            const float y = 40.0f - 20.0f * ((d < 0 ? -d : d) - 0.5f);
            return {x, y};
        }
        const float x = static_cast<float>(800 * (i - 1) / (seats - 2) - 400);
        const int d = i - seats / 2;
        const float y = 40.0f - 20.0f * static_cast<float>(d < 0 ? -d : d);
        return {x, y};
    }
};

}  // namespace tolvar
