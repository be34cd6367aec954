#pragma once
// The CPU side of one texture of the software renderer, for SoftwareRaster: halved copies of
// the picture (a mip chain, premultiplied alpha, box-filtered), whether the picture is opaque,
// a cross of two opaque rectangles in it, and the kept copy of a large opaque picture shown
// unturned (the felt) as it was last drawn.
//
// The full-size picture is not copied: it is the SDL texture's own surface, read through
// SDL_LockTexture (the cache makes software textures streaming for that). The halved copies
// are made the first time a draw needs them and kept (a third of the picture's size in all);
// the kept copy is at most the drawable's size, redrawn only when the picture moves or the
// window changes. Nothing here allocates once the levels a scene uses exist.
//
// A picture that can be made again (SetRemake: the texture cache decodes its file again) is
// held at the size it is shown: once the raster samples only halved copies of it, the
// full-size pixels and the copies finer than one level above the one drawn are let go (the SDL
// texture becomes a 1 x 1 stand-in), and a draw that needs a finer copy makes the full-size
// picture again first. The levels kept are the ones the chain made from the full-size picture,
// so what is drawn does not change by a bit. A picture SDL draws itself (UI images) stays whole.
//
// A picture decoded on a worker thread comes with its halved copies and opaque areas worked out
// there (Prepare), by the same code, and its full-size pixels in the decoded surface (Adopt):
// its SDL texture is a stand-in from the start, so the first frame that shows it neither copies
// the picture nor halves it.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/sdl/PixelBuffer.h"
#include "engine/sdl/SoftwareRaster.h"

struct SDL_Surface;
struct SDL_Texture;

namespace tolvar {

class SoftwareTexture {
public:
    // ARGB8888 pixels, row by row. Level 0 is straight alpha (the SDL texture), the others
    // premultiplied.
    struct Level {
        const std::uint32_t* pixels = nullptr;
        int pitch = 0;  // in pixels
        int width = 0;
        int height = 0;
        bool premultiplied = false;
    };

    static constexpr int kMaxLevels = 8;

    // texture: a streaming ARGB8888 texture of the software renderer, width x height.
    SoftwareTexture(SDL_Texture* texture, int width, int height);
    ~SoftwareTexture();
    SoftwareTexture(const SoftwareTexture&) = delete;
    SoftwareTexture& operator=(const SoftwareTexture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }

    // The level to sample for `texelsPerPixel` full-size texels per screen pixel: the smallest
    // with at least one texel a pixel, made if missing. Level 0 is only valid while Lock() holds.
    int LevelFor(float texelsPerPixel);
    Level GetLevel(int level) const;

    // Level 0 readable until Unlock (the software renderer locks in place: no copy).
    bool Lock();
    void Unlock();

    // Every pixel fully opaque (scanned once).
    bool Opaque();

    // Two large rectangles of fully opaque texels (inclusive texel indices of the full-size
    // picture), found once: of the rectangles with equal top and bottom insets reaching the
    // picture's middle column, the widest at least half as tall as the picture and the tallest
    // at least half as wide. Together (a cross) they leave out little more than a card's
    // rounded corners and soft edge; one rectangle gave up a band as wide as the corners all
    // round. Empty (x1 < x0) when the middle is not opaque.
    struct TexelRect {
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
        bool Empty() const { return x1 < x0 || y1 < y0; }
    };
    struct OpaqueCross {
        TexelRect wide, tall;
        bool Empty() const { return wide.Empty() && tall.Empty(); }
    };
    const OpaqueCross& OpaqueArea();

    // What SoftwareRaster last drew of this picture where it is opaque and unturned, and the
    // quad and pixel rectangle it was drawn for (SoftwareRaster::DrawKept). Tight rows.
    struct KeptCopy {
        PixelBuffer pixels;  // the copy starts `offset` pixels in
        int offset = 0;
        const std::uint32_t* target = nullptr;  // the target's pixel it went to, and its pitch
        int pitch = 0;
        int x = 0, y = 0, width = 0, height = 0;
        RasterPoint quad[4];
        bool valid = false;
    };
    KeptCopy& Kept() { return kept_; }

    // A halved copy (level 1 and below), tight rows.
    struct Owned {
        std::vector<std::uint32_t> pixels;
        int width = 0;
        int height = 0;
    };
    // What a full-size picture gives before it is drawn; safe on any thread.
    struct Prepared {
        std::vector<Owned> levels;  // every level a draw may ask for, from 1
        bool opaque = false;
        OpaqueCross area;
    };
    static Prepared Prepare(const std::uint32_t* pixels, int pitch, int width, int height);
    // Takes over a decoded ARGB8888 surface of the full-size picture (width x height) as level 0,
    // the SDL texture given at construction being a stand-in, and what Prepare found in it;
    // `release` frees the surface when it is let go (SDL_FreeSurface without one).
    using Release = std::function<void(SDL_Surface*)>;
    void Adopt(SDL_Surface* full, Prepared prepared, Release release = {});
    // The adopted full-size picture while it is held (null otherwise): what a remake of the
    // whole texture is made from instead of decoding the file again.
    const SDL_Surface* Full() const { return full_; }

    // Bytes held beside the SDL texture.
    std::size_t ExtraBytes() const;

    // How the full-size picture is let go and made again: remake(true) returns a new SDL
    // texture of the whole picture, remake(false) a 1 x 1 stand-in; either replaces the one
    // held (the callee destroys it) or returns null and leaves it. Without one, nothing is let go.
    using Remake = std::function<SDL_Texture*(bool whole)>;
    void SetRemake(Remake remake) { remake_ = std::move(remake); }
    // The whole picture from now on (SDL draws it): made again if it was let go; false if that failed.
    bool KeepWhole();
    // The finest level held: 0 while the full-size picture is.
    int Base() const { return base_; }

private:
    static Owned Halve(const Level& from);
    static bool ScanOpaque(const std::uint32_t* pixels, int pitch, int width, int height);
    static OpaqueCross FindOpaqueArea(const std::uint32_t* pixels, int pitch, int width, int height);
    void FreeFull();

    bool MakeLevels(int upTo);
    // Lets go of every level finer than `level` (at least 1), the full-size picture included.
    void Trim(int level);
    bool Restore();

    SDL_Texture* texture_;
    int width_;
    int height_;
    const std::uint32_t* locked_ = nullptr;
    int lockedPitch_ = 0;
    int opaque_ = -1;  // -1 not scanned yet
    bool opaqueAreaFound_ = false;
    OpaqueCross opaqueArea_;
    std::vector<Owned> levels_;  // levels 1, 2, ... (index 0 is level 1)
    KeptCopy kept_;
    Remake remake_;
    int base_ = 0;  // levels below it are not held; above 0 the SDL texture is the stand-in
    bool whole_ = false;  // never trimmed
    int finest_ = kMaxLevels;  // the finest level drawn so far: never let go
    SDL_Surface* full_ = nullptr;  // the full-size picture when adopted (the SDL texture a stand-in)
    Release release_;
    bool adopted_ = false;         // levels made ahead, not yet cut to what the first draw asks
};

}  // namespace tolvar
