// The "How to play" page's content for a few option sets: each rule the options change is
// stated the way they set it, and nothing the options turned off is claimed.

#include "shell/HowToPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/PreferenceStore.h"
#include "rules/Setting.h"

namespace tolvar {
namespace {

// Gives each test its own Setting on a new in-memory store. The page is built again from the
// current options on every Texts or Says call, so a test can change an option and ask again
// without any refresh step.
class HowToPlayTest : public ::testing::Test {
protected:
    // Start() runs here so that the options are ready before a test body reads or changes them.
    HowToPlayTest() : setting(store) { setting.Start(); }

    // Every line's text as the page shows it with the keys as their own texts.
    std::vector<std::string> Texts() const {
        // Only the lines of the sections are collected; titles and picture captions are not, so
        // Says cannot find them.
        std::vector<std::string> out;
        for (const HowToPlay::Section& s : HowToPlay::Build(setting)) {
            for (const HowToPlay::Line& l : s.lines) out.push_back(HowToPlay::Fill(l.key, l.values));
        }
        return out;
    }
    // Compares whole lines after their values are filled in, not parts of them. When a line of the
    // page is reworded, the texts expected to be absent must be changed too, since the old wording
    // would be absent in any case.
    bool Says(std::string_view text) const {
        const std::vector<std::string> t = Texts();
        return std::find(t.begin(), t.end(), text) != t.end();
    }

