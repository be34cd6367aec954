#include "engine/sdl/SdlTextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace tolvar {

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer, std::optional<Resources> resources)
    : renderer_(renderer), resources_(std::move(resources)) {
    textures_.reserve(256);
}

SdlTextureCache::~SdlTextureCache() {
    for (SdlTexture& t : textures_) {
        if (t.texture != nullptr) SDL_DestroyTexture(t.texture);
    }
}

std::uint32_t SdlTextureCache::Insert(std::string_view resourcePath, SdlTexture texture) {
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
    SDL_Texture* texture = surface != nullptr ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (texture == nullptr) {
        Log::Warning("texture for \"" + std::string(resourcePath) + "\" not made: " + SDL_GetError());
        byPath_.insert_or_assign(std::string(resourcePath), 0u);
        return 0;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (auto it = byPath_.find(resourcePath); it != byPath_.end() && it->second != 0) {
        SdlTexture& old = textures_[it->second - 1];
        SDL_DestroyTexture(old.texture);
        old = {texture, surface->w, surface->h};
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

std::size_t SdlTextureCache::LoadedCount() const {
    std::size_t n = 0;
    for (const SdlTexture& t : textures_) n += t.texture != nullptr ? 1 : 0;
    return n;
}

}  // namespace tolvar
