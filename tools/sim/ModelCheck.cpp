/*
 * Cross-checks the fast model at each decision and then lets the real opponent decide. TryJudge
 * imports the live game into now_, compares it with shadow_, the position the model reached by
 * itself from the previous answer, and compares the legal moves with those of the rules engine.
 * The answer is then applied to a copy of now_, which becomes the next shadow_. Differences are
 * only counted, so a mismatch never changes what is played.
 */
#include "ModelCheck.h"

#include <sstream>

#include "opponents/AI.h"
#include "rules/CardInfo.h"

namespace tolvar {

ModelCheck::ModelCheck(const CardInfo& cards, const IRoundView& round, AI& ai)
    : cards_(cards), round_(round), ai_(ai) {}

// Takes the counter by reference so both kinds of mismatch share one first message; later ones add
// to the count but do not replace it.
void ModelCheck::Mismatch(long long& counter, const std::string& what) {
    ++counter;
    if (firstMismatch.empty()) firstMismatch = what;
}

std::string ModelCheck::Describe(const FastModel& m) const {
    std::ostringstream out;
    out << "phase " << static_cast<int>(m.phase) << " atk " << int(m.attacker) << " def " << int(m.defender)
        << " seats " << int(m.seatCount) << " table " << int(m.atkCount) << "/" << int(m.beaten) << " pile "
        << m.PileSize() << " take " << m.take << " combo " << m.combo << " passes " << m.passCount << " hands";
    for (int s = 0; s < FastModel::kSeats; ++s) out << " " << m.HandSize(s);
    return out.str();
}

bool ModelCheck::TryJudge(Seat seat, Card_I& card) {
    const BoutState& bout = round_.GetBout();
    const RoundStatus state = round_.GetRoundState();
    const int s = static_cast<int>(seat);
    // Every path ends here, even when a check fails, so the game goes on. A seat outside 0..5 or
    // without an entry in inner gets the standard AI, which always has an answer.
    const auto ask = [&]() {
        IOpponent* other = s >= 0 && s < 6 ? inner[static_cast<std::size_t>(s)] : nullptr;
        if (other != nullptr) return other->TryJudge(seat, card);
        card = ai_.AI_Judge(seat);
        return true;
    };
    // A defender that has already taken is asked again only when the controller runs fast
    // forward; its answer is not used.
    if (state == RoundStatus::DefRound && bout.take_flag) return ask();

    rules_.Load(cards_);
    ++positions;
    if (!now_.Import(cards_, bout, state, rules_)) {
        Mismatch(legalMismatches, "the position could not be read");
        haveShadow_ = false;
        return ask();
    }
    // The model must agree on who decides before its moves can be compared; otherwise the shadow
    // is dropped, and following restarts from a later decision.
    if (now_.Over() || now_.Actor() != s) {
        Mismatch(legalMismatches, "the model has seat " + std::to_string(now_.Actor()) + " deciding, not " +
                                      std::to_string(s) + ": " + Describe(now_));
        haveShadow_ = false;
        return ask();
    }
    // A shadow that waits on seat 0 has not been given that seat's move, so it cannot be expected
    // to match the position read now.
    if (haveShadow_ && !shadow_.Over() && shadow_.Actor() != 0) {
        ++followed;
        if (!shadow_.SamePosition(now_)) {
            Mismatch(positionMismatches, "followed " + Describe(shadow_) + " | read " + Describe(now_));
        }
    }

    // The legal moves, the model's against the rules engine's.
    FastModel::Move moves[FastModel::kMaxMoves];
    const int n = now_.LegalMoves(moves);
    const std::vector<Card_I>& hand = *cards_.GetPlayer(s);
    int expected = 0;
    for (const Card_I& c : hand) {
        FastModel::MoveKind kind;
        // The expected kind follows the order of these tests: a defender's card that is accepted
        // as a transfer is expected as a Transfer, even if it would beat the attack card too.
        if (state == RoundStatus::AtkRound) {
            if (!cards_.AtkJudge(c)) continue;
            kind = FastModel::MoveKind::Attack;
        } else if (cards_.TransferAccepted(bout, c)) {
            kind = FastModel::MoveKind::Transfer;
        } else if (cards_.DefJudge(c)) {
            kind = FastModel::MoveKind::Defend;
        } else {
            continue;
        }
        ++expected;
        FastModel::Move m;
        // Each playable card must map to a model move of the same kind; the count below then
        // catches surplus moves in the model.
        if (!now_.MoveForCard(FastCardSet::Id(c), m) || m.kind != kind) {
            Mismatch(legalMismatches, "card " + std::to_string(c.card_number) + "/" +
                                          std::to_string(static_cast<int>(c.card_suit)) + " kind " +
                                          std::to_string(static_cast<int>(kind)) + ": " + Describe(now_));
        }
    }
    // One extra move stands for taking, or for passing once there are attack cards on the table.
    // With three playable cards an attacker has 4 moves, but 3 on an empty table.
    const bool passOrTake = state == RoundStatus::DefRound || !cards_.Desk_Atk.empty();
    if (n != expected + (passOrTake ? 1 : 0)) {
        Mismatch(legalMismatches, "move count " + std::to_string(n) + " against " + std::to_string(expected) + ": " +
                                      Describe(now_));
    }

    const bool ready = ask();
    // Not ready leaves shadow_ as it was, so the next call for this decision compares against the
    // same followed position again.
    if (!ready) return false;
    FastModel::Move played;
    // Card number 0 is the answer for a pass or a take, which the model knows as kNone.
    const std::uint8_t id = card.card_number == 0 ? FastCardSet::kNone : FastCardSet::Id(card);
    if (now_.MoveForCard(id, played)) {
        shadow_ = now_;
        shadow_.Apply(played);
        haveShadow_ = true;
    } else {
        // Refused by the controller as well (a pass on an empty table): the seat is asked again.
        haveShadow_ = false;
    }
    return true;
}

}  // namespace tolvar
