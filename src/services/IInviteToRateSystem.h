#pragma once
// Decides whether to invite the player to rate the game, from counters persisted in storage
// group "GeneralStats" under the property names. After a game the human did not lose the round
// asks CheckNeedToInviteRate(); on yes it copies the statistics into the three *WhenLastInvite
// counters and adds one to InviteRatePanelShowCnt before showing the panel.

#include "registry/ObservableProperty.h"
#include "registry/ServiceRegistry.h"

namespace tolvar {

class IInviteToRateSystem : public ISystem {
public:
    static constexpr const char* kField = "GeneralStats";

    virtual ObservableProperty<bool>& IsAlreadyRate5Stars() = 0;
    virtual ObservableProperty<int>& InviteRatePanelShowCnt() = 0;
    virtual ObservableProperty<int>& GameCntWhenLastInvite() = 0;
    virtual ObservableProperty<int>& WinGameCntWhenLastInvite() = 0;
    virtual ObservableProperty<int>& TimePlayedWhenLastInvite() = 0;

    virtual bool CheckNeedToInviteRate() = 0;
};

}  // namespace tolvar
