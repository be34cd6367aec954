/*
 * Gathers the sprites and cards of a node tree and swaps the path-and-logical-size images they
 * hold for real texture regions that cover the same world size. Scan fills two pointer lists,
 * ResolveAll walks them, and Resolve does the work for a single image. Advance runs the tweens
 * first and then ResolveAll, so an image set by a tween callback is resolved in the same frame.
 * Sprite::ImagesSet() is the shared sign of new work, compared with the count stored after the
 * last pass. Destroy notifications from the attached engine keep the lists free of dead pointers.
 */
#include "app/WindowSpriteLoader.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/TweenEngine.h"
#include "table/Card.h"

namespace tolvar {

namespace {

// Appends in tree order, a node's own components before its children, so the caller clears the
// lists first. A component already marked destroyed is left out, and no pointer to it is kept.
void Collect(const Node& node, std::vector<Sprite*>& sprites, std::vector<Card*>& cards) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component& c = node.ComponentAt(i);
        if (c.IsDestroyed()) continue;
        if (auto* sprite = dynamic_cast<Sprite*>(&c)) sprites.push_back(sprite);
        if (auto* card = dynamic_cast<Card*>(&c)) cards.push_back(card);
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), sprites, cards);
}

// Two kinds of image need no work: one that carries a texture handle, and an empty one, which is
// also what Resolve leaves behind when the art is missing.
bool NeedsResolving(const SpriteImage& image) { return image.textureHandle == 0 && !image.Empty(); }

// Walks up the parents; a node counts as being under itself.
bool IsUnder(const Node& node, const Node& root) {
    for (const Node* n = &node; n != nullptr; n = n->Parent()) {
        if (n == &root) return true;
    }
    return false;
}

}  // namespace

WindowSpriteLoader::WindowSpriteLoader(TweenEngine& tweens, Describe describe)
    : tweens_(tweens), describe_(std::move(describe)) {}

WindowSpriteLoader::~WindowSpriteLoader() { Detach(); }

void WindowSpriteLoader::AttachTo(Engine& engine) {
    // Attaching again, even to the same engine, first undoes the earlier registration, so the
    // destroy listener is not added twice.
    Detach();
    engine_ = &engine;
    engine.SetTweenDriver(this);
    engine.AddDestroyListener(*this);
}

void WindowSpriteLoader::Detach() {
    if (engine_ == nullptr) return;
    // The tween engine gets its place back only if this loader is still the driver; a driver
    // installed later by someone else stays. The engine must still be alive here, which matters
    // because the destructor calls this too.
    if (engine_->GetTweenDriver() == this) engine_->SetTweenDriver(&tweens_);
    engine_->RemoveDestroyListener(*this);
    engine_ = nullptr;
}

void WindowSpriteLoader::Scan(const Node& root) {
    sprites_.clear();
    cards_.clear();
    Collect(root, sprites_, cards_);
    // Any value other than the current count forces the pass below. The count is unsigned, so at 0
    // this wraps to the largest value and still differs.
    resolvedAt_ = Sprite::ImagesSet() - 1;  // these may hold images never looked at
    ResolveAll();
}

void WindowSpriteLoader::ResolveAll() {
    // No sprite was given an image since the last pass: all they hold is resolved. A card's
    // looks are set when it is dressed, along with its sprites, so they wait for the same sign.
    if (resolvedAt_ == Sprite::ImagesSet()) return;
    for (Sprite* sprite : sprites_) {
        if (!NeedsResolving(sprite->Image())) continue;
        SpriteImage image = sprite->Image();
        Resolve(image);
        // The copy goes back whether or not art was found: an emptied image must replace the old
        // one too, or it would be looked up again on later passes.
        sprite->SetImage(std::move(image));
    }
    // The cards keep the looks they switch between; resolving them too means a turn or a
    // shadow change sets an image that is already right.
    for (Card* card : cards_) {
        for (SpriteImage* image : {&card->cardFront, &card->cardBack, &card->shadow_black, &card->shadow_green,
                                   &card->shadow_red, &card->shadow_gold}) {
            if (NeedsResolving(*image)) Resolve(*image);
        }
    }
    resolvedAt_ = Sprite::ImagesSet();  // its own SetImage calls included
}

bool WindowSpriteLoader::Resolve(SpriteImage& image) const {
    if (!NeedsResolving(image)) return true;
    // The size has to be read before the region changes, since it follows from the old width,
    // height and pixels per unit. A 180 x 250 face at 100 per unit is 1.8 wide; with art 360 wide
    // the new value is 360 / 1.8 = 200, and 500 / 200 keeps the height at 2.5.
    const Vec2 size = image.WorldSize();
    std::optional<SpriteImage> art = describe_(image.texture);
    if (!art || art->width <= 0 || size.x <= 0.0f) {
        image.width = 0;
        image.height = 0;
        return false;
    }
    image.texture = std::move(art->texture);
    image.x = 0;
    image.y = 0;
    image.width = art->width;
    image.height = art->height;
    image.pixelsPerUnit = static_cast<float>(art->width) / size.x;
    image.textureHandle = art->textureHandle;
    return true;
}

SpriteImage WindowSpriteLoader::Image(std::string_view path, float worldWidth) const {
    std::optional<SpriteImage> art = describe_(path);
    // A zero width on either side would give a useless scale or a division by zero, so the result
    // is an empty image.
    if (!art || art->width <= 0 || worldWidth <= 0.0f) return {};
    art->pixelsPerUnit = static_cast<float>(art->width) / worldWidth;
    return std::move(*art);
}

SpriteImage WindowSpriteLoader::Strip(std::string_view path, Vec2 worldSize) const {
    std::optional<SpriteImage> art = describe_(path);
    if (!art || art->width <= 0 || worldSize.x <= 0.0f || worldSize.y <= 0.0f) return {};
    const float ppu = static_cast<float>(art->width) / worldSize.x;
    // Rounds to the nearest pixel row and stays between one row and the full art. For art of 400 x
    // 100 and a strip of 2 x 0.2 units, ppu is 200, the height 40 and the top row (100 - 40) / 2 =
    // 30.
    const int height = std::clamp(static_cast<int>(worldSize.y * ppu + 0.5f), 1, art->height);
    art->y = (art->height - height) / 2;
    art->height = height;
    art->pixelsPerUnit = ppu;
    return std::move(*art);
}

void WindowSpriteLoader::ForEachImage(const Node& under, const std::function<void(const SpriteImage&)>& visit) const {
    for (const Sprite* sprite : sprites_) {
        if (IsUnder(sprite->GetNode(), under)) visit(sprite->Image());
    }
    // Two passes over the cards, so that all the backs come before the first face.
    for (const bool faces : {false, true}) {
        for (const Card* card : cards_) {
            if (IsUnder(card->GetNode(), under)) visit(faces ? card->cardFront : card->cardBack);
        }
    }
}

void WindowSpriteLoader::Advance(float frameDeltaTime) {
    tweens_.Advance(frameDeltaTime);
    ResolveAll();
}

float WindowSpriteLoader::SecondsToNextChange() const { return tweens_.SecondsToNextChange(); }

float WindowSpriteLoader::SecondsToNextEvent() const { return tweens_.SecondsToNextEvent(); }

void WindowSpriteLoader::OnComponentDestroyed(Component& component) {
    // Compares addresses and never looks inside the component, which is on its way out. A
    // component of another type matches nothing.
    std::erase(sprites_, &component);
    std::erase(cards_, &component);
}

}  // namespace tolvar
