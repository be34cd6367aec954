/*
 * Keeps the screens, the confirmation windows and the round's pause in step as buttons and the
 * back key are pressed. Handlers show and hide nodes at once, except that Back starts a countdown
 * which Update finishes by popping gameWindow_. PauseRound and ResumeRound share paused_, so
 * overlapping layers hold a single pause. recorded_ is read together with the controller's
 * ifPlayerWin, negative while the game is unfinished, to keep a finished game from being recorded
 * twice. The wired pointers are optional and are tested before use.
 */
#include "shell/ButtonEvent.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/HomeScreen.h"
#include "engine/platform/UrlOpener.h"
#include "round/RoundController.h"
#include "round/SaveAndRead.h"
#include "shell/GameStart.h"
#include "shell/Screen.h"
#include "table/CardInteraction.h"

namespace tolvar {

ButtonEvent::ButtonEvent() : Component(FrameSteps::Update) {}

// ---- The back key ---------------------------------------------------------------------------------

void ButtonEvent::BackKey() {
    if (rules != nullptr && rules->Showing()) {
        if (!rules->Back()) {
            rules->Hide();
            // The rules page may lie over the main menu or a window, which still needs the pause;
            // the round resumes here just when neither remains.
            if (ShowingScreen() == nullptr && gameWindow_.empty()) ResumeRound();
        }
        return;
    }
    if (SettingMenu != nullptr && SettingMenu->Showing()) {
        if (!SettingMenu->Back()) ToGameProcessing();
        return;
    }
    for (Screen* screen : {statistics, achievements}) {
        if (screen != nullptr && screen->Showing()) {
            if (!screen->Back()) screen->Hide();  // the main menu is under it
            return;
        }
    }
    if (mainMenu != nullptr && mainMenu->Showing()) {
        if (!mainMenu->Back()) ToGameProcessing();
        return;
    }
    if (GameOver != nullptr && GameOver->ActiveSelf()) {
        NextGame();
        return;
    }
    if (!gameWindow_.empty()) {
        Back();
        return;
    }
    CancelDrag();
    if (EscapeConfirmWindow != nullptr) OpenWindow(*EscapeConfirmWindow);
}

void ButtonEvent::Back() {
    // A second press while a close is pending changes nothing, so one countdown closes one window.
    if (!gameWindow_.empty() && closeInFrames_ < 0) closeInFrames_ = 1;
}

void ButtonEvent::CloseAllWindow() {
    for (std::size_t steps = 0; steps < gameWindow_.size(); ++steps) {
        gameWindow_.back()->SetActive(false);
        gameWindow_.pop_back();
    }
}

void ButtonEvent::Update() {
    if (afterStart && (gameStart == nullptr || gameStart->Started())) {
        // The callback is moved out and the field cleared before the call, so it runs once and may
        // itself set a new afterStart without losing it.
        const std::function<void()> run = std::move(afterStart);
        afterStart = nullptr;
        run();
    }
    // A new game (or an undone ending) is a game not recorded yet.
    if (rController != nullptr && rController->ifPlayerWin < 0) recorded_ = false;
    if (closeInFrames_ < 0) return;
    // From 1, the first Update leaves 0 and returns; the next leaves -1, meaning idle again, and
    // goes on to close the top window.
    if (closeInFrames_-- > 0) return;
    // The stack can have been emptied by CloseAllWindow while the countdown ran.
    if (gameWindow_.empty()) return;
    gameWindow_.back()->SetActive(false);
    gameWindow_.pop_back();
    if (gameWindow_.empty()) ResumeRound();
}

// ---- Layers ---------------------------------------------------------------------------------------

void ButtonEvent::ToMainMenu() {
    // Read before mainMenu is shown, since afterwards ShowingScreen would no longer be null.
    // Coming here from the settings gives false, so the game is not recorded again.
    const bool leaving = ShowingScreen() == nullptr;
    CancelDrag();
    PauseRound();
    Show(gameProcessing, false);
    if (mainMenu != nullptr) mainMenu->Show();
    Show(Cards, false);
    Show(Game, false);
    if (leaving) RecordResult();
}

void ButtonEvent::ToGameProcessing() {
    for (Screen* screen : {rules, SettingMenu, statistics, achievements, mainMenu}) {
        if (screen != nullptr && screen->Showing()) screen->Hide();
    }
    Show(gameProcessing, true);
    Show(Game, true);
    Show(Cards, true);
    // Undoes ToSetting, which switches this node off by itself and leaves the Cards layer alone.
    if (card_interaction != nullptr) card_interaction->GetNode().SetActive(true);
    SetBanner(true, true);
    // Comes last, so the round resumes with its nodes active again. It does nothing if the round
    // was not paused.
    ResumeRound();
}

void ButtonEvent::ToSetting() {
    // Without a settings screen there is nothing to show, and hiding the table for it would
    // leave the player on a paused table without its cards.
    if (SettingMenu == nullptr) return;
    const bool leaving = ShowingScreen() == nullptr;
    CancelDrag();
    SettingMenu->Show();
    if (card_interaction != nullptr) card_interaction->GetNode().SetActive(false);
    SetBanner(false, false);
    PauseRound();
    if (leaving) RecordResult();
}

void ButtonEvent::ToStatistics() {
    if (statistics != nullptr) statistics->Show();
}

void ButtonEvent::ToAchievements() {
    if (achievements != nullptr) achievements->Show();
}

void ButtonEvent::ToRules() {
    if (rules == nullptr || rules->Showing()) return;
    CancelDrag();
    PauseRound();
    rules->Show();
}

void ButtonEvent::QuitGame() {
    if (quit) {
        quit();
    } else if (home != nullptr) {
        home->GoHome();
    }
}

Screen* ButtonEvent::ShowingScreen() const {
    // Topmost first: rules can cover any layer, and the main menu lies under the statistics and
    // achievements screens, so it is tested last.
    for (Screen* screen : {rules, SettingMenu, statistics, achievements, mainMenu}) {
        if (screen != nullptr && screen->Showing()) return screen;
    }
    return nullptr;
}

bool ButtonEvent::TableInFront() const {
    return gameWindow_.empty() && ShowingScreen() == nullptr && (Game == nullptr || Game->ActiveInHierarchy());
}

// ---- The table's buttons --------------------------------------------------------------------------

void ButtonEvent::NextGame() {
    if (rController == nullptr) return;
    // The controller's NextGame would record this finished game a second time, so the panel is
    // hidden and the round set to Begin directly. Both conditions matter: recorded_ can stay true
    // until the next Update after a new game has made ifPlayerWin negative.
    if (recorded_ && rController->ifPlayerWin >= 0) {
        Show(GameOver, false);
        rController->RoundState = RoundStatus::Begin;
    } else {
        rController->NextGame();  // hides the panel, deals anew and records the game
    }
    recorded_ = false;
}

void ButtonEvent::TakeAndPass() {
    // The drag ends before the controller acts on the round, here and in Retract.
    CancelDrag();
    if (rController != nullptr) rController->TakeAndPass();
}

void ButtonEvent::Retract() {
    CancelDrag();
    if (rController != nullptr) rController->Retract();
}

void ButtonEvent::RestartBtn() {
    CancelDrag();
    if (GameOver != nullptr && GameOver->ActiveSelf()) {
        NextGame();
        return;
    }
    if (saveAndRead != nullptr && saveAndRead->beginning_flag) {
        // With no move made, the abandoned game is not marked as lost, unlike the confirmed
        // restart, which passes true.
        RestartGame(false);
        return;
    }
    if (RestartConfirmWindow != nullptr) OpenWindow(*RestartConfirmWindow);
}

void ButtonEvent::RestartGame(bool ifLose) {
    if (rController == nullptr) return;
    // Close every window and resume first: resuming restores the state the pause kept, which
    // would overwrite the new game's start.
    for (Node* window : gameWindow_) window->SetActive(false);
    gameWindow_.clear();
    // Drops a pending close, which would otherwise shut a window opened soon after the restart.
    closeInFrames_ = -1;
    ResumeRound();
    // Set before the controller records the game, so the record sees a loss, 0, rather than an
    // unfinished game.
    if (ifLose) rController->ifPlayerWin = 0;
    if (recorded_ && rController->ifPlayerWin >= 0) {
        Show(GameOver, false);
        rController->RoundState = RoundStatus::Begin;
        // Clears the previous loser, as the controller's own restart does; NextGame leaves this
        // value alone on its matching path.
        rController->lastLosser = -1;
    } else {
        rController->RestartGame();  // records the game, deals anew, no previous loser
    }
    recorded_ = false;
}

void ButtonEvent::Select_Transfer() {
    if (rController != nullptr) rController->Select_Transfer();
}

void ButtonEvent::Select_Defend() {
    if (rController != nullptr) rController->Select_Defend();
}

void ButtonEvent::EscapeConfirm_yes() {
    if (EscapeConfirmWindow != nullptr) EscapeConfirmWindow->SetActive(false);
    // The window is already hidden but still on the stack; the countdown removes the top entry and
    // resumes the round once the stack is empty, which matters when the app keeps running.
    Back();
    // A phone goes home and keeps the game running; on the desktop leaving means closing.
    QuitGame();
}

void ButtonEvent::PrivacyPolicyBtn() {
    if (urlOpener == nullptr) return;
    if (const OpenUrlResult opened = urlOpener->Open(privacyUrl); !opened) {
        Log::Warning("the privacy policy did not open: " + opened.error);
    }
}

// ---- Helpers --------------------------------------------------------------------------------------

void ButtonEvent::OpenWindow(Node& window) {
    // A window entered twice would need two closes: the first would hide it, while the second
    // entry kept the round paused with nothing visible.
    if (std::find(gameWindow_.begin(), gameWindow_.end(), &window) != gameWindow_.end()) return;
    CancelDrag();
    PauseRound();
    gameWindow_.push_back(&window);
    window.SetActive(true);
}

void ButtonEvent::CancelDrag() {
    if (card_interaction != nullptr) card_interaction->CardDragStop();
}

void ButtonEvent::PauseRound() {
    if (paused_ || rController == nullptr) return;
    rController->PauseGame();
    paused_ = true;
}

void ButtonEvent::ResumeRound() {
    // Callers may resume without checking first: if no pause was taken here, the controller is not
    // called.
    if (!paused_ || rController == nullptr) return;
    paused_ = false;
    rController->ResumeGame();
}

void ButtonEvent::RecordResult() {
    if (rController == nullptr || (recorded_ && rController->ifPlayerWin >= 0)) return;
    rController->records.WinsRecord();
    // With ifPlayerWin at 1 the flag becomes true and a later departure is skipped. At -1 it stays
    // false, so leaving the same unfinished game again calls WinsRecord again.
    recorded_ = rController->ifPlayerWin >= 0;
}

void ButtonEvent::SetBanner(bool shown, bool pace) {
    if (toggleBanner) toggleBanner(shown, pace);
}

void ButtonEvent::Show(Node* node, bool shown) {
    if (node != nullptr) node->SetActive(shown);
}

}  // namespace tolvar
