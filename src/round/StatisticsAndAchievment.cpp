/*
 * Keeps the human's game counters and achievement flags in memory and in the store together.
 * WinsRecord adds one to the counters a result touches, while the judges reduce play to a
 * condition and hand it to Earn, the one place where a flag becomes 1. Both change the value in
 * memory first and call SetData straight after, so the new value is what gets stored. Loading and
 * resetting walk the two pointer lists, so a counter missing from its list would be neither loaded
 * nor cleared.
 */
#include "round/StatisticsAndAchievment.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "registry/IAnalyticsSystem.h"

namespace tolvar {

// The lists hold addresses of this object's own members, so a copied list would still point into
// the source object. StatisticList must keep the total first, then wins before games for each seat
// count from 2 upwards, because WinsCounter and GamesCounter compute positions in it. Loading
// waits for the body, when both lists are filled.
StatisticsAndAchievment::StatisticsAndAchievment(PreferenceStore& store)
    : TotalGamesPlayer("TotalGamesPlayer", store),
      Wins_2players("Wins_2players", store),
      Games_2players("Games_2players", store),
      Wins_3players("Wins_3players", store),
      Games_3players("Games_3players", store),
      Wins_4players("Wins_4players", store),
      Games_4players("Games_4players", store),
      Wins_5players("Wins_5players", store),
      Games_5players("Games_5players", store),
      Wins_6players("Wins_6Players", store),  // capital P: existing stores hold this key
      Games_6players("Games_6players", store),
      Player_Ach("Player_Ach", store),
      Winner_Ach("Winner_Ach", store),
      GoodCover_Ach("GoodCover_Ach", store),
      ImpregnableFortress_Ach("ImpregnableFortress_Ach", store),
      TreasureHunter_Ach("TreasureHunter", store),  // no suffix: existing stores hold this key
      HoldYourHorse_Ach("HoldYourHorse_Ach", store),
      Unstoppable_Ach("Unstoppable_Ach", store),
      Nothanks_Ach("Nothanks_Ach", store),
      UnequalFight_Ach("UnequalFight_Ach", store),
      Unbroken_Ach("Unbroken_Ach", store),
      Cycle_Ach("Cycle_Ach", store),
      StatisticList{&TotalGamesPlayer, &Wins_2players, &Games_2players, &Wins_3players, &Games_3players,
                    &Wins_4players,    &Games_4players, &Wins_5players,  &Games_5players, &Wins_6players,
                    &Games_6players},
      AchievmentList{&Player_Ach,    &Winner_Ach,       &GoodCover_Ach,    &ImpregnableFortress_Ach,
                     &TreasureHunter_Ach, &HoldYourHorse_Ach, &Unstoppable_Ach, &Nothanks_Ach,
                     &UnequalFight_Ach,   &Unbroken_Ach,      &Cycle_Ach} {
    LoadStatistics();
    LoadAchievments();
}

// ---- Counters ----------------------------------------------------------------------------------

StaAndAchOptions* StatisticsAndAchievment::WinsCounter(int seats) {
    if (seats < 2 || seats > 6) return nullptr;
    // Position 0 is the total, so 2 seats give 1 and 6 seats give 9.
    return StatisticList[static_cast<std::size_t>(2 * (seats - 2) + 1)];
}

StaAndAchOptions* StatisticsAndAchievment::GamesCounter(int seats) {
    if (seats < 2 || seats > 6) return nullptr;
    // Games sit directly after their wins: 4 seats give 6, and 6 seats give 10, the last element.
    return StatisticList[static_cast<std::size_t>(2 * (seats - 2) + 2)];
}

std::optional<int> StatisticsAndAchievment::WinPercentage(int wins, int games) {
    if (games <= 0) return std::nullopt;
    // 64-bit: wins * 100 overflows an int from 21 million wins on.
    const std::int64_t percent = static_cast<std::int64_t>(wins) * 100 / games;
    // 3 wins in 7 games give 300 / 7 = 42. Odd stored values can leave the int range, such as
    // INT_MAX wins in 1 game, so the quotient is clamped before it is narrowed.
    return static_cast<int>(std::clamp<std::int64_t>(percent, INT_MIN, INT_MAX));
}

// ---- Loading and resets ------------------------------------------------------------------------

void StatisticsAndAchievment::LoadStatistics() {
    for (StaAndAchOptions* counter : StatisticList) counter->GetData();
}

void StatisticsAndAchievment::LoadAchievments() {
    for (StaAndAchOptions* achievement : AchievmentList) achievement->GetData();
}

void StatisticsAndAchievment::StatisticReset() {
    for (StaAndAchOptions* counter : StatisticList) counter->Reset();
    statisticFilled = false;
}

void StatisticsAndAchievment::AchievmentReset() {
    // Earned reads memory, so the judges still see an old 1 until LoadAchievments runs again.
    for (StaAndAchOptions* achievement : AchievmentList) achievement->Reset();
    achievmentFilled = false;
}

// ---- Recording a game --------------------------------------------------------------------------

void StatisticsAndAchievment::WinsRecord(int ifPlayerWin, int NumberofPlayers, int& Unstoppable_Count,
                                         IAnalyticsSystem& analytics) {
    int seats = NumberofPlayers;
    // Both lookups accept the same range, so testing one covers the two dereferences below, and
    // the fallback 4 lies inside it.
    if (GamesCounter(seats) == nullptr) {
        Log::Error("[StatisticsAndAchievment] WinsRecord: seat count " + std::to_string(NumberofPlayers) +
                   " out of range; counted under 4");
        seats = 4;
    }
    StaAndAchOptions& games = *GamesCounter(seats);
    StaAndAchOptions& wins = *WinsCounter(seats);

    if (ifPlayerWin >= 0) {
        // For a 3-seat win, Games_3players, TotalGamesPlayer and Player_Ach rise here, then
        // Wins_3players and Winner_Ach below.
        for (StaAndAchOptions* counter : {&games, &TotalGamesPlayer, &Player_Ach}) {
            counter->AddOne();
            counter->SetData();
        }
    }

    if (ifPlayerWin == 1) {
        analytics.LogGameResult(true);
        for (StaAndAchOptions* counter : {&wins, &Winner_Ach}) {
            counter->AddOne();
            counter->SetData();
        }
        // Saturates: the count comes back from a saved game, which is not ours to trust.
        if (Unstoppable_Count < INT_MAX) ++Unstoppable_Count;
    } else {
        Unstoppable_Count = 0;
        analytics.LogGameResult(false);
    }
}

// ---- Achievement judges ------------------------------------------------------------------------

void StatisticsAndAchievment::Earn(StaAndAchOptions& achievement, bool condition) {
    // Testing Earned first avoids writing the store again on later calls. Only flags may be passed
    // in: a count such as 57 in Player_Ach would read as not earned and be overwritten with 1.
    if (Earned(achievement) || !condition) return;
    achievement.SetTempData(1);
    achievement.SetData();
}

void StatisticsAndAchievment::GoodCover_Ach_Judge(const CardInfo& cards, Seat Defender) {
    Earn(GoodCover_Ach, Defender == Seat::player && cards.BeatenCount() > 5);
}

void StatisticsAndAchievment::ImpregnableFortress_Ach_Judge(const CardInfo& cards, Seat Defender,
                                                            Card_I lastDefCard) {
    // The row is scanned only when four matches are possible.
    if (Earned(ImpregnableFortress_Ach) || Defender != Seat::player || cards.BeatenCount() < 4) return;
    // Empty slots never match, even against an empty card.
    const auto sameRank = std::count_if(cards.Desk_Def.begin(), cards.Desk_Def.end(), [&](const Card_I& c) {
        return c.card_number != 0 && c.card_number == lastDefCard.card_number;
    });
    // Suit and pack are ignored: after a 7 is used, a row of 7, 7, empty, 7, 7 gives 4 and earns
    // it, while 7, 7, 7, 9 gives 3 and does not.
    Earn(ImpregnableFortress_Ach, sameRank > 3);
}

void StatisticsAndAchievment::TreasureHunter_Ach_Judge(const CardInfo& cards) {
    if (Earned(TreasureHunter_Ach) || cards.Player.size() < 6) return;
    const auto trumps = std::count_if(cards.Player.begin(), cards.Player.end(),
                                      [&](const Card_I& c) { return cards.IsTrump(c); });
    // Six trumps among nine cards are enough; the hand need not be all trumps.
    Earn(TreasureHunter_Ach, trumps > 5);
}

void StatisticsAndAchievment::Unstoppable_Ach_Judge(int Unstoppable_Count) {
    // A count of 6 is not enough; 7 is the first that earns it.
    Earn(Unstoppable_Ach, Unstoppable_Count > 6);
}

void StatisticsAndAchievment::HoldYourHourse_Ach_Judge(bool HoldYourHorse_flag, int ifPlayerWin) {
    Earn(HoldYourHorse_Ach, HoldYourHorse_flag && ifPlayerWin == 1);
}

// The flag alone decides, whatever the result of the game.
void StatisticsAndAchievment::Nothanks_Ach_Judge(bool Nothanks_flag) { Earn(Nothanks_Ach, Nothanks_flag); }

void StatisticsAndAchievment::UnequalFight_Ach_Judge(bool UnequalFight_flag, int ifPlayerWin) {
    Earn(UnequalFight_Ach, UnequalFight_flag && ifPlayerWin == 1);
}

void StatisticsAndAchievment::Unbroken_Ach_Judge(bool Unbroken_flag, int ifPlayerWin) {
    Earn(Unbroken_Ach, Unbroken_flag && ifPlayerWin == 1);
}

void StatisticsAndAchievment::Cycle_Ach_Judge() { Earn(Cycle_Ach, true); }

}  // namespace tolvar
