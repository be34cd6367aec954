#pragma once
// The twenty game options and the six player names, all kept in the preference store.
//
// Every other component reads an option's applied value through this object (TempData() or
// IsOn()); the rules engine copies the subset it needs with CardInfo::GetSetting(). OptionsList
// keeps the options in a fixed order because the position decides what a change does (rule
// options restart the game, sorting options re-sort the hand, the rest apply at once).

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/PreferenceStore.h"
#include "rules/SettingOption.h"

namespace tolvar {

class Setting {
public:
    static constexpr std::size_t kOptionCount = 20;
    static constexpr std::size_t kPlayerNameCount = 6;

    // Positions in OptionsList that bound the three kinds of change.
    static constexpr std::size_t kLastRuleOption = 15;     // PlayerLuck .. NoAttackAfterTake
    static constexpr std::size_t kFirstSortingOption = 18; // BasicalSorting, TrumpsSorting

    explicit Setting(PreferenceStore& store);

    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

    // Start-up, before any game begins: loads (or on first launch writes) every option and name,
    // repairs a stored NumberofPlayers of 1 or less to 2, and clears enable_flag.
    void Start();

    // The store key and default of a player name: 0 is the human ("Yourname"), 1..5 the computer
    // seats ("Npc_1_name" ...). An index outside 0..5 has no default (empty text).
    static std::string PlayerNameKey(int index);
    static std::string_view DefaultPlayerName(int index);

    // Sets and stores one name; a blank name gives the seat its default name. An index outside
    // PlayerNames does nothing.
    void SetPlayerName(int index, std::string_view name);
    // Empty or white space only.
    static bool IsBlankName(std::string_view name);

    PreferenceStore& Store() { return store_; }

    // In OptionsList order.
    SettingOption PlayerLuck;         // 0: 0 steers trumps away from the human's first deal, 1 none, 2 steers them in
    SettingOption AILevel;            // 1: opponent strength 0..2
    SettingOption NumberofPlayers;    // 2: seats, the human included, 2..6
    SettingOption DealCardsMode;      // 3: refill after a bout: 0 fill in turn, 1 one card at a time
    SettingOption Deck;               // 4: 0..5, see CardInfo::DeckCardCount
    SettingOption FirstRoundPlayer;   // 5: opener after a lost game: 0 seat after the loser, 1 seat before
    SettingOption OnlyNeighborsAtk;   // 6
    SettingOption Transfer;           // 7
    SettingOption FirstTurnTransfer;  // 8
    SettingOption SpadesBySpades;     // 9
    SettingOption TrumpAlwaysDiamond; // 10
    SettingOption IfTrumpIsSpades;    // 11: with SpadesBySpades: 0 spades never turned up, else a spade means no trump
    SettingOption AceCantDetermine;   // 12
    SettingOption MaximumOfAtk;       // 13
    SettingOption FirstTurnAtkLimit;  // 14
    SettingOption NoAttackAfterTake;  // 15
    SettingOption AutoPass;           // 16
    SettingOption DisplayCardCount;   // 17
    SettingOption BasicalSorting;     // 18: human hand 0 by rank, 1 by suit
    SettingOption TrumpsSorting;      // 19: trumps 0 mixed in, 1 first, 2 last
    // Not in OptionsList: 1 seats the expert at every computer seat (AILevel keeps its meaning
    // for the standard opponent). It changes no rule, so a change applies at the next decision.
    SettingOption ExpertOpponents;

    // Points at the members above; never reseated.
    const std::array<SettingOption*, kOptionCount> OptionsList;

    // Index 0 the human, 1..5 seats npc_1..npc_5.
    std::array<std::string, kPlayerNameCount> PlayerNames;

    // The settings screen's controls are live (set once the screen has been filled).
    bool enable_flag = false;
    // The human hand must be re-sorted when play resumes (a sorting option changed).
    bool sort = false;

private:
    PreferenceStore& store_;
};

}  // namespace tolvar
