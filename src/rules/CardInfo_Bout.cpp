// CardInfo: the judgements that depend on the bout state (who defends, passes, takes, combos).
// They live here rather than in the round controller so that the controller, the opponents and
// the player input ask one implementation; the controller only owns and writes the BoutState.

#include "rules/CardInfo.h"

namespace tolvar {

bool CardInfo::TransferAllowed(const BoutState& bout) const {
    return setting.Transfer.IsOn() && (!bout.firstRound || setting.FirstTurnTransfer.TempData() != 0);
}

bool CardInfo::AttackGate(const BoutState& bout) const {
    return UnbeatenCount() < HandSize(bout.Defender);
}

bool CardInfo::ifAtkLimitReached(const BoutState& bout) const {
    const int attacks = static_cast<int>(Desk_Atk.size());
    return (setting.MaximumOfAtk.IsOn() && ifAtkDeskFull()) ||
           (setting.FirstTurnAtkLimit.IsOn() && bout.firstRound && attacks >= 5);
}

bool CardInfo::ifDefenderCanTransfer(const BoutState& bout) const {
    const int attacks = static_cast<int>(Desk_Atk.size());
    if (!bout.transfer || bout.SeatCount() < 2) return false;
    if (setting.MaximumOfAtk.IsOn() && attacks >= 6) return false;
    if (setting.FirstTurnAtkLimit.IsOn() && bout.firstRound && attacks >= 5) return false;
    // The new defender must be able to face every unbeaten card, the transferred one included.
    return UnbeatenCount() < HandSize(bout.NextPlayer(bout.Defender));
}

bool CardInfo::TransferAccepted(const BoutState& bout, const Card_I& card) const {
    return bout.transfer && bout.SeatCount() >= 2 && BeatenCount() == 0 && ifDefenderCanTransfer(bout) &&
           TransferJudge(card);
}

bool CardInfo::ifEndingRound(const BoutState& bout) const {
    // 1. Every eligible attacker has passed.
    if ((setting.OnlyNeighborsAtk.IsOn() && bout.passflag_count > 1) ||
        bout.passflag_count >= bout.SeatCount() - 1) {
        return true;
    }
    // 2. A table limit outside a combo (in a combo the attacker stops and the defender answers;
    // once the defender has taken, the answer is in and nothing more fits).
    if ((!bout.Combo || bout.take_flag) && ifAtkLimitReached(bout)) return true;
    // 3. The defender takes: at once, or once the taker cannot be given more.
    const int defenderHand = HandSize(bout.Defender);
    if (bout.take_flag &&
        (setting.NoAttackAfterTake.IsOn() || UnbeatenCount() >= defenderHand)) {
        return true;
    }
    // 4. The defender has nothing left.
    return defenderHand == 0;
}

void CardInfo::GetPlayableCard(const BoutState& bout, bool ifAtk, std::vector<Card_I>& out) const {
    out.clear();
    if (ifAtk) {
        if (!AttackGate(bout)) return;
        for (const Card_I& card : Player) {
            if (AtkJudge(card)) out.push_back(card);
        }
        return;
    }
    for (const Card_I& card : Player) {
        if (DefJudgeAll(card) || TransferAccepted(bout, card)) out.push_back(card);
    }
}

std::vector<Card_I> CardInfo::GetPlayableCard(const BoutState& bout, bool ifAtk) const {
    std::vector<Card_I> out;
    GetPlayableCard(bout, ifAtk, out);
    return out;
}

}  // namespace tolvar
