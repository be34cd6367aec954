#include "app/TableScreen.h"

#include <algorithm>

#include "app/ScreenLayout.h"
#include "app/TableBars.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "app/WindowSpriteLoader.h"
#include "engine/core/Node.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Sprite.h"
#include "engine/platform/HomeScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "round/RoundController.h"
#include "round/SaveAndRead.h"
#include "app/TableRoundScene.h"
#include "table/CardInteraction.h"

namespace tolvar {

TableScreen::TableScreen(ScreenLayout& layout, UiSystem& ui, WindowSpriteLoader& loader, TextSource& texts,
                         HomeScreen* home)
    : Component(FrameSteps::Update), layout_(layout), ui_(ui), loader_(loader), texts_(texts), home_(home) {}

void TableScreen::Build() {
    FitCamera();
    BuildFelt();
    BuildSeats();
    BuildIndicators();
    BuildButtons();
    BuildWindows();
    BuildGameOver();
    layout_.screen->AddComponent<TableBars>(layout_, ui_, loader_, texts_).Build();
}

// ---- 1. Handlers ------------------------------------------------------------------------------

void TableScreen::Back() {
    if (layout_.GameOver != nullptr && layout_.GameOver->ActiveSelf()) {
        NextGame();
        return;
    }
    if (!windows_.empty()) {
        if (closeInFrames_ < 0) closeInFrames_ = 1;
        return;
    }
    if (escapeConfirmWindow != nullptr) OpenWindow(*escapeConfirmWindow);
}

void TableScreen::TakeAndPass() {
    CancelDrag();
    layout_.round->TakeAndPass();
}

void TableScreen::Retract() {
    CancelDrag();
    layout_.round->Retract();
}

void TableScreen::RestartBtn() {
    CancelDrag();
    if (layout_.GameOver != nullptr && layout_.GameOver->ActiveSelf()) {
        NextGame();
        return;
    }
    if (layout_.saveAndRead != nullptr && layout_.saveAndRead->beginning_flag) {
        layout_.round->RestartGame();
        return;
    }
    if (restartConfirmWindow != nullptr) OpenWindow(*restartConfirmWindow);
}

void TableScreen::NextGame() { layout_.round->NextGame(); }

void TableScreen::SelectTransfer() { layout_.round->Select_Transfer(); }

void TableScreen::SelectDefend() { layout_.round->Select_Defend(); }

void TableScreen::RestartConfirmed() {
    // Close every window and resume first: resuming restores the state the pause kept, which
    // would overwrite the new game's start.
    for (Node* window : windows_) window->SetActive(false);
    windows_.clear();
    closeInFrames_ = -1;
    layout_.round->ResumeGame();
    layout_.round->ifPlayerWin = 0;
    layout_.round->RestartGame();
}

void TableScreen::EscapeConfirmed() {
    if (escapeConfirmWindow != nullptr) escapeConfirmWindow->SetActive(false);
    if (closeInFrames_ < 0) closeInFrames_ = 1;
    if (home_ != nullptr) home_->GoHome();
}

bool TableScreen::PressKey(std::string_view keyName, bool ctrl) {
    if (!windows_.empty()) return false;
    const auto press = [](Node* node) {
        if (node == nullptr || !node->ActiveInHierarchy()) return false;
        Button* button = node->GetComponentInChildren<Button>(false);
        if (button == nullptr || !button->IsInteractableInHierarchy()) return false;
        button->Click();  // the same path as a click, its sound included
        return true;
    };
    if (keyName == "Space" || keyName == "Return" || keyName == "Keypad Enter") {
        if (layout_.GameOver != nullptr && layout_.GameOver->ActiveInHierarchy()) {
            // Not yet seen by Update (shown in the frame just run) counts as just shown.
            const Engine* engine = GetEngine();
            const double now = engine != nullptr ? engine->GetTime().TimeSinceStart() : 0.0;
            if (gameOverSince_ < 0.0 || now - gameOverSince_ < kNextGameKeyDelay) return false;
            return press(layout_.GameOver->FindChild("Buttons"));
        }
        return press(takePassBtn);
    }
    if (keyName == "Backspace" || (ctrl && keyName == "Z")) return press(layout_.UndoBtn);
    if ((keyName == "T" || keyName == "D") && layout_.SelectBtn != nullptr) {
        return press(layout_.SelectBtn->FindInDescendants(keyName == "T" ? "Transfer" : "Defend"));
    }
    return false;
}

void TableScreen::OpenWindow(Node& window) {
    if (std::find(windows_.begin(), windows_.end(), &window) != windows_.end()) return;
    CancelDrag();
    // Only the first window pauses: a second pause would take the paused state as the one to
    // resume, and the game would never go on.
    if (windows_.empty()) layout_.round->PauseGame();
    windows_.push_back(&window);
    window.SetActive(true);
}

void TableScreen::CancelDrag() { layout_.cardInteraction().CardDragStop(); }

void TableScreen::FitCamera() {
    Engine* engine = GetEngine();
    if (engine == nullptr) return;
    Camera& camera = engine->GetCamera();
    // The table is laid out for 16:9 at a half-height of 5; a narrower window shows more height
    // rather than cutting the piles off at the sides.
    const float size = std::max(kHalfHeight, kHalfHeight * (16.0f / 9.0f) / camera.Aspect());
    if (camera.OrthographicSize() != size) camera.SetOrthographicSize(size);
}

void TableScreen::Update() {
    FitCamera();
    HideParkedSeats();
    ShowFirstStartHintOnce();
    if (layout_.GameOver != nullptr && layout_.GameOver->ActiveInHierarchy()) {
        if (gameOverSince_ < 0.0 && GetEngine() != nullptr) gameOverSince_ = GetEngine()->GetTime().TimeSinceStart();
    } else {
        gameOverSince_ = -1.0;
    }
    if (closeInFrames_ < 0) return;
    if (closeInFrames_-- > 0) return;
    if (!windows_.empty()) {
        windows_.back()->SetActive(false);
        windows_.pop_back();
        if (windows_.empty()) layout_.round->ResumeGame();
    }
}

// ---- 3. Construction helpers --------------------------------------------------------------------

RectNode& TableScreen::WorldPanel(Node& parent, const char* name, Vec3 at, Vec2 size, int sortOrder) {
    RectNode& root = ui_.CreateWorldCanvas(parent, name, size, sortOrder);
    root.SetLocalScale({kCanvasUnit, kCanvasUnit, 1.0f});
    root.SetWorldPosition(at);
    return root;
}

RectNode& TableScreen::LocalPanel(Node& parent, const char* name, Vec2 size, float unit, int sortOrder) {
    RectNode& root = ui_.CreateWorldCanvas(parent, name, size, sortOrder);
    root.SetLocalScale({unit, unit, 1.0f});
    root.SetLocalPosition({0.0f, 0.0f, 0.0f});
    return root;
}

void TableScreen::SetArt(Image& image, std::string_view path, float width) const {
    SpriteImage sprite = loader_.Image(path, width);
    // Missing art keeps its path, so the image draws nothing rather than a blank box.
    if (sprite.texture.empty()) sprite.texture = std::string(path);
    image.SetSprite(std::move(sprite));
}

RectNode& TableScreen::AddImage(RectNode& parent, const char* name, std::string_view path, Vec2 size,
                                Vec2 position) {
    RectNode& node = RectNode::Create(parent, name, RectLayout::Fixed({0.5f, 0.5f}, size, position));
    SetArt(node.AddComponent<Image>(), path, size.x);
    return node;
}

Text& TableScreen::AddText(RectNode& parent, const char* name, std::string_view key, int fontSize, Vec2 size,
                           Vec2 position) {
    RectNode& node = RectNode::Create(parent, name, RectLayout::Fixed({0.5f, 0.5f}, size, position));
    Text& text = node.AddComponent<Text>(texts_.GetString(key));
    text.SetFontSize(fontSize);
    text.SetAlignment(TextAlignX::Center, TextAlignY::Middle);
    text.SetColor(kLabel);
    return text;
}

void TableScreen::AddPanelBackground(RectNode& parent, Vec2 size) {
    // The panel art is translucent; two layers keep the table from showing through the text.
    AddImage(parent, "Background", "TolvarNewUI/ui/Panel", size);
    AddImage(parent, "Background2", "TolvarNewUI/ui/Panel", size);
}

Button& TableScreen::AddButton(RectNode& parent, const char* name, std::string_view key, Vec2 size, Vec2 position,
                               void (TableScreen::*handler)()) {
    RectNode& node = AddImage(parent, name, "TolvarNewUI/ui/Button", size, position);
    Button& button = node.AddComponent<Button>();
    button.Clicked().Add([this, handler] { (this->*handler)(); });
    // Dark on the golden button reads better than the light text of the panels.
    Text& label = AddText(node, "Label", key, static_cast<int>(size.y * 0.42f), size);
    label.SetColor(kDark);
    return button;
}

Node& TableScreen::ConfirmWindow(const char* name, std::string_view question, void (TableScreen::*yes)(),
                                 std::string_view yesKey) {
    Node& window = layout_.game->CreateChild(name);
    // A screen canvas, so the window is over everything, the message bars included. Its units
    // are a hundredth of the window's height: the same size as the table's world panels at 16:9.
    CanvasSettings settings;
    settings.referenceSize = {1000.0f * 16.0f / 9.0f, 1000.0f};
    settings.scale = CanvasScale::MatchHeight;
    settings.sortOrder = 20;
    RectNode& canvas = ui_.CreateScreenCanvas(window, "Canvas", settings);
    // A dim shade over the whole window catches every press, so while the window asks nothing
    // under it (undo, take/pass, a card) can be touched.
    RectNode& shade = RectNode::Create(canvas, "Shade", RectLayout::Fill());
    shade.AddComponent<Image>().SetColor(kShade);
    RectNode& panel = RectNode::Create(canvas, "Panel", RectLayout::Fixed({0.5f, 0.5f}, {760.0f, 400.0f}, {0.0f, 30.0f}));
    AddPanelBackground(panel, {760.0f, 400.0f});
    if (yes == nullptr) {
        // A notice: a few lines of text and one button, which closes it.
        AddText(panel, "Question", question, 34, {690.0f, 250.0f}, {0.0f, 50.0f}).SetWrap(true);
        AddButton(panel, "OK", yesKey, {240.0f, 84.0f}, {0.0f, -125.0f}, &TableScreen::Back);
    } else {
        AddText(panel, "Question", question, 44, {680.0f, 160.0f}, {0.0f, 70.0f}).SetWrap(true);
        AddButton(panel, "Yes", yesKey, {240.0f, 84.0f}, {-150.0f, -100.0f}, yes);
        AddButton(panel, "No", "No", {240.0f, 84.0f}, {150.0f, -100.0f}, &TableScreen::Back);
    }
    window.SetActive(false);
    return window;
}

void TableScreen::BuildButtons() {
    CardInteraction& cards = layout_.cardInteraction();
    Node& game = *layout_.game;

    // The take/pass button sits on the glow the table flashes to draw the eye to it.
    takePassBtn = &game.CreateChild("TakePassBtn");
    RectNode& take = WorldPanel(*takePassBtn, "Canvas", cards.takeBtnFlash->GetNode().WorldPosition(), {240.0f, 84.0f});
    Button& takeButton = AddButton(take, "Button", "", {240.0f, 84.0f}, {}, &TableScreen::TakeAndPass);
    takePassText = takeButton.GetNode().GetComponentInChildren<Text>(true);
    takePassBtn->SetActive(false);
    cards.TakePassBtn = takePassBtn;
    cards.TakePassBtnText = takePassText;
    cards.texts = &texts_;

    RectNode& undo = WorldPanel(*layout_.UndoBtn, "Canvas", {-7.3f, -3.6f, 0.0f}, {200.0f, 76.0f});
    AddButton(undo, "Button", "Undo", {200.0f, 76.0f}, {}, &TableScreen::Retract);

    restartBtn = &game.CreateChild("RestartBtn");
    RectNode& restart = WorldPanel(*restartBtn, "Canvas", {7.6f, 4.45f, 0.0f}, {200.0f, 76.0f});
    AddButton(restart, "Button", "Restart", {200.0f, 76.0f}, {}, &TableScreen::RestartBtn);
}

void TableScreen::BuildWindows() {
    // The transfer-or-defend choice.
    // Both windows sit low, between the desk and the hand, where a dropped card is least likely
    // to lie: they are world canvases, so they would cover it.
    RectNode& select = WorldPanel(*layout_.SelectBtn, "Canvas", {0.0f, -1.95f, 0.0f}, {560.0f, 100.0f}, 10);
    AddButton(select, "Transfer", "Transfer", {250.0f, 88.0f}, {-140.0f, 0.0f}, &TableScreen::SelectTransfer);
    AddButton(select, "Defend", "Defend", {250.0f, 88.0f}, {140.0f, 0.0f}, &TableScreen::SelectDefend);

    // The which-card hint: the candidates are lifted on the desk; the human taps one.
    RectNode& which = WorldPanel(*layout_.WhichCardDefendWindow, "Canvas", {0.0f, -1.95f, 0.0f}, {700.0f, 70.0f}, 10);
    AddImage(which, "Background", "TolvarNewUI/ui/NameBar_Neutral", {700.0f, 70.0f});
    AddText(which, "Hint", "Choose the card to beat", 36, {680.0f, 70.0f});

    escapeConfirmWindow = &ConfirmWindow("EscapeConfirmWindow", "Leave the game? Your game is saved.",
                                         &TableScreen::EscapeConfirmed);
    restartConfirmWindow =
        &ConfirmWindow("RestartConfirmWindow", "Restart? This game counts as lost.", &TableScreen::RestartConfirmed);
    firstStartHint = &ConfirmWindow("FirstStartHint", kFirstStartHintText, nullptr, "OK");
}

void TableScreen::ShowFirstStartHintOnce() {
    if (firstStartHintChecked_ || firstStartHint == nullptr) return;
    PreferenceStore& store = layout_.setting.Store();
    if (store.GetInt(kFirstStartHintKey, 0) == 1) {
        firstStartHintChecked_ = true;
        return;
    }
    // At the first turn of the first game, once the deal has settled and nothing else asks.
    const RoundStatus state = layout_.round->RoundState;
    if ((state != RoundStatus::AtkRound && state != RoundStatus::DefRound) || !windows_.empty() ||
        layout_.cardInteraction().tweening) {
        return;
    }
    firstStartHintChecked_ = true;
    // Stored as it opens: shown once, even if the game is left with it open.
    store.SetInt(kFirstStartHintKey, 1);
    OpenWindow(*firstStartHint);
}

void TableScreen::BuildGameOver() {
    Node& over = *layout_.GameOver;
    // The caption's node carries the panel, so it draws under the result images.
    Node* caption = over.FindChild("loserText");
    if (caption != nullptr) {
        RectNode& panel = WorldPanel(*caption, "Canvas", {0.0f, 0.4f, -5.0f}, {720.0f, 520.0f}, 15);
        AddPanelBackground(panel, {720.0f, 520.0f});
        loserText = &AddText(panel, "Caption", "", 46, {660.0f, 80.0f}, {0.0f, -40.0f});
        layout_.roundScene->loserText = loserText;
    }
    for (const char* result : {"Win", "Lose", "Draw"}) {
        Node* node = over.FindChild(result);
        if (node == nullptr) continue;
        RectNode& canvas = WorldPanel(*node, "Canvas", {0.0f, 1.65f, -5.0f}, {512.0f, 192.0f}, 16);
        AddImage(canvas, "Image", std::string("TolvarNewUI/ui/") + result, {512.0f, 192.0f});
        node->SetActive(false);
    }
    if (Node* buttons = over.FindChild("Buttons")) {
        RectNode& canvas = WorldPanel(*buttons, "Canvas", {0.0f, -1.1f, -5.0f}, {300.0f, 96.0f}, 16);
        AddButton(canvas, "NextGame", "Next Game", {300.0f, 96.0f}, {}, &TableScreen::NextGame);
    }
}

}  // namespace tolvar
