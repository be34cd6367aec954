#pragma once
// The search's model of a game in progress: the card lists as bit sets and small arrays, and the
// round controller's turn logic reduced to its decisions. Between two decisions it runs what the
// controller would run on its own (the neighbour rule, a full table in a combo, the forced pass
// of an attacker facing a full defender, the end of a bout with the refill and the seats going
// out), so that from any position it reaches the same next decision, with the same legal moves,
// as the rules engine and the controller do. A frame, a wait or an animation has no counterpart.
//
// The position is a plain value of a few hundred bytes: a playout copies it and plays on the
// copy, and nothing in it allocates. The rule tables it reads (FastRules) are shared.
//
// Decisions are those of a computer seat: an attacker plays a card whose rank is on the table
// (any card to lead) or passes; a defender transfers with a card of the led rank where a
// transfer is accepted, otherwise beats the first unbeaten attack card, or takes.

#include <cstdint>

#include "opponents/FastCardSet.h"
#include "opponents/FastRules.h"
#include "rules/BoutState.h"
#include "rules/Card_I.h"

namespace tolvar {

class CardInfo;

class FastModel {
public:
    static constexpr int kSeats = 6;
    static constexpr int kFullHand = 6;
    // The table of one bout never holds more attack cards than the deck has cards.
    static constexpr int kMaxTable = FastCardSet::kMaxCards;
    // The most moves one decision can offer: every card of a hand, and the pass or take.
    static constexpr int kMaxMoves = FastCardSet::kMaxCards + 1;

    enum class Phase : std::uint8_t { Attack, Defend, Ending, Over };
    enum class MoveKind : std::uint8_t { Pass, Take, Attack, Defend, Transfer };

    struct Move {
        MoveKind kind = MoveKind::Pass;
        std::uint8_t card = FastCardSet::kNone;
        // Defend: the index of the attack card beaten.
        std::uint8_t target = 0;
        friend bool operator==(const Move&, const Move&) = default;
    };

    // Reads the rules engine's lists and the bout. The round state gives the phase (AtkRound
    // attacks, DefRound defends, EndingRound ends the bout); any other state, or a card that is
    // not a card of a deck, is refused (false). Then runs to the next decision.
    bool Import(const CardInfo& cards, const BoutState& bout, RoundStatus state, const FastRules& rules);

    // Runs what happens without a decision until a seat must decide or the game is over.
    void Advance();
    // Plays a legal move of the current decision, then runs to the next one.
    void Apply(const Move& move);

    bool Over() const { return phase == Phase::Over; }
    bool Attacking() const { return phase == Phase::Attack; }
    // The seat that decides now (the attacker or the defender).
    int Actor() const { return phase == Phase::Attack ? attacker : defender; }
    // The legal moves of the current decision into out (room for kMaxMoves); their count.
    // The pass (attacking, table not empty) or the take comes last.
    int LegalMoves(Move* out) const;
    // The move a card means for the seat deciding now (kNone: the pass or take); false when the
    // card is not legal now.
    bool MoveForCard(std::uint8_t card, Move& out) const;

    // ---- Position (public: the search deals hidden cards into it) --------------------------
    const FastRules* rules = nullptr;
    FastCardSet hand[kSeats];
    std::uint8_t atk[kMaxTable];
    std::uint8_t def[kMaxTable];
    std::uint8_t atkCount = 0;
    std::uint8_t beaten = 0;
    // Bit r: rank r is on the table (either row).
    std::uint16_t tableRanks = 0;
    // pile[pileTop..pileEnd): the top first, the turned-up card last.
    std::uint8_t pile[FastCardSet::kMaxCards];
    std::uint8_t pileTop = 0;
    std::uint8_t pileEnd = 0;
    FastCardSet discard;
    std::uint8_t seats[kSeats];
    std::uint8_t seatCount = 0;
    std::int8_t attacker = 0;
    std::int8_t defender = 0;
    bool firstRound = true;
    bool take = false;
    bool combo = false;
    std::int16_t passCount = 0;
    Phase phase = Phase::Attack;
    // When over: the loser, or -1 for a draw.
    std::int8_t loser = -1;

    int PileSize() const { return pileEnd - pileTop; }
    int HandSize(int seat) const { return seat >= 0 && seat < kSeats ? hand[seat].Count() : 0; }
    int Unbeaten() const { return atkCount - beaten; }
    bool IsGaming(int seat) const;
    // The same position: lists as sets (hand order is not kept), table and pile in order, roles,
    // flags and phase.
    bool SamePosition(const FastModel& other) const;

private:
    bool TransferAllowed() const { return rules->transferOn && (!firstRound || rules->firstTurnTransfer); }
    int FirstUnbeaten() const;
    // The entry after p, wrapping; the first when p is out (as the bout's NextPlayer).
    int Next(int p) const;
    // n entries after p; seat 0 when p is out (as the controller's NextPlayer with a count).
    int NextN(int p, int n) const;
    void AttackerPush();
    void NeighbourFix();
    bool AtkLimitInCombo() const;
    bool EndingRound() const;
    bool DefenderCanTransfer() const;
    bool TransferAccepted(std::uint8_t card) const;
    bool WinJudge(int seat) const { return pileTop == pileEnd && hand[seat].Empty(); }
    void RemoveSeat(int seat);
    void RemoveWinner(int seat, bool isAttacker);
    void AddToTable(std::uint8_t card);
    void ApplyPass();
    void ApplyAttack(std::uint8_t card);
    void ApplyTake();
    void ApplyTransfer(std::uint8_t card);
    void ApplyDefend(std::uint8_t card, int target);
    void EndBout();
    void DrawUpTo(int seat, int full);
    void DrawAfterBout();
    void ExamineSeats();
};

}  // namespace tolvar
