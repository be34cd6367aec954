#pragma once
// The round's records bound to the app's services: the achievement judges and the game record of
// StatisticsAndAchievment (fed the controller's trackers), the general counters of the statistics
// model, the rating decision, the analytics start event and the play timer, all reached through
// the registry by interface type. ScreenLayout's programs hand one to the screen set and bind it
// to the round controller once that exists (the controller is built with its records).
//
// Advert pacing goes to the table's Ad component once the program gives one (BindAdverts).
// Not bound yet (they do nothing): the saved-game keeper's beginning flag, and localisation
// (texts are their keys).

#include "round/RoundRecords.h"

namespace tolvar {

class Ad;
class CardInfo;
class RoundController;
class ServiceRegistry;
class Setting;
class StatisticsAndAchievment;
class TextSource;

class RegistryRoundRecords final : public RoundRecords {
public:
    RegistryRoundRecords(ServiceRegistry& services, StatisticsAndAchievment& staAndAch);

    // Must be called before the first frame; until then every judge does nothing.
    void Bind(RoundController& round, const CardInfo& cards, const Setting& setting);
    // The table's advert pacing; null: no interstitials.
    void BindAdverts(Ad* ad) { ad_ = ad; }

    void onShowInterAd() override;

    // The game-over captions' language; none shows the keys.
    const TextSource* texts = nullptr;
    std::string GetString(std::string_view key) const override;

    void LogStartGame() override;
    void UpdateTimePlayed() override;

    void TreasureHunter_Ach_Judge() override;
    void GoodCover_Ach_Judge() override;
    void ImpregnableFortress_Ach_Judge(const Card_I& card) override;
    void Cycle_Ach_Judge() override;
    void Unstoppable_Ach_Judge() override;
    void HoldYourHourse_Ach_Judge() override;
    void Nothanks_Ach_Judge() override;
    void UnequalFight_Ach_Judge() override;
    void Unbroken_Ach_Judge() override;

    void AddGameComplete() override;
    void AddGameWin() override;
    bool CheckNeedToInviteRate() override;
    void WinsRecord() override;

private:
    ServiceRegistry& services_;
    StatisticsAndAchievment& staAndAch_;
    RoundController* round_ = nullptr;
    const CardInfo* cards_ = nullptr;
    const Setting* setting_ = nullptr;
    Ad* ad_ = nullptr;
};

}  // namespace tolvar
