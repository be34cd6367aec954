#pragma once
// The computer opponent. One object plays every computer seat: whenever a seat must lead, add an
// attack card or answer as defender, the round controller asks AI_Judge(seat) and plays the card
// it returns. Every card of the seat's hand is scored by a fixed heuristic of three phases (set by
// the draw pile and the seats still in); a card is returned only if the best score is above 0,
// chosen uniformly among the cards sharing it, and otherwise kNoCard (pass or take).
//
// Sections:
//   1. Decision (AI.cpp): Initialized, AI_Judge, the candidate list, attack phases A1, A2, A3
//   2. Defence (AI_Defence.cpp): phases D1, D2, D3, transfer and defence scoring, DefendALL
//   3. Scoring functions (AI_Scoring.cpp)
//
// The object carries nothing from one decision into the next (each call re-reads the game; the
// last decision's record is kept only to be looked at). Its working lists (candidates, the
// simulation's copies, the record) are members reserved for the largest deck up front, so a
// decision never allocates. It takes no frame steps, so it is a plain object the screen set owns
// and hands to the round controller, not an engine component.

#include <array>
#include <cstddef>
#include <vector>

#include "opponents/AIDecision.h"
#include "opponents/IRoundView.h"
#include "rules/CardInfo.h"
#include "rules/Card_I.h"
#include "rules/Setting.h"

namespace tolvar {

class AI {
public:
    // The strongest level; a stored AILevel above it plays as it, below 0 as 0.
    static constexpr int kMaxLevel = 2;

    AI(CardInfo& cardCtrl, const IRoundView& round, const Setting& setting);

    AI(const AI&) = delete;
    AI& operator=(const AI&) = delete;

    // ---- 1. Decision ---------------------------------------------------------------------------

    // The card seat ply plays now, or kNoCard to pass (attacking) or take (defending). Sorts the
    // seat's hand in place. The card is always one of the hand that is legal at this moment:
    // rule A for an attacker; for a defender, a card that beats the first unbeaten attack card or
    // that would be accepted as a transfer.
    Card_I AI_Judge(int ply);
    Card_I AI_Judge(Seat ply) { return AI_Judge(static_cast<int>(ply)); }

    // Why the last AI_Judge chose what it chose (valid until the next call).
    const AIDecision& LastDecision() const { return decision_; }
    // AI_Judge, returning a copy of its record: the same decision, random numbers included.
    AIDecision Explain(int ply);

    // Reads the game for a decision by seat ply and sorts its hand in the computer order. False
    // (and the log line of CardInfo::GetPlayer) when ply is not a seat. The scoring functions
    // below read what this sets.
    bool Initialized(int ply);
    // The computer-seat order, in place: trumps first, highest first, then the rest by rank.
    void CardSort(std::vector<Card_I>& target) const;

    // ---- 3. Scoring functions (valid after Initialized) ----------------------------------------

    // Rank value by mode: 0 attacking, 1 defending with a non-trump, 2 defending with a trump,
    // 3 transferring with a trump; on the long (52-card) or short scale. -100 off the table.
    static float cardNumberScore(int number, int mode, bool longScale);
    float cardNumberScore(int number, int mode) const { return cardNumberScore(number, mode, longScale_); }
    // 1, 3 or 5 for two, three or four cards of the card's rank among the hand and the table
    // (and at level 2 the discard pile); 0 at level 0 and for any other count.
    float SameNumberScore(const Card_I& card, int AI_lvl) const;
    // Exactly one card of this rank is still unseen.
    bool IfSingleCard(const Card_I& card) const;
    // The second-lowest rank of cards (the lowest when the first card holds it); 0 when empty.
    static int Get2ndNumber(const std::vector<Card_I>& cards);
    // Playing the card in a combo leaves the defender too few answers to be worth a transfer.
    bool TransferAdvancedJugde(const Card_I& card) const;
    // This attacker can put its whole hand on the table now.
    bool ifCanWin() const;
    // Defending: every other hand card is a trump. Attacking: the cards of other ranks can all
    // follow (non-trumps legal now, the trumps within the table limits and the defender's hand).
    bool ifCanRemainTrump(const Card_I& card, bool ifAttacker) const;
    // No card of Defcardlist can answer card.
    bool ifNoHigherLvlCard(const Card_I& card, const std::vector<Card_I>& Defcardlist) const;
    // The seat n places after nowPlayer in the game, wrapping; a seat not in the game logs
    // "错误当前玩家" and yields player.
    Seat NextPlayer(Seat nowPlayer, int n) const;
    // Ranks 6..9 on the short scale, 2..7 on the long one.
    bool ifLowNumberCard(int number) const;
    // Steps forward from the defender to the deciding seat (1 = the seat right after it); with
    // OnlyNeighborsAtk, 1 for that seat and n - 1 for any other. 0 when either is not in the game.
    int AttackPosition() const;

