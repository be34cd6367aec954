// Building the settings screen: the frame (title, Back, Default, Apply), the main page and the
// option pages, row by row. Units are canvas units of a canvas 1000 high.

#include "app/screens/SettingsScreen.h"

#include <algorithm>

#include "app/screens/ScreenKit.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ChoiceControl.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/ScrollPage.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "shell/LanguageChoice.h"
#include "shell/PageDrag.h"

namespace tolvar {

namespace {

using S = ScrollBarSetting;

// At full width a row is 1160 - 2 * 24 = 1112 wide. A label from 28 to 528 and a control from 572
// to 1092 then leave 44 units between them, so a change to one of these widths has to be checked
// against the others.
constexpr float kColumnWidth = 1160.0f;
constexpr float kBarHeight = 124.0f;    // the title bar and the button bar
constexpr float kRowHeight = 88.0f;
constexpr float kRowGap = 10.0f;
constexpr float kSectionHeight = 70.0f;
constexpr float kRowInset = 24.0f;      // the rows' margin inside the column
constexpr float kLabelWidth = 540.0f;   // the left part of a row, its label
constexpr float kControlWidth = 520.0f; // the right part, its control
constexpr int kEntrySize = 28;

constexpr Color kGold{0.96f, 0.76f, 0.33f, 1.0f};
constexpr Color kColumnShade{0.05f, 0.07f, 0.08f, 0.78f};
constexpr Color kRowShade{1.0f, 1.0f, 1.0f, 0.07f};
constexpr Color kEntryOff{0.90f, 0.88f, 0.82f, 1.0f};
constexpr Color kEntryOn{0.17f, 0.47f, 0.32f, 1.0f};
constexpr Color kTrackOff{0.36f, 0.39f, 0.42f, 1.0f};
constexpr Color kKnob{0.98f, 0.98f, 0.96f, 1.0f};
constexpr Color kField{0.96f, 0.95f, 0.91f, 1.0f};
constexpr Color kPlaceholder{0.45f, 0.45f, 0.45f, 1.0f};
constexpr Color kFocus{1.0f, 0.86f, 0.40f, 1.0f};
constexpr Color kNoticeShade{0.02f, 0.03f, 0.03f, 0.88f};

// A rectangle of `size` whose left edge sits `x` from the parent's left, centred vertically.
RectLayout LeftAt(float x, Vec2 size) { return RectLayout::Fixed({0.0f, 0.5f}, size, {x, 0.0f}, {0.0f, 0.5f}); }
// The offset is negated so that callers give a positive distance inwards: RightAt(20, ...) puts
// the right edge 20 units inside the parent's right edge.
RectLayout RightAt(float x, Vec2 size) { return RectLayout::Fixed({1.0f, 0.5f}, size, {-x, 0.0f}, {1.0f, 0.5f}); }

// Returns the image so that a caller can hand it on as a control's tint target or change its
// pointer handling.
Image& Fill(RectNode& node, Color color) {
    Image& image = node.AddComponent<Image>();
    image.SetColor(color);
    return image;
}

}  // namespace

// ---- 3. Building --------------------------------------------------------------------------------

void SettingsScreen::Build() {
    // AddPage returns references into this vector. Six pages are built below, so with eight slots
    // reserved no later push_back moves a PageView that is still referred to.
    pages_.reserve(8);
    // The frame comes first because it creates column_, the parent of the pages, the cover and the
    // notice.
    BuildFrame();
    BuildMainPage();
    const std::string players = texts_.GetString("players");
    std::vector<std::string> counts;
    // Five entries, and the control reports an entry's index rather than the number in its text:
    // "2 players" is index 0, "6 players" index 4.
    for (int n = 2; n <= 6; ++n) counts.push_back(std::to_string(n) + " " + players);
    BuildChoicePage(S::kPlayersMenu, "Number of players", {{{}, S::kNumberofPlayers, counts}});
    std::vector<std::string> decks;
    for (int i = 0; i < S::EntryCount(S::kDeck); ++i) decks.push_back(S::DeckLabel(i, texts_.GetString("cards")));
    BuildChoicePage(S::kDeckMenu, "Deck", {{{}, S::kDeck, decks}});
    BuildChoicePage(S::kDealModeMenu, "Deal cards mode",
                    {{{}, S::kDealCardsMode,
                      {texts_.GetString(S::DealCardsModeKey(0)), texts_.GetString(S::DealCardsModeKey(1))}}});
    // Two independent lists on one page. Each gets its own ChoiceControl and its own option
    // position, so picking a card order leaves the trump order alone.
    BuildChoicePage(S::kSortingMenu, "Hand order",
                    {{"Cards", S::kBasicalSorting, {texts_.GetString("By rank"), texts_.GetString("By suit")}},
                     {"Trumps", S::kTrumpsSorting,
                      {texts_.GetString("Trumps mixed in"), texts_.GetString("Trumps first"),
                       texts_.GetString("Trumps last")}}});
    BuildNamesPage();
    // BtnCover: over the pages, under the notice; shown while a fling forbids presses.
    RectNode& cover = RectNode::Create(*column_, "BtnCover", RectLayout::Fill({0.0f, kBarHeight}, {0.0f, kBarHeight}));
    // Alpha 0 keeps the pages visible beneath; the image is there to catch the pointer, not to be
    // seen.
    cover.AddComponent<Image>().SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    cover.SetActive(false);
    cover_ = &cover;
    BuildNotice();
    // The frame's buttons come last in the keyboard order: Apply, Default, Back.
    AddFocusable(kFramePage, *applyButton, static_cast<RectNode&>(applyButton->GetNode()));
    // kFramePage stands where rows give a page index, since these buttons belong to the frame and
    // not to one page.
    AddFocusable(kFramePage, *defaultButton, static_cast<RectNode&>(defaultButton->GetNode()));
    AddFocusable(kFramePage, *backButton, static_cast<RectNode&>(backButton->GetNode()));
    // Built hidden; the navigator shows it.
    GetNode().SetActive(false);
}

// Creates the canvas and the column, then the two bars that stay in place while pages change. The
// pages later fill the column between the bars, kBarHeight in from the top and from the bottom.
void SettingsScreen::BuildFrame() {
    canvas = &kit_.ScreenCanvas(GetNode(), "Canvas", kScreenOrder);

    // The table's felt behind everything, so the screen belongs with the table it sets up.
    RectNode& felt = RectNode::Create(*canvas, "Felt", RectLayout::Fill());
    felt.AddComponent<Image>("TolvarNewUI/table/Felt");

    // Both horizontal anchors are at the middle and the vertical ones at the two ends, so the
    // column has a fixed width and the canvas's full height. FitColumn can then narrow it with the
    // size offset alone.
    column_ = &RectNode::Create(*canvas, "Column",
                                {{0.5f, 0.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {kColumnWidth, 0.0f}});
    // Remembers the width now in force, which FitColumn compares with before it touches the
    // layout.
    columnWidth_ = kColumnWidth;
    Fill(*column_, kColumnShade);

    RectNode& top = RectNode::Create(*column_, "TitleBar",
                                     {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, kBarHeight}});
    // The Back button ends at 24 + 220 = 244, so a margin of 300 keeps the title clear of it; the
    // same margin on the right keeps the title centred in the bar.
    title = &Label(top, "Settings", 52, RectLayout::Fill({300.0f, 0.0f}, {300.0f, 0.0f}), TextAlignX::Center);
    title->SetColor(kGold);
    backButton = &FrameButton(top, "Back", "Back", LeftAt(kRowInset, {220.0f, 80.0f}), &SettingsScreen::BackButton);

    RectNode& bottom = RectNode::Create(*column_, "ButtonBar",
                                        {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, kBarHeight}});
    defaultButton = &FrameButton(bottom, "Default", "Default", LeftAt(kRowInset, {280.0f, 84.0f}), &SettingsScreen::Default);
    applyButton = &FrameButton(bottom, "Apply", "Apply", RightAt(kRowInset, {280.0f, 84.0f}), &SettingsScreen::Apply);
}

