#include "rules/Setting.h"

namespace tolvar {

namespace {
constexpr std::string_view kDefaultNames[Setting::kPlayerNameCount] = {
    "Player", "Alexander", "Caesar", "Napoleon", "David", "Charles"};
}  // namespace

// Out-of-range values read as the behaviour the game gives them: a yes/no option is on only at
// 1, except the two that are tested for 0 (the first-bout transfer, the automatic pass), which
// are on at any other value; luck, the deck and the refill order fall back to their plain
// forms; a level above 2 plays as 2; too few seats deal two, too many the default four; any
// trumps order but 0 and 1 is "last"; any spades rule but 0 is "no trump"; a seat other than
// "before" opens after the loser.
constexpr OptionRange kYesNo{0, 1, 0, 0};
constexpr OptionRange kOffOnlyAtZero{0, 1, 1, 1};

Setting::Setting(PreferenceStore& store)
    : PlayerLuck("PlayerLuck", 1, store, {0, 2, 1, 1}),
      AILevel("AILevel", 0, store, {0, 2, 0, 2}),
      NumberofPlayers("NumberofPlayers", 4, store, {2, 6, 2, 4}),
      // The stored key lacks a letter; it is kept so that existing stores still read.
      DealCardsMode("DealCarsMode", 0, store, {0, 1, 1, 1}),
      Deck("Deck", 1, store, {0, 5, 1, 1}),
      FirstRoundPlayer("FirstRoundPlayer", 1, store, kYesNo),
      OnlyNeighborsAtk("OnlyNeighborsAtk", 0, store, kYesNo),
      Transfer("Transfer", 0, store, kYesNo),
      FirstTurnTransfer("FirstTurnTransfer", 0, store, kOffOnlyAtZero),
      SpadesBySpades("SpadesBySpades", 0, store, kYesNo),
      TrumpAlwaysDiamond("TrumpAlwaysDiamond", 0, store, kYesNo),
      IfTrumpIsSpades("IfTrumpIsSpades", 0, store, {0, 1, 1, 1}),
      AceCantDetermine("AceCantDetermine", 0, store, kYesNo),
      MaximumOfAtk("MaximumOfAtk", 1, store, kYesNo),
      FirstTurnAtkLimit("FirstTurnAtkLimit", 0, store, kYesNo),
      NoAttackAfterTake("NoAttackAfterTake", 0, store, kYesNo),
      AutoPass("AutoPass", 0, store, kOffOnlyAtZero),
      DisplayCardCount("DisplayCardCount", 1, store, kYesNo),
      BasicalSorting("BasicalSorting", 1, store, {0, 1, 1, 1}),
      TrumpsSorting("TrumpsSorting", 1, store, {0, 2, 2, 2}),
      ExpertOpponents("ExpertOpponents", 0, store, kYesNo),
      OptionsList{&PlayerLuck,        &AILevel,           &NumberofPlayers,  &DealCardsMode,
                  &Deck,              &FirstRoundPlayer,  &OnlyNeighborsAtk, &Transfer,
                  &FirstTurnTransfer, &SpadesBySpades,    &TrumpAlwaysDiamond, &IfTrumpIsSpades,
                  &AceCantDetermine,  &MaximumOfAtk,      &FirstTurnAtkLimit, &NoAttackAfterTake,
                  &AutoPass,          &DisplayCardCount,  &BasicalSorting,   &TrumpsSorting},
      store_(store) {}

void Setting::Start() {
    // A table needs at least two seats; a damaged or hand-edited store must not deal a solo game,
    // and two seats are stored in its place (Initial reads it as 2 already).
    const bool tooFewSeats = store_.HasKey(NumberofPlayers.Name) &&
                             store_.GetInt(NumberofPlayers.Name, NumberofPlayers.DefaultValue()) <= 1;
    for (SettingOption* option : OptionsList) option->Initial();
    ExpertOpponents.Initial();
    if (tooFewSeats) NumberofPlayers.Apply(2);

    for (std::size_t i = 0; i < PlayerNames.size(); ++i) {
        const int index = static_cast<int>(i);
        const std::string key = PlayerNameKey(index);
        const std::string_view fallback = DefaultPlayerName(index);
        if (!store_.HasKey(key)) store_.SetString(key, fallback);
        // An entry stored with another type, or a blank one, reads as the default name: a seat
        // always has a name to show.
        PlayerNames[i] = store_.GetString(key, fallback);
        if (IsBlankName(PlayerNames[i])) PlayerNames[i] = std::string(fallback);
    }
    enable_flag = false;
}

std::string Setting::PlayerNameKey(int index) {
    if (index == 0) return "Yourname";
    return "Npc_" + std::to_string(index) + "_name";
}

std::string_view Setting::DefaultPlayerName(int index) {
    if (index < 0 || index >= static_cast<int>(kPlayerNameCount)) return {};
    return kDefaultNames[index];
}

bool Setting::IsBlankName(std::string_view name) {
    return name.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
}

void Setting::SetPlayerName(int index, std::string_view name) {
    if (index < 0 || index >= static_cast<int>(PlayerNames.size())) return;
    if (IsBlankName(name)) name = DefaultPlayerName(index);
    PlayerNames[static_cast<std::size_t>(index)] = std::string(name);
    store_.SetString(PlayerNameKey(index), name);
}

}  // namespace tolvar
