// The software renderer's polygon filler and its texture side: which pixels a polygon covers
// (shared edges drawn once), the blend against SDL's blend mode on both sampling paths,
// averaging when a picture is shown small, clips and holes, a stack drawn at once, hostile
// coordinates, the kept copy of a large opaque picture, the opaque rectangle and the level choice.

#include "engine/sdl/SoftwareRaster.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/sdl/SoftwareTexture.h"
#include "support/StreamingTexture.h"

namespace tolvar {
namespace {

constexpr int kW = 96;
constexpr int kH = 64;
constexpr std::uint32_t kBlack = 0xFF000000u;

std::uint32_t Argb(int a, int r, int g, int b) {
    return static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(r) << 16 |
           static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b);
}
int Channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

class SoftwareRasterTest : public ::testing::Test {
protected:
    void SetUp() override {
        target_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(target_, nullptr);
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        ASSERT_NE(renderer_, nullptr);
        Clear(kBlack);
        ASSERT_TRUE(raster_.Begin(target_));
    }
    void TearDown() override {
        textures_.clear();
        for (SDL_Texture* t : sdlTextures_) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(target_);
    }

    // A streaming texture filled by fn(x, y), as the texture cache makes them.
    SoftwareTexture& Texture(int w, int h, const std::function<std::uint32_t(int, int)>& fn) {
        SDL_Texture* t = MakeStreamingTexture(renderer_, w, h, fn);
        EXPECT_NE(t, nullptr);
        sdlTextures_.push_back(t);
        textures_.push_back(std::make_unique<SoftwareTexture>(t, w, h));
        return *textures_.back();
    }
    SoftwareTexture& Uniform(std::uint32_t argb, int size = 8) {
        return Texture(size, size, [argb](int, int) { return argb; });
    }

    void Clear(std::uint32_t argb) { SDL_FillRect(target_, nullptr, argb); }
    std::uint32_t At(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(target_->pixels) + y * target_->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    }
    int Count(const std::function<bool(std::uint32_t)>& pred) const {
        int n = 0;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) n += pred(At(x, y)) ? 1 : 0;
        }
        return n;
    }
    std::vector<std::uint32_t> Snapshot() const {
        std::vector<std::uint32_t> all;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) all.push_back(At(x, y));
        }
        return all;
    }

    // The rectangle [x0, x1) x [y0, y1), turned by `degrees` about its centre, the whole texture.
    static void Quad(float x0, float y0, float x1, float y1, float degrees, RasterPoint out[4]) {
        const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
        const float c = std::cos(degrees * 3.14159265f / 180.0f), s = std::sin(degrees * 3.14159265f / 180.0f);
        const float px[4] = {x0, x1, x1, x0}, py[4] = {y0, y0, y1, y1};
        const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
        for (int i = 0; i < 4; ++i) {
            const float dx = px[i] - cx, dy = py[i] - cy;
            out[i] = {cx + c * dx - s * dy, cy + s * dx + c * dy, u[i], v[i]};
        }
    }

    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SoftwareRaster raster_;
    std::vector<SDL_Texture*> sdlTextures_;
    std::vector<std::unique_ptr<SoftwareTexture>> textures_;
};

TEST_F(SoftwareRasterTest, CoversThePixelsWhoseCentresAreInside) {
    SoftwareTexture& white = Uniform(0xFFFFFFFFu);
    RasterPoint q[4];
    Quad(10.3f, 5.5f, 20.6f, 15.49f, 0.0f, q);
    ASSERT_TRUE(raster_.Draw(white, q, 4, {}));
    // Columns 10..20 (centres 10.5 .. 20.5), rows 5..14 (centre 15.5 is past 15.49).
    EXPECT_EQ(Count([](std::uint32_t p) { return p == 0xFFFFFFFFu; }), 11 * 10);
    EXPECT_EQ(At(10, 5), 0xFFFFFFFFu);
    EXPECT_EQ(At(20, 14), 0xFFFFFFFFu);
    EXPECT_EQ(At(9, 5), kBlack);
    EXPECT_EQ(At(21, 14), kBlack);
    EXPECT_EQ(At(10, 15), kBlack);
    EXPECT_EQ(raster_.PixelsDrawn(), 110);
}

