#pragma once
// The rules engine: owns the ten card lists of a game and every operation on them.
//
// Sections:
//   1. Lists and copied options (public fields; other components keep references to the lists)
//   2. Deck facts
//   3. Deck, trump and drawing (CardInfo.cpp)
//   4. Hand orders and the lowest trump (CardInfo_Sort.cpp)
//   5. Judgements and moves of a bout (CardInfo_Moves.cpp)
//   6. Judgements that read the bout state (CardInfo_Bout.cpp)
//
// Ownership: the lists are created with the object and are never replaced, only cleared and
// refilled; each reserves room for the largest deck so that play never reallocates them and the
// references and iterators others hold stay valid. The object cannot be copied or moved.
//
// Seats are passed as int (0 the human, 1..5 the computer seats) like the rest of the game; the
// Seat overloads forward to them.

#include <cstddef>
#include <vector>

#include "rules/BoutState.h"
#include "rules/Card_I.h"
#include "rules/IDrawCardAnimation.h"
#include "rules/Setting.h"

namespace tolvar {

class CardInfo {
public:
    // The largest deck (two packs of 52): no list can ever hold more.
    static constexpr std::size_t kListCapacity = 104;
    // Hands are filled up to this many cards.
    static constexpr int kFullHand = 6;

    // cardInteraction may be null (nothing is told of draws) and may be set later.
    explicit CardInfo(Setting& setting, IDrawCardAnimation* cardInteraction = nullptr);

    CardInfo(const CardInfo&) = delete;
    CardInfo& operator=(const CardInfo&) = delete;

    // ---- 1. Lists and copied options -----------------------------------------------------------

    Setting& setting;
    // The table presentation, told of every draw. Not owned; may be null.
    IDrawCardAnimation* Card_Interaction = nullptr;

    std::vector<Card_I> Player;  // the human's hand
    std::vector<Card_I> Npc_1;
    std::vector<Card_I> Npc_2;
    std::vector<Card_I> Npc_3;
    std::vector<Card_I> Npc_4;
    std::vector<Card_I> Npc_5;
    // Attack cards of the bout in the order played.
    std::vector<Card_I> Desk_Atk;
    // Invariant: the same length as Desk_Atk; element i beat attack card i, or is kEmptySlot.
    std::vector<Card_I> Desk_Def;
    // Element 0 is the top (drawn first); the last element is the turned-up card, drawn last.
    std::vector<Card_I> DrawPile;
    // Beaten-off cards in the order discarded.
    std::vector<Card_I> DiscardPile;

    // empty between SetUp's clearing and the trump choice, and in a game without trump.
    CardSuit trumpSuit = CardSuit::empty;

    // Copied from the options by GetSetting(); the initial values are the options' defaults.
    int playerLuck = 1;
    int deck = 1;
    bool TrumpAlwaysDiamond = false;
    int IfTrumpIsSpades = 0;
    bool AceCantDetermine = false;
    bool SpadesBySpades = false;
    int trumpSorting = 1;
    int basicalSorting = 1;

    // ---- 2. Deck facts -------------------------------------------------------------------------

    // For Deck option values 0..5 (24, 36, 52 cards; the same as two packs). Any other value is
    // treated as the default deck 1 (36 cards).
    static int DeckCardCount(int deckOption);
    static int DeckPackCount(int deckOption);
    static int DeckLowestRank(int deckOption);
    // Half the cards of the current deck (ifMoreThanHalfDeck).
    int HalfDeck() const { return DeckCardCount(deck) / 2; }
    int LowestRank() const { return DeckLowestRank(deck); }

    // A card is a trump when the game has a trump suit and the card is of it.
    bool IsTrump(const Card_I& card) const {
        return trumpSuit != CardSuit::empty && card.card_suit == trumpSuit;
    }

    // ---- 3. Deck, trump and drawing ------------------------------------------------------------

    // Copies the applied options this object uses. A Deck value outside 0..5 becomes 1.
    void GetSetting();
    // Clears all ten lists, builds and shuffles the deck and chooses the trump.
    void SetUp();
    // The first deal to the seats of player_gaming (table order): a random trump to a random
    // seat, then one card at a time round the table until every seat holds six or the pile is out.
    void BeginingDrawCard(const std::vector<Seat>& player_gaming);

    // The hand of seat 0..5; any other seat logs and yields null.
    std::vector<Card_I>* GetPlayer(int plyNumber);
    const std::vector<Card_I>* GetPlayer(int plyNumber) const;
    std::vector<Card_I>* GetPlayer(Seat ply) { return GetPlayer(static_cast<int>(ply)); }
    const std::vector<Card_I>* GetPlayer(Seat ply) const { return GetPlayer(static_cast<int>(ply)); }

    // Seat ply draws min(cnt, pile) cards from the top, one at a time.
    void DrawCard(int ply, int cnt);
    // Seat ply draws up to a hand of six.
    void DrawCard(int ply);
    // The human draws min(cnt, pile) cards with the PlayerLuck bias before each (first deal only).
    void PlayerDrawCard(int cnt);
    void DrawCard(Seat ply, int cnt) { DrawCard(static_cast<int>(ply), cnt); }
    void DrawCard(Seat ply) { DrawCard(static_cast<int>(ply)); }

    // Clears target and appends input in order; target stays the same list object.
    static void CardListCopy(std::vector<Card_I>& target, const std::vector<Card_I>& input);

    // ---- 4. Hand orders and the lowest trump ---------------------------------------------------

