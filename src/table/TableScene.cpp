/*
 * Builds the table's node tree in one pass and connects it to a new CardInteraction by raw
 * pointers. Order matters: the anchors' parent gets its position and scale before an anchor's
 * world position is read, and the card pool comes last. Nodes and sprites that start hidden are
 * switched off by SetActive(false), by alpha 0 or by both, and showing them means undoing the
 * same. The returned TableScene owns the bubbles and message bar that the table only points at, so
 * it must live as long as the table uses them.
 */
#include "table/TableScene.h"

#include <string>
#include <tuple>

#include "engine/core/BoxCollider.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"
#include "engine/core/TweenEngine.h"
#include "rules/CardInfo.h"
#include "table/BasicBubble.h"
#include "table/BasicMessageBar.h"
#include "table/CardInteraction.h"

namespace tolvar {

// Defaulted here and not in the header, which only forward-declares BasicBubble and
// BasicMessageBar: unique_ptr needs the complete types to delete them.
TableScene::TableScene() = default;
TableScene::~TableScene() = default;
TableScene::TableScene(TableScene&&) noexcept = default;
TableScene& TableScene::operator=(TableScene&&) noexcept = default;

namespace {

SpriteImage SizedImage(std::string path, int width, int height) {
    SpriteImage image;
    image.texture = std::move(path);
    image.width = width;
    image.height = height;
    return image;
}

SpriteImage SquareImage(std::string path, int pixels) { return SizedImage(std::move(path), pixels, pixels); }

// The position is set in world space after the node joins its parent, so the parent's own position
// and scale do not shift the spot.
Node& Marker(Node& parent, const char* name, Vec3 worldPosition) {
    Node& node = parent.CreateChild(name);
    node.SetWorldPosition(worldPosition);
    return node;
}

// seat must be 0 to 5, with 0 for the human.
const char* SeatName(int seat) {
    static const char* const kNames[6] = {"Player_Status", "Npc_1_Status", "Npc_2_Status",
                                          "Npc_3_Status",  "Npc_4_Status", "Npc_5_Status"};
    return kNames[seat];
}

}  // namespace

TableScene BuildTableScene(Node& parent, const TableSceneValues& values, TweenEngine& tweens, CardInfo& card_Ctrl,
                           Setting& setting) {
    TableScene scene;
    Node& root = parent.CreateChild("Table");
    scene.root = &root;
    CardInteraction& table = root.AddComponent<CardInteraction>(tweens, card_Ctrl, setting);
    scene.table = &table;
    table.art = values.art;

    // Pile spots, the drop line and the desk marker.
    table.drawPilePosition = &Marker(root, "drawPilePosition", values.drawPilePosition);
    table.discardPilePosition = &Marker(root, "discardPilePosition", values.discardPilePosition);
    table.trumpCardPosition = &Marker(root, "trumpCardPosition", values.trumpCardPosition);
    table.playCardLine = &Marker(root, "playCardLine", {0.0f, values.playCardLineY, 0.0f});
    Node& desk = root.CreateChild("Desk");
    desk.SetWorldPosition(values.deskParentPosition);
    // With the default units, a local offset of 100 is 1.1 world units across but only 0.5 up or
    // down.
    desk.SetLocalScale({values.deskUnitX, values.deskUnit, 1.0f});
    table.desk_row1 = &desk.CreateChild("desk_row1");

    // The transfer frame: starts hidden, so a game without transfers never drops onto it.
    Node& frame = root.CreateChild("transferFrame");
    frame.SetLocalScale({0.55f, 0.55f, 1.0f});
    table.transferFrameSprite = &frame.AddComponent<Sprite>(values.art.CardImage(values.transferFramePath));
    table.transferFrameSprite->SetAlpha(0.0f);
    frame.AddComponent<BoxCollider>().SetTrigger(true);
    Node& refuse = frame.CreateChild("Refuse");
    table.transferGlowRefuse = &refuse.AddComponent<Sprite>(values.art.ShadowImage(values.transferGlowRefusePath));
    table.transferGlowRefuse->SetAlpha(0.0f);
    Node& accept = frame.CreateChild("Accept");
    table.transferGlowAccept = &accept.AddComponent<Sprite>(values.art.ShadowImage(values.transferGlowAcceptPath));
    table.transferGlowAccept->SetAlpha(0.0f);
    // Takes both glows with it, as they are children. Their alphas are 0 too, so activating the
    // frame alone shows nothing until a sprite's alpha is raised.
    frame.SetActive(false);
    table.transferFrame = &frame;

    // Indicators.
    Node& trumpDisplay = Marker(root, "trumpsuitDisplay", values.trumpSuitDisplayPosition);
    // The letter is both the child's name and the end of its image path. An icon is visible only
    // while it and trumpDisplay are both active.
    for (const char* letter : {"d", "c", "h", "s"}) {
        Node& icon = trumpDisplay.CreateChild(letter);
        icon.AddComponent<Sprite>(SquareImage(values.trumpIconPath + letter, values.iconPixels));
        icon.SetActive(false);
    }
    trumpDisplay.SetActive(false);
    table.trumpsuitDisplay = &trumpDisplay;
    table.drawPile_count = &Marker(root, "drawPile_count", values.drawPileCountPosition);
    table.drawPile_count->SetActive(false);
    Node& glow = Marker(root, "takeBtnFlash", values.takeBtnPosition);
    // This node stays active, so alpha alone hides the glow.
    table.takeBtnFlash = &glow.AddComponent<Sprite>(SizedImage(values.takeBtnFlashPath, values.takeBtnFlashWidth, values.takeBtnFlashHeight));
    table.takeBtnFlash->SetAlpha(0.0f);

    // Seats and their anchors.
    Node& anchors = root.CreateChild("SeatAnchors");
    anchors.SetWorldPosition(values.seatAnchorsPosition);
    // Default numbers: the human's local y of -760 is 7.6 units below 3.2, so world y -4.4; seat 3
    // takes npcAnchorLocal entry 2, local y 40, so world y 3.6.
    anchors.SetLocalScale({values.seatUnit, values.seatUnit, 1.0f});
    Node& seats = root.CreateChild("Seats");
    for (int s = 0; s < 6; ++s) {
        Node& anchor = anchors.CreateChild("displayPosition_" + std::to_string(s));
        anchor.SetLocalPosition(s == 0 ? values.humanAnchorLocal : values.npcAnchorLocal[static_cast<std::size_t>(s - 1)]);
        scene.displayPosition[static_cast<std::size_t>(s)] = &anchor;

        Node& seat = seats.CreateChild(SeatName(s));
        // The seat copies its anchor's position once and is not its child, so moving an anchor
        // later does not carry the seat along.
        Vec3 at = anchor.WorldPosition();
        if (s != 0) at.z = values.npcSeatZ;
        seat.SetWorldPosition(at);
        scene.seats[static_cast<std::size_t>(s)] = &seat;

        // The fan markers live in local units of seatUnit world units.
        Node& fan = seat.CreateChild("Fan");
        fan.SetLocalScale({values.seatUnit, values.seatUnit, 1.0f});
        Node& cardPosition = fan.CreateChild("cardPosition");
        if (s == 0) table.CardRotateCenter = &fan.CreateChild("CardRotateCenter");

        Node& countBox = seat.CreateChild("CountBox");
        // The count box, win mark and bubble hang on the seat itself, not on Fan, so seatUnit does
        // not shrink their offsets.
        countBox.SetLocalPosition({0.6f, 0.3f, -0.1f});
        countBox.SetActive(false);
        Node& winMark = seat.CreateChild("WinMark");
        winMark.SetLocalPosition({0.0f, 0.0f, -0.2f});
        Sprite& winSprite = winMark.AddComponent<Sprite>(SquareImage(values.winMarkPath, values.winMarkPixels));
        winMark.SetActive(false);
        Node& bubbleNode = seat.CreateChild("Bubble");
        // A computer seat's bubble sits on its fan, clear of the desk's first row.
        bubbleNode.SetLocalPosition({0.0f, s == 0 ? 1.9f : -0.5f, -0.3f});
        auto bubble = std::make_unique<BasicBubble>(tweens, &bubbleNode);
        bubble->MakeInvisible();

        TableSeat& record = table.PlayerStatusDictionary[static_cast<std::size_t>(s)];
        record.seat = &seat;
        record.cardPosition = &cardPosition;
        record.countBox = &countBox;
        record.WinMark = &winMark;
        record.winMarkSprite = &winSprite;
        // The pointer is taken before the next line moves ownership into the scene and leaves the
        // local null. Moving the TableScene later does not relocate the bubble, so the table's
        // pointer stays valid.
        record.bubble = bubble.get();
        scene.bubbles[static_cast<std::size_t>(s)] = std::move(bubble);
    }

    scene.messageBar = std::make_unique<BasicMessageBar>(tweens, table);
    table.MsgBar = scene.messageBar.get();

    // The keyboard's marks, over every card of the hand and over the which-card choice (whose
    // cards stand at draw order 3).
    for (auto [name, path, mark] : {std::tuple{"keySelectMark", &values.keySelectPath, &table.keySelectMark},
                                    std::tuple{"keyTargetMark", &values.keyTargetPath, &table.keyTargetMark}}) {
        // mark holds the address of a table field, so the write through it below is what gives the
        // table its node.
        Node& node = root.CreateChild(name);
        node.AddComponent<Sprite>(values.art.ShadowImage(*path)).SetDrawOrder(4);
        node.SetActive(false);
        *mark = &node;
    }

    // The card objects, below everything else so their tree order is their creation order.
    table.Cards = &root.CreateChild("Cards");
    for (std::size_t i = 0; i < CardInfo::kListCapacity; ++i) table.AddPoolCard();
    return scene;
}

}  // namespace tolvar
