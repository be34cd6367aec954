#include "engine/core/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteMask.h"

namespace tolvar {

void DrawList::Clear() {
    items_.clear();
    masks_.clear();
    maskRefs_.clear();
    log_ = nullptr;  // the next build walks every sprite
}

void DrawList::Build(const std::vector<Sprite*>& sprites, const std::vector<SpriteMask*>& masks,
                     const SpriteChangeLog* changes) {
    masks_.clear();
    maskRefs_.clear();
    for (const SpriteMask* mask : masks) {
        if (!mask->IsActiveAndEnabled()) continue;
        const Vec2 size = mask->LocalSize();
        if (size.x <= 0.0f || size.y <= 0.0f) continue;
        DrawMask m;
        m.mask = mask;
        mask->WorldCorners(m.corners);
        masks_.push_back(m);
    }

    if (visited_.size() < sprites.size()) visited_.resize(sprites.size(), 0);
    if (kept_.size() < sprites.size()) kept_.resize(sprites.size());
    const bool updated = Update(sprites, changes);
    log_ = changes;
    if (changes != nullptr) {
        logEnd_ = changes->dropped + changes->entries.size();
        spritesVersion_ = changes->spritesVersion;
    }
    spriteCount_ = sprites.size();
    if (updated) {
#ifndef NDEBUG
        CheckAgainstFreshBuild(sprites, masks);
#endif
        return;
    }

    // Last frame's order first, then whatever was not in it (a sprite shown again, a new one).
    items_.clear();
    masked_.clear();
    NextBuild();
    for (const int index : lastOrder_) {
        if (index >= static_cast<int>(sprites.size())) continue;
        visited_[static_cast<std::size_t>(index)] = build_;
        AddSprite(*sprites[static_cast<std::size_t>(index)], index);
    }
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (visited_[i] != build_) AddSprite(*sprites[i], static_cast<int>(i));
    }

    SortItems();
}

void DrawList::SortItems() {
    // The joining order is the last key: the order is total, so whichever way the items came
    // the result is the same, and a list already in order needs no sort.
    const auto before = [](const DrawItem& a, const DrawItem& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.sequence < b.sequence;
    };
    if (!std::is_sorted(items_.begin(), items_.end(), before)) std::sort(items_.begin(), items_.end(), before);
    lastOrder_.clear();
    for (const DrawItem& item : items_) lastOrder_.push_back(item.sequence - 1);
}

void DrawList::CheckAgainstFreshBuild(const std::vector<Sprite*>& sprites, const std::vector<SpriteMask*>& masks) {
    // Kept between checks, so a quiet frame allocates nothing here either; nothing kept in it
    // is used (every item is made again).
    if (fresh_ == nullptr) fresh_ = std::make_unique<DrawList>();
    DrawList& fresh = *fresh_;
    std::fill(fresh.kept_.begin(), fresh.kept_.end(), Kept{});
    fresh.Build(sprites, masks);
    bool same = fresh.items_.size() == items_.size();
    for (std::size_t i = 0; same && i < items_.size(); ++i) {
        const DrawItem& a = fresh.items_[i];
        const DrawItem& b = items_[i];
        same = a.sprite == b.sprite && a.image == b.image && a.color == b.color && a.z == b.z && a.order == b.order &&
               a.maskCount == b.maskCount && a.sequence == b.sequence;
        for (int k = 0; same && k < 4; ++k) same = a.corners[k] == b.corners[k] && a.uv[k] == b.uv[k];
        // The same masks, wherever the two lists keep their references.
        for (int m = 0; same && m < a.maskCount; ++m) same = fresh.MaskOf(a, m).mask == MaskOf(b, m).mask;
    }
    if (!same) {
        Log::Error("DrawList: a kept build differs from a fresh one");
        std::abort();
    }
}

bool DrawList::NextBuild() {
    if (++build_ != 0) return true;
    std::fill(visited_.begin(), visited_.end(), 0u);  // wrapped: old marks could pass for this build's
    build_ = 1;
    return false;
}

bool DrawList::Update(const std::vector<Sprite*>& sprites, const SpriteChangeLog* changes) {
    if (changes == nullptr || changes != log_ || changes->spritesVersion != spritesVersion_ ||
        sprites.size() != spriteCount_ || logEnd_ < changes->dropped ||
        logEnd_ > changes->dropped + changes->entries.size()) {
        return false;
    }
    NextBuild();
    stale_.clear();
    const auto mark = [this](int index) {
        if (index < 0 || visited_[static_cast<std::size_t>(index)] == build_) return;
        visited_[static_cast<std::size_t>(index)] = build_;
        stale_.push_back(index);
    };
    for (std::size_t i = static_cast<std::size_t>(logEnd_ - changes->dropped); i < changes->entries.size(); ++i) {
        mark(changes->entries[i]->EngineIndex());
    }
    for (const int index : masked_) mark(index);
    std::erase_if(items_, [this](const DrawItem& item) {
        return visited_[static_cast<std::size_t>(item.sequence - 1)] == build_;
    });
    masked_.clear();
    for (const int index : stale_) AddSprite(*sprites[static_cast<std::size_t>(index)], index);
    SortItems();
    return true;
}

