#include "engine/sdl/SdlApp.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteMask.h"
#include "engine/platform/NoticeToast.h"
#include "engine/sdl/SdlTextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/ScrollPage.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiSystem.h"

namespace tolvar {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 400;
constexpr int kHeight = 300;  // camera 10 units tall: 30 pixels per unit

struct Rgb {
    int r, g, b;
};

class Lifecycle : public Component {
public:
    Lifecycle() : Component(FrameSteps::None) {}
    int background = 0;
    int returned = 0;

protected:
    void OnAppBackground() override { ++background; }
    void OnAppReturn() override { ++returned; }
};

class SdlAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        dir_ = fs::temp_directory_path() / ("tolvar_sdl_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "sprites");
        // A plain white 64 x 64 sprite; the sprites' colours tint it.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, 0xFFFFFFFFu);
        ASSERT_EQ(IMG_SavePNG(s, (dir_ / "sprites" / "white.png").c_str()), 0);
        SDL_FreeSurface(s);

        SdlAppOptions options;
        options.offscreen = true;
        options.width = kWidth;
        options.height = kHeight;
        options.assetsFolder = dir_;
        std::string error;
        app_ = SdlApp::Create(options, &error);
        ASSERT_NE(app_, nullptr) << error;
        shot_ = dir_ / "shot.png";
        ASSERT_TRUE(app_->RunFrame(engine_));  // lays the camera out for the surface
    }
    void TearDown() override {
        app_.reset();
        fs::remove_all(dir_);
    }

    // A 2 x 2 world-unit sprite (60 x 60 pixels) of the given colour.
    Sprite& AddSprite(Vec3 position, Color color, int order = 0, const char* texture = "sprites/white") {
        Node& node = engine_.Root().CreateChild("sprite");
        node.SetLocalPosition(position);
        SpriteImage image;
        image.texture = texture;
        image.width = 64;
        image.height = 64;
        image.pixelsPerUnit = 32.0f;
        Sprite& sprite = node.AddComponent<Sprite>(image);
        sprite.SetColor(color);
        sprite.SetDrawOrder(order);
        return sprite;
    }

    // Renders the engine's state to a PNG and reads it back.
    void Shoot() {
        std::string error;
        ASSERT_TRUE(app_->SaveScreenshot(engine_, shot_, &error)) << error;
        if (pixels_ != nullptr) SDL_FreeSurface(pixels_);
        SDL_Surface* loaded = IMG_Load(shot_.c_str());
        ASSERT_NE(loaded, nullptr);
        pixels_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_EQ(pixels_->w, kWidth);
        ASSERT_EQ(pixels_->h, kHeight);
    }
    // x, y in engine screen pixels (origin bottom left).
    Rgb At(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(pixels_->pixels) + (kHeight - 1 - y) * pixels_->pitch;
        const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
        return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
    }
    int LitPixels(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Rgb c = At(x, y);
                n += (c.r + c.g + c.b) > 30 ? 1 : 0;
            }
        }
        return n;
    }

    Engine engine_;
    std::unique_ptr<SdlApp> app_;
    fs::path dir_;
    fs::path shot_;
    SDL_Surface* pixels_ = nullptr;

public:
    ~SdlAppTest() override {
        if (pixels_ != nullptr) SDL_FreeSurface(pixels_);
    }
};

TEST_F(SdlAppTest, SpriteShowsWhereItIsAndNowhereElse) {
    AddSprite({0, 0, 0}, {1, 0, 0, 1});
    AddSprite({4, 2, 0}, {0, 0, 1, 1});
    Shoot();
    const Rgb centre = At(200, 150);
    EXPECT_GT(centre.r, 240);
    EXPECT_LT(centre.g + centre.b, 10);
    EXPECT_GT(At(200 + 120, 150 + 60).b, 240);  // world (4, 2)
    EXPECT_EQ(LitPixels(0, 0, 40, 40), 0);       // background
    // 60 pixels wide: lit inside, dark just outside.
    EXPECT_GT(At(200 + 27, 150).r, 200);
    EXPECT_LT(At(200 + 33, 150).r, 20);
    EXPECT_EQ(app_->Textures().LoadedCount(), 1u);  // one texture for both sprites
}

