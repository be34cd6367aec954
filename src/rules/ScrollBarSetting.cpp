/*
 * Holds the settings screen's state without drawing it: a stack of open pages, the name inputs and
 * the pending values of the options. Controls write pending values through OnControl, and nothing
 * reaches the stored settings until ApplySetting or DefualtSetting runs for the page on top. Both
 * first compare old and new values, to ask for a restart or a new sort, and only then write.
 * setting.enable_flag is shared state: it is off while the controls are refilled, so that their
 * own change events do not count as edits.
 */
#include "rules/ScrollBarSetting.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "rules/CardInfo.h"

namespace tolvar {

namespace {

// The numbers index setting.OptionsList. ExpertOpponents lies outside that list, so the code that
// stores or discards options handles it separately.
constexpr std::size_t kAllOptions[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
constexpr std::size_t kPlayersOptions[] = {ScrollBarSetting::kNumberofPlayers};
constexpr std::size_t kDeckOptions[] = {ScrollBarSetting::kDeck};
constexpr std::size_t kSortingOptions[] = {ScrollBarSetting::kBasicalSorting, ScrollBarSetting::kTrumpsSorting};
constexpr std::size_t kDealModeOptions[] = {ScrollBarSetting::kDealCardsMode};

// Indexed by the deck entry; the trailing space separates the size from the cards text appended to
// it.
constexpr std::string_view kDeckSizes[] = {"24 ", "36 ", "52 ", "2x24 ", "2x36 ", "2x52 "};

// Handlers of these options write only while the controls are live.
bool WritesOnlyWhileLive(std::size_t position) {
    switch (position) {
        case ScrollBarSetting::kNumberofPlayers:
        case ScrollBarSetting::kDealCardsMode:
        case ScrollBarSetting::kDeck:
        case ScrollBarSetting::kFirstRoundPlayer:
        case ScrollBarSetting::kIfTrumpIsSpades:
        case ScrollBarSetting::kBasicalSorting:
        case ScrollBarSetting::kTrumpsSorting:
            return true;
        default:
            return false;
    }
}

// Drops control characters and cuts the text at the input's limit (in code points). The store
// is outside input: a name must never carry a line break or an escape into a label.
std::string CleanName(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    int codePoints = 0;
    for (const char c : text) {
        // The unsigned cast matters where char is signed: bytes from 0x80 up would be negative
        // there, fall below 0x20 and be dropped, losing all non-ASCII text.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) continue;
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so a three-byte
        // Chinese character costs one of the allowed code points.
        const bool starts = (byte & 0xC0) != 0x80;
        // Stopping at the lead byte of the first surplus character keeps the cut from splitting a
        // character.
        if (starts && ++codePoints > ScrollBarSetting::kNameLimit) break;
        out.push_back(c);
    }
    return out;
}

}  // namespace

ScrollBarSetting::ScrollBarSetting(Setting& settingRef, CardInfo& cardCtrl, ISettingEffects& effects)
    : setting(settingRef), card_Ctrl_(cardCtrl), effects_(effects) {
    // The main menu must stay first, because Open takes the front entry as its starting page.
    for (const std::string_view name : {kMainMenu, kPlayersMenu, kDeckMenu, kSortingMenu, kDealModeMenu, kNamesMenu}) {
        knownPages_.push_back(Page{std::string(name), std::string(kSettingPageTag), false, false});
    }
    pages_.reserve(8);
}

// ---- Showing and hiding -------------------------------------------------------------------------

void ScrollBarSetting::Open() {
    // The stack starts over at every showing: a main page left on it from the last visit would
    // make the next Back pop it instead of returning to the game.
    pages_.clear();
    pages_.push_back(knownPages_.front());
    // The flag is off during the refill and on only afterwards, so a control that reports its new
    // value meanwhile cannot trigger the linked changes in OnControl.
    setting.enable_flag = false;
    SettingUIUpdate();
    setting.enable_flag = true;
    open_ = true;
    Changed();
}

void ScrollBarSetting::Close() {
    setting.enable_flag = false;
    open_ = false;
    Changed();
}

// ---- Pages --------------------------------------------------------------------------------------

void ScrollBarSetting::SetLockDefault(std::string_view page, bool locked) {
    // Pages on the stack are copies of the known ones, so both lists need the new default.
    for (Page& known : knownPages_) {
        if (known.name == page) known.lockDefault = locked;
    }
    for (Page& open : pages_) {
        if (open.name == page) {
            open.lockDefault = locked;
            // Only the top page takes the lock at once. A covered page stays locked and picks up
            // its default when Back uncovers it.
            if (&open == &pages_.back()) open.locked = locked;
        }
    }
    Changed();
}

void ScrollBarSetting::SettingBtn(std::string_view target) {
    if (pages_.empty()) return;
    // The covered page is locked so that only the new top page takes input; Back undoes this.
    pages_.back().locked = true;
    const auto known = std::find_if(knownPages_.begin(), knownPages_.end(),
                                    [&](const Page& page) { return page.name == target; });
    // A target that is not registered still opens, but with an empty tag in place of the settings
    // tag.
    Page page = known != knownPages_.end() ? *known : Page{std::string(target), {}, false, false};
    page.locked = page.lockDefault;
    pages_.push_back(std::move(page));
    Changed();
}

void ScrollBarSetting::Back() {
    // With one page or none left there is nothing to go back to, so the screen closes before the
    // game is told to resume.
    if (pages_.size() < 2) {
        Close();
        effects_.ReturnToGame();
        return;
    }
    const bool wasSettingPage = pages_.back().tag == kSettingPageTag;
    pages_.pop_back();
    // Leaving a settings page drops every edit that was not applied, since the refresh reloads
    // options and names from the stored settings. The tag has to be read before the pop removes
    // the page.
    if (wasSettingPage) {
        setting.enable_flag = false;
        SettingUIUpdate();
        setting.enable_flag = true;
    }
    pages_.back().locked = pages_.back().lockDefault;
    Changed();
}

// ---- Controls -----------------------------------------------------------------------------------

bool ScrollBarSetting::IsCheckBox(std::size_t position) { return EntryCount(position) == 0; }

// Zero marks a check box, and that is also the answer for an unknown position, so OnControl looks
// the option up first.
int ScrollBarSetting::EntryCount(std::size_t position) {
    switch (position) {
        case kPlayerLuck:
        case kAILevel:
        case kTrumpsSorting:
            return 3;
        case kNumberofPlayers:
            return 5;  // 2 to 6 seats
        case kDeck:
            return 6;
        case kDealCardsMode:
        case kFirstRoundPlayer:
        case kIfTrumpIsSpades:
        case kBasicalSorting:
            return 2;
        default:
            return 0;
    }
}

int ScrollBarSetting::ControlValue(std::size_t position) const {
    const SettingOption* option = OptionAt(position);
    if (option == nullptr) return 0;
    const int pending = option->PendingData();
    // The stored value is the number of seats, the control's is a list index: 2 seats show entry
    // 0, 6 seats entry 4.
    if (position == kNumberofPlayers) return pending - 2;
    // Only a pending value of exactly 1 shows as ticked.
    if (IsCheckBox(position)) return pending == 1 ? 1 : 0;
    // Any value but 0 makes a turned-up spade mean no trump, so the second entry shows it.
    if (position == kIfTrumpIsSpades) return pending != 0 ? 1 : 0;
    return pending;
}

void ScrollBarSetting::OnControl(std::size_t position, int entry) {
    if (OptionAt(position) == nullptr) return;
    const bool live = setting.enable_flag;
    // The options left out of WritesOnlyWhileLive are still written while the flag is off; only
    // their side effects below wait for it.
    if (WritesOnlyWhileLive(position) && !live) return;
    if (IsCheckBox(position)) {
        // Any nonzero entry counts as ticked, so the options behind check boxes only ever receive
        // 0 or 1 from here.
        entry = entry != 0 ? 1 : 0;
    } else if (entry < 0 || entry >= EntryCount(position)) {
        return;  // no such entry: the control offers none
    }

    switch (position) {
        case kNumberofPlayers:
            SetPending(position, entry + 2);
            break;
        case kTransfer:
            SetPending(position, entry);
            // TransferAllowed ignores the first-turn option while Transfer is off, so switching
            // Transfer off clears the dependent box as well.
            if (entry == 0 && live && setting.FirstTurnTransfer.PendingData() == 1) SetPending(kFirstTurnTransfer, 0);
            break;
        case kFirstTurnTransfer:
            SetPending(position, entry);
            // The reverse link: ticking the first-turn option pulls Transfer on, and the notice
            // tells the player about the second change. With Transfer already on, neither happens.
            if (entry == 1 && live && setting.Transfer.PendingData() != 1) {
                SetPending(kTransfer, 1);
                effects_.ShowNotice("The configuration takes effect after opening the transfer");
            }
            break;
        default:
            SetPending(position, entry);
            break;
    }
    Changed();
}

// Reads the pending value, so the control follows the SpadesBySpades box at once, before anything
// is applied.
bool ScrollBarSetting::IfTrumpIsSpadesSelectable() const { return setting.SpadesBySpades.PendingData() == 1; }

std::string ScrollBarSetting::PlayerCountLabel() const {
    return std::to_string(setting.NumberofPlayers.PendingData());
}

std::string_view ScrollBarSetting::DealCardsModeKey(int entry) { return entry == 0 ? "Standard mode" : "Equal mode"; }

std::string_view ScrollBarSetting::DealCardsModeLabelKey() const {
    return DealCardsModeKey(setting.DealCardsMode.PendingData());
}

std::string ScrollBarSetting::DeckLabel(int entry, std::string_view cardsText) {
    // Entry 4 with the text "cards" gives "2x36 cards"; an entry outside 0 to 5 gives the text
    // "null" instead of reading past the table.
    if (entry < 0 || entry >= static_cast<int>(std::size(kDeckSizes))) return "null";
    std::string label(kDeckSizes[entry]);
    label += cardsText;
    return label;
}

std::string ScrollBarSetting::CurrentDeckLabel(std::string_view cardsText) const {
    return DeckLabel(setting.Deck.PendingData(), cardsText);
}

// Writes without the linked changes and without calling Changed, so OnControl can set two options
// and report once.
void ScrollBarSetting::SetPending(std::size_t position, int value) {
    if (SettingOption* option = OptionAt(position)) option->SetPendingData(value);
}

// Null for a position that is neither in the list nor kExpertOpponents; callers rely on that to
// ignore unknown controls.
SettingOption* ScrollBarSetting::OptionAt(std::size_t position) const {
    if (position < Setting::kOptionCount) return setting.OptionsList[position];
    return position == kExpertOpponents ? &setting.ExpertOpponents : nullptr;
}

// ---- Names --------------------------------------------------------------------------------------

const std::string& ScrollBarSetting::NameInput(int index) const {
    // Static, so the returned reference stays valid after an out-of-range call.
    static const std::string kNone;
    if (index < 0 || index >= static_cast<int>(nameInputs_.size())) return kNone;
    return nameInputs_[static_cast<std::size_t>(index)];
}

void ScrollBarSetting::SetNameInput(int index, std::string_view text) {
    if (index < 0 || index >= static_cast<int>(nameInputs_.size())) return;
    std::string clean = CleanName(text);
    std::string& input = nameInputs_[static_cast<std::size_t>(index)];
    // Compared after cleaning, so typing past the limit or adding a control character does not
    // count as a change.
    if (input == clean) return;
    input = std::move(clean);
    Changed();
}

std::string ScrollBarSetting::OpponentNamesText() const {
    // Four pending seats list inputs 1 to 3, leaving out the human at 0. The clamp keeps the loop
    // inside the inputs, and each name, the last included, is followed by a space.
    const int seats = std::clamp(setting.NumberofPlayers.PendingData(), 1, static_cast<int>(nameInputs_.size()));
    std::string text;
    for (int i = 1; i < seats; ++i) {
        text += nameInputs_[static_cast<std::size_t>(i)];
        text += ' ';
    }
    return text;
}

// Changes only the input fields; the names reach the settings when ChangeCurrentSetting runs.
void ScrollBarSetting::EmptyNameSetDefault() {
    for (std::size_t i = 0; i < nameInputs_.size(); ++i) {
        if (IsBlank(nameInputs_[i])) nameInputs_[i] = Setting::DefaultPlayerName(static_cast<int>(i));
    }
    Changed();
}

bool ScrollBarSetting::IsBlank(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
            ++i;
        } else if (text.substr(i, 2) == "\xC2\xA0") {
            i += 2;  // no-break space
        } else if (text.substr(i, 3) == "\xE3\x80\x80") {
            i += 3;  // ideographic space
        } else {
            return false;
        }
    }
    return true;
}

