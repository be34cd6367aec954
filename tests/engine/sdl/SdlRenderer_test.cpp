// What the software renderer leaves out must not show: the pixels a later opaque sprite covers
// (a stacked pile, a fanned hand, turned and mirrored cards, a masked one, a translucent one
// on top) and the background fill under a picture covering the whole view. Drawn with and
// without leaving them out, the frame is the same to the bit; the background and the letterbox
// bars still show wherever nothing opaque covers them.

#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteMask.h"
#include "engine/sdl/SdlApp.h"

namespace tolvar {
namespace {

namespace fs = std::filesystem;

std::uint32_t Argb(int a, int r, int g, int b) {
    return static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(r) << 16 |
           static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b);
}

class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        dir_ = fs::temp_directory_path() / ("tolvar_sdl_renderer_" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "art");
        // A card: opaque with rounded corners and a picture on it; its shadow, soft all over.
        Save("card", 90, 125, [](int x, int y) {
            const int cx = std::clamp(x, 10, 79), cy = std::clamp(y, 10, 114);
            const double d = std::hypot(x - cx, y - cy);
            const int a = d <= 9 ? 255 : (d <= 10 ? 140 : 0);
            return Argb(a, 40 + x * 2, 200 - y, (x * y) % 256);
        });
        Save("shadow", 98, 133, [](int x, int y) {
            const int edge = std::min({x, y, 97 - x, 132 - y});
            return Argb(std::clamp(edge * 12, 0, 90), 0, 0, 0);
        });
        Save("felt", 64, 64, [](int x, int y) { return Argb(255, 20, 90 + (x + y) % 30, 50); });
        Save("veil", 64, 64, [](int, int) { return Argb(200, 20, 90, 50); });
    }
    void TearDown() override {
        engine_.reset();
        app_.reset();
        fs::remove_all(dir_);
    }

    void Save(const char* name, int w, int h, const std::function<std::uint32_t(int, int)>& fn) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < w; ++x) row[x] = fn(x, y);
        }
        ASSERT_EQ(IMG_SavePNG(s, (dir_ / "art" / (std::string(name) + ".png")).c_str()), 0);
        SDL_FreeSurface(s);
    }

    void Open(int width, int height, Color background = Color::Black()) {
        SdlAppOptions options;
        options.offscreen = true;
        options.width = width;
        options.height = height;
        options.assetsFolder = dir_;
        options.background = background;
        std::string error;
        app_ = SdlApp::Create(options, &error);
        ASSERT_NE(app_, nullptr) << error;
        engine_ = std::make_unique<Engine>();
        ASSERT_TRUE(app_->RunFrame(*engine_));  // lays the camera out for the surface
    }

    Sprite& Add(const char* art, int w, int h, Vec3 position, Vec3 euler = {}, float scale = 1.0f, int order = 0) {
        Node& node = engine_->Root().CreateChild(art);
        node.SetLocalPosition(position);
        node.SetLocalEulerAngles(euler);
        node.SetLocalScale({scale, scale, 1.0f});
        SpriteImage image;
        image.texture = std::string("art/") + art;
        image.width = w;
        image.height = h;
        image.pixelsPerUnit = 45.0f;
        Sprite& sprite = node.AddComponent<Sprite>(image);
        sprite.SetDrawOrder(order);
        return sprite;
    }
    // A card with its shadow just behind it (farther: drawn first), as the table lays them.
    Sprite& AddCard(Vec3 at, Vec3 euler, float scale = 1.0f) {
        Add("shadow", 98, 133, {at.x, at.y, at.z + 0.01f}, euler, scale);
        return Add("card", 90, 125, at, euler, scale);
    }

    std::vector<std::uint32_t> Shoot() {
        const fs::path file = dir_ / "shot.png";
        std::string error;
        EXPECT_TRUE(app_->SaveScreenshot(*engine_, file, &error)) << error;
        SDL_Surface* loaded = IMG_Load(file.c_str());
        EXPECT_NE(loaded, nullptr);
        if (loaded == nullptr) return {};
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < argb->h; ++y) {
            const auto* bytes = static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch;
            const auto* row = reinterpret_cast<const std::uint32_t*>(bytes);
            pixels.insert(pixels.end(), row, row + argb->w);
        }
        width_ = argb->w;
        SDL_FreeSurface(argb);
        return pixels;
    }
    // Both ways; the frame with covered pixels left out must be the full one.
    void ExpectSameEitherWay() {
        app_->SetSkipCoveredPixels(false);
        const auto full = Shoot();
        app_->SetSkipCoveredPixels(true);
        const auto skipped = Shoot();
        ASSERT_EQ(full.size(), skipped.size());
        std::size_t differ = 0, first = 0;
        for (std::size_t i = 0; i < full.size(); ++i) {
            if (full[i] != skipped[i] && differ++ == 0) first = i;
        }
        EXPECT_EQ(differ, 0u) << "first at " << first % width_ << "," << first / width_;
    }

    fs::path dir_;
    std::unique_ptr<SdlApp> app_;
    std::unique_ptr<Engine> engine_;
    int width_ = 0;
};

