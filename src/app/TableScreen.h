#pragma once
// What the window adds to the screen set so the table can be seen and played: the felt, the art
// of the seat markers (name bars, names, card counts), the turn timer's colours, the trump and
// draw-pile indicators, the loser's hat, and the table's buttons and windows with their
// handlers: take/pass, undo, restart (with its confirmation), next game, the transfer-or-defend
// choice, the which-card hint, and the device back key with the escape confirmation.
//
//     TableScreen& table = layout.screen->AddComponent<TableScreen>(layout, ui, loader, texts, home);
//     table.Build();
//     app.SetBackKeyHandler([&] { table.Back(); });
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
// The open confirmation windows form a stack; while one is open the round is paused. Closing
// the top one waits a frame, so the key press that closes it is not seen again by the table.
//
// Sections: 1. handlers, 2. built nodes, 3. construction helpers (TableScreen.cpp); the
// seat markers and indicators are in TableScreen_Seats.cpp.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "table/TextSource.h"

namespace tolvar {

class Button;
class Image;
class HomeScreen;
class Node;
class RectNode;
class ScreenLayout;
class Text;
class UiSystem;
class WindowSpriteLoader;

// Texts until the language files are wired: every key shows as itself, which is the English
// text of the game.
class KeyTextSource final : public TextSource {
public:
    std::string GetString(std::string_view key) const override { return std::string(key); }
};

class TableScreen final : public Component {
public:
    // All references must outlive the component; home may be null (leaving the app then does
    // nothing but close the confirmation window).
    TableScreen(ScreenLayout& layout, UiSystem& ui, WindowSpriteLoader& loader, TextSource& texts,
                HomeScreen* home);
    // Builds the nodes and binds them to the table and the round; once, before the first frame.
    void Build();

    // ---- 1. Handlers ----------------------------------------------------------------------------
    // The device back key: the game-over panel shown -> next game; a window open -> close the
    // top one; otherwise open the escape confirmation and pause.
    void Back();
    void TakeAndPass();
    void Retract();
    // Game over -> next game; no move yet in this game -> restart at once; otherwise ask first.
    void RestartBtn();
    void NextGame();
    // The transfer-or-defend choice.
    void SelectTransfer();
    void SelectDefend();
    // The restart confirmation's yes: the abandoned game counts as lost.
    void RestartConfirmed();
    // The escape confirmation's yes: the window closes and the app is left, which on the desktop
    // quits it (saving the game, as closing the window does).
    void EscapeConfirmed();
    std::size_t OpenWindows() const { return windows_.size(); }

    // Desktop keys, by key name: Space or Return presses the take/pass button (or Next Game on
    // the game-over panel), Backspace or Ctrl+Z undoes, T and D answer the transfer-or-defend
    // choice. A key only presses a button that is showing, as a click would, and none while a
    // confirmation window is open. Returns whether the key pressed something.
    // Space also means "Push On" while the human is out, so a press in the first
    // kNextGameKeyDelay seconds of the game-over panel is taken for one meant before it showed,
    // and does not dismiss the result unseen.
    bool PressKey(std::string_view keyName, bool ctrl);
    static constexpr double kNextGameKeyDelay = 0.5;

    // ---- 2. Built nodes ---------------------------------------------------------------------
    Node* felt = nullptr;
    Node* takePassBtn = nullptr;
    Node* restartBtn = nullptr;
    Node* escapeConfirmWindow = nullptr;
    Node* restartConfirmWindow = nullptr;
    // Shown once, at the first turn of the first game: what the name bars' colours and the
    // turn timer mean (the timer has no consequence, which nothing else tells a new player).
    Node* firstStartHint = nullptr;
    static constexpr const char* kFirstStartHintKey = "FirstStartHint";
    static constexpr const char* kFirstStartHintText =
        "A red name bar marks the seat that attacks, a blue one the seat that defends. The bar over "
        "your cards drains during your turn: take your time, nothing happens when it runs out.";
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

    static constexpr float kHalfHeight = 5.0f;     // the camera's half-height at 16:9 and wider
    static constexpr float kCanvasUnit = 0.01f;  // world units per canvas unit of the panels
    static constexpr Color kLabel{1.0f, 0.97f, 0.88f, 1.0f};
    static constexpr Color kDark{0.12f, 0.10f, 0.08f, 1.0f};
    static constexpr Color kShade{0.0f, 0.0f, 0.0f, 0.45f};

    // ---- 3. Construction helpers --------------------------------------------------------------
    // A world canvas of `size` canvas units (1/100 world unit each) centred at world `at`.
    RectNode& WorldPanel(Node& parent, const char* name, Vec3 at, Vec2 size, int sortOrder = 0);
    // The same at the parent's own position, `unit` world units per canvas unit.
    RectNode& LocalPanel(Node& parent, const char* name, Vec2 size, float unit, int sortOrder = 0);
    RectNode& AddImage(RectNode& parent, const char* name, std::string_view path, Vec2 size, Vec2 position = {});
    void SetArt(Image& image, std::string_view path, float width) const;
    void AddPanelBackground(RectNode& parent, Vec2 size);
    Text& AddText(RectNode& parent, const char* name, std::string_view key, int fontSize, Vec2 size,
                  Vec2 position = {});
    Button& AddButton(RectNode& parent, const char* name, std::string_view key, Vec2 size, Vec2 position,
                      void (TableScreen::*handler)());
    // yes null: a notice with one button (yesKey) that closes it.
    Node& ConfirmWindow(const char* name, std::string_view question, void (TableScreen::*yes)(),
                        std::string_view yesKey = "Yes");
    void ShowFirstStartHintOnce();

    void OpenWindow(Node& window);
    void CancelDrag();

    ScreenLayout& layout_;
    UiSystem& ui_;
    WindowSpriteLoader& loader_;
    TextSource& texts_;
    HomeScreen* home_;
    std::array<Node*, 6> nameBars_{};
    std::vector<Node*> windows_;  // open confirmation windows, top last
    int closeInFrames_ = -1;      // -1: no close pending
    double gameOverSince_ = -1.0;
    bool firstStartHintChecked_ = false;  // game time the game-over panel was first seen; -1: not showing
};

}  // namespace tolvar
