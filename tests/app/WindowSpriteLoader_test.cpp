// The window's sprite loader: images the scene sets in logical pixels get the art's real region
// and keep their world size, before the frame that shows them is drawn; missing art is emptied;
// a resolved image is not looked up again.

#include "app/WindowSpriteLoader.h"

#include <limits>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"
#include "engine/core/TweenEngine.h"
#include "table/Card.h"

namespace tolvar {
namespace {

class WindowSpriteLoaderTest : public ::testing::Test {
protected:
    WindowSpriteLoaderTest()
        : loader(tweens, [this](std::string_view path) -> std::optional<SpriteImage> {
              ++lookups[std::string(path)];
              const auto it = art.find(std::string(path));
              if (it == art.end()) return std::nullopt;
              SpriteImage image;
              image.texture = std::string(path);
              image.width = it->second.x;
              image.height = it->second.y;
              image.textureHandle = static_cast<std::uint32_t>(1 + std::distance(art.begin(), it));
              return image;
          }) {
        tweens.AttachTo(engine);
        loader.AttachTo(engine);
    }
    ~WindowSpriteLoaderTest() override {
        loader.Detach();
        tweens.Detach();
    }

    static SpriteImage Logical(std::string path, int w, int h) {
        SpriteImage image;
        image.texture = std::move(path);
        image.width = w;
        image.height = h;
        return image;
    }

    struct Size {
        int x, y;
    };
    std::map<std::string, Size> art{{"newCard/1_s12", {360, 500}},
                                    {"newCard/0_shadow", {392, 532}},
                                    {"TolvarNewUI/figure/GamingPage/Green", {392, 532}},
                                    {"TolvarNewUI/ui/NameBar_Attack", {360, 80}}};
    std::map<std::string, int> lookups;
    TweenEngine tweens;
    Engine engine;
    WindowSpriteLoader loader;
};

TEST_F(WindowSpriteLoaderTest, ImagesKeepTheirWorldSizeWithTheArtsRealRegion) {
    struct Case {
        const char* path;
        int logicalW, logicalH;
        const char* expectedTexture;  // null: no art, the image is emptied
        int realW;
        float heightTolerance;
    };
    const Case cases[] = {
        {"newCard/1_s12", 180, 250, "newCard/1_s12", 360, 0.01f},
        {"TolvarNewUI/figure/GamingPage/Green", 196, 266, "TolvarNewUI/figure/GamingPage/Green", 392, 0.01f},
        {"TolvarNewUI/figure/GamingPage/Nowhere", 64, 64, nullptr, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SpriteImage image = Logical(c.path, c.logicalW, c.logicalH);
        const Vec2 before = image.WorldSize();
        const bool found = loader.Resolve(image);
        if (c.expectedTexture == nullptr) {
            EXPECT_FALSE(found) << c.path;
            EXPECT_TRUE(image.Empty()) << c.path;
            continue;
        }
        EXPECT_TRUE(found) << c.path;
        EXPECT_EQ(image.texture, c.expectedTexture);
        EXPECT_EQ(image.width, c.realW) << c.path;
        EXPECT_NE(image.textureHandle, 0u) << c.path;
        EXPECT_NEAR(image.WorldSize().x, before.x, 1e-4f) << c.path;
        EXPECT_NEAR(image.WorldSize().y, before.y, c.heightTolerance) << c.path;
    }
}

// Images set during the frame (by a component or a tween callback) are right when it is drawn,
// and a quiet frame asks for nothing.
TEST_F(WindowSpriteLoaderTest, SpritesSetDuringAFrameAreResolvedBeforeItIsDrawnAndOnlyOnce) {
    Node& node = engine.Root().CreateChild("Card");
    Sprite& sprite = node.AddComponent<Sprite>(Logical("newCard/1_s12", 180, 250));
    Card& card = node.AddComponent<Card>();
    card.cardBack = Logical("newCard/0_shadow", 196, 266);
    loader.Scan(engine.Root());
    EXPECT_EQ(sprite.Image().width, 360);
    EXPECT_EQ(card.cardBack.width, 392);

    // A tween's completion sets a logical image again, after every update of the frame.
    sprite.SetImage(Logical("newCard/1_s12", 180, 250));
    tweens.DelayedCall(0.0f, [&] { sprite.SetImage(Logical("TolvarNewUI/ui/NameBar_Attack", 180, 40)); });
    engine.Step(0.02f);
    EXPECT_EQ(sprite.Image().texture, "TolvarNewUI/ui/NameBar_Attack");
    EXPECT_EQ(sprite.Image().width, 360);
    EXPECT_NEAR(sprite.LocalSize().x, 1.8f, 1e-4f);

    const std::map<std::string, int> afterResolving = lookups;
    for (int i = 0; i < 5; ++i) engine.Step(0.02f);
    EXPECT_EQ(lookups, afterResolving);

    // A card dressed anew sets its looks with its sprites': resolved in that frame.
    card.shadow_green = Logical("TolvarNewUI/figure/GamingPage/Green", 196, 266);
    sprite.SetImage(Logical("newCard/1_s12", 180, 250));
    engine.Step(0.02f);
    EXPECT_EQ(card.shadow_green.width, 392);
    EXPECT_EQ(sprite.Image().width, 360);

    // A destroyed sprite is forgotten.
    node.Destroy();
    engine.Step(0.02f);
    EXPECT_EQ(loader.SpriteCount(), 0u);
}

TEST_F(WindowSpriteLoaderTest, StripsAreBarsOfTheRequestedSize) {
    const SpriteImage bar = loader.Strip("TolvarNewUI/ui/NameBar_Attack", {6.0f, 0.12f});
    EXPECT_NEAR(bar.WorldSize().x, 6.0f, 1e-4f);
    EXPECT_NEAR(bar.WorldSize().y, 0.12f, 0.02f);
    EXPECT_GT(bar.y, 0);  // from the middle of the art, not its edge
    EXPECT_TRUE(loader.Strip("missing", {6.0f, 0.12f}).Empty());
}

// As the engine's tween driver it passes on the tween engine's deadlines: the loop sleeps
// through a still table only when it hears that nothing plays.
TEST_F(WindowSpriteLoaderTest, TheLoopHearsWhenTheNextTweenIsDue) {
    EXPECT_EQ(engine.SecondsToNextDeadline(), std::numeric_limits<float>::infinity());
    tweens.DelayedCall(4.0f, [] {});
    EXPECT_NEAR(engine.SecondsToNextDeadline(), 4.0f, 1e-4f);
    engine.Step(1.0f / 3.0f);
    EXPECT_NEAR(engine.SecondsToNextDeadline(), 4.0f - 1.0f / 3.0f, 1e-3f);
    Node& node = engine.Root().CreateChild("moving");
    tweens.Move(node, {1.0f, 0.0f, 0.0f}, 2.0f);
    EXPECT_EQ(engine.SecondsToNextDeadline(), 0.0f);
    EXPECT_NEAR(engine.SecondsToNextDeadline(true), 2.0f, 1e-3f);
}

}  // namespace
}  // namespace tolvar