// Unrotated sprites take the renderer's plain-copy path: a mirrored sprite, or one turned over
// about y (a card's back), must still show its texture the right way round.
TEST_F(SdlAppTest, MirroredAndTurnedOverSpritesKeepTheirOrientation) {
    // Left half red, right half blue.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    SDL_Rect left{0, 0, 32, 64};
    SDL_Rect right{32, 0, 32, 64};
    SDL_FillRect(s, &left, 0xFFFF0000u);
    SDL_FillRect(s, &right, 0xFF0000FFu);
    ASSERT_EQ(IMG_SavePNG(s, (dir_ / "sprites" / "halves.png").c_str()), 0);
    SDL_FreeSurface(s);
    auto add = [&](Vec3 position) -> Sprite& {
        Node& node = engine_.Root().CreateChild("halves");
        node.SetLocalPosition(position);
        SpriteImage image;
        image.texture = "sprites/halves";
        image.width = 64;
        image.height = 64;
        image.pixelsPerUnit = 32.0f;
        return node.AddComponent<Sprite>(image);
    };
    add({-4, 0, 0});
    add({0, 0, 0}).SetFlipX(true);
    add({4, 0, 0}).GetNode().SetLocalEulerAngles({0, 180, 0});
    Shoot();
    const int cx[3] = {200 - 120, 200, 200 + 120};
    const bool redOnLeft[3] = {true, false, false};
    for (int i = 0; i < 3; ++i) {
        const Rgb l = At(cx[i] - 15, 150);
        const Rgb r = At(cx[i] + 15, 150);
        EXPECT_EQ(l.r > 200, redOnLeft[i]) << "sprite " << i;
        EXPECT_EQ(r.b > 200, redOnLeft[i]) << "sprite " << i;
        EXPECT_EQ(l.b > 200, !redOnLeft[i]) << "sprite " << i;
    }
}

TEST_F(SdlAppTest, DrawOrderDecidesWhichSpriteIsOnTop) {
    AddSprite({0, 0, 0}, {1, 0, 0, 1}, 1);
    AddSprite({0, 0, -5}, {0, 0, 1, 1}, 0);  // nearer, but a lower order: underneath
    Shoot();
    EXPECT_GT(At(200, 150).r, 240);
    EXPECT_LT(At(200, 150).b, 10);
}

TEST_F(SdlAppTest, TurningAboutYNarrowsTheSpriteToNothingEdgeOn) {
    Sprite& sprite = AddSprite({0, 0, 0}, {1, 1, 1, 1});
    sprite.GetNode().SetLocalEulerAngles({0, 60, 0});  // half as wide: 30 pixels
    Shoot();
    EXPECT_GT(At(200 + 12, 150).r, 200);
    EXPECT_LT(At(200 + 18, 150).r, 20);
    EXPECT_GT(At(200, 150 + 27).r, 200);  // the height is unchanged

    sprite.GetNode().SetLocalEulerAngles({0, 90, 0});
    Shoot();
    EXPECT_EQ(LitPixels(0, 0, kWidth, kHeight), 0);
}

TEST_F(SdlAppTest, MaskCropsTheMaskedSprite) {
    Sprite& sprite = AddSprite({0, 0, 0}, {0, 1, 0, 1});
    sprite.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    Node& maskNode = engine_.Root().CreateChild("mask");
    maskNode.SetLocalPosition({-1, 0, 0});
    maskNode.AddComponent<SpriteMask>().SetSize({2, 2});  // covers x in [-2, 0]: the sprite's left half
    Shoot();
    EXPECT_GT(At(200 - 15, 150).g, 240);
    EXPECT_LT(At(200 + 15, 150).g, 10);
    EXPECT_EQ(LitPixels(202, 0, kWidth, kHeight), 0);

    maskNode.SetLocalPosition({10, 0, 0});  // slid off: nothing shows
    Shoot();
    EXPECT_EQ(LitPixels(0, 0, kWidth, kHeight), 0);
}

