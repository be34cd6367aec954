/*
 * Keeps a renderer's sprite textures in slots, found by path or by handle. Handle resolves a path
 * and either decodes the file at once or, for a PNG on the software renderer, records its size and
 * leaves the slot pending; Ready finishes a pending slot when it is first drawn, from the file or
 * from what a worker decoded after DecodeAhead. Textures, sources and, on the software renderer,
 * software textures sit in vectors with a common index, so Insert grows them together. References
 * to a slot's SdlTexture hold only until the next Insert, which may move the vector.
 */
#include "engine/sdl/SdlTextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/sdl/SdlDecodeQueue.h"
#include "engine/sdl/SoftwareTexture.h"

namespace tolvar {

namespace {

// The width and height in a PNG file's header, or false when it is not a PNG (or not a
// plausible one: the decoder then says what is wrong).
bool PngSize(const std::filesystem::path& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    // Just enough of the file for the fixed start and the two sizes that follow it. A shorter file
    // fails the read and is left to the ordinary decoder.
    std::array<unsigned char, 24> h{};
    if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) return false;
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (!std::equal(std::begin(kSignature), std::end(kSignature), h.begin())) return false;
    const auto be = [&h](int at) {
        // The sizes are stored highest byte first: 0, 0, 2, 128 gives 2 * 256 + 128 = 640.
        return std::uint32_t{h[at]} << 24 | std::uint32_t{h[at + 1]} << 16 | std::uint32_t{h[at + 2]} << 8 | h[at + 3];
    };
    const std::uint32_t w = be(16), ht = be(20);
    constexpr std::uint32_t kLargest = 16384;
    // The upper limit also keeps the casts to int in range. On false, width and height are not
    // touched.
    if (w == 0 || ht == 0 || w > kLargest || ht > kLargest) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(ht);
    return true;
}

}  // namespace

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer, std::optional<Resources> resources,
                                 std::unique_ptr<SdlDecodeQueue> ahead)
    : renderer_(renderer), resources_(std::move(resources)), ahead_(std::move(ahead)), scaled_(renderer) {
    SDL_RendererInfo info;
    // Pending slots, streaming textures and SoftwareTextures all hang on this flag, which stays
    // false without a renderer. It is set once, before the first slot exists, so the slots are all
    // of one kind.
    software_ = renderer_ != nullptr && SDL_GetRendererInfo(renderer_, &info) == 0 &&
                SDL_strcmp(info.name, "software") == 0;
    if (!software_) ahead_.reset();  // other renderers decode as they describe
    textures_.reserve(256);
    softwareTextures_.reserve(256);
    sources_.reserve(256);
}

SdlTextureCache::~SdlTextureCache() {
    // The order matters: adopted pictures are released through a raw pointer to the queue, so the
    // queue must outlive the software textures. The SDL textures are destroyed here as well, so
    // the cache must go before its renderer, which would otherwise have freed them already.
    softwareTextures_.clear();  // may hand pictures to the queue to free
    ahead_.reset();
    scaled_.Clear();
    for (SdlTexture& t : textures_) {
        if (t.texture != nullptr) SDL_DestroyTexture(t.texture);
    }
}

// Copies the pixels; the surface stays the caller's. On null, the callers take the reason from
// SDL_GetError.
SDL_Texture* SdlTextureCache::MakeTexture(SDL_Surface* surface) {
    if (surface == nullptr) return nullptr;
    if (!software_) return SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb == nullptr) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, argb->w, argb->h);
    // Some surfaces, such as RLE-encoded ones, have readable pixels only while locked. The lock is
    // remembered so that it is undone just when it was taken.
    const bool locked = SDL_MUSTLOCK(argb) && SDL_LockSurface(argb) == 0;
    if (texture != nullptr && SDL_UpdateTexture(texture, nullptr, argb->pixels, argb->pitch) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    if (locked) SDL_UnlockSurface(argb);
    // Frees the converted copy alone; when no conversion was needed, argb is the caller's own
    // surface.
    if (argb != surface) SDL_FreeSurface(argb);
    return texture;
}

