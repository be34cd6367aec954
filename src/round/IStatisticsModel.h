#pragma once
// The statistics model: the three general counters the rating prompt and the analytics read,
// each an observable integer persisted in storage group "GeneralStats" under its own name.
//
//   GameComplete  +1 at every game end, draw included
//   GameWin       +1 at every game end the human did not lose, draw included
//   TimePlayed    whole seconds of play, kept by the play timer (saturates, never wraps)
//
// Header-only (the registry's declarations are), so the rating and attribution systems can
// read it without linking the round.

#include <climits>

#include "registry/ObservableProperty.h"
#include "registry/ServiceRegistry.h"

namespace tolvar {

class IStatisticsModel : public IModel {
public:
    static constexpr const char* kField = "GeneralStats";
    static constexpr const char* kGameCompleteKey = "GameComplete";
    static constexpr const char* kGameWinKey = "GameWin";
    static constexpr const char* kTimePlayedKey = "TimePlayed";

    virtual ObservableProperty<int>& GameComplete() = 0;
    virtual ObservableProperty<int>& GameWin() = 0;
    virtual ObservableProperty<int>& TimePlayed() = 0;

    // The end of a game: GameComplete goes up by one, then GameWin too when the human did not
    // lose (a draw included). Both stop at INT_MAX: the stored values are not ours to trust, and
    // a count that wrapped to a negative number would unsettle every reader.
    void CountFinishedGame(bool humanDidNotLose) {
        AddOne(GameComplete());
        if (humanDidNotLose) AddOne(GameWin());
    }

    // One counter up by one, stopping at INT_MAX.
    static void AddOne(ObservableProperty<int>& counter) {
        if (counter.Value() < INT_MAX) counter.SetValue(counter.Value() + 1);
    }
};

}  // namespace tolvar
