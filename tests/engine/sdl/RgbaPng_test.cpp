// The art's PNG reader gives libpng's own pixels, in B, G, R, A order, for every row filter
// and for data split over many chunks; a damaged file fails instead of giving wrong pixels,
// and a PNG of another kind is left to the general loader.

#include "engine/sdl/RgbaPng.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <vector>

namespace tolvar {
namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};

// Noise over smooth ramps: each filter finds something to predict, and wraps past 255.
Picture Sample(int width, int height) {
    Picture p{width, height, std::vector<unsigned char>(static_cast<std::size_t>(width) * height * 4)};
    std::uint32_t seed = 12345;
    for (std::size_t i = 0; i < p.rgba.size(); ++i) {
        seed = seed * 1103515245u + 12345u;
        p.rgba[i] = static_cast<unsigned char>((i % 4) * 60 + (i / 4) % 97 + ((seed >> 16) & 0x1F));
    }
    return p;
}

void Append(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// A PNG of the picture written by libpng with the given row filters; a small compression
// buffer splits the data into many chunks.
std::vector<unsigned char> Encode(const Picture& p, int filters, int colorType = PNG_COLOR_TYPE_RGBA,
                                  int interlace = PNG_INTERLACE_NONE, bool manyChunks = false) {
    std::vector<unsigned char> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << "libpng could not write the sample";
        return {};
    }
    png_set_write_fn(png, &out, Append, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(p.width), static_cast<png_uint_32>(p.height), 8, colorType,
                 interlace, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
    if (manyChunks) png_set_compression_buffer_size(png, 256);
    png_set_gAMA(png, info, 0.45455);  // an ancillary chunk, which the pixels do not follow
    png_write_info(png, info);
    const int channels = colorType == PNG_COLOR_TYPE_RGBA ? 4 : 3;
    std::vector<unsigned char> row(static_cast<std::size_t>(p.width) * channels);
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                for (int c = 0; c < channels; ++c) row[x * channels + c] = p.rgba[(y * p.width + x) * 4 + c];
            }
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// What libpng reads back with png_set_bgr: the pixels the game drew before.
std::vector<unsigned char> LibpngBgra(const std::vector<unsigned char>& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, file.data(), file.size()) == 0) return {};
    image.format = PNG_FORMAT_BGRA;
    std::vector<unsigned char> out(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, out.data(), 0, nullptr) == 0) return {};
    return out;
}

std::vector<unsigned char> Decode(const std::vector<unsigned char>& file, bool* ok, std::size_t padding = 0) {
    const RgbaPng png(file.data(), file.size());
    *ok = false;
    if (!png.Valid()) return {};
    const std::size_t pitch = static_cast<std::size_t>(png.Width()) * 4 + padding;
    std::vector<unsigned char> rows(pitch * png.Height(), 0xEE);
    *ok = png.DecodeBgra(rows.data(), pitch);
    // The rows without the padding after each.
    std::vector<unsigned char> out;
    for (int y = 0; y < png.Height(); ++y) {
        out.insert(out.end(), rows.begin() + y * pitch, rows.begin() + y * pitch + png.Width() * 4);
    }
    return out;
}

TEST(RgbaPngTest, GivesLibpngsPixelsForEveryFilterAndChunking) {
    struct Case {
        const char* name;
        int filters;
        bool manyChunks;
        int width, height;
    };
    const Case cases[] = {
        {"none", PNG_FILTER_NONE, false, 37, 11}, {"sub", PNG_FILTER_SUB, false, 37, 11},
        {"up", PNG_FILTER_UP, false, 37, 11},     {"average", PNG_FILTER_AVG, false, 37, 11},
        {"paeth", PNG_FILTER_PAETH, false, 37, 11}, {"all, chosen per row", PNG_ALL_FILTERS, true, 64, 40},
        {"one pixel", PNG_ALL_FILTERS, false, 1, 1}, {"one column", PNG_FILTER_PAETH, true, 1, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture picture = Sample(c.width, c.height);
        const std::vector<unsigned char> file = Encode(picture, c.filters, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                                                       c.manyChunks);
        const std::vector<unsigned char> expected = LibpngBgra(file);
        ASSERT_EQ(expected.size(), picture.rgba.size());
        bool ok = false;
        EXPECT_EQ(Decode(file, &ok, c.width % 3 == 1 ? 12 : 0), expected);
        EXPECT_TRUE(ok);
    }
}

TEST(RgbaPngTest, ADamagedFileFailsAndAnotherKindIsLeftToTheGeneralLoader) {
    const Picture picture = Sample(20, 20);
    const std::vector<unsigned char> good = Encode(picture, PNG_ALL_FILTERS);
    // The offset of the first image data chunk's body.
    std::size_t idat = 0;
    for (std::size_t i = 8; i + 8 <= good.size(); ++i) {
        if (good[i] == 'I' && good[i + 1] == 'D' && good[i + 2] == 'A' && good[i + 3] == 'T') {
            idat = i + 4;
            break;
        }
    }
    ASSERT_NE(idat, 0u);

    std::vector<unsigned char> flipped = good;  // a changed byte the chunk's checksum catches
    flipped[idat + 5] ^= 0x40;
    std::vector<unsigned char> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(idat + 10));
    std::vector<unsigned char> notPng = good;
    notPng[1] = 'Q';

    struct Case {
        const char* name;
        std::vector<unsigned char> file;
        bool valid;  // recognised as an RGBA PNG at all
    };
    const Case cases[] = {
        {"checksum", flipped, true},
        {"cut short", cut, false},
        {"not a PNG", notPng, false},
        {"three channels", Encode(picture, PNG_ALL_FILTERS, PNG_COLOR_TYPE_RGB), false},
        {"interlaced", Encode(picture, PNG_ALL_FILTERS, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_ADAM7), false},
        {"empty", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RgbaPng png(c.file.data(), c.file.size());
        EXPECT_EQ(png.Valid(), c.valid);
        std::vector<unsigned char> rows(20 * 20 * 4);
        EXPECT_FALSE(png.DecodeBgra(rows.data(), 20 * 4));
    }
}

}  // namespace
}  // namespace tolvar