TEST_F(SdlAppTest, UiImagesAndTextAreDrawnOverTheScene) {
    AddSprite({0, 0, 0}, {1, 0, 0, 1});
    UiSystem& ui = engine_.Root().AddComponent<UiSystem>();
    app_->SetUi(&ui);
    RectNode& canvas = ui.CreateScreenCanvas(engine_.Root(), "Overlay", {.referenceSize = {400, 300}});
    RectNode& panel = RectNode::Create(canvas, "Panel", RectLayout::Fixed({0.5f, 0.5f}, {20, 20}));
    panel.AddComponent<Image>().SetColor({0, 0, 1, 1});  // no sprite: a plain blue square
    RectNode& label = RectNode::Create(canvas, "Label", RectLayout::Fixed({0.5f, 0.0f}, {300, 60}, {0, 40}));
    Text& text = label.AddComponent<Text>("Hello");
    text.SetFontSize(32);
    text.SetAlignment(TextAlignX::Center, TextAlignY::Middle);
    RectNode& picture = RectNode::Create(canvas, "Picture", RectLayout::Fixed({1.0f, 1.0f}, {20, 20}, {-20, -20}));
    picture.AddComponent<RawImage>("sprites/white").SetColor({0, 1, 0, 1});
    ASSERT_TRUE(app_->RunFrame(engine_));

    // The UI measures with the real font now.
    EXPECT_EQ(&ui.Metrics(), static_cast<const FontMetrics*>(&app_->Fonts()));
    Shoot();
    EXPECT_GT(At(200, 150).b, 240);     // the panel over the red sprite
    EXPECT_GT(At(200 + 20, 150).r, 240);  // the sprite beside it
    const int lit = LitPixels(50, 10, 350, 70);
    EXPECT_GT(lit, 100);  // "Hello" drawn
    // Centred: about as much ink left of the middle as right of it.
    const int left = LitPixels(50, 10, 200, 70);
    EXPECT_GT(left, lit / 4);
    EXPECT_LT(left, lit * 3 / 4);
    EXPECT_EQ(LitPixels(0, 80, 40, 300), 0);
    EXPECT_GT(At(kWidth - 20, kHeight - 20).g, 240);  // the raw image, top right
    app_->SetUi(nullptr);
}