// Halves sharing an edge, drawn translucent: every pixel of the whole is blended exactly once
// (a pixel drawn twice comes out brighter, a gap stays black).
TEST_F(SoftwareRasterTest, PolygonsSharingAnEdgeDrawEachPixelOnce) {
    SoftwareTexture& white = Uniform(0xFFFFFFFFu);
    for (const float degrees : {0.0f, 17.0f, 45.0f, 90.0f, 133.0f, 200.0f}) {
        SCOPED_TRACE(degrees);
        RasterPoint q[4];
        Quad(20.2f, 8.7f, 70.9f, 50.1f, degrees, q);
        Clear(kBlack);
        ASSERT_TRUE(raster_.Draw(white, q, 4, {255, 255, 255, 128}));
        const auto whole = Snapshot();
        const int once = Count([](std::uint32_t p) { return Channel(p, 16) == 128; });
        EXPECT_GT(once, 1500);

        // The same quad as two triangles, one of them wound the other way.
        Clear(kBlack);
        const RasterPoint a[3] = {q[0], q[1], q[2]};
        const RasterPoint b[3] = {q[0], q[3], q[2]};
        ASSERT_TRUE(raster_.Draw(white, a, 3, {255, 255, 255, 128}));
        ASSERT_TRUE(raster_.Draw(white, b, 3, {255, 255, 255, 128}));
        EXPECT_EQ(Count([](std::uint32_t p) { return Channel(p, 16) > 128; }), 0) << "drawn twice";
        EXPECT_EQ(Snapshot(), whole);
    }
}

// SDL's blend mode: out = src * a + dst * (1 - a), the texel tinted by the colour, through the
// full-size path (shown at its size) and the halved copies (shown at an eighth).
TEST_F(SoftwareRasterTest, BlendsAsSdlBlendModeOnEveryPath) {
    struct Case {
        std::uint32_t texel;
        RasterColor tint;
        std::uint32_t under;
    };
    const Case cases[] = {
        {Argb(255, 200, 100, 50), {}, Argb(255, 0, 0, 255)},
        {Argb(128, 255, 0, 0), {}, Argb(255, 0, 0, 255)},
        {Argb(255, 255, 255, 255), {255, 0, 0, 128}, Argb(255, 0, 255, 0)},
        {Argb(64, 40, 80, 120), {128, 255, 64, 200}, Argb(255, 250, 250, 250)},
        {Argb(0, 255, 255, 255), {}, Argb(255, 10, 20, 30)},
    };
    for (const Case& c : cases) {
        for (const int size : {16, 128}) {
            SCOPED_TRACE(::testing::Message() << std::hex << c.texel << std::dec << " texture " << size);
            SoftwareTexture& tex = Uniform(c.texel, size);
            Clear(c.under);
            RasterPoint q[4];
            Quad(30.0f, 20.0f, 46.0f, 36.0f, 0.0f, q);
            ASSERT_TRUE(raster_.Draw(tex, q, 4, c.tint));
            const double a = Channel(c.texel, 24) / 255.0 * c.tint.a / 255.0;
            const int tints[3] = {c.tint.r, c.tint.g, c.tint.b};
            for (int k = 0; k < 3; ++k) {
                const int shift = 16 - 8 * k;
                const double src = Channel(c.texel, shift) * tints[k] / 255.0;
                const double want = src * a + Channel(c.under, shift) * (1.0 - a);
                EXPECT_NEAR(Channel(At(38, 28), shift), want, 1.5) << "channel " << k;
            }
            EXPECT_EQ(Channel(At(38, 28), 24), 255);  // an opaque target stays opaque
        }
    }
}

