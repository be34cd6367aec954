// The settings screen's model: what each option's change does when applied or reset, the pages
// and what each applies, the linked controls, the labels and the player names.

#include "rules/ScrollBarSetting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "rules/RulesTestHelpers.h"

namespace tolvar {
namespace {

using S = ScrollBarSetting;

// Stands in for the game around the screen: it counts requests instead of carrying them out, which
// lets a test tell one restart from several.
struct RecordingEffects final : ISettingEffects {
    void RestartWhenResumed() override { ++restarts; }
    void ReturnToGame() override { ++returns; }
    // The key arrives as a view, so it is copied into a string that stays valid after the call.
    void ShowNotice(std::string_view key) override { notices.emplace_back(key); }
    int restarts = 0;
    int returns = 0;
    std::vector<std::string> notices;
};

class ScrollBarSettingTest : public ::testing::Test {
protected:
    // Opening fills the controls and turns on the live flag, so tests begin on the main page with
    // edits accepted. The members are already built when this body runs, although they are
    // declared further down.
    ScrollBarSettingTest() { screen.Open(); }

    SettingOption& Option(std::size_t position) { return *r.setting.OptionsList[position]; }
    // A valid value other than the option's current applied one.
    static int OtherValue(std::size_t position, int current) {
        // The number of players starts at 2, so it cannot use the wrap-around from zero below. For
        // the deck, with six entries, a current value of 5 wraps to (5 + 1) % 6 = 0.
        if (position == S::kNumberofPlayers) return current == 2 ? 3 : 2;
        if (S::IsCheckBox(position)) return current == 1 ? 0 : 1;
        return (current + 1) % S::EntryCount(position);
    }
    // Controls work with list entries and options with values. The two differ only for the number
    // of players, where entry 0 means two players and a value of 4 is entry 2.
    static int Entry(std::size_t position, int value) { return position == S::kNumberofPlayers ? value - 2 : value; }

