#pragma once
// What changed on screen since the last drawn frame, from the frame's footprints: one per drawn
// item (a hash of everything that decides its pixels and the drawable rectangle it can touch)
// plus a hash of the frame-wide state (the viewport, the background, the caret, the notice).
//
//     damage.Begin(globalHash);
//     for each item in drawing order: damage.Add(itemHash, x0, y0, x1, y1);
//     switch (damage.Finish(viewport)) { None: skip the frame; Partial: redraw Rects(); Full }
//
// Items are matched by their place in the order: one that differs (or moved in the order)
// damages its old and its new rectangle, and everything drawn there is drawn again, in order,
// so the picture is the one a full redraw makes. A different number of items, a different
// frame-wide hash or an Invalidate (the window exposed or resized, a screenshot drawn) redraw
// everything, as does damage so spread that a few rectangles would cover most of the viewport
// anyway. The rectangles are merged until at most kMaxRects remain (each redrawn rectangle walks
// the whole draw list once, so a few large ones beat many small ones).

#include <cstdint>
#include <vector>

#include "engine/sdl/SdlScreenMapping.h"

namespace tolvar {

class FrameDamage {
public:
    enum class Result { None, Partial, Full };

    static constexpr int kMaxRects = 4;
    // Pixels added around each damaged rectangle: smooth sampling and glyph edges reach a
    // little past an item's exact outline.
    static constexpr int kMargin = 2;
    // Partial damage covering more than this share of the viewport is drawn as a full frame.
    static constexpr double kFullShare = 0.6;

    FrameDamage();

    void Begin(std::uint64_t globalHash);
    // One drawn item's footprint, its rectangle in drawable pixels (y down, any order of the
    // corners' coordinates; non-finite values make the item damage the whole viewport).
    void Add(std::uint64_t hash, float x0, float y0, float x1, float y1);
    // An item that shows only inside an upright clip ([cx0, cx1) x [cy0, cy1), in pixels whose
    // centres it covers); `content` hashes all but the clip. When only the clip moved, what
    // changes is where the old and the new clip differ (a timer's bar sliding under its mask
    // redraws a sliver, not the whole bar).
    void AddClipped(std::uint64_t hash, std::uint64_t content, float x0, float y0, float x1, float y1, int cx0, int cy0,
                    int cx1, int cy1);
    // Compares this frame's footprints with those of the last finished one and keeps this
    // frame's for the next comparison.
    Result Finish(const PixelRect& viewport);
    // The rectangles to redraw after a Partial result, inside the viewport.
    const std::vector<PixelRect>& Rects() const { return rects_; }
    // The next Finish reports Full.
    void Invalidate() { invalid_ = true; }

private:
    struct Footprint {
        std::uint64_t hash = 0;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1)
        bool clipped = false;
        std::uint64_t content = 0;
        int cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
    };

    void Damage(const Footprint& f, const PixelRect& viewport);
    void Damage(int x0, int y0, int x1, int y1, const PixelRect& viewport);
    // Where `a`'s clipped rectangle shows and `b`'s does not, grown by the margin.
    void DamageUncovered(const Footprint& a, const Footprint& b, const PixelRect& viewport);
    void MergeRects();

    std::vector<Footprint> previous_;
    std::vector<Footprint> current_;
    std::vector<PixelRect> rects_;
    std::uint64_t previousGlobal_ = 0;
    std::uint64_t currentGlobal_ = 0;
    bool invalid_ = true;  // nothing was drawn yet
    bool everything_ = false;  // an item this frame damages the whole viewport
};

}  // namespace tolvar