// A region changes no pixel's value: drawn in strips two pixels wide (every span a pixel or
// two, sampled one at a time), three (four-pixel groups cut short, every sample clamped),
// eleven (a group of eight beside shorter ones) or forty (spans on both sides of the length
// from which the unclamped middle is looked for), the picture is the one drawn whole (long
// spans, most samples unclamped), for every sampling case, with and without a hole (cut by the
// region's columns only); and so is the one drawn four pixels at a time only, as a processor
// without the eight-pixel loop draws it.
TEST_F(SoftwareRasterTest, LongAndShortSpansWriteTheSamePixels) {
    // Texels of every alpha, 0 and 255 included, colours unrelated to it; or opaque but for
    // a few (opaque runs take a shortcut).
    auto texel = [](int x, int y) {
        const int a = (x * 37 + y * 11) % 7 == 0 ? 0 : ((x + y) % 5 == 0 ? 255 : (x * 13 + y * 29) % 256);
        return Argb(a, (x * 7) % 256, (y * 5) % 256, (x * y) % 256);
    };
    auto opaque = [](int x, int y) {
        return Argb((x * y) % 29 == 1 ? 90 : 255, (x * 11) % 256, (y * 3) % 256, (x * y) % 256);
    };
    auto under = [](int x, int y) { return Argb(255, (x * 3) % 256, (y * 7) % 256, (x + y) % 256); };
    // About their size: straight alpha; larger: a halved copy, premultiplied.
    SoftwareTexture* textures[] = {&Texture(40, 30, texel), &Texture(200, 150, texel), &Texture(40, 30, opaque),
                                   &Texture(200, 150, opaque)};
    const RasterColor tints[] = {{}, {200, 120, 60, 180}};
    // A turned cross, as an opaque card's two rectangles leave out of what lies under it.
    RasterHole cross;
    Quad(22.0f, 26.0f, 66.0f, 36.0f, 12.0f, cross.quad[0]);
    Quad(38.0f, 12.0f, 50.0f, 50.0f, 12.0f, cross.quad[1]);
    cross.count = 2;
    const RasterHole* const holes[] = {nullptr, &cross};
    const RasterHole* hole = nullptr;
    const auto draw = [&](SoftwareTexture& tex, const RasterPoint* q, RasterColor tint, int columns) {
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target_->pixels) + y * target_->pitch)[x] =
                    under(x, y);
            }
        }
        for (int x = 0; x < kW; x += columns) {
            raster_.SetRegion(x, 0, columns, kH);
            EXPECT_TRUE(raster_.Draw(tex, q, 4, tint, hole));
        }
        raster_.SetRegion(0, 0, kW, kH);
        return Snapshot();
    };
    for (SoftwareTexture* tex : textures) {
        // Scaled, and its texels one to one at whole pixels.
        for (const bool unit : {false, true}) {
            for (const float degrees : {0.0f, 7.5f, 33.0f, 90.0f, 180.0f, 271.0f}) {
                for (const bool mirrored : {false, true}) {
                    for (const RasterColor& tint : tints) {
                        for (const RasterHole* h : holes) {
                            hole = h;
                            SCOPED_TRACE(::testing::Message() << tex->Width() << (unit ? " unscaled" : "") << " at "
                                                              << degrees << (mirrored ? " mirrored" : "") << " tint "
                                                              << int{tint.a} << (h != nullptr ? " holed" : ""));
                            RasterPoint q[4];
                            if (unit) {
                                Quad(20.0f, 10.0f, 20.0f + static_cast<float>(tex->Width()),
                                     10.0f + static_cast<float>(tex->Height()), degrees, q);
                            } else {
                                Quad(18.3f, 9.6f, 71.7f, 51.2f, degrees, q);
                            }
                            if (mirrored) {
                                for (RasterPoint& p : q) p.u = 1.0f - p.u;
                            }
                            const auto strips = draw(*tex, q, tint, 2);
                            EXPECT_EQ(draw(*tex, q, tint, kW), strips);
                            EXPECT_EQ(draw(*tex, q, tint, 3), strips);
                            EXPECT_EQ(draw(*tex, q, tint, 11), strips);
                            EXPECT_EQ(draw(*tex, q, tint, 40), strips);
                            SoftwareRaster::SetWideLoops(false);
                            EXPECT_EQ(draw(*tex, q, tint, kW), strips);
                            EXPECT_EQ(draw(*tex, q, tint, 11), strips);
                            SoftwareRaster::SetWideLoops(true);
                        }
                    }
                }
            }
        }
    }
}

// Nearest texels four at a time (whole rows) are those taken one at a time (strips of one and
// three columns), clamped at the picture's edges as well.
TEST_F(SoftwareRasterTest, NearestTexelsInGroupsAreThoseTakenAlone) {
    SoftwareTexture& glyphs = Texture(23, 17, [](int x, int y) {
        const int a = (x * 37 + y * 11) % 7 == 0 ? 0 : ((x + y) % 5 == 0 ? 255 : (x * 13 + y * 29) % 256);
        return Argb(a, (x * 7) % 256, (y * 5) % 256, (x * y) % 256);
    });
    const auto draw = [&](const RasterPoint* q, RasterColor tint, int columns) {
        Clear(Argb(255, 30, 140, 70));
        for (int x = 0; x < kW; x += columns) {
            raster_.SetRegion(x, 0, columns, kH);
            EXPECT_TRUE(raster_.Draw(glyphs, q, 4, tint, nullptr, RasterFilter::Nearest));
        }
        raster_.SetRegion(0, 0, kW, kH);
        return Snapshot();
    };
    for (const float degrees : {0.0f, 11.0f, 90.0f, 205.0f}) {
        for (const float reach : {0.0f, 0.4f}) {  // texture coordinates past the picture's edges
            for (const RasterColor& tint : {RasterColor{}, RasterColor{200, 120, 60, 180}}) {
                SCOPED_TRACE(::testing::Message() << degrees << " reach " << reach << " tint " << int{tint.a});
                RasterPoint q[4];
                Quad(9.3f, 6.6f, 83.7f, 55.2f, degrees, q);
                for (RasterPoint& p : q) {
                    p.u = p.u * (1.0f + 2.0f * reach) - reach;
                    p.v = p.v * (1.0f + 2.0f * reach) - reach;
                }
                const auto whole = draw(q, tint, kW);
                EXPECT_EQ(draw(q, tint, 1), whole);
                EXPECT_EQ(draw(q, tint, 3), whole);
            }
        }
    }
}

