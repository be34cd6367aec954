#include "app/screens/SettingsScreen.h"

#include <algorithm>

#include "app/ScreenLayout.h"
#include "app/TableRoundScene.h"
#include "app/screens/ScreenContext.h"
#include "app/screens/ScreenKit.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ChoiceControl.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/ScrollPage.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "round/RoundController.h"
#include "round/SaveAndRead.h"
#include "shell/ButtonEvent.h"
#include "shell/LanguageChoice.h"
#include "shell/PageDrag.h"

namespace tolvar {

namespace {
// Screen pixels one Page Up / Page Down scrolls.
constexpr float kPageStep = 360.0f;
constexpr Color kSelectedLabel{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kUnselectedLabel{0.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

SettingsScreen::SettingsScreen(ScreenContext& context)
    : Component(FrameSteps::Update),
      context_(context),
      layout_(context.layout),
      kit_(context.kit),
      ui_(context.kit.Ui()),
      texts_(context.kit.Texts()),
      model_(context.layout.setting, context.layout.cardInfo, *this),
      language_(context.language) {}

// ---- 1. Handlers --------------------------------------------------------------------------------

void SettingsScreen::Show() {
    GetNode().SetActive(true);
    // Opened here rather than left to OnEnable: a component shown for the first time is enabled
    // only at the next frame, and an idle window steps no frame before the next key, which would
    // then find the screen empty (and the late opening would drop the focus that key set).
    Open();
}

void SettingsScreen::Hide() {
    GetNode().SetActive(false);
    if (model_.IsOpen()) model_.Close();
}

bool SettingsScreen::Showing() const { return GetNode().ActiveInHierarchy(); }

bool SettingsScreen::Back() {
    if (!Showing() || model_.Pages().size() < 2) return false;
    if (ui_.FocusedInput() != nullptr) ui_.Focus(nullptr);
    model_.Back();
    SyncFromModel();
    return true;
}

void SettingsScreen::BackButton() {
    if (Back()) return;
    if (ui_.FocusedInput() != nullptr) ui_.Focus(nullptr);
    model_.Back();  // the last page: ReturnToGame
}

void SettingsScreen::OnEnable() {
    if (!model_.IsOpen()) Open();
}

void SettingsScreen::Open() {
    // Every showing starts afresh: the main page at its top, no focus until a key is pressed.
    SetFocus(-1);
    noticeLeft_ = 0.0f;
    if (notice_ != nullptr) notice_->SetActive(false);
    pageFocus_.assign(pages_.size(), -1);
    shownPage_ = 0;
    model_.Open();
    SyncFromModel();
}

void SettingsScreen::OnDisable() {
    if (model_.IsOpen()) model_.Close();
}

void SettingsScreen::Apply() {
    restartAsked_ = false;
    model_.ApplySetting();
    // Changing the rules abandons the game in progress; the player should not find out only
    // when the table deals anew.
    ShowNotice(restartAsked_ ? "A new game starts with the new rules" : "Settings applied");
}

void SettingsScreen::Default() {
    restartAsked_ = false;
    model_.DefualtSetting();
    ShowNotice(restartAsked_ ? "A new game starts with the new rules" : "Default settings restored");
}

bool SettingsScreen::PressKey(std::string_view key) {
    if (!Showing()) return false;
    if (key == "Tab" || key == "Down") {
        MoveFocus(1);
        return true;
    }
    if (key == "Shift+Tab" || key == "Up") {
        MoveFocus(-1);
        return true;
    }
    if (key == "Left" || key == "Right") return StepFocused(key == "Left" ? -1 : 1);
    if (key == "Return" || key == "Keypad Enter" || key == "Space") return ActivateFocused();
    if (key == "PageUp" || key == "PageDown" || key == "Home" || key == "End") {
        PageDrag* drag = TopDrag();
        if (drag == nullptr) return false;
        const float all = drag->MaxOffset();
        drag->Scroll(key == "PageDown" ? kPageStep : key == "PageUp" ? -kPageStep : key == "End" ? all : -all);
        return true;
    }
    return false;
}

void SettingsScreen::Wheel(float notches) {
    if (PageDrag* drag = TopDrag(); drag != nullptr && Showing()) drag->Scroll(-notches * kWheelStep);
}

// ---- ISettingEffects ------------------------------------------------------------------------------

void SettingsScreen::RestartWhenResumed() {
    // The round waits in its pause; resuming it then deals anew. The saved game was dealt under
    // the old rules, so it goes now: leaving the app before resuming must not bring it back.
    restartAsked_ = true;
    if (layout_.round != nullptr) {
        layout_.round->lastRoundStatus = RoundStatus::Begin;
        // The abandoned game's snapshots go too (the new deal would clear them anyway): leaving
        // the app before play resumes would otherwise write that game straight back.
        layout_.round->retractStack.clear();
    }
    if (layout_.saveAndRead != nullptr) layout_.saveAndRead->RemoveData(SaveAndRead::kFileName);
    // Reached from a finished game, the new deal must not come up under its game-over panel.
    if (layout_.roundScene != nullptr) layout_.roundScene->SetGameOverVisible(false);
}

void SettingsScreen::ReturnToGame() { context_.navigator.ToGameProcessing(); }

void SettingsScreen::ShowNotice(std::string_view key) {
    if (notice_ == nullptr) return;
    FitLabel(*noticeText, texts_.GetString(key), kNoticeSize);
    notice_->SetActive(true);
    noticeFade_->SetAlpha(1.0f);
    noticeLeft_ = kNoticeSeconds;
}

bool SettingsScreen::NoticeShowing() const { return notice_ != nullptr && notice_->ActiveSelf(); }

void SettingsScreen::UpdateNotice() {
    if (noticeLeft_ <= 0.0f) return;
    const Engine* engine = GetEngine();
    // Frame time, which a paused game does not stop.
    noticeLeft_ -= engine != nullptr ? engine->GetTime().DeltaTime() : 0.0f;
    if (noticeLeft_ <= 0.0f) {
        noticeLeft_ = 0.0f;
        notice_->SetActive(false);
        return;
    }
    noticeFade_->SetAlpha(std::min(1.0f, noticeLeft_ / kNoticeFade));
}

// ---- 2. Syncing -----------------------------------------------------------------------------------

void SettingsScreen::Update() {
    FitColumn();
    UpdateNotice();
    if (shownRevision_ != model_.Revision() || fittedWith_ != &ui_.Metrics() || fittedTexts_ != texts_.Revision()) {
        SyncFromModel();
    }
    // The cover takes every press while a fling would otherwise end in one.
    const PageDrag* drag = TopDrag();
    const bool ban = drag != nullptr && drag->BtnBan;
    if (cover_ != nullptr && cover_->ActiveSelf() != ban) cover_->SetActive(ban);
}

void SettingsScreen::SyncFromModel() {
    shownRevision_ = model_.Revision();
    RefitLabels();
    ShowTopPage();
    for (const OptionBinding& b : bindings_) {
        const int value = model_.ControlValue(b.position);
        if (b.check != nullptr) b.check->SetIsOnWithoutNotify(value == 1);
        if (b.choice != nullptr) b.choice->SetSelectedIndexWithoutNotify(value);
    }
    for (std::size_t i = 0; i < nameInputs.size(); ++i) {
        TextInput* input = nameInputs[i];
        const std::string& text = model_.NameInput(static_cast<int>(i));
        if (input != nullptr && input->GetText() != text) input->SetTextWithoutNotify(text);
    }
    if (ifTrumpIsSpadesGroup != nullptr) {
        const bool selectable = model_.IfTrumpIsSpadesSelectable();
        ifTrumpIsSpadesGroup->SetAlpha(selectable ? 1.0f : 0.25f);
        ifTrumpIsSpadesGroup->SetInteractable(selectable);
    }
    SyncLabels();
}

void SettingsScreen::SyncLabels() {
    for (std::size_t i = 0; i < choiceLabels_.size(); ++i) {
        const ChoiceControl* owner = labelOwners_[i];
        const Node* entry = choiceLabels_[i]->GetNode().Parent();
        bool selected = false;
        for (int e = 0; e < owner->Count(); ++e) {
            const Toggle* toggle = owner->EntryToggle(e);
            if (toggle != nullptr && &toggle->GetNode() == entry) selected = e == owner->SelectedIndex();
        }
        choiceLabels_[i]->SetColor(selected ? kSelectedLabel : kUnselectedLabel);
    }
    const int size = kLabelSize;
    if (playerCountValue_ != nullptr) FitLabel(*playerCountValue_, model_.PlayerCountLabel(), size);
    if (deckValue_ != nullptr) FitLabel(*deckValue_, model_.CurrentDeckLabel(texts_.GetString("cards")), size);
    if (dealModeValue_ != nullptr) FitLabel(*dealModeValue_, texts_.GetString(model_.DealCardsModeLabelKey()), size);
    if (sortingValue_ != nullptr) {
        const Setting& s = model_.setting;
        const char* order = s.BasicalSorting.PendingData() == 0 ? "By rank" : "By suit";
        const int trumps = s.TrumpsSorting.PendingData();
        const char* where = trumps == 0 ? "Trumps mixed in" : trumps == 2 ? "Trumps last" : "Trumps first";
        FitLabel(*sortingValue_, texts_.GetString(order) + ", " + texts_.GetString(where), size);
    }
    if (opponentNames != nullptr) FitLabel(*opponentNames, model_.OpponentNamesText(), size);
    if (languageValue != nullptr && language_ != nullptr) {
        const int selected = language_->Selected();
        FitLabel(*languageValue, selected == 0 ? texts_.GetString(LanguageChoice::kSystem) : language_->EntryText(selected),
                 size);
    }
}

void SettingsScreen::ShowTopPage() {
    if (!model_.IsOpen() || model_.Pages().empty()) return;
    const ScrollBarSetting::Page& top = model_.TopPage();
    const int index = PageIndex(top.name);
    const std::size_t shown = index >= 0 ? static_cast<std::size_t>(index) : 0;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        PageView& page = pages_[i];
        page.node->SetActive(i == shown);
        for (const ScrollBarSetting::Page& open : model_.Pages()) {
            if (open.name == page.name) page.drag->lock_flag = open.locked;
        }
    }
    if (shown != shownPage_) {
        // A page opened over another starts at its top; the page below keeps where it was.
        const auto& open = model_.Pages();
        // A page shown again starts at its top (its drag snaps back when its node shows).
        pageFocus_.resize(pages_.size(), -1);
        // A keyboard player keeps a focus: where it was on this page (the link that opened the
        // page just closed), else the page's first control.
        const bool keyboard = focus_ >= 0;
        if (keyboard && shownPage_ < pageFocus_.size()) pageFocus_[shownPage_] = focus_;
        SetFocus(-1);
        shownPage_ = shown;
        if (keyboard) {
            if (pageFocus_[shown] >= 0) {
                SetFocus(pageFocus_[shown]);
            } else {
                MoveFocus(1);
            }
        }
        // Closing a page forgets where its focus was: it opens afresh next time.
        for (std::size_t i = 0; i < pages_.size(); ++i) {
            const bool stacked = std::any_of(open.begin(), open.end(),
                                             [&](const ScrollBarSetting::Page& p) { return p.name == pages_[i].name; });
            if (!stacked) pageFocus_[i] = -1;
        }
    }
    if (title != nullptr) title->SetText(texts_.GetString(pages_[shown].titleKey));
}

int SettingsScreen::PageIndex(std::string_view name) const {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

ScrollPage* SettingsScreen::TopScrollPage() const {
    return shownPage_ < pages_.size() ? pages_[shownPage_].scroll : nullptr;
}

PageDrag* SettingsScreen::TopDrag() const { return shownPage_ < pages_.size() ? pages_[shownPage_].drag : nullptr; }

Node* SettingsScreen::FocusedNode() const {
    if (focus_ < 0 || static_cast<std::size_t>(focus_) >= focusables_.size()) return nullptr;
    return &focusables_[static_cast<std::size_t>(focus_)].control->GetNode();
}

bool SettingsScreen::Usable(const Focusable& item) const {
    const bool onPage = item.page == shownPage_ || item.page == kFramePage;
    return onPage && item.control->IsInteractableInHierarchy();
}

void SettingsScreen::MoveFocus(int step) {
    const int n = static_cast<int>(focusables_.size());
    if (n == 0) return;
    int index = focus_;
    for (int tries = 0; tries < n; ++tries) {
        index = index < 0 ? (step > 0 ? 0 : n - 1) : (index + step + n) % n;
        if (Usable(focusables_[static_cast<std::size_t>(index)])) {
            SetFocus(index);
            return;
        }
    }
}

void SettingsScreen::SetFocus(int index) {
    if (focus_ >= 0) focusables_[static_cast<std::size_t>(focus_)].outline->SetActive(false);
    focus_ = index;
    if (focus_ < 0) return;
    const Focusable& item = focusables_[static_cast<std::size_t>(focus_)];
    item.outline->SetActive(true);
    ScrollIntoView(item);
}

void SettingsScreen::ScrollIntoView(const Focusable& item) {
    if (item.page >= pages_.size()) return;  // the frame's buttons do not scroll
    const PageView& page = pages_[item.page];
    const Bounds view = static_cast<const RectNode&>(page.scroll->GetNode()).ScreenRect();
    const Bounds row = item.row->ScreenRect();
    // In screen pixels, as the drag counts; towards the bottom is positive.
    if (row.max.y > view.max.y) {
        page.drag->Scroll(-(row.max.y - view.max.y));
    } else if (row.min.y < view.min.y) {
        page.drag->Scroll(view.min.y - row.min.y);
    }
}

bool SettingsScreen::ActivateFocused() {
    if (focus_ < 0) return false;
    const Focusable& item = focusables_[static_cast<std::size_t>(focus_)];
    if (!Usable(item)) return false;
    if (auto* button = dynamic_cast<Button*>(item.control)) {
        button->Click();
    } else if (auto* input = dynamic_cast<TextInput*>(item.control)) {
        input->Focus();
    } else if (item.choice != nullptr) {
        item.choice->Step(1, true);
    } else if (auto* toggle = dynamic_cast<Toggle*>(item.control)) {
        if (ChoiceControl* group = toggle->Group()) {
            group->SetSelectedIndex(group->IndexOf(*toggle));
        } else {
            toggle->SetIsOn(!toggle->IsOn());
        }
    }
    return true;
}

bool SettingsScreen::StepFocused(int delta) {
    if (focus_ < 0) return false;
    const Focusable& item = focusables_[static_cast<std::size_t>(focus_)];
    if (!Usable(item)) return false;
    if (item.control == languageButton_) {
        StepLanguage(delta);
        return true;
    }
    if (item.choice != nullptr) {
        item.choice->Step(delta);
        return true;
    }
    auto* toggle = dynamic_cast<Toggle*>(item.control);
    if (toggle != nullptr && toggle->Group() == nullptr) {
        toggle->SetIsOn(delta > 0);
        return true;
    }
    return false;
}

}  // namespace tolvar