TEST_F(SdlRendererTest, LeavingOutCoveredPixelsChangesNoPixel) {
    Open(400, 300);
    Add("felt", 64, 64, {0, 0, 50}, {}, 12.0f, -1000);
    // A pile: thirty cards on the same spot, backs up and turned.
    for (int k = 0; k < 30; ++k) AddCard({-4.5f, 1.0f, 9.0f + static_cast<float>(k) / 108.0f}, {0, 180, -340}, 0.6f);
    // A fanned hand, overlapping.
    for (int i = 0; i < 6; ++i) {
        AddCard({-1.5f + 0.6f * static_cast<float>(i), -3.0f, 5.0f - 0.01f * static_cast<float>(i)},
                {0, 0, 12.0f - 5.0f * static_cast<float>(i)}, 0.8f);
    }
    // Half turned over (a flip in flight), and one under a mask.
    AddCard({3.0f, 1.5f, 3.0f}, {0, 70, 8});
    AddCard({3.4f, 1.2f, 2.0f}, {0, 0, -15}).SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    engine_->Root().CreateChild("mask").AddComponent<SpriteMask>().SetSize({1.5f, 1.5f});
    engine_->Root().FindChild("mask")->SetLocalPosition({3.4f, 1.2f, 0.0f});
    // A translucent card over the pile hides nothing.
    AddCard({-4.3f, 1.2f, 1.0f}, {0, 0, 5}).SetColor({1, 1, 1, 0.5f});
    // A pile without shadows (drawn as one stack), a card lying over part of it.
    for (int k = 0; k < 12; ++k) Add("card", 90, 125, {1.5f, -0.5f, 20.0f + static_cast<float>(k) / 108.0f}, {0, 0, -20}, 0.7f);
    AddCard({2.2f, -0.2f, 15.0f}, {0, 0, 10}, 0.7f);
    ExpectSameEitherWay();

    // Mid-move: the same with every card a little elsewhere.
    for (std::size_t i = 0; i < engine_->Root().ChildCount(); ++i) {
        Node& child = engine_->Root().Child(i);
        if (child.Name() == "card" || child.Name() == "shadow") {
            const Vec3 p = child.LocalPosition();
            child.SetLocalPosition({p.x + 0.37f * std::sin(static_cast<float>(i / 2)), p.y + 0.11f, p.z});
        }
    }
    ExpectSameEitherWay();
}

// The fill under a picture that covers the view is left out; anywhere the picture lets it
// through, or outside the view (the bars), it is still made.
TEST_F(SdlRendererTest, TheBackgroundShowsWhereverNothingOpaqueCoversIt) {
    Open(800, 300, Color{0.0f, 0.0f, 1.0f, 1.0f});  // wider than 21:9: bars left and right
    Sprite& cover = Add("felt", 64, 64, {0, 0, 50}, {}, 40.0f, -1000);
    auto pixels = Shoot();
    ASSERT_EQ(pixels.size(), 800u * 300u);
    const int mid = 150 * 800 + 400;
    EXPECT_EQ(pixels[static_cast<std::size_t>(mid)] & 0xFFu, 50u);  // the felt
    EXPECT_EQ(pixels[150 * 800 + 5], 0xFF000000u);                  // the bar: black
    EXPECT_EQ(pixels[150 * 800 + 794], 0xFF000000u);

    // A translucent picture: the blue fill shows through it.
    cover.SetImage([&] {
        SpriteImage image = cover.Image();
        image.texture = "art/veil";
        image.textureHandle = 0;
        return image;
    }());
    pixels = Shoot();
    EXPECT_GT(pixels[static_cast<std::size_t>(mid)] & 0xFFu, 60u);
    EXPECT_EQ(pixels[150 * 800 + 5], 0xFF000000u);

    // Opaque but too small to cover the view: the fill shows around it.
    cover.SetImage([&] {
        SpriteImage image = cover.Image();
        image.texture = "art/felt";
        image.textureHandle = 0;
        return image;
    }());
    cover.GetNode().SetLocalScale({2.0f, 2.0f, 1.0f});
    pixels = Shoot();
    EXPECT_EQ(pixels[static_cast<std::size_t>(mid)] & 0xFFu, 50u);
    EXPECT_EQ(pixels[20 * 800 + 400], 0xFF0000FFu);
}

}  // namespace
}  // namespace tolvar