TEST_F(SoftwareRasterTest, APictureShownSmallAveragesItsTexels) {
    // One-texel stripes: a nearest texel shows them as stripes again, an average as grey.
    SoftwareTexture& stripes = Texture(256, 256, [](int x, int) { return x % 2 == 0 ? 0xFFFFFFFFu : kBlack; });
    RasterPoint q[4];
    Quad(8.0f, 8.0f, 40.0f, 40.0f, 30.0f, q);
    ASSERT_TRUE(raster_.Draw(stripes, q, 4, {}));
    for (int y = 16; y < 32; ++y) {
        for (int x = 16; x < 32; ++x) EXPECT_NEAR(Channel(At(x, y), 8), 128, 12) << x << "," << y;
    }
}

TEST_F(SoftwareRasterTest, ClipAndHoleLeavePixelsAlone) {
    SoftwareTexture& white = Uniform(0xFFFFFFFFu);
    RasterPoint q[4];
    Quad(-50.0f, -50.0f, 150.0f, 150.0f, 0.0f, q);
    raster_.SetClip(10, 10, 30, 20);
    ASSERT_TRUE(raster_.Draw(white, q, 4, {}));
    EXPECT_EQ(Count([](std::uint32_t p) { return p != kBlack; }), 30 * 20);
    EXPECT_EQ(At(9, 10), kBlack);
    EXPECT_EQ(At(39, 29), 0xFFFFFFFFu);
    EXPECT_EQ(At(40, 29), kBlack);

    raster_.SetClip(0, 0, kW, kH);
    Clear(kBlack);
    Quad(10.0f, 10.0f, 50.0f, 50.0f, 20.0f, q);
    RasterHole hole;
    Quad(20.0f, 20.0f, 40.0f, 40.0f, 20.0f, hole.quad[0]);
    hole.count = 1;
    ASSERT_TRUE(raster_.Draw(white, q, 4, {}, &hole));
    EXPECT_EQ(At(30, 30), kBlack);       // the hole's middle
    EXPECT_EQ(At(30, 15), 0xFFFFFFFFu);  // the ring
    EXPECT_EQ(At(15, 30), 0xFFFFFFFFu);

    // A cross of two: the union is left out, the corners between its arms drawn.
    Clear(kBlack);
    Quad(14.0f, 24.0f, 46.0f, 36.0f, 0.0f, hole.quad[0]);
    Quad(24.0f, 14.0f, 36.0f, 46.0f, 0.0f, hole.quad[1]);
    hole.count = 2;
    Quad(10.0f, 10.0f, 50.0f, 50.0f, 0.0f, q);
    ASSERT_TRUE(raster_.Draw(white, q, 4, {}, &hole));
    EXPECT_EQ(At(15, 30), kBlack);
    EXPECT_EQ(At(30, 15), kBlack);
    EXPECT_EQ(At(30, 30), kBlack);
    EXPECT_EQ(At(16, 16), 0xFFFFFFFFu);
    EXPECT_EQ(At(44, 44), 0xFFFFFFFFu);
    EXPECT_EQ(Count([](std::uint32_t p) { return p == 0xFFFFFFFFu; }), 40 * 40 - (32 * 12 + 12 * 32 - 12 * 12));
}

