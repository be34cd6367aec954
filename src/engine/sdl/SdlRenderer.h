#pragma once
// Draws one frame's content with SDL_RenderGeometry: the engine's sprites (in the draw list's
// order, each a transformed quad, a masked one cut to its masks' polygons), then the UI's draw
// list (images, raw images and text, with the fade groups' alpha and the controls' tints already
// in each item's colour, and scroll-page clip rectangles), then the in-game notice.
//
// Everything is computed in engine screen pixels (origin at the viewport's bottom left, y up)
// and flipped into the drawable by the screen mapping; drawing is clipped to the viewport so
// nothing spills into the letterbox bars. The vertex buffers are kept between frames, so a
// frame allocates nothing once they have grown to the scene's size.
//
// Sprites: texture pixel coordinates are divided by the loaded texture's size; an edge-on quad
// (a card turned 90 degrees about y) has no area and is skipped. Several masks over one sprite
// each draw their part (overlapping masks would draw the overlap twice; the game's masks do not
// overlap). UI images without a sprite path draw as plain colour rectangles (panels, bars).
// The focused text field gets a blinking caret at the end of its text.
//
// On the software renderer, given the surface it draws into, sprites and glyphs are drawn by
// SoftwareRaster straight into that surface (SDL's queue is flushed first, so the frame's order
// holds), leaving out what an opaque sprite drawn later covers (SpriteOcclusion), drawing
// copies of one sprite at one place one after another (the draw pile) as a single stack, and the
// background fill is left out when the first sprite paints the whole viewport. UI images, plain
// rectangles, the notice's box and any texture the raster cannot read still go through SDL,
// whose copies of unturned rectangles are fast enough there. Other renderers take SDL's path
// for everything.
//
// A frame may be drawn in regions (BeginFrame's regions): only their pixels are written, and
// each is the pixel a whole-frame draw writes there (the raster steps textures from the viewport
// or UI clip, not from the region), so the picture left is the same. The scene is drawn once
// for all of them (a sprite is set up once and the raster writes every region it meets), the
// UI and the notice one region at a time; items whose footprint (RecordFootprints) lies outside
// the regions are passed over.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <SDL_rect.h>

#include "engine/core/Math.h"
#include "engine/sdl/SdlScreenMapping.h"
#include "engine/sdl/SoftwareRaster.h"
#include "engine/sdl/SoftwareTexture.h"
#include "engine/sdl/SpriteOcclusion.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiDrawList.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace tolvar {

class Camera;
class DrawList;
class Engine;
class FrameDamage;
class SdlFonts;
class SdlGlyphAtlas;
struct SdlGlyph;
class SdlScreenMapping;
class SdlTextureCache;
class SoftwareTexture;
class Text;
struct SdlTexture;
class UiSystem;
struct DrawItem;
struct DrawMask;
struct UiDrawItem;

class SdlRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, SdlTextureCache& textures, const SdlFonts& fonts, SdlGlyphAtlas& glyphs);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears the drawable (the bars black), fills the viewport with the background (on the
    // software renderer once DrawScene has seen that the scene does not cover it).
    // softwareTarget: the surface the software renderer draws into, for SoftwareRaster (null:
    // everything through SDL).
    // regions: only these rectangles of the drawable are drawn (no pixel in two: a redraw of
    // what changed, see FrameDamage); null: the whole drawable, the letterbox bars included.
    // With several, the scene is drawn over all of them at once (each sprite set up once), then
    // the UI and the notice one region at a time, each after SelectRegion.
    void BeginFrame(const SdlScreenMapping& mapping, Color background, SDL_Surface* softwareTarget = nullptr,
                    const PixelRect* regions = nullptr, int regionCount = 1);
    // Narrows drawing to BeginFrame's region i (the whole drawable for a frame without regions).
    void SelectRegion(int i);
    // Builds the list, then draws it.
    void DrawScene(const Engine& engine, DrawList& list);
    // Draws a list built this frame (one list serves several regions).
    void DrawBuiltScene(const Engine& engine, const DrawList& list);
    // Before the passes over a frame's lists (after RecordFootprints): the bounds of all their
    // regions, or null for one pass over everything. What covers what is then found once.
    void SetPassBounds(const PixelRect* bounds);
    // showCaret: the blink phase; the caret stands after the focused text input's label (the
    // label in the field's subtree that shows the field's text).
    void DrawUi(const UiSystem& ui, UiDrawList& list, bool showCaret = false);
    void DrawBuiltUi(const UiSystem& ui, const UiDrawList& list, bool showCaret = false);

    // The built lists' footprints (SdlRenderer_Damage.cpp): for each sprite and UI graphic a hash
    // of what decides its pixels and the drawable rectangle it may touch.
    void RecordFootprints(const Engine& engine, const DrawList& list, const UiDrawList* ui,
                          const SdlScreenMapping& mapping, FrameDamage& damage);
    // A rounded box at the bottom centre with the text, alpha 0..1.
    void DrawNotice(std::string_view text, float alpha);

    // Whether SoftwareRaster leaves out what a later opaque sprite covers and draws copies of a
    // sprite one over another as one stack (on by default; off only to compare the two
    // pictures, which must be the same).
    void SetSkipCovered(bool on) { skipCovered_ = on; }

    // The pixel size glyphs are rasterised at for text covering `pixels` on screen.
    static int RasterSize(float pixels);

    // Quads (or polygons) submitted since BeginFrame.
    int ShapesDrawn() const { return shapes_; }

private:
    // The hash of what decides the item's pixels and its drawable bounds; `content` the hash
    // without its mask, and `clip` the pixel rectangle of its one upright mask when `clipped`.
    std::uint64_t SpriteFootprint(const DrawItem& item, const DrawList& list, const Engine& engine, float bounds[4],
                                  std::uint64_t& content, bool& clipped, int clip[4]);
    // The pixels [clip[0], clip[2]) x [clip[1], clip[3]) whose centres an upright mask covers.
    bool UprightClip(const DrawMask& mask, const Camera& camera, int clip[4]) const;
    // `texture`: UiTexture(item), which is part of it.
    std::uint64_t UiFootprint(const UiDrawItem& item, const UiDrawList& list, const SDL_Texture* texture,
                              float bounds[4]);
    // The texture a UI picture is drawn from (null for text and plain fills).
    const SDL_Texture* UiTexture(const UiDrawItem& item);
    // Up to `most` upright rectangles of pixels of sprite `index` that later opaque sprites
    // paint over (inside their holes, see SpriteOcclusion), the largest first; their count.
    int CoveredParts(const DrawList& list, std::size_t index, const Engine& engine, PixelRect covered[], int most);
    // An opaque sprite's quad, opaque cross and the texture level it is sampled from; false when
    // it cannot cover anything (no software texture, translucent, masked, no area).
    bool OccluderShape(const DrawItem& item, const Engine& engine, RasterPoint quad[4],
                       SoftwareTexture::OpaqueCross& opaque, int& level, int& width, int& height);
    bool OutsideRegion(const std::array<float, 4>& bounds) const;
    static bool Outside(const std::array<float, 4>& bounds, const PixelRect& rect);
    void DrawSprite(const DrawList& list, const DrawItem& item, const Engine& engine, const RasterHole* hole);
    // Unmasked sprites drawn alike at the same place, one after another.
    bool SameSprite(const DrawItem& a, const DrawItem& b);
    static constexpr std::size_t kMostLayers = 128;
    // `layers` copies of an unmasked sprite, one over another, copy k leaving out holes[k].
    void DrawStack(const DrawItem& item, const Engine& engine, const RasterHole* const* holes, int layers);
    bool SpriteQuad(const DrawItem& item, const SdlTexture& tex, const Engine& engine, RasterPoint out[4]) const;
    void FindOcclusion(const DrawList& list, const Engine& engine);
    // The first sprite paints every pixel of the viewport at full opacity (a background picture).
    bool CoversViewport(const DrawItem& item, const Engine& engine);
    void FillBackground();
    void DrawUiItem(const UiDrawItem& item);
    void DrawCaret(const Text& label, const UiScreenTransform& transform, Color color);
    void DrawText(const Text& text, const UiScreenTransform& transform, Color color);
    void DrawGlyphRun(const FontMetrics& metrics, std::string_view font, int face, int size, FontStyle style,
                      std::string_view text, const UiScreenTransform& transform, Vec2 topLeft, float lineHeight,
                      Color color);
    // One glyph's quad, its bitmap's top edge at glyphTop (local units; inv: bitmap pixels to them).
    void PushGlyph(const SdlGlyph& glyph, float penX, float glyphTop, float inv, const UiScreenTransform& transform,
                   Color color);
    void FlushGlyphs();
    bool RasteriseGlyphs();
    void SetClip(int clip, const UiDrawList* list);
    // keepScaled: the texture is the cache's, and may be drawn from a copy kept at the size shown.
    void Submit(SDL_Texture* texture, int vertexCount, const int* indices, int indexCount, bool keepScaled = false);
    bool SubmitAxisAlignedQuad(SDL_Texture* texture, bool keepScaled);
    // The texture and part of it to copy unscaled to dst: a copy kept at the size SDL would
    // scale to, where its own scaling would give the same pixels.
    SDL_Texture* ScaledCopy(SDL_Texture* texture, SDL_Rect& src, const SDL_FRect& dst);
    // Submit, once for each region while the scene is drawn over all of them.
    void SubmitEach(SDL_Texture* texture, int vertexCount, const int* indices, int indexCount);
    void SetSdlClip(const PixelRect& rect);
    void PushVertex(Vec2 screen, Color color, Vec2 uv);
    // The vertices pushed so far through SoftwareRaster; false when it cannot (then SDL draws).
    bool Rasterise(const SdlTexture& texture, const RasterHole* hole = nullptr);

    SDL_Renderer* renderer_;
    SdlTextureCache& textures_;
    const SdlFonts& fonts_;
    SdlGlyphAtlas& glyphs_;
    const SdlScreenMapping* mapping_ = nullptr;

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* glyphPage_ = nullptr;  // the page the pending glyph quads use
    SoftwareTexture* glyphSoftwarePage_ = nullptr;
    std::vector<TextLine> noticeLines_;
    int currentClip_ = -2;  // -2: none set yet this frame
    bool clipEmpty_ = false;  // the current UI clip leaves nothing of the region
    PixelRect region_;        // what this pass draws: the viewport, or a damaged part of it
    // BeginFrame's regions, cut to the viewport; while allRegions_, region_ is their bounds.
    std::vector<PixelRect> regions_;
    bool allRegions_ = false;
    PixelRect sdlClip_;       // SDL's clip rectangle as last set
    PixelRect uiClip_;        // the current UI clip within the viewport, before the region cuts it
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    bool partial_ = false;    // this pass redraws a region only
    bool cullSprites_ = false;
    bool occlusionFound_ = false;  // for the passes since SetPassBounds
    PixelRect passBounds_;
    bool passBoundsSet_ = false;
    // Each item's drawable bounds from the last RecordFootprints, in list order.
    std::vector<std::array<float, 4>> spriteBounds_;
    std::vector<std::array<float, 4>> uiBounds_;
    // By sprite (its place among the engine's): the footprint of its unmasked item, valid while
    // the sprite's revision, its texture and the camera and viewport stand.
    struct KeptFootprint {
        const Sprite* sprite = nullptr;
        std::uint64_t revision = 0;
        const SDL_Texture* texture = nullptr;
        std::uint64_t hash = 0;
        float bounds[4] = {};
    };
    std::vector<KeptFootprint> keptFootprints_;
    std::uint64_t keptView_ = 0;  // the camera and viewport they were made for
    // By UI item: its footprint, valid while the list keeps the items it was made from
    // (UiDrawList::Made), the item's texture and the view stand.
    struct KeptUiFootprint {
        const SDL_Texture* texture = nullptr;
        std::uint64_t hash = 0;
        float bounds[4] = {};
    };
    std::vector<KeptUiFootprint> keptUi_;
    std::uint64_t keptUiMade_ = 0;
    std::uint64_t keptUiView_ = 0;
    int shapes_ = 0;
    SoftwareRaster raster_;
    SpriteOcclusion occlusion_;
    bool skipCovered_ = true;
    Color background_ = Color::Black();
    bool backgroundPending_ = false;  // the viewport's fill, until the scene shows it is needed
    bool sdlQueued_ = false;  // SDL may hold drawing not yet in the surface
};

}  // namespace tolvar