// Called after the pages and the cover, because siblings made later lie on top.
void SettingsScreen::BuildNotice() {
    // Over the rows, just above the button bar; presses pass through it to the rows below.
    notice_ = &RectNode::Create(*column_, "Notice", RectLayout::Fixed({0.5f, 0.0f}, {kColumnWidth - 80.0f, 76.0f},
                                                                     {0.0f, kBarHeight + 14.0f}, {0.5f, 0.0f}));
    Fill(*notice_, kNoticeShade);
    noticeFade_ = &notice_->AddComponent<FadeGroup>();
    noticeFade_->SetBlocksInput(false);
    noticeText = &Label(*notice_, "", kNoticeSize, RectLayout::Fill({20.0f, 0.0f}, {20.0f, 0.0f}), TextAlignX::Center);
    // Label has just appended this text's entry, so pop_back removes exactly that one. Another
    // Label call in between would drop the wrong entry, and with the entry left in, RefitLabels
    // would overwrite the current notice.
    fitted_.pop_back();  // its text changes with every notice
    notice_->SetActive(false);
}

// Starts a page: a hidden view between the bars with an empty content node. The caller adds rows
// while moving its own y downwards, then calls FinishPage. One page must be finished before the
// next is added, because the row builders file their controls under the last page in pages_.
SettingsScreen::PageView& SettingsScreen::AddPage(std::string_view name, std::string_view titleKey) {
    PageView page;
    page.name = std::string(name);
    page.titleKey = std::string(titleKey);
    RectNode& view = RectNode::Create(*column_, std::string(name), RectLayout::Fill({0.0f, kBarHeight}, {0.0f, kBarHeight}));
    page.node = &view;
    page.scroll = &view.AddComponent<ScrollPage>();
    // The drag moves the page, with the fling; the UI's own exact drag would move it twice.
    page.scroll->SetDraggable(false);
    page.drag = &view.AddComponent<PageDrag>();
    page.drag->page = page.scroll;
    // Pinned to the view's top edge and stretched across it, so the content grows downwards. Its
    // height stays 0 until FinishPage knows where the last row ended.
    page.content = &RectNode::Create(view, "Content", {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}});
    view.SetActive(false);
    pages_.push_back(page);
    return pages_.back();
}