    // Members are built in the order they are declared, and the screen is constructed from the
    // other two, so it has to stay last.
    RulesFixture r;
    RecordingEffects effects;
    S screen{r.setting, r.info, effects};
};

// What a changed option costs once it is applied or reset: a new game, nothing, or only a new
// sorting of the hand.
enum class Effect { Restart, Nothing, Sort };

// The classes depend on the position in OptionsList: 0 to 15 restart, 16 and 17 do nothing, later
// ones sort. An option inserted in the middle moves its successors into other classes.
Effect ExpectedEffect(std::size_t position) {
    if (position <= 15) return Effect::Restart;
    if (position <= 17) return Effect::Nothing;
    return Effect::Sort;
}

// Every position, applied on the main page and reset there: the change's consequence, and that
// the value reaches the store and (on apply) the rules engine.
TEST_F(ScrollBarSettingTest, EachOptionsChangeRestartsResortsOrTakesEffectAtOnce) {
    for (std::size_t position = 0; position < Setting::kOptionCount; ++position) {
        SCOPED_TRACE("position " + std::to_string(position));
        for (const bool reset : {false, true}) {
            SCOPED_TRACE(reset ? "reset" : "apply");
            // A new set of objects for each run keeps the restart count and the sort flag of one
            // option from leaking into the next.
            RulesFixture fresh;
            RecordingEffects fx;
            S model(fresh.setting, fresh.info, fx);
            SettingOption& option = *fresh.setting.OptionsList[position];
            const int other = OtherValue(position, option.DefaultValue());
            // Written straight to the option and before Open, so the screen loads a value that
            // differs from the default and the reset has something to change. The restart count is
            // still 0 afterwards.
            if (reset) option.Apply(other);  // applied differs from the default
            model.Open();
            if (!reset) {
                model.OnControl(position, Entry(position, other));
                model.ApplySetting();
            } else {
                model.DefualtSetting();
            }
            const int expected = reset ? option.DefaultValue() : other;
            EXPECT_EQ(option.TempData(), expected);
            // The fallback of -99 is no valid option value, so a value that did not reach the
            // store cannot pass as the expected one.
            EXPECT_EQ(fresh.store.GetInt(option.Name, -99), expected);
            const Effect effect = ExpectedEffect(position);
            EXPECT_EQ(fx.restarts, effect == Effect::Restart ? 1 : 0);
            EXPECT_EQ(fresh.setting.sort, effect == Effect::Sort);
            // Applying or resetting must leave the screen live, or the next edit of a guarded
            // control would be ignored.
            EXPECT_TRUE(fresh.setting.enable_flag);
        }
    }
}

TEST_F(ScrollBarSettingTest, ApplyingUnchangedValuesDoesNothingAndTheRulesReadTheNewDeck) {
    // Nothing has been edited, so pending and applied values agree. A restart follows from a
    // difference between them, not from the act of applying.
    screen.ApplySetting();
    EXPECT_EQ(effects.restarts, 0);
    EXPECT_FALSE(r.setting.sort);

    screen.OnControl(S::kDeck, 2);
    EXPECT_EQ(r.info.deck, 1) << "pending until applied";
    screen.ApplySetting();
    EXPECT_EQ(r.info.deck, 2);
    EXPECT_EQ(effects.restarts, 1) << "several rule changes restart once";
}

TEST_F(ScrollBarSettingTest, TheExpertSwitchIsEditedAppliedAndResetWithTheMainPageWithoutARestart) {
    EXPECT_TRUE(S::IsCheckBox(S::kExpertOpponents));
    EXPECT_EQ(screen.ControlValue(S::kExpertOpponents), 0);
    // An edit left by going back is dropped.
    screen.SettingBtn(S::kDeckMenu);
    screen.Back();
    screen.OnControl(S::kExpertOpponents, 1);
    EXPECT_EQ(screen.ControlValue(S::kExpertOpponents), 1);
    // Refills the controls from the applied values, which throws away the pending 1 set just
    // above.
    screen.SettingUIUpdate();
    EXPECT_EQ(screen.ControlValue(S::kExpertOpponents), 0);
    EXPECT_FALSE(r.setting.ExpertOpponents.IsOn());
    // Applied: stored, and the game goes on.
    screen.OnControl(S::kExpertOpponents, 1);
    screen.ApplySetting();
    EXPECT_TRUE(r.setting.ExpertOpponents.IsOn());
    EXPECT_EQ(r.store.GetInt("ExpertOpponents", -1), 1);
    EXPECT_EQ(effects.restarts, 0);
    // A sub-page applies only its own options.
    screen.OnControl(S::kExpertOpponents, 0);
    screen.SettingBtn(S::kDeckMenu);
    // On the deck page the pending 0 of the switch is left alone, so the applied value stays on.
    // Going back then drops that edit.
    screen.ApplySetting();
    EXPECT_TRUE(r.setting.ExpertOpponents.IsOn());
    screen.Back();
    // Reset with the main page's defaults.
    screen.DefualtSetting();
    EXPECT_FALSE(r.setting.ExpertOpponents.IsOn());
    EXPECT_EQ(r.store.GetInt("ExpertOpponents", -1), 0);
    EXPECT_EQ(effects.restarts, 0);
    // Past the switch there is no control.
    screen.OnControl(S::kExpertOpponents + 1, 1);
    // A position without a control is ignored when written and reads as 0.
    EXPECT_EQ(screen.ControlValue(S::kExpertOpponents + 1), 0);
}

TEST_F(ScrollBarSettingTest, ChangingOnlyAutoPassKeepsTheGame) {
    // Both edits differ from the defaults, so this run does apply changes; they are just of the
    // kind that costs neither a restart nor a sort.
    screen.OnControl(S::kAutoPass, 1);
    screen.OnControl(S::kDisplayCardCount, 0);
    screen.ApplySetting();
    EXPECT_EQ(effects.restarts, 0);
    EXPECT_FALSE(r.setting.sort);
    EXPECT_TRUE(r.setting.AutoPass.IsOn());
    EXPECT_FALSE(r.setting.DisplayCardCount.IsOn());
}

// A sub-page applies (or resets) its own options only, and only their changes count.
TEST_F(ScrollBarSettingTest, SubPagesApplyTheirOwnOptionsOnly) {
    // The value is what the option should hold afterwards; Entry turns it into the control's
    // entry, for example 6 players into entry 4.
    struct Case {
        std::string_view page;
        std::size_t option;
        int value;
        int restarts;
        bool sort;
    };
    const Case cases[] = {
        {S::kPlayersMenu, S::kNumberofPlayers, 6, 1, false},
        {S::kDeckMenu, S::kDeck, 5, 1, false},
        {S::kDealModeMenu, S::kDealCardsMode, 1, 1, false},
        {S::kSortingMenu, S::kTrumpsSorting, 2, 0, true},
        {S::kSortingMenu, S::kBasicalSorting, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page));
        RulesFixture fresh;
        RecordingEffects fx;
        S model(fresh.setting, fresh.info, fx);
        model.Open();
        // Changes an option that belongs to another page, so applying the sub-page has something
        // it must leave out. The sorting rows would show a restart if this edit were counted.
        model.OnControl(S::kTransfer, 1);  // left pending on the main page
        model.SettingBtn(c.page);
        model.OnControl(c.option, Entry(c.option, c.value));
        model.ApplySetting();
        EXPECT_EQ(fresh.setting.OptionsList[c.option]->TempData(), c.value);
        EXPECT_FALSE(fresh.setting.Transfer.IsOn()) << "the main page's edit is not applied";
        EXPECT_EQ(fx.restarts, c.restarts) << "an edit that is never applied costs no game";
        EXPECT_EQ(fresh.setting.sort, c.sort);

        model.Back();
        EXPECT_EQ(model.ControlValue(S::kTransfer), 0) << "leaving the page dropped the edit";
        // Going back refills the controls from the applied values. The sub-page's own change
        // survives because it was applied before leaving.
        EXPECT_EQ(model.ControlValue(c.option), Entry(c.option, c.value));
    }
}

TEST_F(ScrollBarSettingTest, ResettingAPageRestoresItsOwnDefaultsOnly) {
    // These values bypass the screen, so Open has to run again for the controls to show them.
    r.setting.NumberofPlayers.Apply(6);
    r.setting.Deck.Apply(4);
    r.setting.SetPlayerName(2, "Zed");
    screen.Open();
    screen.SettingBtn(S::kPlayersMenu);
    // The players page resets the player count alone. The deck stays at 4 and the name stays
    // "Zed", and the changed count causes the first restart.
    screen.DefualtSetting();
    EXPECT_EQ(r.setting.NumberofPlayers.TempData(), 4);
    EXPECT_EQ(r.setting.Deck.TempData(), 4);
    EXPECT_EQ(r.setting.PlayerNames[2], "Zed");
    EXPECT_EQ(effects.restarts, 1);

    screen.Back();
    // Typed but not applied. The reset has to replace the text in the input as well as the stored
    // name, which the last check in the name loop confirms.
    screen.SetNameInput(0, "Me");
    screen.DefualtSetting();  // the main page: every option and every name
    for (std::size_t p = 0; p < Setting::kOptionCount; ++p) {
        EXPECT_EQ(Option(p).TempData(), Option(p).DefaultValue()) << "position " << p;
    }
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(r.setting.PlayerNames[i], Setting::DefaultPlayerName(i));
        // The fallback "?" is no default name, so this proves that the names were written to the
        // store and not just shown.
        EXPECT_EQ(r.store.GetString(Setting::PlayerNameKey(i), "?"), Setting::DefaultPlayerName(i));
        EXPECT_EQ(screen.NameInput(i), Setting::DefaultPlayerName(i));
    }
    // The second restart comes from the main page, where the deck still had to go from 4 back to
    // its default. The player count was at its default already.
    EXPECT_EQ(effects.restarts, 2);
}

