#pragma once
// The settings screen without its drawing: the stack of open pages, the value every control
// shows, one handler per option's control, the name inputs, and applying or resetting a page.
// The window's SettingsScreen draws it and forwards the player's input; tests drive it directly.
//
//     ScrollBarSetting screen(setting, cardInfo, effects);
//     screen.Open();                                        // the main page, filled, controls live
//     screen.OnControl(kTransfer, 1);                       // a control changed: pending only
//     screen.ApplySetting();                                // restart check, store, rules re-read
//     screen.Back();                                        // last page: back to the game
//
// Edits are pending values (SettingOption) until a page is applied; leaving a page with Back, or
// reopening the screen, refills every control from the applied values and so drops them.
//
// What a change does is decided before anything is stored (RestartCheck), by the option's
// position in Setting::OptionsList: rule options restart the game when play resumes and delete
// the saved game, sorting options re-sort the human's hand when play resumes (Setting::sort),
// the rest take effect at once. Only the options the current page applies are compared: an edit
// left pending on another page is dropped when that page is refilled, so it must not cost the
// player the game in progress.
//
// The view learns of changes by Revision(), which moves on every change of a shown value, so a
// quiet frame compares one integer and redraws nothing.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/ISettingEffects.h"
#include "rules/Setting.h"

namespace tolvar {

class CardInfo;

class ScrollBarSetting {
public:
    // Positions in Setting::OptionsList, by option.
    enum Position : std::size_t {
        kPlayerLuck, kAILevel, kNumberofPlayers, kDealCardsMode, kDeck, kFirstRoundPlayer,
        kOnlyNeighborsAtk, kTransfer, kFirstTurnTransfer, kSpadesBySpades, kTrumpAlwaysDiamond,
        kIfTrumpIsSpades, kAceCantDetermine, kMaximumOfAtk, kFirstTurnAtkLimit, kNoAttackAfterTake,
        kAutoPass, kDisplayCardCount, kBasicalSorting, kTrumpsSorting,
    };
    // The expert opponents' switch: a check box of the main page after the twenty options. It is
    // not one of them (no restart, not in OptionsList), but is edited, applied and reset with them.
    static constexpr std::size_t kExpertOpponents = Setting::kOptionCount;

    // Page names; every one of them carries the settings-page tag.
    static constexpr std::string_view kMainMenu = "MainMenu";
    static constexpr std::string_view kPlayersMenu = "Number of players Menu";
    static constexpr std::string_view kDeckMenu = "Deck Menu";
    static constexpr std::string_view kSortingMenu = "Sorting Menu";
    static constexpr std::string_view kDealModeMenu = "Deal cards mode Menu";
    static constexpr std::string_view kNamesMenu = "Opponents' name Menu";
    static constexpr std::string_view kSettingPageTag = "SettingPage";

    // The longest name an input takes, in code points: long enough for any real name, short
    // enough for the name bars of six seats.
    static constexpr int kNameLimit = 14;

    struct Page {
        std::string name;
        std::string tag;           // kSettingPageTag for the pages above
        bool lockDefault = false;  // the page's own drag lock
        bool locked = false;       // the drag lock now: set while another page lies on top
    };

    ScrollBarSetting(Setting& setting, CardInfo& cardCtrl, ISettingEffects& effects);

    ScrollBarSetting(const ScrollBarSetting&) = delete;
    ScrollBarSetting& operator=(const ScrollBarSetting&) = delete;

    // ---- showing and hiding ---------------------------------------------------------------------
    // The screen is shown: the page stack holds the main page alone, every control is filled
    // from the applied values, and the controls go live (enable_flag).
    void Open();
    // The screen is hidden: the controls stop writing until it is filled again.
    void Close();
    bool IsOpen() const { return open_; }

    // ---- pages ----------------------------------------------------------------------------------
    // Bottom first; never empty while open.
    const std::vector<Page>& Pages() const { return pages_; }
    const Page& TopPage() const { return pages_.back(); }
    // A page's own drag lock, for pages the view finds too short to scroll. Known pages only.
    void SetLockDefault(std::string_view page, bool locked);
    // Locks the drag of the current top page and opens `target` over it. A name the screen does
    // not know opens as a page that is not a settings page (it applies no options).
    void SettingBtn(std::string_view target);
    // One page back: the last page returns to the game; a settings page left refills the screen
    // (its unapplied edits are dropped) and the page below gets its own drag lock back.
    void Back();

    // ---- controls -------------------------------------------------------------------------------
    // Check boxes take 0 and 1; the others are choice controls with EntryCount entries.
    static bool IsCheckBox(std::size_t position);
    static int EntryCount(std::size_t position);
    // The entry the option's control shows now (a check box: 1 on, 0 off).
    int ControlValue(std::size_t position) const;
    // The option's control handler: the player chose `entry` (a check box: 1 or 0). Some
    // handlers write only while the controls are live, as a control being filled from stored
    // values must not change anything; the linked options follow each other.
    void OnControl(std::size_t position, int entry);
    // The entries of IfTrumpIsSpades mean something only with SpadesBySpades on.
    bool IfTrumpIsSpadesSelectable() const;

    // Labels beside the controls (text keys where the text is localised).
    std::string PlayerCountLabel() const;
    std::string_view DealCardsModeLabelKey() const;
    static std::string_view DealCardsModeKey(int entry);
    // "24 " ... "2x52 " followed by `cardsText` (the localised "cards"); "null" past the entries.
    static std::string DeckLabel(int entry, std::string_view cardsText);
    std::string CurrentDeckLabel(std::string_view cardsText) const;

    // ---- names ----------------------------------------------------------------------------------
    // Index 0 the human, 1..5 the computer seats. The inputs hold the text being edited.
    const std::string& NameInput(int index) const;
    void SetNameInput(int index, std::string_view text);
    // The names of the seats the pending number of players seats, each followed by one space.
    std::string OpponentNamesText() const;
    // Every input left blank (white space only) gets its seat's default name.
    void EmptyNameSetDefault();
    // White space only, ASCII and the no-break and ideographic spaces included.
    static bool IsBlank(std::string_view text);

    // ---- applying -------------------------------------------------------------------------------
    // Restart check against the pending values, store the current page, then the rules engine
    // re-reads its options.
    void ApplySetting();
    // Restart check against the defaults, reset the current page to them, refill the screen.
    void DefualtSetting();
    // Every pending value := applied, every input := stored name.
    void SettingUIUpdate();
    // Decides what the values about to be set do (see the top of this file).
    void RestartCheck(bool ifDefualt);
    // The options a page applies, by position: all twenty on the main page.
    static std::span<const std::size_t> GetCurrentPageSetting(std::string_view page);

    // Moves on every change of a value or label the view shows.
    std::uint64_t Revision() const { return revision_; }

    Setting& setting;

private:
    // Apply (true) or reset (false) the current page.
    void ChangeCurrentSetting(bool save);
    void SetPending(std::size_t position, int value);
    // The option a control position edits, or null.
    SettingOption* OptionAt(std::size_t position) const;
    void Changed() { ++revision_; }

    CardInfo& card_Ctrl_;
    ISettingEffects& effects_;
    std::vector<Page> pages_;
    std::array<std::string, Setting::kPlayerNameCount> nameInputs_;
    std::vector<Page> knownPages_;
    std::uint64_t revision_ = 1;
    bool open_ = false;
};

}  // namespace tolvar