// A hole of one to four quads, turned either way, upright or reaching past the target, leaves
// out exactly the pixels the quads themselves cover when drawn as polygons, in a region or not.
TEST_F(SoftwareRasterTest, AHoleLeavesOutThePixelsItsQuadsCover) {
    SoftwareTexture& white = Uniform(0xFFFFFFFFu);
    RasterPoint under[4];
    Quad(-4.0f, -4.0f, 100.0f, 68.0f, 0.0f, under);
    RasterPoint turned[4], cross[4], upright[4], mirrored[4], past[4], thin[4];
    Quad(20.3f, 12.7f, 58.1f, 47.9f, 17.0f, turned);
    Quad(33.6f, 5.2f, 47.4f, 60.5f, -31.0f, cross);
    Quad(60.5f, 20.5f, 80.0f, 30.0f, 0.0f, upright);
    Quad(8.2f, 40.1f, 30.9f, 62.3f, 8.0f, mirrored);
    std::reverse(mirrored, mirrored + 4);
    Quad(70.0f, -20.0f, 130.0f, 15.0f, 40.0f, past);
    Quad(88.1f, 30.0f, 89.3f, 60.0f, 3.0f, thin);
    const std::vector<std::vector<const RasterPoint*>> holes = {
        {turned}, {turned, cross}, {upright, mirrored, turned}, {past, thin, cross, upright}, {mirrored, past, thin},
    };
    for (const auto& quads : holes) {
        RasterHole hole;
        for (const RasterPoint* q : quads) std::copy(q, q + 4, hole.quad[hole.count++]);
        for (const bool region : {false, true}) {
            SCOPED_TRACE(::testing::Message() << quads.size() << " quads" << (region ? ", in a region" : ""));
            raster_.SetRegion(region ? 25 : 0, region ? 6 : 0, region ? 41 : kW, region ? 50 : kH);
            Clear(kBlack);
            for (const RasterPoint* q : quads) ASSERT_TRUE(raster_.Draw(white, q, 4, {}));
            const auto covered = Snapshot();
            Clear(kBlack);
            ASSERT_TRUE(raster_.Draw(white, under, 4, {}, &hole));
            const auto drawn = Snapshot();
            raster_.SetRegion(0, 0, kW, kH);
            for (int y = 0; y < kH; ++y) {
                for (int x = 0; x < kW; ++x) {
                    const bool inRegion = !region || (x >= 25 && x < 66 && y >= 6 && y < 56);
                    const std::size_t i = static_cast<std::size_t>(y * kW + x);
                    const bool left = covered[i] != kBlack || !inRegion;
                    ASSERT_EQ(drawn[i] == kBlack, left) << x << "," << y;
                }
            }
        }
    }
}

// A stack drawn at once is the picture of its layers drawn one by one, however their holes
// differ: soft edges blend once for every layer, a pixel inside a layer's hole skips that layer
// only, and more distinct holes than a walk takes go layer by layer.
TEST_F(SoftwareRasterTest, AStackIsItsLayersDrawnOneByOne) {
    // Soft edges and a translucent middle, so every blend shows in the result.
    SoftwareTexture& card = Texture(40, 56, [](int x, int y) {
        const int edge = std::min(std::min(x, 39 - x), std::min(y, 55 - y));
        const int a = edge == 0 ? 40 : edge == 1 ? 140 : 200 + (x + y) % 50;
        return Argb(a, (x * 6) % 256, (y * 4) % 256, 90);
    });
    RasterPoint q[4], wide[4];
    Quad(12.3f, 7.6f, 70.1f, 58.2f, 17.0f, q);
    Quad(1.2f, 3.4f, 94.7f, 61.1f, 4.0f, wide);  // rows longer than a stack samples at once
    RasterHole a, b, c;
    Quad(20.0f, 15.0f, 60.0f, 50.0f, 17.0f, a.quad[0]);
    a.count = 1;
    Quad(30.0f, 10.0f, 52.0f, 40.0f, -8.0f, b.quad[0]);
    Quad(18.0f, 22.0f, 64.0f, 34.0f, -8.0f, b.quad[1]);
    b.count = 2;
    Quad(0.0f, 0.0f, 40.0f, 30.0f, 0.0f, c.quad[0]);
    c.count = 1;
    RasterHole d;
    Quad(35.0f, 30.0f, 90.0f, 60.0f, 30.0f, d.quad[0]);
    d.count = 1;
    RasterHole broken = c;
    broken.quad[0][2].x = std::numeric_limits<float>::quiet_NaN();  // not a hole: nothing left out
    struct Case {
        const char* what;
        std::vector<const RasterHole*> holes;
        RasterColor color;
        const RasterPoint* quad;
    };
    const Case cases[] = {
        {"a pile, no holes", {nullptr, nullptr, nullptr, nullptr, nullptr}, {}, q},
        {"each under the next, the top under another", {&a, &a, &a, &b}, {}, q},
        {"holes in any order, tinted", {&b, nullptr, &a, &b, &c, &a, nullptr}, {200, 180, 255, 230}, q},
        {"a hole that is not one", {&broken, &a, &broken}, {}, q},
        {"more distinct holes than one walk takes", {&a, &b, &c, nullptr, &d, &broken, &a}, {255, 255, 255, 128}, q},
        {"a deck: many layers under one hole, faint", std::vector<const RasterHole*>(40, &d), {255, 255, 255, 20}, q},
        {"a wide pile, two holes", {nullptr, nullptr, &a, nullptr, &a, &a}, {190, 255, 220, 170}, wide},
    };
    // The layers' samples are taken by whichever pixel loop runs.
    for (const Case& k : cases) {
        for (int pass = 0; pass < 4; ++pass) {
            const bool region = pass % 2 == 1;
            SoftwareRaster::SetWideLoops(pass < 2);
            raster_.SetRegion(region ? 25 : 0, region ? 5 : 0, region ? 40 : kW, region ? 30 : kH);
            Clear(Argb(255, 10, 60, 20));
            const long start = raster_.PixelsDrawn();
            for (const RasterHole* h : k.holes) ASSERT_TRUE(raster_.Draw(card, k.quad, 4, k.color, h));
            const auto oneByOne = Snapshot();
            const long written = raster_.PixelsDrawn() - start;
            Clear(Argb(255, 10, 60, 20));
            const long before = raster_.PixelsDrawn();
            ASSERT_TRUE(
                raster_.DrawStack(card, k.quad, 4, k.color, k.holes.data(), static_cast<int>(k.holes.size())));
            EXPECT_EQ(Snapshot(), oneByOne)
                << k.what << (region ? ", in a region" : "") << (pass < 2 ? "" : ", four at a time");
            EXPECT_EQ(raster_.PixelsDrawn() - before, written) << k.what;
            EXPECT_GT(written, 0) << k.what;
        }
    }
    SoftwareRaster::SetWideLoops(true);
    raster_.SetRegion(0, 0, kW, kH);
}

