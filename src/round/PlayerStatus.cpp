/*
 * Turns the values sent to a seat's marker into changes of its sprite, texts and nodes. Apart from
 * SetPlayerName, the setters compare with the last applied value or the node's active state, so a
 * repeated call writes nothing. SetPlayerName picks and fits its text anew on each call.
 */
#include "round/PlayerStatus.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Text.h"

namespace tolvar {

void PlayerStatus::OnEnable() {
    AtkStatus = 0;
    nowplayerStatus = 0;
    numberOfCards = 0;
}

void PlayerStatus::SetStatus(int atkstatus) {
    const int mode = atkstatus == 1 ? 1 : (atkstatus == 0 ? 0 : 2);
    // Called every frame by the table: only a change touches the sprite.
    if (mode == nameBarStatus_ && barApplied_) return;
    // The mode is kept even without a renderer, but barApplied_ then stays false, so the first
    // call after one is set draws the bar even if the mode is unchanged.
    nameBarStatus_ = mode;
    if (nameBarRenderer == nullptr) return;
    barApplied_ = true;
    nameBarRenderer->SetImage(mode == 1 ? AttackNameBar : (mode == 0 ? NameBar : DefendNameBar));
}

void PlayerStatus::Reset() {
    AtkStatus = 0;
    nowplayerStatus = 0;
}

void PlayerStatus::SetPlayerName(std::string_view fullName, std::string_view fallbackName) {
    const bool blank = fullName.find_first_not_of(" \t\r\n") == std::string_view::npos;
    // Without a name text there is no font to ask, so only a blank name is replaced.
    if (!fallbackName.empty() && (blank || (PlayerName != nullptr && !PlayerName->CanDraw(fullName)))) {
        fullName = fallbackName;
    }
    if (PlayerName != nullptr && nameBoxWidth > 0.0f) {
        displayedName_ = PlayerName->Shorten(fullName, nameBoxWidth, kNameFontSize);
    } else {
        displayedName_.assign(fullName);
    }
    if (PlayerName != nullptr) PlayerName->SetText(displayedName_);
}

void PlayerStatus::SetCardsCount(int count) {
    // Called every frame by the table: only a change touches the text.
    if (count == shownCount_) return;
    // shownCount_ starts at -1, so a first count of 0 is still written.
    shownCount_ = count;
    if (CardsCount != nullptr) CardsCount->SetText(std::to_string(count));
}

void PlayerStatus::SetCardCountVisible(bool visible) {
    if (cardsCountDisplay != nullptr && cardsCountDisplay->ActiveSelf() != visible) {
        cardsCountDisplay->SetActive(visible);
    }
}

void PlayerStatus::SetWinMarkVisible(bool visible) {
    if (WinMark != nullptr && WinMark->ActiveSelf() != visible) WinMark->SetActive(visible);
}

}  // namespace tolvar