// `height` is the caller's y after its last row. Row leaves a gap above each row only, so one more
// is added to close the page: a single row of 88 gives y = 98 and a page height of 108.
void SettingsScreen::FinishPage(PageView& page, float height) {
    page.height = height + kRowGap;
    page.content->SetSizeOffset({0.0f, page.height});
    page.scroll->SetContent(page.content);
}

// One y runs through the whole page: each row builder takes it by reference and moves it past what
// it added, so the order of the calls is the order on screen and also the keyboard order.
void SettingsScreen::BuildMainPage() {
    PageView& page = AddPage(S::kMainMenu, "Settings");
    float y = 0.0f;
    // First, where a player who cannot read the current language looks.
    if (language_ != nullptr) LanguageRow(page, y);
    Section(page, y, "Players");
    // Index 0 is the player's own seat; the names page carries on from 1.
    NameRow(page, y, "Your name", 0);
    // LinkRow returns the text at the row's right, kept here so that the current value can be
    // written into it later. The last argument must be the name its page was added under in Build.
    playerCountValue_ = &LinkRow(page, y, "Number of players", S::kPlayersMenu);
    opponentNames = &LinkRow(page, y, "Opponents' names", S::kNamesMenu);
    // The order of the entries carries meaning: the model receives the index, so "Easy" is 0 and
    // "Hard" is 2. Reordering the words would change what a stored choice says.
    ChoiceRow(page, y, "Opponents' level", S::kAILevel, {"Easy", "Normal", "Hard"});
    CheckRow(page, y, "Expert opponents", S::kExpertOpponents);
    ChoiceRow(page, y, "Your luck", S::kPlayerLuck, {"Bad", "Fair", "Good"});

    Section(page, y, "Cards");
    deckValue_ = &LinkRow(page, y, "Deck", S::kDeckMenu);
    dealModeValue_ = &LinkRow(page, y, "Deal cards mode", S::kDealModeMenu);
    sortingValue_ = &LinkRow(page, y, "Hand order", S::kSortingMenu);
    ChoiceRow(page, y, "After a lost game, first", S::kFirstRoundPlayer, {"After the loser", "Before the loser"});

    Section(page, y, "Attack and defence");
    CheckRow(page, y, "Only neighbours attack", S::kOnlyNeighborsAtk);
    CheckRow(page, y, "Transfer", S::kTransfer);
    CheckRow(page, y, "Transfer in the first bout", S::kFirstTurnTransfer);
    CheckRow(page, y, "At most six attack cards", S::kMaximumOfAtk);
    CheckRow(page, y, "At most five in the first bout", S::kFirstTurnAtkLimit);
    CheckRow(page, y, "No more cards after a take", S::kNoAttackAfterTake);

    Section(page, y, "Trumps");
    CheckRow(page, y, "Diamonds are always trump", S::kTrumpAlwaysDiamond);
    CheckRow(page, y, "Spades only by spades", S::kSpadesBySpades);
    // ChoiceRow recognises this position and gives the row a FadeGroup, so the whole row, label
    // included, can be faded as one.
    ChoiceRow(page, y, "A spade turned up", S::kIfTrumpIsSpades, {"Never turned up", "Means no trump"});
    CheckRow(page, y, "An ace is never turned up", S::kAceCantDetermine);

    Section(page, y, "Table");
    CheckRow(page, y, "Pass or take by itself", S::kAutoPass);
    CheckRow(page, y, "Show opponents' card counts", S::kDisplayCardCount);
    FinishPage(page, y);
}