// A frame that changed a little redraws only the changed rectangles, and the picture it leaves
// is, pixel for pixel, the one a full redraw paints; a frame that changed nothing draws nothing.
TEST_F(SdlAppTest, PartialRedrawsPaintWhatAFullRedrawPaints) {
    // A picture with detail everywhere, so a texel read one place off shows.
    SDL_Surface* g = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(g, nullptr);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const Uint32 a = (x + y) % 9 == 0 ? 0x80u : 0xFFu;
            static_cast<Uint32*>(g->pixels)[y * g->pitch / 4 + x] =
                (a << 24) | (static_cast<Uint32>(x * 4) << 16) | (static_cast<Uint32>(y * 4) << 8) | ((x * y) & 0xFF);
        }
    }
    ASSERT_EQ(IMG_SavePNG(g, (dir_ / "sprites" / "grad.png").c_str()), 0);
    SDL_FreeSurface(g);
    auto addPicture = [&](Vec3 at, Vec3 euler, Vec3 scale) -> Node& {
        Node& node = AddSprite(at, {1, 1, 1, 1}, 0, "sprites/grad").GetNode();
        node.SetLocalEulerAngles(euler);
        node.SetLocalScale(scale);
        return node;
    };
    addPicture({0, 0, 5}, {}, {7, 6, 1});  // a felt under everything
    Node& card = addPicture({-2, 1, 0}, {0, 0, 25}, {1, 1, 1});
    Node& flipping = addPicture({3, -1, 0}, {0, 40, 0}, {1, 1, 1});
    addPicture({-1, 0.5f, 0}, {0, 0, -10}, {1, 1, 1});  // over the card: covers part of it
    // A translucent shadow under an opaque card turned a little, and a card beside it that
    // covers part of its rim.
    Sprite& shadow = AddSprite({-3, -2.5f, 0}, {1, 0.8f, 0.2f, 0.3f}, 0, "sprites/grad");
    shadow.GetNode().SetLocalScale({1.25f, 1.25f, 1});
    AddSprite({-3, -2.5f, 0}, {1, 1, 1, 1}).GetNode().SetLocalEulerAngles({0, 0, 8});
    AddSprite({-1.9f, -2.6f, 0}, {0.9f, 0.9f, 1, 1}).GetNode().SetLocalEulerAngles({0, 0, -5});
    Node* extra = nullptr;
    Sprite& bar = AddSprite({2, 3.5f, 0}, {1, 0.5f, 0, 1});
    bar.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    Node& mask = engine_.Root().CreateChild("mask");
    mask.SetLocalPosition({2, 3.5f, 0});
    mask.AddComponent<SpriteMask>().SetSize({2, 2});
    UiSystem& ui = engine_.Root().AddComponent<UiSystem>();
    app_->SetUi(&ui);
    RectNode& canvas = ui.CreateScreenCanvas(engine_.Root(), "Overlay", {.referenceSize = {400, 300}});
    RectNode& panel = RectNode::Create(canvas, "Panel", RectLayout::Fixed({0.2f, 0.2f}, {37, 23}));
    Image& panelImage = panel.AddComponent<Image>();
    panelImage.SetSpritePath("sprites/grad");
    // A spot over the panel's corner: redrawing it cuts through the scaled panel.
    RectNode& spot = RectNode::Create(panel, "Spot", RectLayout::Fixed({0.0f, 0.0f}, {7, 5}));
    Image& spotImage = spot.AddComponent<Image>();
    RectNode& label = RectNode::Create(canvas, "Label", RectLayout::Fixed({0.5f, 0.0f}, {120, 40}, {0, 30}));
    Text& text = label.AddComponent<Text>("12");
    text.SetFontSize(26);
    text.SetAlignment(TextAlignX::Center, TextAlignY::Middle);
    ASSERT_TRUE(app_->RunFrame(engine_));
    EXPECT_EQ(app_->LastFrameDrawing(), FrameDamage::Result::Full);

    const std::uint64_t presented = app_->FramesPresented();
    ASSERT_TRUE(app_->RunFrame(engine_));
    EXPECT_EQ(app_->LastFrameDrawing(), FrameDamage::Result::None);
    EXPECT_EQ(app_->FramesPresented(), presented);

    const fs::path shown = dir_ / "shown.png";
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"a card moves", [&] { card.SetLocalPosition({-1.7f, 1.2f, 0}); }},
        {"a card turns", [&] { card.SetLocalEulerAngles({0, 0, 31}); }},
        {"a card flips on", [&] { flipping.SetLocalEulerAngles({0, 75, 0}); }},
        {"the mask slides", [&] { mask.SetLocalPosition({1.3f, 3.5f, 0}); }},
        {"a sprite fades", [&] { bar.SetColor({1, 0.5f, 0, 0.4f}); }},
        {"a label changes its text", [&] { text.SetText("9"); }},
        {"a UI image moves", [&] { panel.SetAnchoredPosition({3.5f, -2.25f}); }},
        {"a spot over part of a scaled UI image changes", [&] { spotImage.SetColor({0.2f, 0.9f, 0.4f, 0.8f}); }},
        {"a sprite comes", [&] { extra = &AddSprite({1, -3, 0}, {0.3f, 1, 0.3f, 1}, 0, "sprites/grad").GetNode(); }},
        {"a sprite goes", [&] { extra->SetActive(false); }},
    };
    // Pixels where what the window shows differs from a full redraw (which Shoot makes).
    const auto differingFromFullRedraw = [&]() -> int {
        std::string error;
        if (!app_->SaveShownPicture(shown, &error)) {
            ADD_FAILURE() << error;
            return -1;
        }
        Shoot();
        SDL_Surface* loaded = IMG_Load(shown.c_str());
        if (loaded == nullptr) return -1;
        SDL_Surface* partial = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        int differing = 0;
        for (int y = 0; y < kHeight; ++y) {
            const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(partial->pixels) + y * partial->pitch);
            const auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels_->pixels) + y * pixels_->pitch);
            for (int x = 0; x < kWidth; ++x) differing += a[x] != b[x] ? 1 : 0;
        }
        SDL_FreeSurface(partial);
        return differing;
    };
    for (const Change& c : changes) {
        c.apply();
        ASSERT_TRUE(app_->RunFrame(engine_));
        EXPECT_EQ(app_->LastFrameDrawing(), FrameDamage::Result::Partial) << c.what;
        EXPECT_EQ(differingFromFullRedraw(), 0) << c.what;
    }
    // The mask creeping as a timer's does, by parts of a pixel and by a few: whether a frame
    // redraws a sliver or nothing at all, the window shows what a full redraw paints.
    int drawn = 0;
    for (const float step : {0.002f, 0.003f, 0.004f, 0.011f, 0.002f, 0.025f, 0.001f, 0.06f, 0.004f, 0.2f}) {
        const Vec3 at = mask.LocalPosition();
        mask.SetLocalPosition({at.x - step, at.y, 0});
        ASSERT_TRUE(app_->RunFrame(engine_));
        EXPECT_NE(app_->LastFrameDrawing(), FrameDamage::Result::Full) << step;
        drawn += app_->LastFrameDrawing() == FrameDamage::Result::Partial ? 1 : 0;
        EXPECT_EQ(differingFromFullRedraw(), 0) << step;
    }
    EXPECT_GT(drawn, 2);
    EXPECT_LT(drawn, 10);  // the slides by part of a pixel drew nothing
    // A fade step too small to change a channel's 8 bits changes no pixel: nothing is drawn.
    bar.SetColor({1, 0.5f, 0, 0.4f + 0.0005f});
    ASSERT_TRUE(app_->RunFrame(engine_));
    EXPECT_EQ(app_->LastFrameDrawing(), FrameDamage::Result::None);
    // The shadow glowing frame after frame (each frame then knows the last one's covered part).
    for (const float alpha : {0.4f, 0.55f, 0.7f, 0.85f}) {
        shadow.SetColor({1, 0.8f, 0.2f, alpha});
        ASSERT_TRUE(app_->RunFrame(engine_));
        EXPECT_EQ(app_->LastFrameDrawing(), FrameDamage::Result::Partial) << alpha;
    }
    EXPECT_EQ(differingFromFullRedraw(), 0) << "the shadow glowing";
    app_->SetUi(nullptr);
}

