#pragma once
// The records and services the round controller reports to: the achievement judges, the game
// counters, the rating check, the analytics start event, the interstitial advert pacing, the
// play timer, the saved-game keeper's beginning flag and the localised texts.
//
// ScreenLayout binds it to the registry's statistics model, rating, analytics and advert
// systems. Every operation does nothing by default (GetString returns the key), so a run without
// those services — the round tests, the simulator — plays exactly the same game. The judges read
// the controller's trackers themselves, so they take no arguments beyond the card some need.

#include <string>
#include <string_view>

#include "rules/Card_I.h"

namespace tolvar {

class RoundRecords {
public:
    virtual ~RoundRecords() = default;

    // Advert pacing: may show an interstitial at the start of a game.
    virtual void onShowInterAd() {}
    // Analytics: a game has started.
    virtual void LogStartGame() {}
    // The play timer brings the time-played counter up to date.
    virtual void UpdateTimePlayed() {}
    // The saved-game keeper's beginning_flag.
    virtual void SetBeginningFlag(bool) {}

    // Achievement judges, called where the round flow reaches them.
    virtual void TreasureHunter_Ach_Judge() {}
    virtual void GoodCover_Ach_Judge() {}
    virtual void ImpregnableFortress_Ach_Judge(const Card_I&) {}
    virtual void Cycle_Ach_Judge() {}
    virtual void Unstoppable_Ach_Judge() {}
    virtual void HoldYourHourse_Ach_Judge() {}
    virtual void Nothanks_Ach_Judge() {}
    virtual void UnequalFight_Ach_Judge() {}
    virtual void Unbroken_Ach_Judge() {}

    // The statistics model's general counters.
    virtual void AddGameComplete() {}
    virtual void AddGameWin() {}
    // The rating rules: true when the rating panel should be shown; the implementation then
    // stores its last-invite counters and the show count.
    virtual bool CheckNeedToInviteRate() { return false; }
    // Per-game statistics, recorded when the human moves on from a finished game.
    virtual void WinsRecord() {}

    // The localised text of key, or the key itself.
    virtual std::string GetString(std::string_view key) const { return std::string(key); }
};

}  // namespace tolvar
