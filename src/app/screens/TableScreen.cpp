#include "app/screens/TableScreen.h"

#include "opponents/ExpertHint.h"

#include <algorithm>
#include <memory>

#include "app/ScreenLayout.h"
#include "app/screens/ConfirmWindow.h"
#include "app/screens/ScreenKit.h"
#include "app/TableBars.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "app/WindowSpriteLoader.h"
#include "engine/core/Node.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "round/RoundController.h"
#include "round/SaveAndRead.h"
#include "shell/ButtonEvent.h"
#include "app/TableRoundScene.h"
#include "table/BasicMessageBar.h"
#include "table/CardInteraction.h"

namespace tolvar {

TableScreen::TableScreen(ScreenLayout& layout, ScreenKit& kit, ButtonEvent& navigator)
    : Component(FrameSteps::Update), layout_(layout), kit_(kit), nav_(navigator) {}

TableScreen::~TableScreen() = default;

void TableScreen::Build() {
    FitCamera();
    BuildFelt();
    BuildSeats();
    BuildIndicators();
    BuildButtons();
    BuildWindows();
    BuildGameOver();
    layout_.screen->AddComponent<TableBars>(layout_, kit_.Ui(), kit_.Loader(), kit_.Texts()).Build();
}

// ---- Keys -------------------------------------------------------------------------------------

bool TableScreen::PressKey(std::string_view keyName, bool ctrl) {
    for (ConfirmWindow* window : {escapeWindow_.get(), restartWindow_.get(), hintWindow_.get()}) {
        if (window != nullptr && window->Showing()) return window->PressKey(keyName);
    }
    if (!nav_.TableInFront()) return false;
    const auto press = [](Node* node) {
        if (node == nullptr || !node->ActiveInHierarchy()) return false;
        Button* button = node->GetComponentInChildren<Button>(false);
        if (button == nullptr || !button->IsInteractableInHierarchy()) return false;
        button->Click();  // the same path as a click, its sound included
        return true;
    };
    using Key = CardInteraction::Key;
    CardInteraction& cards = layout_.cardInteraction();
    if (keyName == "F1") {
        nav_.ToRules();
        return true;
    }
    if (ctrl && keyName == "N") return press(restartBtn);
    // The arrows move the card selection (and leave the buttons' focus); Tab marks the attack
    // card to beat while the selection shows in a defence, and walks the buttons otherwise.
    if (keyName == "Left" || keyName == "Right") {
        focus_.Reset();
        return cards.PressKey(keyName == "Left" ? Key::Previous : Key::Next);
    }
    const bool choosing = layout_.round->whichCardDef_Activation;  // which attack card to beat
    if (keyName == "Tab") {
        if (focus_.Focused() == nullptr && (cards.KeySelectionShown() || choosing) &&
            cards.PressKey(Key::NextTarget)) {
            return true;
        }
        return focus_.PressKey(keyName);
    }
    // Return or Space press the button Tab chose, not the take/pass button.
    const bool enter = keyName == "Return" || keyName == "Keypad Enter";
    if ((enter || keyName == "Space") && focus_.Focused() != nullptr) return focus_.PressKey(keyName);
    if (layout_.GameOver != nullptr && layout_.GameOver->ActiveInHierarchy() && (enter || keyName == "Space")) {
        // Not yet seen by Update (shown in the frame just run) counts as just shown.
        const Engine* engine = GetEngine();
        const double now = engine != nullptr ? engine->GetTime().TimeSinceStart() : 0.0;
        if (gameOverSince_ < 0.0 || now - gameOverSince_ < kNextGameKeyDelay) return false;
        return press(layout_.GameOver->FindChild("Buttons"));
    }
    if ((keyName == "T" || keyName == "D") && layout_.round->selectBtn_Activation && layout_.SelectBtn != nullptr) {
        return press(layout_.SelectBtn->FindInDescendants(keyName == "T" ? "Transfer" : "Defend"));
    }
    if (keyName == "T") return cards.PressKey(Key::Transfer);
    // Return plays the selected card; with nothing to play (the human out: Push On) it presses
    // the take/pass button, as Space always does.
    if (enter) return cards.PressKey(Key::Play) || press(takePassBtn);
    if (keyName == "Space") return press(takePassBtn);
    if (keyName == "Backspace" || (ctrl && keyName == "Z")) return press(layout_.UndoBtn);
    if (keyName == "H" && !ctrl) return press(hintBtn);
    return false;
}

void TableScreen::FitCamera() {
    Engine* engine = GetEngine();
    if (engine == nullptr) return;
    Camera& camera = engine->GetCamera();
    // The table is laid out for 16:9 at a half-height of 5; a narrower window shows more height
    // rather than cutting the piles off at the sides. With part of the window covered, the table
    // fits the part above and is centred there.
    const float shown = 1.0f - bottomInset_;
    const float fit = std::max(kHalfHeight, kHalfHeight * (16.0f / 9.0f) / (camera.Aspect() / shown));
    const float size = fit / shown;
    if (camera.OrthographicSize() != size) camera.SetOrthographicSize(size);
    const Vec3 centre{0.0f, -size * bottomInset_, camera.Position().z};
    if (camera.Position().x != centre.x || camera.Position().y != centre.y) camera.SetPosition(centre);
}

void TableScreen::SetBottomInset(float fraction) {
    bottomInset_ = std::clamp(fraction, 0.0f, 0.5f);
    FitCamera();
}

void TableScreen::Hint() { hintAsked_ = true; }

void TableScreen::UpdateHint() {
    if (hintBtn == nullptr || layout_.hint == nullptr) return;
    const bool decides = nav_.TableInFront() && layout_.hint->PlayerDecides();
    if (hintBtn->ActiveSelf() != decides) hintBtn->SetActive(decides);
    if (!decides) {
        hintAsked_ = false;
        return;
    }
    CardInteraction& cards = layout_.cardInteraction();
    if (!hintAsked_ || cards.tweening) return;
    // The search runs on the expert's worker; until it answers, ask again next frame.
    const ExpertHint::Answer answer = layout_.hint->Ask();
    if (answer.kind == ExpertHint::Kind::Thinking) return;
    hintAsked_ = false;
    if (answer.kind == ExpertHint::Kind::Card) {
        cards.HintCard(answer.card);
    } else if (answer.kind == ExpertHint::Kind::TakeOrPass) {
        cards.HintTakePass();
    }
}

void TableScreen::Update() {
    FitCamera();
    HideParkedSeats();
    UpdateHint();
    FollowGameOver();
    ShowFirstStartHintOnce();
}

void TableScreen::FollowGameOver() {
    const Engine* engine = GetEngine();
    if (layout_.GameOver == nullptr || !layout_.GameOver->ActiveInHierarchy() || engine == nullptr) {
        gameOverSince_ = -1.0;
    } else if (gameOverSince_ < 0.0) {
        gameOverSince_ = engine->GetTime().TimeSinceStart();
    }
}

void TableScreen::ShowFirstStartHintOnce() {
    if (firstStartHintChecked_ || firstStartHint == nullptr) return;
    PreferenceStore& store = layout_.setting.Store();
    if (store.GetInt(kFirstStartHintKey, 0) == 1) {
        firstStartHintChecked_ = true;
        return;
    }
    // At the first turn of the first game, once the deal has settled and nothing else shows.
    const RoundStatus state = layout_.round->RoundState;
    if ((state != RoundStatus::AtkRound && state != RoundStatus::DefRound) || !nav_.TableInFront() ||
        layout_.cardInteraction().tweening) {
        return;
    }
    firstStartHintChecked_ = true;
    // Stored as it opens: shown once, even if the game is left with it open.
    store.SetInt(kFirstStartHintKey, 1);
    hintWindow_->Show();
    nav_.OpenWindow(*firstStartHint);
}

// ---- 3. Construction helpers --------------------------------------------------------------------

RectNode& TableScreen::WorldPanel(Node& parent, const char* name, Vec3 at, Vec2 size, int sortOrder) {
    RectNode& root = kit_.Ui().CreateWorldCanvas(parent, name, size, sortOrder);
    root.SetLocalScale({kCanvasUnit, kCanvasUnit, 1.0f});
    root.SetWorldPosition(at);
    return root;
}

RectNode& TableScreen::LocalPanel(Node& parent, const char* name, Vec2 size, float unit, int sortOrder) {
    RectNode& root = kit_.Ui().CreateWorldCanvas(parent, name, size, sortOrder);
    root.SetLocalScale({unit, unit, 1.0f});
    root.SetLocalPosition({0.0f, 0.0f, 0.0f});
    return root;
}

void TableScreen::Bind(Button& button, void (ButtonEvent::*handler)()) {
    button.Clicked().Add([nav = &nav_, handler] { (nav->*handler)(); });
    focus_.Add(button);
}

void TableScreen::BuildButtons() {
    CardInteraction& cards = layout_.cardInteraction();
    Node& game = *layout_.game;

    // The take/pass button sits on the glow the table flashes to draw the eye to it.
    takePassBtn = &game.CreateChild("TakePassBtn");
    RectNode& take = WorldPanel(*takePassBtn, "Canvas", cards.takeBtnFlash->GetNode().WorldPosition(), {240.0f, 84.0f});
    Button& takeButton = kit_.AddButton(take, "Button", "", {240.0f, 84.0f}, {}, {});
    Bind(takeButton, &ButtonEvent::TakeAndPass);
    takePassText = takeButton.GetNode().GetComponentInChildren<Text>(true);
    takePassBtn->SetActive(false);
    cards.TakePassBtn = takePassBtn;
    cards.TakePassBtnText = takePassText;
    cards.texts = &kit_.Texts();
    if (auto* bar = dynamic_cast<BasicMessageBar*>(cards.MsgBar)) bar->texts = &kit_.Texts();

    // The hint sits just above the take/pass button, shown on the player's turns.
    hintBtn = &game.CreateChild("HintBtn");
    const Vec3 takeAt = cards.takeBtnFlash->GetNode().WorldPosition();
    RectNode& hint = WorldPanel(*hintBtn, "Canvas", {takeAt.x, takeAt.y + 0.95f, 0.0f}, {200.0f, 70.0f});
    focus_.Add(kit_.AddButton(hint, "Button", "Hint", {200.0f, 70.0f}, {}, [this] { Hint(); }));
    hintBtn->SetActive(false);

    RectNode& undo = WorldPanel(*layout_.UndoBtn, "Canvas", {-7.3f, -3.6f, 0.0f}, {200.0f, 76.0f});
    undoButton = &kit_.AddButton(undo, "Button", "Undo", {200.0f, 76.0f}, {}, {});
    Bind(*undoButton, &ButtonEvent::Retract);

    restartBtn = &game.CreateChild("RestartBtn");
    RectNode& restart = WorldPanel(*restartBtn, "Canvas", {7.6f, 4.45f, 0.0f}, {200.0f, 76.0f});
    Bind(kit_.AddButton(restart, "Button", "Restart", {200.0f, 76.0f}, {}, {}), &ButtonEvent::RestartBtn);

    // The way to the menus, under the restart button: the top edge belongs to the seats' names.
    settingsBtn = &game.CreateChild("SettingsBtn");
    RectNode& settings = WorldPanel(*settingsBtn, "Canvas", {7.6f, 3.6f, 0.0f}, {200.0f, 76.0f});
    Bind(kit_.AddButton(settings, "Button", "Settings", {200.0f, 76.0f}, {}, {}), &ButtonEvent::ToSetting);
    menuBtn = &game.CreateChild("MenuBtn");
    RectNode& menu = WorldPanel(*menuBtn, "Canvas", {7.6f, 2.75f, 0.0f}, {200.0f, 76.0f});
    Bind(kit_.AddButton(menu, "Button", "Menu", {200.0f, 76.0f}, {}, {}), &ButtonEvent::ToMainMenu);
}

void TableScreen::BuildWindows() {
    // The transfer-or-defend choice.
    // Both windows sit low, between the desk and the hand, where a dropped card is least likely
    // to lie: they are world canvases, so they would cover it.
    RectNode& select = WorldPanel(*layout_.SelectBtn, "Canvas", {0.0f, -1.95f, 0.0f}, {560.0f, 100.0f}, 10);
    Bind(kit_.AddButton(select, "Transfer", "Transfer", {250.0f, 88.0f}, {-140.0f, 0.0f}, {}),
         &ButtonEvent::Select_Transfer);
    Bind(kit_.AddButton(select, "Defend", "Defend", {250.0f, 88.0f}, {140.0f, 0.0f}, {}), &ButtonEvent::Select_Defend);

    // The which-card hint: the candidates are lifted on the desk; the human taps one.
    RectNode& which = WorldPanel(*layout_.WhichCardDefendWindow, "Canvas", {0.0f, -1.95f, 0.0f}, {700.0f, 70.0f}, 10);
    kit_.AddImage(which, "Background", "TolvarNewUI/ui/NameBar_Neutral", {700.0f, 70.0f});
    kit_.AddText(which, "Hint", "Choose the card to beat", 36, {680.0f, 70.0f});

    escapeWindow_ = std::make_unique<ConfirmWindow>(
        kit_, *layout_.game, "EscapeConfirmWindow", "Leave the game? Your game is saved.", kWindowOrder,
        [this] { nav_.EscapeConfirm_yes(); }, [this] { nav_.Back(); });
    restartWindow_ = std::make_unique<ConfirmWindow>(
        kit_, *layout_.game, "RestartConfirmWindow", "Restart? This game counts as lost.", kWindowOrder,
        [this] { nav_.RestartConfirmed(); }, [this] { nav_.Back(); });
    escapeConfirmWindow = &escapeWindow_->GetNode();
    restartConfirmWindow = &restartWindow_->GetNode();
    hintWindow_ = std::make_unique<ConfirmWindow>(kit_, *layout_.game, "FirstStartHint", kFirstStartHintText,
                                                  kWindowOrder, [this] { nav_.Back(); }, nullptr);
    firstStartHint = &hintWindow_->GetNode();
}

void TableScreen::BuildGameOver() {
    Node& over = *layout_.GameOver;
    // The caption's node carries the panel, so it draws under the result images.
    Node* caption = over.FindChild("loserText");
    if (caption != nullptr) {
        RectNode& panel = WorldPanel(*caption, "Canvas", {0.0f, 0.4f, -5.0f}, {720.0f, 520.0f}, 15);
        kit_.AddPanelBackground(panel, {720.0f, 520.0f});
        loserText = &kit_.AddText(panel, "Caption", "", 46, {660.0f, 80.0f}, {0.0f, -40.0f});
        layout_.roundScene->loserText = loserText;
    }
    for (const char* result : {"Win", "Lose", "Draw"}) {
        Node* node = over.FindChild(result);
        if (node == nullptr) continue;
        RectNode& canvas = WorldPanel(*node, "Canvas", {0.0f, 1.65f, -5.0f}, {512.0f, 192.0f}, 16);
        kit_.AddImage(canvas, "Image", std::string("TolvarNewUI/ui/") + result, {512.0f, 192.0f});
        node->SetActive(false);
    }
    if (Node* buttons = over.FindChild("Buttons")) {
        // Next Game first: it is the one Return presses.
        RectNode& canvas = WorldPanel(*buttons, "Canvas", {0.0f, -1.1f, -5.0f}, {640.0f, 96.0f}, 16);
        Bind(kit_.AddButton(canvas, "NextGame", "Next Game", {300.0f, 96.0f}, {-165.0f, 0.0f}, {}),
             &ButtonEvent::NextGame);
        Bind(kit_.AddButton(canvas, "MainMenu", "Main Menu", {300.0f, 96.0f}, {165.0f, 0.0f}, {}),
             &ButtonEvent::ToMainMenu);
    }
}

}  // namespace tolvar