void DrawList::AddSprite(const Sprite& sprite, int index) {
    if (!sprite.IsDrawn()) return;
    if (sprite.GetMaskInteraction() == MaskInteraction::VisibleInsideMask) masked_.push_back(index);
    Kept& kept = kept_[static_cast<std::size_t>(index)];
    if (kept.sprite == &sprite && kept.revision == sprite.Revision()) {
        items_.push_back(kept.item);
        items_.back().sequence = index + 1;
        return;
    }
    const SpriteImage& image = sprite.Image();
    DrawItem item;
    item.sprite = &sprite;
    item.image = &image;
    item.textureHandle = image.textureHandle;
    item.color = sprite.GetColor();
    item.order = sprite.DrawOrder();
    item.sequence = index + 1;
    const Matrix4& world = sprite.GetNode().LocalToWorld();
    item.z = world.m[2][3];
    CentredRectCorners(world, sprite.LocalSize(), {}, item.corners);

    float u0 = static_cast<float>(image.x);
    float u1 = static_cast<float>(image.x + image.width);
    float vTop = static_cast<float>(image.y);
    float vBottom = static_cast<float>(image.y + image.height);
    if (sprite.FlipX()) std::swap(u0, u1);
    if (sprite.FlipY()) std::swap(vTop, vBottom);
    item.uv[0] = {u0, vBottom};
    item.uv[1] = {u1, vBottom};
    item.uv[2] = {u1, vTop};
    item.uv[3] = {u0, vTop};

    if (sprite.GetMaskInteraction() == MaskInteraction::VisibleInsideMask) {
        kept.sprite = nullptr;  // the masks move on their own
        item.firstMask = static_cast<int>(maskRefs_.size());
        for (std::size_t i = 0; i < masks_.size(); ++i) {
            if (masks_[i].mask->Affects(item.order)) maskRefs_.push_back(static_cast<int>(i));
        }
        item.maskCount = static_cast<int>(maskRefs_.size()) - item.firstMask;
        if (item.maskCount == 0) return;  // inside no mask: shows nowhere
    } else {
        // Read after the world matrix: a write from now on gives the sprite a new revision.
        item.revision = sprite.Revision();
        kept = {&sprite, item.revision, item};
    }
    items_.push_back(item);
}

namespace {

// Keeps the part of the polygon on the inner side of the edge a->b (orientation: +1 when the
// mask's corners run counter-clockwise, -1 otherwise).
int ClipAgainstEdge(const Vec2* in, int count, Vec2 a, Vec2 b, float orientation, Vec2* out) {
    int n = 0;
    const Vec2 edge = b - a;
    for (int i = 0; i < count; ++i) {
        const Vec2 p = in[i];
        const Vec2 q = in[(i + 1) % count];
        const float sp = Cross(edge, p - a) * orientation;
        const float sq = Cross(edge, q - a) * orientation;
        const bool pIn = sp >= 0.0f;
        const bool qIn = sq >= 0.0f;
        if (pIn) out[n++] = p;
        if (pIn != qIn && n < ClippedPolygon::kMaxPoints) {
            const float t = sp / (sp - sq);
            out[n++] = p + (q - p) * t;
        }
        if (n >= ClippedPolygon::kMaxPoints) break;
    }
    return n;
}

float SignedArea(const Vec2 c[4]) {
    float area = 0.0f;
    for (int i = 0; i < 4; ++i) area += Cross(c[i], c[(i + 1) % 4]);
    return 0.5f * area;
}

}  // namespace

ClippedPolygon DrawList::ClipToMask(const DrawItem& item, const DrawMask& mask) {
    ClippedPolygon result;
    const Vec2 origin = item.corners[0];
    const Vec2 e1 = item.corners[1] - origin;
    const Vec2 e2 = item.corners[3] - origin;
    const float det = Cross(e1, e2);
    const float maskArea = SignedArea(mask.corners);
    // Edge-on items or masks (relative: cos(90 deg) in float is 4e-8, not 0) show nothing.
    const float itemScale = std::max(e1.SqrLength(), e2.SqrLength());
    const float maskScale = std::max((mask.corners[1] - mask.corners[0]).SqrLength(),
                                     (mask.corners[3] - mask.corners[0]).SqrLength());
    if (std::fabs(det) <= 1e-6f * itemScale || std::fabs(maskArea) <= 1e-6f * maskScale) return result;
    const float orientation = maskArea > 0.0f ? 1.0f : -1.0f;

    Vec2 bufferA[ClippedPolygon::kMaxPoints];
    Vec2 bufferB[ClippedPolygon::kMaxPoints];
    int count = 4;
    for (int i = 0; i < 4; ++i) bufferA[i] = item.corners[i];
    Vec2* in = bufferA;
    Vec2* out = bufferB;
    for (int e = 0; e < 4 && count > 0; ++e) {
        count = ClipAgainstEdge(in, count, mask.corners[e], mask.corners[(e + 1) % 4], orientation, out);
        std::swap(in, out);
    }
    if (count < 3) return result;

    // The item is an affine image of its texture rectangle, so texture pixels are affine in
    // the position: p = origin + s * e1 + t * e2.
    const Vec2 du = item.uv[1] - item.uv[0];
    const Vec2 dv = item.uv[3] - item.uv[0];
    for (int i = 0; i < count; ++i) {
        const Vec2 d = in[i] - origin;
        const float s = Cross(d, e2) / det;
        const float t = Cross(e1, d) / det;
        result.points[i] = in[i];
        result.uv[i] = item.uv[0] + du * s + dv * t;
    }
    result.count = count;
    return result;
}

}  // namespace tolvar