// ---- Applying -----------------------------------------------------------------------------------

void ScrollBarSetting::ApplySetting() {
    if (pages_.empty()) return;
    // The check has to come before the store, as it finds changes by comparing the current values
    // with the pending ones. CardInfo reads the settings last, once they are written.
    RestartCheck(false);
    ChangeCurrentSetting(true);
    card_Ctrl_.GetSetting();
    Changed();
}

void ScrollBarSetting::DefualtSetting() {
    if (pages_.empty()) return;
    setting.enable_flag = false;
    // The same order as in ApplySetting, but comparing with the defaults. Only the options of the
    // top page are reset, while the refresh afterwards also drops unsaved edits elsewhere.
    RestartCheck(true);
    ChangeCurrentSetting(false);
    SettingUIUpdate();
    setting.enable_flag = true;
}

void ScrollBarSetting::SettingUIUpdate() {
    for (SettingOption* option : setting.OptionsList) option->DiscardEdit();
    setting.ExpertOpponents.DiscardEdit();
    // Stored names go through the same cleaning as typed ones, so both obey the length limit.
    for (std::size_t i = 0; i < nameInputs_.size(); ++i) nameInputs_[i] = CleanName(setting.PlayerNames[i]);
    Changed();
}

void ScrollBarSetting::RestartCheck(bool ifDefualt) {
    if (pages_.empty() || pages_.back().tag != kSettingPageTag) return;
    bool restart = false;
    // Only the options of the open page are compared, matching the set that ChangeCurrentSetting
    // will write.
    for (const std::size_t position : GetCurrentPageSetting(pages_.back().name)) {
        const SettingOption& option = *setting.OptionsList[position];
        const int next = ifDefualt ? option.DefaultValue() : option.PendingData();
        if (option.TempData() == next) continue;
        if (position <= Setting::kLastRuleOption) {
            restart = true;
        } else if (position >= Setting::kFirstSortingOption) {
            setting.sort = true;
        }
        // AutoPass and DisplayCardCount take effect at once.
    }
    // Called after the loop, so several changed rules ask for one restart.
    if (restart) effects_.RestartWhenResumed();
}