// Turns each list into an optional heading and a radio list, all on one running y. A list with an
// empty sectionKey, as on the single-list pages, gets no heading and starts at the top.
void SettingsScreen::BuildChoicePage(std::string_view name, std::string_view titleKey,
                                     const std::vector<ChoiceList>& lists) {
    PageView& page = AddPage(name, titleKey);
    float y = 0.0f;
    for (const ChoiceList& list : lists) {
        if (!list.sectionKey.empty()) Section(page, y, list.sectionKey);
        RadioList(page, y, list.position, list.entries);
    }
    FinishPage(page, y);
}

void SettingsScreen::BuildNamesPage() {
    PageView& page = AddPage(S::kNamesMenu, "Opponents' names");
    float y = 0.0f;
    Section(page, y, "Opponents");
    const std::string opponent = texts_.GetString("Opponent");
    // Starts at 1 because seat 0 is edited on the main page. The loop index is both the number in
    // the label and the seat whose name the field changes.
    for (int i = 1; i < static_cast<int>(Setting::kPlayerNameCount); ++i) {
        NameRow(page, y, opponent + " " + std::to_string(i), i);
    }
    FinishPage(page, y);
}

// ---- Rows ---------------------------------------------------------------------------------------

RectNode& SettingsScreen::Row(PageView& page, float& y, float height) {
    RectNode& row = RectNode::Create(*page.content, "Row",
                                     {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -(y + kRowGap)},
                                      {-2.0f * kRowInset, height}});
    y += height + kRowGap;
    return row;
}

// A heading uses up 70 + 10 = 80 units of y, like any other row, but has no shade and no control,
// so the keyboard passes over it.
void SettingsScreen::Section(PageView& page, float& y, std::string_view key) {
    RectNode& row = Row(page, y, kSectionHeight);
    row.SetName("Section");
    Text& text = Label(row, texts_.GetString(key), 30, RectLayout::Fill({8.0f, 0.0f}, {8.0f, 0.0f}), TextAlignX::Left);
    text.SetColor(kGold);
    // Set to the bottom so that the heading sits close to the rows it introduces and away from the
    // group above.
    text.SetAlignment(TextAlignX::Left, TextAlignY::Bottom);
}

