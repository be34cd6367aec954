/*
 * Builds one trace line by appending text in place, so a caller starts a line with Begin, adds
 * fields and closes it with End. The field writers go through Key, which puts a comma first, so
 * they work only after an earlier member of the same object. State and Explain open and close
 * their own nested object and leave the outer one open. Nothing here clears the buffer or escapes
 * text, so names passed in must need no escaping.
 */
#include "TraceJson.h"

#include <cstdio>

#include "rules/BoutState.h"

namespace tolvar::trace {

namespace {
// Indexed by the integer value of the suit, so the order must agree with the enum and with
// TrumpName; the fifth entry stands in for a value outside 0..3.
constexpr char kSuitLetters[5] = {'d', 'h', 's', 'c', '?'};

void AppendInt(std::string& out, long long value) {
    // The longest long long takes 20 characters with its sign, plus the terminating null, so 24
    // always fits.
    char buffer[24];
    const int n = std::snprintf(buffer, sizeof buffer, "%lld", value);
    out.append(buffer, static_cast<std::size_t>(n));
}
}  // namespace

// A card number of 0 gives just the two quotes, which keeps an empty slot's place in a list. Spade
// 12 of deck 0 becomes "s12"; diamond 9 of deck 1 becomes "d9:1".
void AppendCard(std::string& out, const Card_I& card) {
    out += '"';
    if (card.card_number != 0) {
        const int suit = static_cast<int>(card.card_suit);
        out += kSuitLetters[suit >= 0 && suit < 4 ? suit : 4];
        AppendInt(out, card.card_number);
        if (card.deck_number != 0) {
            out += ':';
            AppendInt(out, card.deck_number);
        }
    }
    out += '"';
}

void AppendCards(std::string& out, const std::vector<Card_I>& cards) {
    out += '[';
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i != 0) out += ',';
        AppendCard(out, cards[i]);
    }
    out += ']';
}

const char* TrumpName(CardSuit suit) {
    switch (suit) {
        case CardSuit::Diamond: return "d";
        case CardSuit::Heart: return "h";
        case CardSuit::Spade: return "s";
        case CardSuit::Club: return "c";
        default: return "-";
    }
}

int SeatNumber(Seat seat) {
    const int n = static_cast<int>(seat);
    return n >= 0 && n <= 5 ? n : -1;
}

void Begin(std::string& out, const char* ev) {
    out += "{\"ev\":\"";
    out += ev;
    out += '"';
}

void Key(std::string& out, const char* key) {
    out += ",\"";
    out += key;
    out += "\":";
}

void Int(std::string& out, const char* key, long long value) {
    Key(out, key);
    AppendInt(out, value);
}

void Bool(std::string& out, const char* key, bool value) {
    Key(out, key);
    out += value ? "true" : "false";
}

void CardField(std::string& out, const char* key, const Card_I& card) {
    Key(out, key);
    AppendCard(out, card);
}

void State(std::string& out, const CardInfo& cards, const BoutState& bout) {
    Key(out, "state");
    // The first member is written by hand because Key would put a comma right after the brace.
    out += "{\"hands\":[";
    for (int seat = 0; seat < 6; ++seat) {
        if (seat != 0) out += ',';
        AppendCards(out, *cards.GetPlayer(seat));
    }
    out += "],\"atk\":";
    AppendCards(out, cards.Desk_Atk);
    out += ",\"def\":";
    AppendCards(out, cards.Desk_Def);
    out += ",\"pile\":";
    AppendCards(out, cards.DrawPile);
    out += ",\"discard\":";
    AppendCards(out, cards.DiscardPile);
    out += ",\"trump\":\"";
    out += TrumpName(cards.trumpSuit);
    out += "\",\"gaming\":[";
    for (std::size_t i = 0; i < bout.Player_Gaming.size(); ++i) {
        if (i != 0) out += ',';
        AppendInt(out, SeatNumber(bout.Player_Gaming[i]));
    }
    out += ']';
    Int(out, "attacker", SeatNumber(bout.Attacker));
    Int(out, "defender", SeatNumber(bout.Defender));
    Bool(out, "take", bout.take_flag);
    Bool(out, "combo", bout.Combo);
    Int(out, "passes", bout.passflag_count);
    Bool(out, "first", bout.firstRound);
    Bool(out, "transfer", bout.transfer);
    out += '}';
}

void Explain(std::string& out, const AIDecision& decision) {
    // Six significant digits with sign, point and exponent, as in -1.23457e+38, stay well below 32
    // characters.
    char buffer[32];
    auto number = [&](float value) {
        const int n = std::snprintf(buffer, sizeof buffer, "%.6g", static_cast<double>(value));
        out.append(buffer, static_cast<std::size_t>(n));
    };
    Key(out, "explain");
    out += "{\"phase\":\"";
    out += AIDecision::PhaseName(decision.phase);
    out += "\",\"base\":";
    number(decision.base);
    Bool(out, "simulated", decision.simulated);
    Bool(out, "covered", decision.simulationCovered);
    out += ",\"scores\":[";
    for (std::size_t i = 0; i < decision.scores.size(); ++i) {
        const AIDecision::CardScore& entry = decision.scores[i];
        if (i != 0) out += ',';
        out += "{\"card\":";
        AppendCard(out, entry.card);
        out += ",\"kind\":\"";
        out += AIDecision::KindName(entry.kind);
        out += "\",\"score\":";
        number(entry.score);
        out += '}';
    }
    out += "],\"best\":";
    number(decision.bestScore);
    out += '}';
}

// Closes only the object Begin opened; the newline makes each event one line.
void End(std::string& out) { out += "}\n"; }

}  // namespace tolvar::trace
