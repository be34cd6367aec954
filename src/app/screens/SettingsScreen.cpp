#include "app/screens/SettingsScreen.h"

#include <algorithm>

#include "app/ScreenLayout.h"
#include "app/screens/ScreenContext.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/Toast.h"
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

namespace tolvar {

namespace {
// Canvas units one wheel notch and one Page Up / Page Down scroll.
constexpr float kWheelStep = 90.0f;
constexpr float kPageStep = 600.0f;
constexpr Color kSelectedLabel{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kUnselectedLabel{0.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

SettingsScreen& SettingsScreen::Create(Node& parent, ScreenContext& context, Toast* toast) {
    Node& menu = parent.CreateChild("SettingMenu");
    menu.SetActive(false);
    SettingsScreen& screen = menu.AddComponent<SettingsScreen>(context, toast);
    screen.Build();
    return screen;
}

SettingsScreen::SettingsScreen(ScreenContext& context, Toast* toast)
    : Component(FrameSteps::Update),
      layout_(context.layout),
      ui_(context.ui),
      texts_(context.texts),
      toast_(toast),
      model_(context.layout.setting, context.layout.cardInfo, *this) {}

// ---- 1. Handlers --------------------------------------------------------------------------------

void SettingsScreen::Show() { GetNode().SetActive(true); }

void SettingsScreen::Hide() { GetNode().SetActive(false); }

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
    // Every showing starts afresh: the main page at its top, no focus until a key is pressed.
    SetFocus(-1);
    pageFocus_.assign(pages_.size(), -1);
    for (PageView& page : pages_) page.scroll->SetOffset({0.0f, 0.0f});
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

bool SettingsScreen::PressKey(std::string_view key, bool ctrl) {
    (void)ctrl;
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
    if (key == "PageUp" || key == "PageDown") {
        if (ScrollPage* page = TopScrollPage()) page->ScrollBy({0.0f, key == "PageUp" ? -kPageStep : kPageStep});
        return true;
    }
    return false;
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
}

void SettingsScreen::ReturnToGame() {
    Hide();
    if (returnToGame) {
        returnToGame();
    } else if (layout_.round != nullptr) {
        layout_.round->ResumeGame();
    }
}

void SettingsScreen::ShowNotice(std::string_view key) {
    const std::string text = texts_.GetString(key);
    if (toast_ != nullptr) {
        toast_->Show(text, ToastLength::Short);
    } else {
        Log::Info(text);
    }
}

// ---- 2. Syncing -----------------------------------------------------------------------------------

void SettingsScreen::Update() {
    FitColumn();
    if (shownRevision_ != model_.Revision() || fittedWith_ != &ui_.Metrics()) SyncFromModel();
    Engine* engine = GetEngine();
    if (engine == nullptr) return;
    const float wheel = engine->GetInput().WheelDelta();
    if (wheel != 0.0f) {
        ScrollPage* page = TopScrollPage();
        if (page != nullptr && page->Draggable()) page->ScrollBy({0.0f, -wheel * kWheelStep});
    }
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
            if (open.name == page.name) page.scroll->SetDraggable(!open.locked);
        }
    }
    if (shown != shownPage_) {
        // A page opened over another starts at its top; the page below keeps where it was.
        const auto& open = model_.Pages();
        const bool opened = open.size() > 1 && shownPage_ < pages_.size() &&
                            open[open.size() - 2].name == pages_[shownPage_].name;
        if (opened) pages_[shown].scroll->SetOffset({0.0f, 0.0f});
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
    // Screen pixels per canvas unit, from the row's height in both.
    const float perUnit = item.row->Size().y > 0.0f ? (row.max.y - row.min.y) / item.row->Size().y : 0.0f;
    if (!(perUnit > 0.0f)) return;
    if (row.max.y > view.max.y) {
        page.scroll->ScrollBy({0.0f, -(row.max.y - view.max.y) / perUnit});
    } else if (row.min.y < view.min.y) {
        page.scroll->ScrollBy({0.0f, (view.min.y - row.min.y) / perUnit});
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