TEST_F(SdlAppTest, ScrollPagesClipTheirContentAndDisabledControlsLookDimmed) {
    UiSystem& ui = engine_.Root().AddComponent<UiSystem>();
    app_->SetUi(&ui);
    RectNode& canvas = ui.CreateScreenCanvas(engine_.Root(), "Overlay", {.referenceSize = {400, 300}});
    RectNode& view = RectNode::Create(canvas, "View", RectLayout::Fixed({0.5f, 0.5f}, {100, 100}));
    view.AddComponent<ScrollPage>();
    RectNode::Create(view, "Row", RectLayout::Fixed({0.5f, 0.5f}, {300, 20})).AddComponent<Image>();
    RectNode& off = RectNode::Create(canvas, "Off", RectLayout::Fixed({0.0f, 0.0f}, {40, 40}, {30, 30}));
    off.AddComponent<Image>();
    off.AddComponent<Button>().SetInteractable(false);
    ASSERT_TRUE(app_->RunFrame(engine_));
    Shoot();
    EXPECT_GT(At(200 + 45, 150).r, 240);  // inside the page
    EXPECT_EQ(LitPixels(255, 130, 400, 170), 0);  // the row's part outside it
    EXPECT_EQ(LitPixels(0, 130, 145, 170), 0);
    // White x the disabled tint (0.78, alpha 0.5) over black.
    EXPECT_NEAR(At(30, 30).r, 0.78 * 0.5 * 255, 4);
    app_->SetUi(nullptr);
}

