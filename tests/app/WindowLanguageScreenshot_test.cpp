// The table and the settings screen drawn offscreen in languages of four scripts (Arabic,
// Hindi, Japanese, Russian): the game is put together as the program does, with the language
// manager reading the build's language files; the pictures must show text where English text
// was and differ from the English picture there.

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/GameAssembly.h"
#include "engine/core/Engine.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/TweenEngine.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlTextureCache.h"
#include "engine/ui/UiSystem.h"
#include "round/RoundController.h"
#include "shell/ButtonEvent.h"
#include "shell/LanguageChoice.h"
#include "shell/LanguageInitial.h"
#include "shell/LanguageManager.h"
#include "shell/TolvarApp.h"
#include "support/ScreenshotPicture.h"

namespace tolvar {
namespace {

namespace fs = std::filesystem;

// Draws the table, then the settings, in `language`; false with a message on failure.
void Draw(MySystemLanguage language, const fs::path& table, const fs::path& settingsShot) {
    SdlAppOptions options;
    options.width = 1280;
    options.height = 720;
    options.offscreen = true;
    std::string error;
    std::unique_ptr<SdlApp> app = SdlApp::Create(options, &error);
    ASSERT_NE(app, nullptr) << error;
    MemoryPreferenceStore store;
    store.SetString(LanguageChoice::kKey, MySystemLanguageNames::Name(language));
    std::unique_ptr<TolvarApp> services = TolvarApp::Create(store, [] { return 0.0; });
    TolvarApp::ScopedInstance scope(*services);
    TweenEngine tweens;
    Engine engine;
    tweens.AttachTo(engine);
    {
        LanguageManager& texts = engine.Root().CreateChild("LanguageManager").AddComponent<LanguageManager>(
            LanguageManager::AssetsReader(Resources::Open()), [] { return Locale::Parse("en_US.UTF-8"); });
        texts.languagelist.assign(MySystemLanguageNames::Shipped().begin(), MySystemLanguageNames::Shipped().end());
        texts.waitForFirstLoad = true;
        LanguageChoice choice(store, texts);
        choice.Load();
        GameAssembly game({engine, tweens, store, *services, texts,
                           [&app](std::string_view path) { return app->Textures().Describe(path); }});
        engine.Root().AddComponent<LanguageInitial>(texts);
        app->SetUi(&game.ui);
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(app->RunFrame(engine));
        EXPECT_EQ(texts.currentLanguage, language);
        EXPECT_TRUE(texts.HasTable());
        ASSERT_TRUE(app->SaveScreenshot(engine, table, &error)) << error;
        game.navigator.ToSetting();
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(app->RunFrame(engine));
        ASSERT_TRUE(app->SaveScreenshot(engine, settingsShot, &error)) << error;
        app->SetUi(nullptr);
    }
    tweens.Detach();
}

// Pixels of a region that differ clearly between two pictures of the same size.
int Differing(const Picture& a, const Picture& b, float x0, float y0, float x1, float y1) {
    int n = 0;
    for (int y = static_cast<int>(y0 * a.Height()); y < static_cast<int>(y1 * a.Height()); ++y) {
        for (int x = static_cast<int>(x0 * a.Width()); x < static_cast<int>(x1 * a.Width()); ++x) {
            const Rgb p = a.At(x, y), q = b.At(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 90) ++n;
        }
    }
    return n;
}

TEST(WindowLanguageScreenshot, TheTableAndTheSettingsShowEachScript) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("TOLVAR_SEED", "7", 1);  // the same deal in every language
    char pattern[] = "/tmp/tolvar-languages-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path dir = pattern;

    Draw(MySystemLanguage::English, dir / "table-English.png", dir / "settings-English.png");
    Picture englishTable(dir / "table-English.png");
    Picture englishSettings(dir / "settings-English.png");
    ASSERT_TRUE(englishTable.Ok() && englishSettings.Ok());

    for (MySystemLanguage language : {MySystemLanguage::Arabic, MySystemLanguage::Hindi, MySystemLanguage::Japanese,
                                      MySystemLanguage::Russian}) {
        const std::string name(MySystemLanguageNames::Name(language));
        SCOPED_TRACE(name);
        Draw(language, dir / ("table-" + name + ".png"), dir / ("settings-" + name + ".png"));
        Picture table(dir / ("table-" + name + ".png"));
        Picture settings(dir / ("settings-" + name + ".png"));
        ASSERT_TRUE(table.Ok() && settings.Ok());
        const float area = static_cast<float>(table.Width() * table.Height());
        // The restart button, top right: dark letters on the gold, and other letters than English.
        EXPECT_GT(table.Count(0.85f, 0.0f, 1.0f, 0.1f, Gold), 0);
        EXPECT_GT(table.Count(0.86f, 0.02f, 0.99f, 0.09f, Dark), 20);
        EXPECT_GT(Differing(table, englishTable, 0.85f, 0.0f, 1.0f, 0.1f), 20);
        // The settings' rows: light labels, in other letters than the English ones.
        EXPECT_GT(settings.Count(0.0f, 0.15f, 1.0f, 0.85f, Light), area * 0.005f);
        EXPECT_GT(Differing(settings, englishSettings, 0.0f, 0.15f, 1.0f, 0.85f), area * 0.005f);
    }
    // TOLVAR_KEEP_SHOTS=1 keeps the pictures for a look by eye.
    if (std::getenv("TOLVAR_KEEP_SHOTS") == nullptr) fs::remove_all(dir);
}

}  // namespace
}  // namespace tolvar
