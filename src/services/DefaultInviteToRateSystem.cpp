/*
 * Loads the rating counters from storage, keeps them saved through listeners, and decides on an
 * invitation by a chain of tests in which the first that applies gives the answer. Init has to run
 * before CheckNeedToInviteRate, or the decision rests on the default values. The check only reads
 * and logs, so asking again with unchanged counters gives the same answer.
 */
#include "services/DefaultInviteToRateSystem.h"

#include "engine/core/Log.h"
#include "registry/IStorageUtility.h"
#include "round/IStatisticsModel.h"

#include <string>

namespace tolvar {
namespace {

// The value is set before the listener exists, so loading does not write it straight back. The
// listener keeps the key pointer and a reference to the storage, so both must stay valid as long
// as the property can change; the callers here pass string literals.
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
    // Without a statistics model all three counts are 0, so the answer is no, at the latest from
    // the test for finished games.
    IStatisticsModel* stats = Registry().FindModel<IStatisticsModel>();
    const int games = stats != nullptr ? stats->GameComplete().Value() : 0;
    const int wins = stats != nullptr ? stats->GameWin().Value() : 0;
    const int played = stats != nullptr ? stats->TimePlayed().Value() : 0;
    const std::string yes = isAlreadyRate5Stars_.Value() ? "True" : "False";
    Log::Info("IsAlreadyRate5Stars = " + yes);
    Log::Info("InviteRatePanelShowCnt = " + std::to_string(inviteRatePanelShowCnt_.Value()));
    Log::Info("GameCntWhenLastInvite = " + std::to_string(gameCntWhenLastInvite_.Value()));
    Log::Info("WinGameCntWhenLastInvite = " + std::to_string(winGameCntWhenLastInvite_.Value()));
    Log::Info("TimePlayedWhenLastInvite = " + std::to_string(timePlayedWhenLastInvite_.Value()));
    Log::Info("statisticsModel.GameComplete.Value = " + std::to_string(games));
    Log::Info("statisticsModel.GameWin.Value = " + std::to_string(wins));
    Log::Info("statisticsModel.TimePlayed.Value = " + std::to_string(played));

    if (isAlreadyRate5Stars_.Value()) {
        Log::Info("[IInviteToRateSystem] CheckNeedToInviteRate: 已五星评价，不再邀请");
        return false;
    }
    const int n = inviteRatePanelShowCnt_.Value();
    if (n >= 4) {
        Log::Info("[IInviteToRateSystem] CheckNeedToInviteRate: 已邀请4次，不再邀请");
        return false;
    }
    if (games <= 1) {
        Log::Info("[IInviteToRateSystem] CheckNeedToInviteRate: 游戏总局数还未达到2，不邀请");
        return false;
    }
    // A stored count below 0 is treated like 0: no invitation yet.
    if (n <= 0) {
        Log::Info("[IInviteToRateSystem] CheckNeedToInviteRate: 首次邀请");
        return true;
    }
    // 64-bit differences: the stored counters are not ours to trust, and INT_MAX - (-1) must not wrap.
    const long long g = static_cast<long long>(games) - gameCntWhenLastInvite_.Value();
    const long long w = static_cast<long long>(wins) - winGameCntWhenLastInvite_.Value();
    // Refuses only when both differences fall short. 9 more games with 2 more wins is refused; 10
    // games with no win, or 4 games with 3 wins, goes on.
    if (g <= 9 && w <= 2) {
        Log::Info("[IInviteToRateSystem] CheckNeedToInviteRate: 距离上次邀请的胜局数 = " + std::to_string(w) +
                  " ，距离上次邀请的总局数 = " + std::to_string(g) + " ，不邀请");
        return false;
    }
    // Only a count of 3 gets past this line, since 0 or less and 4 or more have already returned.
    if (n == 1 || n == 2) return true;
    const long long t = static_cast<long long>(played) - timePlayedWhenLastInvite_.Value();
    Log::Info("[IInviteToRateSystem] CheckNeedToInviteRate: 距离上次邀请的时间（秒） = " + std::to_string(t));
    // Strictly more: 7200 seconds is still a no, 7201 a yes.
    return t > seconds_of_2_hour;
}

}  // namespace tolvar
