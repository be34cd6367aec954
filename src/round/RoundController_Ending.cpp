// The end of a bout (EndingRound), seats going out (RemoveWinner) and the end of a game.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "round/PlayerStatus.h"
#include "round/RoundController.h"
#include "round/RoundObserver.h"

namespace tolvar {

// ---- EndingRound -------------------------------------------------------------------------------

void RoundController::EndingRoundStep() {
    // Clearing this here confines the FirstTurnAtkLimit checks in the attack step to the first
    // bout. The step can return at the wait below and be run again, so the lines above that wait
    // must stand being repeated.
    firstRound = false;
    scene.FadeTransferFrame(0.0f, 0.2f);

    // The seat count decides the result before any waiting or card moving: no seat left is a draw,
    // and a single seat left is the loser.
    const std::size_t n = Player_Gaming.size();
    if (n == 0) {
        GameEndDraw();
        return;
    }
    if (n == 1) {
        GameEndLoser(Player_Gaming[0]);
        return;
    }
    // Until the wait is over RoundState stays as it is, so nothing below has happened yet;
    // pushOn_flag skips the wait.
    if (!pushOn_flag && !Sleep(intervalTime)) {
        Cycle_Count = 0;
        return;
    }

    for (const Player seat : Player_Gaming) BubbleAnimation(seat, 3);
    if (observer) observer->OnBoutOver(take_flag, Defender);

    // take_flag picks where the table's cards go: to the defender's hand or to the discard. The
    // animation is queued while the table lists still hold the cards.
    if (take_flag) {
        if (Defender == Player::player) {
            scene.PlayerFeedBackCardsAnimation();
        } else {
            scene.NpcFeedBackCardsAnimation(Defender);
        }
        Card_Ctr.FeedBackCard(Defender);
    } else {
        scene.AddDisCardAnimation();
        Card_Ctr.DisCard();
    }

    // Measured after the table is cleared and before drawing, so a changed size can only come from
    // the draw. A take with 10 cards in the pile before and 8 after resets the count; a take with
    // 0 before and 0 after adds one.
    const std::size_t pileBefore = Card_Ctr.DrawPile.size();
    DrawAfterBout();
    // Only a discard or a draw brings the game nearer its end; a take and full hands keep every
    // card where it was.
    if (take_flag && Card_Ctr.DrawPile.size() == pileBefore) {
        ++boutsWithoutProgress;
    } else {
        boutsWithoutProgress = 0;
    }

    records.TreasureHunter_Ach_Judge();
    scene.SetDrawDelay(0.0f);
    if (bout.IsGaming(Player::player)) Card_Ctr.CardSort(0);

    // Seats are judged after drawing, on the hands they really start the next bout with.
    // RemoveWinner may change RoundState and both roles here; the state is overwritten just below,
    // while the moved roles are used.
    ExamineSeats();

    const bool stalled = Player_Gaming.size() > 1 && boutsWithoutProgress >= kNoProgressBouts;
    if (Player_Gaming.size() <= 1 || stalled) {
        // Staying in EndingRound lets the next run of this step find zero or one seat and end the
        // game.
        RoundState = Status::EndingRound;
    } else {
        // A defender who took loses the attack. With seats 1, 2, 3 and defender 2, a take makes 3
        // attack 1; a beaten attack makes 2 attack 3.
        Attacker = take_flag ? NextPlayer(Defender) : Defender;
        Defender = NextPlayer(Attacker);
        RoundState = Status::AtkRound;
        if (observer) observer->OnNextBout(Attacker, Defender);
    }

    if (Card_Ctr.ifMoreThanOneTrump()) UnequalFight_flag = false;
    if (Card_Ctr.ifMoreThanHalfDeck()) Unbroken_flag = true;

    // The per-bout flags are cleared only now because take_flag was still needed for the progress
    // count and the choice of attacker.
    playCard_flag = false;
    pass_flag = false;
    take_flag = false;
    passflag_count = 0;
    scene.SetReconfirmCard(Card_I{});
    scene.SetDraggingCard(Card_I{});
    scene.SetTransdefendCard(Card_I{});
    transferDefCard.card_number = 0;
    beDfendedCard = Card_I{};
    Cycle_Count = 0;

    // Must come after the state was set to EndingRound above, as GameEndLoser replaces it with
    // idle.
    if (stalled) GameEndWithoutProgress();
}

void RoundController::DrawAfterBout() {
    const int n = bout.SeatCount();
    if (Option(setting.DealCardsMode) == 0) {
        // Fill in turn: the seat before the defender, forward round the table, the defender last.
        Player f = NextPlayer(Defender, n - 1);
        // With seats 0 to 3 and defender 2, the start is three places on from 2, seat 1. The next
        // would be 2, so the double step gives 3, then 0, and the defender draws after the loop.
        for (int k = 0; k < n - 1; ++k) {
            Card_Ctr.DrawCard(f);
            f = NextPlayer(f) == Defender ? NextPlayer(f, 2) : NextPlayer(f);
        }
        Card_Ctr.DrawCard(Defender);
        return;
    }
    // One card at a time: every other seat in list order, then the defender.
    rotation_.clear();
    for (const Player seat : Player_Gaming) {
        if (seat != Defender) rotation_.push_back(seat);
    }
    rotation_.push_back(Defender);
    std::size_t index = 0;
    while (!rotation_.empty()) {
        // The modulo keeps the running index inside a list that shrinks: index 4 with 3 seats left
        // picks entry 1.
        const std::size_t at = index % rotation_.size();
        const Player seat = rotation_[at];
        const std::vector<Card_I>* hand = Card_Ctr.GetPlayer(seat);
        // A seat with a full hand, or with no hand list, leaves the rotation for good, so the loop
        // ends once every seat has been dropped. The index stays put on a removal.
        if (hand != nullptr && static_cast<int>(hand->size()) < CardInfo::kFullHand) {
            Card_Ctr.DrawCard(seat, 1);
            ++index;
        } else {
            rotation_.erase(rotation_.begin() + static_cast<std::ptrdiff_t>(at));
        }
        // Without this stop, a seat short of a full hand would keep asking an empty pile and the
        // loop would not end.
        if (Card_Ctr.DrawPile.empty()) break;
    }
}

void RoundController::ExamineSeats() {
    // Each seat once, in list order; a seat that moves into a removed seat's place is examined
    // next, so none is passed over.
    std::size_t i = 0;
    while (i < Player_Gaming.size()) {
        const std::size_t before = Player_Gaming.size();
        const Player seat = Player_Gaming[i];
        // The roles are read afresh on each pass because RemoveWinner may have just handed one on.
        // Seats without a role can simply be removed.
        if (seat == Attacker) {
            RemoveWinner(seat, true);
        } else if (seat == Defender) {
            RemoveWinner(seat, false);
        } else if (Card_Ctr.PlayerWinJudge(seat)) {
            RemoveFromGame(seat);
        }
        if (Player_Gaming.size() == before) ++i;
    }
}

// ---- Seats going out ---------------------------------------------------------------------------

void RoundController::RemoveWinner(Player player, bool IsAttacker) {
    // Callers need not test for a win first: they call this after a card is laid, and it does
    // nothing while the seat is still playing.
    if (!Card_Ctr.PlayerWinJudge(player)) return;

    // Set before the routine starts, because the routine waits for tweening to be over before it
    // shows the mark.
    scene.SetTweening(true);
    StartRoutine(IWinMarkAnimUntil(player));
    Combo = false;

    // At most one seat remains after this removal, so there is no role to hand on. A winning
    // attacker still leaves the defender a turn to answer the last card, which is how both can go
    // out and draw.
    if (Player_Gaming.size() < 3) {
        RemoveFromGame(player);
        RoundState = IsAttacker ? Status::DefRound : Status::EndingRound;
        return;
    }
    if (IsAttacker) {
        // The successor is found while the winner is still in the seat list. With seats 1, 2, 3,
        // attacker 1 out and defender 2, the next seat is the defender, so 3 attacks.
        Attacker = NextPlayer(player) == Defender ? NextPlayer(player, 2) : NextPlayer(player);
        // A taker is given more cards only while the table is under its limit.
        if (!take_flag) {
            RoundState = Status::DefRound;
        } else {
            RoundState = Card_Ctr.ifAtkLimitReached(bout) ? Status::EndingRound : Status::AtkRound;
        }
    } else {
        // The next seat takes over the role; as no cards were taken, EndingRoundStep then makes
        // that seat the next attacker.
        Defender = NextPlayer(Defender);
        RoundState = Status::EndingRound;
    }
    RemoveFromGame(player);

    // Tested after the removal, so it means the human now faces one opponent, who holds a single
    // card against more than three.
    if (bout.IsGaming(Player::player) && Player_Gaming.size() == 2) {
        const std::vector<Card_I>* other = Card_Ctr.GetPlayer(NextPlayer(Player::player));
        if (other != nullptr && other->size() == 1 && Card_Ctr.Player.size() > 3) HoldYourHorse_flag = true;
    }
}

Routine RoundController::IWinMarkAnimUntil(Player seat) {
    co_await WaitUntil([this] { return !scene.Tweening(); });
    scene.WinMarkAnimation(seat, seat == Player::player);
}

// ---- The end of a game -------------------------------------------------------------------------

void RoundController::GameEndDraw() {
    if (observer) observer->OnGameEnd(Player::none);
    scene.SetUndoButtonVisible(false);
    // Leaving EndingRound keeps the end of the game from being run a second time.
    RoundState = Status::idle;
    records.AddGameComplete();
    // A draw is booked as a win for the human, here and in ifPlayerWin, while lastLosser gets -1
    // in place of a seat number.
    records.AddGameWin();
    loserText = records.GetString("It's a draw");
    scene.SetLoserText(loserText);
    scene.ShowGameOverImage("Draw");
    RatingCheck(true);
    lastLosser = -1;
    ifPlayerWin = 1;
    records.Nothanks_Ach_Judge();
    scene.SetGameOverVisible(true);
}

void RoundController::GameEndLoser(Player loser) {
    if (observer) observer->OnGameEnd(loser);
    scene.SetUndoButtonVisible(false);
    RoundState = Status::idle;
    records.AddGameComplete();
    if (loser != Player::player) {
        records.AddGameWin();
        loserText = records.GetString("{0} Lose");
        const std::size_t at = loserText.find("{0}");
        // The 3 is the length of the placeholder; a translated text without it is shown unchanged.
        if (at != std::string::npos) loserText.replace(at, 3, SeatDisplayName(loser));
        scene.ShowGameOverImage("Win");
        RatingCheck(false);
    } else {
        loserText = records.GetString("You Lose");
        scene.ShowGameOverImage("Lose");
    }
    scene.SetLoserText(loserText);
    lastLosser = static_cast<int>(loser);
    ifPlayerWin = loser != Player::player ? 1 : 0;

    records.Unstoppable_Ach_Judge();
    records.HoldYourHourse_Ach_Judge();
    records.Nothanks_Ach_Judge();
    records.UnequalFight_Ach_Judge();
    records.Unbroken_Ach_Judge();

    // The game-over panel is not shown here: it appears when the crown animation, started after
    // this wait, has finished.
    scene.SetTweening(true);
    StartRoutine(GameOverAnimWaitUntil(loser));
}

void RoundController::GameEndWithoutProgress() {
    // The seat left holding the most cards loses; on a tie the earlier seat of the list does.
    Player loser = Player_Gaming.front();
    // Only a strictly larger hand replaces the choice, so hands of 4, 7 and 7 make the second seat
    // lose. The list must not be empty, which the stalled test in EndingRoundStep ensures.
    std::size_t most = 0;
    for (const Player seat : Player_Gaming) {
        const std::vector<Card_I>* hand = Card_Ctr.GetPlayer(seat);
        const std::size_t held = hand != nullptr ? hand->size() : 0;
        if (held > most) {
            most = held;
            loser = seat;
        }
    }
    Log::Info("[RoundController] EndingRound: " + std::to_string(boutsWithoutProgress) +
              " bouts taken in a row with nothing drawn; the game ends, seat " +
              std::to_string(static_cast<int>(loser)) + " loses holding " + std::to_string(most) + " cards");
    endedWithoutProgress = true;
    GameEndLoser(loser);
}

std::string_view RoundController::SeatDisplayName(Player seat) const {
    const std::size_t index = static_cast<std::size_t>(seat);
    // A negative seat becomes a very large index in the cast, so this one test covers both ends of
    // the range. The result is a view, so it must not outlive the name it points to.
    if (index >= kSeatCount) return {};
    if (const PlayerStatus* status = Npcs_status[index]) return status->DisplayedName();
    return setting.PlayerNames[index];
}

void RoundController::RatingCheck(bool draw) {
    Log::Info(draw ? "CheckNeedToInviteRate: 平局" : "CheckNeedToInviteRate: 胜局");
    if (!records.CheckNeedToInviteRate()) return;
    if (draw) Log::Info("Invite to rate!");
    scene.ShowInviteRatePanel();
}

Routine RoundController::GameOverAnimWaitUntil(Player loser) {
    co_await WaitUntil([this] { return !scene.Tweening(); });
    GameOverAnimation(loser);
}

void RoundController::GameOverAnimation(Player loser) {
    scene.BubbleDisappearImmediately(loser);
    scene.PlaySound(RoundSound::lose);
    const bool human = loser == Player::player;
    Vec3 target{};
    const std::size_t index = static_cast<std::size_t>(loser);
    if (index < kSeatCount && Npcs_status[index] != nullptr && Npcs_status[index]->displayPosition != nullptr) {
        target = Npcs_status[index]->displayPosition->WorldPosition();
    }
    target.y += human ? 0.5f : 0.4f;
    // The flag is captured by value because the callback may run after this function has returned.
    scene.AnimateCrownhat(target, human, [this, human] {
        scene.PlaySound(human ? RoundSound::lose_dlg : RoundSound::win_dlg);
        scene.SetGameOverVisible(true);
    });
}

}  // namespace tolvar