    // Seat 0: the human order of the sorting options; seats 1..5: the computer order.
    void CardSort(int ply);
    void CardSort(Seat ply) { CardSort(static_cast<int>(ply)); }
    // The two orders applied to any list (the opponents sort their hand with the computer order).
    void CardSortPlayer(std::vector<Card_I>& cards) const;
    void CardSortNpc(std::vector<Card_I>& cards) const;
    // The human order's score of one card (higher comes first); no log.
    int PlayerSortScore(const Card_I& card) const;

    // Position in player_gaming of the seat holding the lowest trump (the seat met first on a
    // tie); 0 when nobody holds a trump.
    int GetMinTrumpSuitPlayer(const std::vector<Seat>& player_gaming) const;

    // ---- 5. Judgements and moves of a bout -----------------------------------------------------

    // Elements of Desk_Def holding a card.
    int BeatenCount() const;
    // Attack cards not beaten yet.
    int UnbeatenCount() const;
    // Index of the first empty slot of Desk_Def, or -1.
    int FirstUnbeatenIndex() const;

    // Does defCard beat atkCard (trump, suit and SpadesBySpades rules)?
    bool DefJudge(const Card_I& defCard, const Card_I& atkCard) const;
    // Against the first unbeaten attack card; false when everything is beaten.
    bool DefJudge(const Card_I& card) const;
    // Against at least one unbeaten attack card.
    bool DefJudgeAll(const Card_I& card) const;
    // The unbeaten attack cards that defCard beats, in table order.
    std::vector<Card_I> SelectCardToDefend(const Card_I& defCard) const;
    // Any card on an empty table; otherwise its rank must be on the table (either row).
    bool AtkJudge(const Card_I& card) const;
    // The card's rank equals the first attack card's; false on an empty table.
    bool TransferJudge(const Card_I& card) const;
    // More than five attack cards.
    bool ifAtkDeskFull() const;
    // The draw pile and seat ply's hand are both empty: the seat is out of the game.
    bool PlayerWinJudge(int ply) const;
    bool PlayerWinJudge(Seat ply) const { return PlayerWinJudge(static_cast<int>(ply)); }
    // Two or more trumps in the human's hand.
    bool ifMoreThanOneTrump() const;
    // The human holds at least half the deck.
    bool ifMoreThanHalfDeck() const;

    // Moves return false and change nothing when the card is refused. Besides the rule each
    // states, a card that is not in the seat's hand, a seat outside 0..5 and (for Defend) a
    // slot that is not empty are refused, so a bad call can never duplicate or lose a card.
    bool Attack(int ply, const Card_I& card);
    // Beats the first unbeaten attack card.
    bool Defend(int ply, const Card_I& card);
    // Beats atkCard.
    bool Defend(int ply, const Card_I& card, const Card_I& atkCard);
    bool Transfer(int ply, const Card_I& card);
    // The table to the discard pile: attack cards in order, then the defence cards in order.
    void DisCard();
    // The table into seat ply's hand in the same order; the human's hand is then sorted.
    void FeedBackCard(int ply);

    bool Attack(Seat ply, const Card_I& card) { return Attack(static_cast<int>(ply), card); }
    bool Defend(Seat ply, const Card_I& card) { return Defend(static_cast<int>(ply), card); }
    bool Defend(Seat ply, const Card_I& card, const Card_I& atkCard) {
        return Defend(static_cast<int>(ply), card, atkCard);
    }
    bool Transfer(Seat ply, const Card_I& card) { return Transfer(static_cast<int>(ply), card); }
    void FeedBackCard(Seat ply) { FeedBackCard(static_cast<int>(ply)); }

    // ---- 6. Judgements that read the bout state ------------------------------------------------
    // Options are read live from setting (their applied values).

    // Transfers allowed in this bout: option Transfer on, and not the first bout unless
    // FirstTurnTransfer is on. The round controller stores it in bout.transfer every frame.
    bool TransferAllowed(const BoutState& bout) const;
    // Attack gate: one more attack card fits while unbeaten < the defender's hand.
    bool AttackGate(const BoutState& bout) const;
    // A table limit has been reached (six attack cards with MaximumOfAtk, five in the first bout
    // with FirstTurnAtkLimit).
    bool ifAtkLimitReached(const BoutState& bout) const;
    // The defender may transfer now (uses bout.transfer).
    bool ifDefenderCanTransfer(const BoutState& bout) const;
    // card would be accepted as a transfer now: transfers allowed, two or more seats, nothing
    // beaten, ifDefenderCanTransfer and TransferJudge.
    bool TransferAccepted(const BoutState& bout, const Card_I& card) const;
    // The bout is over.
    bool ifEndingRound(const BoutState& bout) const;
    // The human's playable cards, in hand order: attack cards when ifAtk, else the cards that
    // beat some unbeaten card or would be accepted as a transfer. The out form clears and fills
    // out, so a caller polling every frame allocates nothing.
    void GetPlayableCard(const BoutState& bout, bool ifAtk, std::vector<Card_I>& out) const;
    std::vector<Card_I> GetPlayableCard(const BoutState& bout, bool ifAtk) const;

private:
    // One card from the top of DrawPile into seat ply's hand, with the sort and the report.
    void DrawOne(int ply, std::vector<Card_I>& hand);
    // The PlayerLuck step before one of the human's draws.
    void ApplyLuckBias();
    void ShuffleDrawPile();
    void ChooseTrump();
    void SwapBottom();
    void ReportDraw(int ply, const Card_I& card);
    int HandSize(Seat seat) const;
};

}  // namespace tolvar
