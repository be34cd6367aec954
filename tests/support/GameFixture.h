#pragma once
// The game fixture: the whole screen set built through ScreenLayout on the headless backend with a
// seeded generator and an in-memory preference store, stepped with a chosen frame time, with the
// human seat played like a player (TablePlayer).
//
// Header-only: the targets that use it link the app library (ScreenLayout) themselves, while the
// support library stays linkable by every test.

#include <cstdint>

#include "app/ScreenLayout.h"
#include "support/GameClock.h"
#include "support/TablePlayer.h"
#include "support/RecordingSoundEffects.h"

namespace tolvar {

class GameFixture : public TablePlayer {
public:
    // records: where the round reports (the app's services in a test of them); null for none.
    // storeBefore: writes the preference store as an earlier launch left it, before the screen
    // set reads it.
    explicit GameFixture(std::uint64_t seed, float frameTime = HeadlessBackend::kDefaultFrameTime,
                         RoundRecords* records = nullptr,
                         const ScreenLayoutValues& values = DefaultScreenLayoutValues(),
                         const std::function<void(PreferenceStore&)>& storeBefore = nullptr)
        : clock(seed, frameTime),
          storeWritten_(storeBefore ? (storeBefore(clock.store), true) : false),
          screen(clock.engine(), clock.tweens, clock.store, values, records != nullptr ? records : &silentRecords,
                 &sounds) {
        BindPlayer(clock, screen);
    }

    GameClock clock;

private:
    bool storeWritten_ = false;

public:
    RoundRecords silentRecords;
    RecordingSoundEffects sounds;
    ScreenLayout screen;

    // Options as the settings screen leaves them: applied and stored (they reach the rules
    // engine when the round resumes, which GameStart does at start-up).
    void Option(SettingOption& option, int value) { option.Apply(value); }
};

}  // namespace tolvar