// Appends a slot and points the path at it, replacing an earlier "missing" entry if there is one.
// The size after the append is the handle: the first texture sits in slot 0 and gets handle 1.
std::uint32_t SdlTextureCache::Insert(std::string_view resourcePath, SdlTexture texture) {
    if (software_) {
        // A pending slot gets a null entry, which keeps the indices in step until Ready or
        // TakeDecoded fills it. On other renderers this vector stays empty.
        softwareTextures_.push_back(
            texture.texture != nullptr ? std::make_unique<SoftwareTexture>(texture.texture, texture.width, texture.height)
                                       : nullptr);
        texture.software = softwareTextures_.back().get();
    }
    textures_.push_back(texture);
    sources_.emplace_back();
    const auto handle = static_cast<std::uint32_t>(textures_.size());
    byPath_.insert_or_assign(std::string(resourcePath), handle);
    return handle;
}

SDL_Texture* SdlTextureCache::Decode(const std::filesystem::path& file, int& width, int& height) {
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (surface == nullptr) {
        Log::Warning("sprite \"" + file.string() + "\" does not load: " + IMG_GetError());
        return nullptr;
    }
    SDL_Texture* texture = MakeTexture(surface);
    // Set before the texture is checked, so a caller must go by the returned pointer, not by the
    // size.
    width = surface->w;
    height = surface->h;
    SDL_FreeSurface(surface);  // the texture holds the pixels now
    if (texture == nullptr) {
        Log::Warning("texture for \"" + file.string() + "\" not made: " + SDL_GetError());
        return nullptr;
    }
    // Without blend mode a streaming texture would be copied with its alpha ignored.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

SDL_Texture* SdlTextureCache::StandIn() {
    // Its own, so every picture keeps a texture of its own (frames compare them).
    SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 1, 1);
    if (made != nullptr) SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    return made;
}

// Called back by the slot's SoftwareTexture when it wants the whole picture in SDL's texture, or
// no longer needs it there. The replacement is made first, so on failure null is returned and the
// old texture stays in use.
SDL_Texture* SdlTextureCache::Remake(std::size_t slot, bool whole) {
    SdlTexture& t = textures_[slot];
    SDL_Texture* made = nullptr;
    const SoftwareTexture* software = slot < softwareTextures_.size() ? softwareTextures_[slot].get() : nullptr;
    if (whole && software != nullptr && software->Full() != nullptr) {
        // Decoded ahead and still held: a texture of those pixels, as decoding again would make.
        made = MakeTexture(const_cast<SDL_Surface*>(software->Full()));
        if (made != nullptr) SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    } else if (whole) {
        int w = 0, h = 0;
        made = Decode(sources_[slot].file, w, h);
        // Drawing relies on the size given when the picture was described, so a file that now has
        // another size is refused.
        if (made != nullptr && (w != t.width || h != t.height)) {  // the file changed under us
            SDL_DestroyTexture(made);
            made = nullptr;
        }
    } else {
        made = StandIn();
    }
    if (made == nullptr) return nullptr;
    // Scaled copies are looked up by texture pointer. They must go before the texture does, since
    // SDL may later give the same address to another picture.
    scaled_.Forget(t.texture);
    SDL_DestroyTexture(t.texture);
    t.texture = made;
    return made;
}

// Known paths, the missing ones included, end at the first lookup. A new path must pass IsSafePath
// before the disk is searched, and without resources it is recorded as missing.
std::uint32_t SdlTextureCache::Handle(std::string_view resourcePath) {
    if (auto it = byPath_.find(resourcePath); it != byPath_.end()) return it->second;
    std::optional<std::filesystem::path> file;
    if (resources_ && Resources::IsSafePath(resourcePath)) file = resources_->FindSprite(resourcePath);
    if (!file) {
        Log::Warning("sprite not found: \"" + std::string(resourcePath) + "\"");
        byPath_.emplace(std::string(resourcePath), 0u);
        return 0;
    }
    int width = 0, height = 0;
    // A file PngSize does not accept, such as a JPEG, is decoded right here even on the software
    // renderer, because its size is not known otherwise.
    if (software_ && PngSize(*file, width, height)) {
        // Decoded when first drawn (Ready).
        const std::uint32_t handle = Insert(resourcePath, {nullptr, width, height, nullptr});
        // Insert has just appended this slot's source, so back() is the right one.
        sources_.back() = {*file, true};
        return handle;
    }
    SDL_Texture* texture = Decode(*file, width, height);
    if (texture == nullptr) {
        byPath_.emplace(std::string(resourcePath), 0u);
        return 0;
    }
    const std::uint32_t handle = Insert(resourcePath, {texture, width, height});
    sources_.back().file = *file;
    return handle;
}

