#pragma once
// The settings screen in the window: the pages of ScrollBarSetting drawn as a column of rows
// (check boxes, choice controls, links to the option pages, name fields) on a screen canvas, with
// the page's title and Back at the top and Default and Apply at the bottom.
//
//     SettingsScreen& settings = node.AddComponent<SettingsScreen>(context);
//     settings.Build();                        // hidden; the navigator's ToSetting shows it
//
// The model holds every value; the controls only forward the player's choices to it and are set
// back from it (silently, so nothing is written twice) whenever its revision moves. A quiet
// frame compares that revision and the cover's state and does nothing else.
//
// The canvas keeps a fixed height (MatchHeight) and the column a fixed width, so the rows keep
// their look at 16:9, 21:9, 4:3 and 800x600; the column narrows for windows narrower than 4:3.
// Each page scrolls by drag and fling (PageDrag), by the mouse wheel and with the keyboard focus;
// while a drag is fast enough to forbid presses, a cover over the page takes them.
//
// Keyboard: Tab / Down and Shift+Tab / Up move a visible focus through the page's controls, Left
// and Right change the focused choice or switch, Return or Space press it (a name field starts
// editing), Page Up / Page Down / Home / End scroll, Escape is the back key (Back(): the top page
// closes; from the main page the navigator goes back to the table, as the Back button does).
//
// Sections: 1. handlers and keys, 2. syncing from the model (SettingsScreen.cpp); 3. building
// the pages (SettingsScreen_Build.cpp).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/Text.h"
#include "rules/ISettingEffects.h"
#include "rules/ScrollBarSetting.h"
#include "shell/Screen.h"
#include "table/TextSource.h"

namespace tolvar {

class Button;
class ChoiceControl;
class FadeGroup;
class FontMetrics;
class LanguageChoice;
class Node;
class PageDrag;
class RectNode;
class ScreenKit;
class ScreenLayout;
class ScrollPage;
struct ScreenContext;
class Text;
class TextInput;
class Toggle;
class UiControl;
class UiSystem;

class SettingsScreen final : public Component, public Screen, private ISettingEffects {
public:
    static constexpr int kScreenOrder = 30;  // over the table and its windows, as every screen
    static constexpr float kWheelStep = 60.0f;  // screen pixels per wheel notch

    explicit SettingsScreen(ScreenContext& context);

    // The size of the rows' labels and values (canvas units).
    static constexpr int kLabelSize = 34;
    static constexpr int kNoticeSize = 32;
    static constexpr float kNoticeSeconds = 2.5f;  // as long as a short notice on a phone, and its fade
    static constexpr float kNoticeFade = 0.4f;

    ScrollBarSetting& Model() { return model_; }

    // ---- 1. Handlers ------------------------------------------------------------------------------
    // Builds the pages, hidden; once, before the first frame.
    void Build() override;
    // Shows the screen on its main page, filled from the applied values.
    void Show() override;
    // Hides it; unapplied edits are dropped (the next showing refills).
    void Hide() override;
    bool Showing() const override;
    // The back key: closes the top page and returns true; on the main page returns false, and
    // the navigator leaves the screen.
    bool Back() override;
    // The Back button: one page back, or out of the screen from the main page.
    void BackButton();
    // Applies the page and says what follows: a new game for new rules, else that it is done.
    void Apply();
    // Resets the page to its defaults, saying so in the same way.
    void Default();
    // Desktop keys by name, as the window reports them. True when the key did something.
    bool PressKey(std::string_view keyName) override;
    // Wheel notches, positive away from the player (what is further up comes into view).
    void Wheel(float notches) override;

