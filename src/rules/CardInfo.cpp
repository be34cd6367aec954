// CardInfo: construction, options, deck facts, the deck and trump choice, dealing and drawing.
// Hand orders are in CardInfo_Sort.cpp, bout moves in CardInfo_Moves.cpp, bout-state
// judgements in CardInfo_Bout.cpp.
//
// Every random step here follows one fixed sequence of Random::Range calls: the same seed and
// options must give the same deal, so none of them may be reordered or "simplified".

#include "rules/CardInfo.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace tolvar {

namespace {

bool ValidDeckOption(int deckOption) { return deckOption >= 0 && deckOption <= 5; }

}  // namespace

CardInfo::CardInfo(Setting& setting_, IDrawCardAnimation* cardInteraction)
    : setting(setting_), Card_Interaction(cardInteraction) {
    for (std::vector<Card_I>* list : {&Player, &Npc_1, &Npc_2, &Npc_3, &Npc_4, &Npc_5, &Desk_Atk,
                                      &Desk_Def, &DrawPile, &DiscardPile}) {
        list->reserve(kListCapacity);
    }
}

// ---- Deck facts ----------------------------------------------------------------------------

int CardInfo::DeckCardCount(int deckOption) {
    if (!ValidDeckOption(deckOption)) deckOption = 1;
    static constexpr int kPerPack[3] = {24, 36, 52};
    return kPerPack[deckOption % 3] * DeckPackCount(deckOption);
}

int CardInfo::DeckPackCount(int deckOption) {
    if (!ValidDeckOption(deckOption)) deckOption = 1;
    return deckOption >= 3 ? 2 : 1;
}

int CardInfo::DeckLowestRank(int deckOption) {
    if (!ValidDeckOption(deckOption)) deckOption = 1;
    static constexpr int kLowest[3] = {9, 6, 2};
    return kLowest[deckOption % 3];
}

// ---- Options -------------------------------------------------------------------------------

void CardInfo::GetSetting() {
    playerLuck = setting.PlayerLuck.TempData();
    deck = setting.Deck.TempData();
    if (!ValidDeckOption(deck)) {
        // The store is outside input: a value no deck matches falls back to the default deck
        // rather than building a deck of unknown size.
        Log::Warning("Deck option " + std::to_string(deck) + " out of range, using 1");
        deck = 1;
    }
    TrumpAlwaysDiamond = setting.TrumpAlwaysDiamond.IsOn();
    IfTrumpIsSpades = setting.IfTrumpIsSpades.TempData();
    AceCantDetermine = setting.AceCantDetermine.IsOn();
    SpadesBySpades = setting.SpadesBySpades.IsOn();
    trumpSorting = setting.TrumpsSorting.TempData();
    basicalSorting = setting.BasicalSorting.TempData();
}

// ---- Deck and trump ------------------------------------------------------------------------

void CardInfo::SetUp() {
    for (std::vector<Card_I>* list : {&Player, &Npc_1, &Npc_2, &Npc_3, &Npc_4, &Npc_5, &Desk_Atk,
                                      &Desk_Def, &DrawPile, &DiscardPile}) {
        list->clear();
    }
    trumpSuit = CardSuit::empty;

    // Suit by position within each rank: club, diamond, heart, spade.
    static constexpr CardSuit kBuildSuits[4] = {CardSuit::Club, CardSuit::Diamond, CardSuit::Heart,
                                                CardSuit::Spade};
    const int perPack = DeckCardCount(deck) / DeckPackCount(deck);
    const int lowest = DeckLowestRank(deck);
    for (int pack = 0; pack < DeckPackCount(deck); ++pack) {
        for (int i = 0; i < perPack; ++i) {
            DrawPile.push_back(Card_I{lowest + i / 4, kBuildSuits[i % 4], pack});
        }
    }

    ShuffleDrawPile();
    ChooseTrump();
}

void CardInfo::ShuffleDrawPile() {
    // Every position swaps with any position, the whole range each time. This is not the
    // shrinking-range shuffle on purpose: the deal of a given seed depends on this exact sequence.
    const int n = static_cast<int>(DrawPile.size());
    for (int i = 0; i < n; ++i) {
        const int j = Random::Range(0, n);
        std::swap(DrawPile[static_cast<std::size_t>(i)], DrawPile[static_cast<std::size_t>(j)]);
    }
}

void CardInfo::SwapBottom() {
    const int n = static_cast<int>(DrawPile.size());
    if (n == 0) return;
    const int j = Random::Range(0, n);
    std::swap(DrawPile.back(), DrawPile[static_cast<std::size_t>(j)]);
}

void CardInfo::ChooseTrump() {
    if (DrawPile.empty()) {
        trumpSuit = CardSuit::empty;
        return;
    }
    if (TrumpAlwaysDiamond) {
        // The pile stays as dealt: the bottom card is an ordinary card of any suit.
        trumpSuit = CardSuit::Diamond;
        return;
    }
    if (!SpadesBySpades) {
        SwapBottom();
        trumpSuit = DrawPile.back().card_suit;
        return;
    }
    if (IfTrumpIsSpades == 0) {
        // Spades may never be trump here, so they are never turned up (nor aces, when asked).
        do {
            SwapBottom();
        } while (DrawPile.back().card_suit == CardSuit::Spade ||
                 (AceCantDetermine && DrawPile.back().card_number == 14));
        trumpSuit = DrawPile.back().card_suit;
        return;
    }
    if (AceCantDetermine) {
        while (DrawPile.back().card_number == 14) SwapBottom();
    }
    // A turned-up spade makes the game trumpless instead.
    trumpSuit = DrawPile.back().card_suit == CardSuit::Spade ? CardSuit::empty
                                                              : DrawPile.back().card_suit;
}