TEST_F(SdlAppTest, PointerEventsReachTheEngineFlippedAndOneAtATime) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = 0;
    e.button.x = 100;
    e.button.y = 50;
    app_->HandleEvent(engine_, e);
    engine_.Step(0.016f);
    EXPECT_TRUE(engine_.GetInput().PointerDown());
    EXPECT_EQ(engine_.GetInput().PointerPosition(), Vec2(100, 250));

    e.type = SDL_MOUSEBUTTONUP;
    app_->HandleEvent(engine_, e);
    engine_.Step(0.016f);
    EXPECT_TRUE(engine_.GetInput().PointerUp());

    // A touch (normalised), and a second finger meanwhile, which is not the pointer.
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 7;
    f.tfinger.x = 0.25f;
    f.tfinger.y = 0.5f;
    app_->HandleEvent(engine_, f);
    f.tfinger.fingerId = 8;
    f.tfinger.x = 0.9f;
    app_->HandleEvent(engine_, f);
    engine_.Step(0.016f);
    EXPECT_TRUE(engine_.GetInput().PointerDown());
    EXPECT_EQ(engine_.GetInput().PointerPosition(), Vec2(100, 150));
    f.type = SDL_FINGERUP;
    app_->HandleEvent(engine_, f);  // the second finger lifts: nothing
    engine_.Step(0.016f);
    EXPECT_TRUE(engine_.GetInput().PointerHeld());
    f.tfinger.fingerId = 7;
    app_->HandleEvent(engine_, f);
    engine_.Step(0.016f);
    EXPECT_TRUE(engine_.GetInput().PointerUp());

    // Mouse events SDL makes up from touches are not a second pointer.
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.which = SDL_TOUCH_MOUSEID;
    app_->HandleEvent(engine_, e);
    engine_.Step(0.016f);
    EXPECT_FALSE(engine_.GetInput().PointerDown());
}

// A frame that follows the loop's wait takes what is queued without asking the display again:
// an event queued between two paced frames still reaches the second.
TEST_F(SdlAppTest, EventsQueuedBetweenPacedFramesReachTheNextFrame) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(app_->RunFrame(engine_));  // paced: each ends in a wait
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 50;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    ASSERT_TRUE(app_->RunFrame(engine_));
    EXPECT_TRUE(engine_.GetInput().PointerDown());
    EXPECT_EQ(engine_.GetInput().PointerPosition(), Vec2(100, 250));
    e.type = SDL_MOUSEBUTTONUP;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    ASSERT_TRUE(app_->RunFrame(engine_));
    EXPECT_TRUE(engine_.GetInput().PointerUp());
}

TEST_F(SdlAppTest, EscapeIsTheBackKeyAndOtherKeysGoByNameUnlessAFieldIsBeingEdited) {
    int backs = 0;
    app_->SetBackKeyHandler([&] { ++backs; });
    std::vector<std::string> keys;
    app_->SetKeyHandler([&](std::string_view name, bool ctrl) { keys.push_back(std::string(name) + (ctrl ? "+ctrl" : "")); });
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_ESCAPE;
    app_->HandleEvent(engine_, k);
    k.key.repeat = 1;  // held down: still one press
    app_->HandleEvent(engine_, k);
    EXPECT_EQ(backs, 1);
    k.key.repeat = 0;
    k.key.keysym.sym = SDLK_SPACE;
    app_->HandleEvent(engine_, k);
    k.key.keysym.sym = SDLK_z;
    k.key.keysym.mod = KMOD_LCTRL;
    app_->HandleEvent(engine_, k);
    k.key.repeat = 1;
    app_->HandleEvent(engine_, k);
    k.key.keysym.mod = KMOD_NONE;
    EXPECT_EQ(keys, (std::vector<std::string>{"Space", "Z+ctrl"}));

    UiSystem& ui = engine_.Root().AddComponent<UiSystem>();
    app_->SetUi(&ui);
    RectNode& canvas = ui.CreateScreenCanvas(engine_.Root(), "Overlay", {.referenceSize = {400, 300}});
    TextInput& field = RectNode::Create(canvas, "Name", RectLayout::Fixed({0.5f, 0.5f}, {200, 40}))
                           .AddComponent<TextInput>();
    engine_.Step(0.016f);
    field.Focus();
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    SDL_strlcpy(t.text.text, "Ann", sizeof(t.text.text));
    app_->HandleEvent(engine_, t);
    k.key.repeat = 0;
    k.key.keysym.sym = SDLK_BACKSPACE;
    app_->HandleEvent(engine_, k);
    EXPECT_EQ(field.GetText(), "An");
    k.key.keysym.sym = SDLK_ESCAPE;
    app_->HandleEvent(engine_, k);
    EXPECT_EQ(backs, 1);  // ended the edit instead
    EXPECT_EQ(keys.size(), 2u);  // the field's keys were its own
    EXPECT_FALSE(field.IsFocused());
    app_->SetUi(nullptr);
}

