#pragma once
// One seat as the table sees it: the nodes it lays cards out by and shows or hides, and the seat
// marker's own operations. The round's PlayerStatus implements ISeatStatus; the nodes are built
// by BuildTableScene (or by the scene) and handed over in a TableSeat.

namespace tolvar {

class Bubble;
class Node;
class Sprite;

class ISeatStatus {
public:
    virtual ~ISeatStatus() = default;
    // 1 attacker, 2 defender, 0 anyone else.
    virtual void SetStatus(int atkstatus) = 0;
    // The card-count text shows `count`.
    virtual void SetCardsCount(int count) = 0;
};

struct TableSeat {
    // The seat object: shown by every refresh; its world position anchors the seat's flights.
    Node* seat = nullptr;
    // Marker moved to fan the seat's cards (the human's: in the units of CardRotateCenter's
    // parent; a computer seat's: turned about the seat's own world position).
    Node* cardPosition = nullptr;
    // The box around the card count: shown or hidden.
    Node* countBox = nullptr;
    // The finished mark and its sprite (faded in by the win-mark animation; may be null).
    Node* WinMark = nullptr;
    Sprite* winMarkSprite = nullptr;
    Bubble* bubble = nullptr;
    // Null: no status marker (counts and status are not shown).
    ISeatStatus* status = nullptr;
};

}  // namespace tolvar