TEST_F(ScrollBarSettingTest, TransferAndFirstTurnTransferFollowEachOther) {
    struct Case {
        bool live;
        std::size_t control;
        int entry;
        int transferBefore, firstBefore;
        int transferAfter, firstAfter;
        bool notice;
    };
    // Transfer on the first turn needs transfer itself. Switching the first on therefore switches
    // the second on, and switching the second off switches the first off. The other two directions
    // change just the control that was touched. A notice appears only when transfer was off and
    // had to be switched on, so the second row has none.
    const Case cases[] = {
        {true, S::kFirstTurnTransfer, 1, 0, 0, 1, 1, true},
        {true, S::kFirstTurnTransfer, 1, 1, 0, 1, 1, false},
        {true, S::kTransfer, 0, 1, 1, 0, 0, false},
        {true, S::kTransfer, 0, 1, 0, 0, 0, false},
        {true, S::kTransfer, 1, 0, 0, 1, 0, false},
        {true, S::kFirstTurnTransfer, 0, 1, 1, 1, 0, false},
        // While the screen is being filled the links stay quiet.
        {false, S::kFirstTurnTransfer, 1, 0, 0, 0, 1, false},
        {false, S::kTransfer, 0, 1, 1, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "control " << c.control << " entry " << c.entry << " live " << c.live);
        // Sets the starting state directly on the options. Going through OnControl would trigger
        // the very links under test.
        r.setting.Transfer.SetPendingData(c.transferBefore);
        r.setting.FirstTurnTransfer.SetPendingData(c.firstBefore);
        effects.notices.clear();
        // Has to follow the setup and precede the edit, since the flag decides whether OnControl
        // applies the links.
        r.setting.enable_flag = c.live;
        screen.OnControl(c.control, c.entry);
        EXPECT_EQ(r.setting.Transfer.PendingData(), c.transferAfter);
        EXPECT_EQ(r.setting.FirstTurnTransfer.PendingData(), c.firstAfter);
        EXPECT_EQ(effects.notices.size(), c.notice ? 1u : 0u);
        if (c.notice) {
            EXPECT_EQ(effects.notices[0], "The configuration takes effect after opening the transfer");
        }
    }
}

