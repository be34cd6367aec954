#include "rules/Setting.h"

namespace tolvar {

namespace {
constexpr std::string_view kDefaultNames[Setting::kPlayerNameCount] = {
    "Player", "Alexander", "Caesar", "Napoleon", "David", "Charles"};
}  // namespace

Setting::Setting(PreferenceStore& store)
    : PlayerLuck("PlayerLuck", 1, store),
      AILevel("AILevel", 0, store),
      NumberofPlayers("NumberofPlayers", 4, store),
      // The stored key lacks a letter; it is kept so that existing stores still read.
      DealCardsMode("DealCarsMode", 0, store),
      Deck("Deck", 1, store),
      FirstRoundPlayer("FirstRoundPlayer", 1, store),
      OnlyNeighborsAtk("OnlyNeighborsAtk", 0, store),
      Transfer("Transfer", 0, store),
      FirstTurnTransfer("FirstTurnTransfer", 0, store),
      SpadesBySpades("SpadesBySpades", 0, store),
      TrumpAlwaysDiamond("TrumpAlwaysDiamond", 0, store),
      IfTrumpIsSpades("IfTrumpIsSpades", 0, store),
      AceCantDetermine("AceCantDetermine", 0, store),
      MaximumOfAtk("MaximumOfAtk", 1, store),
      FirstTurnAtkLimit("FirstTurnAtkLimit", 0, store),
      NoAttackAfterTake("NoAttackAfterTake", 0, store),
      AutoPass("AutoPass", 0, store),
      DisplayCardCount("DisplayCardCount", 1, store),
      BasicalSorting("BasicalSorting", 1, store),
      TrumpsSorting("TrumpsSorting", 1, store),
      ExpertOpponents("ExpertOpponents", 0, store),
      OptionsList{&PlayerLuck,        &AILevel,           &NumberofPlayers,  &DealCardsMode,
                  &Deck,              &FirstRoundPlayer,  &OnlyNeighborsAtk, &Transfer,
                  &FirstTurnTransfer, &SpadesBySpades,    &TrumpAlwaysDiamond, &IfTrumpIsSpades,
                  &AceCantDetermine,  &MaximumOfAtk,      &FirstTurnAtkLimit, &NoAttackAfterTake,
                  &AutoPass,          &DisplayCardCount,  &BasicalSorting,   &TrumpsSorting},
      store_(store) {}

void Setting::Start() {
    for (SettingOption* option : OptionsList) option->Initial();
    ExpertOpponents.Initial();

    // A table needs at least two seats; a damaged or hand-edited store must not deal a solo game.
    if (NumberofPlayers.TempData() <= 1) NumberofPlayers.Apply(2);

    for (std::size_t i = 0; i < PlayerNames.size(); ++i) {
        const int index = static_cast<int>(i);
        const std::string key = PlayerNameKey(index);
        const std::string_view fallback = DefaultPlayerName(index);
        if (!store_.HasKey(key)) store_.SetString(key, fallback);
        // An entry stored with another type reads as the default name.
        PlayerNames[i] = store_.GetString(key, fallback);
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

void Setting::SetPlayerName(int index, std::string_view name) {
    if (index < 0 || index >= static_cast<int>(PlayerNames.size())) return;
    PlayerNames[static_cast<std::size_t>(index)] = std::string(name);
    store_.SetString(PlayerNameKey(index), name);
}

}  // namespace tolvar
