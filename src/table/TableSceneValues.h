#pragma once
// The scene values of the table that belong to the screen set, not to the table's code: where
// the markers and anchors sit, the units of their parents, the art, and the round's pacing
// interval. ScreenLayout fills one of these (starting from DefaultTableSceneValues) and hands it
// to BuildTableScene.

#include <array>
#include <string>

#include "engine/core/Math.h"
#include "table/Card.h"

namespace tolvar {

struct TableSceneValues {
    CardArt art;

    // World units per local unit of the seats' fan markers, of the seat anchors' parent and of
    // the desk marker's parent (the table's numbers are given in such local units).
    float seatUnit = 0.01f;
    // The desk's parent may stretch its rows wider than they are tall: x and y units.
    float deskUnitX = 0.011f;
    float deskUnit = 0.005f;

    // Parent of the six seats' displayPosition anchors (world), and the anchors in its units:
    // the human's anchor, and the computer seats' initial anchors (the round moves these by the
    // number of seats). Seats beyond the number of players are parked at seatParkLocal.
    Vec3 seatAnchorsPosition{0.0f, 3.2f, 0.0f};
    Vec3 humanAnchorLocal{0.0f, -760.0f, 0.0f};
    std::array<Vec3, 5> npcAnchorLocal{{{-400, 0, 0}, {-200, 20, 0}, {0, 40, 0}, {200, 20, 0}, {400, 0, 0}}};
    Vec3 seatParkLocal{-9.0f, 0.0f, 0.0f};
    // Depth of the computer seat objects.
    float npcSeatZ = 5.0f;

    // Parent of desk_row1 (world); the desk constants are in its local units.
    // Raised a little and the rows drawn closer (deskUnit), so a second row stays clear of the
    // turn timer and the hand.
    Vec3 deskParentPosition{0.0f, 0.3f, 0.0f};

    // Pile spots (world).
    Vec3 drawPilePosition{-7.3f, 0.3f, 0.0f};
    Vec3 trumpCardPosition{-6.6f, 0.3f, 0.0f};
    Vec3 discardPilePosition{7.3f, 0.3f, 0.0f};
    // The drop line: a card released above this world y is played.
    float playCardLineY = -2.3f;

    // Indicators (world).
    Vec3 drawPileCountPosition{-7.3f, -0.95f, 1.0f};
    Vec3 trumpSuitDisplayPosition{-7.3f, 2.1f, 1.0f};
    Vec3 takeBtnPosition{6.9f, -3.6f, 1.0f};

    // Sprites (paths without extension).
    std::string trumpIconPath = "TolvarNewUI/figure/GamingPage/Suit_";  // + d, c, h, s
    std::string transferFramePath = "TolvarNewUI/figure/GamingPage/TransferFrame";
    std::string transferGlowRefusePath = "TolvarNewUI/figure/GamingPage/TransferRefuse";
    std::string transferGlowAcceptPath = "TolvarNewUI/figure/GamingPage/TransferAccept";
    std::string winMarkPath = "TolvarNewUI/figure/GamingPage/WinMark";
    std::string takeBtnFlashPath = "TolvarNewUI/figure/GamingPage/BtnGlow";
    // The keyboard's selection in the hand and the attack card it is to beat (rim glows).
    std::string keySelectPath = "TolvarNewUI/figure/GamingPage/KeySelect";
    std::string keyTargetPath = "TolvarNewUI/figure/GamingPage/KeyTarget";
    int iconPixels = 64;
    int winMarkPixels = 160;
    // The take-button glow is a halo around the button, so it is wider than tall and larger
    // than the button (world size = pixels / 100).
    int takeBtnFlashWidth = 320;
    int takeBtnFlashHeight = 144;

    // The round's pacing interval (seconds) for waits such as the auto-pass.
    float intervalTime = 0.5f;
};

// Values for a 16:9 landscape screen with an orthographic camera of size 5 (10 units high,
// about 17.8 wide): the human hand along the bottom edge, the computer seats in an arc across
// the top, draw pile left, discard pile right, the desk in the middle.
TableSceneValues DefaultTableSceneValues();

}  // namespace tolvar
