#pragma once
// What the window adds to the screen set so the table can be seen and played: the felt, the art
// of the seat markers (name bars, names, card counts), the turn timer's colours, the trump and
// draw-pile indicators, the loser's hat, and the table's buttons and windows, bound to the
// navigator's handlers: menu, settings, take/pass, undo, restart (with its confirmation), next
// game and main menu on the game-over panel, the transfer-or-defend choice, the which-card hint,
// and the escape confirmation the back key opens.
//
//     TableScreen& table = layout.screen->AddComponent<TableScreen>(layout, kit, navigator);
//     table.Build();
//
// The buttons and windows are world canvases under the nodes the round shows and hides
// (ScreenLayout's UndoBtn, SelectBtn, ...), so the round's visibility calls need no knowledge
// of them; a screen canvas was the alternative, but the table is laid out in world units, and
// world canvases keep every button beside the part of the table it belongs to at any window
// shape.
//
// The confirmation windows are the exception: screen canvases over everything (the message bars
// included), with a shade that takes every press meant for the table below.
//
// The navigator keeps the open windows' stack and pauses the round while one is open.
//
// Sections: 1. handlers, 2. built nodes, 3. construction helpers (TableScreen.cpp); the
// seat markers and indicators are in TableScreen_Seats.cpp.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "app/screens/FocusRing.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tolvar {

class Button;
class ButtonEvent;
class ConfirmWindow;
class Node;
class RectNode;
class ScreenKit;
class ScreenLayout;
class Text;

class TableScreen final : public Component {
public:
    // All references must outlive the component.
    TableScreen(ScreenLayout& layout, ScreenKit& kit, ButtonEvent& navigator);
    ~TableScreen() override;
    // Builds the nodes and binds them to the table, the round and the navigator; once, before
    // the first frame.
    void Build();

    // Desktop keys, by key name: Left and Right move the card selection through the hand, Return
    // plays the selected card and T transfers it (CardInteraction's keyboard play); Tab marks the
    // attack card to beat while the selection shows in a defence, and otherwise moves a visible
    // focus over the buttons that show, which Space or Return then press. With no button focused
    // Space presses the take/pass button (Return too when no card can be played), both Next Game
    // on the game-over panel. Backspace or Ctrl+Z undoes, Ctrl+N restarts, T and D answer the
    // transfer-or-defend choice, H asks for a hint, F1 shows the rules page; a confirmation window takes Tab, the
    // arrows, Return and Space. A key only presses a button that is showing, as a click would,
    // and none while a confirmation window or a screen is over the table. Returns whether the key
    // did something.
    // Space also means "Push On" while the human is out, so a press in the first
    // kNextGameKeyDelay seconds of the game-over panel is taken for one meant before it showed,
    // and does not dismiss the result unseen.
    bool PressKey(std::string_view keyName, bool ctrl);
    // The lower `fraction` of the window is covered by another layer (the advert banner): the
    // table is shown whole in the window above it. 0 gives the whole window back.
    void SetBottomInset(float fraction);
    const FocusRing& Focus() const { return focus_; }
    static constexpr double kNextGameKeyDelay = 0.5;

    // ---- Built nodes ------------------------------------------------------------------------
    Node* felt = nullptr;
    Node* takePassBtn = nullptr;
    Node* hintBtn = nullptr;
    Node* restartBtn = nullptr;
    Node* menuBtn = nullptr;
    Node* settingsBtn = nullptr;
    Node* escapeConfirmWindow = nullptr;
    Node* restartConfirmWindow = nullptr;
    // Shown once, at the first turn of the first game: what the name bars' colours and the
    // turn timer mean (the timer has no consequence, which nothing else tells a new player).
    Node* firstStartHint = nullptr;
    static constexpr const char* kFirstStartHintKey = "FirstStartHint";
    static constexpr const char* kFirstStartHintText =
        "A red name bar marks the seat that attacks, a blue one the seat that defends. The bar over "
        "your cards drains during your turn: take your time, nothing happens when it runs out.";
    Button* undoButton = nullptr;
    Text* takePassText = nullptr;
    Text* drawPileText = nullptr;
    Text* loserText = nullptr;

protected:
    void Update() override;

private:
    void BuildFelt();
    void BuildSeats();
    void BuildIndicators();
    void BuildButtons();
    void BuildWindows();
    void BuildGameOver();
    void HideParkedSeats();
    void FitCamera();
    float bottomInset_ = 0.0f;
    // Asks the expert for the player's move: the card is lifted, or the take/pass button flashes.
    void Hint();
    // Shows the hint control on the player's turns and hands the answer to the table once ready.
    void UpdateHint();
    bool hintAsked_ = false;
    void ShowFirstStartHintOnce();
    void FollowGameOver();

    static constexpr float kHalfHeight = 5.0f;   // the camera's half-height at 16:9 and wider
    static constexpr float kCanvasUnit = 0.01f;  // world units per canvas unit of the panels
    static constexpr int kWindowOrder = 20;      // the confirmation windows' canvases

    // ---- Construction helpers ---------------------------------------------------------------
    // A world canvas of `size` canvas units (1/100 world unit each) centred at world `at`.
    RectNode& WorldPanel(Node& parent, const char* name, Vec3 at, Vec2 size, int sortOrder = 0);
    // The same at the parent's own position, `unit` world units per canvas unit.
    RectNode& LocalPanel(Node& parent, const char* name, Vec2 size, float unit, int sortOrder = 0);
    void Bind(Button& button, void (ButtonEvent::*handler)());

    ScreenLayout& layout_;
    ScreenKit& kit_;
    ButtonEvent& nav_;
    std::array<Node*, 6> nameBars_{};
    std::unique_ptr<ConfirmWindow> escapeWindow_;
    std::unique_ptr<ConfirmWindow> restartWindow_;
    std::unique_ptr<ConfirmWindow> hintWindow_;
    bool firstStartHintChecked_ = false;
    double gameOverSince_ = -1.0;  // game time the game-over panel was first seen; -1: not showing
    FocusRing focus_;
};

}  // namespace tolvar