TEST_F(ScrollBarSettingTest, FillingHandlersWriteOnlyWhileLive) {
    // The handlers a filling control would run: guarded ones ignore it, the others write.
    r.setting.enable_flag = false;
    for (std::size_t p = 0; p < Setting::kOptionCount; ++p) {
        // The pending value is compared before and after: unchanged must mean guarded and changed
        // must mean unguarded. A handler that gains or loses its guard fails either way.
        const int before = Option(p).PendingData();
        screen.OnControl(p, Entry(p, OtherValue(p, before)));
        const bool guarded = p == S::kNumberofPlayers || p == S::kDealCardsMode || p == S::kDeck ||
                             p == S::kFirstRoundPlayer || p == S::kIfTrumpIsSpades || p == S::kBasicalSorting ||
                             p == S::kTrumpsSorting;
        EXPECT_EQ(Option(p).PendingData() == before, guarded) << "position " << p;
    }
    // Entries the control does not have change nothing.
    r.setting.enable_flag = true;
    // The loop above has left edits pending, so the controls are refilled before the starting
    // values are relied on.
    screen.SettingUIUpdate();
    // The deck has entries 0 to 5, so 6 is one too many. Entry -1 would otherwise become 1 player,
    // and 99 is no control at all. Each must be refused before it reaches a pending value.
    screen.OnControl(S::kDeck, 6);
    screen.OnControl(S::kNumberofPlayers, -1);
    screen.OnControl(99, 1);
    EXPECT_EQ(r.setting.Deck.PendingData(), 1);
    EXPECT_EQ(r.setting.NumberofPlayers.PendingData(), 4);
}

TEST_F(ScrollBarSettingTest, IfTrumpIsSpadesIsSelectableOnlyWithSpadesBySpadesPending) {
    EXPECT_FALSE(screen.IfTrumpIsSpadesSelectable());
    // The pending value is enough: the dependent control opens up as soon as the box is ticked,
    // before anything is applied.
    screen.OnControl(S::kSpadesBySpades, 1);
    EXPECT_TRUE(screen.IfTrumpIsSpadesSelectable());
    screen.SettingUIUpdate();  // refilled from the applied value (off)
    EXPECT_FALSE(screen.IfTrumpIsSpadesSelectable());
    r.setting.SpadesBySpades.Apply(1);
    r.setting.IfTrumpIsSpades.Apply(7);  // any value but 0: a spade means no trump
    screen.Open();
    EXPECT_TRUE(screen.IfTrumpIsSpadesSelectable());
    // The control has only two entries, so the stored 7 is shown as entry 1 and not used as an
    // entry itself.
    EXPECT_EQ(screen.ControlValue(S::kIfTrumpIsSpades), 1);
}