TEST_F(SoftwareRasterTest, HostileCoordinatesDrawNothingWrong) {
    SoftwareTexture& white = Uniform(0xFFFFFFFFu);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const RasterPoint nothing[][4] = {
        {{10, 10, 0, 0}, {20, 10, 1, 0}, {30, 10, 1, 1}, {40, 10, 0, 1}},              // no area
        {{nan, 10, 0, 0}, {20, 10, 1, 0}, {20, 20, 1, 1}, {10, 20, 0, 1}},             // NaN
        {{-inf, -inf, 0, 0}, {inf, -inf, 1, 0}, {inf, inf, 1, 1}, {-inf, inf, 0, 1}},  // infinite
        {{10, 10, 0, 0}, {10.0001f, 10, 1, 0}, {10.0001f, 60, 1, 1}, {10, 60, 0, 1}},  // edge-on
        {{10, 10, 0, 0}, {20, 10, 1, 0}, {20, 20, nan, 1}, {10, 20, 0, 1}},            // NaN texture coordinate
    };
    for (const auto& quad : nothing) EXPECT_TRUE(raster_.Draw(white, quad, 4, {}));
    EXPECT_EQ(Count([](std::uint32_t p) { return p != kBlack; }), 0);

    // Texture coordinates far outside the texture sample its edge, inside the quad only.
    const RasterPoint wild[4] = {{10, 10, 0, 0}, {20, 10, 1e30f, 0}, {20, 20, 1, -1e30f}, {10, 20, -1e30f, 1}};
    EXPECT_TRUE(raster_.Draw(white, wild, 4, {}));
    EXPECT_EQ(Count([](std::uint32_t p) { return p != kBlack; }), 100);

    const float big = 1e30f;
    const RasterPoint huge[4] = {{-big, -big, 0, 0}, {big, -big, 1, 0}, {big, big, 1, 1}, {-big, big, 0, 1}};
    EXPECT_TRUE(raster_.Draw(white, huge, 2, {}));  // too few points
    EXPECT_TRUE(raster_.Draw(white, huge, SoftwareRaster::kMaxPoints + 1, {}));
    EXPECT_EQ(Count([](std::uint32_t p) { return p != kBlack; }), 100);
    EXPECT_TRUE(raster_.Draw(white, huge, 4, {}));  // cut to the target
    EXPECT_EQ(Count([](std::uint32_t p) { return p == 0xFFFFFFFFu; }), kW * kH);
}

// A large opaque picture is copied from what it drew last time while it stays put; moved, it is
// drawn again where it now is.
TEST_F(SoftwareRasterTest, TheKeptCopyFollowsThePicture) {
    auto checker = [](int x, int y) { return ((x / 7 + y / 5) % 2) ? Argb(255, 200, 30, 30) : Argb(255, 30, 30, 200); };
    SoftwareTexture& kept = Texture(300, 200, checker);
    SoftwareTexture& fresh = Texture(300, 200, checker);
    ASSERT_TRUE(kept.Opaque());
    RasterPoint at[4], moved[4];
    Quad(-20.0f, -10.0f, 340.0f, 260.0f, 0.0f, at);
    Quad(-13.5f, -10.0f, 346.5f, 260.0f, 0.0f, moved);

    // A target past the size a copy is kept for.
    SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, 300, 240, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_GE(300L * 240L, SoftwareRaster::kKeptCopyArea);
    ASSERT_NE(big, nullptr);
    auto draw = [&](SoftwareTexture& tex, const RasterPoint* q) {
        SDL_FillRect(big, nullptr, kBlack);
        EXPECT_TRUE(raster_.Begin(big));
        EXPECT_TRUE(raster_.Draw(tex, q, 4, {}));
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(big->w) * big->h);
        for (int y = 0; y < big->h; ++y) {
            std::memcpy(pixels.data() + static_cast<std::size_t>(y) * big->w,
                        static_cast<std::uint8_t*>(big->pixels) + y * big->pitch, static_cast<std::size_t>(big->w) * 4);
        }
        return pixels;
    };
    const auto first = draw(kept, at);
    EXPECT_GT(kept.ExtraBytes(), 0u);
    EXPECT_EQ(draw(kept, at), first);
    const auto afterMove = draw(kept, moved);
    EXPECT_NE(afterMove, first);
    EXPECT_EQ(afterMove, draw(fresh, moved));
    SDL_FreeSurface(big);
}