// Gives the texture of a handle for drawing, doing the postponed decoding first if there is any. A
// handle out of range gives the empty texture.
const SdlTexture& SdlTextureCache::Ready(std::uint32_t handle) {
    if (handle == 0 || handle > textures_.size()) return none_;
    const std::size_t slot = handle - 1;
    SdlTexture& t = textures_[slot];
    Source& source = sources_[slot];
    if (!source.pending) return t;
    // Cleared before the attempt, so a picture that fails is not decoded and logged again on every
    // frame.
    source.pending = false;
    if (source.ticket != 0) return TakeDecoded(slot);
    int w = 0, h = 0;
    SDL_Texture* texture = Decode(source.file, w, h);
    // The header's size was already handed out by Describe, and sprites were laid out with it; a
    // decoded picture of another size is dropped.
    if (texture != nullptr && (w != t.width || h != t.height)) {
        Log::Warning("sprite \"" + source.file.string() + "\" is not the size its header gives");
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    if (texture == nullptr) return t;  // stays without a texture: drawn as missing, logged once
    t.texture = texture;
    softwareTextures_[slot] = std::make_unique<SoftwareTexture>(texture, w, h);
    // Captures the slot number, not a reference, because textures_ may move as it grows. The
    // captured `this` stays good since the cache cannot be copied.
    softwareTextures_[slot]->SetRemake([this, slot](bool whole) { return Remake(slot, whole); });
    t.software = softwareTextures_[slot].get();
    return t;
}

const SdlTexture& SdlTextureCache::TakeDecoded(std::size_t slot) {
    SdlTexture& t = textures_[slot];
    const std::filesystem::path& file = sources_[slot].file;
    // A ticket is used up by one Take, so it is set to 0 in the same step. A nonzero ticket also
    // means ahead_ exists, as DecodeAhead makes the queue before it gives one out.
    SdlDecodeQueue::Decoded decoded = ahead_->Take(std::exchange(sources_[slot].ticket, 0));
    if (decoded.surface == nullptr) {
        Log::Warning("sprite \"" + file.string() + "\" does not load: " + decoded.error);
        return t;
    }
    SDL_Texture* standIn = nullptr;
    // Both failures leave standIn null, so the one check below frees the surface for either of
    // them.
    if (decoded.surface->w != t.width || decoded.surface->h != t.height) {
        Log::Warning("sprite \"" + file.string() + "\" is not the size its header gives");
    } else if (standIn = StandIn(); standIn == nullptr) {
        Log::Warning("texture for \"" + file.string() + "\" not made: " + SDL_GetError());
    }
    if (standIn == nullptr) {
        SDL_FreeSurface(decoded.surface);
        return t;  // stays without a texture: drawn as missing, logged once
    }
    // The decoded surface is the full-size picture; the SDL texture stands in until SDL
    // itself has to draw it.
    t.texture = standIn;
    auto software = std::make_unique<SoftwareTexture>(standIn, t.width, t.height);
    SdlDecodeQueue* queue = ahead_.get();
    // From here the SoftwareTexture holds the surface and gives it back through the queue, which
    // is why the destructor clears these before the queue.
    software->Adopt(decoded.surface, std::move(decoded.prepared), [queue](SDL_Surface* s) { queue->Release(s); });
    software->SetRemake([this, slot](bool whole) { return Remake(slot, whole); });
    t.software = software.get();
    softwareTextures_[slot] = std::move(software);
    return t;
}

std::unique_ptr<SdlDecodeQueue> SdlTextureCache::MakeDecodeQueue() {
    // One core is the main thread's; a few workers are enough for a table's art.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency may return 0 when the count is unknown; 0 - 1 is then raised to 1
    // worker. 6 cores give 5 workers, 16 give 8.
    return std::make_unique<SdlDecodeQueue>(std::clamp(cores - 1, 1, 8));
}

void SdlTextureCache::DecodeAhead(std::uint32_t handle) {
    if (handle == 0 || handle > textures_.size()) return;
    Source& source = sources_[handle - 1];
    // Other renderers never have pending slots, so they stop here and no queue is made. A slot
    // with a ticket is already on its way, so asking twice is harmless.
    if (!source.pending || source.ticket != 0) return;
    if (ahead_ == nullptr) ahead_ = MakeDecodeQueue();
    // Claim comes first, to take over a file queued before the cache existed; 0 means there was
    // none, and the file is added now.
    source.ticket = ahead_->Claim(source.file);
    if (source.ticket == 0) source.ticket = ahead_->Add(source.file);
}

void SdlTextureCache::DropUnclaimedAhead() {
    if (ahead_ != nullptr) ahead_->DropUnclaimed();
}

const SdlTexture& SdlTextureCache::KeptWhole(const SdlTexture& texture) {
    if (texture.software != nullptr) texture.software->KeepWhole();
    return texture;
}

// The surface remains the caller's to free. A null surface or a failed texture marks the path as
// missing and returns 0.
std::uint32_t SdlTextureCache::AddSurface(std::string_view resourcePath, SDL_Surface* surface) {
    SDL_Texture* texture = MakeTexture(surface);
    if (texture == nullptr) {
        Log::Warning("texture for \"" + std::string(resourcePath) + "\" not made: " + SDL_GetError());
        byPath_.insert_or_assign(std::string(resourcePath), 0u);
        return 0;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // A path that already has a slot keeps its handle, so images that stored it show the new
    // picture without another lookup.
    if (auto it = byPath_.find(resourcePath); it != byPath_.end() && it->second != 0) {
        const std::size_t slot = it->second - 1;
        SdlTexture& old = textures_[slot];
        scaled_.Forget(old.texture);
        if (old.texture != nullptr) SDL_DestroyTexture(old.texture);
        old = {texture, surface->w, surface->h, nullptr};
        // The pixels no longer come from a file, so the slot must not be decoded from the old one:
        // an empty source is not pending.
        sources_[slot] = {};
        if (software_) {
            softwareTextures_[slot] = std::make_unique<SoftwareTexture>(texture, surface->w, surface->h);
            old.software = softwareTextures_[slot].get();
        }
        return it->second;
    }
    return Insert(resourcePath, {texture, surface->w, surface->h});
}

// Never decodes: a pending slot is returned with its size but a null texture. Describe depends on
// this to give sizes without loading pictures.
const SdlTexture& SdlTextureCache::Get(std::uint32_t handle) const {
    if (handle == 0 || handle > textures_.size()) return none_;
    return textures_[handle - 1];
}

const SdlTexture& SdlTextureCache::ForImage(const SpriteImage& image) {
    // A handle beyond the slots is not used; the path then decides.
    if (image.textureHandle != 0 && image.textureHandle <= textures_.size()) return Ready(image.textureHandle);
    return ForPath(image.texture);
}

std::optional<SpriteImage> SdlTextureCache::Describe(std::string_view resourcePath) {
    const std::uint32_t handle = Handle(resourcePath);
    const SdlTexture& t = Get(handle);
    // Handle 0 is the path that did not load. On the software renderer a PNG can pass here and
    // still fail when first drawn, as only its header has been read.
    if (handle == 0 || t.width <= 0 || t.height <= 0) return std::nullopt;
    SpriteImage image;
    image.texture = std::string(resourcePath);
    image.width = t.width;
    image.height = t.height;
    image.textureHandle = handle;
    return image;
}

std::size_t SdlTextureCache::SoftwareBytes() const {
    std::size_t n = scaled_.Bytes();
    // Entries are null for slots that wait for their first draw or failed in it.
    for (const auto& t : softwareTextures_) n += t != nullptr ? t->ExtraBytes() : 0;
    return n;
}

std::size_t SdlTextureCache::LoadedCount() const {
    std::size_t n = 0;
    for (const SdlTexture& t : textures_) n += t.texture != nullptr ? 1 : 0;
    return n;
}

}  // namespace tolvar
