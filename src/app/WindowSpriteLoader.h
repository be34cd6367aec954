#pragma once
// The window's resource loader for sprites: gives every sprite the table sets by path the real
// texture region and a pixels-per-unit that keeps the size the scene asked for. The scene states
// sizes in logical pixels at 100 per unit (a card face is 180 x 250) while the generated art is
// drawn larger for crisp scaling (360 x 500); the backend reads regions in real texture pixels,
// so a logical region would show only part of the picture.
//
// It runs as the engine's tween driver: it advances the tween engine, then resolves whatever a
// component or a tween callback set during the frame, right before the frame is drawn. An
// update step placed last in the order was the alternative; it misses images set by tween
// callbacks (a card turned at the end of its flight) and shows them wrong for one frame.
//
// A quiet frame compares one count: the pass runs only after some sprite was given an image,
// and then a resolved image (it carries its texture handle) is not looked up again. Art that does not
// exist empties the image, so it is neither drawn nor asked for again.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/DestroyListener.h"
#include "engine/core/Math.h"
#include "engine/core/Sprite.h"
#include "engine/core/TweenDriver.h"

namespace tolvar {

class Card;
class Engine;
class Node;
class TweenEngine;

class WindowSpriteLoader final : public TweenDriver, private DestroyListener {
public:
    // A whole-texture image of a resource path (real pixel size, handle set), or nullopt.
    using Describe = std::function<std::optional<SpriteImage>(std::string_view path)>;

    WindowSpriteLoader(TweenEngine& tweens, Describe describe);
    ~WindowSpriteLoader() override;
    WindowSpriteLoader(const WindowSpriteLoader&) = delete;
    WindowSpriteLoader& operator=(const WindowSpriteLoader&) = delete;

    // Becomes the engine's tween driver in place of the tween engine (attach that first, so it
    // also hears of destroyed nodes).
    void AttachTo(Engine& engine);
    void Detach();

    // Collects every sprite and card object under `root`, inactive ones included. Call once
    // the scene is built (again after adding more).
    void Scan(const Node& root);
    // Resolves every collected image that is not resolved yet, once some sprite was given an
    // image since the last time (a card's looks are set along with its sprites).
    void ResolveAll();

    // In place: the real region of the image's texture, sized to the world
    // size the image had. False, and the image emptied, when there is no such art. Resolved
    // and empty images are left alone.
    bool Resolve(SpriteImage& image) const;
    // A resolved image of `path` drawn `worldSize` units wide (its height by the art's aspect);
    // empty when the art is missing.
    SpriteImage Image(std::string_view path, float worldWidth) const;
    // A horizontal strip from the middle of `path`, `worldSize` large: a bar coloured like the
    // art's centre, for bars that have no art of their own.
    SpriteImage Strip(std::string_view path, Vec2 worldSize) const;

    void Advance(float frameDeltaTime) override;
    // The tween engine's deadlines: without them the loop would think a tween always plays.
    float SecondsToNextChange() const override;
    float SecondsToNextEvent() const override;

    std::size_t SpriteCount() const { return sprites_.size(); }
    // The resolved images of what was collected under `under`, in the order a screen needs
    // them: every sprite's image in tree order, then the cards' backs, then their faces.
    void ForEachImage(const Node& under, const std::function<void(const SpriteImage&)>& visit) const;

private:
    void OnComponentDestroyed(Component& component) override;

    TweenEngine& tweens_;
    Describe describe_;
    Engine* engine_ = nullptr;
    std::vector<Sprite*> sprites_;
    std::vector<Card*> cards_;
    std::uint64_t resolvedAt_ = 0;  // Sprite::ImagesSet() after the last pass
};

}  // namespace tolvar
