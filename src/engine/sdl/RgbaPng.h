#pragma once
// An 8-bit RGBA PNG, not interlaced (every picture the game ships), read from its bytes into
// B, G, R, A rows (SDL's ARGB8888 in memory): the same pixels libpng gives with png_set_bgr,
// in a quarter of its time. The compressed data is inflated in one call (libdeflate, several
// times quicker than zlib on the art's long runs) and each row is unfiltered straight into
// its place, without a second copy of the picture.
//
//     RgbaPng png(bytes, size);
//     if (png.Valid()) ok = png.DecodeBgra(pixels, pitch);  // false: damaged data
//
// Any other kind of PNG (another colour type or depth, interlaced) is not Valid(); a damaged
// file (a bad chunk checksum, data that does not inflate to exactly the picture's rows, an
// unknown filter) fails DecodeBgra. Either way the caller's general loader then says why.
// The bytes must outlive the reader.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tolvar {

class RgbaPng {
public:
    // Room for the inflated rows, kept by a caller that decodes one picture after another
    // (its pages are then touched once, not once a picture).
    struct Scratch {
        std::unique_ptr<unsigned char[]> bytes;
        std::size_t size = 0;
    };

    RgbaPng(const unsigned char* data, std::size_t size);

    bool Valid() const { return valid_; }
    int Width() const { return static_cast<int>(width_); }
    int Height() const { return static_cast<int>(height_); }
    // Writes Height() rows of Width() pixels, `pitch` bytes apart (at least 4 * Width()); with
    // no scratch, room is taken for this call only.
    bool DecodeBgra(unsigned char* pixels, std::size_t pitch, Scratch* scratch = nullptr) const;

private:
    struct Span {
        const unsigned char* data;
        std::size_t size;
    };

    std::uint32_t width_ = 0;
    std::uint32_t height_ = 0;
    bool valid_ = false;
    bool checksumsOk_ = true;
    std::vector<Span> idat_;  // the image data chunks, in order
};

}  // namespace tolvar
