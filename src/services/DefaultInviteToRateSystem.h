#pragma once
// The rating-prompt decision (registered as IInviteToRateSystem).
//
// The five counters are loaded from storage group "GeneralStats" at initialisation, then saved
// at every change by their listeners (load, then register). CheckNeedToInviteRate() decides from
// them and the statistics model's counters:
//   - never after a five-star answer that went through the review flow, nor after 4 invitations;
//   - not before 2 finished games;
//   - the first invitation at once; the second and third after 10 more finished games or 3 more
//     wins since the previous one; the fourth after that and more than two hours of play.

#include "services/IInviteToRateSystem.h"
#include "registry/ObservableProperty.h"

namespace tolvar {

class DefaultInviteToRateSystem final : public IInviteToRateSystem {
public:
    void Init() override;

    ObservableProperty<bool>& IsAlreadyRate5Stars() override { return isAlreadyRate5Stars_; }
    ObservableProperty<int>& InviteRatePanelShowCnt() override { return inviteRatePanelShowCnt_; }
    ObservableProperty<int>& GameCntWhenLastInvite() override { return gameCntWhenLastInvite_; }
    ObservableProperty<int>& WinGameCntWhenLastInvite() override { return winGameCntWhenLastInvite_; }
    ObservableProperty<int>& TimePlayedWhenLastInvite() override { return timePlayedWhenLastInvite_; }

    bool CheckNeedToInviteRate() override;

    static constexpr int seconds_of_2_hour = 7200;

private:
    ObservableProperty<bool> isAlreadyRate5Stars_{false};
    ObservableProperty<int> inviteRatePanelShowCnt_{0};
    ObservableProperty<int> gameCntWhenLastInvite_{0};
    ObservableProperty<int> winGameCntWhenLastInvite_{0};
    ObservableProperty<int> timePlayedWhenLastInvite_{0};
};

}  // namespace tolvar