// ---- Hands ---------------------------------------------------------------------------------

std::vector<Card_I>* CardInfo::GetPlayer(int plyNumber) {
    return const_cast<std::vector<Card_I>*>(std::as_const(*this).GetPlayer(plyNumber));
}

const std::vector<Card_I>* CardInfo::GetPlayer(int plyNumber) const {
    switch (plyNumber) {
        case 0: return &Player;
        case 1: return &Npc_1;
        case 2: return &Npc_2;
        case 3: return &Npc_3;
        case 4: return &Npc_4;
        case 5: return &Npc_5;
        default:
            Log::Error("对象数值超出阈值");
            return nullptr;
    }
}

int CardInfo::HandSize(Seat seat) const {
    const std::vector<Card_I>* hand = GetPlayer(seat);
    return hand == nullptr ? 0 : static_cast<int>(hand->size());
}

void CardInfo::CardListCopy(std::vector<Card_I>& target, const std::vector<Card_I>& input) {
    if (&target == &input) return;  // clearing first would empty both
    target.clear();
    target.insert(target.end(), input.begin(), input.end());
}

// ---- Drawing -------------------------------------------------------------------------------

void CardInfo::ReportDraw(int ply, const Card_I& card) {
    if (Card_Interaction == nullptr) return;
    if (ply == 0) {
        Card_Interaction->AddPlayerDrawCardAnimation(card);
    } else {
        Card_Interaction->AddNpcDrawCardAnimation(card, static_cast<Seat>(ply));
    }
}

void CardInfo::DrawOne(int ply, std::vector<Card_I>& hand) {
    if (DrawPile.empty()) return;
    const Card_I card = DrawPile.front();
    hand.push_back(card);
    DrawPile.erase(DrawPile.begin());
    if (ply == 0) CardSort(0);
    ReportDraw(ply, card);
}

void CardInfo::DrawCard(int ply, int cnt) {
    std::vector<Card_I>* hand = GetPlayer(ply);
    if (hand == nullptr) return;
    const int count = std::min(cnt, static_cast<int>(DrawPile.size()));
    for (int i = 0; i < count; ++i) DrawOne(ply, *hand);
}

void CardInfo::DrawCard(int ply) {
    std::vector<Card_I>* hand = GetPlayer(ply);
    if (hand == nullptr) return;
    const int held = static_cast<int>(hand->size());
    if (held >= kFullHand) return;
    DrawCard(ply, kFullHand - held);
}

void CardInfo::ApplyLuckBias() {
    const int s = static_cast<int>(DrawPile.size());
    if (s < 2) return;
    if (playerLuck == 0) {
        // Steer a trump away: it goes just above the turned-up card.
        if (IsTrump(DrawPile.front())) std::swap(DrawPile.front(), DrawPile[static_cast<std::size_t>(s - 2)]);
    } else if (playerLuck == 2) {
        // Steer a trump in: a non-trump top trades places with a random card below it; with two
        // cards left that is the turned-up card.
        if (!IsTrump(DrawPile.front())) {
            const int j = Random::Range(1, s - 1);
            std::swap(DrawPile.front(), DrawPile[static_cast<std::size_t>(j)]);
        }
    }
}

void CardInfo::PlayerDrawCard(int cnt) {
    const int count = std::min(cnt, static_cast<int>(DrawPile.size()));
    for (int i = 0; i < count; ++i) {
        ApplyLuckBias();
        DrawOne(0, Player);
    }
}

void CardInfo::BeginingDrawCard(const std::vector<Seat>& player_gaming) {
    const int n = static_cast<int>(player_gaming.size());
    if (n == 0 || DrawPile.empty()) return;

    // 1. The seat that receives the first card.
    const int k = Random::Range(0, n);

    // 2. A trump of random rank (a random suit when there is no trump), never the turned-up card.
    CardSuit suit = trumpSuit;
    if (suit == CardSuit::empty) {
        static constexpr CardSuit kSuits[4] = {CardSuit::Diamond, CardSuit::Club, CardSuit::Heart,
                                               CardSuit::Spade};
        suit = kSuits[Random::Range(0, 4)];
    }
    const Card_I bottom = DrawPile.back();
    int rank = 0;
    do {
        rank = Random::Range(LowestRank(), 15);
    } while (rank == bottom.card_number && bottom.deck_number == 0);
    const Card_I first{rank, suit, 0};

    // 3. Give it (unsorted: the deal's first card stays where it landed).
    const int firstSeat = static_cast<int>(player_gaming[static_cast<std::size_t>(k)]);
    std::vector<Card_I>* firstHand = GetPlayer(firstSeat);
    const auto inPile = std::find(DrawPile.begin(), DrawPile.end(), first);
    // Only a freshly set-up pile is dealt; a card the pile lacks is not conjured into a hand.
    if (firstHand != nullptr && inPile != DrawPile.end()) {
        firstHand->push_back(first);
        DrawPile.erase(inPile);
        ReportDraw(firstSeat, first);
    }

    // 4. One card at a time round the table, starting after that seat.
    const int total = kFullHand * n - 1;
    for (int dealt = 0; dealt < total && !DrawPile.empty(); ++dealt) {
        const int seat = static_cast<int>(player_gaming[static_cast<std::size_t>((k + 1 + dealt) % n)]);
        if (seat == 0) {
            PlayerDrawCard(1);
        } else {
            DrawCard(seat, 1);
        }
    }
}

}  // namespace tolvar