TEST_F(SdlAppTest, TheFocusedFieldShowsACaretAfterItsText) {
    UiSystem& ui = engine_.Root().AddComponent<UiSystem>();
    app_->SetUi(&ui);
    RectNode& canvas = ui.CreateScreenCanvas(engine_.Root(), "Overlay", {.referenceSize = {400, 300}});
    RectNode& fieldNode = RectNode::Create(canvas, "Name", RectLayout::Fixed({0.0f, 0.0f}, {200, 40}, {150, 150}));
    TextInput& field = fieldNode.AddComponent<TextInput>();
    Text& label = RectNode::Create(fieldNode, "Label", RectLayout::Fill()).AddComponent<Text>();
    label.SetFontSize(24);
    field.SetLabel(&label);
    ASSERT_TRUE(app_->RunFrame(engine_));
    Shoot();
    EXPECT_EQ(LitPixels(0, 0, kWidth, kHeight), 0);  // not focused: no caret

    field.Focus();
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    SDL_strlcpy(t.text.text, "Ann", sizeof(t.text.text));
    app_->HandleEvent(engine_, t);
    ASSERT_TRUE(app_->RunFrame(engine_));
    Shoot();
    const int end = 50 + label.Lines()[0].width;  // the field's left edge is at x 50
    EXPECT_GE(LitPixels(end, 140, end + 4, 160), 20);      // the caret: 20 rows lit
    EXPECT_EQ(LitPixels(end + 6, 130, end + 40, 170), 0);  // nothing after it
    EXPECT_GT(LitPixels(50, 135, end, 165), 40);           // the text before it

    EXPECT_TRUE(SdlApp::CaretVisible(0.2));
    EXPECT_FALSE(SdlApp::CaretVisible(0.7));
    EXPECT_TRUE(SdlApp::CaretVisible(1.2));
    app_->SetUi(nullptr);
}

TEST_F(SdlAppTest, MinimiseRestoreAndQuitDeliverTheLifecycle) {
    Lifecycle& life = engine_.Root().AddComponent<Lifecycle>();
    ASSERT_TRUE(app_->RunFrame(engine_));  // created
    SDL_Event w{};
    w.type = SDL_WINDOWEVENT;
    w.window.event = SDL_WINDOWEVENT_MINIMIZED;
    app_->HandleEvent(engine_, w);
    EXPECT_TRUE(engine_.InBackground());
    const auto frames = app_->FramesPresented();
    EXPECT_TRUE(app_->RunFrame(engine_));
    EXPECT_EQ(app_->FramesPresented(), frames);  // no frame runs in the background
    w.window.event = SDL_WINDOWEVENT_RESTORED;
    app_->HandleEvent(engine_, w);
    EXPECT_FALSE(engine_.InBackground());
    EXPECT_EQ(life.background, 1);
    EXPECT_EQ(life.returned, 1);

    SDL_Event q{};
    q.type = SDL_QUIT;
    SDL_PushEvent(&q);
    EXPECT_FALSE(app_->RunFrame(engine_));
    EXPECT_TRUE(engine_.InBackground());  // quitting saves like leaving
    EXPECT_EQ(life.background, 2);
}

// Leaving the game on the desktop quits the program (the escape window's "Yes", the menu's Quit),
// asked by a button's handler in the middle of a frame: the frame ends there and the game still
// goes to the background first, so it is saved like closing the window.
class QuitsOnUpdate : public Component {
public:
    explicit QuitsOnUpdate(SdlApp& app) : Component(FrameSteps::Update), app_(app) {}
    bool armed = false;

protected:
    void Update() override {
        if (armed) app_.RequestQuit();
    }

private:
    SdlApp& app_;
};

