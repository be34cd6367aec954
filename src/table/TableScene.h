#pragma once
// Builds the table's nodes under a parent from TableSceneValues: the Cards parent with a card
// object for every card of the largest deck, the markers and pile spots, the desk marker, the
// transfer frame and its glows, the trump-suit indicator, the draw-pile counter, the take-button
// glow, and six seats (seat object, fan markers, count box, win mark, bubble), and wires them
// into a CardInteraction added on the "Table" node. ScreenLayout then sets the references the
// table cannot make (round_Ctrl and messageBar->r_Controller, sounds, texts, the windows and the
// take/pass button, the seats' ISeatStatus) and the update order.
//
// Node names: Table, Cards, CardRotateCenter, drawPilePosition, discardPilePosition,
// trumpCardPosition, playCardLine, Desk/desk_row1, transferFrame, trumpsuitDisplay,
// drawPile_count, takeBtnFlash, Seats/Player_Status, Seats/Npc_1_Status .. Npc_5_Status
// (each with Fan/cardPosition, CountBox, WinMark, Bubble), SeatAnchors/displayPosition_0..5.

#include <array>
#include <memory>

#include "table/TableSceneValues.h"

namespace tolvar {

class BasicBubble;
class BasicMessageBar;
class CardInfo;
class CardInteraction;
class Node;
class Setting;
class TweenEngine;

struct TableScene {
    Node* root = nullptr;  // the "Table" node
    CardInteraction* table = nullptr;
    // By seat number.
    std::array<Node*, 6> seats{};
    std::array<Node*, 6> displayPosition{};
    // The six bubbles and the message bar (owned here: plain state until the drawn presenters
    // come), already wired into the table. Set messageBar->r_Controller with the round.
    std::array<std::unique_ptr<BasicBubble>, 6> bubbles;
    std::unique_ptr<BasicMessageBar> messageBar;

    TableScene();
    ~TableScene();
    TableScene(TableScene&&) noexcept;
    TableScene& operator=(TableScene&&) noexcept;
};

// parent must be in the engine's tree for the components to run.
TableScene BuildTableScene(Node& parent, const TableSceneValues& values, TweenEngine& tweens, CardInfo& card_Ctrl,
                           Setting& setting);

}  // namespace tolvar
