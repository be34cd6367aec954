#pragma once
// The pieces of the game trace's JSON lines, appended to one reused text buffer. Written by hand
// rather than through a JSON library's document type: every value is a small integer, a bool or
// a card string of our own alphabet, so no escaping is needed, and building a document tree per
// move would cost more than the game itself.

#include <string>
#include <vector>

#include "opponents/AIDecision.h"
#include "rules/CardInfo.h"
#include "rules/Card_I.h"

namespace tolvar {

struct BoutState;

namespace trace {

// "s12", "h14", "d9:1"; "" for an empty defence slot.
void AppendCard(std::string& out, const Card_I& card);
void AppendCards(std::string& out, const std::vector<Card_I>& cards);
// "d", "h", "s", "c", or "-" without trump.
const char* TrumpName(CardSuit suit);
// 0..5, or -1 for no seat.
int SeatNumber(Seat seat);
// {"ev":"<name>"  (the object is left open).
void Begin(std::string& out, const char* ev);
void Key(std::string& out, const char* key);
void Int(std::string& out, const char* key, long long value);
void Bool(std::string& out, const char* key, bool value);
void CardField(std::string& out, const char* key, const Card_I& card);
// ,"state":{...}: the whole game state as the lists and the bout hold it now.
void State(std::string& out, const CardInfo& cards, const BoutState& bout);
// ,"explain":{...}: the opponent's record of the decision.
void Explain(std::string& out, const AIDecision& decision);
// Closes the object and ends the line.
void End(std::string& out);

}  // namespace trace
}  // namespace tolvar