    // Members are built in declaration order and Setting takes the store in its constructor, so
    // the store must come first.
    MemoryPreferenceStore store;
    Setting setting;
};

// No option is touched here, so this test also pins the default values: changing a default in
// Setting changes what these lines must say.
TEST_F(HowToPlayTest, TheDefaultsDescribeTheClassicGame) {
    EXPECT_TRUE(Says("A deck of 36 cards: six to ace in each suit."));
    // The player is not counted among the opponents, so 3 opponents means a table of four.
    EXPECT_TRUE(Says("You play against 3 computer opponents."));
    EXPECT_TRUE(Says("The bottom card of the draw pile is turned up: its suit is trumps."));
    EXPECT_TRUE(Says("At most six cards make one attack."));
    EXPECT_TRUE(Says("Transfers are off: beat the cards or take them."));
    EXPECT_TRUE(Says("Everyone draws back up to six cards in turn, the defender last."));
    EXPECT_TRUE(Says("After a lost game, the loser defends first."));
    EXPECT_FALSE(Says("Spades can only be beaten by higher spades, and spades are never trumps."));
    EXPECT_FALSE(Says("When you cannot play, you pass or take automatically."));
    // Pictures: a higher card of the suit and a trump; no transfer picture with transfers off.
    const auto page = HowToPlay::Build(setting);
    // Summed over all sections, so the check does not depend on which section holds a picture.
    std::size_t pictures = 0;
    for (const auto& s : page) pictures += s.pictures.size();
    EXPECT_EQ(pictures, 2u);
}

// Option sets and what each must make the page say (and not say).
TEST_F(HowToPlayTest, EachOptionSetIsStatedAsItPlays) {
    // `options` points at the options to change and the value for each; `says` lists lines that
    // must appear, and `never` lines that must not. An option absent from `options` has its
    // default value.
    struct Case {
        const char* what;
        std::vector<std::pair<SettingOption*, int>> options;
        std::vector<std::string_view> says;
        std::vector<std::string_view> never;
    };
    // The table's pointers must lead into the same Setting that Texts builds the page from, or
    // applying a value would not change the page.
    Setting& s = setting;
    // Several rows test how options act on each other. With diamonds always trumps no card is
    // turned up to choose the suit, so the ace rule must vanish although its option is on. With
    // three seats both other players are the defender's neighbours, so the neighbours-only option
    // must read as everyone. Two seats give "one computer opponent" in words, while six give 6 - 1
    // = 5 as a number.
    const std::vector<Case> cases = {
        {"two players, two small packs, transfers from the first bout",
         {{&s.NumberofPlayers, 2}, {&s.Deck, 3}, {&s.Transfer, 1}, {&s.FirstTurnTransfer, 1}},
         {"You play against one computer opponent.", "Two decks of 24 cards: nine to ace, every card twice.",
          "Allowed from the first bout on."},
         {"Transfers are off: beat the cards or take them.", "Not in the first bout of a game."}},
        {"transfers, but not in the first bout", {{&s.Transfer, 1}, {&s.FirstTurnTransfer, 0}},
         {"Not in the first bout of a game.", "The next player must hold more cards than there are on the table."},
         {"Allowed from the first bout on."}},
        {"spades by spades, a turned-up spade means no trump, no ace turned up",
         {{&s.SpadesBySpades, 1}, {&s.IfTrumpIsSpades, 1}, {&s.AceCantDetermine, 1}},
         {"Spades can only be beaten by higher spades, and spades are never trumps.",
          "If a spade is turned up, the game has no trumps.", "An ace is never turned up as the trump card."},
         {"A spade is never turned up as the trump card."}},
        {"diamonds always trumps: the spade rules of the turned-up card do not apply",
         {{&s.TrumpAlwaysDiamond, 1}, {&s.SpadesBySpades, 1}, {&s.AceCantDetermine, 1}},
         {"Diamonds are always trumps."},
         {"The bottom card of the draw pile is turned up: its suit is trumps.",
          "An ace is never turned up as the trump card."}},
        {"six seats, neighbours only, limits, nothing after a take, equal drawing, auto-pass",
         {{&s.NumberofPlayers, 6}, {&s.OnlyNeighborsAtk, 1}, {&s.MaximumOfAtk, 0}, {&s.FirstTurnAtkLimit, 1},
          {&s.NoAttackAfterTake, 1}, {&s.DealCardsMode, 1}, {&s.FirstRoundPlayer, 0}, {&s.AutoPass, 1}},
         {"You play against 5 computer opponents.", "Only the defender's two neighbours may add cards.",
          "In the first bout, at most five.", "Once the defender takes, no more cards may be added.",
          "The players draw one card at a time in turn, the defender last, until everyone has six.",
          "After a lost game, the player after the loser attacks first.",
          "When you cannot play, you pass or take automatically."},
         {"At most six cards make one attack.", "Every other player may add cards."}},
        {"neighbours only with three seats is everyone", {{&s.NumberofPlayers, 3}, {&s.OnlyNeighborsAtk, 1}},
         {"Every other player may add cards."}, {"Only the defender's two neighbours may add cards."}},
        {"out-of-range options read as their defaults", {{&s.NumberofPlayers, 9}, {&s.Deck, 17}},
         {"You play against 3 computer opponents.", "A deck of 36 cards: six to ace in each suit."}, {}},
    };
    for (const Case& c : cases) {
        // Every row shares one Setting, so the options are put back first. Otherwise Transfer = 1
        // from the second row would still be on in the rows after it. The reset goes through
        // OptionsList, so an option used in the table has to be in that list.
        for (SettingOption* option : s.OptionsList) option->SetDefult();
        // Values go in as given, even those out of range: the last row applies 9 players and deck
        // 17 and expects the page to show 4 seats and 36 cards.
        for (auto [option, value] : c.options) option->Apply(value);
        for (std::string_view text : c.says) EXPECT_TRUE(Says(text)) << c.what << ": missing \"" << text << "\"";
        for (std::string_view text : c.never) EXPECT_FALSE(Says(text)) << c.what << ": says \"" << text << "\"";
    }
}

// Compares the keys the page really uses with the list from Keys(), so a title, line or caption
// added to the page without being listed fails here.
TEST_F(HowToPlayTest, EveryKeyIsListedAndEveryPictureUsesCardsOfTheSmallestDeck) {
    const auto keys = HowToPlay::Keys();
    const auto listed = [&](std::string_view key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); };
    // Transfers must be on in some pass, because the transfer picture is left out when they are
    // off. The other options keep their defaults in all four passes.
    for (int transfer : {0, 1}) {
        for (int spades : {0, 1}) {
            setting.Transfer.Apply(transfer);
            setting.SpadesBySpades.Apply(spades);
            for (const HowToPlay::Section& s : HowToPlay::Build(setting)) {
                EXPECT_TRUE(listed(s.title)) << s.title;
                for (const auto& l : s.lines) EXPECT_TRUE(listed(l.key)) << l.key;
                for (const auto& p : s.pictures) {
                    EXPECT_TRUE(listed(p.caption)) << p.caption;
                    // The smallest deck runs from nine to ace, so a lower number would picture a
                    // card that some games do not contain.
                    EXPECT_GE(p.table.card_number, 9);
                    EXPECT_GE(p.answer.card_number, 9);
                }
            }
        }
    }
    // adjacent_find compares only neighbours, so the keys are sorted first to bring equal ones
    // together. The copy leaves the order of the original list alone.
    std::vector<std::string_view> sorted(keys.begin(), keys.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a key listed twice";
}

TEST(HowToPlayFillTest, PutsValuesIntoTheirPatterns) {
    EXPECT_EQ(HowToPlay::Fill("You play against {0} computer opponents.", {"4"}),
              "You play against 4 computer opponents.");
    // The number in the braces picks the value, not its place in the text: {1} takes "b" although
    // it comes first. Translations can therefore reorder the placeholders.
    EXPECT_EQ(HowToPlay::Fill("{1} of {0}", {"a", "b"}), "b of a");
    // A number with no value, a name that is not a number and an unclosed brace all stay in the
    // text as they are.
    EXPECT_EQ(HowToPlay::Fill("{2} {x} {", {"a"}), "{2} {x} {");
    EXPECT_EQ(HowToPlay::Fill("", {}), "");
}

}  // namespace
}  // namespace tolvar
