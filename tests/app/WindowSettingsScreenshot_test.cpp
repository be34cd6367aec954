// The settings screen drawn by the window's renderer, offscreen, at each window shape the game
// supports: the picture is checked for what must be drawn where (the felt beside the column, the
// dark column, the golden title and buttons, light row labels), not against a golden image.

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/GameAssembly.h"
#include "app/TableScreen.h"
#include "app/screens/ScreenContext.h"
#include "app/screens/SettingsScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/TweenEngine.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlTextureCache.h"
#include "engine/ui/UiSystem.h"
#include "round/RoundController.h"
#include "shell/TolvarApp.h"

namespace tolvar {
namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r, g, b;
};

class Picture {
public:
    explicit Picture(const fs::path& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (loaded == nullptr) return;
        image_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    ~Picture() {
        if (image_ != nullptr) SDL_FreeSurface(image_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool Ok() const { return image_ != nullptr; }
    int Width() const { return image_->w; }
    int Height() const { return image_->h; }
    // y from the top.
    Rgb At(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(image_->pixels) + y * image_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    // Pixels of the rectangle (fractions of the picture) that pass `test`.
    template <typename Test>
    int Count(float x0, float y0, float x1, float y1, Test test) const {
        int n = 0;
        for (int y = static_cast<int>(y0 * Height()); y < static_cast<int>(y1 * Height()); ++y) {
            for (int x = static_cast<int>(x0 * Width()); x < static_cast<int>(x1 * Width()); ++x) {
                if (test(At(x, y))) ++n;
            }
        }
        return n;
    }

private:
    SDL_Surface* image_ = nullptr;
};

bool Felt(Rgb p) { return p.g > p.r + 30 && p.g > p.b + 10; }
bool Gold(Rgb p) { return p.r > 200 && p.g > 140 && p.b < 130; }
bool Light(Rgb p) { return p.r > 200 && p.g > 200 && p.b > 180; }
bool Dark(Rgb p) { return p.r < 60 && p.g < 70 && p.b < 70; }

TEST(WindowSettingsScreenshot, TheScreenIsDrawnAtEveryWindowShape) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    char pattern[] = "/tmp/tolvar-settings-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path dir = pattern;

    const struct {
        int w, h;
    } sizes[] = {{1600, 900}, {1024, 768}, {2100, 900}, {800, 600}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.w << "x" << size.h);
        SdlAppOptions options;
        options.width = size.w;
        options.height = size.h;
        options.offscreen = true;
        std::string error;
        std::unique_ptr<SdlApp> app = SdlApp::Create(options, &error);
        ASSERT_NE(app, nullptr) << error;
        const fs::path shot = dir / ("settings-" + std::to_string(size.w) + ".png");
        {
            MemoryPreferenceStore store;
            std::unique_ptr<TolvarApp> services = TolvarApp::Create(store, [] { return 0.0; });
            TolvarApp::ScopedInstance scope(*services);
            KeyTextSource texts;
            TweenEngine tweens;
            Engine engine;
            tweens.AttachTo(engine);
            {
                GameAssembly game({engine, tweens, store, *services, texts,
                                   [&app](std::string_view path) { return app->Textures().Describe(path); }});
                ScreenContext context{game.ui, texts, game.loader, game.layout, game.staAndAch};
                SettingsScreen& settings = SettingsScreen::Create(*game.layout.screen, context, nullptr);
                game.loader.Scan(engine.Root());
                app->SetUi(&game.ui);
                for (int i = 0; i < 3; ++i) ASSERT_TRUE(app->RunFrame(engine));
                game.layout.round->PauseGame();
                settings.Show();
                for (int i = 0; i < 3; ++i) ASSERT_TRUE(app->RunFrame(engine));
                ASSERT_TRUE(app->SaveScreenshot(engine, shot, &error)) << error;
                app->SetUi(nullptr);
            }
            tweens.Detach();
        }
        Picture picture(shot);
        ASSERT_TRUE(picture.Ok()) << IMG_GetError();
        EXPECT_EQ(picture.Width(), size.w);
        EXPECT_EQ(picture.Height(), size.h);
        const float area = static_cast<float>(size.w * size.h);
        // The felt left and right of the column, the column itself dark.
        EXPECT_GT(picture.Count(0.0f, 0.3f, 0.02f, 0.7f, Felt), 0);
        EXPECT_GT(picture.Count(0.98f, 0.3f, 1.0f, 0.7f, Felt), 0);
        EXPECT_GT(picture.Count(0.45f, 0.15f, 0.55f, 0.85f, Dark), 0);
        // The title and Back at the top, Default and Apply at the bottom: gold.
        EXPECT_GT(picture.Count(0.0f, 0.0f, 1.0f, 0.12f, Gold), area * 0.005f);
        EXPECT_GT(picture.Count(0.0f, 0.88f, 1.0f, 1.0f, Gold), area * 0.01f);
        // Rows of light labels and fields between them.
        EXPECT_GT(picture.Count(0.0f, 0.15f, 1.0f, 0.85f, Light), area * 0.01f);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tolvar
