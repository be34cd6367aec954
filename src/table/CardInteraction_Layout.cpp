// Zone geometry: the human fan, the computer fans, the desk slots and the pile places. Places are
// computed by moving the scene's markers and reading their world positions, so the screen set's
// parents and units decide where the numbers land.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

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

namespace {
// Hands above kFanCardsMax: rows of at most kRowCardsMax cards at the full size while two rows
// hold the hand, then smaller cards so that three rows take any hand two packs allow. Between
// rows, the front row leaves a band of kRowStep (in units of the card's scale) of the row
// behind visible: the corner index is about 0.56 world units tall at scale 0.8, and the fan's
// 20 degrees leave about 0.3 world units of each card beside its neighbour at 25 cards, which
// is just the width of the index. Rows were chosen over a wider single fan because the take
// button and the piles bound the hand's width, and over scrolling because every card stays
// in sight. The front row sinks a little below the edge (its lower half carries no index) so
// that the back rows stay clear of the play line.
constexpr int kRowCardsMax = CardInteraction::kFanCardsMax;
constexpr int kSmallRowCardsMax = 36;
constexpr float kFullScale = 0.8f;
constexpr float kSmallScale = 0.6f;
constexpr float kRowStep = 0.6f / kFullScale;
constexpr float kFrontRowDrop = 0.7f;

struct HandRow {
    int rows = 1;
    int row = 0;    // 0 is the back (top) row
    int index = 0;  // within the row
    int count = 1;  // cards of the row
    float scale = kFullScale;
};

HandRow RowOf(int i, int n) {
    HandRow r;
    if (n <= CardInteraction::kFanCardsMax) {
        r.index = i;
        r.count = n;
        return r;
    }
    const int perRow = n <= 2 * kRowCardsMax ? kRowCardsMax : kSmallRowCardsMax;
    r.scale = n <= 2 * kRowCardsMax ? kFullScale : kSmallScale;
    r.rows = (n + perRow - 1) / perRow;
    // Rows as even as possible; the first rows take the remainder.
    const int base = n / r.rows;
    const int extra = n % r.rows;
    int first = 0;
    for (r.row = 0; r.row < r.rows; ++r.row) {
        r.count = base + (r.row < extra ? 1 : 0);
        if (i < first + r.count) break;
        first += r.count;
    }
    r.row = std::min(r.row, r.rows - 1);
    r.index = i - first;
    return r;
}
}  // namespace

CardPlace CardInteraction::HumanFanPlace(int i, int n) {
    const HandRow row = RowOf(i, n);
    CardPlace place = SingleFanPlace(row.index, row.count);
    if (row.rows > 1) {
        const float step = kRowStep * row.scale;
        place.position.y += static_cast<float>(row.rows - 1 - row.row) * step - kFrontRowDrop * row.scale;
        place.scale = row.scale;
    }
    // Later cards in front, across the rows too.
    place.position.z = 9.0f - static_cast<float>(i) / 20.0f;
    return place;
}

CardPlace CardInteraction::SingleFanPlace(int i, int n) {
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
    CardRotateCenter->SetLocalPosition({0.0f, -2169.0f, 0.0f});
    // Clockwise on screen: a negative turn about +z.
    const Vec3 at = TurnedMarker(*marker, {-400.0f, 50.0f, 0.0f}, CardRotateCenter->WorldPosition(), -alpha);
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
    const Vec3 at = TurnedMarker(*record.cardPosition, {15.0f, -35.0f, 0.0f}, record.seat->WorldPosition(), -alpha);
    place.position = {at.x, at.y, 9.01f + fi / 52.0f};
    return place;
}

namespace {

// A turn of a fan marker as TurnedMarker made it: everything its result follows from, bit for bit.
struct TurnSeen {
    bool used = false;
    Matrix4 parentWorld;
    Vec3 local;
    Vec3 centre;
    float degrees = 0.0f;
    Vec3 at;
};

bool SameBytes(const void* a, const void* b, std::size_t n) { return std::memcmp(a, b, n) == 0; }

}  // namespace

// The marker set to `local`, unrotated, and turned about `centre` by `degrees` about +z: where it
// lands follows from those and its parent's world matrix alone. Every hand change lays a fan out
// again and every game builds the same table, so the turns repeat: they are remembered per thread
// (the table is the same for every world on it). The marker is a scratch node nothing else reads,
// so a remembered turn leaves it as it was.
Vec3 CardInteraction::TurnedMarker(Node& marker, Vec3 local, Vec3 centre, float degrees) {
    // Taken on first use, so only threads that lay out fans hold it.
    static thread_local std::unique_ptr<std::array<TurnSeen, 512>> memory;
    if (memory == nullptr) memory = std::make_unique<std::array<TurnSeen, 512>>();
    std::array<TurnSeen, 512>& seen = *memory;
    const Node* parent = marker.Parent();
    const Matrix4 parentWorld = parent != nullptr ? parent->LocalToWorld() : Matrix4::Identity();
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    std::memcpy(&a, &degrees, sizeof(a));
    std::memcpy(&b, &centre.x, sizeof(b));
    TurnSeen& entry = seen[((a * 2654435761u) ^ (b * 40503u)) >> 23];
    if (entry.used && SameBytes(&entry.degrees, &degrees, sizeof(float)) && SameBytes(&entry.centre, &centre, sizeof(Vec3)) &&
        SameBytes(&entry.local, &local, sizeof(Vec3)) && SameBytes(&entry.parentWorld, &parentWorld, sizeof(Matrix4))) {
        return entry.at;
    }
    marker.SetLocalPosition(local);
    marker.SetLocalEulerAngles({});
    marker.RotateAround(centre, {0.0f, 0.0f, 1.0f}, degrees);
    const Vec3 at = marker.WorldPosition();
    entry = {true, parentWorld, local, centre, degrees, at};
    return at;
}

CardPlace CardInteraction::DrawPilePlace(int k) const {
    const Vec3 spot = drawPilePosition != nullptr ? drawPilePosition->WorldPosition() : Vec3{};
    return {{spot.x, spot.y, 9.89f + static_cast<float>(k) / 108.0f}, {0.0f, 180.0f, -340.0f}, 0.6f};
}

}  // namespace tolvar
