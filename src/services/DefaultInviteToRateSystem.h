#pragma once
// Stand-in for the rating-prompt decision (registered as IInviteToRateSystem).
//
// The five counters are real: loaded from storage group "GeneralStats" at initialisation, then
// saved at every change by their listeners (load, then register), so what the round writes now
// is what the full system will read. The decision itself, from those counters and the
// statistics model, comes with the rating work; until then CheckNeedToInviteRate() logs and
// answers no (tests may script the answer), and it counts its calls.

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

    void SetAnswerForTests(bool answer) { answer_ = answer; }
    int CheckCount() const { return checks_; }

private:
    ObservableProperty<bool> isAlreadyRate5Stars_{false};
    ObservableProperty<int> inviteRatePanelShowCnt_{0};
    ObservableProperty<int> gameCntWhenLastInvite_{0};
    ObservableProperty<int> winGameCntWhenLastInvite_{0};
    ObservableProperty<int> timePlayedWhenLastInvite_{0};
    bool answer_ = false;
    int checks_ = 0;
};

}  // namespace tolvar