// An on/off option. The switch is drawn as two complete pictures, and the toggle is given one for
// each state. A change goes to the model, while the binding lets the control be found again by its
// option position.
void SettingsScreen::CheckRow(PageView& page, float& y, std::string_view key, std::size_t position) {
    RectNode& row = Row(page, y, kRowHeight);
    row.SetName(std::string(key));
    Image& shade = Fill(row, kRowShade);
    Label(row, texts_.GetString(key), kLabelSize, LeftAt(28.0f, {kLabelWidth + 300.0f, kRowHeight}), TextAlignX::Left);

    // The whole row is the switch: a press anywhere on it flips the option.
    Toggle& toggle = row.AddComponent<Toggle>();
    toggle.SetTintTarget(&shade);
    for (const bool on : {false, true}) {
        RectNode& track = RectNode::Create(row, on ? "On" : "Off", RightAt(28.0f, {112.0f, 54.0f}));
        Fill(track, on ? kEntryOn : kTrackOff);
        // The knob stands at the right end of the "On" track and at the left end of the "Off"
        // track, so the state can be read without relying on colour.
        RectNode& knob = RectNode::Create(track, "Knob", on ? RightAt(5.0f, {44.0f, 44.0f}) : LeftAt(5.0f, {44.0f, 44.0f}));
        Fill(knob, kKnob);
        if (on) {
            toggle.SetOnLook(&track);
        } else {
            toggle.SetOffLook(&track);
        }
    }
    // The state is sent as 1 or 0 so that switches and choices share OnControl's integer value.
    // `position` is captured by value, since the parameter is gone when the handler runs.
    toggle.Changed().Add([this, position](bool isOn) { model_.OnControl(position, isOn ? 1 : 0); });
    // A binding holds either a toggle or a choice; the other pointer stays null and tells the two
    // kinds apart.
    bindings_.push_back({position, &toggle, nullptr});
    optionControls[position] = &row;
    // The page being built is the last in pages_, so size() - 1 is its index.
    AddFocusable(pages_.size() - 1, toggle, row);
}

// A choice among a few entries side by side in one strip. Each entry is a toggle, and the
// ChoiceControl joins them and reports the chosen index, counted in the order of the AddEntry
// calls.
void SettingsScreen::ChoiceRow(PageView& page, float& y, std::string_view key, std::size_t position,
                               const std::vector<std::string>& entryKeys) {
    RectNode& row = Row(page, y, kRowHeight);
    row.SetName(std::string(key));
    Fill(row, kRowShade);
    Label(row, texts_.GetString(key), kLabelSize, LeftAt(28.0f, {kLabelWidth - 40.0f, kRowHeight}), TextAlignX::Left);

    RectNode& strip = RectNode::Create(row, "Choice", RightAt(20.0f, {kControlWidth, 64.0f}));
    ChoiceControl& choice = strip.AddComponent<ChoiceControl>();
    // The strip is shared equally and each entry gives up 6 units as a gap: three entries have
    // 173.3 each and are drawn 167.3 wide, two have 260 and are drawn 254 wide.
    const float width = kControlWidth / static_cast<float>(entryKeys.size());
    for (std::size_t i = 0; i < entryKeys.size(); ++i) {
        RectNode& entry = RectNode::Create(strip, entryKeys[i], LeftAt(width * static_cast<float>(i), {width - 6.0f, 64.0f}));
        Image& back = Fill(entry, kEntryOff);
        RectNode& on = RectNode::Create(entry, "On", RectLayout::Fill());
        Fill(on, kEntryOn);
        Toggle& toggle = entry.AddComponent<Toggle>();
        toggle.SetTintTarget(&back);
        toggle.SetOnLook(&on);
        const std::string text = texts_.GetString(entryKeys[i]);
        Text& label = Label(entry, text, kEntrySize, RectLayout::Fill({8.0f, 0.0f}, {8.0f, 0.0f}), TextAlignX::Center);
        choice.AddEntry(toggle, text);
        // choiceLabels_ and labelOwners_ run in parallel: the same index gives a label and the
        // control it belongs to. Always push to both together.
        choiceLabels_.push_back(&label);
        labelOwners_.push_back(&choice);
    }
    choice.Changed().Add([this, position](int index) { model_.OnControl(position, index); });
    bindings_.push_back({position, nullptr, &choice});
    // The strip is registered here, not the row as in CheckRow, so code using optionControls gets
    // a rectangle without the label.
    optionControls[position] = &strip;
    if (position == S::kIfTrumpIsSpades) ifTrumpIsSpadesGroup = &row.AddComponent<FadeGroup>();
    // The keyboard steps the whole strip; the first entry stands for it.
    if (Toggle* first = choice.EntryToggle(0)) AddFocusable(pages_.size() - 1, *first, row, &choice);
}