TEST_F(SdlAppTest, AQuitAskedDuringAFrameSavesLikeClosingTheWindow) {
    Lifecycle& life = engine_.Root().AddComponent<Lifecycle>();
    QuitsOnUpdate& leaver = engine_.Root().AddComponent<QuitsOnUpdate>(*app_);
    ASSERT_TRUE(app_->RunFrame(engine_));
    leaver.armed = true;
    EXPECT_FALSE(app_->RunFrame(engine_));
    EXPECT_TRUE(app_->QuitRequested());
    EXPECT_TRUE(engine_.InBackground());
    EXPECT_EQ(life.background, 1);
    EXPECT_EQ(life.returned, 0);
}

TEST_F(SdlAppTest, FramesAreTimedAndTheToastIsDrawnThenFades) {
    EXPECT_GE(app_->TimeToFirstFrame(), 0.0);
    NoticeToast toast;
    app_->SetToast(&toast);
    toast.Show("Game Progress Saved", ToastLength::Short);
    ASSERT_TRUE(app_->RunFrame(engine_));
    EXPECT_GE(app_->Stats().Count(), 2u);
    EXPECT_GT(app_->Stats().Mean(), 0.0);
    SDL_Delay(300);  // past the fade-in
    Shoot();
    EXPECT_GT(LitPixels(100, 10, 300, 80), 50);  // bottom centre
    EXPECT_EQ(LitPixels(0, 150, kWidth, kHeight), 0);

    struct Case {
        double elapsed;
        float alpha;
    };
    for (const Case c : {Case{0.0, 0.0f}, Case{0.075, 0.5f}, Case{1.0, 1.0f}, Case{1.8, 0.5f}, Case{2.0, 0.0f},
                         Case{5.0, 0.0f}}) {
        EXPECT_NEAR(SdlApp::NoticeAlpha(c.elapsed, 2.0f), c.alpha, 1e-4) << c.elapsed;
    }
    app_->SetToast(nullptr);
}

TEST_F(SdlAppTest, AWindowOnTheOffscreenDriverDrawsInSoftware) {
    app_.reset();
    // The software renderer onto the window's own pixels, as on a machine without GL (a GL
    // driver, where there is one, keeps allocations the leak checker would report).
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    SdlAppOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.assetsFolder = dir_;
    std::string error;
    app_ = SdlApp::Create(options, &error);
    ASSERT_NE(app_, nullptr) << error;
    EXPECT_FALSE(app_->IsOffscreen());
    AddSprite({0, 0, 0}, {1, 0, 0, 1});
    ASSERT_TRUE(app_->RunFrame(engine_));
    EXPECT_EQ(app_->FramesPresented(), 1u);
    Shoot();
    EXPECT_GT(At(200, 150).r, 240);
    unsetenv("SDL_RENDER_DRIVER");
    unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
}

TEST(SdlAppRenderNodeTest, AGpuIsARenderNodeInTheFolder) {
    const fs::path dir = fs::temp_directory_path() / ("tolvar_dri_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    EXPECT_FALSE(SdlApp::HasRenderNode(dir / "missing"));
    EXPECT_FALSE(SdlApp::HasRenderNode(dir));
    std::ofstream(dir / "card0").put('x');  // a display controller alone renders nothing
    EXPECT_FALSE(SdlApp::HasRenderNode(dir));
    std::ofstream(dir / "renderD128").put('x');
    EXPECT_TRUE(SdlApp::HasRenderNode(dir));
    fs::remove_all(dir);
}

TEST_F(SdlAppTest, OnlyOneAppAtATimeAndMissingSpritesDrawNothing) {
    std::string error;
    EXPECT_EQ(SdlApp::Create({}, &error), nullptr);
    EXPECT_FALSE(error.empty());

    Sprite& sprite = AddSprite({0, 0, 0}, {1, 1, 1, 1});
    SpriteImage image = sprite.Image();
    image.texture = "sprites/none";
    sprite.SetImage(image);
    Shoot();
    EXPECT_EQ(LitPixels(0, 0, kWidth, kHeight), 0);
    EXPECT_FALSE(app_->Textures().Describe("sprites/none").has_value());
    const auto white = app_->Textures().Describe("sprites/white");
    ASSERT_TRUE(white.has_value());
    EXPECT_EQ(white->width, 64);
    EXPECT_NE(white->textureHandle, 0u);
}

}  // namespace
}  // namespace tolvar
