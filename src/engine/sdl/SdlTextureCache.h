#pragma once
// The sprite textures of one renderer, loaded once per resource path (PNG or JPEG through the
// resources' lookup) and kept until the cache goes. A path that fails to load is remembered as
// missing and logged once, so a missing asset costs one lookup, not a disk search per frame.
//
// A handle is the texture's slot + 1 (0 is "none"); the resource loader may store it in
// SpriteImage::textureHandle so drawing skips the lookup by path. Looking up by path never
// allocates once the path is known (the map takes string views).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Sprite.h"
#include "engine/io/Resources.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace tolvar {

struct SdlTexture {
    SDL_Texture* texture = nullptr;  // null: the path did not load
    int width = 0;
    int height = 0;
};

class SdlTextureCache {
public:
    // Resources may be absent (no assets folder): every sprite is then missing.
    SdlTextureCache(SDL_Renderer* renderer, std::optional<Resources> resources);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Loads on first use; 0 when the path does not name a loadable image.
    std::uint32_t Handle(std::string_view resourcePath);
    // The texture of a handle (null texture for 0 or a failed load).
    const SdlTexture& Get(std::uint32_t handle) const;
    // By the image's handle when it has one, else by its path.
    const SdlTexture& ForImage(const SpriteImage& image);
    const SdlTexture& ForPath(std::string_view resourcePath) { return Get(Handle(resourcePath)); }

    // A whole-texture SpriteImage of the file (size filled in, handle set), or nullopt when it
    // does not load: what a resource loader needs to make sprites from paths.
    std::optional<SpriteImage> Describe(std::string_view resourcePath);

    // Adds (or replaces) a texture under a path from pixels in memory; takes the surface's
    // pixels, not the surface. For pictures made at run time.
    std::uint32_t AddSurface(std::string_view resourcePath, SDL_Surface* surface);

    std::size_t LoadedCount() const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::uint32_t Insert(std::string_view resourcePath, SdlTexture texture);

    SDL_Renderer* renderer_;
    std::optional<Resources> resources_;
    std::vector<SdlTexture> textures_;
    std::unordered_map<std::string, std::uint32_t, Hash, std::equal_to<>> byPath_;  // value 0: missing
    SdlTexture none_;
};

}  // namespace tolvar
