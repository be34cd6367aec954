#pragma once
// The navigator: which layer of the window shows (the table, the main menu, the settings, the
// statistics and achievements screens), the stack of confirmation windows over the table, the
// order in which the back key closes things, and the handlers of the buttons around the table.
// Navigation is showing and hiding layers, pausing and resuming the round, and telling the round
// controller what the human decided.
//
// Back key, first match wins:
//   0. the rules page shows: it closes (the round resumes when it was over the table);
//   1. the settings screen shows: its own back step (a page closes, or it leaves the settings);
//   2. the statistics or achievements screen shows: its own back step, else it closes (the main
//      menu is under it); the main menu shows: back to the table;
//   3. the game-over panel shows: the next game;
//   4. a window is open: the top one closes a frame later (so the press that closes it is not
//      seen again by the table);
//   5. otherwise: the escape confirmation opens and the round pauses.
//
// The round is paused once for everything that covers it (a window, a screen) and resumed when
// the last of them closes; pausing twice would keep the paused state as the one to resume.
//
// Leaving the table for a screen records the game (moving on between screens does not). A
// finished game is recorded once: the next game (or the restart) after coming back does not
// record it again. Leaving a game in progress ends the run of wins, as every record of an
// unfinished game does.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace tolvar {

class CardInteraction;
class GameStart;
class HomeScreen;
class Node;
class RoundController;
class SaveAndRead;
class Screen;
class UrlOpener;

class ButtonEvent final : public Component {
public:
    ButtonEvent();

    // ---- set with the screen set, before the first frame ----------------------------------------
    Node* gameProcessing = nullptr;  // the round controller and the turn timer
    Node* Game = nullptr;            // the table and its panels
    Node* Cards = nullptr;           // the card objects
    Node* GameOver = nullptr;
    Node* EscapeConfirmWindow = nullptr;
    Node* RestartConfirmWindow = nullptr;
    Screen* mainMenu = nullptr;
    Screen* SettingMenu = nullptr;
    Screen* statistics = nullptr;
    Screen* achievements = nullptr;
    Screen* rules = nullptr;  // the "How to play" page: over the main menu or over the table
    CardInteraction* card_interaction = nullptr;
    RoundController* rController = nullptr;
    SaveAndRead* saveAndRead = nullptr;
    HomeScreen* home = nullptr;
    const UrlOpener* urlOpener = nullptr;
    std::string privacyUrl;
    // Ends the program (saving, as closing the window does); none: QuitGame goes home instead.
    std::function<void()> quit;
    // The advert pacing's banner (shown, with pacing); none until that service exists.
    std::function<void(bool shown, bool pace)> toggleBanner;
    // Runs once, on the first frame after the start-up has shown the table (a start on another
    // screen goes there then, or the start-up would show the table over it).
    const GameStart* gameStart = nullptr;
    std::function<void()> afterStart;

    // ---- handlers ---------------------------------------------------------------------------------
    void BackKey();
    void NextGame();
    // Closes the top window a frame later; resumes the round once none is left.
    void Back();
    // Closes windows at once without resuming: all but one of two or more, the one of one.
    void CloseAllWindow();
    void ToMainMenu();
    void ToGameProcessing();
    void ToSetting();
    void ToStatistics();
    void ToAchievements();
    // The rules page over whatever shows (the round pauses); the back key closes it again.
    void ToRules();
    void QuitGame();
    void TakeAndPass();
    // Game over: the next game; no move yet in this game: a new deal at once; otherwise asks.
    void RestartBtn();
    // ifLose: the abandoned game counts as lost.
    void RestartGame(bool ifLose);
    void RestartConfirmed() { RestartGame(true); }
    void Select_Transfer();
    void Select_Defend();
    // The escape confirmation's yes: the window closes and the app is left as QuitGame leaves it
    // (on the desktop the program quits, saving like closing the window).
    void EscapeConfirm_yes();
    void PrivacyPolicyBtn();
    void Retract();

    // Opens a window of the table's over the stack (the round pauses with the first one).
    void OpenWindow(Node& window);

    // ---- state ------------------------------------------------------------------------------------
    std::size_t OpenWindows() const { return gameWindow_.size(); }
    bool Paused() const { return paused_; }
    // The screen showing over the table (the top one), or null for the table itself.
    Screen* ShowingScreen() const;
    // The table shows, with no window and no screen over it: its keys may act.
    bool TableInFront() const;

protected:
    void Update() override;

private:
    void CancelDrag();
    void PauseRound();
    void ResumeRound();
    void RecordResult();
    void SetBanner(bool shown, bool pace);
    static void Show(Node* node, bool shown);

    std::vector<Node*> gameWindow_;  // open confirmation windows, top last
    int closeInFrames_ = -1;         // -1: no close pending
    bool paused_ = false;
    bool recorded_ = false;          // the finished game on the table has been recorded
};

}  // namespace tolvar
