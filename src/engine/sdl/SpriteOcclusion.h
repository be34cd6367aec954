#pragma once
// Which part of each sprite of a frame an opaque sprite drawn later will paint over anyway, so
// SoftwareRaster can leave those pixels alone. The draw pile is the case it is for: up to 103
// cards and their shadows lie exactly on top of each other, and without this every one of them
// was drawn whole (most of a frame's pixels besides the felt) for only its rim to show.
//
// An occluder is a sprite drawn at full opacity, unmasked, whose texture has an opaque cross
// (SoftwareTexture::OpaqueArea): its hole is the cross's two rectangles mapped to the screen,
// each shrunk by two texels of the level it is sampled from plus one full-size texel, so every
// pixel centre inside the hole gets a bilinear sample of opaque texels only and lies well inside
// the sprite. Each sprite takes the hole of the later occluder that overlaps it most, and with
// it that of the one covering most of what the first leaves, where that is enough. Skipping
// a pixel under a hole changes nothing on screen: whatever it would have drawn is overwritten
// at full opacity.
//
// Per frame: Begin, Add each sprite in drawing order, Resolve, then HoleFor when drawing.
// The vectors keep their capacity, so a steady frame allocates nothing.

#include <cstddef>
#include <vector>

#include "engine/sdl/SoftwareRaster.h"
#include "engine/sdl/SoftwareTexture.h"

namespace tolvar {

class SpriteOcclusion {
public:
    // A second occluder's hole is taken when it leaves out at least this many more pixels (by
    // the bounds): each quad of a hole costs every row it reaches a little.
    static constexpr float kSecondHoleGain = 256.0f;

    void Begin(std::size_t sprites);
    // Sprite `index` (in drawing order) covers `quad` (drawable pixels; u, v in 0..1 of its
    // texture). Not an occluder: opaque empty (also for a translucent sprite).
    void Add(std::size_t index, const RasterPoint quad[4], int textureWidth, int textureHeight,
             const SoftwareTexture::OpaqueCross& opaque, int level);
    // A sprite with nothing to draw (or drawn in parts, as a masked one): it takes a hole but
    // gives none.
    void AddShapeOnly(std::size_t index, float minX, float minY, float maxX, float maxY);
    void Resolve();

    // The hole of the sprite at `index`, or null.
    const RasterHole* HoleFor(std::size_t index) const;

    // The opaque rectangle of a sprite mapped to the screen, shrunk as above; false when it
    // leaves nothing (too small, or the quad has no area).
    static bool Hole(const RasterPoint quad[4], int textureWidth, int textureHeight,
                     const SoftwareTexture::TexelRect& opaqueRect, int level, RasterPoint out[4]);

private:
    struct Shape {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // bounds, drawable pixels
        bool used = false;
        bool occluder = false;
        RasterHole hole;
        float hx0 = 0, hy0 = 0, hx1 = 0, hy1 = 0;  // the hole's bounds
        int holeOf = -1;  // the occluder whose hole this sprite takes
        int holeOf2 = -1;  // and a second one, whose hole then joins it in `taken`
        RasterHole taken;
    };

    std::vector<Shape> shapes_;
    std::vector<std::size_t> used_;  // the shapes this frame added, in drawing order
    std::vector<int> occluders_;  // indices, in drawing order
};

}  // namespace tolvar
