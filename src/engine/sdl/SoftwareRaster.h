#pragma once
// Textured convex polygons drawn straight into a 32-bit surface, for the software renderer
// (no GPU: the offscreen driver, a window without acceleration).
//
// SDL's own path for a turned sprite (SDL_RenderGeometry) tests every pixel of each triangle's
// bounding box, divides twice in 64 bits per pixel, converts each pixel through a generic
// format routine and samples the nearest texel of the full-size picture: at 1920 x 1080, a
// table of 104 cards cost over 50 ms a frame. Here each scan line's span is computed from the
// polygon's edges, texture coordinates step in fixed point, and a texel is a bilinear sample of
// the halved copy nearest the shown size (SoftwareTexture), so a card shown at a third of its
// art's size is also smooth instead of speckled. Blending is SDL's "blend" mode (source over,
// destination alpha kept as SDL keeps it), with the colour modulating the texel.
//
// A large opaque picture shown unturned and untinted (the felt) is drawn once into a copy kept
// with its texture and copied row by row while it stays where it is (leaving out its hole, as
// any sprite does): its pixels do not depend on what lies under them. SDL's scaled copy
// stretched it into a temporary surface and blended that, every frame.
//
// Pixels are covered when their centre lies inside the polygon (left and top edges in, right
// and bottom out), so two polygons sharing an edge never draw a pixel twice. The caller flushes
// SDL's queued drawing before these writes (SDL_RenderFlush), so the order of the frame holds.

#include <cstdint>

struct SDL_Surface;

namespace tolvar {

class SoftwareTexture;

struct RasterPoint {
    float x = 0.0f;  // drawable pixels, y down
    float y = 0.0f;
    float u = 0.0f;  // texture, 0..1 from the top left
    float v = 0.0f;
};

struct RasterColor {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

// Pixels a polygon leaves alone: up to kMaxQuads convex quads (positions only, the opaque
// parts of sprites drawn later: two rectangles of each of up to two sprites), their union left out.
struct RasterHole {
    static constexpr int kMaxQuads = 4;
    RasterPoint quad[kMaxQuads][4];
    int count = 0;
};

// Pixels [x0, x1) x [y0, y1) of the target.
struct RasterRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Smooth: bilinear from the halving nearest the shown size (sprites, pictures). Nearest: the
// full-size texel under each pixel's centre (glyphs, rasterised at the size they show).
enum class RasterFilter { Smooth, Nearest };

class SoftwareRaster {
public:
    static constexpr int kMaxPoints = 8;
    // Unturned opaque pictures at least this large (pixels, as clipped) keep a copy.
    static constexpr long kKeptCopyArea = 256 * 256;

    // Whether the surface's layout is one this draws into (32-bit ARGB or XRGB).
    static bool Supports(const SDL_Surface* surface);

    // Until the next Begin; false (and nothing drawn) for an unsupported surface.
    bool Begin(SDL_Surface* target);
    void End() { target_ = nullptr; }
    bool Active() const { return target_ != nullptr; }
    // Drawing is cut to this rectangle of the target (and to the target).
    void SetClip(int x, int y, int w, int h);
    // Only this rectangle is written as well (a redraw of a damaged part). Unlike the clip, the
    // region changes no pixel's value: what it lets through is what a draw without it writes.
    void SetRegion(int x, int y, int w, int h);
    // Only these rectangles are written (no pixel in two of them; at most kMaxRegions, the rest
    // left out): what each one lets through is what SetRegion to it alone writes, but a draw is
    // set up once for all of them and walks each row once, however many it crosses.
    static constexpr int kMaxRegions = 16;
    void SetRegions(const RasterRect* rects, int count);

    // A convex polygon of 3 to kMaxPoints points (either winding). False when it was not
    // drawn because the texture cannot be read; true otherwise (also when nothing showed).
    // hole: null, or the pixels to leave alone because an opaque sprite drawn later covers
    // them (see SpriteOcclusion).
    bool Draw(SoftwareTexture& texture, const RasterPoint* points, int count, RasterColor color,
              const RasterHole* hole = nullptr, RasterFilter filter = RasterFilter::Smooth);

    // `layers` copies of one polygon drawn one over another (a pile of cards), layer k leaving
    // out holes[k] (null: none): the picture drawing each in turn with Draw gives. Every layer
    // samples the same texels at a pixel, so each pixel is blended once for every layer whose
    // hole leaves it in, and the rows are walked once instead of once a layer. Smooth only.
    bool DrawStack(SoftwareTexture& texture, const RasterPoint* points, int count, RasterColor color,
                   const RasterHole* const* holes, int layers);
    // Distinct holes a stack is walked with at once; a more varied one is drawn layer by layer.
    static constexpr int kMaxStackHoles = 4;

    // Full-size texels per screen pixel along the screen axis that crosses more of them; what
    // Draw picks the texture's level by. 0 for a polygon with no area.
    static double TexelsPerPixel(const RasterPoint* points, int count, int textureWidth, int textureHeight);

    // Spans are sampled eight pixels at a time where the processor can (AVX2), unless turned
    // off; the pixels are the same either way (for tests and figures). WideLoops: whether they run.
    static void SetWideLoops(bool on);
    static bool WideLoops();

    // Pixels written since Begin (for tests and figures).
    long PixelsDrawn() const { return pixels_; }

private:
    struct Rows;
    // The rows of a prepared polygon into base (pitch in pixels, whose first pixel is the
    // target's originX, originY); the pixels written.
    static long RasterRows(const Rows& rows, std::uint32_t* base, int pitch, int originX, int originY);
    static bool IsRectangle(const RasterPoint* quad);
    // Draw, or a stack of `layers` distinct holes (layerHoles) each left out by layerTimes layers.
    bool DrawLayers(SoftwareTexture& texture, const RasterPoint* points, int count, RasterColor color,
                    const RasterHole* hole, RasterFilter filter, const RasterHole* const* layerHoles,
                    const int* layerTimes, int layers);
    void DrawKept(SoftwareTexture& texture, const Rows& rows);

    std::uint32_t* pixels_base_ = nullptr;
    int pitch_ = 0;  // in pixels
    SDL_Surface* target_ = nullptr;
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;  // [x0, x1) x [y0, y1)
    int regionX0_ = 0, regionY0_ = 0, regionX1_ = 0, regionY1_ = 0;  // the regions' bounds
    RasterRect regions_[kMaxRegions];
    int regionCount_ = 0;
    long pixels_ = 0;
};

}  // namespace tolvar
