#include "services/DefaultInviteToRateSystem.h"

#include "engine/core/Log.h"
#include "registry/IStorageUtility.h"

namespace tolvar {
namespace {

void Bind(ObservableProperty<int>& property, const char* key, IStorageUtility& storage) {
    property.SetValue(storage.LoadInt(key, IInviteToRateSystem::kField, 0));
    property.Register([&storage, key](int v) { storage.SaveInt(key, v, IInviteToRateSystem::kField); });
}

}  // namespace

void DefaultInviteToRateSystem::Init() {
    IStorageUtility& storage = Registry().GetUtility<IStorageUtility>();
    isAlreadyRate5Stars_.SetValue(storage.LoadBool("IsAlreadyRate5Stars", kField, false));
    isAlreadyRate5Stars_.Register([&storage](bool v) { storage.SaveBool("IsAlreadyRate5Stars", v, kField); });
    Bind(inviteRatePanelShowCnt_, "InviteRatePanelShowCnt", storage);
    Bind(gameCntWhenLastInvite_, "GameCntWhenLastInvite", storage);
    Bind(winGameCntWhenLastInvite_, "WinGameCntWhenLastInvite", storage);
    Bind(timePlayedWhenLastInvite_, "TimePlayedWhenLastInvite", storage);
}

bool DefaultInviteToRateSystem::CheckNeedToInviteRate() {
    ++checks_;
    Log::Info(answer_ ? "[IInviteToRateSystem] CheckNeedToInviteRate: scripted invitation"
                      : "[IInviteToRateSystem] CheckNeedToInviteRate: rating prompt not available in this build");
    return answer_;
}

}  // namespace tolvar
