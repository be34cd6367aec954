// A quiet frame of the window backend allocates nothing once the scene has been drawn: the
// draw lists, vertex buffers, texture and glyph caches keep what they grew to. Counts C++
// allocations (SDL's own are its business) over whole frames of a scene with sprites, a mask,
// UI text and a notice showing.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteMask.h"
#include "engine/platform/NoticeToast.h"
#include "engine/sdl/SdlApp.h"
#include "support/CountingAllocator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace tolvar {
namespace {

namespace fs = std::filesystem;

TEST(SdlQuietFrameTest, SteadyFramesAllocateNothing) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path dir = fs::temp_directory_path() / ("tolvar_sdl_quiet_" + std::to_string(::getpid()));
    fs::create_directories(dir / "sprites");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFFFFFFFFu);
    ASSERT_EQ(IMG_SavePNG(s, (dir / "sprites" / "white.png").c_str()), 0);
    SDL_FreeSurface(s);

    SdlAppOptions options;
    options.offscreen = true;
    options.width = 320;
    options.height = 240;
    options.assetsFolder = dir;
    std::string error;
    auto app = SdlApp::Create(options, &error);
    ASSERT_NE(app, nullptr) << error;
    {
        Engine engine;
        SpriteImage image;
        image.texture = "sprites/white";
        image.width = 32;
        image.height = 32;
        for (int i = 0; i < 20; ++i) {
            Node& n = engine.Root().CreateChild("card");
            n.SetLocalPosition({-4.0f + 0.4f * static_cast<float>(i), 0, 0});
            n.SetLocalEulerAngles({0, 9.0f * static_cast<float>(i), 0});
            Sprite& sprite = n.AddComponent<Sprite>(image);
            if (i % 4 == 0) sprite.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
        }
        engine.Root().CreateChild("mask").AddComponent<SpriteMask>().SetSize({3, 3});
        UiSystem& ui = engine.Root().AddComponent<UiSystem>();
        app->SetUi(&ui);
        RectNode& canvas = ui.CreateScreenCanvas(engine.Root(), "Overlay", {.referenceSize = {320, 240}});
        RectNode::Create(canvas, "Panel", RectLayout::Fixed({0.5f, 1.0f}, {200, 40}, {0, -30})).AddComponent<Image>();
        RectNode::Create(canvas, "Label", RectLayout::Fixed({0.5f, 1.0f}, {200, 40}, {0, -30}))
            .AddComponent<Text>("Player 1: 6 cards")
            .SetColor({0, 0, 0, 1});
        NoticeToast toast;
        app->SetToast(&toast);
        toast.Show("Game Progress Saved", ToastLength::Long);

        for (int i = 0; i < 5; ++i) ASSERT_TRUE(app->RunFrame(engine));  // grows every buffer
        gCounting = true;
        { std::string probe(100, 'x'); EXPECT_EQ(gAllocations.load(), 1) << "the counter itself works"; }
        gAllocations = 0;
        for (int i = 0; i < 10; ++i) app->RunFrame(engine);
        gCounting = false;
        EXPECT_EQ(gAllocations.load(), 0);
        // Only frames that changed are presented (here the notice fading in).
        EXPECT_LE(app->FramesPresented(), 15u);
        app->SetToast(nullptr);
        app->SetUi(nullptr);
    }
    app.reset();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tolvar
