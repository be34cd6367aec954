// AI: reading the game, the decision procedure with its candidate list, and the attack phases.
// The defence phases are in AI_Defence.cpp, the scoring functions in AI_Scoring.cpp.
//
// Scores are 32-bit floats added in the order the heuristic lists them: ties between cards are
// decided by exact equality, so the order of additions must not be "simplified".

#include "opponents/AI.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace tolvar {

// handcard_ starts at the empty noHand_, so it can be dereferenced before any decision. Only the
// address is taken here, because noHand_ is constructed after it.
AI::AI(CardInfo& cardCtrl, const IRoundView& round, const Setting& setting_)
    : Card_ctrl(cardCtrl),
      R_controller(round),
      setting(setting_),
      Desk_Atk(cardCtrl.Desk_Atk),
      Desk_Def(cardCtrl.Desk_Def),
      DisCardPile(cardCtrl.DiscardPile),
      handcard_(&noHand_) {
    constexpr std::size_t n = CardInfo::kListCapacity;
    // A card may be scored twice in one decision (defence, then transfer).
    decision_.scores.reserve(2 * n);
    // One scoring pass fills this list: a second kind of scoring runs only while it is still
    // empty.
    decision_.candidates.reserve(n);
    for (std::vector<Card_I>* list : {&atkCopy_, &defCopy_, &handCopy_, &stepCandidates_}) list->reserve(n);
}

bool AI::Initialized(int ply) {
    Player_ = static_cast<Seat>(ply);
    Status_ = R_controller.GetRoundState();
    trumpSuit_ = Card_ctrl.trumpSuit;
    AI_lvl_ = std::clamp(setting.AILevel.TempData(), 0, kMaxLevel);
    // The deck of the game being played (the rules engine's copy, already checked to be 0..5).
    longScale_ = Card_ctrl.deck == 2 || Card_ctrl.deck == 5;
    doubleDeck_ = CardInfo::DeckPackCount(Card_ctrl.deck) == 2;
    // Cleared before the early return, so an invalid seat does not keep the counts of the previous
    // one.
    rankCount_.fill(0);

    std::vector<Card_I>* hand = Card_ctrl.GetPlayer(ply);
    handcard_ = hand != nullptr ? hand : &noHand_;
    if (hand == nullptr) return false;

    // Must precede the scoring: phases A1 and A2 give a bonus to whichever card stands last.
    CardSort(*hand);
    for (const Card_I& card : *hand) {
        if (card.card_number >= 0 && card.card_number < static_cast<int>(rankCount_.size())) {
            ++rankCount_[static_cast<std::size_t>(card.card_number)];
        }
    }
    return true;
}

void AI::CardSort(std::vector<Card_I>& target) const {
    // One implementation of the computer order: the rules engine's, which the table also shows.
    Card_ctrl.CardSortNpc(target);
}

// The record is cleared first, so an invalid seat returns kNoCard rather than the previous answer.
// Any status other than AtkRound is handled as a defence. The phase only fills the candidate list;
// Pick then settles the choice.
Card_I AI::AI_Judge(int ply) {
    decision_.Clear();
    decision_.seat = static_cast<Seat>(ply);
    if (!Initialized(ply)) return decision_.chosen;

    const bool attacking = Status_ == RoundStatus::AtkRound;
    leading_ = attacking && Desk_Atk.empty();
    if (!Card_ctrl.DrawPile.empty()) {
        attacking ? AttackA1() : DefendD1();
    } else if (player_Gaming().size() >= 3) {
        attacking ? AttackA2() : DefendD2();
    } else {
        attacking ? AttackA3() : DefendD3();
    }
    return Pick();
}

AIDecision AI::Explain(int ply) {
    AI_Judge(ply);
    return decision_;
}

// ---- Candidate list ------------------------------------------------------------------------

void AI::Offer(const Card_I& card, AIScoreKind kind, float score) {
    decision_.scores.push_back({card, kind, score});
    CompareWithHighScore(card, score);
}

// Scores 3, 5, 5, 4 in turn leave the two cards with 5: the first 5 drops the 3, the second joins,
// and the 4 changes nothing.
void AI::CompareWithHighScore(const Card_I& card, float score) {
    // The best starts at 0, so only a card scoring above 0 can ever be a candidate.
    if (score > decision_.bestScore) {
        decision_.candidates.clear();
        decision_.candidates.push_back(card);
        decision_.bestScore = score;
    } else if (score == decision_.bestScore && score > 0.0f) {
        // Without the test for above 0, a card scoring exactly 0 would tie with the starting best
        // and be played instead of a pass or take.
        decision_.candidates.push_back(card);
    }
}

// A random number is drawn only for a real tie. Drawing one for a single candidate too would shift
// every later result of the same random sequence.
Card_I AI::Pick() {
    const std::vector<Card_I>& candidates = decision_.candidates;
    if (candidates.size() == 1) {
        decision_.chosen = candidates.front();
    } else if (!candidates.empty()) {
        decision_.chosen = candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    } else {
        decision_.chosen = kNoCard;
    }
    return decision_.chosen;
}

// ---- Attack phases -------------------------------------------------------------------------

