#pragma once
// What changed on screen since the last drawn frame, from the frame's footprints: one per drawn
// item (a hash of everything that decides its pixels and the drawable rectangle it can touch)
// plus a hash of the frame-wide state (the viewport, the background, the caret, the notice).
//
//     damage.Begin(globalHash);
//     for each item in drawing order: damage.Add(itemHash, x0, y0, x1, y1);
//     switch (damage.Finish(viewport)) { None: skip the frame; Partial: redraw Rects(); Full }
//
// Items are matched by their place in the order (when items came or went, by the longest run
// that stayed at the start and at the end): one that differs (or moved in the order) damages
// its old and its new rectangle, one that came or went the rectangle it shows in, and
// everything drawn there is drawn again, in order, so the picture is the one a full redraw
// makes. Where an opaque item drawn later paints over a changed one (a card over its glowing
// shadow), AddCovered takes that part out of its rectangle, so only the rim that shows is
// redrawn. A different frame-wide hash or an Invalidate (the window exposed or resized, a
// screenshot drawn) redraw everything, as does damage so spread that a few rectangles would
// cover most of the viewport anyway. Rectangles are merged where their union adds little, then
// until at most kMaxRects remain (each redrawn rectangle walks the UI's list once and the rows
// of every sprite it meets, so a few large ones beat many small ones).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/sdl/SdlScreenMapping.h"

namespace tolvar {

class FrameDamage {
public:
    enum class Result { None, Partial, Full };

    static constexpr int kMaxRects = 16;
    static constexpr int kMaxCovered = 24;
    // Two rectangles whose union adds at most this many pixels to theirs are drawn as one (a
    // redraw of one more rectangle costs about as much as this many pixels).
    static constexpr long kMergeSlack = 96;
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
    // Item `index` (the last added) is drawn through a path whose pixels depend on the clip
    // (a scaled copy steps its texture from where the clip cuts it): a redrawn rectangle that
    // cuts it is grown to hold all of it.
    void MarkWhole();
    // Whether item `index` (in this frame's order, once every item is added) differs from its
    // match in the last frame, or has none, while the frame is not redrawn whole anyway.
    bool Changed(std::size_t index);
    // Pixels [x0, x1) x [y0, y1) where item `index` does not show this frame: an opaque item
    // drawn later paints every one of them at full opacity. Its change then damages only the
    // rest of its rectangle (what was covered in the last frame counts only when that frame
    // set it too; a frame that changed nothing keeps what the last one set). Up to kMaxCovered
    // rectangles an item; more are ignored.
    void AddCovered(std::size_t index, int x0, int y0, int x1, int y1);
    // Compares this frame's footprints with those of the last finished one and keeps this
    // frame's for the next comparison.
    Result Finish(const PixelRect& viewport);
    // The rectangles to redraw after a Partial result, inside the viewport.
    const std::vector<PixelRect>& Rects() const { return rects_; }
    // The smallest rectangle holding them all.
    PixelRect Bounds() const;
    // The next Finish reports Full.
    void Invalidate() {
        invalid_ = true;
        matched_ = false;
    }

private:
    struct Footprint {
        std::uint64_t hash = 0;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1)
        bool clipped = false;
        std::uint64_t content = 0;
        int cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
        int coveredFirst = 0;  // into its frame's covered parts
        int coveredCount = 0;
        bool whole = false;
    };

    static bool Same(const Footprint& a, const Footprint& b) {
        return a.hash == b.hash && a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
    }
    // The same rectangle with the same parts covered (a this frame's, b the last one's): damaged alike.
    bool SamePlace(const Footprint& a, const Footprint& b) const;
    // Finds the runs of items that stayed at the start and at the end of the order.
    void Match();
    // The last frame's item that current item `index` is compared with, or -1 (it came).
    long PreviousOf(std::size_t index) const;

    // f's rectangle less the parts it marks covered (listed in `covered`, its frame's).
    void Damage(const Footprint& f, const std::vector<PixelRect>& covered, const PixelRect& viewport);
    void Damage(int x0, int y0, int x1, int y1, const PixelRect& viewport);
    // Where `a`'s clipped rectangle shows and `b`'s does not, grown by the margin.
    void DamageUncovered(const Footprint& a, const Footprint& b, const PixelRect& viewport);
    void MergeRects();
    // Grows the rectangles over the items they cut that must be drawn whole; true if any grew.
    bool GrowOverWhole(const PixelRect& viewport);

    std::vector<Footprint> previous_;
    std::vector<Footprint> current_;
    std::vector<PixelRect> previousCovered_;
    std::vector<PixelRect> currentCovered_;
    std::vector<PixelRect> rects_;
    std::vector<std::size_t> wholeItems_;  // this frame's items marked whole, in order
    std::uint64_t previousGlobal_ = 0;
    std::uint64_t currentGlobal_ = 0;
    bool invalid_ = true;  // nothing was drawn yet
    bool everything_ = false;  // an item this frame damages the whole viewport
    bool matched_ = false;     // Match ran for this frame's items
    bool whole_ = false;       // this frame is redrawn whole, whatever its items
    std::size_t head_ = 0;     // items the same at the start of both frames' orders
    std::size_t tail_ = 0;     // and at the end (not overlapping the head)
};

}  // namespace tolvar
