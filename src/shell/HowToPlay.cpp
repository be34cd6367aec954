/*
 * Turns the applied option values into the rules page and puts values into looked-up texts. Build
 * appends seven sections in a fixed order and lets the options pick between keys or leave a line
 * out; it does no lookup itself. The caller translates a line's key, then hands that text and the
 * line's values to Fill. Keys are views of string constants, so a returned page stays valid after
 * the options change.
 */
#include "shell/HowToPlay.h"

#include <array>

#include "rules/Setting.h"

namespace tolvar {

namespace {

// ---- the keys (English texts, as every key of the game) ----
constexpr std::string_view kTitle = "How to play";

constexpr std::string_view kAimTitle = "The aim";
constexpr std::string_view kAim = "Get rid of all your cards. The last player still holding cards loses.";
constexpr std::string_view kOneOpponent = "You play against one computer opponent.";
constexpr std::string_view kOpponents = "You play against {0} computer opponents.";

constexpr std::string_view kDealTitle = "The deal";
// Indexed by the Deck option, so the order must follow its values 0 to 5: the first three are
// single decks, and entry n + 3 is entry n doubled. Value 4, for example, picks the two decks of
// 36 cards.
constexpr std::array<std::string_view, 6> kDecks{
    "A deck of 24 cards: nine to ace in each suit.",
    "A deck of 36 cards: six to ace in each suit.",
    "A deck of 52 cards: two to ace in each suit.",
    "Two decks of 24 cards: nine to ace, every card twice.",
    "Two decks of 36 cards: six to ace, every card twice.",
    "Two decks of 52 cards: two to ace, every card twice.",
};
constexpr std::string_view kSix = "Everyone is dealt six cards.";
constexpr std::string_view kTrumpTurned = "The bottom card of the draw pile is turned up: its suit is trumps.";
constexpr std::string_view kTrumpDiamonds = "Diamonds are always trumps.";
constexpr std::string_view kNoSpadeTurned = "A spade is never turned up as the trump card.";
constexpr std::string_view kSpadeNoTrump = "If a spade is turned up, the game has no trumps.";
constexpr std::string_view kNoAceTurned = "An ace is never turned up as the trump card.";
constexpr std::string_view kRanks = "Cards rank from low to high: 2 to 10, jack, queen, king, ace.";

constexpr std::string_view kAttackTitle = "Attacking";
constexpr std::string_view kLead = "The attacker leads any card against the next player.";
constexpr std::string_view kAdd = "Then cards of a rank already on the table may be added.";
constexpr std::string_view kEveryoneAdds = "Every other player may add cards.";
constexpr std::string_view kNeighbours = "Only the defender's two neighbours may add cards.";
constexpr std::string_view kNoMoreThanHand = "An attack never has more unbeaten cards than the defender holds.";
constexpr std::string_view kSixMax = "At most six cards make one attack.";
constexpr std::string_view kFiveFirst = "In the first bout, at most five.";
constexpr std::string_view kNothingAfterTake = "Once the defender takes, no more cards may be added.";
constexpr std::string_view kAddAfterTake = "When the defender takes, the attackers may still add cards.";

constexpr std::string_view kDefendTitle = "Defending";
constexpr std::string_view kBeat = "Beat each attack card with a higher card of its suit, or with a trump.";
constexpr std::string_view kSpades = "Spades can only be beaten by higher spades, and spades are never trumps.";
constexpr std::string_view kAllBeaten =
    "When every card is beaten, they are discarded and the defender attacks next.";
constexpr std::string_view kTake = "Or take all the cards on the table; the player after you attacks next.";
constexpr std::string_view kHigher = "A higher card of the same suit";
constexpr std::string_view kTrumpBeats = "Any trump beats a card of another suit";
constexpr std::string_view kSpadeBySpade = "A spade only by a higher spade";

constexpr std::string_view kTransferTitle = "Transferring";
constexpr std::string_view kTransfer =
    "Before beating any card, the defender may add a card of the attacked rank: the next player then "
    "defends against them all.";
constexpr std::string_view kTransferRoom = "The next player must hold more cards than there are on the table.";
constexpr std::string_view kNoFirstTransfer = "Not in the first bout of a game.";
constexpr std::string_view kFirstTransfer = "Allowed from the first bout on.";
constexpr std::string_view kTransferOff = "Transfers are off: beat the cards or take them.";
constexpr std::string_view kSameRank = "Same rank: the attack moves on";

constexpr std::string_view kDrawTitle = "After each bout";
constexpr std::string_view kDrawStandard =
    "Everyone draws back up to six cards in turn, the defender last.";
constexpr std::string_view kDrawEqual =
    "The players draw one card at a time in turn, the defender last, until everyone has six.";
constexpr std::string_view kOut = "When the draw pile is empty, a player who runs out of cards leaves the game.";
constexpr std::string_view kNextAfterLoser = "After a lost game, the player after the loser attacks first.";
constexpr std::string_view kLoserDefends = "After a lost game, the loser defends first.";

constexpr std::string_view kPlayTitle = "Playing";
constexpr std::string_view kMouse = "Drag a card above the line, or click it twice, to play it.";
constexpr std::string_view kKeys =
    "Keyboard: Left and Right choose a card, Return plays it, Tab chooses the attack card to beat, "
    "T transfers, Space takes or passes, Backspace undoes.";
constexpr std::string_view kAutoPass = "When you cannot play, you pass or take automatically.";

// A constant added above has to be entered here by hand, since nothing ties the two together.
// kTitle is listed although Build puts it in no section.
constexpr std::string_view kAll[] = {
    kTitle,        kAimTitle,       kAim,          kOneOpponent,   kOpponents,       kDealTitle,
    kDecks[0],     kDecks[1],       kDecks[2],     kDecks[3],      kDecks[4],        kDecks[5],
    kSix,          kTrumpTurned,    kTrumpDiamonds, kNoSpadeTurned, kSpadeNoTrump,   kNoAceTurned,
    kRanks,        kAttackTitle,    kLead,         kAdd,           kEveryoneAdds,    kNeighbours,
    kNoMoreThanHand, kSixMax,       kFiveFirst,    kNothingAfterTake, kAddAfterTake, kDefendTitle,
    kBeat,         kSpades,         kAllBeaten,    kTake,          kHigher,          kTrumpBeats,
    kSpadeBySpade, kTransferTitle,  kTransfer,     kTransferRoom,  kNoFirstTransfer, kFirstTransfer,
    kTransferOff,  kSameRank,       kDrawTitle,    kDrawStandard,  kDrawEqual,       kOut,
    kNextAfterLoser, kLoserDefends, kPlayTitle,    kMouse,         kKeys,            kAutoPass,
};

// Exactly 1 means on: 0, 2 or a negative value read as off.
bool On(const SettingOption& option) { return option.TempData() == 1; }

}  // namespace

std::span<const std::string_view> HowToPlay::Keys() { return kAll; }

std::vector<HowToPlay::Section> HowToPlay::Build(const Setting& s) {
    std::vector<Section> page;
    const auto line = [](std::string_view key) { return Line{key, {}}; };

    // The options as the rules read them; a value out of range reads as the default.
    const int seats = s.NumberofPlayers.TempData() >= 2 && s.NumberofPlayers.TempData() <= 6
                          ? s.NumberofPlayers.TempData()
                          : s.NumberofPlayers.DefaultValue();
    // The range check keeps the index into kDecks within its six entries: 6 or -1 falls back to
    // the default, which is not checked again and so has to lie in 0 to 5 itself.
    const int deck = s.Deck.TempData() >= 0 && s.Deck.TempData() <= 5 ? s.Deck.TempData() : s.Deck.DefaultValue();
    const bool spades = On(s.SpadesBySpades);

    // emplace_back hands out a reference into the vector, and appending the next section may move
    // the earlier ones. So a section is filled completely before the next is added; aim must not
    // be used once deal exists.
    Section& aim = page.emplace_back(Section{kAimTitle, {line(kAim)}, {}});
    // Two seats get a text of their own because the singular takes no number. With four seats the
    // value is "3", which Fill later puts in place of {0}.
    aim.lines.push_back(seats == 2 ? line(kOneOpponent) : Line{kOpponents, {std::to_string(seats - 1)}});

    Section& deal = page.emplace_back(Section{kDealTitle, {line(kDecks[static_cast<std::size_t>(deck)]), line(kSix)}, {}});
    if (On(s.TrumpAlwaysDiamond)) {
        deal.lines.push_back(line(kTrumpDiamonds));
    } else {
        deal.lines.push_back(line(kTrumpTurned));
        // Both conditions on turned cards depend on the spades option. Here 0 picks the first text
        // and other values the second, unlike On, which looks for 1.
        if (spades) deal.lines.push_back(line(s.IfTrumpIsSpades.TempData() == 0 ? kNoSpadeTurned : kSpadeNoTrump));
        if (spades && On(s.AceCantDetermine)) deal.lines.push_back(line(kNoAceTurned));
    }
    deal.lines.push_back(line(kRanks));

    Section& attack = page.emplace_back(Section{kAttackTitle, {line(kLead), line(kAdd)}, {}});
    // With three seats the defender's two neighbours are all the other players, so the restriction
    // would say nothing and the general line is shown. From four seats on somebody is left out:
    // with five, two of the four others may add.
    attack.lines.push_back(line(On(s.OnlyNeighborsAtk) && seats > 3 ? kNeighbours : kEveryoneAdds));
    attack.lines.push_back(line(kNoMoreThanHand));
    if (On(s.MaximumOfAtk)) attack.lines.push_back(line(kSixMax));
    if (On(s.FirstTurnAtkLimit)) attack.lines.push_back(line(kFiveFirst));
    attack.lines.push_back(line(On(s.NoAttackAfterTake) ? kNothingAfterTake : kAddAfterTake));

    // The pictures use cards every deck has (nine and up); the example trump is diamonds when
    // they always are, else clubs (never spades, which may not be trumps).
    const CardSuit trump = On(s.TrumpAlwaysDiamond) ? CardSuit::Diamond : CardSuit::Club;
    Section& defend = page.emplace_back(Section{kDefendTitle, {line(kBeat)}, {}});
    if (spades) defend.lines.push_back(line(kSpades));
    defend.lines.push_back(line(kAllBeaten));
    defend.lines.push_back(line(kTake));
    // Ranks count on from ten, so 12 is the queen and 14 the ace. The first card is the attack and
    // the second its answer: the nine of hearts falls to the queen.
    defend.pictures.push_back({{9, CardSuit::Heart, 0}, {12, CardSuit::Heart, 0}, kHigher});
    // The lowest rank of the smallest deck beats an ace, which shows that a trump's rank does not
    // matter against another suit. This holds for both example trumps, as neither is hearts.
    defend.pictures.push_back({{14, CardSuit::Heart, 0}, {9, trump, 0}, kTrumpBeats});
    if (spades) defend.pictures.push_back({{10, CardSuit::Spade, 0}, {13, CardSuit::Spade, 0}, kSpadeBySpade});

    // The section is added with the option off as well, so the page keeps its seven sections and
    // the player is told that transfers are off.
    Section& transfer = page.emplace_back(Section{kTransferTitle, {}, {}});
    if (On(s.Transfer)) {
        transfer.lines = {line(kTransfer), line(kTransferRoom), line(On(s.FirstTurnTransfer) ? kFirstTransfer : kNoFirstTransfer)};
        transfer.pictures.push_back({{10, CardSuit::Club, 0}, {10, CardSuit::Heart, 0}, kSameRank});
    } else {
        transfer.lines = {line(kTransferOff)};
    }

    page.push_back(Section{kDrawTitle,
                           {line(s.DealCardsMode.TempData() == 0 ? kDrawStandard : kDrawEqual), line(kOut),
                            line(s.FirstRoundPlayer.TempData() == 0 ? kNextAfterLoser : kLoserDefends)},
                           {}});

    Section& play = page.emplace_back(Section{kPlayTitle, {line(kMouse), line(kKeys)}, {}});
    if (On(s.AutoPass)) play.lines.push_back(line(kAutoPass));
    return page;
}

// Copies the pattern byte by byte and swaps in a value where a complete placeholder stands.
// Inserted text is not scanned again, so a value that itself contains "{0}" comes out as it is.
std::string HowToPlay::Fill(std::string_view pattern, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            const std::size_t close = pattern.find('}', i);
            // The distance to the closing brace allows one or two digits: "{0}" has 2 and "{12}"
            // has 3, while "{}" has 1 and "{123}" has 4, and both of those stay as text.
            if (close != std::string_view::npos && close > i + 1 && close - i <= 3) {
                std::size_t n = 0;
                bool digits = true;
                for (std::size_t k = i + 1; k < close; ++k) {
                    // The number is built up even over a character that is no digit; the unsigned
                    // sum may wrap then, but the flag keeps it from being used.
                    digits = digits && pattern[k] >= '0' && pattern[k] <= '9';
                    n = n * 10 + static_cast<std::size_t>(pattern[k] - '0');
                }
                if (digits && n < values.size()) {
                    out += values[n];
                    i = close;
                    continue;
                }
            }
        }
        // A brace that opens no usable placeholder is copied alone and the scan goes on right
        // behind it, so "{{0}" with the value "3" gives "{3".
        out += pattern[i];
    }
    return out;
}

}  // namespace tolvar