    // ---- Built nodes (tests find controls through them) ----------------------------------------
    RectNode* canvas = nullptr;
    Text* title = nullptr;
    Button* backButton = nullptr;
    Button* applyButton = nullptr;
    Button* defaultButton = nullptr;
    // The control of each option on the main page (a Toggle or a ChoiceControl's node), null for
    // those reached through a page link; the last is the expert opponents' switch.
    std::array<Node*, Setting::kOptionCount + 1> optionControls{};
    std::array<TextInput*, Setting::kPlayerNameCount> nameInputs{};
    // The short notice over the button bar (the desktop's stand-in for a phone's toast); its
    // node shows while a notice is up.
    Text* noticeText = nullptr;
    bool NoticeShowing() const;
    Text* opponentNames = nullptr;  // opponent_name_text
    // The language row's value (its entry: "System" translated, or the language's own name);
    // null when the context has no language choice.
    Text* languageValue = nullptr;
    // The focused control's node, or null while no key has moved the focus.
    Node* FocusedNode() const;
    ScrollPage* TopScrollPage() const;
    PageDrag* TopDrag() const;
    Node* Cover() const { return cover_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // One page of the stack as built.
    struct PageView {
        std::string name;
        std::string titleKey;
        Node* node = nullptr;
        ScrollPage* scroll = nullptr;
        PageDrag* drag = nullptr;
        RectNode* content = nullptr;
        float height = 0.0f;  // content height in canvas units
    };
    // The page number of the controls around the pages (Back, Default, Apply).
    static constexpr std::size_t kFramePage = static_cast<std::size_t>(-1);
    // A control the keyboard can reach, in page order.
    struct Focusable {
        std::size_t page = 0;
        UiControl* control = nullptr;
        ChoiceControl* choice = nullptr;  // the choice a segmented control steps
        RectNode* row = nullptr;          // what is outlined and scrolled into view
        Node* outline = nullptr;
    };
    // A control bound to one option.
    struct OptionBinding {
        std::size_t position = 0;
        Toggle* check = nullptr;
        ChoiceControl* choice = nullptr;
    };

    // ---- ISettingEffects ---------------------------------------------------------------------------
    void RestartWhenResumed() override;
    void ReturnToGame() override;
    void ShowNotice(std::string_view key) override;

    // The showing's start: the model opened on its main page, the controls filled.
    void Open();

    // ---- 2. Syncing ------------------------------------------------------------------------------
    void SyncFromModel();
    void ShowTopPage();
    void SyncLabels();
    void MoveFocus(int step);
    void SetFocus(int index);
    void ScrollIntoView(const Focusable& item);
    bool ActivateFocused();
    bool StepFocused(int delta);
    bool Usable(const Focusable& item) const;
    int PageIndex(std::string_view name) const;

    // ---- 3. Building (SettingsScreen_Build.cpp) ----------------------------------------------------
    void BuildFrame();
    void BuildNotice();
    void UpdateNotice();
    void BuildMainPage();
    // One list of entries of an option page, under a heading when sectionKey is not empty.
    struct ChoiceList {
        std::string_view sectionKey;
        std::size_t position;
        std::vector<std::string> entries;  // texts, already localised
    };
    void BuildChoicePage(std::string_view name, std::string_view titleKey, const std::vector<ChoiceList>& lists);
    void BuildNamesPage();
    PageView& AddPage(std::string_view name, std::string_view titleKey);
    void FinishPage(PageView& page, float height);
    // Rows: each returns the row's node; `y` is the row's top in the content, moved past it.
    RectNode& Row(PageView& page, float& y, float height);
    void Section(PageView& page, float& y, std::string_view key);
    void CheckRow(PageView& page, float& y, std::string_view key, std::size_t position);
    void ChoiceRow(PageView& page, float& y, std::string_view key, std::size_t position,
                   const std::vector<std::string>& entryKeys);
    Text& LinkRow(PageView& page, float& y, std::string_view key, std::string_view target);
    void NameRow(PageView& page, float& y, std::string_view key, int index);
    // The language: a press or Right steps to the next entry, Left to the one before; applied at once.
    void LanguageRow(PageView& page, float& y);
    void StepLanguage(int delta);
    void RadioList(PageView& page, float& y, std::size_t position, const std::vector<std::string>& entries);
    Text& Label(RectNode& parent, std::string_view text, int size, const RectLayout& layout, TextAlignX align);
    Button& FrameButton(RectNode& parent, const char* name, std::string_view key, const RectLayout& layout,
                        void (SettingsScreen::*handler)());
    void AddFocusable(std::size_t page, UiControl& control, RectNode& row, ChoiceControl* choice = nullptr);
    static void Outline(RectNode& row, Node*& outline);
    // Sets the text at `size`, or smaller and shortened where it would overflow its rectangle.
    void FitLabel(Text& label, std::string_view text, int size) const;
    // Fits every label again once the window's font metrics replace those it was fitted with.
    void RefitLabels();
    // Keeps the column inside windows narrower than it was laid out for.
    void FitColumn();

    ScreenContext& context_;
    ScreenLayout& layout_;
    ScreenKit& kit_;
    UiSystem& ui_;
    TextSource& texts_;
    ScrollBarSetting model_;

    // A label built with a fixed text, and the size it was designed at.
    struct Fitted {
        Text* label;
        std::string text;
        int size;
    };
    std::vector<Fitted> fitted_;
    const FontMetrics* fittedWith_ = nullptr;
    std::uint64_t fittedTexts_ = 0;  // the texts' revision the labels were fitted with
    RectNode* column_ = nullptr;
    float columnWidth_ = 0.0f;
    std::vector<PageView> pages_;
    std::vector<Focusable> focusables_;
    std::vector<OptionBinding> bindings_;
    std::vector<Text*> choiceLabels_;        // every entry label, recoloured by selection
    std::vector<ChoiceControl*> labelOwners_;  // the choice each of those belongs to
    FadeGroup* ifTrumpIsSpadesGroup = nullptr;
    Text* playerCountValue_ = nullptr;
    Text* deckValue_ = nullptr;
    Text* dealModeValue_ = nullptr;
    Text* sortingValue_ = nullptr;
    LanguageChoice* language_ = nullptr;
    Button* languageButton_ = nullptr;
    std::uint64_t shownRevision_ = 0;
    int focus_ = -1;  // index into focusables_, -1: none shown
    std::vector<int> pageFocus_;  // per page: the focus it had when another page went over it
    bool restartAsked_ = false;  // the last apply or reset changed a rule
    RectNode* notice_ = nullptr;
    Node* cover_ = nullptr;  // BtnCover: over the pages while the top page's drag forbids presses
    FadeGroup* noticeFade_ = nullptr;
    float noticeLeft_ = 0.0f;  // seconds of frame time the notice stays up
    std::size_t shownPage_ = 0;
};

}  // namespace tolvar
