#pragma once
// The frame's sprites in drawing order, as plain data for a backend to render (and for tests
// to inspect). Built by Engine::BuildDrawList into a list kept between frames, so building it
// allocates nothing once the vectors have grown to the scene's size.
//
// Order: draw order ascending, then world z descending (farther first), then the order in
// which the sprites joined the engine (a stable sort). Each item carries its rectangle's four
// corners in world x/y and the texture pixel at each corner (flips already applied), so a
// mirrored or edge-on card needs no special case in the backend. A masked sprite lists the
// masks that apply to it; one that no mask applies to is left out (it would show nowhere).
// Given the engine's log of changed sprites, a build remakes only the items of the sprites
// logged since the last one (and of the masked ones, whose masks move on their own), keeping
// the rest as they were; a sprite joining or leaving, or a log cleared past the last build,
// walks every sprite again. Either way the list is the one a fresh build makes (debug builds
// check that on every kept build).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace tolvar {

class Sprite;
class SpriteMask;
struct SpriteImage;

struct DrawItem {
    const Sprite* sprite = nullptr;
    const SpriteImage* image = nullptr;
    Vec2 corners[4];  // bottom-left, bottom-right, top-right, top-left of the image rectangle
    Vec2 uv[4];       // texture pixels (from the texture's top-left) at those corners
    Color color;
    float z = 0.0f;
    int order = 0;
    int firstMask = 0;  // into DrawList::MaskRefs()
    int maskCount = 0;  // 0: not masked
    int sequence = 0;   // place among the engine's sprites: the last sort key
    std::uint64_t revision = 0;  // the sprite's Revision this item was made at
    std::uint32_t textureHandle = 0;  // the image's, read with the rest (see SpriteImage)
};

struct DrawMask {
    const SpriteMask* mask = nullptr;
    Vec2 corners[4];
};

// The sprites whose drawing may have changed, in the order they did (repeats kept), as an
// engine logs them for its draw lists; cleared when full (a list then walks every sprite).
struct SpriteChangeLog {
    static constexpr std::size_t kMost = 1024;
    std::vector<const Sprite*> entries;
    std::uint64_t dropped = 0;         // entries cleared away before entries[0]
    std::uint64_t spritesVersion = 0;  // counts sprites joining and leaving

    // Not inlined: its growing path would make every caller save registers up front, also
    // where the log is not kept.
    [[gnu::noinline]] void Note(const Sprite* sprite) {
        if (entries.size() >= kMost) {
            dropped += entries.size();
            entries.clear();
        }
        entries.push_back(sprite);
    }
    // A change not kept: it and every entry so far count as cleared away, so a list read
    // from before looks at every sprite again.
    void Skip() {
        dropped += entries.size() + 1;
        entries.clear();
    }
};

// A convex polygon cut out of a draw item, with the texture pixel at each point.
struct ClippedPolygon {
    static constexpr int kMaxPoints = 8;  // a quad cut by a quad has at most 8 corners
    Vec2 points[kMaxPoints];
    Vec2 uv[kMaxPoints];
    int count = 0;
};

class DrawList {
public:
    // `changes`: the log of the engine that owns `sprites` (null: every sprite is looked at).
    void Build(const std::vector<Sprite*>& sprites, const std::vector<SpriteMask*>& masks,
               const SpriteChangeLog* changes = nullptr);
    void Clear();

    const std::vector<DrawItem>& Items() const { return items_; }
    const std::vector<DrawMask>& Masks() const { return masks_; }
    // Indices into Masks(); an item's masks are MaskRefs()[firstMask .. firstMask + maskCount).
    const std::vector<int>& MaskRefs() const { return maskRefs_; }
    const DrawMask& MaskOf(const DrawItem& item, int i) const { return masks_[maskRefs_[item.firstMask + i]]; }

    // The part of the item inside the mask's rectangle (empty when they do not meet or the
    // item is edge-on).
    static ClippedPolygon ClipToMask(const DrawItem& item, const DrawMask& mask);

private:
    // Appends sprite `index` (of the engine's list) if it is drawn.
    void AddSprite(const Sprite& sprite, int index);
    // Remakes the items of the sprites logged since the last build; false when it cannot.
    bool Update(const std::vector<Sprite*>& sprites, const SpriteChangeLog* changes);
    bool NextBuild();  // false when the marks wrapped (all cleared)
    void SortItems();
    void CheckAgainstFreshBuild(const std::vector<Sprite*>& sprites, const std::vector<SpriteMask*>& masks);

    std::vector<DrawItem> items_;
    std::vector<DrawMask> masks_;
    std::vector<int> maskRefs_;
    // The last build's items as indices into the engine's sprites, in drawing order: this one
    // visits them first, so when nothing changed place it comes out sorted and skips the sort.
    std::vector<int> lastOrder_;
    std::vector<std::uint32_t> visited_;  // by sprite index: the build that last added it
    std::uint32_t build_ = 0;
    // By sprite index: the item last made for it, valid while the sprite's revision stands (a
    // frame where only the timer's bar moved remakes that one item). Masked ones are remade.
    struct Kept {
        const Sprite* sprite = nullptr;
        std::uint64_t revision = 0;
        DrawItem item;
    };
    std::vector<Kept> kept_;
    std::vector<int> masked_;  // drawn sprites shown through masks, by index: remade on every build
    std::vector<int> stale_;   // scratch: the sprites an update remakes
    const SpriteChangeLog* log_ = nullptr;  // the log the last build read, and where it ended
    std::uint64_t logEnd_ = 0;
    std::uint64_t spritesVersion_ = 0;
    std::size_t spriteCount_ = 0;
    std::unique_ptr<DrawList> fresh_;  // debug builds: the whole walk a kept build is checked against
};

}  // namespace tolvar