    // ---- 2. Defence ------------------------------------------------------------------------------

    // Plays a whole defence of the table through on copies: true when every attack card could be
    // covered by a card scoring above 0. state 0, 1, 2 scores as phase D1, D2, D3. The real lists
    // are never changed; the scores read the real hand and table.
    bool DefendALL(float baseScore_t, int state);
    // Rule B against the attack card at the position of the first unbeaten slot of deskDEF
    // (counting its non-empty elements), with SpadesBySpades read from the options.
    bool DefJudge_AI(const Card_I& card, const std::vector<Card_I>& deskATK,
                     const std::vector<Card_I>& deskDEF) const;

    // ---- Fields --------------------------------------------------------------------------------

    CardInfo& Card_ctrl;
    const IRoundView& R_controller;
    const Setting& setting;
    // The rules engine's own lists (never replaced, so the references stay valid).
    const std::vector<Card_I>& Desk_Atk;
    const std::vector<Card_I>& Desk_Def;
    const std::vector<Card_I>& DisCardPile;

    // Set by Initialized.
    const std::vector<Card_I>& handcard() const { return *handcard_; }
    Seat Player() const { return Player_; }
    RoundStatus Status() const { return Status_; }
    CardSuit trumpSuit() const { return trumpSuit_; }
    int AI_lvl() const { return AI_lvl_; }

private:
    // ---- Decision steps --------------------------------------------------------------------------
    void AttackA1();
    void AttackA2();
    void AttackA3();
    void DefendD1();
    void DefendD2();
    void DefendD3();
    // D1 and D2 share their order of steps: transfers first, then the simulation, then defence.
    void DefendWithTransferFirst(float base, int state);
    // Transfers allowed now: transfer on, nothing beaten, ifDefenderCanTransfer, two seats.
    bool TransferConditions() const;
    void ScoreTransfers(float base);
    void ScoreDefence(float base, int state);
    // The rank value a card that beats adds in defence phase state 0, 1 or 2.
    float DefenceValue(const Card_I& card, int state) const;
    // Records the score and offers the card to the candidate list (CompareWithHighScore).
    void Offer(const Card_I& card, AIScoreKind kind, float score);
    // A greater score replaces the candidates; an equal score above 0 joins them.
    void CompareWithHighScore(const Card_I& card, float score);
    // The only candidate, a uniform pick among several, or kNoCard.
    Card_I Pick();

    // ---- Helpers ---------------------------------------------------------------------------------
    bool IsTrump(const Card_I& card) const { return trumpSuit_ != CardSuit::empty && card.card_suit == trumpSuit_; }
    // Rule B with the given SpadesBySpades.
    bool Beats(const Card_I& defCard, const Card_I& atkCard, bool spadesBySpades) const;
    int RankCount(int number) const;
    // Occurrences of a rank in the table rows (defence slots holding a card only).
    int TableRankCount(int number) const;
    int DiscardRankCount(int number) const;
    // Non-trump low cards among the table's cards.
    int LowTableCards() const;
    const BoutState& Bout() const { return R_controller.GetBout(); }
    const std::vector<Seat>& player_Gaming() const { return R_controller.GetBout().Player_Gaming; }
    // The defender's hand, or an empty list when Defender is not a seat.
    const std::vector<Card_I>& DefenderHand() const;
    // Applies under AILevel >= 1 with transfers on while the attacker is still in a combo.
    bool TransferCaution() const;

    // Deciding seat's hand (a CardInfo list); points at noHand_ when the seat is invalid.
    std::vector<Card_I>* handcard_;
    Seat Player_ = Seat::none;
    RoundStatus Status_ = RoundStatus::idle;
    CardSuit trumpSuit_ = CardSuit::empty;
    int AI_lvl_ = 0;
    bool longScale_ = false;
    bool doubleDeck_ = false;
    bool leading_ = false;
    // Cards of each rank (index = card_number) in the hand at the start of the decision.
    std::array<int, 15> rankCount_{};

    // The decision record; its candidates and bestScore are AI_Judge's candidate list.
    AIDecision decision_;
    // DefendALL's working copies and its step candidates.
    std::vector<Card_I> atkCopy_;
    std::vector<Card_I> defCopy_;
    std::vector<Card_I> handCopy_;
    std::vector<Card_I> stepCandidates_;
    std::vector<Card_I> noHand_;
};

}  // namespace tolvar
