#pragma once
// The window game as the program assembles it (GameAssembly), on the headless backend: a seeded
// generator, an in-memory preference store, a fresh service registry, no art, clips recorded,
// going home counted, the human seat played like a player (TablePlayer). The window's screens and
// the navigation are tested through it.
//
// Header-only, like GameFixture: the targets that use it link the app library themselves.

#include <cstdint>
#include <memory>
#include <optional>

#include "app/GameAssembly.h"
#include "app/KeyTextSource.h"
#include "app/screens/TableScreen.h"
#include "engine/platform/ClipPlayer.h"
#include "shell/TolvarApp.h"
#include "support/CountingHomeScreen.h"
#include "support/GameClock.h"
#include "support/TablePlayer.h"

namespace tolvar {

class WindowFixture : public TablePlayer {
public:
    explicit WindowFixture(std::uint64_t seed, float frameTime = HeadlessBackend::kDefaultFrameTime)
        : clock(seed, frameTime),
          services(TolvarApp::Create(clock.store, [] { return 0.0; })),
          scope(*services),
          game(GameParts{clock.engine(), clock.tweens, clock.store, *services, texts, NoArt, &clips, &home}) {
        BindPlayer(clock, game.layout);
        // A returning player: the first-start hint would pause the first turn of every test.
        clock.store.SetInt(TableScreen::kFirstStartHintKey, 1);
    }

    GameClock clock;
    std::unique_ptr<TolvarApp> services;
    TolvarApp::ScopedInstance scope;
    KeyTextSource texts;
    RecordingClipPlayer clips;
    CountingHomeScreen home;
    GameAssembly game;

    ScreenLayout& screen() { return game.layout; }

private:
    // No art headless: every image stays empty, which the screens must survive.
    static std::optional<SpriteImage> NoArt(std::string_view) { return std::nullopt; }
};

}  // namespace tolvar
