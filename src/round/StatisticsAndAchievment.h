#pragma once
// The human's records by number of seats, and the eleven achievements: stored counters
// (StaAndAchOptions) under fixed preference keys, the game record WinsRecord, and the
// achievement judges the round controller calls at fixed points of play.
//
// Sections:
//   1. Counters and their lists (keys spelled as stored, odd ones included)
//   2. Loading and resets (for the two screens)
//   3. Recording a game (WinsRecord)
//   4. Achievement judges
//
// The trackers the judges need (Nothanks_flag, Unstoppable_Count, ...) belong to the round
// controller and travel with its snapshots, so an undo restores them; they are passed in here.
// The earned flags are stored the moment they are earned and an undo never touches them, so an
// achievement earned during play stays earned. Card conditions are read from the rules engine
// (read-only: the defence row, the human's hand, the trump suit); the defender is passed in.

#include <array>
#include <cstddef>
#include <optional>

#include "engine/core/PreferenceStore.h"
#include "round/StaAndAchOptions.h"
#include "rules/CardInfo.h"
#include "rules/Card_I.h"

namespace tolvar {

class IAnalyticsSystem;

class StatisticsAndAchievment {
public:
    static constexpr std::size_t kStatisticCount = 11;
    static constexpr std::size_t kAchievmentCount = 11;
    // Player_Ach and Winner_Ach are complete at these counts; they keep counting past them.
    static constexpr int kPlayerAchTarget = 500;
    static constexpr int kWinnerAchTarget = 100;

    // Creates the 22 counters and loads each from the store.
    explicit StatisticsAndAchievment(PreferenceStore& store);

    StatisticsAndAchievment(const StatisticsAndAchievment&) = delete;
    StatisticsAndAchievment& operator=(const StatisticsAndAchievment&) = delete;

    // ---- 1. Counters ---------------------------------------------------------------------------

    // Recorded games, and per seat count the recorded wins (draws included) and games.
    StaAndAchOptions TotalGamesPlayer;
    StaAndAchOptions Wins_2players;
    StaAndAchOptions Games_2players;
    StaAndAchOptions Wins_3players;
    StaAndAchOptions Games_3players;
    StaAndAchOptions Wins_4players;
    StaAndAchOptions Games_4players;
    StaAndAchOptions Wins_5players;
    StaAndAchOptions Games_5players;
    StaAndAchOptions Wins_6players;  // stored as "Wins_6Players"
    StaAndAchOptions Games_6players;

    // 0 and 1 count games and wins; 2..10 are 0 until earned, then 1 until AchievmentReset().
    StaAndAchOptions Player_Ach;
    StaAndAchOptions Winner_Ach;
    StaAndAchOptions GoodCover_Ach;
    StaAndAchOptions ImpregnableFortress_Ach;
    StaAndAchOptions TreasureHunter_Ach;  // stored as "TreasureHunter"
    StaAndAchOptions HoldYourHorse_Ach;
    StaAndAchOptions Unstoppable_Ach;
    StaAndAchOptions Nothanks_Ach;
    StaAndAchOptions UnequalFight_Ach;
    StaAndAchOptions Unbroken_Ach;
    StaAndAchOptions Cycle_Ach;

    // In the order above (the achievements' order is that of the screen's rows). Never reseated.
    const std::array<StaAndAchOptions*, kStatisticCount> StatisticList;
    const std::array<StaAndAchOptions*, kAchievmentCount> AchievmentList;

    // The wins and games counters of a seat count 2..6; null for any other count.
    StaAndAchOptions* WinsCounter(int seats);
    StaAndAchOptions* GamesCounter(int seats);

    // The percentage a statistics row shows: wins * 100 / games, the fraction dropped; nullopt
    // when there are no games (the row shows its placeholder). Safe for any stored values.
    static std::optional<int> WinPercentage(int wins, int games);

    // ---- 2. Loading and resets -----------------------------------------------------------------

    // Reload from the store: the statistics screen does the first each time it appears, the
    // achievements screen the second (Player_Ach and Winner_Ach, then the rest).
    void LoadStatistics();
    void LoadAchievments();

    // The screens' marks "filled since it appeared"; a reset clears its screen's mark, so the
    // values in memory are reloaded on that screen's next visible frame.
    bool statisticFilled = false;
    bool achievmentFilled = false;

    // Store 0 under every statistic key (resp. achievement key); memory is left to the reload.
    void StatisticReset();
    void AchievmentReset();

    // ---- 3. Recording a game -------------------------------------------------------------------

    // Records the game just played. ifPlayerWin: -1 unfinished, 0 the human lost, 1 the human did
    // not lose. A finished game counts in TotalGamesPlayer, Player_Ach and the games counter of
    // NumberofPlayers; one not lost also in the wins counter and Winner_Ach, logs a won game and
    // extends the winning run (Unstoppable_Count); anything else ends the run and logs a lost
    // game, an unfinished game included. ifPlayerWin is left for the next game to reset.
    // A seat count outside 2..6 is counted under 4, the table such a game is dealt for.
    void WinsRecord(int ifPlayerWin, int NumberofPlayers, int& Unstoppable_Count, IAnalyticsSystem& analytics);

    // ---- 4. Achievement judges -----------------------------------------------------------------
    // Each does nothing once its achievement is earned (value 1 in memory); earning sets 1 and
    // stores it at once.

    // After every defence, by any seat: the human defends and more than 5 attack cards are beaten.
    void GoodCover_Ach_Judge(const CardInfo& cards, Seat Defender);
    // After every defence, with the card just used: the human defends, at least 4 attack cards
    // are beaten and more than 3 of the beating cards have that card's rank (both packs count).
    void ImpregnableFortress_Ach_Judge(const CardInfo& cards, Seat Defender, Card_I lastDefCard);
    // After the deal and after each bout's drawing: 6 or more cards in the human's hand, more
    // than 5 of them trumps (never in a game without trump).
    void TreasureHunter_Ach_Judge(const CardInfo& cards);
    // At the end of a game with one seat left, in this order:
    void Unstoppable_Ach_Judge(int Unstoppable_Count);  // the run before this game is over 6
    void HoldYourHourse_Ach_Judge(bool HoldYourHorse_flag, int ifPlayerWin);
    void Nothanks_Ach_Judge(bool Nothanks_flag);  // also, alone, at a draw
    void UnequalFight_Ach_Judge(bool UnequalFight_flag, int ifPlayerWin);
    void Unbroken_Ach_Judge(bool Unbroken_flag, int ifPlayerWin);
    // When the human transfers in a bout in which it already attacked (the caller has tested
    // Cycle_Count == 1).
    void Cycle_Ach_Judge();

private:
    // Earns `achievement` when `condition` holds and it is not earned yet.
    static void Earn(StaAndAchOptions& achievement, bool condition);
    static bool Earned(const StaAndAchOptions& achievement) { return achievement.TempData() == 1; }
};

}  // namespace tolvar