// A row that opens another page. It returns the value text at its right, which the caller keeps if
// it has something to show there.
Text& SettingsScreen::LinkRow(PageView& page, float& y, std::string_view key, std::string_view target) {
    RectNode& row = Row(page, y, kRowHeight);
    row.SetName(std::string(key));
    Image& shade = Fill(row, kRowShade);
    Label(row, texts_.GetString(key), kLabelSize, LeftAt(28.0f, {kLabelWidth - 40.0f, kRowHeight}), TextAlignX::Left);
    Text& value = Label(row, "", kLabelSize, RightAt(70.0f, {kControlWidth - 40.0f, kRowHeight}), TextAlignX::Right);
    value.SetColor(kGold);
    Label(row, ">", 40, RightAt(24.0f, {40.0f, kRowHeight}), TextAlignX::Center).SetColor(kGold);
    Button& button = row.AddComponent<Button>();
    button.SetTintTarget(&shade);
    // The handler outlives this call, so it owns a copy of the name; the string_view in `target`
    // might no longer point at anything by then.
    const std::string page_name(target);
    button.Clicked().Add([this, page_name] {
        // The model changes page first, and only then does the screen read it; the other way round
        // it would show the state before the press.
        model_.SettingBtn(page_name);
        SyncFromModel();
    });
    AddFocusable(pages_.size() - 1, button, row);
    return value;
}

// An edit field for the name of seat `index`. Each change goes to the model, and leaving the field
// lets the model replace blank names. The seat's default name doubles as the placeholder.
void SettingsScreen::NameRow(PageView& page, float& y, std::string_view key, int index) {
    RectNode& row = Row(page, y, kRowHeight);
    row.SetName(std::string(key));
    Fill(row, kRowShade);
    Label(row, texts_.GetString(key), kLabelSize, LeftAt(28.0f, {kLabelWidth - 40.0f, kRowHeight}), TextAlignX::Left);

    RectNode& field = RectNode::Create(row, "Field", RightAt(20.0f, {kControlWidth, 64.0f}));
    Image& back = Fill(field, kField);
    TextInput& input = field.AddComponent<TextInput>();
    input.SetTintTarget(&back);
    input.SetCharacterLimit(ScrollBarSetting::kNameLimit);
    Text& text = Label(field, "", kLabelSize, RectLayout::Fill({18.0f, 0.0f}, {18.0f, 0.0f}), TextAlignX::Left);
    fitted_.pop_back();  // the field keeps its own text (within its limit, which fits)
    text.SetColor(ScreenKit::kDark);
    Text& placeholder = Label(field, std::string(Setting::DefaultPlayerName(index)), kLabelSize,
                              RectLayout::Fill({18.0f, 0.0f}, {18.0f, 0.0f}), TextAlignX::Left);
    placeholder.SetColor(kPlaceholder);
    input.SetLabel(&text);
    input.SetPlaceholder(&placeholder);
    input.Changed().Add([this, index](const std::string& value) { model_.SetNameInput(index, value); });
    // Return ends the edit, as it does in any one-line field.
    input.Submitted().Add([this](const std::string&) { ui_.Focus(nullptr); });
    // A name left blank gets its seat's default as soon as the player leaves the field.
    input.EditEnded().Add([this](const std::string&) { model_.EmptyNameSetDefault(); });
    // Filed by seat number, not by the order of building: the main page fills slot 0 and the names
    // page the slots from 1 up to kPlayerNameCount - 1.
    nameInputs[static_cast<std::size_t>(index)] = &input;
    AddFocusable(pages_.size() - 1, input, row);
}

// Expects language_ to be set, which BuildMainPage checks before the call; without it the row is
// left out and languageValue and languageButton_ are not assigned here.
void SettingsScreen::LanguageRow(PageView& page, float& y) {
    RectNode& row = Row(page, y, kRowHeight);
    row.SetName("Language");
    Image& shade = Fill(row, kRowShade);
    Label(row, texts_.GetString("Language"), kLabelSize, LeftAt(28.0f, {kLabelWidth - 40.0f, kRowHeight}), TextAlignX::Left);
    // Measured from the right, this arrow covers 500 to 540, the value 70 to 470 and the other
    // arrow 24 to 64, so the three don't touch. Both arrows are plain labels: a press on either
    // one is a press on the row.
    Label(row, "<", 40, RightAt(kControlWidth - 20.0f, {40.0f, kRowHeight}), TextAlignX::Center).SetColor(kGold);
    languageValue = &Label(row, "", kLabelSize, RightAt(70.0f, {kControlWidth - 120.0f, kRowHeight}), TextAlignX::Center);
    fitted_.pop_back();  // the entry's text, set on every sync
    languageValue->SetColor(kGold);
    Label(row, ">", 40, RightAt(24.0f, {40.0f, kRowHeight}), TextAlignX::Center).SetColor(kGold);
    languageButton_ = &row.AddComponent<Button>();
    languageButton_->SetTintTarget(&shade);
    languageButton_->Clicked().Add([this] { StepLanguage(1); });
    AddFocusable(pages_.size() - 1, *languageButton_, row);
}