TEST_F(ScrollBarSettingTest, LabelsShowThePendingChoice) {
    EXPECT_EQ(screen.PlayerCountLabel(), "4");
    EXPECT_EQ(screen.DealCardsModeLabelKey(), "Standard mode");
    EXPECT_EQ(screen.CurrentDeckLabel("cards"), "36 cards");
    // Entry 4 means 4 + 2 = 6 players, which the label must show in place of the entry number.
    screen.OnControl(S::kNumberofPlayers, 4);
    screen.OnControl(S::kDealCardsMode, 1);
    screen.OnControl(S::kDeck, 3);
    EXPECT_EQ(screen.PlayerCountLabel(), "6");
    EXPECT_EQ(screen.DealCardsModeLabelKey(), "Equal mode");
    // The word for cards is supplied by the caller, so the label can follow the language, while
    // the numbers come from the deck choice.
    EXPECT_EQ(screen.CurrentDeckLabel("Karten"), "2x24 Karten");
    const char* decks[] = {"24 c", "36 c", "52 c", "2x24 c", "2x36 c", "2x52 c"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(S::DeckLabel(i, "c"), decks[i]);
    // Outside 0 to 5 the label is the text "null", so a bad index gives a harmless string instead
    // of a read past the names.
    EXPECT_EQ(S::DeckLabel(6, "c"), "null");
    EXPECT_EQ(S::DeckLabel(-1, "c"), "null");
}

TEST_F(ScrollBarSettingTest, PageStackLocksAndRefills) {
    // The revision has to grow when the page stack changes, as the comparison after opening the
    // deck page checks.
    const auto revision = screen.Revision();
    ASSERT_EQ(screen.Pages().size(), 1u);
    EXPECT_EQ(screen.TopPage().name, S::kMainMenu);
    // Sets the lock that the page will have when opened. It is separate from the lock a page gets
    // while another one lies on top of it.
    screen.SetLockDefault(S::kDeckMenu, true);
    screen.SettingBtn(S::kDeckMenu);
    ASSERT_EQ(screen.Pages().size(), 2u);
    EXPECT_TRUE(screen.Pages()[0].locked) << "the page below does not move";
    EXPECT_TRUE(screen.TopPage().locked) << "the deck page's own lock";
    EXPECT_GT(screen.Revision(), revision);

    screen.OnControl(S::kDeck, 0);
    screen.Back();
    EXPECT_EQ(screen.Pages().size(), 1u);
    // Removing the upper page releases the one below, which had been locked only because it was
    // covered.
    EXPECT_FALSE(screen.TopPage().locked);
    EXPECT_EQ(r.setting.Deck.PendingData(), 1) << "the unapplied edit is dropped";
    EXPECT_EQ(effects.returns, 0);

    // With one page left, Back leaves the screen: it asks for the return to the game, closes, and
    // turns the live flag off so that controls being filled later do not count as edits.
    screen.Back();
    EXPECT_EQ(effects.returns, 1);
    EXPECT_FALSE(screen.IsOpen());
    EXPECT_FALSE(r.setting.enable_flag);

    // Shown again: one Back leaves again.
    screen.Open();
    // Open starts again with just the main page. If it added a page to an old stack, the next Back
    // would uncover that page instead of returning to the game.
    EXPECT_EQ(screen.Pages().size(), 1u);
    screen.Back();
    EXPECT_EQ(effects.returns, 2);
}

TEST_F(ScrollBarSettingTest, APageThatIsNoSettingsPageAppliesNothing) {
    screen.OnControl(S::kTransfer, 1);
    screen.SettingBtn("Rules Menu");
    LogCapture log;
    screen.ApplySetting();
    // Applying on an unknown page is reported and changes nothing, although an edit is pending on
    // the page below.
    EXPECT_TRUE(log.Contains("错误的当前页面"));
    EXPECT_FALSE(r.setting.Transfer.IsOn());
    EXPECT_EQ(effects.restarts, 0);
    screen.Back();  // not a settings page: the edit below survives
    // Leaving a settings page refills the controls and drops edits. Leaving any other page must
    // not, or a visit there would cost the player the choices already made.
    EXPECT_EQ(r.setting.Transfer.PendingData(), 1);
}

TEST_F(ScrollBarSettingTest, NamesApplyPerPageAndBlankNamesGetTheirDefaults) {
    EXPECT_EQ(screen.NameInput(0), "Player");
    EXPECT_EQ(screen.NameInput(3), "Napoleon");
    // Each name is followed by a space, the last one too. Four players means three opponents.
    EXPECT_EQ(screen.OpponentNamesText(), "Alexander Caesar Napoleon ");
    // Entry 0 is two players, so a single opponent is listed, and the pending count is already
    // used.
    screen.OnControl(S::kNumberofPlayers, 0);
    EXPECT_EQ(screen.OpponentNamesText(), "Alexander ");

    // The names page applies the opponents' names only.
    screen.SettingBtn(S::kNamesMenu);
    // The player's own name is edited here too, to show that the names page leaves it out when
    // applying.
    screen.SetNameInput(0, "Me");
    screen.SetNameInput(1, "Ann");
    // Mixes tabs and spaces with multibyte blanks, so a check for ASCII whitespace alone would
    // take this for a real name.
    screen.SetNameInput(2, " \t\xC2\xA0\xE3\x80\x80");  // blank in any script
    LogCapture log;
    screen.ApplySetting();
    EXPECT_TRUE(log.Lines().empty()) << "the names page is a settings page";
    EXPECT_EQ(r.setting.PlayerNames[0], "Player");
    EXPECT_EQ(r.setting.PlayerNames[1], "Ann");
    EXPECT_EQ(r.store.GetString("Npc_1_name", ""), "Ann");
    EXPECT_EQ(r.setting.PlayerNames[2], "Caesar");
    // The default is written back into the input too, so the screen shows the name that was
    // applied.
    EXPECT_EQ(screen.NameInput(2), "Caesar");
    EXPECT_EQ(effects.restarts, 0);

    // The main page applies every name; EmptyNameSetDefault fills blanks without storing.
    screen.Back();
    EXPECT_EQ(screen.NameInput(0), "Player") << "unapplied";
    screen.SetNameInput(0, "");
    screen.SetNameInput(5, "   ");
    // Fills in the two blank inputs only on the screen. Storing is left to ApplySetting, which
    // runs further down.
    screen.EmptyNameSetDefault();
    EXPECT_EQ(screen.NameInput(0), "Player");
    EXPECT_EQ(screen.NameInput(5), "Charles");
    screen.SetNameInput(0, "Me");
    screen.ApplySetting();
    EXPECT_EQ(r.store.GetString("Yourname", ""), "Me");
}

TEST_F(ScrollBarSettingTest, NameInputsDropControlCharactersAndKeepToTheLimit) {
    // The limit counts characters, not bytes: 19 letters are cut to 14, and the row of two-byte
    // characters also keeps 14 of them, which is 28 bytes. Cutting by bytes could split a
    // character. Of the escape sequence only the control byte goes, and the printable "[31m"
    // stays.
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"Ann\nBell\x1B[31m", "AnnBell[31m"},
        {"ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMN"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
        {"Tab\tbed\x7F", "Tabbed"},
    };
    for (const auto& c : cases) {
        screen.SetNameInput(4, c.in);
        EXPECT_EQ(screen.NameInput(4), c.out);
    }
    // A stored name from a damaged store is cleaned when the screen is filled.
    r.setting.SetPlayerName(3, "Evil\r\nName");
    screen.Open();
    // The name was set without passing through the input, so cleaning only typed text would not be
    // enough. Both the carriage return and the line feed are removed, with no space put in their
    // place.
    EXPECT_EQ(screen.NameInput(3), "EvilName");
    // There is no input with this index, so the result is an empty name and not a read past the
    // end.
    EXPECT_EQ(screen.NameInput(9), "");
}

}  // namespace
}  // namespace tolvar
