#include "engine/sdl/SdlTextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/sdl/SoftwareTexture.h"

namespace tolvar {

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer, std::optional<Resources> resources)
    : renderer_(renderer), resources_(std::move(resources)) {
    SDL_RendererInfo info;
    software_ = renderer_ != nullptr && SDL_GetRendererInfo(renderer_, &info) == 0 &&
                SDL_strcmp(info.name, "software") == 0;
    textures_.reserve(256);
    softwareTextures_.reserve(256);
}

SdlTextureCache::~SdlTextureCache() {
    softwareTextures_.clear();
    for (SdlTexture& t : textures_) {
        if (t.texture != nullptr) SDL_DestroyTexture(t.texture);
    }
}

SDL_Texture* SdlTextureCache::MakeTexture(SDL_Surface* surface) {
    if (surface == nullptr) return nullptr;
    if (!software_) return SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb == nullptr) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, argb->w, argb->h);
    const bool locked = SDL_MUSTLOCK(argb) && SDL_LockSurface(argb) == 0;
    if (texture != nullptr && SDL_UpdateTexture(texture, nullptr, argb->pixels, argb->pitch) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    if (locked) SDL_UnlockSurface(argb);
    if (argb != surface) SDL_FreeSurface(argb);
    return texture;
}

std::uint32_t SdlTextureCache::Insert(std::string_view resourcePath, SdlTexture texture) {
    if (software_) {
        softwareTextures_.push_back(std::make_unique<SoftwareTexture>(texture.texture, texture.width, texture.height));
        texture.software = softwareTextures_.back().get();
    }
    textures_.push_back(texture);
    const auto handle = static_cast<std::uint32_t>(textures_.size());
    byPath_.insert_or_assign(std::string(resourcePath), handle);
    return handle;
}

std::uint32_t SdlTextureCache::Handle(std::string_view resourcePath) {
    if (auto it = byPath_.find(resourcePath); it != byPath_.end()) return it->second;
    std::optional<std::filesystem::path> file;
    if (resources_ && Resources::IsSafePath(resourcePath)) file = resources_->FindSprite(resourcePath);
    if (!file) {
        Log::Warning("sprite not found: \"" + std::string(resourcePath) + "\"");
        byPath_.emplace(std::string(resourcePath), 0u);
        return 0;
    }
    SDL_Surface* surface = IMG_Load(file->c_str());
    if (surface == nullptr) {
        Log::Warning("sprite \"" + file->string() + "\" does not load: " + IMG_GetError());
        byPath_.emplace(std::string(resourcePath), 0u);
        return 0;
    }
    const std::uint32_t handle = AddSurface(resourcePath, surface);
    SDL_FreeSurface(surface);
    return handle;
}

std::uint32_t SdlTextureCache::AddSurface(std::string_view resourcePath, SDL_Surface* surface) {
    SDL_Texture* texture = MakeTexture(surface);
    if (texture == nullptr) {
        Log::Warning("texture for \"" + std::string(resourcePath) + "\" not made: " + SDL_GetError());
        byPath_.insert_or_assign(std::string(resourcePath), 0u);
        return 0;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (auto it = byPath_.find(resourcePath); it != byPath_.end() && it->second != 0) {
        const std::size_t slot = it->second - 1;
        SdlTexture& old = textures_[slot];
        SDL_DestroyTexture(old.texture);
        old = {texture, surface->w, surface->h, nullptr};
        if (software_) {
            softwareTextures_[slot] = std::make_unique<SoftwareTexture>(texture, surface->w, surface->h);
            old.software = softwareTextures_[slot].get();
        }
        return it->second;
    }
    return Insert(resourcePath, {texture, surface->w, surface->h});
}

const SdlTexture& SdlTextureCache::Get(std::uint32_t handle) const {
    if (handle == 0 || handle > textures_.size()) return none_;
    return textures_[handle - 1];
}

const SdlTexture& SdlTextureCache::ForImage(const SpriteImage& image) {
    if (image.textureHandle != 0 && image.textureHandle <= textures_.size()) return textures_[image.textureHandle - 1];
    return ForPath(image.texture);
}

std::optional<SpriteImage> SdlTextureCache::Describe(std::string_view resourcePath) {
    const std::uint32_t handle = Handle(resourcePath);
    const SdlTexture& t = Get(handle);
    if (t.texture == nullptr) return std::nullopt;
    SpriteImage image;
    image.texture = std::string(resourcePath);
    image.width = t.width;
    image.height = t.height;
    image.textureHandle = handle;
    return image;
}

std::size_t SdlTextureCache::SoftwareBytes() const {
    std::size_t n = 0;
    for (const auto& t : softwareTextures_) n += t->ExtraBytes();
    return n;
}

std::size_t SdlTextureCache::LoadedCount() const {
    std::size_t n = 0;
    for (const SdlTexture& t : textures_) n += t.texture != nullptr ? 1 : 0;
    return n;
}

}  // namespace tolvar