// Moves the selection by `delta` and wraps at both ends. It needs language_ and at least one
// entry, because a remainder by 0 is undefined.
void SettingsScreen::StepLanguage(int delta) {
    const int count = language_->Count();
    // In C++ the remainder of a negative number is negative, hence the added count: with 5
    // entries, from 0 by -1 gives (-1 + 5) % 5 = 4, and from 4 by 1 gives (0 + 5) % 5 = 0.
    language_->Select(((language_->Selected() + delta) % count + count) % count);
    // The new language's texts follow once loaded; the entry shows now.
    SyncLabels();
}

// A choice with one full row for each entry. The ChoiceControl sits on a node of its own because
// the rows are children of the page's content, where Row puts them. The entries arrive already
// translated, unlike ChoiceRow's keys.
void SettingsScreen::RadioList(PageView& page, float& y, std::size_t position, const std::vector<std::string>& entries) {
    RectNode& list = RectNode::Create(*page.content, "List", RectLayout::Fill());
    ChoiceControl& choice = list.AddComponent<ChoiceControl>();
    for (const std::string& text : entries) {
        RectNode& row = Row(page, y, kRowHeight);
        row.SetName(text);
        Image& shade = Fill(row, kRowShade);
        RectNode& box = RectNode::Create(row, "Box", LeftAt(28.0f, {44.0f, 44.0f}));
        Fill(box, kEntryOff);
        RectNode& dot = RectNode::Create(box, "On", RectLayout::Fill({8.0f, 8.0f}, {8.0f, 8.0f}));
        Fill(dot, kEntryOn);
        Label(row, text, kLabelSize, LeftAt(100.0f, {kLabelWidth + 400.0f, kRowHeight}), TextAlignX::Left);
        Toggle& toggle = row.AddComponent<Toggle>();
        toggle.SetTintTarget(&shade);
        toggle.SetOnLook(&dot);
        choice.AddEntry(toggle, text);
        // Every entry is a keyboard stop of its own, so no choice is passed; in ChoiceRow one stop
        // stands for the whole strip.
        AddFocusable(pages_.size() - 1, toggle, row);
    }
    choice.Changed().Add([this, position](int index) { model_.OnControl(position, index); });
    bindings_.push_back({position, nullptr, &choice});
}

// ---- Pieces -------------------------------------------------------------------------------------

Text& SettingsScreen::Label(RectNode& parent, std::string_view text, int size, const RectLayout& layout,
                            TextAlignX align) {
    RectNode& node = RectNode::Create(parent, "Label", layout);
    Text& label = node.AddComponent<Text>(text);
    label.SetFontSize(size);
    label.SetAlignment(align, TextAlignY::Middle);
    label.SetColor(ScreenKit::kLabel);
    // Keeps the size asked for, not the size shown, so each refit starts from full size again and
    // a label once shrunk can grow back.
    fitted_.push_back({&label, std::string(text), size});
    return label;
}

// `handler` is a member function pointer, called on this screen when the button is pressed.
// `layout` must come from a fixed rectangle, because its size offset is passed on as the button's
// size.
Button& SettingsScreen::FrameButton(RectNode& parent, const char* name, std::string_view key, const RectLayout& layout,
                                    void (SettingsScreen::*handler)()) {
    // The golden button every screen has, placed by the frame's own layout.
    Button& button = kit_.AddButton(parent, name, key, layout.sizeOffset, {}, [this, handler] { (this->*handler)(); });
    static_cast<RectNode&>(button.GetNode()).SetLayout(layout);
    return button;
}

