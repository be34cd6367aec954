/*
 * Turns canvases into PNG bytes in memory and puts finished bytes on disk. WritePng calls
 * EncodePng, where SDL_image writes through the stream callbacks into a vector, and hands the
 * result to Write. Encoding first lets Write compare the complete new content with the old file. A
 * Write that returns normally raises exactly one of the two counters; one that throws raises
 * neither.
 */
#include "AssetWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace tolvar::assets {

namespace {

// An SDL stream that appends to a byte vector: IMG_SavePNG_RW then encodes without a file.
struct Sink {
    std::vector<std::uint8_t>* bytes;
    // Byte offset of the next write; a seek may leave it past the end of the vector.
    Sint64 position;
};

Sint64 SinkSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<Sink*>(rw->hidden.unknown.data1)->bytes->size());
}

Sint64 SinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    Sink* s = static_cast<Sink*>(rw->hidden.unknown.data1);
    const Sint64 size = static_cast<Sint64>(s->bytes->size());
    const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? s->position : size;
    if (base + offset < 0) return -1;
    s->position = base + offset;
    return s->position;
}

size_t SinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

// Overwrites from the current position and grows the vector only for what runs past its end: with
// 12 bytes held, position 10 and 5 bytes to write, it resizes to 15. A gap left by a forward seek
// is filled with zeros.
size_t SinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    Sink* s = static_cast<Sink*>(rw->hidden.unknown.data1);
    const size_t n = size * count;
    const auto* p = static_cast<const std::uint8_t*>(data);
    const auto at = static_cast<size_t>(s->position);
    if (s->bytes->size() < at + n) s->bytes->resize(at + n);
    std::copy(p, p + n, s->bytes->begin() + static_cast<std::ptrdiff_t>(at));
    s->position += static_cast<Sint64>(n);
    return count;
}

// Frees only the stream object; the Sink and its vector are locals of EncodePng, which still needs
// the bytes.
int SinkClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::vector<std::uint8_t> AssetWriter::EncodePng(const Canvas& picture) {
    // SDL uses these pixels in place without copying them, so rgba has to outlive the surface.
    std::vector<std::uint8_t> rgba = picture.ToRgba8();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), picture.Width(), picture.Height(), 32,
                                                              picture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) throw std::runtime_error(std::string("cannot wrap picture: ") + SDL_GetError());
    std::vector<std::uint8_t> bytes;
    Sink sink{&bytes, 0};
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) {
        SDL_FreeSurface(surface);
        throw std::runtime_error("cannot allocate a stream");
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = SinkSize;
    rw->seek = SinkSeek;
    rw->read = SinkRead;
    rw->write = SinkWrite;
    rw->close = SinkClose;
    rw->hidden.unknown.data1 = &sink;
    // The 1 hands over the stream: SDL_image closes it through SinkClose, so rw must not be used
    // or freed here afterwards.
    const int rc = IMG_SavePNG_RW(surface, rw, 1);
    SDL_FreeSurface(surface);
    if (rc != 0 || bytes.empty()) throw std::runtime_error(std::string("cannot encode PNG: ") + IMG_GetError());
    return bytes;
}

void AssetWriter::Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
    const std::filesystem::path target = root_ / relative;
    if (std::filesystem::is_regular_file(target) && ReadAll(target) == bytes) {
        ++unchanged_;
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    if (ec) throw std::runtime_error("cannot create " + target.parent_path().string() + ": " + ec.message());
    // Staying in the target's folder keeps the rename within one file system.
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(temporary, ec);
            throw std::runtime_error("cannot write " + temporary.string());
        }
    }
    // The block above has closed the stream, so the complete file takes the target's place.
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        throw std::runtime_error("cannot replace " + target.string());
    }
    ++written_;
}

void AssetWriter::WritePng(const std::string& resourcePath, const Canvas& picture) {
    Write(resourcePath + ".png", EncodePng(picture));
}

}  // namespace tolvar::assets
