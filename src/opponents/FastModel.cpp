/*
 * Plays the game forward on a compact position, from one decision to the next. Import fills the
 * position from the engine's lists; LegalMoves then lists what the deciding seat may do, and Apply
 * plays one of those moves. The Apply functions change the table, hands and roles and set a phase,
 * which Advance follows through forced passes, bout ends and refills until a seat has a choice or
 * the game is over. Seats leave through RemoveSeat once the pile and their hand are both empty, so
 * turn order is always read from the seats that remain.
 */
#include "opponents/FastModel.h"

#include "rules/CardInfo.h"

namespace tolvar {

// ---- Import ------------------------------------------------------------------------------------

bool FastModel::Import(const CardInfo& cards, const BoutState& bout, RoundStatus state, const FastRules& r) {
    // The pointer is kept, so the rules must outlive this model and its copies. A refusal further
    // down leaves the position half overwritten; a model whose Import returned false must not be
    // played on.
    rules = &r;
    for (int s = 0; s < kSeats; ++s) {
        hand[s].Clear();
        const std::vector<Card_I>* list = cards.GetPlayer(s);
        if (list == nullptr) return false;
        for (const Card_I& c : *list) {
            if (!FastCardSet::Valid(c)) return false;
            hand[s].Add(FastCardSet::Id(c));
        }
    }
    // The two rows are parallel: Desk_Def[i] answers Desk_Atk[i], and a defence entry with
    // card_number 0 marks an attack card not yet beaten.
    if (cards.Desk_Atk.size() != cards.Desk_Def.size() || cards.Desk_Atk.size() > kMaxTable ||
        cards.DrawPile.size() > FastCardSet::kMaxCards) {
        return false;
    }
    atkCount = beaten = 0;
    tableRanks = 0;
    for (std::size_t i = 0; i < cards.Desk_Atk.size(); ++i) {
        const Card_I& a = cards.Desk_Atk[i];
        const Card_I& d = cards.Desk_Def[i];
        if (!FastCardSet::Valid(a)) return false;
        atk[atkCount] = FastCardSet::Id(a);
        tableRanks |= static_cast<std::uint16_t>(1U << a.card_number);
        if (d.card_number != 0) {
            if (!FastCardSet::Valid(d)) return false;
            def[atkCount] = FastCardSet::Id(d);
            tableRanks |= static_cast<std::uint16_t>(1U << d.card_number);
            ++beaten;
        } else {
            def[atkCount] = FastCardSet::kNone;
        }
        ++atkCount;
    }
    pileTop = 0;
    pileEnd = 0;
    for (const Card_I& c : cards.DrawPile) {
        if (!FastCardSet::Valid(c)) return false;
        pile[pileEnd++] = FastCardSet::Id(c);
    }
    discard.Clear();
    for (const Card_I& c : cards.DiscardPile) {
        if (!FastCardSet::Valid(c)) return false;
        discard.Add(FastCardSet::Id(c));
    }
    seatCount = 0;
    for (const Seat s : bout.Player_Gaming) {
        const int v = static_cast<int>(s);
        if (v < 0 || v >= kSeats || seatCount >= kSeats) return false;
        seats[seatCount++] = static_cast<std::uint8_t>(v);
    }
    const int a = static_cast<int>(bout.Attacker);
    const int d = static_cast<int>(bout.Defender);
    if (a < 0 || a >= kSeats || d < 0 || d >= kSeats) return false;
    attacker = static_cast<std::int8_t>(a);
    defender = static_cast<std::int8_t>(d);
    firstRound = bout.firstRound;
    take = bout.take_flag;
    combo = bout.Combo;
    passCount = static_cast<std::int16_t>(bout.passflag_count);
    loser = -1;
    switch (state) {
        case RoundStatus::AtkRound: phase = Phase::Attack; break;
        case RoundStatus::DefRound: phase = Phase::Defend; break;
        case RoundStatus::EndingRound: phase = Phase::Ending; break;
        default: return false;
    }
    // The imported state may be one where no seat has a choice, such as the end of a bout, so it
    // is run on to the first real decision.
    Advance();
    return true;
}

// Piles are compared from each model's own pileTop, so two models that have drawn different
// numbers of cards still match when the remaining cards do. The loser is not compared, nor is
// tableRanks, which follows from the table cards.
bool FastModel::SamePosition(const FastModel& o) const {
    for (int s = 0; s < kSeats; ++s) {
        if (!(hand[s] == o.hand[s])) return false;
    }
    if (atkCount != o.atkCount || beaten != o.beaten || PileSize() != o.PileSize() || !(discard == o.discard) ||
        seatCount != o.seatCount || attacker != o.attacker || defender != o.defender ||
        firstRound != o.firstRound || take != o.take || combo != o.combo || passCount != o.passCount ||
        phase != o.phase) {
        return false;
    }
    for (int i = 0; i < atkCount; ++i) {
        if (atk[i] != o.atk[i] || def[i] != o.def[i]) return false;
    }
    for (int i = 0; i < PileSize(); ++i) {
        if (pile[pileTop + i] != o.pile[o.pileTop + i]) return false;
    }
    for (int i = 0; i < seatCount; ++i) {
        if (seats[i] != o.seats[i]) return false;
    }
    return true;
}

// ---- Turn order --------------------------------------------------------------------------------

bool FastModel::IsGaming(int seat) const {
    for (int i = 0; i < seatCount; ++i) {
        if (seats[i] == seat) return true;
    }
    return false;
}

int FastModel::Next(int p) const {
    if (seatCount == 0) return static_cast<int>(Seat::none);
    for (int i = 0; i < seatCount; ++i) {
        if (seats[i] == p) return seats[(i + 1) % seatCount];
    }
    return seats[0];
}

// The double modulo also keeps a negative n in range: with 3 seats, entry 0 and n = -1 give (-1 +
// 3) % 3 = 2.
int FastModel::NextN(int p, int n) const {
    for (int i = 0; i < seatCount; ++i) {
        if (seats[i] == p) return seats[((i + n) % seatCount + seatCount) % seatCount];
    }
    return 0;
}

// Moves the attack to the next seat, stepping over the defender: with seats 0, 1, 2 and defender
// 1, attacker 0 is followed by 2. With two seats the step of two comes back to the same attacker.
void FastModel::AttackerPush() {
    attacker = static_cast<std::int8_t>(Next(attacker) == defender ? NextN(attacker, 2) : Next(attacker));
}

// Pushes the attack round until the attacker sits directly before or after the defender. With
// seats 0 to 4 and defender 2, attacker 4 moves to 0 and then to 1, where it stops. A defender who
// is out has no neighbours, hence the IsGaming test.
void FastModel::NeighbourFix() {
    if (!rules->onlyNeighbors) return;
    const int n = seatCount;
    for (int guard = 0; guard < kSeats && n > 0 && IsGaming(defender) && defender != Next(attacker) &&
                        defender != NextN(attacker, n - 1);
         ++guard) {
        AttackerPush();
    }
}

// ---- Judgements --------------------------------------------------------------------------------

int FastModel::FirstUnbeaten() const {
    for (int i = 0; i < atkCount; ++i) {
        if (def[i] == FastCardSet::kNone) return i;
    }
    return -1;
}

bool FastModel::AtkLimitInCombo() const {
    return (atkCount > 5 && rules->maximumOfAtk) || (rules->firstTurnAtkLimit && firstRound && atkCount >= 5);
}

bool FastModel::EndingRound() const {
    // Every seat but the defender has passed: three passes with four seats. When only neighbours
    // attack, two passes are enough.
    if ((rules->onlyNeighbors && passCount > 1) || passCount >= seatCount - 1) return true;
    // During a combo a full table does not end the bout, because the defender still has to answer
    // the cards laid. Once the defender takes, that no longer holds it open.
    if ((!combo || take) && AtkLimitInCombo()) return true;
    const int h = HandSize(defender);
    if (take && (rules->noAttackAfterTake || Unbeaten() >= h)) return true;
    return h == 0;
}

// The next seat must be able to face the cards on the table plus the one added. With 2 unbeaten
// cards and 2 cards in that hand the transfer is refused, since it would leave 3 to beat.
bool FastModel::DefenderCanTransfer() const {
    if (!TransferAllowed() || seatCount < 2) return false;
    if (rules->maximumOfAtk && atkCount >= 6) return false;
    if (rules->firstTurnAtkLimit && firstRound && atkCount >= 5) return false;
    return Unbeaten() < HandSize(Next(defender));
}

bool FastModel::TransferAccepted(std::uint8_t card) const {
    // While nothing is beaten, legal attacks share one rank, so comparing with the first card is
    // enough.
    return atkCount > 0 && beaten == 0 && DefenderCanTransfer() && FastCardSet::Rank(card) == FastCardSet::Rank(atk[0]);
}

int FastModel::LegalMoves(Move* out) const {
    int n = 0;
    if (phase == Phase::Attack) {
        FastCardSet playable = hand[attacker];
        if (atkCount > 0) {
            FastCardSet ranks;
            for (int r = 2; r <= 14; ++r) {
                if (tableRanks & (1U << r)) ranks |= rules->rankCards[static_cast<std::size_t>(r)];
            }
            playable = playable & ranks;
        }
        playable.ForEach([&](std::uint8_t c) { out[n++] = Move{MoveKind::Attack, c, 0}; });
        if (atkCount > 0) out[n++] = Move{MoveKind::Pass, FastCardSet::kNone, 0};
        return n;
    }
    if (phase != Phase::Defend) return 0;
    const int first = FirstUnbeaten();
    hand[defender].ForEach([&](std::uint8_t c) {
        // A card that can transfer is offered as a transfer even if it would also beat, so each
        // card stands for at most one move. MoveForCard relies on this to find a move by its card
        // alone.
        if (TransferAccepted(c)) {
            out[n++] = Move{MoveKind::Transfer, c, 0};
        } else if (first >= 0 && rules->Beats(c, atk[first])) {
            out[n++] = Move{MoveKind::Defend, c, static_cast<std::uint8_t>(first)};
        }
    });
    out[n++] = Move{MoveKind::Take, FastCardSet::kNone, 0};
    return n;
}

bool FastModel::MoveForCard(std::uint8_t card, Move& out) const {
    Move moves[kMaxMoves];
    const int n = LegalMoves(moves);
    for (int i = 0; i < n; ++i) {
        if (moves[i].card == card) {
            out = moves[i];
            return true;
        }
    }
    return false;
}

// ---- Moves -------------------------------------------------------------------------------------

void FastModel::Apply(const Move& move) {
    // Legality is not checked here: the move must come from LegalMoves or MoveForCard for this
    // same position.
    switch (move.kind) {
        case MoveKind::Pass: ApplyPass(); break;
        case MoveKind::Take: ApplyTake(); break;
        case MoveKind::Attack: ApplyAttack(move.card); break;
        case MoveKind::Transfer: ApplyTransfer(move.card); break;
        case MoveKind::Defend: ApplyDefend(move.card, move.target); break;
    }
    Advance();
}

void FastModel::AddToTable(std::uint8_t card) {
    atk[atkCount] = card;
    def[atkCount] = FastCardSet::kNone;
    ++atkCount;
    tableRanks |= static_cast<std::uint16_t>(1U << FastCardSet::Rank(card));
}

void FastModel::ApplyPass() {
    // Passing in a combo only ends the laying of cards; it is not counted in passCount and the
    // attacker keeps the role. Outside a combo the pass counts, and the attack moves on unless it
    // was the last one needed.
    if (combo) {
        combo = false;
        phase = take ? Phase::Attack : Phase::Defend;
    } else {
        ++passCount;
        if (EndingRound()) {
            phase = Phase::Ending;
            passCount = 0;
        } else {
            phase = Phase::Attack;
            AttackerPush();
        }
    }
    NeighbourFix();
}

void FastModel::ApplyAttack(std::uint8_t card) {
    AddToTable(card);
    hand[attacker].Remove(card);
    // A new card reopens the bout, so seats that passed earlier get another chance.
    passCount = 0;
    const int n = atkCount;
    // Measured after the card is on the table: whether the defender could still face one more.
    const bool room = Unbeaten() < HandSize(defender);
    if (take) {
        if (WinJudge(attacker) || (rules->maximumOfAtk && n == 6) || (rules->firstTurnAtkLimit && firstRound && n > 4)) {
            phase = Phase::Ending;
        } else {
            phase = room ? Phase::Attack : Phase::Ending;
        }
    } else if (TransferAllowed() && beaten == 0) {
        // While a transfer is still possible, the attacker may lay several cards before the
        // defender answers. Otherwise the defender answers after each card.
        combo = true;
        if (WinJudge(attacker) || (n == 6 && rules->maximumOfAtk)) {
            phase = Phase::Defend;
        } else {
            phase = room ? Phase::Attack : Phase::Defend;
        }
    } else {
        phase = Phase::Defend;
    }
    // This comes after the phase is chosen because it may replace it: an attacker who has just
    // gone out cannot be asked for another card.
    RemoveWinner(attacker, true);
    NeighbourFix();
}

void FastModel::ApplyTake() {
    take = true;
    phase = EndingRound() ? Phase::Ending : Phase::Attack;
}

void FastModel::ApplyTransfer(std::uint8_t card) {
    AddToTable(card);
    hand[defender].Remove(card);
    attacker = defender;
    defender = static_cast<std::int8_t>(Next(attacker));
    // Set before EndingRound, which would otherwise close the bout when the transferred card fills
    // the table. With a sixth card under maximumOfAtk, the new defender gets to answer through the
    // next branch instead.
    combo = true;
    if (EndingRound()) {
        phase = Phase::Ending;
    } else if (WinJudge(attacker) || (atkCount == 6 && rules->maximumOfAtk)) {
        phase = Phase::Defend;
        combo = false;
    } else if (Unbeaten() < HandSize(defender)) {
        phase = Phase::Attack;
    } else {
        phase = Phase::Defend;
        combo = false;
    }
    RemoveWinner(attacker, true);
}

void FastModel::ApplyDefend(std::uint8_t card, int target) {
    def[target] = card;
    ++beaten;
    tableRanks |= static_cast<std::uint16_t>(1U << FastCardSet::Rank(card));
    hand[defender].Remove(card);
    if (beaten < atkCount) {
        phase = Phase::Defend;
    } else {
        phase = EndingRound() ? Phase::Ending : Phase::Attack;
    }
    RemoveWinner(defender, false);
    combo = false;
}

// ---- Seats going out ---------------------------------------------------------------------------

void FastModel::RemoveSeat(int seat) {
    int j = 0;
    for (int i = 0; i < seatCount; ++i) {
        if (seats[i] != seat) seats[j++] = seats[i];
    }
    seatCount = static_cast<std::uint8_t>(j);
}

void FastModel::RemoveWinner(int seat, bool isAttacker) {
    if (!WinJudge(seat)) return;
    combo = false;
    // With two seats, an attacker going out leaves the defender one last answer. Beating with its
    // own last card empties seats, and EndBout scores a draw; taking, or beating with cards left
    // over, makes it the loser.
    if (seatCount < 3) {
        RemoveSeat(seat);
        phase = isAttacker ? Phase::Defend : Phase::Ending;
        return;
    }
    if (isAttacker) {
        attacker = static_cast<std::int8_t>(Next(seat) == defender ? NextN(seat, 2) : Next(seat));
        phase = take ? Phase::Attack : Phase::Defend;
    } else {
        defender = static_cast<std::int8_t>(Next(defender));
        phase = Phase::Ending;
    }
    // Removed last, because Next and NextN need the seat still in the list. With seats 0, 2, 4,
    // the seat after 2 is 4, but once 2 is gone Next(2) falls back to the first entry, 0.
    RemoveSeat(seat);
}

// ---- The run between decisions -----------------------------------------------------------------

void FastModel::Advance() {
    // Each pass of the loop does what one frame of the controller would; a bound keeps a position
    // that no rule can move (which the controller would sit in forever) from spinning here.
    for (int guard = 0; guard < 64; ++guard) {
        switch (phase) {
            case Phase::Over: return;
            case Phase::Ending: EndBout(); break;
            case Phase::Defend:
                // Once the defender has taken there is nothing left to choose, so the turn goes
                // back to the attackers or the bout ends.
                if (!take) return;
                phase = EndingRound() ? Phase::Ending : Phase::Attack;
                break;
            case Phase::Attack:
                if (rules->onlyNeighbors && passCount >= 2) {
                    passCount = 0;
                    phase = Phase::Ending;
                    NeighbourFix();
                    break;
                }
                // A table filled during a combo goes to the defender without asking the attacker,
                // and this counts as one pass.
                if (combo && !take && AtkLimitInCombo()) {
                    phase = Phase::Defend;
                    ++passCount;
                    NeighbourFix();
                    break;
                }
                NeighbourFix();
                if (Unbeaten() < HandSize(defender)) return;
                // No room for another card: the controller passes for the seat without asking.
                if (atkCount == 0) {
                    // With an empty table nothing is unbeaten, so this point means the defender
                    // holds no cards. No card can be led and there is nothing to pass on, so the
                    // game stops as a draw.
                    phase = Phase::Over;
                    loser = -1;
                    return;
                }
                ApplyPass();
                break;
        }
    }
    phase = Phase::Over;
    loser = -1;
}

void FastModel::EndBout() {
    firstRound = false;
    if (seatCount == 0) {
        phase = Phase::Over;
        loser = -1;
        return;
    }
    if (seatCount == 1) {
        phase = Phase::Over;
        loser = static_cast<std::int8_t>(seats[0]);
        return;
    }
    // Must run while defender still names the seat that took: the roles change further down.
    FastCardSet& to = take ? hand[defender] : discard;
    for (int i = 0; i < atkCount; ++i) {
        to.Add(atk[i]);
        if (def[i] != FastCardSet::kNone) to.Add(def[i]);
    }
    atkCount = beaten = 0;
    tableRanks = 0;

    // Refill before looking for seats that are out: an empty hand may still get cards from the
    // pile, and whether a seat is out depends on the pile these draws leave.
    DrawAfterBout();
    ExamineSeats();

    // Back to Ending, so that Advance calls EndBout once more and its first checks score the game.
    if (seatCount <= 1) {
        phase = Phase::Ending;
    } else {
        // A defender who took loses the turn to attack. With seats 0, 1, 2 and defender 1, a take
        // makes 2 attack 0, while a full defence makes 1 attack 2.
        attacker = static_cast<std::int8_t>(take ? Next(defender) : defender);
        defender = static_cast<std::int8_t>(Next(attacker));
        phase = Phase::Attack;
    }
    take = false;
    passCount = 0;
}

void FastModel::DrawUpTo(int seat, int full) {
    if (seat < 0 || seat >= kSeats) return;
    // Negative after a large take, for example 6 - 9 = -3, and then nothing is drawn.
    int need = full - hand[seat].Count();
    while (need-- > 0 && pileTop < pileEnd) hand[seat].Add(pile[pileTop++]);
}

void FastModel::DrawAfterBout() {
    const int n = seatCount;
    if (rules->dealCardsMode == 0) {
        // Each seat fills its hand in one go, starting one entry before the defender, who draws
        // last. With seats 0 to 3 and defender 2 the order is 1, 3, 0, 2.
        int f = NextN(defender, n - 1);
        for (int k = 0; k < n - 1; ++k) {
            DrawUpTo(f, kFullHand);
            f = Next(f) == defender ? NextN(f, 2) : Next(f);
        }
        DrawUpTo(defender, kFullHand);
        return;
    }
    // In the other modes cards go out one at a time, in seat order with the defender last, until
    // the pile is empty or each hand has six.
    std::uint8_t rotation[kSeats + 1];
    int len = 0;
    for (int i = 0; i < seatCount; ++i) {
        if (seats[i] != defender) rotation[len++] = seats[i];
    }
    rotation[len++] = static_cast<std::uint8_t>(defender);
    int index = 0;
    while (len > 0) {
        const int at = index % len;
        const int seat = rotation[at];
        if (hand[seat].Count() < kFullHand) {
            if (pileTop < pileEnd) hand[seat].Add(pile[pileTop++]);
            ++index;
        } else {
            // A full hand leaves the rotation without index moving on, so the next place is worked
            // out against the shorter length: index 5 gives place 1 of 4, then place 2 of 3.
            for (int i = at; i + 1 < len; ++i) rotation[i] = rotation[i + 1];
            --len;
        }
        if (pileTop == pileEnd) break;
    }
}

void FastModel::ExamineSeats() {
    int i = 0;
    while (i < seatCount) {
        const int before = seatCount;
        const int seat = seats[i];
        // Attacker and defender go through RemoveWinner so that their role passes to another seat;
        // the phase it sets is replaced by EndBout.
        if (seat == attacker) {
            RemoveWinner(seat, true);
        } else if (seat == defender) {
            RemoveWinner(seat, false);
        } else if (WinJudge(seat)) {
            RemoveSeat(seat);
        }
        // A removal shifts the later seats down, so the same index already holds the next one to
        // look at.
        if (seatCount == before) ++i;
    }
}

}  // namespace tolvar