// Appends a keyboard stop, so the order of the calls is the order of travel. `choice` is set only
// when the stop stands for a whole strip.
void SettingsScreen::AddFocusable(std::size_t page, UiControl& control, RectNode& row, ChoiceControl* choice) {
    Focusable item;
    item.page = page;
    item.control = &control;
    item.choice = choice;
    item.row = &row;
    // Must come before the push_back: the list stores a copy of the item, and an outline set
    // afterwards would be missing from it.
    Outline(row, item.outline);
    focusables_.push_back(item);
}

// Builds the keyboard frame, hidden, from four thin lines. It reaches 4 units beyond the row on
// each side, which fits in the gap of 10 between rows.
void SettingsScreen::Outline(RectNode& row, Node*& outline) {
    RectNode& frame = RectNode::Create(row, "Focus", RectLayout::Fill({-4.0f, -4.0f}, {-4.0f, -4.0f}));
    constexpr float kLine = 4.0f;
    // In order: bottom, top, left, right. Each line stretches along one side and is kLine thick in
    // the other direction.
    const RectLayout sides[] = {
        {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, kLine}},
        {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, kLine}},
        {{0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {kLine, 0.0f}},
        {{1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {kLine, 0.0f}},
    };
    for (const RectLayout& side : sides) {
        Image& line = Fill(RectNode::Create(frame, "Line", side), kFocus);
        // The lines lie over the row's edge and would otherwise take presses meant for the control
        // beneath.
        line.SetBlocksPointer(false);
    }
    frame.SetActive(false);
    outline = &frame;
}

// Sets the text at the largest size that fits its node, tried in steps of 2, and shortens it if
// even the smallest is too wide.
void SettingsScreen::FitLabel(Text& label, std::string_view text, int size) const {
    const auto* node = dynamic_cast<const RectNode*>(&label.GetNode());
    const float width = node != nullptr ? node->Size().x : 0.0f;
    // Without a usable width there is nothing to fit to, so the text is set at full size. The test
    // is written as !(width > 0) so that a NaN width also ends here.
    if (text.empty() || !(width > 0.0f)) {
        label.SetFontSize(size);
        label.SetText(text);
        return;
    }
    const FontMetrics& metrics = label.Metrics();
    // Smaller type first (down to two thirds), then an ellipsis: a label is never cut off mid-glyph.
    const int smallest = std::max(16, size * 2 / 3);
    while (size > smallest &&
           static_cast<float>(TextFit::MeasureWidth(metrics, label.Font(), text, size, label.Style())) > width) {
        size -= 2;
    }
    label.SetFontSize(size);
    // The loop ends either because the text fits or because the size has reached its floor, so the
    // width is measured once more to tell which.
    const bool fits = static_cast<float>(TextFit::MeasureWidth(metrics, label.Font(), text, size, label.Style())) <= width;
    label.SetText(fits ? std::string(text) : TextFit::Shorten(metrics, label.Font(), text, size, label.Style(), width));
}

void SettingsScreen::RefitLabels() {
    // Measuring every label is costly, so nothing happens while both the metrics object and the
    // texts' revision are the ones used last time. The metrics are compared by address.
    if (fittedWith_ == &ui_.Metrics() && fittedTexts_ == texts_.Revision()) return;
    fittedWith_ = &ui_.Metrics();
    fittedTexts_ = texts_.Revision();
    // A label's text as built is its key, as for every label of the screen set.
    for (const Fitted& f : fitted_) FitLabel(*f.label, texts_.GetString(f.text), f.size);
}

void SettingsScreen::FitColumn() {
    if (canvas == nullptr || column_ == nullptr) return;
    // Leaves 20 units on each side of the column but never goes below 600: a canvas 1000 wide
    // gives 960, one 1920 wide the full 1160.
    const float room = std::max(600.0f, canvas->Size().x - 40.0f);
    const float width = std::min(kColumnWidth, room);
    // An exact comparison of floats is enough, as the same canvas width always yields the same
    // result; it spares a layout change on calls where nothing moved.
    if (width == columnWidth_) return;
    columnWidth_ = width;
    column_->SetSizeOffset({width, 0.0f});
}

}  // namespace tolvar