// The spans refer to constant arrays at file scope and stay valid. The names page, like an unknown
// one, gets an empty span.
std::span<const std::size_t> ScrollBarSetting::GetCurrentPageSetting(std::string_view page) {
    if (page == kMainMenu) return kAllOptions;
    if (page == kPlayersMenu) return kPlayersOptions;
    if (page == kDeckMenu) return kDeckOptions;
    if (page == kSortingMenu) return kSortingOptions;
    if (page == kDealModeMenu) return kDealModeOptions;
    return {};
}

void ScrollBarSetting::ChangeCurrentSetting(bool save) {
    const Page& page = pages_.back();
    if (page.tag != kSettingPageTag) {
        Log::Error("错误的当前页面");
        return;
    }
    if (page.name == kMainMenu || page.name == kNamesMenu) {
        // The names page starts at seat 1 and leaves the human's name alone; the main menu covers
        // seat 0 too.
        for (std::size_t i = page.name == kMainMenu ? 0 : 1; i < nameInputs_.size(); ++i) {
            const int index = static_cast<int>(i);
            // Resetting replaces every covered name, saving only the blank ones, so no blank name
            // is passed to SetPlayerName.
            if (!save || IsBlank(nameInputs_[i])) nameInputs_[i] = Setting::DefaultPlayerName(index);
            setting.SetPlayerName(index, nameInputs_[i]);
        }
    }
    const std::span<const std::size_t> options = GetCurrentPageSetting(page.name);
    // The names page has no options of its own; any other page without options is a fault.
    if (options.empty() && page.name != kNamesMenu) Log::Warning("非设置页面名称");
    for (const std::size_t position : options) {
        SettingOption& option = *setting.OptionsList[position];
        if (save) {
            option.StoreData();
        } else {
            option.SetDefult();
        }
    }
    // The option follows the main menu alone: applying or resetting a subpage leaves it untouched.
    if (page.name == kMainMenu) {
        if (save) {
            setting.ExpertOpponents.StoreData();
        } else {
            setting.ExpertOpponents.SetDefult();
        }
    }
}

}  // namespace tolvar