void AI::AttackA1() {
    decision_.phase = AIPhase::A1;
    const std::vector<Card_I>& hand = *handcard_;
    const std::size_t size = hand.size();

    // With take_flag set, the distance from the defender is ignored. Otherwise position 1 earns
    // the most, 3 and 5 earn 2, and 2 and 4 earn nothing.
    float position = 0.0f;
    if (Bout().take_flag) {
        position = 1.0f;
    } else {
        const int p = AttackPosition();
        if (p == 1) position = 10.0f + static_cast<float>(LowTableCards());
        else if (p >= 3) position = (p % 2 == 1) ? 2.0f : 0.0f;
    }
    // Joining an attack from position 3 with ten cards gives 0 + 1 + 2 = 3. Leading adds 100,
    // which outweighs the later deductions of 20 and 10 together.
    const float base = (leading_ ? 100.0f : 0.0f) + (size >= 10 ? 1.0f : 0.0f) + position;
    decision_.base = base;

    const bool caution = TransferCaution();
    for (std::size_t i = 0; i < size; ++i) {
        const Card_I& card = hand[i];
        float s = base;
        if (!Card_ctrl.AtkJudge(card)) {
            s -= 200.0f;
        } else {
            // When joining, this usually pushes the card below 0, so the seat passes; a leading
            // seat still has its 100 and merely prefers other cards.
            if (caution && !TransferAdvancedJugde(card)) s -= 20.0f;
            if (i + 1 == size) s += 2.0f;
            if (IsTrump(card)) {
                s -= 10.0f;
            } else if (size >= 9) {
                // A single card adds 0, a pair 2 and three of a rank 4, so a large hand sheds its
                // groups first. Trumps are left out.
                s += static_cast<float>(2 * RankCount(card.card_number) - 2);
            }
            s += cardNumberScore(card.card_number, 0);
            if (AI_lvl_ >= 2 && IfSingleCard(card)) s += 2.0f;
        }
        Offer(card, AIScoreKind::Attack, s);
    }
}

// Follows the steps of A1 with other weights: positions 2 and up all earn something, the caution
// deduction is halved, and rank groups count from eight cards.
void AI::AttackA2() {
    decision_.phase = AIPhase::A2;
    const std::vector<Card_I>& hand = *handcard_;
    const std::size_t size = hand.size();

    float position = 0.0f;
    if (Bout().take_flag) {
        position = 2.0f;
    } else {
        const int p = AttackPosition();
        if (p == 1) position = 10.0f + static_cast<float>(LowTableCards());
        else if (p == 2) position = 1.0f;
        else if (p >= 3) position = 3.0f;
    }
    float base = (leading_ ? 100.0f : 0.0f) + position;
    // Large enough to outweigh the caution and trump deductions of 10 each, so a seat that can
    // finish rarely holds back.
    if (ifCanWin()) base += 50.0f;
    decision_.base = base;

    const bool caution = TransferCaution();
    for (std::size_t i = 0; i < size; ++i) {
        const Card_I& card = hand[i];
        float s = base;
        if (caution && !TransferAdvancedJugde(card)) s -= 10.0f;
        if (!Card_ctrl.AtkJudge(card)) {
            // Without low table cards, a leading seat's base can reach 100 + 10 + 50 = 160, so the
            // deduction has to be larger than that to keep an illegal card out of the candidates.
            s -= 200.0f;
        } else {
            if (i + 1 == size) s += 2.0f;
            if (IsTrump(card)) {
                s -= 10.0f;
            } else if (size >= 8) {
                s += static_cast<float>(2 * RankCount(card.card_number) - 2);
            }
            s += cardNumberScore(card.card_number, 0);
            // For a trump this gives back half of the 10 deducted above.
            if (ifCanRemainTrump(card, true)) s += 5.0f;
            if (AI_lvl_ >= 2 && IfSingleCard(card)) s += 2.0f;
        }
        Offer(card, AIScoreKind::Attack, s);
    }
}

// Heads-up, the position plays no part; hand sizes and the table take its place. The scoring looks
// at the defender's actual hand, not at an estimate of it.
void AI::AttackA3() {
    decision_.phase = AIPhase::A3;
    const std::vector<Card_I>& hand = *handcard_;
    const std::vector<Card_I>& defenderHand = DefenderHand();
    const std::size_t size = hand.size();
    const std::size_t defenderSize = defenderHand.size();

    // Joining with four cards against three, with two attack cards on the table, gives 5 + 0 + 2 =
    // 7.
    float base = (defenderSize < size ? 5.0f : 0.0f) + (leading_ ? 100.0f : 0.0f) +
                 static_cast<float>(Desk_Atk.size());
    if (ifCanWin()) base += 50.0f;
    decision_.base = base;

    const bool caution = TransferCaution();
    const int second = hand.empty() ? 0 : Get2ndNumber(hand);
    for (const Card_I& card : hand) {
        float s = base;
        if (caution && !TransferAdvancedJugde(card)) s -= 10.0f;
        if (!Card_ctrl.AtkJudge(card)) {
            s -= 200.0f;
        } else {
            if (IsTrump(card)) {
                // Trumps are held back less than in A1 and A2: against the 1 a non-trump gains,
                // the gap is 3 points below rank 12 and 5 from there on.
                s -= card.card_number < 12 ? 2.0f : 4.0f;
            } else {
                s += 1.0f;
            }
            if (card.card_number == second) s += 1.0f;
            if (RankCount(card.card_number) >= 2) s += 1.0f;
            if (AI_lvl_ >= 2) {
                if (IfSingleCard(card)) s += 2.0f;
                if (ifNoHigherLvlCard(card, defenderHand)) s += 2.0f;
            }
            // Never combines with the 5 in the base, which needs a defender holding fewer cards
            // than this seat.
            if (defenderSize >= size && ifCanRemainTrump(card, true)) s += 10.0f;
        }
        Offer(card, AIScoreKind::Attack, s);
    }
}

// Does not depend on the card, so each attack phase asks once before its loop. At level 0 the risk
// of a transfer is ignored.
bool AI::TransferCaution() const {
    return AI_lvl_ >= 1 && setting.Transfer.IsOn() && Bout().Combo;
}

}  // namespace tolvar