// Several regions at once write what a pass over each region alone writes: a kept felt with a
// hole, a turned card with a hole of two quads, a tinted translucent one, a stack with holes
// and a glyph, over layouts whose regions share rows, touch, lie apart or reach past the target.
TEST_F(SoftwareRasterTest, RegionsAtOnceWriteWhatAPassOverEachWrites) {
    SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, 300, 240, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(big, nullptr);
    ASSERT_GE(300L * 240L, SoftwareRaster::kKeptCopyArea);
    SoftwareTexture& felt = Texture(300, 240, [](int x, int y) { return Argb(255, x % 256, y % 256, (x * y) % 256); });
    SoftwareTexture& card = Texture(45, 62, [](int x, int y) {
        const int edge = std::min(std::min(x, 44 - x), std::min(y, 61 - y));
        return Argb(edge == 0 ? 60 : (edge == 1 ? 150 : 255), (x * 5) % 256, (y * 4) % 256, (x + y) % 256);
    });
    SoftwareTexture& glow = Texture(50, 66, [](int x, int y) { return Argb((x * 7 + y * 3) % 256, 250, 200, 40); });
    SoftwareTexture& glyph = Texture(12, 16, [](int x, int y) { return Argb((x + y) % 3 == 0 ? 0 : 255, 255, 255, 255); });
    RasterPoint feltQuad[4], shadow[4], top[4], veil[4], pile[4], letter[4];
    Quad(0.0f, 0.0f, 300.0f, 240.0f, 0.0f, feltQuad);
    Quad(58.0f, 38.0f, 172.0f, 192.0f, 6.0f, shadow);
    Quad(62.5f, 42.5f, 167.5f, 187.5f, 6.0f, top);
    Quad(140.2f, 20.7f, 260.9f, 130.3f, -23.0f, veil);
    Quad(190.0f, 120.0f, 280.0f, 230.0f, 12.0f, pile);
    Quad(30.0f, 150.0f, 42.0f, 166.0f, 0.0f, letter);
    RasterHole underTop;  // the card's cross, as an opaque card leaves out of what lies under it
    Quad(64.0f, 50.0f, 166.0f, 180.0f, 6.0f, underTop.quad[0]);
    Quad(70.0f, 44.0f, 160.0f, 186.0f, 6.0f, underTop.quad[1]);
    underTop.count = 2;
    RasterHole underCards = underTop;
    Quad(195.0f, 125.0f, 275.0f, 225.0f, 12.0f, underCards.quad[2]);
    underCards.count = 3;
    RasterHole corner;
    Quad(200.0f, 130.0f, 240.0f, 170.0f, 12.0f, corner.quad[0]);
    corner.count = 1;
    const RasterHole* const layers[] = {&corner, &corner, nullptr};
    const auto scene = [&] {
        EXPECT_TRUE(raster_.Draw(felt, feltQuad, 4, {}, &underCards));
        EXPECT_TRUE(raster_.Draw(glow, shadow, 4, {255, 220, 120, 17}, &underTop));
        EXPECT_TRUE(raster_.Draw(card, top, 4, {}));
        EXPECT_TRUE(raster_.DrawStack(card, pile, 4, {}, layers, 3));
        EXPECT_TRUE(raster_.Draw(card, veil, 4, {180, 200, 255, 140}));
        EXPECT_TRUE(raster_.Draw(glyph, letter, 4, {20, 20, 20, 255}, nullptr, RasterFilter::Nearest));
    };
    const auto pixels = [&] {
        std::vector<std::uint32_t> all(static_cast<std::size_t>(big->w) * big->h);
        for (int y = 0; y < big->h; ++y) {
            std::memcpy(all.data() + static_cast<std::size_t>(y) * big->w,
                        static_cast<std::uint8_t*>(big->pixels) + y * big->pitch, static_cast<std::size_t>(big->w) * 4);
        }
        return all;
    };
    struct Layout {
        const char* what;
        std::vector<RasterRect> regions;
    };
    std::vector<RasterRect> grid;
    for (int i = 0; i < SoftwareRaster::kMaxRegions; ++i) {
        const int x = 8 + (i % 4) * 72, y = 6 + (i / 4) * 58;
        grid.push_back({x, y, x + 50 + i, y + 31 + i});
    }
    const Layout layouts[] = {
        {"one", {{40, 30, 200, 150}}},
        {"apart", {{10, 10, 60, 40}, {150, 100, 220, 180}, {250, 5, 290, 60}}},
        {"side by side on the same rows", {{50, 40, 90, 200}, {90, 40, 130, 200}, {200, 60, 240, 120}}},
        {"one above another", {{60, 20, 200, 60}, {60, 60, 200, 61}, {60, 61, 200, 220}}},
        {"a rim around the card",
         {{55, 34, 176, 46}, {55, 46, 70, 184}, {160, 46, 176, 184}, {55, 184, 176, 196}, {100, 100, 110, 110}}},
        {"as many as it takes", grid},
        {"past the target, and empty", {{-20, -10, 40, 30}, {280, 200, 340, 260}, {100, 100, 100, 150}}},
    };
    for (const Layout& layout : layouts) {
        SDL_FillRect(big, nullptr, kBlack);
        ASSERT_TRUE(raster_.Begin(big));
        const long before = raster_.PixelsDrawn();
        for (const RasterRect& r : layout.regions) {
            raster_.SetRegion(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
            scene();
        }
        const long eachWrote = raster_.PixelsDrawn() - before;
        const auto each = pixels();
        SDL_FillRect(big, nullptr, kBlack);
        ASSERT_TRUE(raster_.Begin(big));
        raster_.SetRegions(layout.regions.data(), static_cast<int>(layout.regions.size()));
        scene();
        EXPECT_EQ(pixels(), each) << layout.what;
        EXPECT_EQ(raster_.PixelsDrawn(), eachWrote) << layout.what;
        EXPECT_GT(eachWrote, 0) << layout.what;
    }
    SDL_FreeSurface(big);
}

TEST_F(SoftwareRasterTest, TheOpaqueCrossStaysInsideRoundedCorners) {
    // A card: opaque, corners of radius 12 cut round, a one-texel soft edge.
    constexpr int w = 90, h = 125, r = 12;
    auto card = [=](int x, int y) {
        const int cx = std::clamp(x, r, w - 1 - r), cy = std::clamp(y, r, h - 1 - r);
        const double d = std::hypot(x - cx, y - cy);
        const int a = d <= r - 1 ? 255 : (d <= r ? 128 : 0);
        return Argb(a, 250, 250, 240);
    };
    SoftwareTexture& tex = Texture(w, h, card);
    const SoftwareTexture::OpaqueCross& cross = tex.OpaqueArea();
    ASSERT_FALSE(cross.Empty());
    int covered = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool in = false;
            for (const auto* rect : {&cross.wide, &cross.tall}) {
                in = in || (x >= rect->x0 && x <= rect->x1 && y >= rect->y0 && y <= rect->y1);
            }
            if (!in) continue;
            ASSERT_EQ(card(x, y) >> 24, 255u) << x << "," << y;
            ++covered;
        }
    }
    // All but the corners' squares and the soft edge.
    EXPECT_GT(covered, w * h - 4 * r * r - 2 * (w + h));
    EXPECT_GE(cross.wide.x1 - cross.wide.x0 + 1, w - 2);
    EXPECT_GE(cross.tall.y1 - cross.tall.y0 + 1, h - 2);

    SoftwareTexture& hollow = Texture(16, 16, [](int x, int) { return x == 8 ? 0u : 0xFFFFFFFFu; });
    EXPECT_TRUE(hollow.OpaqueArea().Empty());
}

TEST_F(SoftwareRasterTest, TheLevelIsTheSmallestStillAsFineAsTheScreen) {
    SoftwareTexture& tex = Uniform(0xFFFFFFFFu, 64);
    const struct {
        float texelsPerPixel;
        int level;
    } cases[] = {{0.5f, 0}, {1.0f, 0}, {1.99f, 0}, {2.0f, 1}, {3.9f, 1}, {4.0f, 2}, {1000.0f, 4}};
    for (const auto& c : cases) EXPECT_EQ(tex.LevelFor(c.texelsPerPixel), c.level) << c.texelsPerPixel;
    // 64 -> 32 -> 16 -> 8 -> 4: the smallest keeps four texels a side.
    EXPECT_EQ(tex.GetLevel(4).width, 4);
    EXPECT_TRUE(tex.GetLevel(4).premultiplied);
}

}  // namespace
}  // namespace tolvar
