/*
 * Passes the round's reports on to the achievement judges, the statistics model, the analytics,
 * the play timer and the advert component. It keeps no counts of its own: trackers are read from
 * the bound controller at the moment of each call, so the controller must have updated them before
 * it reports. Services are looked up in the registry on every call rather than cached.
 */
#include "app/RegistryRoundRecords.h"

#include "round/IStatisticsModel.h"
#include "services/Ad.h"
#include "round/RoundController.h"
#include "round/StatisticsAndAchievment.h"
#include "rules/CardInfo.h"
#include "rules/Setting.h"
#include "registry/IAnalyticsSystem.h"
#include "services/IInviteToRateSystem.h"
#include "shell/ITimerSystem.h"
#include "table/TextSource.h"
#include "registry/ServiceRegistry.h"

namespace tolvar {

RegistryRoundRecords::RegistryRoundRecords(ServiceRegistry& services, StatisticsAndAchievment& staAndAch)
    : services_(services), staAndAch_(staAndAch) {}

// Keeps addresses, not copies, so all three objects must stay alive while reports can still
// arrive. The three are set together, which is why a judge that tests only round_ may also
// dereference cards_.
void RegistryRoundRecords::Bind(RoundController& round, const CardInfo& cards, const Setting& setting) {
    round_ = &round;
    cards_ = &cards;
    setting_ = &setting;
}

void RegistryRoundRecords::onShowInterAd() {
    if (ad_ != nullptr) ad_->onShowInterAd();
}

void RegistryRoundRecords::LogStartGame() { services_.GetSystem<IAnalyticsSystem>().LogStartGame(); }
void RegistryRoundRecords::UpdateTimePlayed() { services_.GetSystem<ITimerSystem>().UpdateTimePlayed(); }

void RegistryRoundRecords::TreasureHunter_Ach_Judge() {
    if (cards_ != nullptr) staAndAch_.TreasureHunter_Ach_Judge(*cards_);
}
void RegistryRoundRecords::GoodCover_Ach_Judge() {
    if (round_ != nullptr) staAndAch_.GoodCover_Ach_Judge(*cards_, round_->Defender);
}
void RegistryRoundRecords::ImpregnableFortress_Ach_Judge(const Card_I& card) {
    if (round_ != nullptr) staAndAch_.ImpregnableFortress_Ach_Judge(*cards_, round_->Defender, card);
}
// Needs nothing from the round, so unlike its neighbours it forwards even before Bind.
void RegistryRoundRecords::Cycle_Ach_Judge() { staAndAch_.Cycle_Ach_Judge(); }
void RegistryRoundRecords::Unstoppable_Ach_Judge() {
    if (round_ != nullptr) staAndAch_.Unstoppable_Ach_Judge(round_->Unstoppable_Count);
}
void RegistryRoundRecords::HoldYourHourse_Ach_Judge() {
    if (round_ != nullptr) staAndAch_.HoldYourHourse_Ach_Judge(round_->HoldYourHorse_flag, round_->ifPlayerWin);
}
void RegistryRoundRecords::Nothanks_Ach_Judge() {
    if (round_ != nullptr) staAndAch_.Nothanks_Ach_Judge(round_->Nothanks_flag);
}
void RegistryRoundRecords::UnequalFight_Ach_Judge() {
    if (round_ != nullptr) staAndAch_.UnequalFight_Ach_Judge(round_->UnequalFight_flag, round_->ifPlayerWin);
}
void RegistryRoundRecords::Unbroken_Ach_Judge() {
    if (round_ != nullptr) staAndAch_.Unbroken_Ach_Judge(round_->Unbroken_flag, round_->ifPlayerWin);
}

void RegistryRoundRecords::AddGameComplete() {
    IStatisticsModel::AddOne(services_.GetModel<IStatisticsModel>().GameComplete());
}
void RegistryRoundRecords::AddGameWin() { IStatisticsModel::AddOne(services_.GetModel<IStatisticsModel>().GameWin()); }

// A yes is not a pure query: it also moves the marks of the last invitation, so call it once per
// decision. With 40 games complete and 18 won, those become the stored marks and the panel count
// rises by one; a no changes nothing.
bool RegistryRoundRecords::CheckNeedToInviteRate() {
    auto& rating = services_.GetSystem<IInviteToRateSystem>();
    if (!rating.CheckNeedToInviteRate()) return false;
    auto& model = services_.GetModel<IStatisticsModel>();
    // Copies the totals as they stand now, so a game added after this call is not in the mark.
    rating.GameCntWhenLastInvite().SetValue(model.GameComplete().Value());
    rating.WinGameCntWhenLastInvite().SetValue(model.GameWin().Value());
    rating.TimePlayedWhenLastInvite().SetValue(model.TimePlayed().Value());
    IStatisticsModel::AddOne(rating.InviteRatePanelShowCnt());
    return true;
}

void RegistryRoundRecords::WinsRecord() {
    if (round_ == nullptr || setting_ == nullptr) return;
    staAndAch_.WinsRecord(round_->ifPlayerWin, setting_->NumberofPlayers.TempData(), round_->Unstoppable_Count,
                          services_.GetSystem<IAnalyticsSystem>());
}

// Without a text source the key itself is returned, so a caption is still shown.
std::string RegistryRoundRecords::GetString(std::string_view key) const {
    return texts != nullptr ? texts->GetString(key) : std::string(key);
}

}  // namespace tolvar
