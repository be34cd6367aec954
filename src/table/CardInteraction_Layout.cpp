// Zone geometry: the human fan, the computer fans, the desk slots and the pile places. Places are
// computed by moving the scene's markers and reading their world positions, so the screen set's
// parents and units decide where the numbers land.

#include <cmath>

#include "engine/core/Node.h"
#include "rules/CardInfo.h"
#include "table/CardInteraction.h"

namespace tolvar {

float CardInteraction::EdistantCalculate(float extent, int cnt, int index) {
    if (cnt == 1) return extent / 2.0f;
    if (cnt == 2) {
        if (index == 0) return extent / 6.0f;
        if (index == 1) return 5.0f * extent / 6.0f;
        return -1.0f;
    }
    return static_cast<float>(index) * extent / static_cast<float>(cnt - 1);
}

Vec2 CardInteraction::DeskSlot(int k, int n) {
    const float w = deskWidth;
    const float g = deskCardGap_h;
    float dx = 0.0f;
    float dy = 0.0f;
    if (n <= 3) {
        dx = EdistantCalculate(w, n, k);
    } else if (n <= 6) {
        if (k < 3) {
            dx = static_cast<float>(k) * w / 2.0f;
        } else {
            dx = EdistantCalculate(w, n - 3, k - 3);
            dy = -g;
        }
    } else {
        const int first = (n + 1) / 2;
        if (k < first) {
            dx = EdistantCalculate(w, first, k);
        } else {
            dx = EdistantCalculate(w, n / 2, k - first);
            dy = -g;
        }
    }
    if (desk_row1 == nullptr) return {};
    desk_row1->SetLocalPosition(row1_originPosition + Vec3{dx, dy, 0.0f});
    return desk_row1->WorldPosition().XY();
}

CardPlace CardInteraction::DeskAtkPlace(int k, int n) {
    const Vec2 slot = DeskSlot(k, n);
    return {{slot.x, slot.y, 9.5f - static_cast<float>(k) / 32.0f}, {0.0f, 0.0f, 5.0f}, 0.55f};
}

CardPlace CardInteraction::DeskDefPlace(int k, int n) {
    const Vec2 slot = DeskSlot(k, n);
    return {{slot.x + 0.2f, slot.y - 0.34f, 9.5f - static_cast<float>(k) / 32.0f - 0.02f}, {0.0f, 0.0f, -5.0f}, 0.55f};
}

CardPlace CardInteraction::HumanFanPlace(int i, int n) {
    float alpha = 10.0f;
    float zAngle = 0.0f;
    const float fi = static_cast<float>(i);
    const float fn = static_cast<float>(n);
    if (n == 2) {
        alpha = 7.5f + 5.0f * fi;
        zAngle = i == 0 ? 2.5f : 357.5f;
    } else if (n >= 3) {
        alpha = 20.0f * (fi + 1.0f) / (fn + 1.0f);
        zAngle = 10.0f - alpha;
        // The last card leans the other way; written positive, as the angle reads back.
        if (20.0f - 20.0f * fi / (fn - 1.0f) <= 0.0f) zAngle = 370.0f - alpha;
    }
    CardPlace place;
    place.euler = {0.0f, 0.0f, zAngle};
    place.scale = 0.8f;
    Node* marker = PlayerStatusDictionary[0].cardPosition;
    if (marker == nullptr || CardRotateCenter == nullptr) return place;
    marker->SetLocalPosition({-400.0f, 50.0f, 0.0f});
    marker->SetLocalEulerAngles({});
    CardRotateCenter->SetLocalPosition({0.0f, -2169.0f, 0.0f});
    // Clockwise on screen: a negative turn about +z.
    marker->RotateAround(CardRotateCenter->WorldPosition(), {0.0f, 0.0f, 1.0f}, -alpha);
    const Vec3 at = marker->WorldPosition();
    place.position = {at.x, at.y, 9.0f - fi / 20.0f};
    return place;
}

CardPlace CardInteraction::NpcFanPlace(Seat seat, int i, int n) {
    const float fi = static_cast<float>(i);
    const float fn = static_cast<float>(n);
    const float alpha = n == 1 ? 25.0f : 50.0f * (fi + 1.0f) / (fn + 1.0f);
    float beta = 150.0f + alpha;
    if (n == 1) beta = 180.0f;
    if (n == 2) beta = i == 0 ? 175.0f : 185.0f;
    CardPlace place;
    place.euler = {0.0f, 180.0f, beta};
    place.scale = 0.25f;
    const auto index = static_cast<std::size_t>(seat);
    if (index >= PlayerStatusDictionary.size()) return place;
    const TableSeat& record = PlayerStatusDictionary[index];
    if (record.cardPosition == nullptr || record.seat == nullptr) return place;
    record.cardPosition->SetLocalPosition({15.0f, -35.0f, 0.0f});
    record.cardPosition->SetLocalEulerAngles({});
    record.cardPosition->RotateAround(record.seat->WorldPosition(), {0.0f, 0.0f, 1.0f}, -alpha);
    const Vec3 at = record.cardPosition->WorldPosition();
    place.position = {at.x, at.y, 9.01f + fi / 52.0f};
    return place;
}

CardPlace CardInteraction::DrawPilePlace(int k) const {
    const Vec3 spot = drawPilePosition != nullptr ? drawPilePosition->WorldPosition() : Vec3{};
    return {{spot.x, spot.y, 9.89f + static_cast<float>(k) / 108.0f}, {0.0f, 180.0f, -340.0f}, 0.6f};
}

}  // namespace tolvar
