#pragma once
// One seat's marker: its name (shortened to the name box), whether it attacks or defends (the
// background behind the name), its card count, its winner mark and where its cards gather. The
// round controller holds six, indexed by seat; the table refreshes them every frame.
//
// The node references are set by ScreenLayout; any may be null (a headless rules run builds
// markers with no drawing), in which case the marker keeps only its values.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Sprite.h"
#include "table/TableSeat.h"

namespace tolvar {

class Node;
class Text;

class PlayerStatus final : public Component, public ISeatStatus {
public:
    // The name's font size when it is fitted to its box.
    static constexpr int kNameFontSize = 45;

    PlayerStatus() : Component(FrameSteps::None) {}

    // 1 the attacker's name bar, 0 the plain one, any other value the defender's. The sprite is
    // set on nameBarRenderer (the renderer two levels above the name text).
    void SetStatus(int atkstatus) override;
    // The mode SetStatus last applied.
    int NameBarStatus() const { return nameBarStatus_; }
    void Reset();

    // Sets the shown name: the full name, or its start ending in ".." when it is wider than
    // nameBoxWidth at kNameFontSize (when there is no name text to measure with, the full name).
    // A name the name text's font cannot draw (a script it lacks would show as empty boxes), or
    // a blank one, shows fallbackName instead when one is given.
    void SetPlayerName(std::string_view fullName, std::string_view fallbackName = {});
    const std::string& DisplayedName() const { return displayedName_; }

    // The card-count text shows count (the table decides whether its box is shown).
    void SetCardsCount(int count) override;
    int ShownCardsCount() const { return shownCount_; }
    void SetCardCountVisible(bool visible);
    void SetWinMarkVisible(bool visible);

    // ---- Scene references (set by ScreenLayout) ------------------------------------------------
    SpriteImage AttackNameBar;
    SpriteImage DefendNameBar;
    SpriteImage NameBar;
    Sprite* nameBarRenderer = nullptr;
    Text* PlayerName = nullptr;
    Text* CardsCount = nullptr;
    float nameBoxWidth = 0.0f;
    // The object two levels above the CardsCount text.
    Node* cardsCountDisplay = nullptr;
    Node* WinMark = nullptr;
    Node* cardPosition = nullptr;
    Node* displayPosition = nullptr;

    // Set to 0 when the marker becomes active and by Reset(); nothing reads them.
    int AtkStatus = 0;
    int nowplayerStatus = 0;
    int numberOfCards = 0;

protected:
    void OnEnable() override;

private:
    std::string displayedName_;
    int nameBarStatus_ = 0;
    bool barApplied_ = false;
    int shownCount_ = -1;  // the count the text shows, so an unchanged count writes nothing
};

}  // namespace tolvar
