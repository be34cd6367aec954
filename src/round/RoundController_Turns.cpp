// The attack and defence turns: the AtkRound and DefRound steps of the round controller.

#include "engine/core/Log.h"
#include "opponents/AI.h"
#include "round/ProgressBar.h"
#include "round/RoundController.h"
#include "round/RoundObserver.h"

namespace tolvar {

namespace {
// A card number of 0 stands for no card; the intake steps read it as "nothing dropped" or, from a
// computer seat, as a pass or a take.
bool HasCard(const Card_I& card) { return card.card_number != 0; }
}  // namespace

Card_I RoundController::TakeDrop(const CardDrop& drop) {
    // Without a drop the choices already standing are kept. A drop overwrites all three flags, but
    // changes the target only when it names one.
    if (drop.dropped) {
        noTranfer = drop.noTranfer;
        noDefend = drop.noDefend;
        noDefSelect = drop.noDefSelect;
        if (drop.beDfendedCard) beDfendedCard = *drop.beDfendedCard;
    }
    return drop.card;
}

// ---- AtkRound ----------------------------------------------------------------------------------

void RoundController::AtkRoundStep() {
    // 1. Intake.
    if (Attacker != Player::player) {
        playerRound_flag = Defender == Player::player;
        // While this is false neither flag is set, so the step passes through without a move for
        // the computer seat.
        if (ComputerMayAct()) {
            // No room on the table or no AI counts as a pass, just like an empty card from the AI.
            if (RoomForAttack() && AI_system != nullptr) {
                const Card_I card = AI_system->AI_Judge(Attacker);
                if (HasCard(card)) {
                    playedCard = card;
                    playCard_flag = true;
                } else {
                    pass_flag = true;
                }
            } else {
                pass_flag = true;
            }
        }
    } else {
        playerRound_flag = true;
        // With AutoPass on and nothing playable, the drag is not read at all; the pass comes after
        // twice the usual interval.
        if (Option(setting.AutoPass) == 0 || !GetPlayableCard(true).empty()) {
            const Card_I card = TakeDrop(scene.CardDrag());
            if (HasCard(card)) {
                playedCard = card;
                playCard_flag = true;
            }
        } else if (Sleep(2.0f * intervalTime)) {
            // The snapshot precedes the pass so that undo returns to the moment before it. A pass
            // already set does not add a second snapshot.
            if (!pass_flag) SaveGameData();
            pass_flag = true;
        }
    }

    // Counted before this step lays a card; AttackCard counts again afterwards.
    const int atkCount = AtkCardCount();
    // At most one branch of this chain runs, so the neighbour limit outranks a full table, that
    // outranks a pass, and a pass outranks a card.
    if (Option(setting.OnlyNeighborsAtk) == 1 && passflag_count >= 2) {
        // 2. Neighbour limit: both neighbours have passed.
        passflag_count = 0;
        RoundState = Status::EndingRound;
    } else if (Combo && !take_flag &&
               ((Card_Ctr.ifAtkDeskFull() && Option(setting.MaximumOfAtk) == 1) ||
                (Option(setting.FirstTurnAtkLimit) == 1 && firstRound && atkCount >= 5))) {
        // 3. The table is full during a combo: the attacker is done.
        if (observer) observer->OnDone(Attacker);
        // The turn goes to the defender without the attacker having to pass, yet it is counted as
        // a pass.
        BubbleAnimation(Attacker, 2);
        RoundState = Status::DefRound;
        passflag_count += 1;
    } else if (pass_flag) {
        // 4. Pass.
        if (atkCount == 0) {
            // A bout cannot be passed before its first card. The flag is dropped, so the attacker
            // is asked again.
            scene.Appear_msg2("It's against rule");
            pass_flag = false;
        } else {
            if (Attacker == Player::player) scene.StopSentAtkDefMsg();
            // Passing in a combo only means the attacker has finished adding cards: the role
            // stays, and the defender moves unless already taking. Outside a combo the pass hands
            // the attack on.
            if (Combo) {
                if (observer) observer->OnDone(Attacker);
                pass_flag = false;
                Combo = false;
                BubbleAnimation(Attacker, 2);
                RoundState = take_flag ? Status::AtkRound : Status::DefRound;
            } else {
                if (observer) observer->OnPass(Attacker);
                BubbleAnimation(Attacker, 0);
                pass_flag = false;
                passflag_count += 1;
                // Asked after this pass has been counted and before the count is reset.
                if (ifEndingRound()) {
                    RoundState = Status::EndingRound;
                    passflag_count = 0;
                } else {
                    RoundState = Status::AtkRound;
                    AttackerPush();
                }
            }
            scene.SetReconfirmCard(Card_I{});
        }
    } else if (playCard_flag) {
        // 5. Attack card.
        playCard_flag = false;
        AttackCard();
    }

    // 6. Only the defender's two neighbours attack. Bounded: with a defender outside the seat
    // list no push could ever satisfy the test.
    if (Option(setting.OnlyNeighborsAtk) == 1) {
        // Going n - 1 seats forward reaches the seat just before. With seats 0 to 4 and defender
        // 2, attackers 1 and 3 pass the test, while 4, whose neighbours are 0 and 3, is pushed on.
        const int n = bout.SeatCount();
        for (std::size_t guard = 0; guard < kSeatCount && n > 0 && bout.IsGaming(Defender) &&
                                    Defender != NextPlayer(Attacker) && Defender != NextPlayer(Attacker, n - 1);
             ++guard) {
            AttackerPush();
        }
    }
    // 7.
    noTranfer = false;
    // These choices matter only to a defence, so none may carry over from an attack step into
    // DefendCard.
    noDefend = false;
    noDefSelect = false;
}

void RoundController::AttackCard() {
    // The check comes before any change, so a refused card only slides back and the attacker keeps
    // the turn.
    if (!RoomForAttack() || !Card_Ctr.AtkJudge(playedCard)) {
        scene.AddCancelPlayCardAnimation(playedCard);
        return;
    }
    if (observer) observer->OnAttack(Attacker, playedCard);
    const bool human = Attacker == Player::player;
    if (human) scene.StopSentAtkDefMsg();
    scene.AddPlayAtkCardAnimation(playedCard, Attacker);
    if (human) {
        // Set before the snapshot so that the snapshot carries it. DefendCard looks for the value
        // 1 when the human transfers later in the bout.
        if (Cycle_Count == 0) Cycle_Count = 1;
        // Taken before the card leaves the hand, so undo gives it back.
        SaveGameData();
    }
    if (!Card_Ctr.Attack(Attacker, playedCard)) {
        // Only a card outside the attacker's hand gets here; the lists are unchanged.
        Log::Error("RoundController: attack card refused by the rules engine");
        scene.AddCancelPlayCardAnimation(playedCard);
        return;
    }
    if (human) {
        scene.AddPlayerSortCardsAnimation(false, 0.0f);
    } else {
        scene.AddNpcSortCardsAnimation(Attacker, true, 0.3f, 0.0f);
    }
    // A new card voids the passes counted so far.
    passflag_count = 0;

    const int atkCount = AtkCardCount();
    const bool maxOfAtk = Option(setting.MaximumOfAtk) == 1;
    if (take_flag) {
        // Against a defender who is taking, the bout ends when the attacker goes out, at six cards
        // under MaximumOfAtk, or at five in the first bout under its limit. Otherwise adding goes
        // on while there is room.
        if (Card_Ctr.PlayerWinJudge(Attacker) || (maxOfAtk && atkCount == 6) ||
            (Option(setting.FirstTurnAtkLimit) == 1 && firstRound && atkCount > 4)) {
            RoundState = Status::EndingRound;
        } else {
            RoundState = RoomForAttack() ? Status::AtkRound : Status::EndingRound;
        }
    } else if (transfer && BeatenCount() == 0) {
        // While transfers are allowed and nothing is beaten, the attacker keeps the turn and may
        // lay more cards. An emptied hand, a sixth card under the limit or a lack of room passes
        // the turn to the defender.
        Combo = true;
        if (Card_Ctr.PlayerWinJudge(Attacker) || (atkCount == 6 && maxOfAtk)) {
            RoundState = Status::DefRound;
        } else {
            RoundState = RoomForAttack() ? Status::AtkRound : Status::DefRound;
        }
    } else {
        RoundState = Status::DefRound;
    }
    // Comes last because a winning attacker makes RemoveWinner replace the state chosen above and
    // move the role on.
    RemoveWinner(Attacker, true);
}

// ---- DefRound ----------------------------------------------------------------------------------

void RoundController::DefRoundStep() {
    // 1. Intake.
    playerRound_flag = Attacker == Player::player || Defender == Player::player;
    if (Defender == Player::player) {
        // The same automatic choice as in the attack step, except that having nothing playable
        // leads to a take.
        if (Option(setting.AutoPass) == 0 || !GetPlayableCard(false).empty()) {
            const Card_I card = TakeDrop(scene.CardDrag());
            if (HasCard(card)) {
                playedCard = card;
                playCard_flag = true;
            }
        } else if (Sleep(2.0f * intervalTime)) {
            // Saved before take_flag is raised, so undo returns to the open decision; the test
            // keeps a take already chosen from being saved twice.
            if (!take_flag) SaveGameData();
            if (observer) observer->OnTake(Defender);
            take_flag = true;
        }
    } else if (ComputerMayAct()) {
        // Without an AI the seat gets the empty card and therefore takes.
        const Card_I card = AI_system != nullptr ? AI_system->AI_Judge(Defender) : kNoCard;
        if (HasCard(card)) {
            playedCard = card;
            playCard_flag = true;
        } else {
            if (observer) observer->OnTake(Defender);
            take_flag = true;
        }
    }

    // A take outranks a card from the same step. The flag stays up until EndingRoundStep has moved
    // the cards, so that attackers can add more in the meantime.
    if (take_flag) {
        // 2. Take.
        if (Defender == Player::player) {
            scene.StopSentAtkDefMsg();
            Nothanks_flag = false;
        }
        BubbleAnimation(Defender, 1);
        scene.AddDeskCardMoveAnimation();
        scene.FadeTransferFrame(0.0f, 0.3f);
        scene.SetReconfirmCard(Card_I{});
        RoundState = ifEndingRound() ? Status::EndingRound : Status::AtkRound;
    } else if (playCard_flag) {
        // 3. A card.
        playCard_flag = false;
        DefendCard();
    }
}

void RoundController::DefendCard() {
    const bool human = Defender == Player::player;
    // Counted before the new card is laid: a transfer is open only while no attack card has been
    // beaten.
    const bool nothingBeaten = BeatenCount() == 0;

    // 1. The human's card could transfer or beat: ask.
    if (human && transfer && !noTranfer && !noDefend && nothingBeaten && ifDefenderCanTransfer() &&
        Card_Ctr.TransferJudge(playedCard) && Card_Ctr.DefJudgeAll(playedCard)) {
        scene.StopSentAtkDefMsg();
        scene.SetReconfirmCard(kNoCard);
        // Saved while the state is still DefRound, so undo leads back to the turn and not into the
        // open question. The idle state then holds the game, with the card kept in
        // transferDefCard, until a choice is made.
        SaveGameData();
        RoundState = Status::idle;
        selectBtn_Activation = true;
        transferDefCard = playedCard;
        return;
    }

    // 2. Transfer.
    if (transfer && !noTranfer && bout.SeatCount() >= 2 && nothingBeaten && ifDefenderCanTransfer() &&
        Card_Ctr.TransferJudge(playedCard)) {
        if (observer) observer->OnTransfer(Defender, playedCard);
        if (human) {
            scene.StopSentAtkDefMsg();
            if (progressBar != nullptr) progressBar->Initialized();
            // The 1 comes from the human's own attack earlier in this bout, as EndingRoundStep
            // resets the count.
            if (Cycle_Count == 1) records.Cycle_Ach_Judge();
            if (!DontSave_flag) SaveGameData();
        }
        scene.AddPlayAtkCardAnimation(playedCard, Defender);
        // A refusal returns before the roles change, so the defender still has to answer.
        if (!Card_Ctr.Transfer(Defender, playedCard)) {
            Log::Error("RoundController: transfer refused by the rules engine");
            if (human) scene.AddCancelPlayCardAnimation(playedCard);
            return;
        }
        scene.AddPlayerSortCardsAnimation(false, 0.0f);
        // The order matters: the old defender must become the attacker before the next defender is
        // derived from it. If 0 attacks 1 among seats 0, 1, 2 and 1 transfers, 1 now attacks 2.
        Attacker = Defender;
        Defender = NextPlayer(Attacker);
        // The new attacker may add cards to the transferred ones; the branches below withdraw this
        // when the hand is empty or the table has no room.
        Combo = true;
        if (ifEndingRound()) {
            RoundState = Status::EndingRound;
        } else if (Card_Ctr.PlayerWinJudge(Attacker) ||
                   (AtkCardCount() == 6 && Option(setting.MaximumOfAtk) == 1)) {
            RoundState = Status::DefRound;
            Combo = false;
        } else if (RoomForAttack()) {
            RoundState = Status::AtkRound;
        } else {
            RoundState = Status::DefRound;
            Combo = false;
        }
        // Laying the transfer card may have emptied the new attacker's hand.
        RemoveWinner(Attacker, true);
        noTranfer = false;
        noDefend = false;
        DontSave_flag = false;
        return;
    }

    // Reached only when no transfer took place; with beating ruled out as well, the turn stays
    // open.
    if (noDefend) return;

    // 3. A computer defender beats the first unbeaten attack card.
    if (!human) {
        // A card that beats nothing is ignored and the state stays DefRound, so the seat is asked
        // again.
        if (!Card_Ctr.DefJudge(playedCard)) return;
        const int index = Card_Ctr.FirstUnbeatenIndex();
        const Card_I atkCard = Card_Ctr.Desk_Atk[static_cast<std::size_t>(index)];
        if (observer) observer->OnDefend(Defender, playedCard, atkCard);
        scene.AddPlayDefCardAnimation(playedCard, atkCard, Defender);
        if (!Card_Ctr.Defend(Defender, playedCard)) {
            Log::Error("RoundController: defence refused by the rules engine");
            return;
        }
        records.GoodCover_Ach_Judge();
        records.ImpregnableFortress_Ach_Judge(playedCard);
        AfterDefence();
        return;
    }

    // 4. The human: which attack card does the card beat?
    if (noDefSelect) {
        // The drop ruled out asking for a target, so without one the card can only go back.
        if (!HasCard(beDfendedCard)) {
            scene.AddCancelPlayCardAnimation(playedCard);
            return;
        }
        HumanBeatsChosenCard();
        return;
    }
    if (HasCard(beDfendedCard)) {
        HumanBeatsChosenCard();
        return;
    }
    // The candidates CardInfo::SelectCardToDefend gives, gathered into a reserved member list.
    candidates_.clear();
    for (std::size_t i = 0; i < Card_Ctr.Desk_Atk.size(); ++i) {
        // The two table lists run in parallel: an empty entry in Desk_Def means the attack card at
        // the same index is unbeaten. With two attacks and the first beaten, only the second can
        // become a candidate.
        if (!HasCard(Card_Ctr.Desk_Def[i]) && Card_Ctr.DefJudge(playedCard, Card_Ctr.Desk_Atk[i])) {
            candidates_.push_back(Card_Ctr.Desk_Atk[i]);
        }
    }
    // A single candidate needs no question; with none the card goes back, and with two or more the
    // human has to choose.
    if (candidates_.size() == 1) {
        beDfendedCard = candidates_[0];
        HumanBeatsChosenCard();
        return;
    }
    if (candidates_.size() < 2) {
        scene.AddCancelPlayCardAnimation(playedCard);
        return;
    }
    scene.SetReconfirmCard(kNoCard);
    RoundState = Status::idle;
    whichCardDef_Activation = true;
    // The played card goes last, behind the cards it can beat, so two candidates make a list of
    // three for the display.
    candidates_.push_back(playedCard);
    scene.WhichCardToDefend_SetCardDiplay(candidates_, true);
    scene.DeskCardGlowAnimation(playedCard);
}

void RoundController::HumanBeatsChosenCard() {
    scene.StopSentAtkDefMsg();
    // DontSave_flag suppresses the snapshot for one card only, since AfterDefence clears it again.
    if (!DontSave_flag) SaveGameData();
    if (observer) observer->OnDefend(Player::player, playedCard, beDfendedCard);
    scene.AddPlayDefCardAnimation(playedCard, beDfendedCard, Player::player);
    if (!Card_Ctr.Defend(Player::player, playedCard, beDfendedCard)) {
        // A stale target (already beaten, or not beaten by this card): the card goes back.
        scene.AddCancelPlayCardAnimation(playedCard);
        // Left in place, the stale target would be used for the next card instead of a fresh
        // search.
        beDfendedCard = Card_I{};
        noDefSelect = false;
        return;
    }
    scene.AddPlayerSortCardsAnimation(false, 0.0f);
    records.GoodCover_Ach_Judge();
    records.ImpregnableFortress_Ach_Judge(playedCard);
    AfterDefence();
    noDefSelect = false;
    beDfendedCard = Card_I{};
}

void RoundController::AfterDefence() {
    // With three attack cards and two beaten, the defender goes on; once all are beaten, attackers
    // may add cards unless the bout is over.
    if (BeatenCount() < AtkCardCount()) {
        RoundState = Status::DefRound;
    } else {
        RoundState = ifEndingRound() ? Status::EndingRound : Status::AtkRound;
    }
    // Follows the choice of state because a defender who has gone out overrides it with
    // EndingRound and hands the role on.
    RemoveWinner(Defender, false);
    Combo = false;
    noTranfer = false;
    noDefend = false;
    DontSave_flag = false;
}

}  // namespace tolvar
