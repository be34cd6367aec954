#pragma once
// The sprite textures of one renderer, loaded once per resource path (PNG or JPEG through the
// resources' lookup) and kept until the cache goes. A path that fails to load is remembered as
// missing and logged once, so a missing asset costs one lookup, not a disk search per frame.
//
// A handle is the texture's slot + 1 (0 is "none"); the resource loader may store it in
// SpriteImage::textureHandle so drawing skips the lookup by path. Looking up by path never
// allocates once the path is known (the map takes string views).
//
// On the software renderer every texture is made streaming (ARGB8888) and gets a
// SoftwareTexture, so SoftwareRaster can read its pixels in place; other renderers keep static
// textures in whatever format SDL picks.
//
// On the software renderer a PNG is decoded when it is first drawn, not when it is described
// (its size comes from the file's header), so art that is never shown is never held and the
// first frame waits only for what it shows; a picture the raster only samples smaller is then
// held at the size shown (SoftwareTexture), and decoded again should it be shown larger. Art a
// screen is about to draw can be decoded ahead on worker threads (DecodeAhead), so its first
// frame only turns the decoded pixels into textures.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Sprite.h"
#include "engine/io/Resources.h"
#include "engine/sdl/SdlDecodeQueue.h"
#include "engine/sdl/SdlScaledCopies.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace tolvar {

class SoftwareTexture;

struct SdlTexture {
    SDL_Texture* texture = nullptr;  // null: the path did not load
    int width = 0;
    int height = 0;
    SoftwareTexture* software = nullptr;  // on the software renderer only; owned by the cache
};

class SdlTextureCache {
public:
    // Resources may be absent (no assets folder): every sprite is then missing. `ahead`, when
    // given, holds files already being decoded (made by MakeDecodeQueue): DecodeAhead takes them
    // from it; on a renderer other than the software one it is let go.
    SdlTextureCache(SDL_Renderer* renderer, std::optional<Resources> resources,
                    std::unique_ptr<SdlDecodeQueue> ahead = nullptr);
    static std::unique_ptr<SdlDecodeQueue> MakeDecodeQueue();
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Loads on first use; 0 when the path does not name a loadable image.
    std::uint32_t Handle(std::string_view resourcePath);
    // The texture of a handle (null texture for 0 or a failed load).
    const SdlTexture& Get(std::uint32_t handle) const;
    // By the image's handle when it has one, else by its path.
    const SdlTexture& ForImage(const SpriteImage& image);
    // ForImage by a handle read from the image earlier: the image is read only without one.
    const SdlTexture& ForImage(std::uint32_t handle, const SpriteImage& image) {
        return handle != 0 && handle <= textures_.size() ? Ready(handle) : ForPath(image.texture);
    }
    const SdlTexture& ForPath(std::string_view resourcePath) { return Ready(Handle(resourcePath)); }
    // The same for a picture SDL draws itself (UI images): held whole from then on.
    const SdlTexture& ForSdlImage(const SpriteImage& image) { return KeptWhole(ForImage(image)); }
    const SdlTexture& ForSdlPath(std::string_view resourcePath) { return KeptWhole(ForPath(resourcePath)); }

    // A whole-texture SpriteImage of the file (size filled in, handle set), or nullopt when it
    // does not load: what a resource loader needs to make sprites from paths.
    std::optional<SpriteImage> Describe(std::string_view resourcePath);

    // Starts decoding a described picture on a worker thread, if it still waits to be decoded;
    // its first draw then takes the result (waiting for it if need be). Nothing on other renderers,
    // which decode when they describe.
    void DecodeAhead(std::uint32_t handle);
    // Lets go of the files queued before the cache was made (`ahead`) that DecodeAhead has not
    // asked for: guessed, and not needed after all.
    void DropUnclaimedAhead();

    // On the software renderer, the part `src` of one of these textures scaled to width x height
    // (SdlScaledCopies), for SDL to copy unscaled; null elsewhere or where SDL must scale it.
    SDL_Texture* ScaledCopy(SDL_Texture* texture, const SDL_Rect& src, int width, int height) {
        return software_ ? scaled_.Get(texture, src, width, height) : nullptr;
    }

    // Adds (or replaces) a texture under a path from pixels in memory; takes the surface's
    // pixels, not the surface. For pictures made at run time.
    std::uint32_t AddSurface(std::string_view resourcePath, SDL_Surface* surface);

    // Textures decoded and held (one described but not drawn yet is not).
    std::size_t LoadedCount() const;
    bool Software() const { return software_; }
    // Bytes the software copies (halved copies, kept copies, scaled copies) hold beside the textures.
    std::size_t SoftwareBytes() const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::uint32_t Insert(std::string_view resourcePath, SdlTexture texture);
    // The texture of a handle, decoded first if it waits for that.
    const SdlTexture& Ready(std::uint32_t handle);
    const SdlTexture& KeptWhole(const SdlTexture& texture);
    // The file decoded into a texture of its own (null, logged, when it does not load).
    SDL_Texture* Decode(const std::filesystem::path& file, int& width, int& height);
    // A pending slot's texture from what its worker decoded.
    const SdlTexture& TakeDecoded(std::size_t slot);
    // A 1 x 1 texture in place of a picture held elsewhere (or not held).
    SDL_Texture* StandIn();
    // Swaps a slot's SDL texture for the whole picture again or a 1 x 1 stand-in.
    SDL_Texture* Remake(std::size_t slot, bool whole);
    // The texture of the surface (streaming ARGB8888 on the software renderer), or null.
    SDL_Texture* MakeTexture(SDL_Surface* surface);

    SDL_Renderer* renderer_;
    std::optional<Resources> resources_;
    bool software_ = false;
    std::vector<SdlTexture> textures_;
    std::vector<std::unique_ptr<SoftwareTexture>> softwareTextures_;  // parallel to textures_
    struct Source {
        std::filesystem::path file;  // empty: made from pixels in memory
        bool pending = false;        // described, not decoded yet
        std::size_t ticket = 0;      // decoding ahead (SdlDecodeQueue), 0 when not
    };
    std::vector<Source> sources_;  // parallel to textures_
    std::unordered_map<std::string, std::uint32_t, Hash, std::equal_to<>> byPath_;  // value 0: missing
    SdlTexture none_;
    std::unique_ptr<SdlDecodeQueue> ahead_;  // made with the first picture decoded ahead
    SdlScaledCopies scaled_;
};

}  // namespace tolvar
